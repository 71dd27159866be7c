// The gamepad module's entry points until game controllers are read: no pads, nothing polled.
#include "imap/ImapGamepad.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

void ImapGamepadInit()
{
    XLOGI("No game controller backend in this build: gamepads are not read");
}

void ImapGamepadPollState() { }

void ImapGamepadEnableDetection(bool on)
{
    XLOGD("Gamepad detection %d: no game controller backend in this build", int(on));
}

void ImapGamepadStartEnumThread() { }

void ImapGamepadProcessNewState(
    const ImapGamepadState& previous, const ImapGamepadState& next, int slot, bool injected)
{
}
