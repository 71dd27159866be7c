// The messaging device and the input service against the guest simulator.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "SimMachine.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xerr.h"

using namespace std::chrono_literals;
using zqtest::LogCapture;

namespace
{

// A guest wait limit longer than any hang bound: a sender that waits it is seen as hung.
constexpr std::chrono::milliseconds kNoEnd = std::chrono::hours(24);

// The result of a call that must end by itself. One that hangs ends the program: it still
// runs on the test's state, and nothing can wait for it.
int finishes(const std::function<int()>& call)
{
    // The call needs its own thread so that this one can watch the time.
    std::future<int> result = std::async(std::launch::async, call);
    if (result.wait_for(zqtest::hangBound()) != std::future_status::ready) {
        std::fprintf(stderr, "the call did not end within the hang bound\n");
        // Returning an error is not possible here: the destructor of a future from std::async
        // waits for the call, so this function would hang as well.
        std::abort();
    }
    return result.get();
}

} // namespace

namespace
{

// The ids are the name's characters from the lowest byte up: 0x69 is i, 0x6E is n, 0x70 is p, and
// the top byte is zero because the name has only three.
constexpr uint32_t kInp = 0x00706E69;
constexpr uint32_t kHcal = 0x6C616368;
constexpr uint32_t kGcal = 0x6C616367;

// "hcal" stand-in: echoes the request; a request starting with 0xFE claims a response longer
// than the area.
std::atomic<int> g_hcalRequests { 0 };
// Answers within the call. The counter lets a test prove that the device refused a request without
// calling the service.
int32_t hcalEcho(
    void*, int32_t, uint8_t* request, uint32_t length, uint8_t* response, uint32_t* responseLength)
{
    ++g_hcalRequests;
    // The claimed 0x5000 bytes exceed the 0x4000 registered for the response. Nothing is written,
    // so only the length is wrong.
    if (length > 0 && request[0] == 0xFE) {
        *responseLength = 0x5000;
        return VMSG_REQUEST_DONE;
    }
    // Request and response areas are registered with the same size, so an accepted request always
    // fits.
    std::memcpy(response, request, length);
    *responseLength = length;
    return VMSG_REQUEST_DONE;
}

// "gcal" stand-in: keeps every request pending and remembers where to answer; runs
// g_gcalWork first when a test set it (the service's work on the request).
uint8_t* g_gcalResponse = nullptr;
uint32_t* g_gcalResponseLength = nullptr;
// Runs inside the guest's request, on the thread that made it. A test that sets this must clear it
// before its locals go, because the function is global and outlives them.
std::function<void()> g_gcalWork;
// Returns without an answer, so the request stays open until a test calls vmsgCompleteRequest or
// vmsgCompleteRequestWith, or the channel goes away.
int32_t gcalPending(void*, int32_t, uint8_t*, uint32_t, uint8_t* response, uint32_t* responseLength)
{
    if (g_gcalWork)
        g_gcalWork();
    // Kept after the call returns, so that a test can write the late answer straight into the
    // response area.
    g_gcalResponse = response;
    g_gcalResponseLength = responseLength;
    return VMSG_REQUEST_PENDING;
}

void ignoreConnect(void*, int32_t) { }

// Channels the device reported gone, in order.
std::mutex g_goneMutex;
// Guarded by g_goneMutex. start() empties it, so a test sees only the channels of its own machine.
std::vector<int32_t> g_gone;
void recordDisconnect(void*, int32_t cid)
{
    std::lock_guard<std::mutex> lock(g_goneMutex);
    g_gone.push_back(cid);
}
// Returns a copy made under the lock, so the caller can compare it while the device may still add
// to the list.
std::vector<int32_t> goneChannels()
{
    std::lock_guard<std::mutex> lock(g_goneMutex);
    return g_gone;
}

// Turns "1e 00" into the bytes 0x1E and 0x00. Spaces are only for the reader and are dropped
// before the digits are paired; a single digit left at the end is ignored.
std::vector<uint8_t> hexBytes(const std::string& hex)
{
    std::vector<uint8_t> out;
    std::string digits;
    for (char c : hex) {
        if (c != ' ')
            digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return out;
}

std::string repeatHex(const std::string& byte, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += byte;
    return out;
}

// Fills up with zeros to the given size, so a comparison also proves that the bytes after a text
// are zero.
std::vector<uint8_t> padded(const std::string& hex, size_t size)
{
    std::vector<uint8_t> out = hexBytes(hex);
    out.resize(size, 0);
    return out;
}

// Guest side of a channel that keeps the raw bytes of every record and completion.
class Tap : public GuestVmsgClient
{
public:
    // Keeps the raw bytes even of a record that the strict decoder refuses, and notes the problem
    // apart from them. The lock is needed because the test thread reads the lists while the guest
    // delivers.
    void onRecord(const GuestVmsgChannel&, const uint8_t* record, uint32_t areaSize) override
    {
        GuestInpRecord decoded;
        std::string problem;
        std::lock_guard<std::mutex> lock(mutex_);
        if (!guestInpDecode(record, areaSize, &decoded, &problem))
            problems_.push_back(problem);
        // Always takes 136 bytes, the size of a text record and the longest kind. After a shorter
        // record the rest is whatever the area held, so tests compare only the part they expect.
        records_.emplace_back(record, record + 136);
        cv_.notify_all();
    }
    void onRequestCompleted(
        const GuestVmsgChannel&, uint32_t status, const uint8_t* response, uint32_t length) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Built with an explicit length, so zero bytes in a response are kept.
        completions_.push_back({ status, std::string(reinterpret_cast<const char*>(response), length) });
        cv_.notify_all();
    }
    // True once at least n records are there, false at the time limit. It does not show that no
    // further one comes; tests that need that also wait for the interrupts to be handled.
    bool waitRecords(size_t n, std::chrono::milliseconds limit = zqtest::hangBound())
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, limit, [&] { return records_.size() >= n; });
    }
    bool waitCompletions(size_t n, std::chrono::milliseconds limit = zqtest::hangBound())
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return cv_.wait_for(lock, limit, [&] { return completions_.size() >= n; });
    }
    std::vector<std::vector<uint8_t>> records()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    std::vector<std::pair<uint32_t, std::string>> completions()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return completions_;
    }
    std::vector<std::string> problems()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return problems_;
    }
    // Drops the records only. Problems stay, so a check at the end of a test covers all its cases.
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.clear();
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::vector<uint8_t>> records_;
    std::vector<std::pair<uint32_t, std::string>> completions_;
    std::vector<std::string> problems_;
};

// The player's three services on a machine whose guest the test drives by hand.
class VmsgTest : public ::testing::Test
{
protected:
    // Every test begins with a guest that does not boot by itself and a machine without apertures.
    // One that needs other options stops this machine and calls start() again.
    void SetUp() override { start(manualGuest(), false); }

    void TearDown() override
    {
        // A test that has destroyed its guest must also reset machine_, because sim() would
        // otherwise refer to a guest that is gone.
        if (machine_) {
            // Makes every test fail if the simulator noticed a broken rule, even one the test
            // itself did not look for.
            EXPECT_EQ(sim().violations(), expectedViolations_);
        }
        stopMachine();
    }

    // Wires the device, registers the services and powers on. The order of registration fixes the
    // channel numbers that the tests use: inp gets 0, hcal 1 and 2, gcal 3.
    void start(GuestSimOptions options, bool apertures)
    {
        g_hcalRequests = 0;
        machine_ = std::make_unique<SimVmsgMachine>(std::move(options), apertures);
        vmsgSetMachine(device(), machine_.get());
        inpOpenChannel(inp(), device());
        // Two channels with 0x4000 bytes each way. Tests rely on both numbers, for a full service
        // and for lengths just over the limit.
        vmsgRegisterService(device(), kHcal, 2, 0x4000, 0x4000, nullptr, ignoreConnect, hcalEcho);
        // The only service here with a disconnect callback, so goneChannels() lists gcal channels
        // and no others.
        vmsgRegisterService(
            device(), kGcal, 1, 4096, 4096, nullptr, ignoreConnect, gcalPending, recordDisconnect);
        {
            std::lock_guard<std::mutex> lock(g_goneMutex);
            g_gone.clear();
        }
        vmsgInitRegisteredServices(device());
        machine_->start();
        // A guest that does not boot never looks for the device, so the test does the probe
        // itself; a booting guest does it on its own.
        if (!machine_->sim.options().boot) {
            ASSERT_EQ(sim().vmsgProbe(), 0);
        }
    }

    void stopMachine() { machine_.reset(); }

    GuestSim& sim() { return machine_->sim; }
    VmsgDevice& device() { return *machine_->vmsg; }
    InpService& inp() { return *machine_->inp; }
    uint64_t vmsgIndex() { return sim().vmsgDevice()->index; }

    // A failed connect is recorded but does not stop the test, which then goes on with a channel
    // that was not filled in. Tests that expect a refusal call the simulator directly.
    GuestVmsgChannel connect(uint32_t service, GuestVmsgClient* client = nullptr)
    {
        GuestVmsgChannel ch;
        EXPECT_EQ(sim().vmsgConnect(service, client, &ch), 0);
        return ch;
    }

    uint32_t sharedWord(uint32_t index)
    {
        // The device's side may write these words from another thread. The acquire load makes what
        // it wrote before the word visible too.
        return __atomic_load_n(reinterpret_cast<uint32_t*>(sim().vmsgSharedArea()) + index, __ATOMIC_ACQUIRE);
    }

    std::unique_ptr<SimVmsgMachine> machine_;
    std::vector<std::string> expectedViolations_;
};

// Pins the numbers a guest driver depends on: the size register, the channel count in shared word
// 0, and where each channel's areas and header lie.
TEST_F(VmsgTest, LayoutOfThePlayersServices)
{
    const struct {
        uint32_t size;
        uint64_t value;
        // clang-format off
    } reads[] = {{8, 0x15000}, {4, 0x15000}, {2, 0x5000}, {1, 0x00}};
    // A narrower read gives the low bytes of the same value: 0x15000 read as two bytes is 0x5000,
    // and as one byte 0x00.
    for (const auto& r : reads) {
        uint64_t value = 0;
        EXPECT_EQ(sim().bus().mmioRead(vmsgIndex(), 0, &value, r.size), 0);
        EXPECT_EQ(value, r.value) << "size " << r.size;
    }
    // clang-format on
    EXPECT_EQ(sharedWord(0), 4u);

    // The areas follow each other from 0x2000. Inp has no request area, so both its offsets are
    // equal and 4096 bytes lead to 0x3000. Each hcal channel takes 0x4000 twice, so the second
    // starts at 0xB000 and gcal at 0x13000. Its response ends at 0x15000, the size read above.
    // Headers are 12 bytes apart.
    const struct {
        uint32_t service;
        GuestVmsgChannel expected;
        // clang-format off
    } connects[] = {
        {kInp, {kInp, 0, 0x2000, 0x2000, 0, 4096, 0x1000}},
        {kHcal, {kHcal, 1, 0x3000, 0x7000, 0x4000, 0x4000, 0x100C}},
        {kHcal, {kHcal, 2, 0xB000, 0xF000, 0x4000, 0x4000, 0x1018}},
        {kGcal, {kGcal, 3, 0x13000, 0x14000, 4096, 4096, 0x1024}},
    };
    // clang-format on
    for (const auto& c : connects) {
        // The rows must run in this order: a service hands out its lowest free channel first, so
        // the two hcal rows get 1 and then 2.
        const GuestVmsgChannel ch = connect(c.service);
        EXPECT_EQ(ch.cid, c.expected.cid);
        EXPECT_EQ(ch.requestOffset, c.expected.requestOffset) << "cid " << ch.cid;
        EXPECT_EQ(ch.responseOffset, c.expected.responseOffset) << "cid " << ch.cid;
        EXPECT_EQ(ch.requestSize, c.expected.requestSize) << "cid " << ch.cid;
        EXPECT_EQ(ch.responseSize, c.expected.responseSize) << "cid " << ch.cid;
        EXPECT_EQ(ch.headerOffset, c.expected.headerOffset) << "cid " << ch.cid;
    }
}

// The hcal service has two channels, so the third connect finds none. After channel 1 is freed,
// the next connect gets that number again while 2 stays in use.
TEST_F(VmsgTest, FreedChannelIsReusedAndAFullServiceIsRefused)
{
    LogCapture log;
    EXPECT_EQ(connect(kHcal).cid, 1u);
    EXPECT_EQ(connect(kHcal).cid, 2u);
    GuestVmsgChannel ch;
    EXPECT_EQ(sim().vmsgConnect(kHcal, nullptr, &ch), XERR_INVAL);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Unable to allocate cid for service hcal"));
    EXPECT_EQ(sim().vmsgDisconnect(1), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "service hcal, cid 1 disconnected"));
    EXPECT_EQ(connect(kHcal).cid, 1u);
}

// Compares each sender's output byte by byte with the little-endian layout the guest expects,
// including the calls that must send nothing.
TEST_F(VmsgTest, InputRecordsHaveTheirExactBytes)
{
    Tap tap;
    connect(kInp, &tap);
    int32_t touch[32];
    for (int i = 0; i < 32; ++i)
        touch[i] = 0x7FFFFFFF;
    // Slot 0 is at x 100, or 0x64, and y 0x7FFF, the largest valid coordinate; they appear below
    // as 64000000 and ff7f0000.
    touch[0] = 100;
    touch[1] = 0x7FFF;
    const std::string lifted = " ffffff7f ffffff7f";
    std::string touchHex = "02000000 64000000 ff7f0000";
    // Adds the 15 lifted slots, so the expected record is 4 + 16 * 8 = 132 bytes long.
    for (int slot = 1; slot < 16; ++slot)
        touchHex += lifted;

    // A release sets bit 0x80, so 0x1E becomes 0x9E. A code with the prefix 0xE0 is split into two
    // records, and only the second carries the release bit. Code 0 succeeds without a record,
    // while a text of 126 bytes is refused whole, not cut.
    const struct {
        const char* name;
        std::function<int32_t()> send;
        int32_t result;
        std::vector<std::vector<uint8_t>> records;
        // clang-format off
    } cases[] = {
        {"key press", [&] { return inpSendKey(inp(), 0x1E, true); }, 0, {hexBytes("00000000 1e000000")}},
        {"key release", [&] { return inpSendKey(inp(), 0x1E, false); }, 0, {hexBytes("00000000 9e000000")}},
        {"extended press", [&] { return inpSendKey(inp(), 0xE048, true); }, 0,
         {hexBytes("00000000 e0000000"), hexBytes("00000000 48000000")}},
        {"extended release", [&] { return inpSendKey(inp(), 0xE048, false); }, 0,
         {hexBytes("00000000 e0000000"), hexBytes("00000000 c8000000")}},
        {"zero code", [&] { return inpSendKey(inp(), 0, true); }, 0, {}},
        {"text", [&] { return inpSendText(inp(), "abc"); }, 0, {padded("01000000 03000000 616263", 136)}},
        {"empty text", [&] { return inpSendText(inp(), ""); }, 0, {padded("01000000 00000000", 136)}},
        {"longest text", [&] { return inpSendText(inp(), std::string(125, 'x')); }, 0,
         {padded("01000000 7d000000" + repeatHex("78", 125), 136)}},
        {"text one byte too long", [&] { return inpSendText(inp(), std::string(126, 'x')); }, XERR_OVERFLOW, {}},
        {"touch", [&] { return inpSendTouch(inp(), touch); }, 0, {hexBytes(touchHex)}},
        {"gamepad", [&] { return inpSendGamepadEvent(inp(), 1, 0x10, -5, 2); }, 0,
         {hexBytes("03000000 01000000 10000000 fbffffff 02000000")}},
        {"reset", [&] { return inpSendReset(inp()); }, 0, {hexBytes("04000000 00000000")}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case counts its records from zero, so those of the case before must go first.
        tap.clear();
        EXPECT_EQ(c.send(), c.result) << c.name;
        if (!c.records.empty()) {
            ASSERT_TRUE(tap.waitRecords(c.records.size())) << c.name;
        }
        // Nothing more may arrive: a record written with the others is handled before the barrier.
        ASSERT_TRUE(sim().waitForInterruptsHandled()) << c.name;
        const auto got = tap.records();
        ASSERT_EQ(got.size(), c.records.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            // Only the expected length is compared, since the tap always stores 136 bytes. Text
            // cases are padded to the full 136 and so check the zeros as well.
            const std::vector<uint8_t> head(got[i].begin(), got[i].begin() + long(c.records[i].size()));
            EXPECT_EQ(head, c.records[i]) << c.name << " record " << i;
        }
    }
    EXPECT_TRUE(tap.problems().empty());
}

// The guest has found the device but opened no channel. Each sender must fail at once and leave
// the shared area alone.
TEST_F(VmsgTest, SendersBeforeTheGuestConnectsWriteNothing)
{
    const int32_t touch[32] = {};
    EXPECT_EQ(inpSendKey(inp(), 0x1E, true), -1);
    EXPECT_EQ(inpSendText(inp(), "a"), -1);
    EXPECT_EQ(inpSendTouch(inp(), touch), -1);
    EXPECT_EQ(inpSendGamepadEvent(inp(), 0, 1, 1, 0), -1);
    EXPECT_EQ(inpSendReset(inp()), -1);
    EXPECT_EQ(vmsgAcquireSendBuffer(device(), -1), nullptr);
    // Offset 0x2000 is where the input channel's records go once it is connected, so one stray
    // byte here means a sender wrote too early.
    const uint8_t* response = sim().vmsgSharedArea() + 0x2000;
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(response[i], 0) << "byte " << i;
}

// A channel has room for one record at a time. The second sender has to block until the guest
// gives the area back, or it would overwrite a record still in use.
TEST_F(VmsgTest, SecondRecordWaitsForTheRelease)
{
    Tap tap;
    const GuestVmsgChannel ch = connect(kInp, &tap);
    // The guest still reads the record but no longer hands the area back, which leaves the release
    // to the test.
    sim().releaseHostBuffers = false;
    ASSERT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    ASSERT_TRUE(tap.waitRecords(1));

    std::atomic<bool> done { false };
    // A value that no sender returns, so a thread that never stored its result cannot pass for a
    // success or a failure.
    int32_t result = -2;
    std::thread second([&] {
        result = inpSendKey(inp(), 0x30, true);
        done = true;
    });
    // A deliberate pause: nothing tells that the other thread is blocked, and one that wrongly
    // does not wait finishes within it. A correct one passes however long the pause is.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(done.load());
    // Writing the channel number to register 56 releases its area and wakes the waiting sender.
    EXPECT_EQ(sim().vmsgWriteRegister(56, ch.cid, 4), 0);
    second.join();
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(tap.waitRecords(2));
    // Byte 4 is the low byte of the second word, the scan code; the first four bytes are the
    // record type.
    EXPECT_EQ(tap.records()[1][4], 0x30);
}

// A guest that keeps the area must not block the player for ever. The first sender waits out the
// limit, later ones fail at once, and a release makes the channel usable again.
TEST_F(VmsgTest, GuestThatNeverReleasesMakesTheSenderFailInTime)
{
    LogCapture log;
    // Shorter than the default limit of one second, to keep the test quick.
    vmsgSetGuestWaitLimit(device(), 200ms);
    Tap tap;
    connect(kInp, &tap);
    sim().releaseHostBuffers = false;
    ASSERT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(finishes([&] { return inpSendKey(inp(), 0x30, true); }), -1);
    // Never shorter than the limit, however busy the machine.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 200ms);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "did not release cid 0"));

    // A stalled guest costs one wait, not one per event: with a limit no test outlives, the
    // next sender still fails.
    vmsgSetGuestWaitLimit(device(), kNoEnd);
    // If this sender waited at all, it would wait 24 hours, and finishes() would end the program
    // at the hang bound.
    EXPECT_EQ(finishes([&] { return inpSendKey(inp(), 0x31, true); }), -1);

    // Once it releases, records flow again.
    sim().releaseHostBuffers = true;
    // Turning the option back on does not give back the area that was already kept, so it is
    // released by hand.
    EXPECT_EQ(sim().vmsgWriteRegister(56, 0, 4), 0);
    EXPECT_EQ(inpSendKey(inp(), 0x32, true), 0);
    ASSERT_TRUE(tap.waitRecords(2));
    // Index 1 is the key 0x32 and not 0x30 or 0x31, which shows that the failed senders left no
    // record behind.
    EXPECT_EQ(tap.records()[1][4], 0x32);
}

// The interrupt line is shared by the channels. While one signal is unacknowledged no other can be
// sent, so a completion on gcal is held up by a key sent on inp.
TEST_F(VmsgTest, UnacknowledgedInterruptFailsTheNextRaiserAfterOneSecond)
{
    Tap tap;
    connect(kInp, &tap);
    const GuestVmsgChannel gcal = connect(kGcal, &tap);
    sim().acknowledgeInterrupts = false;
    ASSERT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    GuestVmsgResponse response;
    // Leaves a request open on gcal, because completing it is what needs the second interrupt.
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "x", 1, &response), 0);
    // Status 1 means that the request is pending.
    ASSERT_EQ(response.status, 1u);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(finishes([&] { return vmsgCompleteRequest(device(), int32_t(gcal.cid), 0); }), XERR_TIMEDOUT);
    // Never shorter than the default limit of one second, however busy the machine.
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 950ms);

    // The input path fails at once while the guest stays silent (with a limit no test
    // outlives, it still fails), and recovers when it acks.
    vmsgSetGuestWaitLimit(device(), kNoEnd);
    EXPECT_EQ(finishes([&] { return inpSendKey(inp(), 0x30, true); }), -1);
    sim().acknowledgeInterrupts = true;
    // Register 40 acknowledges the interrupt and register 56 releases channel 0. Both are still
    // owed for the first key, and the next one needs both.
    EXPECT_EQ(sim().vmsgWriteRegister(40, 0, 4), 0);
    EXPECT_EQ(sim().vmsgWriteRegister(56, 0, 4), 0);
    EXPECT_EQ(inpSendKey(inp(), 0x31, true), 0);
    ASSERT_TRUE(tap.waitRecords(1));
    EXPECT_EQ(tap.records().back()[4], 0x31);
}

// The same block as above, but the acknowledge comes in time: the completion must wait for it and
// then succeed.
TEST_F(VmsgTest, SecondInterruptWaitsForTheAcknowledge)
{
    Tap tap;
    connect(kInp, &tap);
    const GuestVmsgChannel gcal = connect(kGcal, &tap);
    sim().acknowledgeInterrupts = false;
    ASSERT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    // Shared word 7 tells the guest which channel the interrupt is for, here channel 0. A second
    // signal sent too early would overwrite it.
    EXPECT_EQ(sharedWord(7), 0u);
    GuestVmsgResponse response;
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "x", 1, &response), 0);

    std::atomic<bool> done { false };
    int result = -2;
    std::thread completer([&] {
        result = vmsgCompleteRequest(device(), int32_t(gcal.cid), 0);
        done = true;
    });
    // A deliberate pause: nothing tells that the other thread is blocked, and one that wrongly
    // does not wait finishes within it. A correct one passes however long the pause is.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(done.load());
    EXPECT_EQ(sim().vmsgWriteRegister(40, 0, 4), 0);
    completer.join();
    EXPECT_EQ(result, 0);
    // The waiting completion has now put its own channel there, and the line is high again because
    // nobody has acknowledged this second signal.
    EXPECT_EQ(sharedWord(7), gcal.cid);
    EXPECT_EQ(machine_->sim.irqLevel(vmsgIndex()), 1);
}

// The guest's interrupt thread acknowledges as soon as the line goes up: the sender must no
// longer hold the device then, or the woken thread would have to sleep again until it does.
TEST_F(VmsgTest, GuestAcknowledgesWhileTheSenderRaisesTheLine)
{
    Tap tap;
    connect(kInp, &tap);
    sim().acknowledgeInterrupts = false; // the acknowledge comes from the test's own thread
    std::promise<int> acknowledged;
    std::future<int> acknowledge = acknowledged.get_future();
    std::thread guest;
    bool acknowledgedDuringRaise = false;
    // Called on the sending thread, from within the raise, so whatever lock the sender still held
    // would be held during the wait below.
    machine_->onSetIrq = [&](uint64_t, int32_t level) {
        // Lowering the line calls this hook too, and that returns before it looks at the thread
        // object. The second condition keeps a later raise from starting another thread over a
        // running one.
        if (level != 1 || guest.joinable())
            return;
        guest = std::thread([&] { acknowledged.set_value(sim().vmsgWriteRegister(40, 0, 4)); });
        // Holds the sender inside the raise until the acknowledge has finished. If the sender
        // still held the device, the register write could not end and this would become false
        // after the hang bound.
        acknowledgedDuringRaise = acknowledge.wait_for(zqtest::hangBound()) == std::future_status::ready;
    };
    EXPECT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    guest.join();
    // The hook refers to locals of this test, and the machine lives on until TearDown.
    machine_->onSetIrq = nullptr;
    EXPECT_TRUE(acknowledgedDuringRaise);
    EXPECT_EQ(acknowledge.get(), 0);
    EXPECT_EQ(machine_->sim.irqLevel(vmsgIndex()), 0);
    // All bits set means that no channel is signalled; the acknowledge put it back to that.
    EXPECT_EQ(sharedWord(7), 0xFFFFFFFFu);
}

// Follows a request through both halves: the call returns as pending without an interrupt, and the
// answer arrives later as a completion.
TEST_F(VmsgTest, PendingRequestCompletesLaterWithItsResponse)
{
    Tap tap;
    const GuestVmsgChannel gcal = connect(kGcal, &tap);
    GuestVmsgResponse response;
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "wait", 4, &response), 0);
    EXPECT_EQ(response.status, 1u);
    // The guest also sees the state in the first word of the channel's header in shared memory.
    EXPECT_EQ(gcal.header[0], 1u);
    ASSERT_TRUE(sim().waitForInterruptsHandled());
    EXPECT_EQ(sim().irqLevel(vmsgIndex()), 0);
    EXPECT_TRUE(tap.completions().empty());

    // Written through the pointers that gcalPending kept, as a service does that fills the area
    // itself. vmsgCompleteRequest then only publishes it; vmsgCompleteRequestWith, used elsewhere,
    // copies an answer in.
    std::memcpy(g_gcalResponse, "hello", 5);
    *g_gcalResponseLength = 5;
    EXPECT_EQ(vmsgCompleteRequest(device(), int32_t(gcal.cid), 0), 0);
    ASSERT_TRUE(tap.waitCompletions(1));
    EXPECT_EQ(tap.completions()[0], std::make_pair(0u, std::string("hello")));
}

// The guest's requests run outside the device lock: a key sent while a service works on one
// reaches the guest at once (a guest making calls back to back must not delay input), and a
// completion the service hands to another thread before it returns waits for it to return.
TEST_F(VmsgTest, RecordsGoOutAndCompletionsWaitWhileAServiceWorksOnARequest)
{
    class PendingTap : public Tap
    {
    public:
        bool requestsStayPending() const override { return true; }
    };
    PendingTap tap;
    connect(kInp, &tap);
    const GuestVmsgChannel gcal = connect(kGcal, &tap);
    bool recordArrivedDuringWork = false;
    std::future<int> completion;
    // Everything in here happens before gcalPending returns, while the device still counts the
    // request as being worked on.
    g_gcalWork = [&] {
        recordArrivedDuringWork
            = finishes([&] { return inpSendKey(inp(), 0x1E, true); }) == 0 && tap.waitRecords(1);
        // Started before the request has become pending. The device must hold this call back until
        // the service returns, not refuse it as it does when no request is open.
        completion = std::async(std::launch::async, [&] {
            return vmsgCompleteRequestWith(device(), int32_t(gcal.cid), "done", 4, VMSG_REQUEST_DONE);
        });
    };
    GuestVmsgResponse response;
    // The result is kept and the global function cleared before the first ASSERT, because an early
    // return would leave a function that refers to dead locals.
    const int requested = sim().vmsgRequest(gcal.cid, "wait", 4, &response);
    g_gcalWork = nullptr;
    ASSERT_EQ(requested, 0);
    EXPECT_TRUE(recordArrivedDuringWork);
    ASSERT_EQ(completion.wait_for(zqtest::hangBound()), std::future_status::ready);
    EXPECT_EQ(completion.get(), 0);
    ASSERT_TRUE(tap.waitCompletions(1));
    EXPECT_EQ(tap.completions(), (std::vector<std::pair<uint32_t, std::string>> { { 0u, "done" } }));
}

// Lengths are checked in both directions: what the service says it wrote and what the guest says
// it asked.
TEST_F(VmsgTest, RequestsAreAnsweredAndLengthsChecked)
{
    LogCapture log;
    const GuestVmsgChannel hcal = connect(kHcal);
    GuestVmsgResponse response;
    ASSERT_EQ(sim().vmsgRequest(hcal.cid, "ping", 4, &response), 0);
    EXPECT_EQ(response.status, 0u);
    EXPECT_EQ(std::string(response.bytes.begin(), response.bytes.end()), "ping");

    // A service that claims more response than its area fails the request.
    const uint8_t claim = 0xFE;
    ASSERT_EQ(sim().vmsgRequest(hcal.cid, &claim, 1, &response), 0);
    // Status 2 means that the request failed. The response length is set to 0, so the guest does
    // not read past its area.
    EXPECT_EQ(response.status, 2u);
    EXPECT_EQ(hcal.header[2], 0u);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "exceeds the response area"));

    // A guest that writes a request length beyond the area: refused before the service runs.
    const int before = g_hcalRequests.load();
    // Written straight into the header, since the point is a guest that ignores the rules. 0x4001
    // is 16385, one more than the area holds, and the release store makes it visible before the
    // register write that starts the request.
    __atomic_store_n(&hcal.header[1], 0x4001u, __ATOMIC_RELEASE);
    EXPECT_EQ(sim().vmsgWriteRegister(48, hcal.cid, 4), XERR_INVAL);
    EXPECT_EQ(hcal.header[0], 2u);
    EXPECT_EQ(g_hcalRequests.load(), before);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "request length 16385 exceeds the request area"));
}

// Tries offsets, widths and channel numbers that a correct driver would not use. Each must return
// an error and log its reason without harm to the device.
TEST_F(VmsgTest, HostileRegisterAccessesAreRefusedAndLogged)
{
    // Some rows depend on this connection: it takes the only inp channel, number 0, while channel
    // 2 of hcal stays free.
    connect(kInp);
    // Offsets are signed to allow one below zero. Each register accepts one width: 8 bytes for the
    // shared address, 4 for the others tried here.
    const struct {
        const char* name;
        bool write;
        int64_t offset;
        uint64_t value;
        uint32_t size;
        const char* log;
        // clang-format off
    } cases[] = {
        {"read of register 8", false, 8, 0, 8, "invalid read: offset 8"},
        {"read of 3 bytes", false, 0, 0, 3, "invalid read: offset 0, size 3"},
        {"read of 16 bytes", false, 0, 0, 16, "invalid read: offset 0, size 16"},
        {"misaligned write", true, 4, 1, 4, "misaligned register"},
        {"write to register 0", true, 0, 1, 4, "no such register"},
        {"write beyond 56", true, 64, 1, 4, "no such register"},
        {"negative offset", true, -8, 1, 4, "no such register"},
        {"channel count with 8 bytes", true, 16, 0, 8, "invalid width"},
        {"connect with 2 bytes", true, 24, kInp, 2, "invalid width"},
        {"shared address with 4 bytes", true, 8, 0x1000, 4, "invalid width"},
        {"unknown service", true, 24, 0x12345678, 4, "unknown service id 0x12345678"},
        {"all channels taken", true, 24, kInp, 4, "Unable to allocate cid for service inp"},
        {"disconnect outside the table", true, 32, 4, 4, "cid 4 outside the channel table"},
        {"request outside the table", true, 48, 0xFFFFFFFF, 4,
         "cid 4294967295 outside the channel table"},
        {"release outside the table", true, 56, 99, 4, "cid 99 outside the channel table"},
        {"request to a send-only service", true, 48, 0, 4, "service inp takes no requests"},
        {"request on a free channel", true, 48, 2, 4, "cid 2 is not connected"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new capture for each row, so a message logged by an earlier row cannot make this one
        // pass.
        LogCapture log;
        // A copy, because the bus takes a pointer and a read may store through it, while the table
        // is constant.
        uint64_t value = c.value;
        const int32_t rc = c.write ? sim().bus().mmioWrite(vmsgIndex(), c.offset, &value, c.size)
                                   : sim().bus().mmioRead(vmsgIndex(), c.offset, &value, c.size);
        EXPECT_EQ(rc, XERR_INVAL) << c.name;
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, c.log)) << c.name;
    }
    // The device still serves a well-behaved guest.
    const GuestVmsgChannel hcal = connect(kHcal);
    GuestVmsgResponse response;
    EXPECT_EQ(sim().vmsgRequest(hcal.cid, "ok", 2, &response), 0);
    EXPECT_EQ(response.status, 0u);
}

// This machine's createGuestMemoryAperture counts the call and returns null. The device must then
// go on with the area it already has.
TEST_F(VmsgTest, SharedAddressWithoutApertureKeepsTheMappedArea)
{
    LogCapture log;
    uint8_t* before = sim().vmsgSharedArea();
    EXPECT_EQ(sim().vmsgWriteRegister(8, 0x20000000, 8), 0);
    // Shows that the device did ask for an aperture and that the null result, not a skipped call,
    // led to the fallback.
    EXPECT_EQ(machine_->aperturesCreated, 1);
    EXPECT_TRUE(log.has(XLOG_LEVEL_I, "keeping the mapped shared area"));
    Tap tap;
    connect(kInp, &tap);
    EXPECT_EQ(inpSendKey(inp(), 0x1E, true), 0);
    ASSERT_TRUE(tap.waitRecords(1));
    // The record is found through the old pointer: 0x2000 is the input area and byte 4 holds the
    // scan code.
    EXPECT_EQ(before[0x2004], 0x1E);
}

// The opposite case: the bus maps no memory, so the shared area exists only through the aperture
// that the machine creates in guest RAM.
TEST_F(VmsgTest, GuestAddressThroughAnApertureOnABusWithoutMemoryBars)
{
    // The machine from SetUp goes first, as its settings cannot be changed after it has started.
    stopMachine();
    GuestSimOptions options = manualGuest();
    options.mapMemoryBars = false;
    start(options, true);
    EXPECT_EQ(machine_->aperturesCreated, 1);
    Tap tap;
    EXPECT_EQ(connect(kInp, &tap).cid, 0u);
    EXPECT_EQ(inpSendText(inp(), "hi"), 0);
    ASSERT_TRUE(tap.waitRecords(1));
    // A text record has its type and its length in the first eight bytes, so the text starts at
    // byte 8.
    EXPECT_EQ(tap.records()[0][8], 'h');
}

// The mapping must be handed back with the address it was given, and a guest that still writes to
// a register afterwards gets an error.
TEST_F(VmsgTest, TeardownReleasesTheApertureAndLaterAccessesAreRefused)
{
    uint8_t* shared = sim().vmsgSharedArea();
    vmsgTeardown(device());
    EXPECT_EQ(machine_->destroyedAperture, shared);
    EXPECT_EQ(sim().vmsgWriteRegister(16, 0, 4), XERR_INVAL);
}

// The player's input threads may outlive the guest. Their senders must fail cleanly when the RAM
// behind the shared area has been freed.
TEST_F(VmsgTest, SendsAfterTheGuestIsGoneFailWithoutTouchingItsMemory)
{
    connect(kInp);
    // Used only to compare addresses; the memory behind it is gone after the next line.
    uint8_t* shared = sim().vmsgSharedArea();
    machine_->destroyGuest();
    EXPECT_EQ(machine_->destroyedAperture, shared);
    EXPECT_EQ(inpSendKey(inp(), 0x1E, true), -1);
    EXPECT_EQ(inpSendText(inp(), "late"), -1);
    // TearDown would otherwise ask the destroyed guest for its violations.
    machine_.reset();
}

// A request that is open when its channel goes away can never be answered. The service is told
// through its callback, and a late completion gets an error instead of writing into the area.
TEST_F(VmsgTest, DisconnectAndTeardownVoidThePendingRequest)
{
    Tap tap;
    GuestVmsgResponse response;
    GuestVmsgChannel gcal = connect(kGcal, &tap);
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "wait", 4, &response), 0);
    ASSERT_EQ(sim().vmsgDisconnect(gcal.cid), 0);
    EXPECT_EQ(goneChannels(), std::vector<int32_t> { int32_t(gcal.cid) });
    EXPECT_EQ(vmsgCompleteRequest(device(), int32_t(gcal.cid), 0), XERR_NOTCONN);

    // gcal has a single channel, so this gets the same number again, which is why the list below
    // holds it twice.
    gcal = connect(kGcal, &tap);
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "wait", 4, &response), 0);
    vmsgTeardown(device());
    EXPECT_EQ(goneChannels(), (std::vector<int32_t> { int32_t(gcal.cid), int32_t(gcal.cid) }));
    EXPECT_EQ(vmsgCompleteRequestWith(device(), int32_t(gcal.cid), "late", 4, 0), XERR_NOTCONN);
    EXPECT_TRUE(tap.completions().empty());
}

// Goes through the states of one channel: connected without a request, pending, and answered. Only
// the middle one accepts a completion.
TEST_F(VmsgTest, OnlyAPendingRequestCanBeCompletedAndOnlyOnce)
{
    Tap tap;
    const GuestVmsgChannel gcal = connect(kGcal, &tap);
    EXPECT_EQ(vmsgCompleteRequest(device(), int32_t(gcal.cid), 0), XERR_INVAL);
    GuestVmsgResponse response;
    ASSERT_EQ(sim().vmsgRequest(gcal.cid, "wait", 4, &response), 0);
    EXPECT_EQ(vmsgCompleteRequestWith(device(), int32_t(gcal.cid), "hello", 5, 0), 0);
    EXPECT_EQ(vmsgCompleteRequestWith(device(), int32_t(gcal.cid), "again", 5, 0), XERR_INVAL);
    // One byte more than the 4096 of the response area. No request is open here either, yet the
    // answer is the size error, so the length is checked first.
    EXPECT_EQ(vmsgCompleteRequestWith(device(), int32_t(gcal.cid), "x", 4097, 0), XERR_MSGSIZE);
    ASSERT_TRUE(tap.waitCompletions(1));
    EXPECT_EQ(tap.completions(), (std::vector<std::pair<uint32_t, std::string>> { { 0u, "hello" } }));
}

// A writer owns the area from vmsgAcquireSendBuffer until vmsgSend. Teardown has to wait for that
// second call before it gives the memory back.
TEST_F(VmsgTest, TeardownWaitsForTheRecordBeingWritten)
{
    connect(kInp);
    uint8_t* area = vmsgAcquireSendBuffer(device(), 0);
    ASSERT_NE(area, nullptr);
    std::thread teardown([&] { vmsgTeardown(device()); });
    // A deliberate pause: nothing tells that the other thread is blocked, and one that wrongly
    // does not wait finishes within it. A correct one passes however long the pause is.
    std::this_thread::sleep_for(100ms);
    // Still writing: the area is not unmapped under the writer.
    EXPECT_EQ(machine_->destroyedAperture, nullptr);
    area[0] = 4;
    // The send reports that the channel is gone, but it still ends the writer's hold, without
    // which the join below would never return.
    EXPECT_EQ(vmsgSend(device(), 0, area), XERR_NOTCONN);
    teardown.join();
    EXPECT_EQ(machine_->destroyedAperture, sim().vmsgSharedArea());
}

// Characters are taken from the lowest byte up. 0x41004200 has a zero there, so the result is
// empty although higher bytes are set.
TEST(VmsgServiceId, TextIsTheBytesUpToTheFirstZero)
{
    const struct {
        uint32_t id;
        const char* text;
    } cases[] = { { kInp, "inp" }, { kHcal, "hcal" }, { kGcal, "gcal" }, { 0, "" }, { 0x41, "A" },
        { 0x41004200, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(vmsgServiceIdToString(c.id), c.text) << std::hex << c.id;
}

} // namespace
