// The exception family with which every VM-lifecycle failure reaches the core-service thread.
#pragma once

#include <stdexcept>
#include <string>

#ifndef ZQ_XEXCEPTION_DEFINED
#define ZQ_XEXCEPTION_DEFINED
// A runtime error with a message.
class Xexception : public std::runtime_error
{
public:
    // The base class keeps its own copy of the text, and what() returns it.
    explicit Xexception(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
#endif

// Catching this by reference takes all the failure classes declared below, but not a plain
// Xexception.
class VmmgrException : public Xexception
{
public:
    explicit VmmgrException(const std::string& message)
        : Xexception(message)
    {
    }
};

// Each failure class is default-constructed and its message is exactly its class name.
#define VMMGR_DECLARE_EXCEPTION(Name)                                                                        \
    class Name : public VmmgrException                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        Name()                                                                                               \
            : VmmgrException(#Name)                                                                          \
        {                                                                                                    \
        }                                                                                                    \
    }

// The macro turns the class name into the message, so what() gives "VmmgrHypervisorInitFailed"
// here, and renaming a class changes its text. A back end left out of the build throws this from
// instance creation and deletion too, not just from start-up.
VMMGR_DECLARE_EXCEPTION(VmmgrHypervisorInitFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrHypervisorMismatch);
VMMGR_DECLARE_EXCEPTION(VmmgrHypervisorSelectionFailed);
// A sibling of VmmgrHypervisorSelectionFailed, not derived from it: a handler for that class does
// not catch this one.
VMMGR_DECLARE_EXCEPTION(VmmgrHypervisorSelectionFailedHypervEnabled);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineOpenFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineConfigurationFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineDriverLoadFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineDeviceInitFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineStartFailed);
// Also a sibling: a handler for VmmgrMachineStartFailed lets this pass, so it needs its own
// handler or one for VmmgrException.
VMMGR_DECLARE_EXCEPTION(VmmgrMachineStartFailedNeedsPlusMode);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineStartOpenNetworkFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineStopFailed);
VMMGR_DECLARE_EXCEPTION(VmmgrMachineWaitFailed);
// The VirtualBox-derived back end throws this when a creation fails, the Hyper-V one for an
// instance name it cannot accept.
VMMGR_DECLARE_EXCEPTION(VmmgrInstanceCreationFailed);

#undef VMMGR_DECLARE_EXCEPTION
