// Host facts: memory, guest memory table, processor features, hypervisor vendor, parent.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "utl/Utl.h"

namespace
{

// The processor flags the kernel reports for the first processor.
std::string cpuFlags()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // Matches only at the start of the line. The space added at the end lets hasFlag find the
        // last flag like the others.
        if (line.rfind("flags", 0) == 0)
            return line + " ";
    }
    return {};
}

bool hasFlag(const std::string& flag)
{
    // The spaces make it a search for whole words: "sse3" would otherwise be found inside "ssse3".
    return cpuFlags().find(" " + flag + " ") != std::string::npos;
}

// Sets or clears an environment variable for the scope of a test.
class ScopedEnv
{
public:
    // Only the pointer to the name is kept, so the name has to outlive the object; the tests pass
    // literals.
    ScopedEnv(const char* name, const char* value)
        : name_(name)
    {
        // The old value is copied before the change, as the pointer from getenv may not survive
        // it.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set, or was empty, is removed again.
    ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    const char* name_;
    std::string old_;
};

// The cases stand on both sides of each step: 3071 still gives 600 and 3072 gives 900. From 8192
// on the value stays at 2048.
TEST(UtlHostFacts, GuestRamFromHostRam)
{
    const struct {
        uint64_t hostMb;
        int guestMb;
        // clang-format off
    } cases[] = {
        {0, 600},     {3071, 600},  {3072, 900},  {4095, 900},   {4096, 1200},
        {5119, 1200}, {5120, 1500}, {6143, 1500}, {6144, 1800},  {8191, 1800},
        {8192, 2048}, {65536, 2048},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(utlGuestRamMbForHostRam(c.hostMb), c.guestMb) << c.hostMb;
}

TEST(UtlHostFacts, MachineRamMatchesTheKernel)
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    ASSERT_GT(pages, 0);
    // Widened before the multiplication, which could overflow a 32-bit long; the shift turns bytes
    // into megabytes.
    uint64_t kernelMb = (static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize)) >> 20;
    uint64_t ramMb = utlGetMachineRamMb();
    EXPECT_NEAR(static_cast<double>(ramMb), static_cast<double>(kernelMb), 2.0);
    EXPECT_EQ(utlGetDefaultGuestRamMb(), utlGuestRamMbForHostRam(ramMb));
}

TEST(UtlHostFacts, ProcessorFeaturesMatchTheKernel)
{
    // On some processors /proc/cpuinfo has no "flags" line, and there is then nothing to compare
    // with.
    if (cpuFlags().empty())
        GTEST_SKIP() << "no processor flags in /proc/cpuinfo";
    EXPECT_EQ(utlIsSsse3Supported(), hasFlag("ssse3"));
    // Clears the variable that overrides the vendor, so that the real one is compared with the
    // kernel's flag.
    ScopedEnv noSeam("WYR_HYPERVISOR_VENDOR", nullptr);
    std::string vendor = utlGetHypervisorVendor();
    EXPECT_EQ(!vendor.empty(), hasFlag("hypervisor")) << vendor;
    EXPECT_LE(vendor.size(), 12u);
}

TEST(UtlHostFacts, HypervisorVendorSeam)
{
    for (const char* vendor : { "Microsoft Hv", "KVMKVMKVM", "" }) {
        // Ends with each turn of the loop, so every vendor starts from the original environment.
        // The function has to read the variable at each call for this to pass.
        ScopedEnv seam("WYR_HYPERVISOR_VENDOR", vendor);
        EXPECT_EQ(utlGetHypervisorVendor(), vendor);
    }
}

TEST(UtlHostFacts, ParentPid)
{
    EXPECT_EQ(utlGetParentPid(), static_cast<int>(getppid()));
}

} // namespace
