// A cap on the size of the files this process writes, for a test's scope: a copy that would
// never end stops there instead of filling the disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zqtest
{

// Files of this process cannot grow past bytes while it lives (a write fails instead of raising
// SIGXFSZ); the old limit and signal disposition come back at its end.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_ {};
    sighandler_t previous_ = nullptr;
};

} // namespace zqtest
