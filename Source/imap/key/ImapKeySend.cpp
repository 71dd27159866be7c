// Keys and native gamepad events to the guest.
#include "imap/key/ImapKeySend.h"

#include <array>
#include <string>

#include "imap/ImapContext.h"
#include "imap/ImapTouch.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"
#include "xpl/kbd/Xkbd.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Linux input codes of the native gamepad events.
constexpr int kEventButton = 0;
constexpr int kEventAxis = 1;
constexpr int kAbsX = 0;
constexpr int kAbsY = 1;
constexpr int kAbsZ = 2;
constexpr int kAbsRz = 5;
constexpr int kAbsGas = 9;
constexpr int kAbsBrake = 10;
constexpr int kAbsHat0X = 16;
constexpr int kAbsHat0Y = 17;

// Per pad and axis (left trigger, right trigger, lx, ly, rx, ry): the last value sent was not 0.
// Engine lock held, like every send.
std::array<std::array<bool, 6>, 4> g_axisActive {};

void sendAxis(int pad, int axis, int code, int value, bool active)
{
    imapTPFlush();
    InpService* input = imapGuestInput();
    if ((active || g_axisActive[size_t(pad)][size_t(axis)]) && input)
        inpSendGamepadEvent(*input, kEventAxis, code, value, pad);
    g_axisActive[size_t(pad)][size_t(axis)] = active;
}

} // namespace

int32_t ImapVkToScanCode(ImapKeyCode code)
{
    if (code < 0 || code >= kImapKeyMouseLButton)
        return 0;
    int32_t scan = int32_t(xkbdVirtualKeyToScanCode(uint32_t(code)));
    if (imapCtx().extendedKeys.count(code))
        scan |= 0xE000;
    return scan;
}

void ImapSendKeyToGuest(ImapKeyCode code, int32_t pressed)
{
    imapTPFlush(); // a touch asked for before the key reaches the guest before it
    const int32_t scan = ImapVkToScanCode(code);
    // Codes of 257 and up (mouse, shake, wheel, gamepad) and keys without a scan code stay here.
    InpService* input = imapGuestInput();
    if ((scan & 0xFF) == 0 || !input)
        return;
    inpSendKey(*input, uint32_t(scan), pressed != 0);
}

void ImapSendNativeGamepadKey(ImapKeyCode code, int32_t pressed)
{
    imapTPFlush();
    InpService* input = imapGuestInput();
    if (!imapIsGamepadKey(code))
        return;
    std::string name;
    ImapKeyCodeToName(code, name);
    int pad = 0;
    ImapSplitPadSuffix(name, &pad);
    struct Hat {
        const char* name;
        int code;
        int value;
    };
    // clang-format off
    static const Hat kHats[] = {
        { "GamepadDpadUp", kAbsHat0Y, -1 },
        { "GamepadDpadDown", kAbsHat0Y, 1 },
        { "GamepadDpadLeft", kAbsHat0X, -1 },
        { "GamepadDpadRight", kAbsHat0X, 1 },
    };
    // clang-format on
    for (const Hat& hat : kHats) {
        if (name == hat.name) {
            if (input)
                inpSendGamepadEvent(*input, kEventAxis, hat.code, pressed ? hat.value : 0, pad);
            return;
        }
    }
    int native = 0;
    if (ImapGamepadKeyToNative(name.c_str(), &native) != 0) {
        XLOGE("Couldn't find guest key for Gamepad key %s", name.c_str());
        return;
    }
    if (input)
        inpSendGamepadEvent(*input, kEventButton, native, pressed ? 1 : 0, pad);
}

void ImapSendNativeGamepadAnalog(int pad, uint8_t leftTrigger, uint8_t rightTrigger, int16_t leftX,
    int16_t leftY, int16_t rightX, int16_t rightY)
{
    if (pad < 0 || pad > 3)
        return;
    const bool leftPressed = (leftTrigger & 0x80) != 0;
    const bool rightPressed = (rightTrigger & 0x80) != 0;
    sendAxis(pad, 0, kAbsBrake, leftPressed ? 255 : 0, leftPressed);
    sendAxis(pad, 1, kAbsGas, rightPressed ? 255 : 0, rightPressed);
    sendAxis(pad, 2, kAbsX, leftX, leftX != 0);
    sendAxis(pad, 3, kAbsY, -int(leftY), leftY != 0);
    sendAxis(pad, 4, kAbsZ, rightX, rightX != 0);
    sendAxis(pad, 5, kAbsRz, -int(rightY), rightY != 0);
}

void imapResetNativeAxes()
{
    g_axisActive = {};
}
