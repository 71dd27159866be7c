// The guest's "gcal" client: message table, strict decoding, recording and the "gcall" commands.
#include "calls/GuestGcall.h"

#include <boost/json.hpp>

#include <cstring>

#include "GuestWait.h"
#include "calls/GuestHcall.h"
#include "drivers/GuestScreenshot.h"
#include "xpl/Xlog.h"

// Receives the host's calls to the guest by keeping one request open that the host completes with
// a message. boot connects the channel and posts the first request; each completion is decoded,
// stored, followed by a new request and, for a locale change or a screenshot, answered with a call
// to the host. mutex_ guards the stored messages and their total, since commands read them while
// completions arrive. The commands registered in attach list, clear and wait for them.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr uint32_t kGcalId = 0x6C616367; // "gcal"
constexpr uint32_t kHeaderSize = 8;
constexpr size_t kKeep = 4096; // messages kept for the tests, newest last
constexpr uint32_t kOpSetLocale = 1001;
constexpr uint32_t kOpTakeScreenshot = 1008;
constexpr int32_t kHcallOnScreenshotSaved = 11;
constexpr int32_t kHcallOnSetLocaleCompleted = 30;
// Where the guest mounts the folder the host shares with it; the host reads only the file name.
constexpr char kSharedFolderMount[] = "/mnt/shared/SharedFolder/";

// The guest driver's own copy of the message table. Signature letters: s string, i i32, b bool.
struct GuestGcallDef {
    uint32_t op;
    const char* name;
    // Each letter stands for one 4-byte word in the message; for s that word is a count, followed
    // directly by as many bytes without padding.
    const char* signature;
};
// clang-format off
constexpr GuestGcallDef kMessages[] = {
    {1000, "setDeviceProfile", "ss"},
    {1001, "setLocale", "s"},
    {1002, "rootDevice", "b"},
    {1003, "enableInputDebugging", "bb"},
    {1004, "setPreferredOrientation", "i"},
    {1005, "setMaxFps", "i"},
    {1006, "installApk", "s"},
    {1007, "uninstallApp", "s"},
    {1008, "takeScreenshot", ""},
    {1009, "launchActivity", "ss"},
    {1010, "launchUrl", "s"},
    {1011, "importFiles", "s"},
    {1012, "enableAdb", "b"},
    {1013, "setClipboardText", "s"},
    {1014, "clearAppData", "s"},
    {1015, "launchAppStore", "ss"},
    {1016, "sendAccelerometerData", "iii"},
    {1017, "synchronizeTime", ""},
    {1018, "setVolume", "bi"},
    {1019, "launchAppStoreSearch", "ss"},
};
// clang-format on

uint32_t get32(const uint8_t* at)
{
    // A text of odd length leaves the words after it unaligned, so they are copied out bytewise.
    uint32_t value;
    memcpy(&value, at, 4);
    return value;
}

} // namespace

// Accepts a message only if its arguments fill the stated length exactly. On failure why is set,
// and message keeps what was read up to then: opcode, length and perhaps the name and some
// arguments.
bool guestGcallDecode(const uint8_t* area, uint32_t areaSize, GuestGcallMessage* message, std::string* why)
{
    *message = GuestGcallMessage {};
    if (areaSize < kHeaderSize) {
        *why = "response area smaller than the header";
        return false;
    }
    message->op = get32(area);
    message->length = get32(area + 4);
    const GuestGcallDef* def = nullptr;
    for (const GuestGcallDef& d : kMessages) {
        if (d.op == message->op)
            def = &d;
    }
    if (!def) {
        *why = "unknown opcode " + std::to_string(message->op);
        return false;
    }
    message->name = def->name;
    const uint32_t length = message->length;
    // The length counts the 8 header bytes too and may not reach past the area.
    if (length < kHeaderSize || length > areaSize) {
        *why = message->name + ": length " + std::to_string(length) + " outside 8.."
            + std::to_string(areaSize);
        return false;
    }
    uint32_t pos = kHeaderSize;
    for (const char* s = def->signature; *s; ++s) {
        // pos never passes length, so the subtraction cannot wrap. For setLocale with "en" the
        // length is 15: 8 for the header, 4 for the count at byte 8 and 3 for the text with its
        // NUL.
        if (length - pos < 4) {
            *why = message->name + ": argument at " + std::to_string(pos) + " runs past the length";
            return false;
        }
        const uint32_t word = get32(area + pos);
        pos += 4;
        GuestGcallValue value;
        // A count of 0 is refused first, because word - 1 would wrap in the tests that follow. An
        // empty text has count 1 and consists of the NUL alone.
        if (*s == 's') {
            // count = text length + 1: the text ends in its only NUL, the last counted byte.
            if (word == 0 || word > length - pos || area[pos + word - 1] != 0
                || memchr(area + pos, 0, word - 1)) {
                *why = message->name + ": bad text of count " + std::to_string(word) + " at "
                    + std::to_string(pos - 4);
                return false;
            }
            value.kind = GuestGcallValue::Str;
            value.str.assign(reinterpret_cast<const char*>(area + pos), word - 1);
            pos += word;
        } else if (*s == 'b') {
            if (word > 1) {
                *why = message->name + ": bool slot holds " + std::to_string(word);
                return false;
            }
            value.kind = GuestGcallValue::Bool;
            value.i32 = static_cast<int32_t>(word);
        } else {
            value.i32 = static_cast<int32_t>(word);
        }
        message->args.push_back(std::move(value));
    }
    // Bytes left over after the last argument are an error as well: the same setLocale message
    // with length 16 is refused.
    if (pos != length) {
        *why = message->name + ": length " + std::to_string(length) + " but the arguments end at "
            + std::to_string(pos);
        return false;
    }
    return true;
}

// The "en" example gives {"op":1001,"name":"setLocale","length":15,"args":["en"]}. Bools are
// written as true or false, not as the number they are stored as.
std::string guestGcallToJson(const GuestGcallMessage& message)
{
    boost::json::array args;
    for (const GuestGcallValue& v : message.args) {
        if (v.kind == GuestGcallValue::Str)
            args.emplace_back(v.str);
        else if (v.kind == GuestGcallValue::Bool)
            args.emplace_back(v.i32 != 0);
        else
            args.emplace_back(v.i32);
    }
    boost::json::object object { { "op", message.op }, { "name", message.name },
        { "length", message.length } };
    object["args"] = std::move(args);
    return boost::json::serialize(object);
}

void GuestGcallClient::attach(GuestSim& sim)
{
    sim_ = &sim;
    // The commands hold a pointer to this client, so it must live as long as the simulator can run
    // them.
    sim.addCommand("gcalls", [this](GuestSim&, const std::string&) {
        std::string text = "[";
        for (const GuestGcallMessage& m : messages())
            text += (text.size() > 1 ? "," : "") + guestGcallToJson(m);
        return GuestSimReply { true, text + "]" };
    });
    sim.addCommand("gcalls-clear", [this](GuestSim&, const std::string&) {
        clear();
        return GuestSimReply { true, "" };
    });
    sim.addCommand("gcall-wait", [this](GuestSim&, const std::string& args) {
        unsigned long long count = 0, timeoutMs = guestWaitLimit(std::chrono::seconds(5)).count();
        // A missing second number leaves the default in timeoutMs: "3" waits up to 5 seconds times
        // the test scale, while "3 200" waits 200 ms, unscaled.
        if (sscanf(args.c_str(), "%llu %llu", &count, &timeoutMs) < 1)
            return GuestSimReply { false, "usage: gcall-wait <count> [timeout ms]" };
        uint64_t total = 0;
        if (!waitForMessages(count, std::chrono::milliseconds(timeoutMs), &total))
            return GuestSimReply { false, "timeout" };
        return GuestSimReply { true, std::to_string(total) };
    });
}

void GuestGcallClient::boot(GuestSim& sim)
{
    sim_ = &sim;
    int err = sim.vmsgConnect(kGcalId, this, &channel_);
    if (err != 0) {
        sim.violation("gcal: connect failed: err " + std::to_string(err));
        return;
    }
    // Has to be set before postRequest, which does nothing without it.
    connected_ = true;
    postRequest();
}

void GuestGcallClient::detach(GuestSim& sim)
{
    // Stops new requests from being posted; the channel itself is not disconnected here.
    connected_ = false;
}

// The request stays pending until the host has a message for the guest.
void GuestGcallClient::postRequest()
{
    if (!connected_)
        return;
    const uint32_t word = 0;
    GuestVmsgResponse response;
    int err = sim_->vmsgRequest(channel_.cid, &word, sizeof word, &response);
    // Status 1 is the only right outcome: messages are to arrive through onRequestCompleted, so an
    // immediate answer counts as a violation too.
    if (err != 0 || response.status != 1)
        sim_->violation("gcal: posting the request gave err " + std::to_string(err) + ", status "
            + std::to_string(response.status) + " instead of pending");
}

void GuestGcallClient::onRequestCompleted(
    const GuestVmsgChannel& channel, uint32_t status, const uint8_t* response, uint32_t responseLength)
{
    // The message's own length field sizes it; the channel's response length is not used.
    GuestGcallMessage message;
    std::string why;
    uint32_t decoded = 0;
    if (status != 0)
        sim_->violation("gcal: request completed with status " + std::to_string(status));
    else if (!guestGcallDecode(channel.response, channel.responseSize, &message, &why))
        sim_->violation("gcal: " + why);
    else {
        XLOGD("guest: gcal message %s of %u bytes", message.name.c_str(), message.length);
        // Taken before the message is moved away. It stays 0 after a violation, an opcode that
        // answer ignores.
        decoded = message.op;
        std::lock_guard<std::mutex> lock(mutex_);
        // At the limit the oldest message goes, but total_ keeps counting, so it can exceed the
        // number of messages kept.
        if (messages_.size() >= kKeep)
            messages_.erase(messages_.begin());
        messages_.push_back(std::move(message));
        ++total_;
        arrived_.notify_all();
    }
    // Posted after failures too, so that one bad message does not end the reception. It precedes
    // the answer so the host can send again while the guest is still busy with its own call; the
    // message was copied out of the area before.
    postRequest();
    answer(decoded);
}

// The guest's system did what the host asked and reports it as a call of its own, as an
// Android guest does: the language switched, the screenshot saved in the shared folder.
void GuestGcallClient::answer(uint32_t op)
{
    // Without a client for guest-to-host calls the messages are still recorded, only not answered.
    if (!hcall_)
        return;
    if (op == kOpSetLocale) {
        GuestHcallAnswer reply;
        const int err
            = hcall_->call(*sim_, 1, kHcallOnSetLocaleCompleted, { GuestHcallArg::integer(0) }, &reply);
        if (err != 0 || reply.status != 0)
            XLOGW("guest: confirming the locale change failed: err %d, status %u", err, reply.status);
    } else if (op == kOpTakeScreenshot) {
        answerScreenshot();
    }
}

// The file is saved before the host is told of it; if saving fails, the failure is logged and no
// call is made. The host gets the path as the guest sees it, the mount folder plus the file name.
void GuestGcallClient::answerScreenshot()
{
    const std::string& folder = sim_->options().sharedFolder;
    std::string name;
    if (int err = guestSaveScreenshot(folder, sim_->inputShown(), &name); err != 0) {
        XLOGW("guest: the screenshot could not be saved in the shared folder \"%s\": err %d", folder.c_str(),
            err);
        return;
    }
    GuestHcallAnswer reply;
    const int err = hcall_->call(
        *sim_, 1, kHcallOnScreenshotSaved, { GuestHcallArg::text(kSharedFolderMount + name) }, &reply);
    if (err != 0 || reply.status != 0)
        XLOGW(
            "guest: reporting the screenshot %s failed: err %d, status %u", name.c_str(), err, reply.status);
}

// Returns a copy made under the lock, so the caller can go through it while new messages arrive.
std::vector<GuestGcallMessage> GuestGcallClient::messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

bool GuestGcallClient::waitForMessages(uint64_t count, std::chrono::milliseconds timeout, uint64_t* total)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts arrivals since the last clear, those before this call included, so a count already
    // reached returns at once. After a timeout total is filled in all the same.
    const bool arrived = arrived_.wait_for(lock, timeout, [&] { return total_ >= count; });
    if (total)
        *total = total_;
    return arrived;
}

void GuestGcallClient::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.clear();
    // Reset together with the list, so that after a clear a wait for 1 needs a new message.
    total_ = 0;
}
