// Key and mouse dispatch: held keys and buttons, the left-button touch, the automatic mouse
// sources, and the offer of every event to the enabled primitives.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/key/ImapKeySend.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Takes raw key and mouse events, records what is held and decides by engine state whether a key
// goes to the guest, to the primitives or nowhere. Mouse events update the button flags, may drive
// a touch, are offered to primitives and, in the mapping state, come back as keys through
// imapHandleKey. Automatic sources enter with percent coordinates and either drive a touch slot of
// their own or are converted to pixels and join the mouse path. These entry points call each other
// with the context lock held, so the same thread must be able to take that lock again.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Two sent moves are at least 8 ms apart, which caps them at 125 a second.
constexpr int64_t kMoveIntervalUs = 8000;
// Must not exceed the length of sourceTouchSlots, which is indexed by any source below this bound.
constexpr int kSources = 4;

int codeOf(const char* name)
{
    int code = 0;
    ImapKeyNameToCode(name, &code);
    return code;
}

// Left and right modifiers are offered to the primitives as the plain modifier.
ImapKeyCode foldModifier(ImapKeyCode code)
{
    // Looked up once, on the first call. Both sides of a modifier share one entry in pressedKeys,
    // so other code need only ask for the plain key.
    static const int shift = codeOf("Shift");
    static const int ctrl = codeOf("Ctrl");
    static const int alt = codeOf("Alt");
    static const int lshift = codeOf("LShift"), rshift = codeOf("RShift");
    static const int lctrl = codeOf("LCtrl"), rctrl = codeOf("RCtrl");
    static const int lalt = codeOf("LAlt"), ralt = codeOf("RAlt");
    if (code == lshift || code == rshift)
        return shift;
    if (code == lctrl || code == rctrl)
        return ctrl;
    if (code == lalt || code == ralt)
        return alt;
    return code;
}

// Under the engine lock. The names are looked up again only when the list changed, not on
// every key.
bool alwaysForwarded(ImapKeyCode code)
{
    static std::vector<std::string> names;
    static std::vector<ImapKeyCode> codes;
    const std::vector<std::string>& current = imapCtx().alwaysForwardKeys;
    // Compared by content, so an added, removed or reordered name rebuilds the codes. Both lists
    // start empty, so an empty setting costs no lookup.
    if (current != names) {
        names = current;
        codes.clear();
        for (const std::string& name : names)
            codes.push_back(codeOf(name.c_str()));
    }
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// code is the key as it came, before its modifier was folded.
void countPress(ImapContext& ctx, ImapKeyCode code, int state)
{
    // A range test, so it depends on the numeric order of the states: one inserted between these
    // two would be counted as well.
    if (state >= IMAP_STATE_MAPPING && state <= IMAP_STATE_PASS_THROUGH)
        ++ctx.keyPresses;
    if (state == IMAP_STATE_TEXT)
        ++ctx.keyPressesForwarded;
    if (state == IMAP_STATE_MAPPING || state == IMAP_STATE_PASS_THROUGH) {
        // Counted under the unfolded name, so a left Shift press is not merged with a right one
        // here although the primitives see both as Shift.
        std::string name;
        ImapKeyCodeToName(code, name);
        ++ctx.keyPressCounts[name];
    }
}

// In text entry a character key is withheld from the guest here unless Ctrl or Alt makes it a
// shortcut; other keys are sent. The caller records the key in pressedKeys first, so the modifiers
// asked for are up to date.
void textEntryKey(ImapKeyCode code, int pressed)
{
    static const int ctrl = codeOf("Ctrl");
    static const int alt = codeOf("Alt");
    if (ImapIsCharacterKey(code) && !ImapIsShortcutCharKey(code, imapKeyHeld(ctrl), imapKeyHeld(alt)))
        return;
    ImapSendKeyToGuest(code, pressed);
}

void mappingKey(ImapContext& ctx, ImapKeyCode code, int pressed, bool newPress)
{
    const bool held = imapKeyHeld(code);
    // Only changes get past this point: an auto-repeated press finds the key held, and a release
    // without a recorded press finds it free.
    if ((pressed && held) || (!pressed && !held)) {
        XLOGD("Ignoring key down (%d) event for key %x\n", pressed, code);
        return;
    }
    // Recorded before the handlers run, so one that re-enters with the same press is stopped by
    // the check above instead of looping.
    ctx.pressedKeys[code] = pressed != 0;
    XLOGD("Got key down (%d) for key %x\n", pressed, code);
    // These keys go straight to the guest and are not offered to the primitives, so no control can
    // consume them.
    if (alwaysForwarded(code)) {
        ImapSendKeyToGuest(code, pressed);
        return;
    }
    bool consumed = false;
    // By index and all of them, even after one consumed the key: a handler may re-enter.
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        // XERR_INVAL means "not my key"; any other result, even another error, counts as consumed
        // and keeps the key from the guest.
        if (primitive->enabled && primitive->handleKey(code, pressed) != XERR_INVAL)
            consumed = true;
    }
    if (consumed && newPress)
        ++ctx.keyPressesConsumed;
    if (!consumed)
        ImapSendKeyToGuest(code, pressed);
}

// The left button drives one touch at the cursor; false when a move comes too soon after the
// last one and is dropped.
bool leftButtonTouch(ImapContext& ctx, int message, int x, int y)
{
    // Without a window size there is nothing to divide by. Returning true still lets the event
    // reach the primitives.
    if (ctx.glWidth <= 0 || ctx.glHeight <= 0)
        return true;
    // Touch positions are percentages of the window: x 320 in a width of 1280 gives 25.
    const double px = x * 100.0 / ctx.glWidth;
    const double py = y * 100.0 / ctx.glHeight;
    switch (message) {
    case IMAP_MOUSE_LEFT_DOWN:
        // Ends a touch left over from a press whose release never came, and sends that before the
        // new touch is set, so the guest sees the old one lifted first.
        ImapTPFree(&ctx.mouseTouchSlot);
        ImapTPSend();
        ctx.mouseTouchSlot = ImapTPAlloc();
        ImapTPSet(ctx.mouseTouchSlot, px, py, false);
        ImapTPSend();
        break;
    case IMAP_MOUSE_LEFT_UP:
        ImapTPFree(&ctx.mouseTouchSlot);
        ImapTPSend();
        break;
    case IMAP_MOUSE_MOVE: {
        if (!ctx.leftDown)
            break;
        const int64_t now = imapNowUs();
        // With the last sent move at 100000 us, one at 105000 is dropped and one at 108000 goes
        // out. The time is stored only for sent moves, so a stream of dropped ones cannot push the
        // next one back.
        if (now - ctx.lastMouseMoveUs < kMoveIntervalUs)
            return false;
        ctx.lastMouseMoveUs = now;
        ImapTPSet(ctx.mouseTouchSlot, px, py, false);
        ImapTPSend();
        break;
    }
    default:
        break;
    }
    return true;
}

// The left button has no key here. Each call goes through imapHandleKey, so held state, counting
// and forwarding work as for the keyboard.
void buttonsAsKeys(int message, int wheel)
{
    switch (message) {
    case IMAP_MOUSE_RIGHT_DOWN:
        imapHandleKey(kImapKeyMouseRButton, 1);
        break;
    case IMAP_MOUSE_RIGHT_UP:
        imapHandleKey(kImapKeyMouseRButton, 0);
        break;
    case IMAP_MOUSE_MIDDLE_DOWN:
        imapHandleKey(kImapKeyMouseMButton, 1);
        break;
    case IMAP_MOUSE_MIDDLE_UP:
        imapHandleKey(kImapKeyMouseMButton, 0);
        break;
    case IMAP_MOUSE_X1_DOWN:
        imapHandleKey(kImapKeyMouseXButton1, 1);
        break;
    case IMAP_MOUSE_X1_UP:
        imapHandleKey(kImapKeyMouseXButton1, 0);
        break;
    case IMAP_MOUSE_X2_DOWN:
        imapHandleKey(kImapKeyMouseXButton2, 1);
        break;
    case IMAP_MOUSE_X2_UP:
        imapHandleKey(kImapKeyMouseXButton2, 0);
        break;
    case IMAP_MOUSE_WHEEL: {
        // A wheel step has no release of its own, so both halves are sent at once; a key left held
        // would make mappingKey ignore the next step. A wheel value of 0 counts as up.
        const ImapKeyCode key = wheel < 0 ? kImapKeyWheelDown : kImapKeyWheelUp;
        imapHandleKey(key, 1);
        imapHandleKey(key, 0);
        break;
    }
    default:
        break;
    }
}

// Percent of the window to pixels as the engine computes it, in single precision.
int toPixels(int size, float percent)
{
    const float pixels = float(size) * percent / 100.0f;
    // Converting a NaN or an out-of-range float to int is undefined, hence this test and the
    // clamp, whose bounds fit a 32-bit int. As an example, 25 percent of 1920 gives 480.
    if (!std::isfinite(pixels))
        return 0;
    return int(std::clamp(pixels, -1e9f, 1e9f));
}

} // namespace

int imapHandleKey(int code, int pressed)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // The hook is told in addition to the normal handling below, not instead of it, and runs with
    // the engine lock held.
    if (ctx.gamepadForward && imapIsGamepadKey(code)) {
        std::string name;
        ImapKeyCodeToName(code, name);
        XLOGD("Sending gamepadbutton keyname %s", name.c_str());
        if (auto hook = imapFrontEndHooks().gamepadKey)
            hook(name.c_str(), pressed != 0);
    }
    const ImapKeyCode key = foldModifier(code);
    const int state = ctx.state;
    // Must be read before any branch writes pressedKeys; afterwards a press would always look like
    // a repeat and nothing would be counted.
    const bool newPress = pressed && !imapKeyHeld(key);
    if (newPress)
        countPress(ctx, code, state);
    if (state == IMAP_STATE_OFF) {
        // Nothing is sent while off, but held keys are still tracked so that they are right when
        // the state changes.
        ctx.pressedKeys[key] = pressed != 0;
        return 0;
    }
    // Tested before the text and mapping states, so in this mode pad keys bypass both and reach no
    // primitive.
    if (ctx.gamepadMode != 0 && imapIsGamepadKey(key)) {
        ctx.pressedKeys[key] = pressed != 0;
        ImapSendNativeGamepadKey(key, pressed);
        ctx.nativeGamepadUsed = 1;
        return 0;
    }
    if (state == IMAP_STATE_TEXT || state == IMAP_STATE_PASS_THROUGH) {
        // Unlike mappingKey, this path has no held test, so repeated presses are passed on as
        // repeats.
        ctx.pressedKeys[key] = pressed != 0;
        if (state == IMAP_STATE_TEXT)
            textEntryKey(key, pressed);
        else
            ImapSendKeyToGuest(key, pressed);
        return 0;
    }
    mappingKey(ctx, key, pressed, newPress);
    return 0;
}

int imapHandleMouse(int message, int x, int y, int wheel)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // The position is stored as it came, before the clamp below, and the button flags are set
    // before leftButtonTouch reads leftDown.
    ctx.mouseX = x;
    ctx.mouseY = y;
    switch (message) {
    case IMAP_MOUSE_LEFT_DOWN:
        ctx.leftDown = true;
        break;
    case IMAP_MOUSE_LEFT_UP:
        ctx.leftDown = false;
        break;
    case IMAP_MOUSE_RIGHT_DOWN:
        ctx.rightDown = true;
        break;
    case IMAP_MOUSE_RIGHT_UP:
        ctx.rightDown = false;
        break;
    case IMAP_MOUSE_MIDDLE_DOWN:
        ctx.middleDown = true;
        break;
    case IMAP_MOUSE_MIDDLE_UP:
        ctx.middleDown = false;
        break;
    default:
        break;
    }
    if (ctx.mouseTouch) {
        // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
        // bounds. The far edge is included, so x equal to glWidth becomes 100 percent.
        x = std::clamp(x, 0, std::max(ctx.glWidth, 0));
        y = std::clamp(y, 0, std::max(ctx.glHeight, 0));
        // A move dropped for coming too soon ends here: the primitives do not see it either.
        if (!leftButtonTouch(ctx, message, x, y))
            return 0;
    }
    // Read once, so a handler that changes the state does not alter how the rest of this event is
    // treated.
    const bool mapping = ctx.state == IMAP_STATE_MAPPING;
    int result = 0;
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (!primitive->enabled || !primitive->takesMouse())
            continue;
        const bool wheelDriven
            = primitive->type == IMAP_PRIM_SCROLL || primitive->type == IMAP_PRIM_MOUSE_ZOOM;
        if (wheelDriven && !ctx.mouseTouch)
            continue;
        // Scroll works in every state as long as mouseTouch is on; the other types need the
        // mapping state.
        if (primitive->type != IMAP_PRIM_SCROLL && !mapping)
            continue;
        // Each primitive asked overwrites the result, so the caller gets that of the last one, or
        // 0 when none was asked.
        result = primitive->handleMouse(message, x, y, wheel);
    }
    if (mapping)
        buttonsAsKeys(message, wheel);
    return result;
}

int imapHandleEventMouse(int source, int message, float x, float y, int wheel)
{
    if (source < 0 || source >= kSources) {
        XLOGE("%s: Invalid auto mouse event src %d", "imapHandleEventMouse", source);
        return XERR_INVAL;
    }
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // Each source has its own slot, apart from mouseTouchSlot, so several can touch at once; -1
    // means no touch. It is a reference, so the changes below land in the context.
    int32_t& slot = ctx.sourceTouchSlots[size_t(source)];
    switch (message) {
    case IMAP_MOUSE_LEFT_DOWN:
        // A second press while this source is touching is ignored, so its slot is not overwritten
        // and lost.
        if (slot != -1)
            break;
        slot = ImapTPAlloc();
        ImapTPSet(slot, x, y, false);
        ImapTPSend();
        break;
    case IMAP_MOUSE_LEFT_UP:
        if (slot == -1)
            break;
        // The next press is accepted only when the slot reads -1 again, so the free has to reset
        // it through this pointer.
        ImapTPFree(&slot);
        ImapTPSend();
        break;
    case IMAP_MOUSE_MOVE:
        if (slot == -1)
            break;
        ImapTPSet(slot, x, y, false);
        ImapTPSend();
        break;
    case IMAP_MOUSE_RIGHT_DOWN:
    case IMAP_MOUSE_RIGHT_UP:
    case IMAP_MOUSE_WHEEL:
        // The touch calls above take percentages directly, but imapHandleMouse expects pixels: 50
        // percent of 1280 becomes 640. This also moves the stored mouse position.
        imapHandleMouse(message, toPixels(ctx.glWidth, x), toPixels(ctx.glHeight, y), wheel);
        break;
    default:
        break;
    }
    return 0;
}
