// One platform operation for the length of a call: created, waited for, closed.
#pragma once

#include <string>

#include "vmmgr/hyperv/HostCompute.h"
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"

class VmmgrHypervOperation
{
public:
    VmmgrHypervOperation()
        : handle_(HC(HcsCreateOperation)(nullptr, nullptr))
    {
    }
    ~VmmgrHypervOperation()
    {
        if (handle_)
            HC(HcsCloseOperation)(handle_);
    }
    VmmgrHypervOperation(const VmmgrHypervOperation&) = delete;
    VmmgrHypervOperation& operator=(const VmmgrHypervOperation&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    HCS_OPERATION handle() const { return handle_; }
    // The operation's result; its result document (freed here) lands in *document.
    HRESULT wait(uint32_t timeoutMs, std::string* document)
    {
        PWSTR text = nullptr;
        HRESULT result = HC(HcsWaitForOperationResult)(handle_, timeoutMs, &text);
        *document = vmmgrHypervTakeText(text);
        return result;
    }

private:
    HCS_OPERATION handle_;
};
