// The Hyper-V back end's entry points while that back end is not part of the build.
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace {
[[noreturn]] void unavailable(const char* caller)
{
    XLOGE("%s: the Hyper-V back end is not available in this build", caller);
    XPL_THROW(VmmgrHypervisorInitFailed());
}
} // namespace

std::unique_ptr<VmmgrHypervisor> vmmgrHypervNewHypervisor()
{
    unavailable(__func__);
}

void vmmgrHypervCreateInstance(const std::string&, const std::string&, bool)
{
    unavailable(__func__);
}

void vmmgrHypervCreateInstanceForNewImage(const std::string&)
{
    unavailable(__func__);
}

void vmmgrHypervDeleteInstance(const std::string&)
{
    unavailable(__func__);
}
