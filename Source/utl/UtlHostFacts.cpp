// Host facts: system version, memory, processor features, hypervisor vendor, parent process.
#include <cstdlib>
#include <cstring>

#include "utl/Utl.h"
#include "utl/UtlHost.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xreg.h"

// Answers questions about the host by interpreting raw values from the host layer and the
// registry. Memory size flows from the host total through a threshold table to a default guest
// size. Processor answers come from CPUID registers, stored in the order EAX, EBX, ECX, EDX, and
// the highest supported leaf or a feature bit is consulted before a dependent leaf is read.
XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr uint64_t kFallbackRamMb = 4096;
constexpr uint32_t kCpuidSsse3Ecx = 1u << 9;
constexpr uint32_t kCpuidHypervisorEcx = 1u << 31;
constexpr uint32_t kCpuidHypervisorLeaf = 0x40000000;
// Tests stand in for the hypervisor with this variable.
constexpr const char* kHypervisorVendorEnv = "WYR_HYPERVISOR_VENDOR";

struct GuestRamRow {
    uint64_t hostBelowMb;
    int guestMb;
};
// clang-format off
constexpr GuestRamRow kGuestRamTable[] = {
    {3072, 600}, {4096, 900}, {5120, 1200}, {6144, 1500}, {8192, 1800},
};
// clang-format on
constexpr int kGuestRamLargestMb = 2048;

} // namespace

std::string utlGetWindowsVersion()
{
    static const std::string version = [] {
        const std::string key = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
        int major = xregGetDword(HKEY_LOCAL_MACHINE, key, "CurrentMajorVersionNumber", 0);
        int minor = xregGetDword(HKEY_LOCAL_MACHINE, key, "CurrentMinorVersionNumber", 0);
        return std::to_string(major) + "." + std::to_string(minor);
    }();
    return version;
}

uint64_t utlGetMachineRamMb()
{
    uint64_t bytes = 0;
    if (!utlHostMemTotalBytes(&bytes))
        return kFallbackRamMb;
    // Shifting by 20 divides by 1048576 and rounds down to whole MiB.
    return bytes >> 20;
}

int utlGuestRamMbForHostRam(uint64_t hostRamMb)
{
    // Rows must stay in ascending order because the first match wins. The bound is exclusive: 4095
    // gives 900 but 4096, also the fallback size, gives 1200. From 8192 up no row matches.
    for (const GuestRamRow& row : kGuestRamTable) {
        if (hostRamMb < row.hostBelowMb)
            return row.guestMb;
    }
    return kGuestRamLargestMb;
}

int utlGetDefaultGuestRamMb()
{
    return utlGuestRamMbForHostRam(utlGetMachineRamMb());
}

bool utlIsSsse3Supported()
{
    uint32_t regs[4];
    // Leaf 0 returns the highest basic leaf in EAX; zero means leaf 1, which holds the feature
    // bits, does not exist.
    if (!utlHostCpuid(0, regs) || regs[0] == 0)
        return false;
    utlHostCpuid(1, regs);
    return (regs[2] & kCpuidSsse3Ecx) != 0;
}

std::string utlGetHypervisorVendor()
{
    // The variable wins whenever it is set, even to an empty string.
    if (const char* vendor = std::getenv(kHypervisorVendorEnv))
        return vendor;
    uint32_t regs[4];
    // Leaf 0x40000000 is meaningful only when the hypervisor bit is set, so that bit is tested
    // first.
    if (!utlHostCpuid(1, regs) || !(regs[2] & kCpuidHypervisorEcx))
        return {};
    utlHostCpuid(kCpuidHypervisorLeaf, regs);
    // EBX, ECX, EDX in this order, cut at the first zero byte.
    char vendor[16] = {};
    // Twelve bytes go into a zeroed buffer of sixteen, which guarantees a terminator.
    std::memcpy(vendor, &regs[1], 4);
    std::memcpy(vendor + 4, &regs[2], 4);
    std::memcpy(vendor + 8, &regs[3], 4);
    return vendor;
}

std::string utlGetProcessorBrand()
{
    // Leaves 0x80000002-4 hold 48 bytes of text, cut at the first zero byte.
    uint32_t regs[12] = {};
    // This call fills only the first four registers, and the loop below overwrites them with text.
    if (!utlHostCpuid(0x80000000, regs) || regs[0] < 0x80000004)
        return {};
    for (uint32_t i = 0; i < 3; ++i)
        if (!utlHostCpuid(0x80000002 + i, &regs[i * 4]))
            return {};
    const char* text = reinterpret_cast<const char*>(regs);
    // A brand using all 48 bytes has no terminator, so the length is bounded by the array.
    return std::string(text, strnlen(text, sizeof regs));
}

int utlGetParentPid()
{
    return utlHostParentPid();
}
