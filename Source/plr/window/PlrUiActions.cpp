// The five UI actions (back, home, recent apps, volume up and down) and volume settings as
// they reach the guest.
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrUi.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Scan codes of the guest keys behind Back, Home and Recent apps.
constexpr uint32_t kScanBack = 0xE06A, kScanHome = 0xE010, kScanRecentApps = 0xE019;

void pressAndRelease(uint32_t scanCode)
{
    InpService& input = plrCtx().start.input;
    inpSendKey(input, scanCode, true);
    inpSendKey(input, scanCode, false);
}

// Volume steps read the player's own record of the guest's volume (the guest's reports keep
// it), never the side bar's QML properties from another thread. The new level goes through the
// volume tap like the side bar's setting, so a recording holds it and synchronised instances
// take the same level instead of stepping their own.
void stepVolume(int delta)
{
    const PlrMainContext& ctx = plrCtx();
    const int level = ctx.shared.volume, max = ctx.shared.maxVolume;
    if (delta > 0 && level >= max) {
        XLOGW("Current volume already maximum!");
        return;
    }
    if (delta < 0 && level <= 0) {
        XLOGW("Current volume already minimum!");
        return;
    }
    mnsHandleUiVolumeSet(false, level + delta, max);
}

// Macro playback and mirrored input reach the guest here too: nothing while a modal window
// holds guest input.
bool heldBack(const char* what)
{
    if (!imapGuestInputHeld())
        return false;
    XLOGI("%s: not sent to the guest while a modal window is open", what);
    return true;
}

} // namespace

const char* plrUiActionName(int action)
{
    static const char* const names[] = { "UiBack", "UiHome", "UiRecentApps", "UiVolumeUp", "UiVolumeDown" };
    return action >= 0 && action < 5 ? names[action] : nullptr;
}

void plrInjectUiEvent(int action)
{
    if (heldBack(__func__))
        return;
    switch (action) {
    case PLR_UI_BACK:
        pressAndRelease(kScanBack);
        break;
    case PLR_UI_HOME:
        pressAndRelease(kScanHome);
        break;
    case PLR_UI_RECENT_APPS:
        pressAndRelease(kScanRecentApps);
        break;
    case PLR_UI_VOLUME_UP:
        stepVolume(+1);
        break;
    case PLR_UI_VOLUME_DOWN:
        stepVolume(-1);
        break;
    default:
        break;
    }
}

int plrScaleVolume(int level, int maxLevel, int guestMax)
{
    if (maxLevel == guestMax)
        return level;
    // A scale of 0 would divide by zero: its setting is the guest's lowest level.
    return maxLevel > 0 ? int(float(level) / float(maxLevel) * float(guestMax)) : 0;
}

void plrInjectUiVolumeSetEvent(bool mute, int level, int maxLevel)
{
    if (heldBack(__func__))
        return;
    const int volume = plrScaleVolume(level, maxLevel, plrCtx().shared.maxVolume);
    gcallPost(__func__, [mute, volume] { return gcallSetVolumeRpc(mute, volume); });
}

void plrOnGamepadConnectionChanged(bool connected)
{
    if (connected)
        plrCallMainWindow("fGamepadDetectionMessage");
    kmmOnGamepadConnectionChanged(connected);
}
