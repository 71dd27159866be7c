// Operations across primitives: analog dispatch, resets, activation, touch points, the
// configuration version check and key statistics.
#include "imap/ImapShared.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "imap/ImapContext.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeySend.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Runs the actions that concern the whole set of primitives or the context itself rather than one
// control. Stick values, resets and activation walk the enabled primitives in list order, in one
// hold of the engine lock. Raw touch points bypass the primitives: they take touch slots directly,
// and the context remembers those slots so that the next call can free them. The version check
// looks only at the parsed configuration and at whether the engine is initialised.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr int kUninitialisedMinVersion = 2;

// Leading blanks, an optional sign and the leading digits; 0 without digits.
int readVersion(const char* text)
{
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text)
        return 0;
    // Clamped, since long can be wider than int: there a plain cast would turn "4294967298" into
    // 2, while this gives INT_MAX.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

} // namespace

int ImapHandleGamepadAnalog(const ImapAnalog& analog)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // Checked under the lock, so the state cannot be switched by another lock holder during the
    // dispatch below.
    if (ctx.state == 0 || ctx.state == IMAP_STATE_OFF)
        return 0;
    // In native mode the guest gets the raw values and no primitive sees them, so one stick
    // movement is not handled twice.
    if (ctx.gamepadMode != 0) {
        ImapSendNativeGamepadAnalog(analog.pad, analog.rawLeftTrigger, analog.rawRightTrigger,
            analog.rawLeftX, analog.rawLeftY, analog.rawRightX, analog.rawRightY);
        return 0;
    }
    // Stays the answer when no enabled primitive takes stick values. Otherwise each one that does
    // overwrites it, so an earlier primitive's error is hidden by a later one's success.
    int result = XERR_INVAL;
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->enabled && primitive->takesGamepadAnalog())
            result = primitive->handleGamepadAnalog(analog);
    }
    return result;
}

void ImapResetGamepadPrimitives()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        if (ctx.primitives[i]->enabled)
            ctx.primitives[i]->resetGamepad();
    }
}

void ImapNotifyActivation(bool active)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->enabled && primitive->onActivate)
            primitive->onActivate(primitive, active);
    }
}

// Takes no lock itself. The context's list owns the result, so the pointer is good only while the
// primitive stays in that list.
ImapPrimitive* ImapFindActivePan()
{
    for (const ImapPrimitivePtr& primitive : imapCtx().primitives) {
        if (primitive->enabled && primitive->type == IMAP_PRIM_PAN)
            return primitive.get();
    }
    return nullptr;
}

int ImapSetTouchPoints(const int32_t points[32])
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    // The old slots are all freed before new ones are taken, and nothing is sent until ImapTPSend.
    // A lone point that keeps slot 0 thus reaches the guest as a move, not as a lift and a new
    // touch. Entries of -1 are accepted by ImapTPFree.
    for (int32_t slot : ctx.pointTouchSlots) {
        int lifted = slot;
        ImapTPFree(&lifted);
    }
    ctx.pointTouchSlots.clear();
    for (int i = 0; i < kImapTouchSlots; ++i) {
        const int32_t x = points[2 * i];
        const int32_t y = points[2 * i + 1];
        if (x == kImapLifted || y == kImapLifted)
            continue;
        int slot = -1;
        // Without a window size a pixel has no place in percent.
        if (ctx.glWidth > 0 && ctx.glHeight > 0) {
            // ImapTPSet must follow at once: ImapTPAlloc only looks for a lifted slot and reserves
            // nothing. With no slot left it returns -1, which ImapTPSet ignores. In a window 1280
            // wide, x = 640 becomes 50 percent.
            slot = ImapTPAlloc();
            ImapTPSet(slot, x * 100.0 / ctx.glWidth, y * 100.0 / ctx.glHeight, false);
        }
        ctx.pointTouchSlots.push_back(slot);
    }
    ImapTPSend();
    return 0;
}

int ImapCheckParserVersion(json_t* root)
{
    // The reference is borrowed from root, so it is not released here. A root that is not an
    // object also ends up as "not found".
    json_t* meta = json_object_get(root, "MetaData");
    if (!meta) {
        XLOGE("Object \"MetaData\" not found\n");
        return XERR_INVAL;
    }
    if (!json_is_object(meta)) {
        XLOGE("Unexpected json type %d for object \"MetaData\"\n", int(json_typeof(meta)));
        return XERR_INVAL;
    }
    json_t* version = json_object_get(meta, "ParserVersion");
    if (!version) {
        XLOGE("Object parserversion not found");
        return XERR_INVAL;
    }
    if (!json_is_string(version)) {
        XLOGE("Unexpected json type %d for ParserVersion", int(json_typeof(version)));
        return XERR_INVAL;
    }
    // Only the leading digits count: "17abc" reads as 17, and a text without digits as 0, which
    // fails both limits below.
    const int value = readVersion(json_string_value(version));
    const bool initialized = imapCtx().initialized != 0;
    if (value >= kImapMinParserVersion || (!initialized && value >= kUninitialisedMinVersion))
        return 0;
    XLOGE("Parser version of config %d lower than Imap parser version %d", value,
        initialized ? kImapParserVersion : kUninitialisedMinVersion);
    return XERR_INVAL;
}

int ImapGetMinParserVersion()
{
    return imapCtx().initialized ? kImapMinParserVersion : 2;
}

int ImapGetParserVersion()
{
    return imapCtx().initialized ? kImapParserVersion : 2;
}

void ImapDumpKeyStats(int32_t* presses, int32_t* consumed, int32_t* forwarded, int32_t* nativeGamepadUsed,
    char* text, size_t size)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    *presses = ctx.keyPresses;
    *consumed = ctx.keyPressesConsumed;
    *forwarded = ctx.keyPressesForwarded;
    *nativeGamepadUsed = ctx.nativeGamepadUsed;
    std::string out = "{";
    for (const auto& [name, count] : ctx.keyPressCounts) {
        // The trailing comma is counted because it later turns into the closing brace. For A
        // pressed 3 times, the brace and entry make 7 characters, so size must be at least 9. A
        // name that is too long is skipped, but shorter ones after it can still get in.
        const std::string entry = "\"" + ImapEscapeJson(name) + "\":" + std::to_string(count) + ",";
        // Entries that no longer fit (with the closing brace and the NUL) are left out.
        if (out.size() + entry.size() + 1 < size)
            out += entry;
    }
    // The last comma becomes the brace, and without entries the text is "{}".
    if (out.back() == ',')
        out.back() = '}';
    else
        out += '}';
    // With size 0 the text is not touched at all; with size 2 only "{" fits before the NUL.
    if (size > 0) {
        const size_t length = std::min(out.size(), size - 1);
        std::memcpy(text, out.data(), length);
        text[length] = '\0';
    }
    // Reset in the same lock hold as the copy, so each dump covers the time since the previous
    // one. Counts left out for lack of room are dropped too.
    ctx.keyPresses = ctx.keyPressesConsumed = ctx.keyPressesForwarded = ctx.nativeGamepadUsed = 0;
    ctx.keyPressCounts.clear();
}

std::string ImapEscapeJson(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

void ImapStepToward(double targetX, double targetY, double currentX, double currentY, double speed,
    int32_t elapsedMs, double* stepX, double* stepY, double* distance)
{
    // With a speed of 50 over 16 ms the step is 0.8 long; for dx = 3 and dy = 4 the distance is 5,
    // the scale 0.16 and the step (0.48, 0.64). The step is not cut off at the target: a caller
    // can compare it with the distance it gets back.
    const double dx = targetX - currentX;
    const double dy = targetY - currentY;
    *distance = std::sqrt(dx * dx + dy * dy);
    // At the target there is no direction to step in.
    const double scale = *distance > 0 ? speed * elapsedMs / 1000.0 / *distance : 0;
    *stepX = dx * scale;
    *stepY = dy * scale;
}
