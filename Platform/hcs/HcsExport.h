// What the three export libraries share: the export attribute and the bound-but-unused
// entry points, which answer "not implemented".
#pragma once

#include "HcsService.h"

#define HCS_EXPORT extern "C" __attribute__((visibility("default")))

// An entry point the player binds and never calls.
#define HCS_UNUSED_ENTRY(name)                                                                               \
    HCS_EXPORT HRESULT name()                                                                                \
    {                                                                                                        \
        hcsRecord({ "unsupported", #name });                                                                 \
        return kHcNotImplemented;                                                                            \
    }

// Opens the service's own log beside its records (once per process).
void hcsOpenServiceLog();
