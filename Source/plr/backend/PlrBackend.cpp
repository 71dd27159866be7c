// The player backend object: its properties, the window slots and the slots that hand on to the
// other parts of the front end.
#include "plr/backend/PlrBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryFile>

#include <thread>

#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "mns/Mns.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/core/PlrStop.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "xpl/Xlog.h"

// Turns the QML window's requests into changes of the shared player context and calls to the main
// window, the input layer, the macro taps and the guest. The window slots keep the maximized,
// full-screen and cursor-lock flags in that context, and later slots read them back to choose a
// layout or window state. Opening and closing the settings window also starts and stops the
// watching of the host's sound devices. Key and volume-step events go through the macro taps,
// while the mute slots post their guest call directly.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr int kDefaultBootDurationMs = 30000;

} // namespace

PlrBackend::PlrBackend(QObject* parent)
    : QObject(parent)
{
    // Queued calls look argument types up by name, so both containers are registered under the
    // spelling used in the signatures.
    qRegisterMetaType<QVector<QVariant>>("QVector<QVariant>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
}

PlrBackend::~PlrBackend() = default;

void PlrBackend::setVersion(const QString& version)
{
    version_ = version;
    emit versionChanged();
}

void PlrBackend::setTitle(const QString& title)
{
    title_ = title;
    emit titleChanged();
}

void PlrBackend::setGlWinRectProperty(const QVector<QVariant>& rect)
{
    // An equal rectangle ends here, so a QML binding that writes back what it read raises no
    // further change signal.
    if (rect == glWinRect_)
        return;
    glWinRect_ = rect;
    emit glWinRectChanged();
}

void PlrBackend::setGlWinRect(int left, int top, int width, int height)
{
    glWinRect_ = { left, top, width, height };
    emit glWinRectChanged();
}

// ---- Window slots ----------------------------------------------------------------------------

void PlrBackend::setBackendUiParams(
    int glContainerLeft, int glContainerTop, int glContainerRight, int glContainerBottom, int minimumWidth)
{
    // The container is kept as four edges, unlike glWinRect, which holds left, top, width and
    // height.
    PlrMainContext& ctx = plrCtx();
    ctx.gui.glContainerLeft = glContainerLeft;
    ctx.gui.glContainerTop = glContainerTop;
    ctx.gui.glContainerRight = glContainerRight;
    ctx.gui.glContainerBottom = glContainerBottom;
    ctx.gui.minimumWidth = minimumWidth;
}

void PlrBackend::onMaximizeClicked()
{
    // The flag is set before the window is called, so whatever the call triggers already sees the
    // new state.
    plrCtx().gui.windowMaximized = true;
    plrCallMainWindow("fUiShowMaximized");
}

void PlrBackend::onRestoreClicked()
{
    plrCtx().gui.windowMaximized = false;
    plrCallMainWindow("fUiShowNormal");
}

void PlrBackend::setWindowMaximizedState(bool isMaximized)
{
    plrCtx().gui.windowMaximized = isMaximized;
}

void PlrBackend::setWindowMinimizedState(bool isMinimized)
{
    plrCtx().gui.windowMinimized = isMinimized;
}

void PlrBackend::onCloseClicked()
{
    plrStopPlayer(false, "Close_by_user", false);
}

void PlrBackend::onFullscreenClicked()
{
    PlrMainContext& ctx = plrCtx();
    // windowMaximized is left alone here, so it still tells which state to return to: maximized,
    // full screen, then maximized again.
    ctx.gui.fullscreen = !ctx.gui.fullscreen;
    if (ctx.gui.fullscreen)
        plrCallMainWindow("fUiShowFullscreen");
    else
        plrCallMainWindow(ctx.gui.windowMaximized ? "fUiShowMaximized" : "fUiShowNormal");
    // The insets changed: the display is laid out again also when the window keeps its size
    // (full screen entered from a maximized window on a screen without panels).
    plrPostToGui([] { plrPlaceInputWindow(); });
    // Computed from both flags: leaving full screen with the cursor still locked keeps edge
    // scrolling on. The clip follows the lock alone and is applied again after the mode change.
    imapEnableScrollOnEdge(ctx.gui.fullscreen || ctx.gui.mouseCursorLocked);
    plrClipCursor(ctx.gui.mouseCursorLocked);
}

void PlrBackend::onSidebarVisibilityChanged()
{
    if (plrCtx().gui.windowMaximized)
        plrPlaceInputWindow();
}

void PlrBackend::restartPlayer()
{
    plrRestartPlayer();
}

int PlrBackend::getBootDuration()
{
    // Zero or a negative value counts as not configured and gives the default.
    int duration = confGetInstanceI32("boot_duration");
    return duration > 0 ? duration : kDefaultBootDurationMs;
}

void PlrBackend::onLockMouseCursorClicked()
{
    plrToggleMouseCursorLock();
}

void PlrBackend::setSettingsWindowObject()
{
    PlrMainContext& ctx = plrCtx();
    QObject* found = ctx.objects.mainWindow ? plrFindMainWindowChild("settingsWindow") : nullptr;
    if (!found)
        XLOGE("settings window object not found!!");
    // A failed lookup stores null and stops the watch, so the pointer and the polling agree.
    ctx.gui.settingsWindow = found;
    plrAudioDevicesWatch(found != nullptr);
}

void PlrBackend::clearSettingsWindowObject()
{
    plrCtx().gui.settingsWindow = nullptr;
    // Does not block: the poller is told to end but not waited for, so a look in progress may
    // still post a refresh afterwards.
    plrAudioDevicesWatch(false);
}

int PlrBackend::getOrientation()
{
    const PlrMainContext& ctx = plrCtx();
    // A zero height counts as portrait rather than dividing by zero.
    if (ctx.start.fbHeight <= 0)
        return 1;
    // 0 is landscape and 1 portrait: 1920x1080 gives 0, 1080x1920 gives 1, and a square display
    // also gives 1.
    return double(ctx.start.fbWidth) / double(ctx.start.fbHeight) > 1.0 ? 0 : 1;
}

QString PlrBackend::getVmName()
{
    return QString::fromStdString(plrCtx().start.instanceName);
}

int PlrBackend::getInstancesCount()
{
    return int(confGetInstanceNames().size());
}

void PlrBackend::instanceConfigChanged()
{
    plrNotifyInstanceConfigChanged();
}

void PlrBackend::setPinToTop(bool isTopmost)
{
    XLOGI("%s: %d", __func__, isTopmost);
    kmmOverlaySetPinToTop(isTopmost);
}

void PlrBackend::logUIAction(const QString& buttonLocation, const QString& buttonName)
{
    XLOGI("%s: %s clicked", buttonLocation.toUtf8().constData(), buttonName.toUtf8().constData());
}

// Takes the space the work area lacks off one dimension, converted from physical pixels to DIP.
// With a 1080-pixel-high monitor, a work area ending at 1040 and dpr 1.25, the height loses 40 /
// 1.25 = 32.
void plrShrinkForTaskbar(const PlrRectL& m, const PlrRectL& w, double dpr, int* width, int* height)
{
    if (dpr <= 0)
        dpr = 1;
    if (m.top == w.top && m.bottom == w.bottom) {
        // Identical rectangles mean no space is reserved; the height still drops by one, so the
        // result is never the full size passed in.
        if (m.left == w.left && m.right == w.right) {
            *height -= 1;
            return;
        }
        // The quotient is truncated and at least 1 is taken: 3 pixels at dpr 2 give 1.5, then 1.
        int t = int(((m.right - m.left) - (w.right - w.left)) / dpr);
        *width -= t < 2 ? 1 : t;
        return;
    }
    // Reached whenever top or bottom differs, so only the height shrinks even if the sides differ
    // too.
    int t = int(((m.bottom - m.top) - (w.bottom - w.top)) / dpr);
    *height -= t < 2 ? 1 : t;
}

void PlrBackend::setMainWindowGeometryOnMaximized(int x, int y, int width, int height)
{
    QQuickWindow* window = plrCtx().objects.mainWindow;
    if (!window)
        return;
    QScreen* screen = window->screen();
    if (screen) {
        const double dpr = plrDevicePixelRatio();
        const QRect g = screen->geometry();
        const QRect a = screen->availableGeometry();
        // QRect::right() and bottom() name the last pixel inside, hence the + 1 for an exclusive
        // edge: a 1920-wide screen at 0 with dpr 1.5 ends at 1920 * 1.5 = 2880.
        auto physical = [dpr](const QRect& r) {
            return PlrRectL { int(r.left() * dpr), int(r.top() * dpr), int((r.right() + 1) * dpr),
                int((r.bottom() + 1) * dpr) };
        };
        // Adjusts the local width and height only; x and y stay as passed, and without a screen
        // the size does too.
        plrShrinkForTaskbar(physical(g), physical(a), dpr, &width, &height);
    }
    window->setGeometry(x, y, width, height);
}

// ---- UI actions and volume ------------------------------------------------------------------

// Until the macro tap records UI actions, a user's action goes straight to the guest.
// The UI actions go through the macro taps, which inject them first and then record them.
void PlrBackend::onBackClicked()
{
    mnsHandleUiEvent("UiBack");
}

void PlrBackend::onHomeClicked()
{
    mnsHandleUiEvent("UiHome");
}

void PlrBackend::onRecentAppsClicked()
{
    mnsHandleUiEvent("UiRecentApps");
}

void PlrBackend::onVolumeUp()
{
    mnsHandleUiEvent("UiVolumeUp");
}

void PlrBackend::onVolumeDown()
{
    mnsHandleUiEvent("UiVolumeDown");
}

void PlrBackend::requestSetVolume(bool isMuted, int volume, int maxVolume)
{
    mnsHandleUiVolumeSet(isMuted, volume, maxVolume);
}

void PlrBackend::forceMuteUnmute(bool isMute)
{
    PlrMainContext& ctx = plrCtx();
    // Stored before the guest call is queued, so a following muteUnmuteVolume toggles from this
    // value.
    ctx.shared.muted = isMute;
    int level = ctx.shared.volume;
    // Queued: QML never waits for the guest.
    gcallPost(__func__, [isMute, level] { return gcallSetVolumeRpc(isMute, level); });
}

void PlrBackend::muteUnmuteVolume()
{
    const PlrMainContext& ctx = plrCtx();
    // The shared flag is only read here: with muted true and volume 7, the guest is sent false and
    // 7. Both values are copied into the closure because it runs later.
    bool mute = !ctx.shared.muted;
    int level = ctx.shared.volume;
    gcallPost(__func__, [mute, level] { return gcallSetVolumeRpc(mute, level); });
}
