// Cursor lock, Esc and the small window controls; the window system's part is PlrCursorX11.
#include "plr/window/input/PlrCursor.h"

#include <QQuickWindow>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrBackendCall.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrInputWindow.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

// Keeps the cursor lock, full screen, edge scrolling and Esc in step with each other. The lock
// flag in the player context is the shared state: toggling it updates edge scrolling, the
// confinement and the QML, while releasing the clip and handling Esc depend on it. Changes of full
// screen, eco mode and mute are passed to the backend by slot name.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

bool ready()
{
    return plrGetState() == Ready;
}

void confine(bool clip)
{
    QRect rect = plrInputWindowScreenRect();
    // An empty rectangle releases the pointer even when clip is true: with width 0 the right edge
    // would lie left of the left edge, bounds the host's clamp cannot take.
    plrHostConfineCursor(clip && !rect.isEmpty() ? &rect : nullptr);
}

} // namespace

void plrClipCursor(bool clip)
{
    if (!clip && plrCtx().gui.mouseCursorLocked)
        return; // a locked cursor stays in the display whatever the input mapper releases
    confine(clip);
}

void plrEnableRawMouseInput(bool enable)
{
    uiEnableRawMouseInput(plrGetInputWindowHandle(), enable);
}

void plrShowCursor(bool show)
{
    plrPostToGui([show] { uiShowCursor(show); });
}

void plrUpdateEdgeScroll()
{
    PlrMainContext& ctx = plrCtx();
    imapEnableScrollOnEdge(ctx.gui.fullscreen || ctx.gui.mouseCursorLocked);
}

void plrToggleMouseCursorLock()
{
    if (!ready())
        return;
    PlrMainContext& ctx = plrCtx();
    // Flipped before the calls below, which read the new value.
    ctx.gui.mouseCursorLocked = !ctx.gui.mouseCursorLocked;
    plrUpdateEdgeScroll();
    confine(ctx.gui.mouseCursorLocked);
    plrCallMainWindow("fUiEnableMouseCursorLock", { ctx.gui.mouseCursorLocked });
}

bool plrHandleEscapeKey()
{
    PlrMainContext& ctx = plrCtx();
    // Full screen is tested first, so with both states on, one Esc leaves full screen and keeps
    // the lock.
    if (ctx.gui.fullscreen && confGetBool("wyr.enable_esc_fullscreen")) {
        if (ready())
            plrCallBackend("onFullscreenClicked");
        // Taken even when the player is not Ready, though nothing changes then.
        return true;
    }
    if (ctx.gui.mouseCursorLocked && confGetBool("wyr.enable_esc_mousecursor")) {
        plrToggleMouseCursorLock();
        return true;
    }
    return false;
}

void plrEnableEcoMode(bool enable)
{
    if (!ready())
        return;
    plrPostToGui([enable] {
        int fps = confGetInstanceI32("max_fps");
        // The configured max_fps stands unless eco mode is being enabled and a backend exists to
        // overwrite it.
        if (enable && plrBackendObject())
            QMetaObject::invokeMethod(plrBackendObject(), "getEcoModeMaxFps", Q_RETURN_ARG(int, fps));
        plrCallBackend("enableEcoMode", enable, fps);
        plrCallMainWindow("fToggleEcoMode", { enable });
    });
}

void plrSetMute(bool mute)
{
    // The slot takes no target state, so it is called only when the recorded state differs.
    if (mute != plrCtx().shared.muted)
        plrCallBackend("muteUnmuteVolume");
}

void plrOpenVolumePopup()
{
    if (plrCtx().gui.fullscreen)
        return; // no side bar in full screen
    plrCallMainWindowChild("sidebar", "fOpenVolumePopup", { true });
}

void plrToggleFullscreenWhenReady()
{
    if (ready())
        plrCallBackend("onFullscreenClicked");
}
