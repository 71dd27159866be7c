// Engine start and stop, the lock, the state machine and the small configuring entry points.
#include <algorithm>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapSelect.h"
#include "imap/ImapTimer.h"
#include "imap/ImapTouch.h"
#include "imap/host/ImapGamepad.h"
#include "imap/host/ImapPointer.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/key/ImapKeySend.h"
#include "imap/lang/ImapExpr.h"
#include "imap/lang/ImapScript.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Brings the engine up and down and moves it between its states. imapLibInit fills the shared
// context under the lock and starts the timer thread last; imapLibFini stops that thread first and
// then empties the context. In between, imapSetState, imapEnable and imapHoldGuestInput work on
// the same three fields: the state, the state to resume and the hold flag. A change that pauses
// the mapping releases held keys before it writes the new state, so that the releases still take
// their normal path. The remaining entry points store a setting or pass one input on.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr int kGamepadModeEvent = 2;

// Turned into key codes once, by imapLibInit, which fills the context's extendedKeys from them.
const char* const kExtendedKeyNames[] = {
    "LWin",
    "RWin",
    "Apps",
    "Home",
    "End",
    "PgUp",
    "PgDn",
    "Left",
    "Right",
    "Up",
    "Down",
};

// Each key is a single bit, so a value with several bits set, such as 0x3, has no entry: a caller
// has to look up one bit at a time. Assigning the whole table drops what an earlier start left in
// it.
void fillRawButtonMessages(std::map<int32_t, int32_t>& table)
{
    table = {
        { 0x0, IMAP_MOUSE_MOVE },
        { 0x1, IMAP_MOUSE_LEFT_DOWN },
        { 0x2, IMAP_MOUSE_LEFT_UP },
        { 0x4, IMAP_MOUSE_RIGHT_DOWN },
        { 0x8, IMAP_MOUSE_RIGHT_UP },
        { 0x10, IMAP_MOUSE_MIDDLE_DOWN },
        { 0x20, IMAP_MOUSE_MIDDLE_UP },
        { 0x40, IMAP_MOUSE_X1_DOWN },
        { 0x80, IMAP_MOUSE_X1_UP },
        { 0x100, IMAP_MOUSE_X2_DOWN },
        { 0x200, IMAP_MOUSE_X2_UP },
        { 0x400, IMAP_MOUSE_WHEEL },
    };
}

// Every field back to its value at construction (the lock stays as it is).
void resetContext(ImapContext& ctx)
{
    ctx.initialized = 0;
    ctx.input = nullptr;
    ctx.guestInputHeld = false;
    ctx.state = 0;
    ctx.guestWidth = ctx.guestHeight = 0;
    ctx.orientation = 0;
    ctx.gamepadMode = ctx.requestedGamepadMode = 0;
    // The list owns the primitives. Plain pointers to them, such as orientationSequences, are
    // cleared further down, so the lock must be held until the function ends.
    ctx.primitives.clear();
    ctx.images.clear();
    ctx.package.clear();
    ctx.imageDetectionOff = false;
    ctx.pressedKeys.clear();
    ctx.touchPoints = {};
    ctx.touchDirty = false;
    ctx.mouseTouch = false;
    ctx.mouseTouchSlot = 0;
    ctx.lastMouseMoveUs = 0;
    // -1 stands for "no slot"; 0 would be a real one, and freeing it would lift somebody's touch.
    ctx.sourceTouchSlots = { -1, -1, -1, -1 };
    ctx.dpadReleased = {};
    ctx.dpadReleaseTime = {};
    ctx.glX = ctx.glY = ctx.glWidth = ctx.glHeight = 0;
    ctx.mouseAcceleration = false;
    ctx.mobaSkillCapture = nullptr;
    ctx.mobaDpadCapture = nullptr;
    ctx.mobaLastSkillTime = 0;
    ctx.gamepadMouse = false;
    ctx.injectedGamepadState = {};
    ctx.activeTags.clear();
    ctx.inflectionPoints.clear();
    ctx.alwaysForwardKeys.clear();
    ctx.extendedKeys.clear();
    ctx.mouseX = ctx.mouseY = 0;
    ctx.leftDown = ctx.middleDown = ctx.rightDown = false;
    ctx.scrollOnEdge = false;
    ctx.freeLookState = 0;
    ctx.brawlFlag = ctx.freeFireFlag = ctx.foxNextFlag = false;
    // -1 means that there is no state to resume: imapEnable(true) then leaves the state alone.
    ctx.resumeState = -1;
    ctx.rawButtonMessages.clear();
    ctx.pointerX = ctx.pointerY = 0;
    ctx.gamepadForward = false;
    ctx.keyPairs.clear();
    ctx.foundImages.clear();
    ctx.exprImageNames.clear();
    ctx.imagesById.clear();
    ctx.exclusiveActive.clear();
    ctx.orientationSequences = {};
    ctx.placements.clear();
    ctx.zoomOverride = ctx.mouseZoomOverride = ctx.scrollOverride = ctx.mouseZoomActive = false;
    ctx.pointTouchSlots.clear();
    ctx.keyPresses = ctx.keyPressesConsumed = ctx.keyPressesForwarded = ctx.nativeGamepadUsed = 0;
    ctx.keyPressCounts.clear();
    ctx.gamepadInitialized = false;
    ctx.gamepadDetection = false;
    ctx.gamepadEnumPending = false;
    ctx.padStates = {};
    ctx.padConnected = {};
    ctx.gamepadMouseSince = 0;
    ctx.gamepadMouseMoving = false;
}

// Calls the given member function on the enabled primitives in list order. It takes no lock, so
// callers hold the engine lock around it.
void forEachEnabled(void (ImapPrimitive::*hook)())
{
    ImapContext& ctx = imapCtx();
    for (size_t i = 0; i < ctx.primitives.size(); ++i) {
        ImapPrimitive* primitive = ctx.primitives[i].get();
        if (primitive->enabled)
            (primitive->*hook)();
    }
}

// Every touch the guest holds goes up, and the buttons count as released: the next press starts
// a new touch instead of moving the old one. Engine lock held.
void liftEveryTouch(ImapContext& ctx)
{
    // ImapTPFree sets the variable it is given to -1, so the owners of these slots also forget
    // them.
    ImapTPFree(&ctx.mouseTouchSlot);
    for (int32_t& slot : ctx.sourceTouchSlots)
        ImapTPFree(&slot);
    ctx.leftDown = ctx.middleDown = ctx.rightDown = false;
    // Controls that still hold a slot (a script's touch, a drag under way) lose it too.
    for (int32_t slot = 0; slot < kImapTouchSlots; ++slot) {
        // A copy is needed: ImapTPFree writes -1 through its argument, and given the loop counter
        // itself it would restart the loop forever.
        int32_t held = slot;
        ImapTPFree(&held);
    }
    // Inside a timer tick's batch ImapTPSend only stores the array; the flush after it makes the
    // lifts go out now, before the caller sets the hold flag that blocks sending.
    ImapTPSend();
    imapTPFlush();
}

// The byte length of the longest prefix of at most limit bytes that ends on a character.
size_t utf8Prefix(const std::string& text, size_t from, size_t limit)
{
    size_t end = std::min(text.size(), from + limit);
    if (end == text.size())
        return end - from;
    // text[end] is the first byte left out. While it is a continuation byte (binary 10xxxxxx) the
    // cut would split a character, so it moves back. With a limit of 125 and a two-byte character
    // at offsets 124 and 125, the piece becomes 124 bytes long.
    while (end > from && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    // When there is no character start to cut at, the full limit is taken: a length of 0 would
    // keep imapHandleImeText looping forever.
    return end > from ? end - from : limit;
}

} // namespace

int imapLibInit(
    InpService* input, int guestWidth, int guestHeight, int glX, int glY, int glWidth, int glHeight)
{
    ImapContext& ctx = imapCtx();
    confSetI32("wyr.status.imap_schema_version", kImapParserVersion);
    confCommit();
    // Read before the lock is taken, so the configuration access does not hold up other users of
    // the engine.
    const bool imageDetection = confGetBool("wyr.enable_image_detection");
    {
        ImapLockGuard lock(ctx.lock);
        // A modal window that came first keeps the mapping paused until it goes.
        ctx.state = ctx.guestInputHeld ? IMAP_STATE_OFF : IMAP_STATE_MAPPING;
        ctx.input = input;
        ctx.guestWidth = guestWidth;
        ctx.guestHeight = guestHeight;
        ctx.glX = glX;
        ctx.glY = glY;
        ctx.glWidth = glWidth;
        ctx.glHeight = glHeight;
        ctx.imageDetectionOff = !imageDetection;
        ctx.gamepadMode = 0;
        ctx.scrollOnEdge = false;
        ctx.orientationSequences = {};
        // A hold set before the start has paused nothing yet, so the state to resume is chosen
        // here: the mapping comes back with imapEnable(true) after the hold ends.
        ctx.resumeState = ctx.guestInputHeld ? IMAP_STATE_MAPPING : -1;
        XLOGI("Guest width %d, guest height %d", guestWidth, guestHeight);
        // Clears the touch points without sending anything. imapTPResetSent then marks the guest's
        // side as lifted too and drops a pending record; both are needed, or the next comparison
        // of the two arrays would find changes that never happened.
        imapTPLiftAll();
        imapTPResetSent();
        ctx.mouseTouch = true;
        ctx.mouseTouchSlot = -1;
        ctx.orientation = 0;
        ctx.leftDown = ctx.middleDown = ctx.rightDown = false;
        ctx.mobaSkillCapture = nullptr;
        ctx.mobaDpadCapture = nullptr;
        ctx.sourceTouchSlots = { -1, -1, -1, -1 };
        fillRawButtonMessages(ctx.rawButtonMessages);
        ctx.images.clear();
        // Entry points that test this flag and then take the lock can get past the test from here
        // on, but they wait at the lock until the setup below is complete.
        ctx.initialized = 1;
        const int64_t now = imapNowUs();
        // Sticks are numbered from 1. Each starts as released just now, so time measured since the
        // release begins at the start of the engine.
        for (int stick = 1; stick <= 8; ++stick) {
            ctx.dpadReleased[size_t(stick)] = true;
            ctx.dpadReleaseTime[size_t(stick)] = now;
        }
        imapResetNativeAxes();
        ctx.gamepadMouseMoving = false;
        ImapGamepadInit();
        ImapExprInit();
        ctx.alwaysForwardKeys = { "Esc" };
        ctx.extendedKeys.clear();
        for (const char* name : kExtendedKeyNames) {
            int code = 0;
            // A name without a key code is skipped, and the start goes on without it.
            if (ImapKeyNameToCode(name, &code) == 0)
                ctx.extendedKeys.insert(code);
        }
        ImapScriptInit();
        imapReadPointerCurve();
    }
    // Outside the lock and after all the setup, so the first tick finds a complete context. If the
    // thread cannot be created, the exception leaves from here with the engine already
    // initialised.
    if (imapTimerThreadEnabled())
        imapTimerStart();
    return 0;
}

void imapLibFini()
{
    // Must run without the engine lock: it joins the thread, and a tick under way needs that lock
    // to finish. A caller that holds the lock through imapLock would wait forever.
    imapTimerStop();
    // Before the lock: a running enumeration needs it to end.
    imapGamepadFini();
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    if (ctx.initialized) {
        // Off first: the unload's key releases then reach nothing and nobody.
        ctx.state = IMAP_STATE_OFF;
        imapUnloadCfg();
    }
    // Done even if the engine never started, which also clears a hold set before the start.
    resetContext(ctx);
}

// Takes the same lock as the guards in this code. The thread that holds it may take it again, as
// imapTimerTickAndLook does, but each call needs its own imapUnlock.
void imapLock()
{
    imapCtx().lock.lock();
}

void imapUnlock()
{
    imapCtx().lock.unlock();
}

void imapSetState(int state)
{
    XLOGI("Invoked ImapSetState with state %d\n", state);
    // Relies on IMAP_STATE_OFF being the lowest and IMAP_STATE_PASS_THROUGH the highest value.
    // State 0, which the context has before the start, cannot be set from outside.
    if (state < IMAP_STATE_OFF || state > IMAP_STATE_PASS_THROUGH) {
        XLOGE("Invalid state %d passed in ImapSetState\n", state);
        return;
    }
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    if (ctx.guestInputHeld) {
        // Taken up when the hold ends and the mapping resumes.
        ctx.resumeState = state;
        return;
    }
    const int old = ctx.state;
    // Runs while ctx.state still has its old value, so the releases are handled in the state in
    // which the keys were pressed. Otherwise a key held across the change could stay down.
    if (state == IMAP_STATE_OFF || state == IMAP_STATE_TEXT)
        ImapGenerateFakeKeyUps();
    if (old == IMAP_STATE_TEXT && (state == IMAP_STATE_MAPPING || state == IMAP_STATE_PASS_THROUGH))
        ImapGenerateFakeKeyUps();
    // Only leaving the mapping for pass-through or off calls the hook; a switch to text input
    // releases the keys but leaves the controls as they are.
    if (old == IMAP_STATE_MAPPING && (state == IMAP_STATE_PASS_THROUGH || state == IMAP_STATE_OFF)
        && ctx.initialized)
        forEachEnabled(&ImapPrimitive::leaveMapping);
    if (state == IMAP_STATE_OFF) {
        bool deactivated = false;
        // Images found on the screen count as gone once the engine is off, so the tags they
        // activated go with them. Tags that came from elsewhere stay active.
        for (const auto& [id, position] : ctx.foundImages) {
            if (ctx.activeTags.count(id)) {
                ImapDeactivateTag(id.c_str());
                deactivated = true;
            }
        }
        // Emptied before the selection runs, so no coordinate is moved to the position of an image
        // that no longer counts.
        ctx.foundImages.clear();
        if (deactivated)
            ImapSelectControls();
    }
    // Written last, since the steps above depend on the old state.
    ctx.state = state;
}

int imapGetState()
{
    return imapCtx().state.load();
}

// Waits for the lock, so during a start on another thread it answers only when the setup is done.
bool imapIsInitialized()
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    return ctx.initialized != 0;
}

// Hands out the context's own vector, not a copy. ImapSelectControls rebuilds it, so the caller
// keeps the engine lock for as long as it reads.
const std::vector<ImapControlPlacement>& imapControlPlacements()
{
    return imapCtx().placements;
}

void imapEnable(bool on)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    // The hold paused the mapping already; its state is the one to resume.
    if (ctx.guestInputHeld) {
        if (on)
            XLOGI("%s: key mapping stays off while guest input is held", __func__);
        return;
    }
    if (on) {
        // The state comes back before the controls are enabled, so their hooks already run in the
        // resumed state.
        if (ctx.resumeState != -1)
            ctx.state = ctx.resumeState.load();
        forEachEnabled(&ImapPrimitive::engineEnable);
        return;
    }
    // Saved before anything changes. Keys and controls then let go while the old state is still in
    // force, and only after that does the state become off.
    ctx.resumeState = ctx.state.load();
    ImapGenerateFakeKeyUps();
    forEachEnabled(&ImapPrimitive::engineDisable);
    ctx.state = IMAP_STATE_OFF;
}

void imapHoldGuestInput(bool hold)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    // Holds are not counted: after two calls with true, a single false ends the hold.
    if (ctx.guestInputHeld == hold)
        return;
    // Before the engine starts there is nothing to let go; its start keeps the hold.
    if (!ctx.initialized) {
        ctx.guestInputHeld = hold;
        return;
    }
    if (!hold) {
        // The flag has to fall before the catch-up, because touch records are dropped while it is
        // set. The mapping itself stays off until imapEnable(true).
        ctx.guestInputHeld = false;
        imapTPCatchUp();
        XLOGI("%s: guest input goes to the guest again", __func__);
        return;
    }
    // Paused as imapEnable(false) pauses, unless a pause came first (its state is the one to
    // resume): held keys go up through their controls while they still reach the guest.
    if (ctx.state != IMAP_STATE_OFF)
        ctx.resumeState = ctx.state.load();
    ImapGenerateFakeKeyUps();
    forEachEnabled(&ImapPrimitive::engineDisable);
    ctx.state = IMAP_STATE_OFF;
    // Comes before the flag is set: in the other order the lifts would be dropped and the guest
    // would keep its touches down for the entire hold.
    liftEveryTouch(ctx);
    ctx.guestInputHeld = true;
    XLOGI("%s: every touch lifted; nothing goes to the guest until the hold ends", __func__);
}

bool imapGuestInputHeld()
{
    return imapCtx().guestInputHeld;
}

// Replaces the state that the next imapEnable(true) takes up, without touching the current one; -1
// makes that call keep the state it finds.
void imapSetResumeState(int state)
{
    imapCtx().resumeState = state;
}

int imapHandleOrientation(int orientation)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return -1;
    ImapLockGuard lock(ctx.lock);
    if (orientation < 0 || orientation > 3) {
        XLOGE("Invalid orientation %d", orientation);
        return XERR_INVAL;
    }
    // Used when a touch point is next converted; points already placed are not turned. With
    // orientation 1, the point (30, 10) in percent becomes (90, 30).
    ctx.orientation = orientation;
    // The package that needs it gets an accelerometer sequence for portrait and landscape.
    ImapPrimitive* sequence = orientation <= 1 ? ctx.orientationSequences[size_t(orientation)] : nullptr;
    if (ctx.foxNextFlag && sequence)
        sequence->play();
    return 0;
}

int imapSetGlWindowParams(int x, int y, int width, int height)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return -1;
    ImapLockGuard lock(ctx.lock);
    ctx.glX = x;
    ctx.glY = y;
    // ImapSetTouchPoints divides by these sizes; while either is zero or less, its points get no
    // touch.
    ctx.glWidth = width;
    ctx.glHeight = height;
    XLOGI("GL Width %d, GL height %d", width, height);
    return 0;
}

void imapEnableScrollOnEdge(bool on)
{
    XLOGI("Scroll edge enabled: %d", int(on));
    // imapLibInit switches this off again, so it has to be called after the start.
    imapCtx().scrollOnEdge = on;
}

int imapHandleImeText(const std::string& text)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    // A text record holds 125 bytes: longer text goes out in pieces that end on a character.
    for (size_t from = 0; from < text.size();) {
        const size_t length = utf8Prefix(text, from, kInpTextMax);
        // Gathered touches go out first, so the guest gets a tap on a text field before the text
        // typed into it.
        imapTPFlush();
        if (InpService* input = imapGuestInput())
            inpSendText(*input, text.substr(from, length));
        from += length;
    }
    return 0;
}

void imapShake()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    // Press and release share one lock hold, so no timer tick on another thread falls between
    // them.
    imapHandleKey(kImapKeyShake, 1);
    imapHandleKey(kImapKeyShake, 0);
}

int ImapSetGamepadMode(int mode)
{
    ImapContext& ctx = imapCtx();
    // Compared before the check for a started engine, so asking for the mode already requested
    // returns 0 even then.
    if (mode == ctx.requestedGamepadMode)
        return 0;
    XLOGI("ImapSetGamepadMode: %d", mode);
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    ctx.gamepadMouse = false;
    ctx.gamepadMode = mode;
    ctx.requestedGamepadMode = mode;
    // Touches gathered so far belong to the old mode and go out before the guest hears of the new
    // one.
    imapTPFlush();
    for (int pad = 0; pad < 4 && ctx.input; ++pad)
        inpSendGamepadEvent(*ctx.input, kGamepadModeEvent, 0, mode, pad);
    return 0;
}

void imapEnableGamepadDetection(bool on)
{
    // The setting can only forbid detection: switching it off works whatever the setting says.
    ImapGamepadEnableDetection(on && confGetBool("wyr.enable_gamepad_detection"));
}

void imapSetGamepadState(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
    int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY)
{
    ImapContext& ctx = imapCtx();
    // The poll processes pad states on the timer thread under the same lock.
    ImapLockGuard lock(ctx.lock);
    // Copied before the overwrite, since the processing gets both the old and the new state.
    const ImapGamepadState previous = ctx.injectedGamepadState;
    ctx.injectedGamepadState
        = { packetNumber, buttons, leftTrigger, rightTrigger, leftX, leftY, rightX, rightY };
    ImapGamepadProcessNewState(previous, ctx.injectedGamepadState, kImapInjectedPad, true);
}

void imapSetGamepadButtonForward(bool on)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return;
    ImapLockGuard lock(ctx.lock);
    ctx.gamepadForward = on;
}
