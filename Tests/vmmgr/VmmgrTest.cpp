// Hypervisor choice by vendor text and the VM exception family.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "common/LogCapture.h"
#include "vmmgr/Vmmgr.h"

using zqtest::LogCapture;

namespace
{

// Sets WYR_HYPERVISOR_VENDOR for one test and restores it.
class VendorOverride
{
public:
    // The change holds for the whole process, so the object must stay in scope for as long as the
    // tested calls run. Its destructor also runs when an assertion returns early from the test.
    explicit VendorOverride(const char* vendor)
    {
        const char* old = std::getenv("WYR_HYPERVISOR_VENDOR");
        had_ = old != nullptr;
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned. had_ keeps a variable that was unset apart from one set to empty text.
        old_ = old ? old : "";
        setenv("WYR_HYPERVISOR_VENDOR", vendor, 1);
    }
    ~VendorOverride()
    {
        if (had_)
            setenv("WYR_HYPERVISOR_VENDOR", old_.c_str(), 1);
        else
            unsetenv("WYR_HYPERVISOR_VENDOR");
    }

private:
    bool had_;
    std::string old_;
};

TEST(VmmgrSelect, BackendByExactVendorText)
{
    // Only the first row names hyperv. The others miss it by a trailing space, a missing last
    // letter (11 characters instead of 12), the case of two letters or the whole text, and each of
    // them falls to vbox.
    const struct {
        const char* vendor;
        const char* backend;
    } cases[] = {
        { "Microsoft Hv", "hyperv" },
        { "Microsoft Hv ", "vbox" }, // compared over exactly 12 characters
        { "Microsoft H", "vbox" },
        { "microsoft hv", "vbox" },
        { "KVMKVMKVM", "vbox" },
        { "", "vbox" },
    };
    // The quotes in the failure message make a trailing space visible.
    for (const auto& c : cases)
        EXPECT_EQ(vmmgrBackendNameForVendor(c.vendor), c.backend) << "'" << c.vendor << "'";
}

TEST(VmmgrSelect, VendorListHoldsTheHostVendor)
{
    VendorOverride vendor("KVMKVMKVM");
    // The list has exactly one entry, the variable's text, whatever the CPU of the test host would
    // report.
    EXPECT_EQ(vmmgrGetHypervisorVendors(), std::vector<std::string> { "KVMKVMKVM" });
}

TEST(VmmgrSelect, MicrosoftHvSelectsHyperv)
{
    VendorOverride vendor("Microsoft Hv");
    LogCapture log;
    EXPECT_EQ(VmmgrHypervisor::select()->name(), "hyperv");
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "Hypervisor Microsoft Hv running"));
}

TEST(VmmgrSelect, NoHypervisorLogsNothing)
{
    VendorOverride vendor("");
    LogCapture log;
    // Both outcomes are accepted, so that the log check after the block is reached even where
    // select throws. An exception outside the VmmgrException family is not caught and fails the
    // test.
    try {
        auto hypervisor = VmmgrHypervisor::select();
        EXPECT_EQ(hypervisor->name(), "vbox");
    } catch (const VmmgrException&) {
        // The VirtualBox-derived back end is not usable on this host; selection still chose it.
    }
    EXPECT_FALSE(log.has(XLOG_LEVEL_I, "Hypervisor"));
}

TEST(VmmgrException, MessageIsTheClassName)
{
    // clang-format off
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"VmmgrHypervisorInitFailed", [] { throw VmmgrHypervisorInitFailed(); }},
        {"VmmgrHypervisorMismatch", [] { throw VmmgrHypervisorMismatch(); }},
        {"VmmgrHypervisorSelectionFailed", [] { throw VmmgrHypervisorSelectionFailed(); }},
        {"VmmgrHypervisorSelectionFailedHypervEnabled",
         [] { throw VmmgrHypervisorSelectionFailedHypervEnabled(); }},
        {"VmmgrMachineOpenFailed", [] { throw VmmgrMachineOpenFailed(); }},
        {"VmmgrMachineConfigurationFailed", [] { throw VmmgrMachineConfigurationFailed(); }},
        {"VmmgrMachineDriverLoadFailed", [] { throw VmmgrMachineDriverLoadFailed(); }},
        {"VmmgrMachineDeviceInitFailed", [] { throw VmmgrMachineDeviceInitFailed(); }},
        {"VmmgrMachineStartFailed", [] { throw VmmgrMachineStartFailed(); }},
        {"VmmgrMachineStartFailedNeedsPlusMode", [] { throw VmmgrMachineStartFailedNeedsPlusMode(); }},
        {"VmmgrMachineStartOpenNetworkFailed", [] { throw VmmgrMachineStartOpenNetworkFailed(); }},
        {"VmmgrMachineStopFailed", [] { throw VmmgrMachineStopFailed(); }},
        {"VmmgrMachineWaitFailed", [] { throw VmmgrMachineWaitFailed(); }},
        {"VmmgrInstanceCreationFailed", [] { throw VmmgrInstanceCreationFailed(); }},
    };
    // clang-format on
    for (const auto& [name, thrower] : cases) {
        try {
            thrower();
            // Reached only when the thrower returned normally. ADD_FAILURE records the failure
            // without leaving the test, so the remaining classes are still tried.
            ADD_FAILURE() << name << " not thrown";
        } catch (const VmmgrException& e) {
            // Caught through the common base, as the core-service thread's handlers do.
            EXPECT_STREQ(e.what(), name);
        }
    }
}

// Neither call may throw for a name without an image; the error in the log is the only sign. For
// the creation the message names the first argument, nougat64, and not the new instance
// nougat64_2.
TEST(VmmgrInstance, UnknownImageIsLoggedAndLeftAlone)
{
    LogCapture log;
    EXPECT_NO_THROW(vmmgrDeleteInstance("Android"));
    EXPECT_NO_THROW(vmmgrCreateInstance("nougat64", "nougat64_2"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "no Android image for instance Android"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "no Android image for instance nougat64"));
}

} // namespace
