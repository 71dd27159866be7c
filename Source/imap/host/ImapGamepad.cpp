// The gamepad poll and the processing of pad states: button, D-pad, stick-direction and
// trigger keys, analog values for the stick-driven controls, and the pointer mode.
#include "imap/host/ImapGamepad.h"

#include <cmath>
#include <cstdio>

#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "xpl/Xlog.h"

// Each poll fills the four pad slots, compares every served slot with its previous state and turns
// the differences into named gamepad keys, while sticks and triggers also go on as analog values.
// Buttons are handled before sticks, because Start can switch the pointer mode and clear the
// sticks of the state being processed. In pointer mode the left stick and a few buttons drive the
// host mouse instead of the controls. The mode flags and stored states live in the engine context,
// so one pad's Start switches the mode for all pads.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Host mouse flags of the pointer mode's buttons.
constexpr uint32_t kLeftDown = 0x2;
constexpr uint32_t kLeftUp = 0x4;
constexpr uint32_t kRightDown = 0x8;
constexpr uint32_t kRightUp = 0x10;
// The pointer speeds up after moving this long.
constexpr int64_t kPointerBoostUs = 200'000;

// Bit j: pad slot j was served at the last poll.
// Engine lock held: the timer's poll and the pads' start and stop.
int g_connectedMask = 0;
// The last read made while no pad was connected.
// Engine lock held.
int64_t g_lastIdleReadUs = 0;

bool sameGamepadPart(const ImapGamepadState& a, const ImapGamepadState& b)
{
    // The packet number is left out because readPad derives it from this very comparison.
    return a.buttons == b.buttons && a.leftTrigger == b.leftTrigger && a.rightTrigger == b.rightTrigger
        && a.leftX == b.leftX && a.leftY == b.leftY && a.rightX == b.rightX && a.rightY == b.rightY;
}

void forward(const char* name, bool pressed, int pad)
{
    ImapGamepadForwardKey(ImapGamepadGetKeyCode(name, pad), pressed, pad);
}

// The followed gamepad mode: a disabled engine never runs native mode.
void followEngineState(ImapContext& ctx)
{
    // A state outside both ranges leaves the current mode as it is.
    const int state = ctx.state;
    if (state == IMAP_STATE_OFF)
        ctx.gamepadMode = 0;
    else if (state >= IMAP_STATE_MAPPING && state <= IMAP_STATE_PASS_THROUGH)
        ctx.gamepadMode = ctx.requestedGamepadMode;
    // Native mode and pointer mode exclude each other; clearing the flag before the pads are read
    // means no state of this poll is handled as mouse input.
    if (ctx.gamepadMode != 0)
        ctx.gamepadMouse = false;
}

// Reads pad slot j into the stored state; false when no device serves it (not processed).
bool readPad(ImapContext& ctx, int j, size_t& device)
{
    ImapGamepadBackend* backend = imapGamepadBackend();
    ImapGamepadState& stored = ctx.padStates[size_t(j)];
    ImapGamepadState state;
    // The pad-state family has first claim on the slot, since its pads are tied to their user
    // index.
    if (backend->xinputGetState(j, &state) == 0) {
        stored = state;
        ctx.padConnected[size_t(j)] = true;
        g_connectedMask |= 1 << j;
        return true;
    }
    ImapJoystickState joystick;
    // The device index moves on only after a successful read, so joysticks fill the free slots in
    // list order. With a pad-state pad in slot 0 and two joysticks, device 0 serves slot 1 and
    // device 1 serves slot 2.
    if (ImapGamepadGetDeviceState(device, &joystick) == 0) {
        // Starting from the stored state carries the packet number along, and a conversion that
        // writes nothing then counts as no change.
        ImapGamepadState converted = stored;
        ImapGamepadDinputToXinput(joystick, device, &converted);
        // An unchanged state keeps its packet number, as a pad-state pad's does.
        if (!sameGamepadPart(converted, stored)) {
            converted.packetNumber = stored.packetNumber + 1;
            stored = converted;
        }
        ctx.padConnected[size_t(j)] = true;
        g_connectedMask |= 1 << j;
        ++device;
        return true;
    }
    g_connectedMask &= ~(1 << j);
    // A device that went away was removed from the list: the next one moved into its index.
    if (!ctx.padConnected[size_t(j)])
        return false;
    // Processing the zeroed state releases whatever the pad held.
    ctx.padConnected[size_t(j)] = false;
    // This happens once per loss: padConnected is now false, so later polls return false above
    // until something serves the slot again.
    stored = {};
    return true;
}

void pointerButton(bool pressed, uint32_t down, uint32_t up)
{
    imapHostSendMouse(pressed ? down : up, 0);
}

void startButton(ImapContext& ctx, ImapGamepadState& next, bool pressed, int pad)
{
    if (ctx.gamepadMode == 0) {
        // next is the stored state, so the zeros are also what the next poll compares with. A
        // stick still pushed then shows up as a fresh change from rest.
        next.leftX = next.leftY = next.rightX = next.rightY = 0;
        if (pressed) {
            // Only the press toggles; the release runs through the same code with the mode already
            // settled.
            ctx.gamepadMouse = !ctx.gamepadMouse;
            ctx.gamepadMouseMoving = false;
        }
    }
    if (ctx.gamepadMouse) {
        // Stick keys are not updated in pointer mode, so a direction held on entry would stay
        // pressed without this release. The return below also keeps Start itself from being
        // forwarded while the mode is on.
        ImapResetGamepadPrimitives();
        ImapGamepadReleaseStickKeys(pad);
        if (ctx.gamepadMode != 0)
            XLOGW("BUG: GamepadInMouseMode should be false in native gamepad mode");
        return;
    }
    XLOGD("GAMEPAD: Native gamepad mode detected.....");
    forward("GamepadStart", pressed, pad);
}

void buttons(ImapContext& ctx, uint16_t changed, ImapGamepadState& next, int pad)
{
    struct Key {
        uint16_t bit;
        const char* name;
    };
    static const Key kKeys[] = {
        { IMAP_PAD_DPAD_UP, "GamepadDpadUp" },
        { IMAP_PAD_DPAD_DOWN, "GamepadDpadDown" },
        { IMAP_PAD_DPAD_LEFT, "GamepadDpadLeft" },
        { IMAP_PAD_DPAD_RIGHT, "GamepadDpadRight" },
        { IMAP_PAD_START, "GamepadStart" },
        { IMAP_PAD_BACK, "GamepadBack" },
        { IMAP_PAD_LEFT_THUMB, "GamepadLeftThumb" },
        { IMAP_PAD_RIGHT_THUMB, "GamepadRightThumb" },
        { IMAP_PAD_LEFT_SHOULDER, "GamepadLeftShoulder" },
        { IMAP_PAD_RIGHT_SHOULDER, "GamepadRightShoulder" },
        { IMAP_PAD_A, "GamepadA" },
        { IMAP_PAD_B, "GamepadB" },
        { IMAP_PAD_X, "GamepadX" },
        { IMAP_PAD_Y, "GamepadY" },
    };
    // Table order matters: Start comes before the thumb, shoulder and letter buttons. If Start and
    // A go down in the same state, the mode switches first and A already acts as a mouse button.
    for (const Key& key : kKeys) {
        if (!(changed & key.bit))
            continue;
        const bool pressed = (next.buttons & key.bit) != 0;
        switch (key.bit) {
        case IMAP_PAD_START:
            startButton(ctx, next, pressed, pad);
            break;
        case IMAP_PAD_BACK:
            // Back is the guest's own button: mapped mode has no use for it.
            if (ctx.gamepadMode != 0)
                forward(key.name, pressed, pad);
            break;
        case IMAP_PAD_LEFT_THUMB:
        case IMAP_PAD_A:
            if (ctx.gamepadMouse)
                pointerButton(pressed, kLeftDown, kLeftUp);
            else
                forward(key.name, pressed, pad);
            break;
        case IMAP_PAD_B:
            if (ctx.gamepadMouse)
                pointerButton(pressed, kRightDown, kRightUp);
            else
                forward(key.name, pressed, pad);
            break;
        default:
            forward(key.name, pressed, pad);
            break;
        }
    }
}

void triggerKey(uint8_t before, uint8_t after, const char* name, int pad)
{
    // Only crossing the threshold makes a key event: 29 to 30 is a press, 30 to 200 is nothing, 30
    // to 29 is a release.
    const bool was = before >= kImapTriggerThreshold;
    const bool is = after >= kImapTriggerThreshold;
    if (was != is)
        forward(name, is, pad);
}

// A stick component in -1..1, 0 inside the dead zone.
void normalise(int16_t x, int16_t y, double deadZone, double* nx, double* ny)
{
    // The dead zone is a circle around the centre, not a limit per axis. A stick at (6000, 6000)
    // has length 8485, which is outside the left stick's zone of 7849 but still at rest for the
    // right stick's 8689.
    if (std::hypot(double(x), double(y)) < deadZone) {
        *nx = *ny = 0;
        return;
    }
    const auto component = [](int16_t v) { return v < 0 ? v / 32767.0 : v / 32768.0; };
    *nx = component(x);
    *ny = component(y);
}

float triggerValue(uint8_t t)
{
    // The value is not rescaled above the threshold, so it jumps from 0 at 29 to about 0.118 at
    // 30.
    return t >= kImapTriggerThreshold ? float(t) / 255.0f : 0.0f;
}

} // namespace

int imapGamepadConnectedMask()
{
    return g_connectedMask;
}

void imapGamepadResetPoll()
{
    // With the idle time back at 0 the next poll reads at once instead of waiting out the idle
    // interval.
    g_connectedMask = 0;
    g_lastIdleReadUs = 0;
}

void ImapGamepadPollState()
{
    ImapContext& ctx = imapCtx();
    if (!ctx.gamepadInitialized)
        return;
    followEngineState(ctx);
    // Reading is throttled only while no pad is connected; a time of 0 means no idle read has been
    // made yet.
    if (g_connectedMask == 0) {
        const int64_t now = imapNowUs();
        if (g_lastIdleReadUs != 0 && now - g_lastIdleReadUs < kImapIdlePadReadUs)
            return;
        g_lastIdleReadUs = now;
    }
    imapGamepadBackend()->beginPoll();
    const int before = g_connectedMask;
    size_t device = 0;
    for (int j = 0; j < kImapPads; ++j) {
        // This has to be a copy, because readPad overwrites the slot in place.
        const ImapGamepadState previous = ctx.padStates[size_t(j)];
        if (!readPad(ctx, j, device))
            continue;
        // Unchanged states are processed too: a stick held still must keep moving the pointer and
        // feeding its analog value. With detection off the states are still stored, so changes
        // made meanwhile are not replayed later.
        if (ctx.gamepadDetection)
            ImapGamepadProcessNewState(previous, ctx.padStates[size_t(j)], j, false);
    }
    // The hook runs on each change of the mask but learns only whether any pad is left: going from
    // 0x1 to 0x3 reports true again.
    if (g_connectedMask != before) {
        XLOGI("Connected gamepads 0x%x (were 0x%x)", unsigned(g_connectedMask), unsigned(before));
        if (auto hook = imapFrontEndHooks().gamepadConnectionChanged)
            hook(g_connectedMask != 0);
    }
}

void ImapGamepadProcessNewState(
    const ImapGamepadState& previous, ImapGamepadState& next, int pad, bool injected)
{
    ImapContext& ctx = imapCtx();
    ImapLockGuard lock(ctx.lock);
    // The exclusive or leaves exactly the buttons that differ. This call may clear the sticks in
    // next, so the analog comparison has to come after it.
    if (const uint16_t changed = previous.buttons ^ next.buttons)
        buttons(ctx, changed, next, pad);
    const bool analogChanged = previous.leftTrigger != next.leftTrigger
        || previous.rightTrigger != next.rightTrigger || previous.leftX != next.leftX
        || previous.leftY != next.leftY || previous.rightX != next.rightX || previous.rightY != next.rightY;
    const ImapMacroHooks macro = imapMacroHooks();
    // Only purely analog changes are recorded here, since button changes reach the recorder
    // through the key hook in ImapGamepadForwardKey. Injected states are skipped so that playback
    // does not record itself.
    if (!injected && previous.buttons == next.buttons && analogChanged && macro.recordGamepadAnalog)
        macro.recordGamepadAnalog(next.packetNumber, next.buttons, next.leftTrigger, next.rightTrigger,
            next.leftX, next.leftY, next.rightX, next.rightY);
    // In pointer mode the stick directions make no keys, while the triggers below still do.
    if (!ctx.gamepadMouse) {
        if (previous.leftX != next.leftX || previous.leftY != next.leftY)
            ImapGamepadStickKeys(ImapGamepadStickToDirection(previous.leftX, previous.leftY, true),
                ImapGamepadStickToDirection(next.leftX, next.leftY, true), true, pad);
        if (previous.rightX != next.rightX || previous.rightY != next.rightY)
            ImapGamepadStickKeys(ImapGamepadStickToDirection(previous.rightX, previous.rightY, false),
                ImapGamepadStickToDirection(next.rightX, next.rightY, false), false, pad);
    }
    triggerKey(previous.leftTrigger, next.leftTrigger, "GamepadLTrigger", pad);
    triggerKey(previous.rightTrigger, next.rightTrigger, "GamepadRTrigger", pad);
    ImapAnalog analog;
    analog.pad = pad;
    normalise(next.leftX, next.leftY, kImapLeftStickDeadZone, &analog.leftX, &analog.leftY);
    normalise(next.rightX, next.rightY, kImapRightStickDeadZone, &analog.rightX, &analog.rightY);
    // Pointer mode ends here, so the stick-driven controls get no analog values while it is on.
    if (ctx.gamepadMouse) {
        ImapGamepadHandleMouseMove(analog.leftX, analog.leftY);
        return;
    }
    analog.leftTrigger = triggerValue(next.leftTrigger);
    analog.rightTrigger = triggerValue(next.rightTrigger);
    analog.rawLeftTrigger = next.leftTrigger;
    analog.rawRightTrigger = next.rightTrigger;
    analog.rawLeftX = next.leftX;
    analog.rawLeftY = next.leftY;
    analog.rawRightX = next.rightX;
    analog.rawRightY = next.rightY;
    ImapHandleGamepadAnalog(analog);
}

int ImapGamepadStickToDirection(int x, int y, bool leftStick)
{
    const double deadZone = leftStick ? kImapLeftStickDeadZone : kImapRightStickDeadZone;
    if (std::hypot(double(x), double(y)) < deadZone)
        return 0;
    // The angle runs from -pi to pi with y pointing up. For (10000, 10000) it is pi/4, which falls
    // between pi/8 and 3pi/8 and gives up and right together.
    const double a = std::atan2(double(y), double(x));
    const double eighth = M_PI / 8;
    // Sectors open below and closed above, from the right counter-clockwise.
    if (a > -eighth && a <= eighth)
        return IMAP_STICK_RIGHT;
    if (a > eighth && a <= 3 * eighth)
        return IMAP_STICK_UP | IMAP_STICK_RIGHT;
    if (a > 3 * eighth && a <= 5 * eighth)
        return IMAP_STICK_UP;
    if (a > 5 * eighth && a <= 7 * eighth)
        return IMAP_STICK_UP | IMAP_STICK_LEFT;
    // The left sector lies across the jump from pi to -pi, hence the "or". Past this test the
    // angle is above -7pi/8 and at most -pi/8, so the remaining sectors need only their upper
    // bound.
    if (a > 7 * eighth || a <= -7 * eighth)
        return IMAP_STICK_LEFT;
    if (a <= -5 * eighth)
        return IMAP_STICK_DOWN | IMAP_STICK_LEFT;
    if (a <= -3 * eighth)
        return IMAP_STICK_DOWN;
    return IMAP_STICK_DOWN | IMAP_STICK_RIGHT;
}

void ImapGamepadStickKeys(int oldBits, int newBits, bool leftStick, int pad)
{
    // clang-format off
    static const char* const kLeft[] = { "GamepadLStickUp", "GamepadLStickDown", "GamepadLStickLeft",
        "GamepadLStickRight" };
    static const char* const kRight[] = { "GamepadRStickUp", "GamepadRStickDown", "GamepadRStickLeft",
        "GamepadRStickRight" };
    // The name arrays follow the bit order up 1, down 2, left 4, right 8, so index i belongs to
    // bit 1 << i. Going from right (8) to up and right (9) changes only bit 1: up is pressed and
    // right stays held without a new event.
    const int changed = oldBits ^ newBits;
    for (int i = 0; i < 4; ++i) {
        const int bit = 1 << i;
        if (changed & bit)
            forward((leftStick ? kLeft : kRight)[i], (newBits & bit) != 0, pad);
    }
    // clang-format on
}

void ImapGamepadReleaseStickKeys(int pad)
{
    // Releases are sent for both sticks whether or not a direction was held, so no record of held
    // directions is needed.
    for (const char* name : { "GamepadLStickUp", "GamepadRStickUp", "GamepadLStickDown", "GamepadRStickDown",
             "GamepadLStickLeft", "GamepadRStickLeft", "GamepadLStickRight", "GamepadRStickRight" })
        forward(name, false, pad);
}

int ImapGamepadGetKeyCode(const char* name, int pad)
{
    char full[50];
    // Pad 0 uses the bare name and the others a suffix, as in GamepadA and GamepadA.2.
    if (pad == 0)
        std::snprintf(full, sizeof full, "%s", name);
    else
        std::snprintf(full, sizeof full, "%s.%d", name, pad);
    int code = 0;
    ImapKeyNameToCode(full, &code);
    XLOGD("Keycode for gamepad key %s : %d", name, code);
    return code;
}

void ImapGamepadForwardKey(int code, bool pressed, int pad)
{
    const ImapMacroHooks macro = imapMacroHooks();
    // Injected states come from macro playback: recording them again would echo them.
    if (pad == kImapInjectedPad || !macro.keyTap)
        imapHandleKey(code, pressed ? 1 : 0);
    else
        macro.keyTap(code, pressed);
}

void ImapGamepadHandleMouseMove(double x, double y)
{
    ImapContext& ctx = imapCtx();
    // This is the squared length; it is exactly 0 inside the dead zone, because normalise sets
    // both components to 0 there.
    const double m = x * x + y * y;
    const int64_t now = imapNowUs();
    if (m == 0) {
        // A stick at rest leaves the pointer where it is.
        ctx.gamepadMouseMoving = false;
        return;
    }
    if (!ctx.gamepadMouseMoving) {
        // The speed-up is timed from the first call that finds the stick moved; returning to rest
        // clears the flag and so restarts the count.
        ctx.gamepadMouseSince = now;
        ctx.gamepadMouseMoving = true;
    }
    const int factor = now - ctx.gamepadMouseSince > kPointerBoostUs ? 2 : 1;
    // The step is 8 pixels per call, or 12 beyond a deflection of 0.8, doubled after the boost
    // time. A stick at x 0.9 held for 300 ms has step 24 and moves the pointer int(21.6) = 21
    // pixels.
    const int step = int(factor * (std::sqrt(m) > 0.8 ? 12 : 8));
    int px = 0, py = 0;
    if (!imapHostGetScreenCursor(&px, &py))
        return;
    const int cx = px + int(x * step);
    // Screen y grows downwards while the stick's y points up, hence the subtraction.
    const int cy = py - int(y * step);
    imapHostSetScreenCursor(cx, cy);
    XLOGD("prev (%d, %d) cur (%d, %d)", px, py, cx, cy);
}
