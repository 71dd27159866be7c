// The device host: device instances paired with the document's slots, configuration space as
// the guest sees it, the details and BARs reported to the platform, register accesses through
// BAR 0 only, MSI delivery and guest-memory apertures.
#include <gtest/gtest.h>

#include <cstring>
#include <future>

#include "HypervTestEnv.h"
#include "common/LogCapture.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

using namespace hypervtest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

const HDV_PCI_DEVICE_INTERFACE& callbacks()
{
    return vmmgrHypervDeviceInterface();
}

uint32_t configRead(VmmgrDevice& device, uint32_t offset)
{
    // A filler value, so that a callback that reports success without storing anything shows up in
    // the comparisons.
    uint32_t value = 0xDEADBEEF;
    EXPECT_EQ(callbacks().ReadConfigSpace(&device, offset, &value), 0);
    return value;
}

TEST(HypervDevices, ConfigurationSpaceKeepsCapabilityAndEnableBits)
{
    // The fields createDeviceInstance writes, as a started machine has them.
    makeInstance("Nougat64_cfg");
    VmmgrHypervisorHyperv hypervisor;
    auto machine = hypervisor.openMachine("Nougat64_cfg");
    machine->devices.push_back(TestPciDevice::record());
    machine->start();
    VmmgrDevice& device = machine->devices[0];

    uint32_t command = configRead(device, 0x04);
    // The word at 0x04 holds the command register in its low half and the status register in its
    // high half. The shift binds tighter than the mask, so this tests status bit 0x0010, which
    // announces a capability list.
    EXPECT_EQ(command >> 16 & 0x0010, 0x0010u);
    EXPECT_EQ(command & 0x0006, 0x0006u); // the guest enabled memory and bus mastering
    // Writing zero tries to clear everything at once; the word must read back unchanged, with the
    // capability bit and both enable bits still set.
    callbacks().WriteConfigSpace(&device, 0x04, 0);
    EXPECT_EQ(configRead(device, 0x04), command);

    uint32_t msi = configRead(device, 0x40);
    // The low byte is the capability's ID, 0x05 for MSI. The high half is message control: 0x0080
    // for 64-bit addresses plus 0x0001 for enabled gives 0x0081.
    EXPECT_EQ(msi & 0xFF, 0x05u);
    EXPECT_EQ(msi >> 16, 0x0081u); // 64-bit, enabled by the guest
    callbacks().WriteConfigSpace(&device, 0x40, 0);
    EXPECT_EQ(configRead(device, 0x40), msi);
    // The capability pointer at 0x34 leads the guest to the MSI capability at 0x40.
    EXPECT_EQ(configRead(device, 0x34) & 0xFF, 0x40u);
    EXPECT_EQ(configRead(device, 0x08) >> 16, 0x0880u); // class 0x08, sub-class 0x80
    // The message address follows the capability's first word, at 0x40 + 4.
    EXPECT_EQ(configRead(device, 0x44), 0xFEE00000u);

    // The last word is not kept.
    callbacks().WriteConfigSpace(&device, 0xFC, 0x12345678);
    EXPECT_EQ(configRead(device, 0xFC), 0u);
    // Other words are replaced, BARs included.
    callbacks().WriteConfigSpace(&device, 0x10, 0xFFFFFFFF);
    // All ones is what PCI sizing writes to a BAR. It reads back as written, not as a size mask:
    // the masks are reported by GetDetails.
    EXPECT_EQ(configRead(device, 0x10), 0xFFFFFFFFu);

    machine->stop();
    machine->waitForFinish();
}

TEST(HypervDevices, MsiEnableBitAloneTurnsMsiOn)
{
    VmmgrDevice device = TestPciDevice::record();
    // This device is never started, so the capability is laid out by hand: ID 0x05 at 0x40 and the
    // 64-bit flag 0x80 at 0x42, together 0x00800005. The write carries bit 16 alone, and the
    // result 0x00810005 shows that it is added while the ID and the flag stay, though the written
    // word has zeros there.
    device.pciConfig[0x40] = 0x05;
    device.pciConfig[0x42] = 0x80;
    callbacks().WriteConfigSpace(&device, 0x40, 0x00010000);
    EXPECT_EQ(configRead(device, 0x40), 0x00810005u);
}

TEST(HypervDevices, DetailsReportTheRegisterBarAsBarZero)
{
    // The register BAR may have any of the indexes 0, 1 and 3 and is still reported as BAR 0. A
    // size of 4097 is refused, and so is a count other than six, on either side.
    struct Case {
        uint32_t barIndex;
        uint64_t size;
        uint32_t count;
        bool ok;
    };
    // clang-format off
    const Case cases[] = {
        { 0, 4096, 6, true },
        { 1, 4096, 6, true },
        { 3, 64, 6, true },
        { 0, 4097, 6, false },
        { 0, 4096, 5, false },
        { 0, 4096, 7, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::Message() << "BAR " << c.barIndex << " size " << c.size << " count " << c.count);
        VmmgrDevice device = TestPciDevice::record(c.barIndex, c.size);
        // Configuration bytes 0x0A and 0x0B are the sub-class and the base class, which GetDetails
        // is to copy into the ID.
        device.pciConfig[0x0A] = 0x80;
        device.pciConfig[0x0B] = 0x08;
        HDV_PCI_PNP_ID id {};
        // Seven non-zero entries for six BARs: zeros in entries 2 to 5 must then come from the
        // callback, and the seventh shows a write past the end.
        uint32_t bars[7] = { 1, 2, 3, 4, 5, 6, 7 };
        HRESULT result = callbacks().GetDetails(&device, &id, c.count, bars);
        EXPECT_EQ(result == 0, c.ok);
        // What a refused call leaves in id and bars is not specified here.
        if (!c.ok)
            continue;
        // The mask of a 4096-byte BAR, also for the case with 64 bytes. With the next entry it
        // forms the 64-bit value 0xFFFFFFFFFFFFF000.
        EXPECT_EQ(bars[0], 0xFFFFF000u);
        EXPECT_EQ(bars[1], 0xFFFFFFFFu);
        EXPECT_EQ(bars[2] | bars[3] | bars[4] | bars[5], 0u);
        EXPECT_EQ(bars[6], 7u); // beyond the six
        EXPECT_EQ(id.VendorID, TestPciDevice::kVendor);
        EXPECT_EQ(id.DeviceID, TestPciDevice::kDevice);
        EXPECT_EQ(id.SubVendorID, TestPciDevice::kVendor);
        EXPECT_EQ(id.SubSystemID, 0xFFFF);
        EXPECT_EQ(id.SubClass, 0x80);
        EXPECT_EQ(id.BaseClass, 0x08);
        EXPECT_EQ(id.RevisionID | id.ProgIf, 0);
    }
}

TEST(HypervDevices, RegisterAccessesGoThroughBarZeroOnly)
{
    VmmgrDevice device = TestPciDevice::record();
    // Makes the accesses at 0x80 below fail. The member is static, so it is set back to -1 at the
    // end for the tests that follow.
    TestPciDevice::refusedOffset = 0x80;
    const uint8_t bytes[4] = { 1, 2, 3, 4 };
    EXPECT_EQ(callbacks().WriteInterceptedMemory(&device, 0, 0x10, 4, bytes), 0);
    EXPECT_EQ(std::memcmp(TestPciDevice::registers + 0x10, bytes, 4), 0);
    uint8_t read[4] = {};
    EXPECT_EQ(callbacks().ReadInterceptedMemory(&device, 0, 0x10, 4, read), 0);
    EXPECT_EQ(std::memcmp(read, bytes, 4), 0);

    // Refused and logged, the process goes on.
    LogCapture log;
    EXPECT_NE(callbacks().ReadInterceptedMemory(&device, 1, 0x10, 4, read), 0);
    EXPECT_NE(callbacks().ReadInterceptedMemory(&device, 0, 0x80, 4, read), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "pciReadFn failed for device testpci"));
    EXPECT_NE(callbacks().WriteInterceptedMemory(&device, 0, 0x80, 4, bytes), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "pciWriteFn failed for device testpci"));
    uint8_t big[128] = {};
    // 128 bytes from offset 0 end at 0x7F, just short of the refused offset, so the failure comes
    // from the length.
    EXPECT_NE(callbacks().ReadInterceptedMemory(&device, 0, 0, sizeof big, big), 0);
    EXPECT_NE(callbacks().ReadInterceptedMemory(&device, 0, 0, 0, big), 0);
    // An offset with only the top bit set, which would be negative in a signed 64-bit type.
    EXPECT_NE(callbacks().ReadInterceptedMemory(&device, 0, uint64_t(1) << 63, 4, big), 0);
    TestPciDevice::refusedOffset = -1;
}

class HypervStartedDevices : public testing::Test
{
protected:
    void SetUp() override
    {
        clearFaults();
        makeInstance("Nougat64_dev");
        machine_ = hypervisor_.openMachine("Nougat64_dev");
        // The order fixes the indexes the tests use: 0 is the port device, 1 and 2 are the PCI
        // devices.
        machine_->devices.push_back(portDevice());
        machine_->devices.push_back(TestPciDevice::record());
        machine_->devices.push_back(TestPciDevice::record(2, 256));
        // Cleared between opening and starting, so that the tests see only the records from the
        // start onwards.
        clearRecords();
        machine_->start();
    }
    void TearDown() override
    {
        // Faults go first, so that one left behind by a test that returned early cannot disturb
        // the stop.
        clearFaults();
        machine_->stop();
        machine_->waitForFinish();
    }

    // Declared before machine_, and so destroyed after it.
    VmmgrHypervisorHyperv hypervisor_;
    std::unique_ptr<VmmgrMachine> machine_;
};

TEST_F(HypervStartedDevices, PciDevicesTakeTheSlotsInOrder)
{
    auto created = records("createDevice");
    // Three devices but two creations: the port device takes no slot and keeps a null handle, so
    // the PCI device at index 1 gets the first slot.
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0][1], "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f001");
    EXPECT_EQ(created[1][1], "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f002");
    EXPECT_EQ(machine_->devices[0].backendHandle, nullptr);
    EXPECT_NE(machine_->devices[1].backendHandle, nullptr);
    EXPECT_NE(machine_->devices[2].backendHandle, nullptr);
    EXPECT_EQ(records("violation").size(), 0u) << recordText();
}

TEST_F(HypervStartedDevices, InterruptsTravelAsTheMsiTheGuestProgrammed)
{
    // Lowering the line sends nothing; only raising it produces a message.
    EXPECT_EQ(machine_->setIrq(1, 0), 0);
    EXPECT_TRUE(records("msi").empty());
    EXPECT_EQ(machine_->setIrq(1, 1), 0);
    EXPECT_EQ(machine_->setIrq(2, 1), 0);
    auto msi = records("msi");
    ASSERT_EQ(msi.size(), 2u);
    EXPECT_EQ(msi[0][2], "0xFEE00000");
    // Each device sends the data programmed for it, 0x30 for index 1 and 0x31 for index 2, to the
    // same address.
    EXPECT_EQ(msi[0][3], "0x30");
    EXPECT_EQ(msi[1][3], "0x31");
    EXPECT_TRUE(records("violation").empty()) << recordText();

    // An address the guest did not program is lost and reported by the guest.
    VmmgrDevice& device = machine_->devices[1];
    // Changes the message address of the running device from 0xFEE00000 to 0xFEE01000, so the next
    // interrupt goes where the guest does not expect it.
    callbacks().WriteConfigSpace(&device, 0x44, 0xFEE01000);
    machine_->setIrq(1, 1);
    EXPECT_EQ(records("violation").size(), 1u);

    LogCapture log;
    EXPECT_NE(machine_->setIrq(0, 1), 0); // the port device has no instance
    EXPECT_NE(machine_->setIrq(7, 1), 0);
    EXPECT_EQ(log.count("has no device instance"), 2);
}

TEST_F(HypervStartedDevices, AperturesAreSlicesOfGuestMemory)
{
    constexpr uint64_t kGuestRam = 0x10000000; // where the simulated RAM starts
    auto* first = static_cast<uint8_t*>(machine_->createGuestMemoryAperture(1, kGuestRam + 0x100000, 8192));
    auto* second = static_cast<uint8_t*>(machine_->createGuestMemoryAperture(2, kGuestRam + 0x101000, 4096));
    ASSERT_NE(first, nullptr);
    // The second aperture starts at 0x101000 and the first at 0x100000, so it is the first one's
    // second page, although another device asked for it.
    ASSERT_EQ(second, first + 0x1000); // the same guest memory through both
    first[0x1000] = 0x5A;
    EXPECT_EQ(second[0], 0x5A);

    LogCapture log;
    EXPECT_EQ(machine_->createGuestMemoryAperture(1, 0x1000, 4096), nullptr); // not guest RAM
    EXPECT_EQ(log.count("createGuestMemoryAperture: failed to create guest memory aperture, result"), 1);
    // The address is valid this time, so only the injected fault can make the call fail. The log
    // still holds the first failure, hence the count of 2.
    setFaults("createAperture");
    EXPECT_EQ(machine_->createGuestMemoryAperture(1, kGuestRam, 4096), nullptr);
    EXPECT_EQ(log.count("failed to create guest memory aperture"), 2);
    clearFaults();

    machine_->destroyGuestMemoryAperture(1, first);
    machine_->destroyGuestMemoryAperture(2, second);
    EXPECT_FALSE(log.contains("Failed in HdvDestroyGuestMemoryAperture"));
    machine_->destroyGuestMemoryAperture(1, first); // not mapped any more
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Failed in HdvDestroyGuestMemoryAperture device testpci addr "));
    machine_->destroyGuestMemoryAperture(1, nullptr); // nothing to release
    // Still 1, from the repeated release; the null pointer added no message.
    EXPECT_EQ(log.count("Failed in HdvDestroyGuestMemoryAperture"), 1);
}

TEST(HypervDeviceSlots, FewerSlotsThanPciDevicesFailTheStart)
{
    makeInstance("Nougat64_slots");
    // Leaves a single slot for the two PCI devices added below.
    setMember("Nougat64_slots", { "HcsSystem", "VirtualMachine", "Devices", "FlexibleIov" },
        R"({"Only": {"EmulatorId": "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f001"}})");
    VmmgrHypervisorHyperv hypervisor;
    auto machine = hypervisor.openMachine("Nougat64_slots");
    machine->devices.push_back(TestPciDevice::record());
    machine->devices.push_back(TestPciDevice::record());
    LogCapture log;
    EXPECT_THROW(machine->start(), VmmgrMachineStartFailed);
    EXPECT_TRUE(log.contains("FlexibleIov has fewer members than the machine has PCI devices"));

    // Slots of a wrong shape: an ID that is no GUID, a member without EmulatorId, a member that is
    // no object, and an array in place of the object. Each has to fail the start with an
    // exception.
    for (const char* slots :
        { R"({"A": {"EmulatorId": "not-a-guid"}})", R"({"A": {"Id": "x"}})", R"({"A": 5})", "[]" }) {
        SCOPED_TRACE(slots);
        setMember("Nougat64_slots", { "HcsSystem", "VirtualMachine", "Devices", "FlexibleIov" }, slots);
        machine = hypervisor.openMachine("Nougat64_slots");
        machine->devices.push_back(TestPciDevice::record());
        EXPECT_THROW(machine->start(), std::exception);
    }
}

} // namespace
