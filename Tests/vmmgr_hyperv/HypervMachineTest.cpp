// The Hyper-V machine against the stand-ins: opening, the start with its network, endpoint and
// compute system, the forced stop, the exit wait, the release of the handles, and every
// injected platform failure with its message and exception.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>

#include "HypervTestEnv.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

namespace fs = std::filesystem;
using namespace hypervtest;
using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

class HypervMachineTest : public testing::Test
{
protected:
    void SetUp() override
    {
        clearFaults();
        clearRecords();
    }
    void TearDown() override { clearFaults(); }

    // A new instance with a port device and the test PCI device, opened.
    std::unique_ptr<VmmgrMachine> open(const std::string& instance)
    {
        makeInstance(instance);
        // Anything recorded while the instance was made is dropped, so a case sees only the calls
        // from openMachine onwards.
        clearRecords();
        std::unique_ptr<VmmgrMachine> machine = hypervisor_.openMachine(instance);
        machine->devices.push_back(portDevice());
        machine->devices.push_back(TestPciDevice::record());
        return machine;
    }

    // Runs waitForFinish on a second thread and measures it against hangBound. An exception from
    // the wait also makes the future ready and is not rethrown here, so true means that the wait
    // ended, not that it succeeded.
    static bool finishes(VmmgrMachine& machine)
    {
        auto done = std::async(std::launch::async, [&machine] { machine.waitForFinish(); });
        return done.wait_for(zqtest::hangBound()) == std::future_status::ready;
    }

    // The operation name is the first field of a record; the list keeps the recorded order, so it
    // can be compared with an expected sequence.
    static std::vector<std::string> ops()
    {
        std::vector<std::string> names;
        for (const auto& fields : records())
            names.push_back(fields[0]);
        return names;
    }

    // Googletest builds a new fixture for each test, so each gets its own hypervisor, which
    // outlives the machines held as locals in the test body.
    VmmgrHypervisorHyperv hypervisor_;
};

TEST_F(HypervMachineTest, OpenFailsOnAMissingOrBrokenDocument)
{
    makeInstance("Nougat64_open");
    // An empty text, one cut off after a key and one with a stray comma: none is valid JSON, so
    // opening must fail while parsing.
    for (const char* text : { "", "{\"HcsSystem\": ", "[1,]" }) {
        SCOPED_TRACE(text);
        LogCapture log;
        writeDocument("Nougat64_open", text);
        EXPECT_THROW(hypervisor_.openMachine("Nougat64_open"), VmmgrMachineOpenFailed);
        EXPECT_TRUE(log.has(XLOG_LEVEL_I, "openMachine: Exception occured: ")) << log.text();
    }
    LogCapture log;
    EXPECT_THROW(hypervisor_.openMachine("Nougat64_none"), VmmgrMachineOpenFailed);
    // "cannot read" sets a document that is not there apart from one that does not parse.
    EXPECT_TRUE(log.contains("openMachine: Exception occured: cannot read")) << log.text();
    for (const char* name : { "../Nougat64", "Nougat64/x", "", "Nougat 64" })
        EXPECT_THROW(hypervisor_.openMachine(name), VmmgrMachineOpenFailed) << name;
}

TEST_F(HypervMachineTest, AnOpenedMachineThatNeverStartedCallsNoPlatformFunction)
{
    auto machine = open("Nougat64_idle");
    EXPECT_NO_THROW(machine->stop());
    // With no compute system to end, the wait throws instead of blocking forever.
    EXPECT_THROW(machine->waitForFinish(), VmmgrMachineWaitFailed);
    machine.reset();
    // Checked after the reset, so destroying the idle machine is covered as well.
    EXPECT_EQ(recordText(), "");
}

TEST_F(HypervMachineTest, StartsTheGuestAndTerminatesIt)
{
    auto machine = open("Nougat64_2");
    TestPciDevice::teardowns = 0;
    LogCapture log;
    machine->start();

    // The document the platform saw is the one written, with the instance's own names.
    EXPECT_NE(documentText("Nougat64_2").find("\"Owner\" : \"Nougat64_2_qim\""), std::string::npos);
    EXPECT_EQ(records("createSystem").at(0).at(1), "Nougat64_2_qim");
    // makeInstance gave the document a new network id, so the start has to create the network
    // rather than open one.
    EXPECT_EQ(records("createNetwork").size(), 1u);
    // The start tries to delete an endpoint with its id first; "not-found" is the normal answer on
    // a first start and must not fail it.
    EXPECT_EQ(records("deleteEndpoint").at(0).at(2), "not-found");
    EXPECT_EQ(records("createDevice").at(0).at(1), "3d0a7c52-5e1b-4f0e-9a6d-2c71b8e4f001");
    // The machine holds a port device and a PCI device, yet only the PCI one is started on the
    // device host.
    ASSERT_EQ(records("deviceStarted").size(), 1u);
    EXPECT_EQ(records("deviceStarted")[0][2], "0x1AF4");
    EXPECT_EQ(confGetInstanceI32("status.adb_port"), 5555);
    EXPECT_FALSE(confGetBool("wyr.status.raw_mode"));
    EXPECT_EQ(confGetInstanceString("status.ip_guest_addr"), "172.27.96.2");
    EXPECT_EQ(confGetInstanceString("status.ip_gateway_addr"), "172.27.96.1");
    EXPECT_EQ(confGetInstanceI64("status.ip_addr_prefix_len"), 24);
    EXPECT_EQ(confGetString("wyr.dns_server2"), "172.27.96.1");
    EXPECT_TRUE(log.contains("HcsProperties -> {"));
    EXPECT_TRUE(log.contains("SSSE3 supported = "));

    // A guest that does not shut itself down ends by the forced stop; an early end cannot
    // hang the wait.
    machine->stop();
    EXPECT_TRUE(finishes(*machine));
    EXPECT_NO_THROW(machine->stop()); // nothing left to terminate
    EXPECT_EQ(records("exited").at(0).at(2), "Forced");

    // From here on ops() holds only what the destruction does.
    clearRecords();
    machine.reset();
    // The device host goes before the compute system, then the endpoint and the network.
    std::vector<std::string> expected { "teardownDeviceHost", "closeSystem", "closeEndpoint",
        "closeNetwork" };
    EXPECT_EQ(ops(), expected);
    EXPECT_EQ(TestPciDevice::teardowns > 0, true);
}

// However the machine ends, the devices hear that it is stopping before anything waits for
// their threads: a stop before it asks the platform to terminate the compute system (which
// waits for the guest's processors to leave the devices), the compute system's exit before the
// wait for it returns (the owner tears the devices down next), and the machine's destruction
// before it tears the device host down. In each case only that path can tell them in time.
TEST_F(HypervMachineTest, EveryEndTellsTheDevicesBeforeAnythingWaitsForThem)
{
    struct Case {
        const char* name;
        // Ends the machine; done when the devices must have been told.
        std::function<void(std::unique_ptr<VmmgrMachine>&, const vmmgrtest::GuestControlScope&)> end;
    };
    const Case cases[] = {
        { "a stop",
            [](std::unique_ptr<VmmgrMachine>& machine, const vmmgrtest::GuestControlScope&) {
                machine->stop();
            } },
        { "the guest powers itself off",
            [](std::unique_ptr<VmmgrMachine>& machine, const vmmgrtest::GuestControlScope& guest) {
                // rfind with position 0 matches only at the start, so this accepts any reply
                // beginning with "ok".
                EXPECT_EQ(guest.command("poweroff").rfind("ok", 0), 0u);
                EXPECT_TRUE(finishes(*machine));
            } },
        { "the machine's destruction while it runs",
            [](std::unique_ptr<VmmgrMachine>& machine, const vmmgrtest::GuestControlScope&) {
                machine.reset();
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the machine, so the guest control is destroyed after it.
        const vmmgrtest::GuestControlScope guest;
        auto machine = open("Nougat64_ends");
        // The counter is static and keeps counts from earlier rounds and tests.
        TestPciDevice::teardowns = 0;
        // What had happened when the devices were first told.
        std::atomic<int> told { 0 };
        std::atomic<bool> tornDownFirst { false };
        std::atomic<bool> terminatedFirst { false };
        // Only the first call takes the two samples, since told++ yields 0 just once; later calls
        // would see teardowns that are legitimate by then. The values are atomic because the hook
        // may run on another thread than the test.
        machine->setStoppingHook([&] {
            if (told++ > 0)
                return;
            tornDownFirst = TestPciDevice::teardowns > 0;
            terminatedFirst = !records("terminateSystem").empty();
        });
        machine->start();
        clearRecords();
        c.end(machine, guest);
        EXPECT_GE(told, 1);
        EXPECT_FALSE(tornDownFirst);
        EXPECT_FALSE(terminatedFirst);
        // The destruction case has already emptied the pointer; the other two still need their
        // wait and release.
        if (machine) {
            EXPECT_TRUE(finishes(*machine));
            machine.reset();
        }
        // Exactly one teardown, whichever way the machine ended.
        EXPECT_EQ(TestPciDevice::teardowns, 1);
    }
}

TEST_F(HypervMachineTest, ASecondStartOpensTheNetworkAndReplacesTheEndpoint)
{
    auto first = open("Nougat64_3");
    first->start();
    first->stop();
    ASSERT_TRUE(finishes(*first));
    first.reset();

    clearRecords();
    // Opened directly because open() would run makeInstance again and write new ids, and the start
    // would then create a second network instead of opening the first.
    auto second = hypervisor_.openMachine("Nougat64_3");
    second->devices.push_back(TestPciDevice::record());
    second->start();
    EXPECT_TRUE(records("createNetwork").empty());
    EXPECT_EQ(records("openNetwork").size(), 1u);
    // The endpoint id is unchanged too, so the endpoint of the first run is still there to be
    // deleted.
    EXPECT_EQ(records("deleteEndpoint").at(0).at(2), "deleted");
    second->stop();
    EXPECT_TRUE(finishes(*second));
}

TEST_F(HypervMachineTest, EndpointPoliciesDecideTheAdbPort)
{
    auto machine = open("Nougat64_4");
    setMember("Nougat64_4", { "HcnEndpoint", "Policies" },
        R"([{"Type": "NAT", "InternalPort": 5555, "ExternalPort": 21503},
            {"Type": "NAT", "InternalPort": 5555, "ExternalPort": 21513}])");
    // The document is read when the machine is opened, so the edited policies need a machine
    // opened after the edit.
    machine = hypervisor_.openMachine("Nougat64_4");
    machine->devices.push_back(TestPciDevice::record());
    auto& hyperv = static_cast<VmmgrMachineHyperv&>(*machine);
    // The configuration steps are called one by one, the network before the endpoint, so the port
    // can be checked without starting a compute system.
    hyperv.configureMachineJson();
    hyperv.configureHcnNetwork();
    hyperv.configureHcnEndpoint();
    // Both policies match internal port 5555, and the later one wins: 21503 first, then 21513.
    EXPECT_EQ(confGetInstanceI32("status.adb_port"), 21513);

    // The type is compared with its case, so "nat" is no match and no external port is found.
    setMember("Nougat64_4", { "HcnEndpoint", "Policies" },
        R"([{"Type": "nat", "InternalPort": 5555, "ExternalPort": 21503}])");
    machine = hypervisor_.openMachine("Nougat64_4");
    auto& lower = static_cast<VmmgrMachineHyperv&>(*machine);
    lower.configureHcnNetwork();
    LogCapture log;
    EXPECT_THROW(lower.configureHcnEndpoint(), VmmgrMachineStartFailed);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "configureHcnEndpoint: Failed to find external adb port"));
    // The failed step leaves the port from the earlier machine in place.
    EXPECT_EQ(confGetInstanceI32("status.adb_port"), 21513);
}

TEST_F(HypervMachineTest, InjectedPlatformFailures)
{
    // The messages print one result in two forms: -2147467259 in decimal and 80004005 in hex are
    // the same 32 bits, as 0x80004005 - 2^32 = -2147467259.
    struct Case {
        const char* fault;
        const char* message;
        bool openNetwork = false; // VmmgrMachineStartOpenNetworkFailed instead of ...StartFailed
    };
    // clang-format off
    const Case cases[] = {
        { "openNetwork", "configureHcnNetwork: Failed to open network: result -2147024891 errStr {", true },
        { "createNetwork", "configureHcnNetwork: Failed to create network: result -2147467259 errStr {" },
        { "queryNetwork", "configureHcnNetwork: Failed to query network properties: result -2147467259" },
        { "deleteEndpoint", "configureHcnEndpoint: Failed to delete an existing endpoint: result -2147467259" },
        { "createEndpoint", "configureHcnEndpoint: Failed to create an endpoint: result -2147467259" },
        { "queryEndpoint", "configureHcnEndpoint: Failed to query endpoint properties: result -2147467259" },
        { "createOperation", "configureHcsSystem: HcsCreateOperation failed" },
        { "createSystem", "configureHcsSystem: Failed to create compute system: result -2147467259" },
        { "createSystemResult",
            "configureHcsSystem: Wait for operation result for compute create failed!: result -2147467259 errStr {" },
        { "getProperties", "configureHcsSystem: Failed to get compute system properties" },
        { "propertiesResult", "configureHcsSystem: Wait for operation result failed!, result -2147467259" },
        { "initDeviceHost", "configureHdvHost: HdvInitializeDeviceHost failed, result 80004005" },
        { "createDevice", "createDeviceInstance: Failed to create device instance for device testpci, result 80004005" },
        { "setCallback", "start: HcsSetComputeSystemCallback failed: result -2147467259" },
        { "startSystem", "start: HcsStartComputeSystem failed: result -2147467259" },
        { "startSystemResult", "start: Wait for operation result for compute start failed: result -2147467259 errStr {" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        auto machine = open("Nougat64_fail");
        // Set after the opening, so that only the start meets the fault.
        setFaults(c.fault);
        LogCapture log;
        if (c.openNetwork)
            EXPECT_THROW(machine->start(), VmmgrMachineStartOpenNetworkFailed);
        else
            EXPECT_THROW(machine->start(), VmmgrMachineStartFailed);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, c.message)) << log.text();
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "EXCEPTION: "));
        // The machine is destroyed at the end of the loop body, so clearing here lets it release
        // its handles without the fault.
        clearFaults();
    }
}

TEST_F(HypervMachineTest, MissingImageFilesFailTheStart)
{
    auto machine = open("Nougat64_5");
    // The disk is removed after the opening, which shows that the start itself looks for the image
    // files.
    fs::remove(instanceDir("Nougat64_5") + "/Data.vhd");
    LogCapture log;
    EXPECT_THROW(machine->start(), VmmgrMachineStartFailed);
    EXPECT_TRUE(
        log.contains("The system cannot find the file specified: " + instanceDir("Nougat64_5") + "/Data.vhd"))
        << log.text();
}

TEST_F(HypervMachineTest, DevicesWithoutOneSmallRegisterBarFailTheStart)
{
    struct Case {
        VmmgrDevice device;
        const char* why;
    };
    VmmgrDevice twoBars = TestPciDevice::record();
    // The second BAR is only 16 bytes, so it is the number of BARs that is refused, not a size.
    twoBars.bars.push_back({ 2, true, 16, nullptr, nullptr });
    VmmgrDevice noBar = TestPciDevice::record();
    noBar.bars.clear();
    // clang-format off
    const Case cases[] = {
        { TestPciDevice::record(0, 8192), "has 1, size 8192" },
        { twoBars, "has 2" },
        { noBar, "has 0" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        makeInstance("Nougat64_bars");
        // Not opened through open(), which would add a valid PCI device beside the one under test.
        auto machine = hypervisor_.openMachine("Nougat64_bars");
        machine->devices.push_back(c.device);
        LogCapture log;
        EXPECT_THROW(machine->start(), VmmgrMachineStartFailed);
        EXPECT_TRUE(log.contains(c.why)) << log.text();
    }
}

} // namespace
