// The VirtualBox-derived back end's entry points while that back end is not part of the build.
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace {
[[noreturn]] void unavailable(const char* caller)
{
    XLOGE("%s: the VirtualBox-derived back end is not available in this build", caller);
    XPL_THROW(VmmgrHypervisorInitFailed());
}
} // namespace

int vmmgrVboxInit()
{
    unavailable(__func__);
}

std::unique_ptr<VmmgrHypervisor> vmmgrVboxNewHypervisor()
{
    unavailable(__func__);
}

void vmmgrVboxCreateInstance(const std::string&, const std::string&, bool)
{
    unavailable(__func__);
}

void vmmgrVboxCreateInstanceForNewImage(const std::string&)
{
    unavailable(__func__);
}

int vmmgrVboxDeleteInstance(const std::string&)
{
    unavailable(__func__);
}

void vmmgrVboxCancelCloning() {}

int32_t vmmgrVboxCloningProgress()
{
    return 0;
}
