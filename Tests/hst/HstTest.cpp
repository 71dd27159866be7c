// The render pipe device and its connections against the simulated guest driver: exchanges in
// and beyond the slot, the interrupt handshake, guest commands, and hostile guests.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <thread>

#include "SimMachine.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "drivers/GuestHst.h"
#include "gr/Gr.h"
#include "hst/Hst.h"
#include "hst/HstLayout.h"
#include "hst/HstSocketHost.h"
#include "xpl/Xerr.h"

using namespace std::chrono_literals;
using namespace hst_layout;
using zqtest::LogCapture;

namespace
{

// The render library as the tests play it: pipes it accepts wait in a queue for the test.
namespace library
{
// The first notReadyPolls calls of isPipeReady() answer no; with 3, the polls numbered 0, 1 and 2
// fail and the fourth succeeds.
std::atomic<int> notReadyPolls { 0 };
std::atomic<int> polls { 0 };
std::atomic<bool> refuse { false };
std::mutex mutex;
std::condition_variable cv;
std::deque<HstSocketHost*> accepted;

// Called by the device through the function table that reset() fills. The post-increment compares
// the number of earlier polls, so notReadyPolls = 0 makes the first poll succeed.
bool isPipeReady(int)
{
    bool ready;
    {
        // The counter is atomic, yet it changes under the mutex: otherwise polled() could test its
        // predicate, miss this notification and sleep on until the hang bound.
        std::lock_guard<std::mutex> lock(mutex);
        ready = polls++ >= notReadyPolls;
    }
    cv.notify_all();
    return ready;
}

// Waits until the device has asked at least n times in all.
bool polled(int n)
{
    std::unique_lock<std::mutex> lock(mutex);
    return cv.wait_for(lock, zqtest::hangBound(), [n] { return polls >= n; });
}

// Accepts a pipe by queueing its connection for take(), or turns it down with -1, in which case
// nothing is queued and a test must not call take() for it.
int onNewPipe(HstSocketHost* connection)
{
    if (refuse)
        return -1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        accepted.push_back(connection);
    }
    cv.notify_all();
    return 0;
}

// Hands out accepted connections in the order they came. Returns null if none arrives within the
// hang bound, so a broken open shows as a failure instead of a hung program.
HstSocketHost* take()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!cv.wait_for(lock, zqtest::hangBound(), [] { return !accepted.empty(); }))
        return nullptr;
    HstSocketHost* c = accepted.front();
    accepted.pop_front();
    return c;
}

// Puts the fake library back to "ready and accepting" and installs its two callbacks; the rest of
// the table is cleared. Since start() calls this, a test must set notReadyPolls or refuse after
// start(), or the setting is lost.
void reset()
{
    notReadyPolls = 0;
    polls = 0;
    refuse = false;
    accepted.clear();
    *grGetApi() = GrApi {};
    grGetApi()->isPipeReady = isPipeReady;
    grGetApi()->onNewPipe = onNewPipe;
}

// One echo of a framed message, as the render library does it.
int echoOnce(HstSocketHost& c)
{
    // The first four bytes hold the length of the whole message, themselves included. peek()
    // leaves them in place, so the recv() below returns the header together with the body.
    void* header = nullptr;
    int err = c.peek(4, &header);
    if (err != 0)
        return err;
    uint32_t length;
    std::memcpy(&length, header, 4);
    void* message = nullptr;
    if ((err = c.recv(int(length), &message)) != 0)
        return err;
    void* reply = c.alloc(int(length));
    if (!reply)
        return -1;
    // memmove, because the reply buffer and the received message may overlap.
    std::memmove(reply, message, length);
    return c.flush();
}
} // namespace library

// The two ways a guest's memory reaches the device. start() passes mapBars to the guest simulator
// and apertures to the machine; each mode below turns on just one of them.
struct BusMode {
    const char* name;
    bool mapBars; // the simulator maps the memory BARs (VirtualBox-style)
    bool apertures; // the machine answers apertures (Hyper-V-style registers)
};
constexpr BusMode kMappedBars { "mapped BARs", true, false };
constexpr BusMode kApertures { "apertures", false, true };

class HstTest : public ::testing::Test
{
protected:
    // Builds a fresh device, machine and guest driver and probes the device. The order matters:
    // the library callbacks are in place and the device is attached to the machine before the
    // machine starts and the driver can send commands.
    void start(BusMode mode = kMappedBars)
    {
        device_ = hstNewDevice();
        // A short interval between readiness polls keeps the tests that wait for the library
        // quick.
        hstSetPipeReadyInterval(*device_, 5ms);
        library::reset();
        GuestSimOptions options = manualGuest();
        options.mapMemoryBars = mode.mapBars;
        machine_ = std::make_unique<SimMachine>(options, mode.apertures);
        auto driver = std::make_unique<GuestHstDriver>(false);
        // The simulator takes ownership of the driver just below; driver_ is a borrowed pointer
        // that is valid until machine_ is reset.
        driver_ = driver.get();
        machine_->sim.addPlugin(std::move(driver));
        hstLibInit(*device_, *machine_);
        machine_->start();
        ASSERT_EQ(driver_->probe(), 0);
    }

    // Closes what the test left open while the machine still exists, since a host close may write
    // to the control area and interrupt the guest. The function table is cleared last, after the
    // machine is gone.
    void TearDown() override
    {
        for (HstSocketHost* c : open_)
            c->close();
        open_.clear();
        machine_.reset();
        *grGetApi() = GrApi {};
    }

    // Opens cid from the guest while the library reads the connection name.
    HstSocketHost* open(uint32_t cid, const std::string& name = "echo")
    {
        // The guest side runs on its own thread because both sides need each other: the host can
        // take the pipe only after the guest's open command, and reading the name needs the
        // guest's answer.
        auto guest = std::async(std::launch::async, [&] { return driver_->open(cid, name); });
        HstSocketHost* c = library::take();
        EXPECT_NE(c, nullptr) << "cid " << cid;
        if (!c)
            return nullptr;
        EXPECT_EQ(c->readConnectionName(), 0);
        EXPECT_EQ(guest.get(), 0);
        // Remembered so that TearDown() closes the pipe if the test does not.
        open_.push_back(c);
        return c;
    }

    // Closes the host side early. The connection leaves open_ first, so TearDown() does not close
    // it a second time. It must still be in open_: erasing the end iterator is undefined.
    void close(HstSocketHost* c)
    {
        open_.erase(std::find(open_.begin(), open_.end(), c));
        c->close();
    }

    // Reads the length word straight from the guest's control area, where each cid has an entry of
    // kEntrySize bytes. For cid 3 it lies at 3 * kEntrySize + kEntryLen.
    uint32_t lengthWord(uint32_t cid)
    {
        uint32_t v;
        std::memcpy(&v, driver_->controlArea() + cid * kEntrySize + kEntryLen, 4);
        return v;
    }

    // The word in which the device leaves the outcome of a command. It is separate from the answer
    // to the register write: a command can be answered with 0 and still leave kResultFailed here.
    int32_t resultWord(uint32_t cid)
    {
        int32_t v;
        std::memcpy(&v, driver_->controlArea() + cid * kEntrySize + kEntryResult, 4);
        return v;
    }

    // Answers the host's next interrupt on cid with bytes placed in the slot.
    void answer(uint32_t cid, const std::vector<uint8_t>& bytes)
    {
        // Waiting first ensures the host has asked; the bytes must be in the slot before the
        // command announces their count. They must fit the slot, as nothing here checks that.
        ASSERT_TRUE(driver_->waitForHost(cid));
        std::memcpy(driver_->slot(cid), bytes.data(), bytes.size());
        int32_t result = 1;
        ASSERT_EQ(driver_->command(cid, kCmdServiced, uint32_t(bytes.size()), &result), 0);
        ASSERT_EQ(result, kResultDone);
    }

    // start() replaces this device with a new one. It is declared before machine_, so it is
    // destroyed after it.
    HstDevicePtr device_ = hstNewDevice();
    std::unique_ptr<SimMachine> machine_;
    GuestHstDriver* driver_ = nullptr;
    std::vector<HstSocketHost*> open_;
};

// Sends messages around the slot size through the echo and checks how the host splits its reply. A
// reply larger than the slot goes out in slot-sized pieces with the rest last: 0x50000 bytes on a
// small pipe become 0x40000 and 0x10000. Cid 5 has a small slot, cid 127 a big one.
TEST_F(HstTest, EchoesMessagesInAndBeyondTheSlotOnBothBuses)
{
    const struct {
        const char* name;
        uint32_t cid;
        uint32_t size;
        std::vector<uint32_t> hostChunks; // counts the host writes into the length word
        // clang-format off
    } cases[] = {
        {"in the slot", 5, 1000, {1000}},
        {"exactly a slot", 5, kSmallSlotSize, {kSmallSlotSize}},
        {"a slot and 100 bytes", 5, kSmallSlotSize + 100, {kSmallSlotSize, 100}},
        {"0x50000 on a small pipe", 5, 0x50000, {0x40000, 0x10000}},
        {"beyond a big slot", 127, kBigSlotSize + 7, {kBigSlotSize, 7}},
    };
    // clang-format on
    for (BusMode mode : { kMappedBars, kApertures }) {
        start(mode);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ": " + c.name);
            HstSocketHost* pipe = open(c.cid);
            ASSERT_NE(pipe, nullptr);
            EXPECT_STREQ(pipe->connectionName(), "echo");
            // The echo runs beside the guest's send and receive, because each exchange needs both
            // sides active at once.
            auto host = std::async(std::launch::async, [&] { return library::echoOnce(*pipe); });
            const std::vector<uint8_t> message = GuestHstDriver::echoMessage(c.size);
            ASSERT_EQ(driver_->send(c.cid, message.data(), message.size()), 0);
            std::vector<uint8_t> back;
            std::vector<uint32_t> chunks;
            ASSERT_EQ(driver_->receive(c.cid, message.size(), &back, &chunks), 0);
            EXPECT_EQ(host.get(), 0);
            EXPECT_TRUE(back == message);
            EXPECT_EQ(chunks, c.hostChunks);
            // The guest closes before the host, which frees the cid for the next case that uses
            // it.
            ASSERT_EQ(driver_->close(c.cid), 0);
            close(pipe);
        }
        EXPECT_EQ(machine_->sim.violations(), std::vector<std::string> {});
        // Ends this mode's machine before start() builds the next. The fixture calls TearDown()
        // once more after the test, which is harmless: open_ is empty and machine_ is null by
        // then.
        TearDown();
    }
}

// Allocations collect until flush(). Three blocks of 100 bytes arrive as one length of 300 with a
// single interrupt, in the order they were allocated: 'a' ends at byte 99, 'b' starts at 100 and
// 'c' ends at 299.
TEST_F(HstTest, SeveralAllocationsGoOutInOneExchange)
{
    start();
    HstSocketHost* pipe = open(3);
    // Counted after open(), since reading the connection name raised an interrupt of its own.
    const uint64_t before = driver_->interruptCount();
    auto host = std::async(std::launch::async, [&] {
        for (int i = 0; i < 3; ++i)
            std::memset(pipe->alloc(100), 'a' + i, 100);
        return pipe->flush();
    });
    std::vector<uint8_t> back;
    ASSERT_EQ(driver_->receive(3, 300, &back), 0);
    ASSERT_EQ(host.get(), 0);
    EXPECT_EQ(driver_->interruptCount() - before, 1u);
    EXPECT_EQ(lengthWord(3), 300u);
    EXPECT_EQ(back[99], 'a');
    EXPECT_EQ(back[100], 'b');
    EXPECT_EQ(back[299], 'c');
}

// Follows one delivery through several reads: the guest answers a peek for 8 bytes with 16, recv()
// consumes 8, and the next peek for 8 needs no interrupt.
TEST_F(HstTest, PeekAsksTheGuestOnlyForWhatIsMissing)
{
    start();
    HstSocketHost* pipe = open(3);
    auto first = std::async(std::launch::async, [&] {
        void* p = nullptr;
        int err = pipe->peek(8, &p);
        void* q = nullptr;
        if (err == 0)
            err = pipe->recv(8, &q); // 8 of the 16 delivered bytes stay
        return err;
    });
    answer(3, std::vector<uint8_t>(16, 1));
    ASSERT_EQ(first.get(), 0);

    const uint64_t before = driver_->interruptCount();
    void* p = nullptr;
    ASSERT_EQ(pipe->peek(8, &p), 0); // served from what is left
    EXPECT_EQ(driver_->interruptCount(), before);

    // Now 16 bytes are wanted and 8 are left, so the guest must be asked again, once. The data is
    // then found at the start of the slot.
    auto second = std::async(std::launch::async, [&] {
        void* q = nullptr;
        int err = pipe->peek(16, &q);
        return std::make_pair(err, q);
    });
    answer(3, std::vector<uint8_t>(64, 2));
    const auto [err, at] = second.get();
    ASSERT_EQ(err, 0);
    EXPECT_EQ(at, driver_->slot(3));
    EXPECT_EQ(driver_->interruptCount() - before, 1u);
}

TEST_F(HstTest, TimedPeekRunsOutAndTheLateAnswerServesTheNextWait)
{
    start();
    HstSocketHost* pipe = open(3);
    void* p = nullptr;
    // Nobody answers yet, so the wait runs out; the connection itself stays usable.
    EXPECT_EQ(pipe->peekTimed(4, &p, 1000), XERR_TIMEDOUT);
    // The interrupt stays outstanding: the late answer completes the next peek without a new one.
    // The guest counts an interrupt when it handles it, so count only once it has answered.
    answer(3, { 7, 0, 0, 0 });
    const uint64_t before = driver_->interruptCount();
    ASSERT_EQ(pipe->peekTimed(4, &p, 5'000'000), 0);
    EXPECT_EQ(static_cast<uint8_t*>(p)[0], 7);
    // A wrongly raised interrupt would be handled before the barrier passes.
    ASSERT_TRUE(machine_->sim.waitForInterruptsHandled());
    EXPECT_EQ(driver_->interruptCount(), before);
}

TEST_F(HstTest, GuestCloseEndsWaitsAndHostCloseThenLeavesTheGuestAlone)
{
    start();
    HstSocketHost* pipe = open(3);
    auto waiting = std::async(std::launch::async, [&] {
        void* p = nullptr;
        return pipe->peek(4, &p);
    });
    // Once the interrupt has arrived the peek has asked the guest, so the close meets a request
    // that is still unanswered.
    ASSERT_TRUE(driver_->waitForHost(3));
    ASSERT_EQ(driver_->close(3), 0);
    EXPECT_EQ(waiting.get(), XERR_CONNRESET);
    void* p = nullptr;
    // A peek begun after the guest's close fails with the same error instead of waiting for an
    // answer that cannot come.
    EXPECT_EQ(pipe->peek(4, &p), XERR_CONNRESET);

    // Closing the host side of a pipe the guest closed neither interrupts nor writes.
    std::memset(driver_->controlArea() + 3 * kEntrySize + kEntryLen, 0xAB, 4);
    // The marker pattern written above would be overwritten if the host close reported itself as
    // it does on an open pipe, where the length word becomes 0.
    const uint64_t before = driver_->interruptCount();
    close(pipe);
    ASSERT_TRUE(machine_->sim.waitForInterruptsHandled());
    EXPECT_EQ(driver_->interruptCount(), before);
    EXPECT_EQ(lengthWord(3), 0xABABABABu);
    int32_t result = 0;
    // The cid is in range but has no pipe any more: the register write is answered with 0 and the
    // failure shows only in the result word.
    EXPECT_EQ(driver_->command(3, kCmdServiced, 0, &result), 0);
    EXPECT_EQ(result, kResultFailed);
}

// The counterpart of the guest closing first: here the host announces the close with an interrupt
// and a length of 0, and a later command on the cid finds no pipe.
TEST_F(HstTest, HostCloseTellsTheGuestAndDropsThePipe)
{
    start();
    HstSocketHost* pipe = open(3);
    close(pipe); // the name exchange made the length word known
    ASSERT_TRUE(driver_->waitForHost(3));
    EXPECT_EQ(lengthWord(3), 0u);
    int32_t result = 0;
    EXPECT_EQ(driver_->command(3, kCmdServiced, 0, &result), 0);
    EXPECT_EQ(result, kResultFailed);
}

TEST_F(HstTest, StatisticsCountBytesAndCommandsSinceTheLastRead)
{
    start();
    HstSocketHost* pipe = open(3);
    auto host = std::async(std::launch::async, [&] { return library::echoOnce(*pipe); });
    std::string problem;
    ASSERT_EQ(driver_->echo(3, 100, &problem), 0) << problem;
    ASSERT_EQ(host.get(), 0);
    uint64_t sent = 0, received = 0, commands = 0;
    // The echo of 100 bytes counts once in each direction; the received total also contains the
    // 256-byte block that carried the connection name.
    pipe->getStats(&sent, &received, &commands);
    EXPECT_EQ(sent, 100u);
    EXPECT_EQ(received, 256u + 100u); // the name block, then the message
    EXPECT_EQ(commands, 4u); // open, name, message, answer to the echo
    // The second read shows the difference between the counters: the byte totals stay at 100 and
    // 356, while the command count started again at 0.
    pipe->getStats(&sent, &received, &commands);
    EXPECT_EQ(sent, 100u);
    EXPECT_EQ(received, 356u);
    EXPECT_EQ(commands, 0u);
    // Null is accepted for each of the three results.
    pipe->getStats(nullptr, nullptr, nullptr);
}

TEST_F(HstTest, OpenWaitsUntilTheLibraryIsReady)
{
    start();
    // Three refusals and then a yes make four polls, and the guest's open command is completed
    // only after the last.
    library::notReadyPolls = 3;
    HstSocketHost* pipe = open(5);
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(library::polls.load(), 4);
    EXPECT_EQ(resultWord(5), kResultDone);
}

TEST_F(HstTest, RefusedOpensLeaveNothingBehind)
{
    start();
    LogCapture log;
    library::refuse = true;
    int32_t result = 0;
    // The library turns the pipe down, so the open is answered with 22. The serviced command that
    // follows shows that no half-open pipe stayed on cid 5.
    EXPECT_EQ(driver_->command(5, kCmdOpen, 0, &result), 22);
    EXPECT_EQ(result, kResultFailed);
    EXPECT_EQ(driver_->command(5, kCmdServiced, 0, &result), 0);
    EXPECT_EQ(result, kResultFailed);
    // Closing a cid that was not opened is answered with 0, with the failure in the result word.
    EXPECT_EQ(driver_->command(9, kCmdClose, 0, &result), 0);
    EXPECT_EQ(result, kResultFailed);

    // A library that is not ready yet: the open keeps asking, however long the host takes,
    // until the machine stops; then it gives up, and a later open asks once without waiting.
    library::refuse = false;
    // High enough that the library does not become ready during the test.
    library::notReadyPolls = 1 << 30;
    const int before = library::polls;
    std::thread opener([&] { EXPECT_EQ(driver_->command(6, kCmdOpen, 0, &result), 22); });
    // Three more polls prove that the open is repeating its question before the wait is stopped.
    ASSERT_TRUE(library::polled(before + 3));
    hstStopWaiting(*device_);
    // Joined before result is read, because the opener's thread writes it.
    opener.join();
    EXPECT_EQ(result, kResultFailed);
    EXPECT_TRUE(log.contains("the machine stops before the render library is ready for it"));
    // The stop stays in effect: the open of cid 7 adds exactly one poll and fails.
    const int stopped = library::polls;
    EXPECT_EQ(driver_->command(7, kCmdOpen, 0, &result), 22);
    EXPECT_EQ(library::polls, stopped + 1);
}

TEST_F(HstTest, SlotRegistersMapOnlyTheirOwnCids)
{
    start(kApertures);
    LogCapture log;
    uint8_t* control = driver_->controlArea();
    for (uint32_t i = 0; i < kControlSize; ++i)
        ASSERT_EQ(control[i], 0xFF) << i; // probe saw it too; nothing wrote it since
    // The guest puts a cid into the first control word and then writes a slot address to a
    // register. On success the device replaces the word with kSlotMapped; on refusal the cid stays
    // there. The cases sit on the borders: 126 is the last small cid, 127 the first big one, and
    // 135 lies past the table.
    const struct {
        int64_t reg;
        int32_t cid;
        int32_t answer;
        uint32_t word0;
        int mappedSize;
        // clang-format off
    } cases[] = {
        {kRegSmallSlotAddress, 126, 0, kSlotMapped, kSmallSlotSize},
        {kRegSmallSlotAddress, 127, 22, 127, 0},
        {kRegSmallSlotAddress, -1, 22, 0xFFFFFFFF, 0},
        {kRegBigSlotAddress, 127, 0, kSlotMapped, kBigSlotSize},
        {kRegBigSlotAddress, 135, 22, 135, 0},
        {kRegBigSlotAddress, 126, 22, 126, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        const int before = machine_->aperturesCreated;
        std::memcpy(control, &c.cid, 4);
        uint64_t address = machine_->sim.ram().allocate(kBigSlotSize);
        EXPECT_EQ(machine_->sim.bus().mmioWrite(driver_->device()->index, c.reg, &address, 8), c.answer)
            << c.reg << " cid " << c.cid;
        uint32_t word0;
        std::memcpy(&word0, control, 4);
        EXPECT_EQ(word0, c.word0) << c.reg << " cid " << c.cid;
        // A refused request must not create an aperture either.
        EXPECT_EQ(machine_->aperturesCreated - before, c.mappedSize ? 1 : 0);
    }
    // Two refusals for each register: cids 127 and -1 for the small slots, 135 and 126 for the big
    // ones.
    EXPECT_EQ(log.count("has no small slot; refused"), 2);
    EXPECT_EQ(log.count("has no big slot; refused"), 2);
}

// The pipes share one interrupt and one word that names its cid. A second raise must therefore
// wait until the guest has acknowledged the first, or cid 3 would be overwritten by 4 before the
// guest read it.
TEST_F(HstTest, SecondRaiseWaitsForTheAcknowledge)
{
    start();
    HstSocketHost* a = open(3);
    HstSocketHost* b = open(4);
    machine_->sim.acknowledgeInterrupts = false;
    auto first = std::async(std::launch::async, [&] {
        void* p = nullptr;
        return a->peekTimed(4, &p, 1000);
    });
    ASSERT_TRUE(driver_->waitForHost(3));
    // The peek gives up, but its interrupt is still unacknowledged and keeps blocking the next
    // one.
    EXPECT_EQ(first.get(), XERR_TIMEDOUT);
    auto second = std::async(std::launch::async, [&] {
        void* p = nullptr;
        return b->peekTimed(4, &p, 1000);
    });
    // Pipe b has not returned after 50 ms although its own peek limit is the same as a's: it is
    // still waiting to raise its interrupt.
    EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
    uint32_t cid;
    std::memcpy(&cid, driver_->controlArea() + kInterruptCidOffset, 4);
    EXPECT_EQ(cid, 3u);
    driver_->acknowledge();
    ASSERT_TRUE(driver_->waitForHost(4));
    std::memcpy(&cid, driver_->controlArea() + kInterruptCidOffset, 4);
    EXPECT_EQ(cid, 4u);
    EXPECT_EQ(second.get(), XERR_TIMEDOUT);
    // Leaves no interrupt of this test unacknowledged when TearDown() closes both pipes.
    driver_->acknowledge();
}

TEST_F(HstTest, SilentGuestCostsOneWaitLimitNotOneEach)
{
    start();
    HstSocketHost* a = open(3);
    machine_->sim.acknowledgeInterrupts = false;
    // Shortens the wait for an acknowledgement, which the first name read below has to sit out in
    // full.
    hstSetGuestWaitLimit(*device_, 50ms);
    void* p = nullptr;
    EXPECT_EQ(a->peekTimed(4, &p, 1000), XERR_TIMEDOUT); // raised, never acknowledged
    // A second pipe: opening needs no interrupt, reading its name does.
    auto opened = std::async(std::launch::async, [&] {
        // Sends the bare open command, since the open() helper expects the name to be read, and
        // here that must fail.
        int32_t result = 0;
        return driver_->command(4, kCmdOpen, 0, &result);
    });
    HstSocketHost* b = library::take();
    ASSERT_NE(b, nullptr);
    // Taken without the helper, so it has to be listed by hand for TearDown() to close it.
    open_.push_back(b);
    EXPECT_EQ(opened.get(), 0);
    {
        LogCapture log;
        EXPECT_EQ(b->readConnectionName(), XERR_TIMEDOUT);
        EXPECT_EQ(b->readConnectionName(), XERR_TIMEDOUT); // at once: the guest is overdue
        // One message for two failed reads: only the first one waited, and the second neither
        // waited nor logged again.
        EXPECT_EQ(log.count("did not acknowledge the previous interrupt"), 1);
    }
    driver_->acknowledge();
    EXPECT_EQ(b->peekTimed(4, &p, 1000), XERR_TIMEDOUT); // raised again, not refused
}

TEST_F(HstTest, HostileGuestIsRefusedAndLogged)
{
    start();
    HstSocketHost* pipe = open(3);
    LogCapture log;
    // A marker for the result word, which tells a result the device wrote from one it left alone.
    constexpr int32_t kUntouched = 0x5A5A5A5A;
    const struct {
        const char* name;
        uint32_t cid;
        uint32_t cmd;
        uint32_t len;
        int32_t answer;
        int32_t result; // what the result word of cid 3 reads afterwards
        const char* logged;
        // clang-format off
    } cases[] = {
        {"length beyond the slot", 3, kCmdServiced, kSmallSlotSize + 1, 22, kResultFailed, "beyond its slot"},
        {"length all ones", 3, kCmdServicedAlt, 0xFFFFFFFF, 22, kResultFailed, "beyond its slot"},
        {"cid past the table", 135, kCmdServiced, 0, 22, kUntouched, "cid 135 outside 0-134"},
        {"cid all ones", 0xFFFFFFFF, kCmdOpen, 0, 22, kUntouched, "cid 4294967295 outside 0-134"},
        {"second open", 3, kCmdOpen, 0, 22, kResultFailed, "the pipe is already open"},
        {"unknown command", 3, 7, 0, 0, kUntouched, "Unknown command 7 for cid 3"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Set again before each case, so that a result left by the previous command cannot pass
        // for this one's. With a cid outside the table, and with an unknown command, the marker
        // must survive.
        std::memcpy(driver_->controlArea() + 3 * kEntrySize + kEntryResult, &kUntouched, 4);
        EXPECT_EQ(driver_->command(c.cid, c.cmd, c.len, nullptr), c.answer) << c.name;
        EXPECT_EQ(resultWord(3), c.result) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name << "\n" << log.text();
    }
    // The pipe still works after all that.
    auto host = std::async(std::launch::async, [&] { return library::echoOnce(*pipe); });
    std::string problem;
    EXPECT_EQ(driver_->echo(3, 64, &problem), 0) << problem;
    EXPECT_EQ(host.get(), 0);
}

// A peek for 16 bytes gets an answer of 8. The device accepts the guest's command, but the waiting
// host call ends with XERR_PROTO instead of asking for the rest.
TEST_F(HstTest, ShortAnswerToAPeekIsRefused)
{
    start();
    HstSocketHost* pipe = open(3);
    LogCapture log;
    auto host = std::async(std::launch::async, [&] {
        void* p = nullptr;
        return pipe->peek(16, &p);
    });
    answer(3, std::vector<uint8_t>(8, 1));
    EXPECT_EQ(host.get(), XERR_PROTO);
    EXPECT_TRUE(log.contains("Unexpected condition. Continuing."));
}

TEST_F(HstTest, OpenWithoutASlotIsRefused)
{
    start(kApertures); // the guest maps no slot before it opens
    LogCapture log;
    int32_t result = 0;
    // The bare command is used because it maps nothing; driver_->open() succeeds on this same bus
    // in other tests.
    EXPECT_EQ(driver_->command(5, kCmdOpen, 0, &result), 22);
    EXPECT_EQ(result, kResultFailed);
    EXPECT_TRUE(log.contains("no slot is mapped for it"));
}

TEST_F(HstTest, ReadsAndUnknownWritesAnswerAsTheDeviceDefines)
{
    start();
    LogCapture log;
    uint64_t value = 0;
    const uint64_t index = driver_->device()->index;
    EXPECT_EQ(machine_->sim.bus().mmioRead(index, kRegCommand, &value, 4), 22);
    EXPECT_TRUE(log.contains("Unexpected read. Offset 0"));
    // 0x28 is the 40 in the message. An unknown write is logged but answered with 0, whereas the
    // read above is answered with 22.
    EXPECT_EQ(machine_->sim.bus().mmioWrite(index, 0x28, &value, 4), 0);
    EXPECT_TRUE(log.contains("Cannot write IOMEM. Unknown offset 40"));
    EXPECT_EQ(machine_->sim.bus().mmioWrite(index, kRegControlAddress, &value, 4), 22);
}

TEST_F(HstTest, TeardownEndsWaitingPipes)
{
    start(kApertures);
    HstSocketHost* pipe = open(3);
    auto waiting = std::async(std::launch::async, [&] {
        void* p = nullptr;
        return pipe->peek(4, &p);
    });
    // Makes sure the peek has already asked the guest, so the teardown has a waiting call to end.
    ASSERT_TRUE(driver_->waitForHost(3));
    // The pipe stays in open_, so TearDown() closes it after the device has been torn down.
    hstTeardown(*device_);
    EXPECT_EQ(waiting.get(), XERR_CONNRESET);
    EXPECT_NE(machine_->destroyedAperture, nullptr);
    int32_t result = 0;
    // Contrast with a closed pipe, where the command is answered with 0 and a failed result: here
    // the command itself is refused.
    EXPECT_EQ(driver_->command(3, kCmdServiced, 0, &result), 22); // no control area any more
}

} // namespace
