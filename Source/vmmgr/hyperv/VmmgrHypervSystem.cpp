// The compute system: created from the document's "HcsSystem", its properties logged, and the
// processor facts committed with the rest of the start's configuration.
#include <boost/json/serialize.hpp>

#include "conf/Conf.h"
#include "utl/Utl.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "vmmgr/hyperv/VmmgrHypervOperation.h"
#include "xpl/Xlog.h"

// Creates the compute system from the filled VM document and records processor facts in the
// configuration. configureHcsSystem uses one operation twice, first for the create and then for
// the property query, waiting for each result before going on. It leaves computeSystem_ set for
// registerExitCallback and startComputeSystem, and ends by committing the configuration.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr char16_t kPropertyQuery[]
    = u" { \"PropertyTypes\": [\"Memory\", \"Statistics\", \"GuestConnection\"] }";

} // namespace

void VmmgrMachineHyperv::configureHcsSystem()
{
    const char* step = "configureHcsSystem";
    // Closed by its destructor on every way out, including the throws below.
    VmmgrHypervOperation operation;
    if (!operation) {
        XLOGFE("{}: HcsCreateOperation failed", step);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    // Closes the handle of an earlier start before the create stores a new one in the same member.
    releaseComputeSystem();
    std::u16string id = vmmgrHypervWide(instanceName_ + "_qim");
    std::u16string configuration
        = vmmgrHypervWide(boost::json::serialize(vmmgrHypervMember(vmDocument_.root(), { "HcsSystem" })));
    HRESULT result = HC(HcsCreateComputeSystem)(
        id.c_str(), configuration.c_str(), operation.handle(), nullptr, &computeSystem_);
    if (result != kHcOk) {
        XLOGFE("{}: Failed to create compute system: result {}", step, result);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    std::string resultDocument;
    // The create call only hands the request over; the outcome and its error text come from this
    // wait, which has no time limit.
    result = operation.wait(kHcsInfinite, &resultDocument);
    if (result != kHcOk) {
        XLOGFE("{}: Wait for operation result for compute create failed!: result {} errStr {}", step, result,
            resultDocument);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    // The operation can be used again because its create result has already been waited for.
    result = HC(HcsGetComputeSystemProperties)(computeSystem_, operation.handle(), kPropertyQuery);
    if (result != kHcOk) {
        XLOGFE("{}: Failed to get compute system properties", step);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    XLOGFI("{}: created compute system {}_qim", step, instanceName_);
    std::string properties;
    result = operation.wait(kHcsInfinite, &properties);
    if (result != kHcOk) {
        XLOGFE("{}: Wait for operation result failed!, result {}", step, result);
        XPL_THROW(VmmgrMachineStartFailed());
    }
    XLOGFI("HcsProperties -> {}", properties);
    bool ssse3 = utlIsSsse3Supported();
    confSetBool("wyr.status.ssse3_available", ssse3);
    XLOGFI("SSSE3 supported = {}", ssse3);
    confSetBool("wyr.status.raw_mode", false);
    // Also commits the endpoint values set by configureHcnEndpoint; a start that fails before this
    // line does not reach the commit.
    confCommit();
}
