// The hypervisor glue against the C API stand-in: start-up, sessions, forwarding, power-on
// errors, the machine list and deletion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "VboxGlueReadyTest.h"
#include "VboxTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "xpl/Xerr.h"
#include "xpl/Xmem.h"

namespace fs = std::filesystem;
using namespace vboxtest;
using zqtest::LogCapture;

namespace
{

class GlueTest : public GlueReadyTest
{
protected:
    void TearDown() override
    {
        // The base clears the injected faults first; a fault such as "client" left in place would
        // make the restart below fail too.
        GlueReadyTest::TearDown();
        if (!vmmgrGlueState().ready()) {
            ASSERT_EQ(vmmgrGlueInit(), 0);
        }
    }

    // Ends the glue and starts it again with the stand-in fault injected; the start must fail.
    static void expectRestartFailsWith(const char* fault)
    {
        // The glue is ended first so that the init starts afresh and meets the fault. The fault
        // stays set after the return, until TearDown, so the glue is still down for the caller's
        // checks.
        vmmgrGlueTerm();
        setFaults(fault);
        EXPECT_EQ(vmmgrGlueInit(), -1);
    }

    // An open session on a fresh instance, freed at the end of the test.
    VmmgrGlue* openSession(const std::string& instance)
    {
        makeInstance(instance);
        VmmgrGlue* glue = nullptr;
        // A failed check here does not stop the test, so null is returned and callers assert on
        // the result themselves. The pointer is only lent: a second call would free the session
        // handed out before.
        EXPECT_EQ(vmmgrGlueOpenVm(instance.c_str(), &glue), 0);
        session_.reset(glue);
        return glue;
    }

    struct GlueFree {
        void operator()(VmmgrGlue* glue) const { vmmgrGlueFree(glue); }
    };
    std::unique_ptr<VmmgrGlue, GlueFree> session_;
};

TEST_F(GlueTest, InitFailsCleanlyWhenTheLibraryRefusesTheVersion)
{
    LogCapture log;
    expectRestartFailsWith("load");
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "FATAL: VBoxCGlueInit failed"));
    EXPECT_FALSE(vmmgrGlueState().ready());
}

TEST_F(GlueTest, InitFailsCleanlyWithoutClient)
{
    LogCapture log;
    expectRestartFailsWith("client");
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Get VirtualBoxClient failed. Err = 0x80004005"));
    // The general failure 0x80004005 must not lead to the registrar; 0x80040154, COM's "class not
    // registered", does so in the next test.
    EXPECT_FALSE(log.has(XLOG_LEVEL_I, "Trying to register COM server"));
    EXPECT_EQ(vmmgrGlueState().client, nullptr);
}

TEST_F(GlueTest, UnregisteredServerRunsTheRegistrarOnce)
{
    struct Case {
        const char* registrarExit;
        int result;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        { "0", 0, "Successfully registered COM server, retrying initialization" },
        { "5", -1, "ZQ-ComRegistrar returned error code 5" },
    };
    // clang-format on
    const char* savedRecords = std::getenv("WYR_STANDIN_RECORDS");
    // Copied, since the setenv calls below may invalidate the pointer getenv gave.
    std::string records = savedRecords;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registrarExit);
        // A records directory for each case, so the registrar's log holds the calls of that case
        // alone.
        zqtest::TempDir registrarRecords;
        setenv("WYR_STANDIN_RECORDS", registrarRecords.path().c_str(), 1);
        setenv("WYR_STANDIN_EXIT_ZQ_COMREGISTRAR", c.registrarExit, 1);
        setenv("WYR_VBOX_FAIL", "client=unregistered", 1);
        vmmgrGlueTerm();
        LogCapture log;
        EXPECT_EQ(vmmgrGlueInit(), c.result);
        EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Get VirtualBoxClient failed. Err = 0x80040154"));
        EXPECT_TRUE(log.has(c.result == 0 ? XLOG_LEVEL_I : XLOG_LEVEL_E, c.message));
        // A single "-reg" line means a single run: neither the retry after exit code 0 nor the
        // failure with 5 starts the registrar again.
        EXPECT_EQ(zqtest::readFile(registrarRecords.file("ZQ-ComRegistrar.log")), "-reg\n");
        unsetenv("WYR_VBOX_FAIL");
        unsetenv("WYR_STANDIN_EXIT_ZQ_COMREGISTRAR");
        // Put back before the temporary directory goes at the end of the iteration.
        setenv("WYR_STANDIN_RECORDS", records.c_str(), 1);
    }
}

TEST_F(GlueTest, AMachineIsLockedToOneSession)
{
    VmmgrGlue* first = openSession("Nougat64_glue1");
    ASSERT_NE(first, nullptr);
    VmmgrGlue* second = nullptr;
    EXPECT_EQ(vmmgrGlueOpenVm("Nougat64_glue1", &second), -1);
    EXPECT_EQ(second, nullptr);
    // Freeing the first session gives up the lock, so the same open that just failed now succeeds.
    session_.reset();
    ASSERT_EQ(vmmgrGlueOpenVm("Nougat64_glue1", &second), 0);
    vmmgrGlueFree(second);
}

TEST_F(GlueTest, OpenUnknownMachineFails)
{
    LogCapture log;
    VmmgrGlue* glue = nullptr;
    EXPECT_EQ(vmmgrGlueOpenVm("Nougat64_nowhere", &glue), -1);
    EXPECT_EQ(glue, nullptr);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "FindMachine failed for Nougat64_nowhere"));
}

TEST_F(GlueTest, ForwardingStopsAtTheFirstFailingRule)
{
    VmmgrGlue* glue = openSession("Nougat64_glue2");
    ASSERT_NE(glue, nullptr);
    clearRecords();
    // Rules count from 0, so the fault hits 5556: 5555 is already forwarded and is not taken back
    // from the records, 5557 is not tried, and one record is left.
    setFaults("redirect=1");
    // clang-format off
    const VmmgrGlueForwardRule rules[] = { { 5555, 5555 }, { 5556, 5556 }, { 5557, 5557 } };
    LogCapture log;
    EXPECT_EQ(vmmgrGlueAddForwardPort(glue, rules, 3, false), -1);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "AddRedirect failed for rule #1."));
    auto added = records("addRedirect");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0],
        (std::vector<std::string> { "addRedirect", "Nougat64_glue2", "127.0.0.1", "5555", "5555" }));
}

TEST_F(GlueTest, PowerOnErrorTextIsCutToTheGivenSize)
{
    VmmgrGlue* glue = openSession("Nougat64_glue3");
    ASSERT_NE(glue, nullptr);
    struct Case {
        const char* fault;
        uint32_t size;
        std::string expected;
    };
    // clang-format on
    // clang-format off
    const Case cases[] = {
        { "powerUpProgress=VERR_SVM_DISABLED: AMD-V is disabled", 10, "VERR_SVM_D" },
        { "powerUpProgress=VERR_SVM_DISABLED: AMD-V is disabled", 511,
            "VERR_SVM_DISABLED: AMD-V is disabled" },
        { "powerUp", 511, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        setFaults(c.fault);
        char text[512] = {};
        // For size 10, bytes 10 to 510 become 'X' (512 - 10 - 1 = 501 of them) and byte 511 stays
        // 0 to end the string; for size 511 nothing is filled.
        std::memset(text + c.size, 'X', sizeof text - c.size - 1); // must stay untouched
        EXPECT_EQ(vmmgrGlueStartVm(glue, text, c.size), -1);
        // A cut text fills the whole size with no terminator inside it: "VERR_SVM_D" is exactly 10
        // characters, and strlen alone would run on into the 'X' bytes. A failure without text, as
        // with "powerUp", leaves the buffer empty.
        EXPECT_EQ(std::string(text, std::min<size_t>(c.size, std::strlen(text))), c.expected);
        EXPECT_EQ(std::string(text + c.size), std::string(sizeof text - c.size - 1, 'X'));
    }
}

TEST_F(GlueTest, MachineListNamesRegisteredMachines)
{
    makeInstance("Nougat64_list1");
    makeInstance("Nougat32_list2");
    VmmgrGlueVmListIterator* it = nullptr;
    ASSERT_EQ(vmmgrGlueInitVmListIterator(&it), 0);
    std::set<std::string> names;
    char* name = nullptr;
    int err;
    // XERR_NOENT is the normal end. On another error the assert leaves the loop, which might
    // otherwise go round forever. Names belong to the caller, who frees them.
    while ((err = vmmgrGlueGetNextVmName(it, &name)) != XERR_NOENT) {
        ASSERT_EQ(err, 0);
        ASSERT_NE(name, nullptr);
        names.insert(name);
        xmemFree(name);
    }
    // Asking again after the end is allowed and gives the end again.
    EXPECT_EQ(vmmgrGlueGetNextVmName(it, &name), XERR_NOENT);
    vmmgrGlueFreeVmListIterator(it);
    EXPECT_TRUE(names.count("Nougat64_list1"));
    EXPECT_TRUE(names.count("Nougat32_list2"));
}

TEST_F(GlueTest, DataDiskNameAndDetach)
{
    VmmgrGlue* glue = openSession("Nougat64_glue4");
    ASSERT_NE(glue, nullptr);
    char* name = vmmgrGlueGetVmDataDiskName(glue);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Data.vhd");
    xmemFree(name);
    EXPECT_EQ(vmmgrGlueDetachDataDisk(glue), 0);
    // With no data disk attached the name is null and a second detach is an error, not a no-op.
    EXPECT_EQ(vmmgrGlueGetVmDataDiskName(glue), nullptr);
    EXPECT_EQ(vmmgrGlueDetachDataDisk(glue), -1);
    // Attaching takes a full path, while the name read back is the file name alone.
    EXPECT_EQ(vmmgrGlueAttachDataDisk(glue, (instanceDir("Nougat64_glue4") + "/Data_orig.vhd").c_str()), 0);
    name = vmmgrGlueGetVmDataDiskName(glue);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "Data_orig.vhd");
    xmemFree(name);
}

TEST_F(GlueTest, DeleteInstanceUnregistersAndDeletesItsFiles)
{
    makeInstance("Nougat64_gone");
    std::string dir = instanceDir("Nougat64_gone");
    ASSERT_EQ(vmmgrGlueDeleteInstance("Nougat64_gone"), 0);
    EXPECT_FALSE(fs::exists(dir + "/Nougat64_gone.vorp"));
    EXPECT_FALSE(fs::exists(dir + "/Data.vhd"));
    EXPECT_TRUE(fs::exists(dir + "/Data_orig.vhd")); // not attached: the hypervisor leaves it
    VmmgrGlue* glue = nullptr;
    EXPECT_EQ(vmmgrGlueOpenVm("Nougat64_gone", &glue), -1);
    EXPECT_EQ(vmmgrGlueDeleteInstance("Nougat64_gone"), -1);
}

TEST_F(GlueTest, StateNames)
{
    // 0 has a text of its own, 19 is a gap between known states, and 23 and -1 lie just outside
    // them.
    const std::pair<int32_t, const char*> cases[] = {
        { 0, "<null>" },
        { 1, "PoweredOff" },
        { 4, "Aborted" },
        { 7, "Stuck" },
        { 19, "no idea" },
        { 22, "SettingUp" },
        { 23, "no idea" },
        { -1, "no idea" },
    };
    for (const auto& [state, name] : cases)
        EXPECT_STREQ(vmmgrGlueStateName(state), name) << state;
}

} // namespace
