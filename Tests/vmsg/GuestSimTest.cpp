// The guest simulator as the player meets it: boot, input records, reset, strict checks, control.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstring>

#include "SimMachine.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"

using namespace std::chrono_literals;

namespace
{

// One request line to a control socket; the reply line without its line feed.
std::string ask(const std::string& path, const std::string& line)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // The address was zeroed and at most size minus one bytes are copied, so the path always ends
    // in a zero byte.
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    // A failed connect comes back as plain text, so the caller's comparison with the expected
    // reply shows it instead of a blocked read.
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return "connect failed";
    }
    const std::string request = line + "\n";
    // Without MSG_NOSIGNAL, a simulator that had already closed the connection would end the whole
    // test program with SIGPIPE.
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    char c;
    // Reading one byte at a time stops exactly at the line feed. A closed connection or an error
    // also ends the loop, and what came so far is returned.
    while (recv(fd, &c, 1, 0) == 1 && c != '\n')
        reply += c;
    close(fd);
    return reply;
}

// A booted guest with the input client: the player's input path end to end.
class GuestSimTest : public ::testing::Test
{
protected:
    // Builds a fresh machine and waits until its guest reaches the given stage. The wiring must be
    // complete before the machine starts, because the booting guest connects to the services
    // registered here. The ASSERT leaves only this helper, so a test goes on after a failed start.
    void start(GuestSimOptions options, GuestSimStage reached = GuestSimStage::Booted)
    {
        options.defaultPlugins = false; // the call plug-ins need the real guest-call services
        // The socket lies in the fixture's temporary directory, so each test has its own path and
        // ask() finds the guest there.
        options.controlPath = dir_.file("guest.sock");
        machine_ = std::make_unique<SimVmsgMachine>(std::move(options));
        machine_->sim.addPlugin(guestSimNewInputPlugin());
        vmsgSetMachine(device(), machine_.get());
        inpOpenChannel(inp(), device());
        vmsgInitRegisteredServices(device());
        machine_->start();
        ASSERT_TRUE(machine_->sim.waitForStage(reached, zqtest::hangBound()));
    }
    // Tests that start several machines also call this by hand. The later call by the framework
    // then resets an empty pointer, which does nothing.
    void TearDown() override { machine_.reset(); }
    GuestSim& sim() { return machine_->sim; }
    VmsgDevice& device() { return *machine_->vmsg; }
    InpService& inp() { return *machine_->inp; }

    // Declared before machine_, so it is destroyed after it: the directory outlives the guest
    // whose socket is in it.
    zqtest::TempDir dir_;
    std::unique_ptr<SimVmsgMachine> machine_;
};

// Sends one record of several kinds through the input service, then reads back over the socket
// what the guest decoded.
TEST_F(GuestSimTest, BootsAndReportsInputOverTheControlSocket)
{
    start(GuestSimOptions {});
    const std::string path = dir_.file("guest.sock");
    EXPECT_EQ(ask(path, "stage"), "ok booted");

    // Sixteen slots of an x and y pair. 0x7FFFFFFF in both marks a slot without a finger, so only
    // slot 0 is down, at (10, 20).
    int32_t touch[32];
    for (int i = 0; i < 32; ++i)
        touch[i] = 0x7FFFFFFF;
    touch[0] = 10;
    touch[1] = 20;
    ASSERT_EQ(inpSendTouch(inp(), touch), 0);
    ASSERT_EQ(inpSendKey(inp(), 0xE048, false), 0);
    ASSERT_EQ(inpSendText(inp(), "hé"), 0);
    ASSERT_EQ(inpSendGamepadEvent(inp(), 2, 0, 1, 3), 0);
    // Four calls make five records: the extended key 0xE048 goes out as two, the prefix and the
    // code.
    ASSERT_TRUE(sim().waitForInputRecords(5, zqtest::hangBound()));

    // The 30 values after slot 0 are the other 15 slots, two numbers each; 0x7FFFFFFF prints as
    // 2147483647.
    std::string lifted;
    for (int i = 0; i < 30; ++i)
        lifted += ",2147483647";
    EXPECT_EQ(ask(path, "touches"), "ok [[10,20" + lifted + "]]");
    // 224 is the prefix 0xE0. 200 is 0xC8, the code 0x48 with bit 0x80 set for a release.
    EXPECT_EQ(ask(path, "keys"), "ok [224,200]");
    EXPECT_EQ(ask(path, "text"), "ok [\"hé\"]");
    EXPECT_EQ(ask(path, "gamepad"), "ok [[2,0,1,3]]");
    EXPECT_EQ(ask(path, "violations"), "ok []");
    EXPECT_EQ(ask(path, "nonsense"), "err unknown command nonsense");
}

// Runs the same reset against a guest that obeys it and one that ignores it. Both receive the
// record; only the first powers off and calls the handler.
TEST_F(GuestSimTest, ResetShutsTheGuestDownUnlessTold)
{
    const struct {
        bool honour;
        GuestSimStage stage;
    } cases[] = { { true, GuestSimStage::PoweredOff }, { false, GuestSimStage::Booted } };
    for (const auto& c : cases) {
        GuestSimOptions options;
        options.honourReset = c.honour;
        start(options);
        // Atomic because the handler may run on one of the guest's threads while the test thread
        // reads the flag.
        std::atomic<bool> handlerCalled { false };
        sim().setPowerOffHandler([&] { handlerCalled = true; });
        ASSERT_EQ(inpSendReset(inp()), 0);
        ASSERT_TRUE(sim().waitForInputRecords(1, zqtest::hangBound()));
        // The record's handler shuts the guest down (or not) before the barrier passes.
        ASSERT_TRUE(sim().waitForInterruptsHandled());
        EXPECT_EQ(sim().stage(), c.stage) << "honour " << c.honour;
        EXPECT_EQ(handlerCalled.load(), c.honour);
        // The reset is counted in both cases, so a guest that stays up is known to have received
        // it and not merely missed it.
        EXPECT_EQ(sim().runCommand("resets").text, "1");
        // Ends this guest while handlerCalled still exists, since the handler holds a reference to
        // it, and before the next round builds a machine on the same socket path.
        TearDown();
    }
}

// A held boot ends when the control command tells it to, and not before its services started; a
// boot that is not held refuses the command.
TEST_F(GuestSimTest, AHeldBootEndsOnTheCommand)
{
    GuestSimOptions options;
    options.holdBoot = true;
    // The held boot stops at this stage, so waiting for Booted here would run into the hang bound.
    start(options, GuestSimStage::Services);
    EXPECT_EQ(sim().stage(), GuestSimStage::Services);
    EXPECT_EQ(sim().runCommand("boot").text, "released");
    EXPECT_TRUE(sim().waitForStage(GuestSimStage::Booted, zqtest::hangBound()));
    EXPECT_EQ(sim().consoleLines().back(), "init: boot completed\n");
    // Without this, start() would build the second machine while the first still lived, both with
    // the same control path.
    TearDown();

    start(GuestSimOptions {});
    // The default options do not hold the boot, so the command has nothing to release and must
    // answer with an error, not with a silent success.
    const GuestSimReply refused = sim().runCommand("boot");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.text, "the boot is not held");
}

// Checks the two ends of the boot log: the kernel's banner first and the boot message last.
TEST_F(GuestSimTest, ConsoleLinesReachTheConsoleHook)
{
    start(GuestSimOptions {});
    const auto lines = sim().consoleLines();
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 can match only at the start of the line, so 0 means the line begins
    // with this text.
    EXPECT_EQ(lines.front().rfind("Linux version", 0), 0u);
    EXPECT_EQ(lines.back(), "init: boot completed\n");
}

// Goes around the input service, which would not build such a record, to show that the guest
// notices a bad one, reports it and keeps working.
TEST_F(GuestSimTest, HostThatBreaksTheRecordContractIsReported)
{
    start(GuestSimOptions {});
    // A record written straight into the area, as a faulty host module would.
    uint8_t* area = vmsgAcquireSendBuffer(device(), 0);
    ASSERT_NE(area, nullptr);
    // Type 2 is a touch. The x of slot 0 is 0x8000, or 32768, one above the largest coordinate
    // 0x7FFF that the guest accepts; the y of 5 is valid.
    const uint32_t badTouch[3] = { 2, 0x8000, 5 };
    std::memcpy(area, badTouch, sizeof badTouch);
    ASSERT_EQ(vmsgSend(device(), 0, area), 0);
    // The guest released the area, so the next record goes through.
    ASSERT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    ASSERT_TRUE(sim().waitForInputRecords(1, zqtest::hangBound()));
    const auto found = sim().violations();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "inp: touch slot 0 holds (32768, 5)");
    // The control command gives the same list as the direct call, written as an array of quoted
    // strings.
    EXPECT_EQ(sim().runCommand("violations").text, "[\"inp: touch slot 0 holds (32768, 5)\"]");
}

// Runs the real command line tool as a child process and checks both its output and its exit
// status.
TEST_F(GuestSimTest, GuestctlSpeaksToTheControlSocket)
{
    start(GuestSimOptions {});
    const std::string tool = zqtest::binDir() + "/guestctl";
    if (access(tool.c_str(), X_OK) != 0)
        GTEST_SKIP() << "guestctl not built";
    // A reply that starts with ok gives exit status 0, one that starts with err gives 1. Options
    // may be changed by one row and seen after the loop.
    const struct {
        const char* args;
        const char* output;
        int status;
        // clang-format off
    } cases[] = {
        {"stage", "ok booted\n", 0},
        {"option ack off", "ok ack off\n", 0},
        {"option ack maybe", "err usage: option ack|release|reset on|off\n", 1},
        {"frobnicate now", "err unknown command frobnicate\n", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string command = tool + " -s " + dir_.file("guest.sock") + " " + c.args;
        // popen captures standard output only, so the expected err lines must be printed there and
        // not on standard error.
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string text;
        char buf[256];
        while (fgets(buf, sizeof buf, out))
            text += buf;
        // pclose waits for the tool to end and returns its wait status, from which WEXITSTATUS
        // takes the exit code.
        const int status = pclose(out);
        EXPECT_EQ(text, c.output) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.args;
    }
    // The accepted "option ack off" reached the running simulator, and the refused "option ack
    // maybe" after it did not change the setting back.
    EXPECT_FALSE(sim().acknowledgeInterrupts.load());
}

// guestctl lists the commands without a simulator; a running one lists those it has, each
// with its help.
TEST_F(GuestSimTest, EveryCommandHasItsHelpWithOrWithoutASimulator)
{
    const std::string tool = zqtest::binDir() + "/guestctl";
    if (access(tool.c_str(), X_OK) != 0)
        GTEST_SKIP() << "guestctl not built";
    FILE* out = popen(("WYR_GUEST_CONTROL= " + tool + " help").c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string offline;
    char buf[4096];
    while (fgets(buf, sizeof buf, out))
        offline += buf;
    EXPECT_EQ(WEXITSTATUS(pclose(out)), 0);
    // Each name is looked up together with its dash, so a command listed without the help
    // separator does not count.
    for (const char* name :
        { "stage - ", "inputwait - ", "gcall-wait - ", "hcall - ", "pipe - ", "frame - " })
        EXPECT_NE(offline.find(name), std::string::npos) << name << " in " << offline;

    start(GuestSimOptions {});
    const std::string running = sim().runCommand("help").text;
    // Walks entries of the form "name - help" separated by "; ". For "a - b; c - d" the first
    // separator is at 5, so the entry is "a - b" and the next starts at 7.
    size_t at = 0;
    while (at < running.size()) {
        size_t end = running.find("; ", at);
        const std::string entry = running.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t dash = entry.find(" - ");
        ASSERT_NE(dash, std::string::npos) << entry;
        // The three characters of " - " are skipped, so at least one character of help must follow
        // them.
        EXPECT_GT(entry.size(), dash + 3) << "no help for " << entry;
        // The whole entry is searched, help included, so the tool's own list and the simulator's
        // must agree word for word.
        EXPECT_NE(offline.find(entry), std::string::npos) << entry;
        // The last entry has no separator after it; moving to the end of the text stops the loop.
        at = end == std::string::npos ? running.size() : end + 2;
    }
}

// A line of 71680 bytes must be refused with an answer. The second call opens a new connection and
// shows that the control socket still serves others.
TEST_F(GuestSimTest, OverlongControlLineIsRefused)
{
    start(GuestSimOptions {});
    EXPECT_EQ(ask(dir_.file("guest.sock"), std::string(70 * 1024, 'x')), "err line too long");
    EXPECT_EQ(ask(dir_.file("guest.sock"), "stage"), "ok booted");
}

// Drives the interrupt line by hand. With acknowledging off nothing lowers it, so the second raise
// finds it high.
TEST_F(GuestSimTest, InterruptRaisedTwiceWithoutAcknowledgeIsReported)
{
    start(GuestSimOptions {});
    sim().acknowledgeInterrupts = false;
    const uint64_t index = sim().vmsgDevice()->index;
    // Both raises return 0: the second one is recorded as a violation, not refused. The list holds
    // just one entry, so the line was low when the first came.
    EXPECT_EQ(sim().setIrq(index, 1), 0);
    EXPECT_EQ(sim().setIrq(index, 1), 0);
    EXPECT_EQ(sim().violations(),
        std::vector<std::string> { "messaging interrupt raised while the line is still high" });
    EXPECT_EQ(sim().setIrq(99, 1), 22);
}

// Feeds the decoder raw bytes without a guest, with valid records at the limits and bad ones that
// differ in one detail.
TEST(GuestInpDecode, StrictDriverRefusesMalformedRecords)
{
    // Copies the words into an area of the given size and leaves the rest zero. The size is apart
    // from the words because the decoder checks it: {5} with size 8 becomes the word 5 and four
    // zero bytes.
    auto record = [](std::vector<uint32_t> words, size_t size) {
        std::vector<uint8_t> bytes(size, 0);
        std::memcpy(bytes.data(), words.data(), std::min(size, words.size() * 4));
        return bytes;
    };
    // The sizes follow the record types: a touch is 4 + 16 * 8 = 132 bytes, a gamepad record five
    // words or 20 bytes. Limits are tested on both sides, such as a text length of 125 accepted
    // and 126 refused.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* problem; // empty: accepted
        // clang-format off
    } cases[] = {
        {"key", record({0, 0x1E}, 8), ""},
        {"key reserved byte", record({0, 0x011E}, 8), "key record reserved bytes not zero"},
        {"key zero", record({0, 0}, 8), "key record with scan code 0"},
        {"text longest", record({1, 125}, 136), ""},
        {"text too long", record({1, 126}, 136), "text length 126"},
        {"text garbage after", record({1, 0, 0, 0, 0, 0, 7}, 136), "text record not zero after the text"},
        {"touch at the edge", record({2, 0x7FFF, 0x7FFF}, 132), ""},
        {"touch negative", record({2, 0xFFFFFFFF, 0}, 132), "touch slot 0 holds (-1, 0)"},
        {"touch half lifted", record({2, 0x7FFFFFFF, 3}, 132), "touch slot 0 holds (2147483647, 3)"},
        {"gamepad", record({3, 1, 5, 0xFFFFFFFF, 3}, 20), ""},
        {"gamepad event", record({3, 3, 0, 0, 0}, 20), "gamepad event 3"},
        {"gamepad pad", record({3, 0, 0, 0, 4}, 20), "gamepad pad 4"},
        {"gamepad mode code", record({3, 2, 1, 1, 0}, 20), "gamepad mode event with code 1"},
        {"reset", record({4, 0}, 8), ""},
        {"reset nonzero", record({4, 1}, 8), "reset record second word not zero"},
        {"unknown type", record({5}, 8), "unknown record type 5"},
        {"short area", record({1, 0}, 20), "record type 1 needs 136 bytes, area has 20"},
    };
    // clang-format on
    for (const auto& c : cases) {
        GuestInpRecord decoded;
        std::string problem;
        const bool ok = guestInpDecode(c.bytes.data(), uint32_t(c.bytes.size()), &decoded, &problem);
        // The return value and the message must agree: an accepted record returns true and leaves
        // the message empty.
        EXPECT_EQ(ok, std::string(c.problem).empty()) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
    }
}

} // namespace
