// The platform bindings: a missing library fails only a Hyper-V machine, the exit callback,
// and the GUID text form the platform takes.
#include <gtest/gtest.h>

#include <filesystem>

#include "HypervTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

namespace fs = std::filesystem;
using namespace hypervtest;
using zqtest::LogCapture;

namespace
{

// Binds from a directory holding only the named libraries of the install directory, and
// binds the install directory again afterwards.
class PartialPlatform
{
public:
    explicit PartialPlatform(std::initializer_list<const char*> libraries)
    {
        for (const char* library : libraries)
            fs::create_symlink(zqtest::binDir() + "/" + library, dir_.file(library));
        vmmgrHypervBindPlatformFrom(dir_.path());
    }
    ~PartialPlatform() { vmmgrHypervBindPlatformFrom(zqtest::binDir()); }

private:
    zqtest::TempDir dir_;
};

TEST(HypervPlatform, MissingDeviceHostLibraryFailsOnlyTheHypervMachine)
{
    LogCapture log;
    {
        PartialPlatform platform({ "libComputeCore.so", "libComputeNetwork.so" });
        EXPECT_EQ(log.count("error loading library"), 1) << log.text();
        EXPECT_TRUE(log.contains("VmDeviceHost.dll"));
        EXPECT_FALSE(vmmgrHypervPlatformLoaded());
        EXPECT_NE(vmmgrHypervEntry(kEntry_HcsCreateOperation), nullptr);
        EXPECT_EQ(vmmgrHypervEntry(kEntry_HdvCreateDeviceInstance), nullptr);
        EXPECT_EQ(vmmgrHypervEntry(kEntry_HdvWriteGuestMemory), nullptr);

        // The check comes before the instance's document is read: no such instance exists.
        VmmgrHypervisorHyperv hypervisor;
        EXPECT_THROW(hypervisor.openMachine("Nougat64_404"), VmmgrHypervisorInitFailed);
        EXPECT_FALSE(log.contains("Exception occured"));
        EXPECT_TRUE(log.contains("EXCEPTION: "));
    }
    EXPECT_TRUE(vmmgrHypervPlatformLoaded());
}

TEST(HypervPlatform, EveryEntryPointOfTheStandInsIsBound)
{
    for (int entry = 0; entry < kVmmgrHypervEntryCount; ++entry)
        EXPECT_NE(vmmgrHypervEntry(static_cast<VmmgrHypervEntry>(entry)), nullptr) << entry;
    EXPECT_EQ(vmmgrHypervMissingEntry(), "");
}

TEST(HypervPlatform, OnlyExitAndDisconnectEventsEndTheWait)
{
    struct Case {
        uint32_t type;
        bool ends;
    };
    const Case cases[] = {
        { 0x00000001, true },
        { 0x02000000, true },
        { 0x00000002, false },
        { 0x01000000, false },
        { 0x00000000, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The devices hear of the end before anyone waiting for it wakes to tear them down.
        int endings = 0;
        VmmgrHypervExitLatch latch([&] {
            EXPECT_FALSE(latch.ended());
            ++endings;
        });
        HCS_EVENT event { c.type, nullptr, nullptr };
        vmmgrHypervOnSystemEvent(&event, &latch);
        EXPECT_EQ(latch.ended(), c.ends);
        EXPECT_EQ(endings, c.ends ? 1 : 0);
        // A second qualifying event changes nothing.
        event.Type = 0x00000001;
        vmmgrHypervOnSystemEvent(&event, &latch);
        vmmgrHypervOnSystemEvent(&event, &latch);
        EXPECT_TRUE(latch.ended());
        latch.wait();
    }
}

TEST(HypervPlatform, GuidTextForm)
{
    GUID guid {};
    ASSERT_EQ(vmmgrHypervUuidFromString("3d0a7c52-5e1b-4f0e-9A6D-2c71b8e4f001", &guid), 0);
    EXPECT_EQ(guid.Data1, 0x3d0a7c52u);
    EXPECT_EQ(guid.Data2, 0x5e1b);
    EXPECT_EQ(guid.Data3, 0x4f0e);
    EXPECT_EQ(guid.Data4[0], 0x9a);
    EXPECT_EQ(guid.Data4[7], 0x01);
    for (const char* bad :
        { "", "{3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f001}", "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f00",
            "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f0011", "3d0a7c5205e1b-4f0e-9a6d-2c71b8e4f001",
            "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f00g", "-d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f001" })
        EXPECT_EQ(vmmgrHypervUuidFromString(bad, &guid), 1705) << bad;
}

} // namespace
