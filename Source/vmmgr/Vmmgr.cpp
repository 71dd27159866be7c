// Back-end start-up and the choice of hypervisor for this host.
#include "vmmgr/Vmmgr.h"

#include <mutex>

#include "utl/Utl.h"
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{
// The vendor text of the Hyper-V platform, compared over exactly these 12 characters.
constexpr char kHypervVendor[] = "Microsoft Hv";
} // namespace

void vmmgrLibInit()
{
    // Once per process; a failed start-up is tried again by the next call.
    static std::mutex mutex;
    static bool initialised = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (initialised)
        return;
    // The Hyper-V platform is bound first, so a host without it says so whichever back end
    // it then selects.
    vmmgrHypervInit();
    vmmgrVboxInit();
    initialised = true;
}

std::vector<std::string> vmmgrGetHypervisorVendors()
{
    return { utlGetHypervisorVendor() };
}

std::string vmmgrBackendNameForVendor(const std::string& vendor)
{
    return vendor == kHypervVendor ? "hyperv" : "vbox";
}

std::unique_ptr<VmmgrHypervisor> VmmgrHypervisor::select()
{
    const std::string vendor = vmmgrGetHypervisorVendors().front();
    if (!vendor.empty())
        XLOGFI("Hypervisor {} running", vendor);
    if (vmmgrBackendNameForVendor(vendor) == "hyperv")
        return vmmgrHypervNewHypervisor();
    return vmmgrVboxNewHypervisor();
}
