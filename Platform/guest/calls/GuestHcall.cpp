// The guest's "hcal" client: call table, packing, the boot calls and the "hcall" commands.
#include "calls/GuestHcall.h"

#include <boost/json.hpp>

#include <cctype>
#include <cstring>
#include <tuple>
#include <utility>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Packs calls to the host into request bytes, sends them over two "hcal" channels and unpacks the
// answers from the response area. A table gives each call its number and argument letters; call()
// checks, packs and reads back by it, and the boot sequence, the property request and the "hcall"
// command go through call(). The "hcall-raw" command sends its bytes without consulting the table.
// Both ways connect on first use, then hold the channel's mutex for the whole request. Answers
// that break the guest's rules are reported as violations.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr uint32_t kHcalId = 0x6C616368; // "hcal"

// The guest driver's own copy of the call table. Signature letters: s string, i i32, b bool,
// t text out area, n i32 out area, q i64 out area.
struct GuestHcallDef {
    const char* name;
    const char* signature;
};
// The position in the table is the call number sent to the host, so an entry must not be moved or
// inserted in the middle. Entry 0 has a null name and stands for no call; rule out 0 before
// reading a name.
constexpr GuestHcallDef kCalls[] = {
    { nullptr, "" },
    { "getProps", "tin" },
    { "initInputDebuggingStatus", "bb" },
    { "initImeStatus", "s" },
    { "initVolume", "bii" },
    { "getTimeInfo", "qti" },
    { "syncInstalledApps", "s" },
    { "onOrientationChanged", "i" },
    { "onImeChanged", "s" },
    { "onTextEditModeChanged", "b" },
    { "onActivityDisplayed", "ss" },
    { "onScreenshotSaved", "s" },
    { "onLocaleChanged", "s" },
    { "onAppInstalled", "sssisssb" },
    { "onAppUninstalled", "s" },
    { "exportFiles", "s" },
    { "startImportFiles", "" },
    { "setClipboardText", "s" },
    { "onVolumeChanged", "bi" },
    { "onGoogleLoginCompleted", "s" },
    { "onTallowmersLoginCompleted", "s" },
    { "setAppConfigDbParams", "sbbsb" },
    { "googleAccountListUpdated", "si" },
    { "isAppLaunchAllowed", "s" },
    { "onCursorLocationChanged", "ii" },
    { "openUrl", "s" },
    { "createDesktopShortcut", "s" },
    { "setGoogleAdId", "s" },
    { "launchQyv", "" },
    { "onSetDeviceProfileCompleted", "i" },
    { "onSetLocaleCompleted", "i" },
    { "onRootDeviceCompleted", "i" },
    { "onEnableInputDebuggingCompleted", "i" },
    { "onInstallApkCompleted", "is" },
    { "onUninstallAppCompleted", "i" },
    { "onLaunchActivityCompleted", "i" },
    { "onEnableAdbCompleted", "i" },
    { "onClearAppDataCompleted", "i" },
    { "onImportFilesCompleted", "is" },
};
constexpr int32_t kCallCount = static_cast<int32_t>(sizeof kCalls / sizeof kCalls[0]) - 1;
constexpr int32_t kOpGetProps = 1;
constexpr int32_t kOpIsAppLaunchAllowed = 23;

// The guest's property limits: names of 31 and values of 91 characters.
constexpr size_t kPropNameMax = 31;
constexpr size_t kPropValueMax = 91;

constexpr const char* kLauncherPackage = "com.tallowmers.launcher";
constexpr const char* kLauncherActivity = ".LauncherActivity";

// A letter without a case of its own, 'i' among them, becomes I32, so a mistyped signature letter
// passes as an integer.
GuestHcallArg::Kind kindOf(char letter)
{
    switch (letter) {
    case 's':
        return GuestHcallArg::Str;
    case 'b':
        return GuestHcallArg::Bool;
    case 't':
        return GuestHcallArg::OutText;
    case 'n':
        return GuestHcallArg::OutI32;
    case 'q':
        return GuestHcallArg::OutI64;
    default:
        return GuestHcallArg::I32;
    }
}

bool isOut(GuestHcallArg::Kind kind)
{
    return kind == GuestHcallArg::OutText || kind == GuestHcallArg::OutI32 || kind == GuestHcallArg::OutI64;
}

void put32(std::vector<uint8_t>& bytes, uint32_t value)
{
    uint8_t raw[4];
    memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
}

// Takes a call's name or its decimal number: "openUrl" and "25" both give 25, and 0 means no
// match. The search starts at 1 because entry 0 has a null name, which must not be compared with a
// string.
int32_t opFromName(const std::string& name)
{
    for (int32_t op = 1; op <= kCallCount; ++op) {
        if (name == kCalls[op].name)
            return op;
    }
    char* end = nullptr;
    long op = strtol(name.c_str(), &end, 10);
    return (end && *end == 0 && op >= 1 && op <= kCallCount) ? static_cast<int32_t>(op) : 0;
}

// JSON values to the call's arguments; false when they do not match its signature.
bool argsFromJson(int32_t op, const boost::json::array& values, std::vector<GuestHcallArg>& args)
{
    // The count is checked first, so the index into the signature stays in range. After a later
    // mismatch args keeps what was already added.
    const char* sig = kCalls[op].signature;
    if (values.size() != strlen(sig))
        return false;
    for (size_t i = 0; i < values.size(); ++i) {
        const boost::json::value& v = values[i];
        GuestHcallArg::Kind kind = kindOf(sig[i]);
        if (kind == GuestHcallArg::Str) {
            if (!v.is_string())
                return false;
            args.push_back(GuestHcallArg::text(std::string(v.as_string())));
        } else if (kind == GuestHcallArg::Bool && v.is_bool()) {
            args.push_back(GuestHcallArg::boolean(v.as_bool()));
        } else if (v.is_int64()) {
            // For an out area the number is the area's size, so getProps takes [4096, 4096, 4]: a
            // text area, the integer argument and a number area. A bool slot given an integer
            // sends it unchanged, so 2 goes out as 2. Fractions are refused.
            int64_t n = v.as_int64();
            if (isOut(kind))
                args.push_back(GuestHcallArg::out(kind, static_cast<uint32_t>(n)));
            else
                args.push_back({ kind, static_cast<int32_t>(n), {}, 0 });
        } else {
            return false;
        }
    }
    return true;
}

bool parseHex(const std::string& text, std::vector<uint8_t>& bytes)
{
    std::string digits;
    for (char c : text) {
        if (!isspace(static_cast<unsigned char>(c)))
            digits += c;
    }
    if (digits.size() % 2)
        return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        char* end = nullptr;
        std::string pair = digits.substr(i, 2);
        unsigned long byte = strtoul(pair.c_str(), &end, 16);
        if (!end || *end)
            return false;
        bytes.push_back(static_cast<uint8_t>(byte));
    }
    return true;
}

} // namespace

void GuestHcallClient::attach(GuestSim& sim)
{
    sim.addCommand("hcall", [this](GuestSim& s, const std::string& args) { return commandCall(s, args); });
    sim.addCommand("hcall-raw", [this](GuestSim& s, const std::string& args) { return commandRaw(s, args); });
    sim.addCommand("props", [this](GuestSim& s, const std::string&) -> GuestSimReply {
        std::string text;
        if (!requestProps(s, &text))
            return { false, "the property request failed" };
        // As a JSON string the text has its line breaks escaped, so the reply stays on one line.
        return { true, boost::json::serialize(boost::json::value(text)) };
    });
}

// Connects both channels once; later calls return 0 at once. channels_ is not written again after
// connected_ is set, so a caller that got 0 may read it without this lock. A failure leaves
// connected_ false, and the next call starts again from channel 0.
int GuestHcallClient::connect(GuestSim& sim)
{
    std::lock_guard<std::mutex> lock(connectMutex_);
    if (connected_)
        return 0;
    for (unsigned i = 0; i < kChannels; ++i) {
        int err = sim.vmsgConnect(kHcalId, nullptr, &channels_[i]);
        if (err != 0) {
            sim.violation("hcal: connect " + std::to_string(i) + " failed: err " + std::to_string(err));
            return err;
        }
    }
    connected_ = true;
    return 0;
}

// The request is the op word, a zero word, then the arguments in order without padding: openUrl
// with "a" is 25, 0, 2, 'a', NUL, 14 bytes in all. A return of 0 means the request went through,
// not that the host accepted it, so callers must check answer->status too. On an error code answer
// is left untouched.
int GuestHcallClient::call(GuestSim& sim, unsigned channel, int32_t op,
    const std::vector<GuestHcallArg>& args, GuestHcallAnswer* answer)
{
    if (op < 1 || op > kCallCount || channel >= kChannels)
        return XERR_INVAL;
    const char* sig = kCalls[op].signature;
    if (args.size() != strlen(sig))
        return XERR_INVAL;
    std::vector<uint8_t> request;
    put32(request, static_cast<uint32_t>(op));
    put32(request, 0); // reserved
    // Kept in 64 bits so that a sum of 32-bit sizes cannot wrap and pass the check against the
    // response area.
    uint64_t outTotal = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const GuestHcallArg& arg = args[i];
        if (arg.kind != kindOf(sig[i]))
            return XERR_INVAL;
        if (arg.kind == GuestHcallArg::Str) {
            // The count includes the NUL: "abc" goes out as 4 followed by four bytes.
            put32(request, static_cast<uint32_t>(arg.str.size() + 1));
            request.insert(request.end(), arg.str.begin(), arg.str.end());
            request.push_back(0);
        } else if (isOut(arg.kind)) {
            put32(request, arg.outSize);
            outTotal += arg.outSize;
        } else {
            put32(request, static_cast<uint32_t>(arg.i32));
        }
    }
    int err = connect(sim);
    if (err != 0)
        return err;
    const GuestVmsgChannel& ch = channels_[channel];
    if (request.size() > ch.requestSize)
        return XERR_FBIG;

    // Held until the function returns, because the answer is read straight from the channel's
    // response area, which another request on this channel could overwrite.
    std::lock_guard<std::mutex> lock(channelMutex_[channel]);
    GuestVmsgResponse response;
    err = sim.vmsgRequest(ch.cid, request.data(), static_cast<uint32_t>(request.size()), &response);
    if (err != 0)
        return err;
    *answer = GuestHcallAnswer {};
    answer->status = response.status;
    if (response.status != 0)
        return 0;

    // The answer lies in the response area where the layout puts it; the host does not set
    // the channel's response length for this service.
    const uint32_t resultSize = op == kOpIsAppLaunchAllowed ? 1 : 4;
    // The out areas lie back to back in argument order with the result behind them. For
    // getTimeInfo with areas of 8 and 64 bytes the result is at 72 and the answer needs 76 bytes.
    if (outTotal + resultSize > ch.responseSize) {
        sim.violation("hcal: host answered call " + std::to_string(op)
            + " whose out areas and result exceed the response area");
        return 0;
    }
    const uint8_t* at = ch.response;
    for (const GuestHcallArg& arg : args) {
        if (!isOut(arg.kind))
            continue;
        if (arg.kind == GuestHcallArg::OutText) {
            // The search stops at the area's end, so a text without a NUL is taken at the area's
            // full size.
            const void* nul = memchr(at, 0, arg.outSize);
            size_t len = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - at) : arg.outSize;
            answer->outTexts.emplace_back(reinterpret_cast<const char*>(at), len);
        } else if (arg.kind == GuestHcallArg::OutI32 && arg.outSize >= 4) {
            int32_t v;
            memcpy(&v, at, 4);
            answer->outNumbers.push_back(v);
        } else if (arg.kind == GuestHcallArg::OutI64 && arg.outSize >= 8) {
            int64_t v;
            memcpy(&v, at, 8);
            answer->outNumbers.push_back(v);
        }
        // Advances by the requested size even when a number area was too small to yield a value,
        // so that the areas behind it and the result are still found.
        at += arg.outSize;
    }
    if (op == kOpIsAppLaunchAllowed) {
        // This call has no out areas, so its result is the first byte of the response. A value
        // above 1 is reported but still returned.
        answer->result = ch.response[0];
        if (answer->result > 1)
            sim.violation(
                "hcal: launch answer byte " + std::to_string(answer->result) + " is neither 0 nor 1");
    } else {
        memcpy(&answer->result, at, 4);
    }
    return 0;
}

// The order of the tests matters: the channel is checked before it serves as an index, and
// connect() must run before requestSize is read, since connecting fills in the channel.
int GuestHcallClient::callRaw(GuestSim& sim, unsigned channel, const std::vector<uint8_t>& request)
{
    if (channel >= kChannels || connect(sim) != 0 || request.size() > channels_[channel].requestSize)
        return -1;
    std::lock_guard<std::mutex> lock(channelMutex_[channel]);
    GuestVmsgResponse response;
    if (sim.vmsgRequest(
            channels_[channel].cid, request.data(), static_cast<uint32_t>(request.size()), &response))
        return -1;
    return static_cast<int>(response.status);
}

// A strict guest takes only a NUL-terminated answer of name=value lines within its limits.
void GuestHcallClient::checkProps(GuestSim& sim, const GuestHcallAnswer& answer, uint32_t areaSize)
{
    const std::string& text = answer.outTexts.at(0);
    int64_t length = answer.outNumbers.at(0);
    // The reported length counts the NUL: "a=b" with its line break is 4 characters and must
    // report 5. A text filling a 4096-byte area without a NUL fails too, as its matching length,
    // 4097, exceeds the area.
    if (length != static_cast<int64_t>(text.size()) + 1 || length > areaSize) {
        sim.violation("hcal: property answer of " + std::to_string(text.size())
            + " characters reports length " + std::to_string(length));
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            sim.violation("hcal: property answer does not end its last line");
            return;
        }
        std::string line = text.substr(start, end - start);
        size_t eq = line.find('=');
        // eq is also the name's length: in "ab=cd" it is 2, and the value has 5 - 2 - 1 = 2
        // characters. A bad line is reported and the remaining lines are still checked.
        if (eq == std::string::npos || eq == 0 || eq > kPropNameMax || line.size() - eq - 1 > kPropValueMax)
            sim.violation("hcal: property line beyond the guest's limits: " + line);
        start = end + 1;
    }
}

// Makes at most two requests: if the second one is again answered with XERR_FBIG, that is reported
// as a violation and the method fails.
bool GuestHcallClient::requestProps(GuestSim& sim, std::string* text)
{
    using A = GuestHcallArg;
    auto ask = [&](uint32_t size) {
        GuestHcallAnswer answer;
        int err = call(sim, 0, kOpGetProps,
            { A::out(A::OutText, size), A::integer(static_cast<int32_t>(size)), A::out(A::OutI32, 4) },
            &answer);
        if (err != 0 || answer.status != 0)
            sim.violation(std::string("hcal: boot call ") + kCalls[kOpGetProps].name + " failed: err "
                + std::to_string(err) + ", status " + std::to_string(answer.status));
        return std::pair(err == 0 && answer.status == 0, answer);
    };
    // Asked again with the size the host reports when it did not fit.
    uint32_t size = 4096;
    auto [answered, props] = ask(size);
    // The reported size must exceed the one tried and leave 8 bytes of the response area for the
    // 4-byte length and the 4-byte result. If the host reports 6000 and the channel has the room,
    // the second request asks for 6000.
    if (answered && props.result == XERR_FBIG && props.outNumbers.at(0) > size
        && props.outNumbers.at(0) <= static_cast<int64_t>(channels_[0].responseSize - 8)) {
        size = static_cast<uint32_t>(props.outNumbers.at(0));
        std::tie(answered, props) = ask(size);
    }
    if (!answered)
        return false;
    if (props.result != 0) {
        sim.violation("hcal: property request answered " + std::to_string(props.result));
        return false;
    }
    checkProps(sim, props, size);
    if (text)
        *text = props.outTexts.at(0);
    return true;
}

// A failed connect ends the boot without a message here, since connect() has already reported it.
// A failed call is reported and the boot goes on.
void GuestHcallClient::boot(GuestSim& sim)
{
    if (connect(sim) != 0)
        return;
    auto bootCall = [&](unsigned channel, int32_t op, const std::vector<GuestHcallArg>& args) {
        GuestHcallAnswer answer;
        int err = call(sim, channel, op, args, &answer);
        if (err != 0 || answer.status != 0)
            sim.violation(std::string("hcal: boot call ") + kCalls[op].name + " failed: err "
                + std::to_string(err) + ", status " + std::to_string(answer.status));
        return answer;
    };
    using A = GuestHcallArg;

    requestProps(sim, nullptr);

    // Boot progress: clock, volume and keyboard, one on each channel.
    bootCall(0, 5, { A::out(A::OutI64, 8), A::out(A::OutText, 64), A::integer(64) });
    bootCall(1, 4, { A::boolean(false), A::integer(7), A::integer(15) });
    bootCall(1, 3, { A::text("com.android.inputmethod.latin/.LatinIME") });
    // The launcher is on screen.
    bootCall(0, 10, { A::text(kLauncherPackage), A::text(kLauncherActivity) });
}

// Parses a name or number, a space and a JSON array, as in "onVolumeChanged [true, 5]". Without a
// space the array is empty, which suits calls such as startImportFiles.
GuestSimReply GuestHcallClient::commandCall(GuestSim& sim, const std::string& args)
{
    size_t space = args.find(' ');
    std::string name = args.substr(0, space);
    int32_t op = opFromName(name);
    if (op == 0)
        return { false, "unknown call " + name };
    boost::json::error_code ec;
    boost::json::value parsed
        = boost::json::parse(space == std::string::npos ? std::string("[]") : args.substr(space + 1), ec);
    std::vector<GuestHcallArg> callArgs;
    if (ec || !parsed.is_array() || !argsFromJson(op, parsed.as_array(), callArgs))
        return { false,
            std::string("arguments do not match ") + kCalls[op].name + " (" + kCalls[op].signature + ")" };
    GuestHcallAnswer answer;
    int err = call(sim, 1, op, callArgs, &answer);
    // An error code fails the command; a nonzero channel status does not, and is passed on in the
    // reply.
    if (err != 0)
        return { false, "err " + std::to_string(err) };
    boost::json::object reply { { "status", answer.status }, { "result", answer.result } };
    boost::json::array texts, numbers;
    for (const std::string& text : answer.outTexts)
        texts.emplace_back(text);
    for (int64_t number : answer.outNumbers)
        numbers.emplace_back(number);
    reply["texts"] = std::move(texts);
    reply["numbers"] = std::move(numbers);
    return { true, boost::json::serialize(reply) };
}

GuestSimReply GuestHcallClient::commandRaw(GuestSim& sim, const std::string& args)
{
    std::vector<uint8_t> bytes;
    if (!parseHex(args, bytes))
        return { false, "request must be hex bytes" };
    int status = callRaw(sim, 1, bytes);
    if (status < 0)
        return { false, "not sent" };
    return { true, "status " + std::to_string(status) };
}
