// The guest's render pipe driver, the display pipe the boot keeps current, and the "pipe" commands.
#include "drivers/GuestHst.h"
#include "GuestWait.h"
#include "drivers/GuestDeviceArea.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>

#include "hst/HstLayout.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Exchanges messages with the host over numbered pipes, using a control area of per-pipe entries,
// a data slot for each pipe and one command register. The interrupt handler sets a pipe's
// hostWaiting_ flag, and send() and receive() take one such notice through waitForHost() before
// each chunk. probe() has to set control_ before a pipe can be opened, and open() has to run
// before data can flow. The display thread uses the same open() and send() for its own pipe, and
// mutex_ guards the flags, the aperture slots and the interrupt count that the threads share.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

using namespace hst_layout;
using namespace std::chrono_literals;

// How long the guest waits for the host (its interrupt, or the count of a send) before it calls
// the pipe stuck.
constexpr auto kHostWait = 30s;

// Copied with memcpy, so the offset needs no alignment; the caller makes sure that four bytes fit
// at it.
void putWord(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

} // namespace

GuestHstDriver::~GuestHstDriver()
{
    // Destroying a std::thread that is still joinable ends the process, so a display thread that
    // detach() has not joined is joined here.
    if (display_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        display_.join();
    }
}

void GuestHstDriver::attach(GuestSim& sim)
{
    sim_ = &sim;
    device_ = sim.findDevice(kVendorId, kDeviceId);
    // Sized for the full range of cids up front, because the interrupt handler and the pipe calls
    // index these by cid without growing them.
    hostWaiting_.assign(kPipeCount, false);
    open_.assign(kPipeCount, false);
    apertureSlots_.assign(kPipeCount, nullptr);
    if (!device_)
        return;
    sim.setIrqHandler(device_->index, [this] { onInterrupt(); });
    addCommands(sim);
}

void GuestHstDriver::boot(GuestSim& sim)
{
    if (!device_)
        return;
    // The "pipe" command stays registered after a failed probe; with control_ null it answers that
    // there is no device, while "list" still works.
    if (probe() != 0) {
        sim.consoleWrite("wyrpgaipc: probe failed\n");
        return;
    }
    sim.consoleWrite("wyrpgaipc: render pipes ready\n");
    // The render library may come up after the guest: the display pipe waits on a thread of
    // its own so the boot goes on.
    if (displayPipe_)
        display_ = xthrStart("sim-guestdisp", [this] { displayLoop(); });
}

void GuestHstDriver::detach(GuestSim& sim)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    // The display thread can sleep in two places: in waitForHost(), which watches stopping_, or in
    // the simulator's input wait, whose condition reads displayStopping_. The flag is set before
    // the wake so that the condition sees it, and the join comes last.
    displayStopping_ = true;
    sim.wakeInputWaiters();
    if (display_.joinable())
        display_.join();
}

int GuestHstDriver::probe()
{
    const GuestSimBar* bar1 = nullptr;
    const GuestSimBar* bar2 = nullptr;
    if (!guestFindMemoryBar(*sim_, *device_, 1, kControlBarSize, false, "wyrpgaipc", &bar1)
        || !guestFindMemoryBar(*sim_, *device_, 2, kBigBarSize, false, "wyrpgaipc", &bar2))
        return XERR_PROTO;
    // Both BARs are needed with a host view; with either one lacking, the control area goes
    // through the address register and slots are mapped one by one.
    if (bar1 && bar2 && bar1->host && bar2->host) {
        bar1_ = bar1->host;
        bar2_ = bar2->host;
        control_ = bar1_;
        return 0;
    }
    uint8_t* area = guestGiveArea(*sim_, *device_, kControlSize, kRegControlAddress);
    if (!area)
        return XERR_IO;
    // Each byte of a newly mapped control area has to read 0xFF. One other value refuses the
    // device before control_ is set, so open() then answers XERR_INVAL.
    for (uint32_t i = 0; i < kControlSize; ++i) {
        if (area[i] != 0xFF) {
            sim_->violation(xstrFmt("wyrpgaipc: control byte {} is {} after mapping, not 0xFF", i, area[i]));
            return XERR_PROTO;
        }
    }
    control_ = area;
    return 0;
}

uint8_t* GuestHstDriver::slot(uint32_t cid)
{
    if (cid >= kPipeCount)
        return nullptr;
    // The first slot-sized stretch of BAR 1 is left to the control area, so cid 0 starts at
    // kSmallSlotSize and cid 1 at twice that. BAR 2 has no such lead: cid kSmallPipeCount sits at
    // its offset 0.
    if (bar1_)
        return isBigCid(cid) ? bar2_ + uint64_t(kBigSlotSize) * (cid - kSmallPipeCount)
                             : bar1_ + uint64_t(kSmallSlotSize) * (cid + 1);
    std::lock_guard<std::mutex> lock(mutex_);
    // Null until mapSlot() has run for this cid, which makes send() and receive() return
    // XERR_INVAL.
    return apertureSlots_[cid];
}

int GuestHstDriver::mapSlot(uint32_t cid)
{
    // Slots in a BAR need no mapping. An aperture slot is mapped once and kept across close(), so
    // opening the pipe again uses the same memory.
    if (bar1_ || slot(cid))
        return 0;
    // The address register takes only an address, so word 0 has to name the pipe before that
    // write. The same word then carries the host's answer, kSlotMapped.
    guestStoreWord(control_, cid);
    uint8_t* area = guestGiveArea(
        *sim_, *device_, slotSize(cid), isBigCid(cid) ? kRegBigSlotAddress : kRegSmallSlotAddress);
    if (!area)
        return XERR_IO;
    if (guestLoadWord(control_) != kSlotMapped) {
        sim_->violation(xstrFmt(
            "wyrpgaipc: word 0 reads {} after mapping the slot of cid {}", guestLoadWord(control_), cid));
        return XERR_PROTO;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    apertureSlots_[cid] = area;
    return 0;
}

void GuestHstDriver::onInterrupt()
{
    // Read before the acknowledge, which may let the host use this word for its next notice.
    const uint32_t cid = guestLoadWord(control_ + kInterruptCidOffset);
    if (sim_->acknowledgeInterrupts.load())
        acknowledge();
    // The cid comes from shared memory and indexes the flag vectors below, so it is checked first.
    if (cid >= kPipeCount) {
        sim_->violation(xstrFmt("wyrpgaipc: interrupt for cid {}", cid));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++interrupts_;
        if (!open_[cid])
            return; // a late notice for a pipe the guest closed
        hostWaiting_[cid] = true;
    }
    // Waiters for different pipes share cv_; waking just one could pick a thread whose pipe got no
    // notice.
    cv_.notify_all();
}

void GuestHstDriver::acknowledge()
{
    sim_->mmioWrite(*device_, kRegInterruptAck, guestLoadWord(control_ + kInterruptCidOffset), 4);
}

bool GuestHstDriver::waitForHost(uint32_t cid)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Shutdown ends the wait early and returns false as a timeout does, so send() and receive()
    // report XERR_TIMEDOUT in both cases.
    const bool raised
        = cv_.wait_for(lock, guestWaitLimit(kHostWait), [&] { return hostWaiting_[cid] || stopping_; });
    if (!raised || stopping_)
        return false;
    // Taking the notice makes one interrupt good for one exchange; the next chunk has to wait for
    // a new one.
    hostWaiting_[cid] = false;
    return true;
}

int32_t GuestHstDriver::command(uint32_t cid, uint32_t cmd, uint32_t len, int32_t* result)
{
    // The remainder keeps the entry pointer inside the table for a cid out of range: kPipeCount
    // itself gives entry 0. Such a cid leaves the entry unwritten but still goes to the register.
    uint8_t* entry = control_ + uint64_t(kEntrySize) * (cid % kPipeCount);
    if (cid < kPipeCount) {
        // Length and command have to be in place before the register write below, which is what
        // tells the host to look at the entry.
        guestStoreWord(entry + kEntryLen, len);
        guestStoreWord(entry + kEntryCmd, cmd);
    }
    uint64_t value = cid;
    // Goes straight to the bus, so a refusal comes back as the return value for the caller to
    // judge.
    const int32_t rc = sim_->bus().mmioWrite(device_->index, kRegCommand, &value, 4);
    if (result)
        *result = int32_t(guestLoadWord(entry + kEntryResult));
    return rc;
}

int GuestHstDriver::open(uint32_t cid, const std::string& connectionName)
{
    if (cid >= kPipeCount || !control_)
        return XERR_INVAL;
    int err = mapSlot(cid);
    if (err != 0)
        return err;
    {
        // The pipe counts as open before the command goes out: the host may raise its interrupt at
        // once, and onInterrupt() drops notices for pipes that are not open. A notice left from
        // earlier use is cleared in the same step.
        std::lock_guard<std::mutex> lock(mutex_);
        open_[cid] = true;
        hostWaiting_[cid] = false;
    }
    int32_t result = 0;
    if (command(cid, kCmdOpen, 0, &result) != 0 || result != kResultDone) {
        std::lock_guard<std::mutex> lock(mutex_);
        open_[cid] = false;
        return XERR_CONNREFUSED;
    }
    // The block starts as zeros and the name is cut to one byte less than the block, so it always
    // ends in a zero byte.
    std::vector<uint8_t> block(kConnectionNameSize, 0);
    std::memcpy(block.data(), connectionName.data(), std::min(connectionName.size(), block.size() - 1));
    return send(cid, block.data(), block.size());
}

int GuestHstDriver::send(uint32_t cid, const void* bytes, size_t size)
{
    uint8_t* area = slot(cid);
    if (!area)
        return XERR_INVAL;
    const auto* from = static_cast<const uint8_t*>(bytes);
    size_t sent = 0;
    // The body runs at least once, so a size of 0 still takes a notice and answers with a count of
    // 0. A message of two and a half slots takes three notices: two full chunks, then the half.
    do {
        if (!waitForHost(cid))
            return XERR_TIMEDOUT;
        const uint32_t chunk = uint32_t(std::min<size_t>(size - sent, slotSize(cid)));
        std::memcpy(area, from + sent, chunk);
        int32_t result = 0;
        if (command(cid, kCmdServiced, chunk, &result) != 0 || result != kResultDone)
            return XERR_CONNRESET;
        sent += chunk;
    } while (sent < size);
    return 0;
}

int GuestHstDriver::receive(
    uint32_t cid, size_t size, std::vector<uint8_t>* out, std::vector<uint32_t>* chunks)
{
    uint8_t* area = slot(cid);
    if (!area)
        return XERR_INVAL;
    // slot() returned an area, so cid is below kPipeCount and the entry lies inside the table.
    uint8_t* lengthWord = control_ + uint64_t(kEntrySize) * cid + kEntryLen;
    out->clear();
    while (out->size() < size) {
        if (!waitForHost(cid))
            return XERR_TIMEDOUT;
        // The length of 0 sent here also clears the entry's length word, which is why any other
        // value read below is the host's count.
        int32_t result = 0;
        if (command(cid, kCmdServicedAlt, 0, &result) != 0 || result != kResultDone)
            return XERR_CONNRESET;
        // The host writes its count after the answer; a new interrupt with the count still 0
        // means the host ended the pipe.
        uint32_t count = 0;
        const auto deadline = std::chrono::steady_clock::now() + guestWaitLimit(kHostWait);
        while ((count = guestLoadWord(lengthWord)) == 0) {
            {
                // The count is read again under the lock, because the host may store it and raise
                // the next interrupt after the loop's own read. The notice is only looked at here,
                // not taken, since it belongs to the next exchange.
                std::lock_guard<std::mutex> lock(mutex_);
                if (hostWaiting_[cid] && guestLoadWord(lengthWord) == 0)
                    return XERR_CONNRESET;
            }
            if (std::chrono::steady_clock::now() > deadline)
                return XERR_TIMEDOUT;
            std::this_thread::yield();
        }
        // Checked before the copy: a count above the slot size would read past the slot, and one
        // above the remainder would overfill the message. With 100 bytes still expected, 101 is
        // refused.
        if (count > slotSize(cid) || count > size - out->size()) {
            sim_->violation(xstrFmt("wyrpgaipc: host sent {} bytes on cid {} (slot {}, {} expected)", count,
                cid, slotSize(cid), size - out->size()));
            return XERR_PROTO;
        }
        out->insert(out->end(), area, area + count);
        if (chunks)
            chunks->push_back(count);
    }
    return 0;
}

int GuestHstDriver::close(uint32_t cid)
{
    if (cid >= kPipeCount)
        return XERR_INVAL;
    {
        // Cleared before the command, so an interrupt that arrives during the close is ignored.
        // The guest regards the pipe as closed even when the host refuses.
        std::lock_guard<std::mutex> lock(mutex_);
        open_[cid] = false;
        hostWaiting_[cid] = false;
    }
    int32_t result = 0;
    return command(cid, kCmdClose, 0, &result) == 0 && result == kResultDone ? 0 : XERR_INVAL;
}

std::vector<uint8_t> GuestHstDriver::echoMessage(uint32_t size)
{
    // Sizes 0 to 3 become a bare four-byte header, and the header holds the real length.
    std::vector<uint8_t> bytes(std::max<uint32_t>(size, 4));
    // The values wrap at 256. For size 8 the payload is 132, 163, 194, 225; adding the size gives
    // most messages of different length different bytes at the same place, so stale slot contents
    // show up.
    for (size_t i = 4; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 31 + size);
    putWord(bytes, 0, uint32_t(bytes.size()));
    return bytes;
}

std::vector<uint8_t> GuestHstDriver::displayMessage(
    const int32_t touches[32], uint32_t lastKey, uint32_t records)
{
    std::vector<uint8_t> message(kDisplayMessageSize, 0);
    putWord(message, 0, kDisplayMessageSize);
    putWord(message, 4, 1);
    // The 32 touch values fill offsets 8 to 135, so the key follows at 136 and the record count at
    // 140, for 144 bytes in total.
    std::memcpy(message.data() + 8, touches, 128);
    putWord(message, 136, lastKey);
    putWord(message, 140, records);
    return message;
}

int GuestHstDriver::echo(uint32_t cid, uint32_t size, std::string* problem)
{
    const std::vector<uint8_t> message = echoMessage(size);
    int err = send(cid, message.data(), message.size());
    std::vector<uint8_t> back;
    if (err == 0)
        err = receive(cid, message.size(), &back);
    if (err != 0) {
        *problem = xstrFmt("exchange failed: {}", err);
        return err;
    }
    if (back != message) {
        size_t at = 0;
        // receive() delivered exactly as many bytes as were sent, so the index stays inside both
        // vectors.
        while (at < back.size() && back[at] == message[at])
            ++at;
        *problem = xstrFmt("echo differs at byte {}", at);
        return XERR_PROTO;
    }
    return 0;
}

std::vector<uint32_t> GuestHstDriver::openPipes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<uint32_t> cids;
    for (uint32_t cid = 0; cid < open_.size(); ++cid) {
        if (open_[cid])
            cids.push_back(cid);
    }
    return cids;
}

uint64_t GuestHstDriver::interruptCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return interrupts_;
}

// Keeps the render library's picture of the guest current: the touches and the last key that
// reached the guest, sent whenever new input arrived.
void GuestHstDriver::displayLoop()
{
    if (open(kDisplayCid, kDisplayName) != 0) {
        XLOGW("guestsim: the display pipe could not be opened");
        return;
    }
    // A count that no real input is expected to reach, so the first pass sends a message even
    // before any input.
    uint64_t shown = ~uint64_t(0);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
        }
        if (!sim_->running())
            break;
        const GuestSim::InputShown input = sim_->inputShown();
        if (input.records == shown) {
            // Asleep until input arrives or the display stops: an idle guest never wakes it.
            sim_->waitForInputRecordsOrStop(
                input.records + 1, [this] { return displayStopping_.load() || !sim_->running(); });
            continue;
        }
        const std::vector<uint8_t> message
            = displayMessage(input.touch, input.lastKey, uint32_t(input.records));
        if (send(kDisplayCid, message.data(), message.size()) != 0) {
            XLOGW("guestsim: the render library stopped reading the display pipe");
            break;
        }
        // Keeps the count of the snapshot that was sent. Input that arrived during the send makes
        // the next count differ and goes out on the next pass.
        shown = input.records;
    }
}

GuestSimReply GuestHstDriver::pipeCommand(const std::string& args)
{
    std::istringstream in(args);
    std::string verb;
    // Stays -1 when the line ends after the verb, which fails the range check below; "list" is
    // answered before that check.
    long long cid = -1;
    in >> verb >> cid;
    if (verb == "list") {
        std::string text;
        for (uint32_t c : openPipes())
            text += (text.empty() ? "" : " ") + std::to_string(c);
        return { true, text };
    }
    if (!control_)
        return { false, "no render pipe device" };
    if (cid < 0 || cid >= kPipeCount)
        return { false, "usage: pipe open CID [NAME] | echo CID BYTES | close CID | list" };
    const uint32_t c = uint32_t(cid);
    if (verb == "open") {
        std::string name = "echo";
        in >> name;
        const int err = open(c, name);
        return err == 0 ? GuestSimReply { true, xstrFmt("pipe {} open as {}", c, name) }
                        : GuestSimReply { false, xstrFmt("open of pipe {} failed: {}", c, err) };
    }
    if (verb == "echo") {
        long long bytes = 0;
        in >> bytes;
        // The lower limit is the message header; the upper one also keeps the cast to 32 bits
        // lossless.
        if (bytes < 4 || bytes > 64ll * 1024 * 1024)
            return { false, "echo BYTES: 4 to 67108864" };
        std::string problem;
        const int err = echo(c, uint32_t(bytes), &problem);
        return err == 0 ? GuestSimReply { true, xstrFmt("pipe {} echoed {} bytes", c, bytes) }
                        : GuestSimReply { false, problem };
    }
    if (verb == "close")
        return close(c) == 0 ? GuestSimReply { true, xstrFmt("pipe {} closed", c) }
                             : GuestSimReply { false, xstrFmt("close of pipe {} refused", c) };
    return { false, "usage: pipe open CID [NAME] | echo CID BYTES | close CID | list" };
}

void GuestHstDriver::addCommands(GuestSim& sim)
{
    sim.addCommand("pipe", [this](GuestSim&, const std::string& args) { return pipeCommand(args); });
}
