// The engine under test and the simulated guest it sends to.
#include "ImapTestSupport.h"
#include "common/HangBound.h"

#include <jansson.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "SimMachineCalls.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/host/ImapGamepad.h"
#include "imap/load/ImapLoad.h"
#include "vmsg/VmsgInp.h"

namespace imaptest
{

namespace
{

// Runs the engine against one simulated guest, which boots on first use and then serves the whole
// program. SetUp starts a fresh engine with a fake clock and no timer thread, and TearDown stops
// it and drains what it sent. A test sends keys with press and release, moves time with tick, and
// reads what reached the guest through records(). That call empties the guest's list, and
// touches() and scanCodes() are built on it, so one read consumes records of every type.
std::atomic<int64_t> g_now { 1'000'000'000 };
// records() takes this text as the end of a batch, so a test must not send it itself.
const char kMarker[] = "<end of test records>";

int64_t readClock()
{
    return g_now.load();
}

// Boots the guest for the whole program and shuts it down at its end. The program's own
// registry names a data directory of its own, so no test reads the user's files.
class GuestEnvironment : public testing::Environment
{
public:
    GuestEnvironment()
    {
        zqtest::writeFile(home_.file("registry.json"),
            R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim": {"InstallDir": ")" + home_.path()
                + R"(", "UserDefinedDir": ")" + home_.path() + R"("}})");
        // Replaces a value the user may have set. The environment object is created during static
        // initialization, so this is in place before the first test starts an engine.
        setenv("WYR_REGISTRY_FILE", home_.file("registry.json").c_str(), 1);
    }
    const zqtest::TempDir& home() const { return home_; }
    void TearDown() override { machine_.reset(); }
    GuestSim& sim()
    {
        // Booting waits for the first use, so a run of tests that need no guest does not pay for
        // it. input() and gcall() call sim() first because their pointers are set only by the
        // boot.
        if (!machine_)
            boot();
        return machine_->sim;
    }
    InpService& input()
    {
        sim();
        return *machine_->inp;
    }
    GuestGcallClient& gcall()
    {
        sim();
        return *gcall_;
    }

private:
    void boot()
    {
        machine_ = bootInputAndCallsGuest(&gcall_);
        EXPECT_EQ(machine_->sim.stage(), GuestSimStage::Booted);
    }

    zqtest::TempDir home_;
    GuestGcallClient* gcall_ = nullptr;
    std::unique_ptr<SimVmsgMachine> machine_;
};

// The test framework takes ownership, calls TearDown after the last test and deletes the object;
// nothing here may delete it.
GuestEnvironment* g_environment
    = static_cast<GuestEnvironment*>(testing::AddGlobalTestEnvironment(new GuestEnvironment()));

} // namespace

int64_t fakeNowUs()
{
    return g_now.load();
}

void setNowUs(int64_t now)
{
    g_now = now;
}

GuestSim& guest()
{
    return g_environment->sim();
}

InpService* guestInput()
{
    return &g_environment->input();
}

std::vector<std::array<int32_t, 3>> accelerometer(size_t count)
{
    GuestGcallClient& client = g_environment->gcall();
    // The filter comes after the wait, so the result can be shorter than count if other messages
    // arrived. Clearing at the end makes the next call start from new readings.
    EXPECT_TRUE(client.waitForMessages(count, zqtest::hangBound())) << "fewer than " << count << " readings";
    std::vector<std::array<int32_t, 3>> out;
    for (const GuestGcallMessage& m : client.messages()) {
        if (m.op == GCALL_OP_SEND_ACCELEROMETER_DATA && m.args.size() == 3)
            out.push_back({ m.args[0].i32, m.args[1].i32, m.args[2].i32 });
    }
    client.clear();
    return out;
}

std::string dataDir()
{
    return g_environment->home().path() + "/";
}

std::string registryFile()
{
    return g_environment->home().file("registry.json");
}

// Slot n takes entries 2n and 2n + 1, so slot 1 fills 2 and 3. Slots must be 0 to 15, and those
// not named stay lifted.
Touch touchWith(std::initializer_list<std::array<int32_t, 3>> held)
{
    Touch t;
    t.fill(kImapLifted);
    for (const auto& [slot, x, y] : held) {
        t[size_t(2 * slot)] = x;
        t[size_t(2 * slot + 1)] = y;
    }
    return t;
}

Touch touchAtPercent(std::initializer_list<PercentTouch> held)
{
    Touch t;
    t.fill(kImapLifted);
    for (const PercentTouch& p : held) {
        int32_t x = 0, y = 0;
        // Uses the engine's own conversion, so the result agrees with its rounding but cannot test
        // it. Checks of the conversion need touchWith with literal numbers.
        EXPECT_TRUE(imapTPConvert(p.x, p.y, false, &x, &y));
        t[size_t(2 * p.slot)] = x;
        t[size_t(2 * p.slot + 1)] = y;
    }
    return t;
}

// No records counts as nothing touched, so the result does not tell silence from a final lift.
Touch lastTouch(const std::vector<Touch>& records)
{
    if (records.empty())
        return touchWith({});
    return records.back();
}

void ImapTest::SetUp()
{
    // Runs once per program, and a failure is remembered and fails every later test too.
    static const bool confReady = confInit("", false) == 0;
    ASSERT_TRUE(confReady);
    guest().clearInputRecords();
    g_environment->gcall().clear();
    setNowUs(1'000'000'000);
    // Clock, thread setting, random seed and pads must be in place before imapLibInit, so that the
    // engine starts with them. The log is cleared last and holds only what the test causes.
    imapSetClock(readClock);
    imapSetTimerThreadEnabled(false);
    imapSeedRandom(7);
    pads_ = FakePads::install();
    ASSERT_EQ(imapLibInit(guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    ASSERT_TRUE(imapGamepadWaitEnumeration(20000));
    log_.clear();
}

void ImapTest::TearDown()
{
    // The engine stops first, so nothing uses the clock, hooks and pads while they are taken away,
    // and nothing is sent after the drain.
    imapLibFini();
    // Nothing a test sent may arrive in the next one.
    records();
    imapSetClock(nullptr);
    imapSetFrontEndHooks({});
    imapSetHostMouseInput(nullptr);
    imapSetHostCursor(nullptr, nullptr);
    imapSetMacroHooks({});
    imapSetGamepadBackend(nullptr);
    EXPECT_TRUE(guest().violations().empty()) << guest().violations().front();
}

// Sends a marker behind everything the test sent and waits until it is the last record, which
// relies on the guest receiving records in order. On a timeout the test fails and gets an empty
// list.
std::vector<GuestInpRecord> ImapTest::records()
{
    GuestSim& sim = guest();
    EXPECT_EQ(inpSendText(*guestInput(), kMarker), 0);
    std::vector<GuestInpRecord> out;
    const auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
    for (;;) {
        out = sim.inputRecords();
        if (!out.empty() && out.back().type == INP_MSG_TEXT && out.back().text == kMarker)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the guest did not receive the marker record";
            return {};
        }
        // If the marker arrived just after the copy above, no further record would come. The short
        // limit makes the loop look again instead of waiting for one.
        sim.waitForInputRecords(sim.inputRecordCount() + 1, std::chrono::milliseconds(100));
    }
    out.pop_back();
    sim.clearInputRecords();
    return out;
}

std::vector<Touch> ImapTest::touches()
{
    std::vector<Touch> out;
    for (const GuestInpRecord& r : records()) {
        if (r.type == INP_MSG_TOUCH) {
            Touch t;
            std::copy(std::begin(r.touch), std::end(r.touch), t.begin());
            out.push_back(t);
        }
    }
    return out;
}

std::vector<int> ImapTest::scanCodes()
{
    std::vector<int> out;
    for (const GuestInpRecord& r : records()) {
        if (r.type == INP_MSG_KEY)
            out.push_back(r.scanCode);
    }
    return out;
}

int ImapTest::loadJson(const std::string& json)
{
    json_error_t error;
    json_t* root = json_loads(json.c_str(), 0, &error);
    EXPECT_NE(root, nullptr) << error.text << " in " << json;
    // One lock spans unload and load, so no other thread that takes it sees the engine between two
    // schemes.
    imapLock();
    imapUnloadCfg();
    const int result = imapLoadCfgFromJson(root);
    imapUnlock();
    json_decref(root);
    return result;
}

int ImapTest::loadFixtureFile(const std::string& path)
{
    json_error_t error;
    json_t* root = json_load_file(zqtest::fixturePath(path).c_str(), 0, &error);
    EXPECT_NE(root, nullptr) << path << ": " << error.text;
    imapLock();
    imapUnloadCfg();
    // Cleared after the unload, so the log holds only messages of the load. loadJson leaves the
    // log alone.
    log_.clear();
    const int result = imapLoadCfgFromJson(root);
    imapUnlock();
    json_decref(root);
    return result;
}

std::string ImapTest::scheme(const std::string& controls, const std::string& images)
{
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default", "Selected": true, )"
           R"("GameControls": )"
        + controls + R"(, "Images": )" + images + "}]}";
}

// Moves the clock without running the timer. Waiting controls act on the timer only through tick.
void ImapTest::advanceMs(int64_t ms)
{
    g_now += ms * 1000;
}

void ImapTest::tick(int n)
{
    // Time moves before each timer call, so the first call already sees 16 ms gone, and a delay of
    // 100 ms ends at the seventh.
    for (int i = 0; i < n; ++i) {
        advanceMs(16);
        imapTimerTick();
    }
}

int ImapTest::code(const char* name)
{
    int c = 0;
    EXPECT_EQ(ImapKeyNameToCode(name, &c), 0) << name;
    return c;
}

void ImapTest::press(const char* name)
{
    imapHandleKey(code(name), 1);
}

void ImapTest::release(const char* name)
{
    imapHandleKey(code(name), 0);
}

} // namespace imaptest
