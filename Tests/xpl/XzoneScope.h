// Test helper: sets the time zone (TZ) for a scope and restores the previous one afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "xpl/time/Xtime.h"

class XzoneScope
{
public:
    explicit XzoneScope(const char* zone)
    {
        if (const char* old = getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        xtimeTzset();
    }
    ~XzoneScope()
    {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        xtimeTzset();
    }
    XzoneScope(const XzoneScope&) = delete;
    XzoneScope& operator=(const XzoneScope&) = delete;

private:
    std::optional<std::string> old_;
};
