// Bring-up of the player window: the backends its QML binds to, the hooks every room below is
// handed, the window itself and what starts once it shows.
#include "plr/main/PlrBringUp.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/host/ImapGamepad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/KmmSeams.h"
#include "mns/Mns.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/backend/PlrBackend.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/backend/PlrMediaFolderChoice.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrGameRules.h"
#include "plr/promotions/PlrBootScreen.h"
#include "plr/promotions/PlrPromotions.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "plr/window/PlrWindowGone.h"
#include "plr/window/PlrWindowGround.h"
#include "plr/window/PlrWindowHooks.h"
#include "plr/window/input/PlrDrop.h"
#include "plr/window/input/PlrInputWindow.h"
#include "plr/window/input/PlrUiFilter.h"
#include "ui/Ui.h"
#include "ui/UiBackend.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr const char* kPlayerVersion = "5.3.100.1064";
constexpr double kResizeBorderDip = 6.0;
constexpr int kFirstFrameLimitMs = 1000;
// A frame of the whole content takes longer: the first use of every control's look and text.
constexpr int kBarsPaintedLimitMs = 5000;

// Closes the open popups that close on a press elsewhere (menus and the like); whether one was
// open. The window system may leave the keyboard focus on the player window while one shows.
bool closeOpenPopups()
{
    bool closed = false;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->property("closeOnPressOutside").toBool()) {
            window->close();
            closed = true;
        }
    }
    return closed;
}

// A key-down is offered to the player shortcuts, then noted by the controls editor's key
// capture (which never consumes it); a key-up only to the key capture. Escape closes an open
// menu first and goes no further.
bool onKey(int action, unsigned keyIndex, bool repeat, bool ctrl, bool alt, bool shift, bool win)
{
    if (action != 1)
        return action == 2 && kmmOnKeyUp(int(keyIndex));
    static const unsigned escape = uiGetKeyIndex("Esc");
    if (keyIndex == escape && closeOpenPopups())
        return true;
    if (plrShortcutDispatch(int(keyIndex), ctrl, alt, shift, win)
        || mnsHandleShortcutKey(int(keyIndex), ctrl, alt, shift))
        return true;
    return kmmOnKeyDown(int(keyIndex), repeat, ctrl, alt, shift, win);
}

// The pointer's moves and presses reach the controls editor's pointer location (device-independent
// pixels, against the guest display's rectangle); nothing is consumed.
bool onMouse(int event, int x, int y, int reserved)
{
    if (event != UI_MOUSE_MOVE && event != UI_MOUSE_LBUTTON_DOWN && event != UI_MOUSE_RBUTTON_DOWN)
        return false;
    PlrMainContext& ctx = plrCtx();
    const double dpr = ctx.objects.mainWindow ? ctx.objects.mainWindow->devicePixelRatio() : 1.0;
    const QVector<QVariant> rect
        = ctx.objects.plrBackend ? ctx.objects.plrBackend->glWinRect() : QVector<QVariant>();
    if (rect.size() != 4 || dpr <= 0)
        return false;
    kmmEditorOnMouseEvent(event, x / dpr, y / dpr, rect[0].toDouble(), rect[1].toDouble(), rect[2].toDouble(),
        rect[3].toDouble());
    return false;
}

bool onDeviceChange()
{
    ImapGamepadStartEnumThread();
    if (plrCtx().gui.settingsWindow)
        plrStartAudioDeviceRefresh(false);
    return false;
}

void onActivation(bool active)
{
    kmmOnFocusChanged(active);
}

// The player window beside the controls editor while it is open, and back afterwards.
void setEditorHooks()
{
    KmmEditorHooks hooks;
    hooks.placePlayerWindow = [] { kmmWindowResize(); };
    hooks.restorePlayerWindow = [] {
        const QRect saved = kmmSavedPlayerGeometry();
        if (saved.isValid())
            plrSetMainWindowGeometry(saved.x(), saved.y(), saved.width(), saved.height());
        if (kmmPlayerWasMaximized())
            plrShowMaximized();
    };
    hooks.activatePlayerWindow = [] {
        if (QQuickWindow* window = plrCtx().objects.mainWindow)
            window->requestActivate();
    };
    hooks.showOverlay = [](bool show) { kmmToggleOverlayVisibility(show, false); };
    hooks.mergeCfg = [](const std::shared_ptr<KmmCfg>& downloaded, const std::string& package,
                         ImapCfgVerdict* refusal) { return kmmMergeCfg(downloaded, package, true, refusal); };
    hooks.openFolder = [](const QString& folder) { plrShowFolder(folder); };
    kmmEditorSetHooks(hooks);
}

// The window's bring-up stops here when the resource yields no window: a failed start.
int loadMainWindow()
{
    PlrMainContext& ctx = plrCtx();
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    engine->load(QUrl(QString::fromLatin1(kPlrMainWindowUrl)));
    const QList<QObject*> roots = engine->rootObjects();
    ctx.objects.rootObject = roots.isEmpty() ? nullptr : roots.first();
    ctx.objects.mainWindow = qobject_cast<QQuickWindow*>(ctx.objects.rootObject);
    if (!ctx.objects.mainWindow) {
        XLOGE("%s: %s gave no window", __func__, kPlrMainWindowUrl);
        return -1;
    }
    ctx.objects.mainWindow->setTitle(ctx.objects.plrBackend->title());
    kmmSetRootObject(ctx.objects.rootObject);
    return 0;
}

// Offscreen the window is drawn while its native side is made; where the window system exposes
// it later (X), the event loop runs for that alone: user input waits in the window system's
// queue, and what other threads hand to the GUI thread is held by the start-up. A window that
// is not shown, or that the window system does not expose in time, is not waited for.
void waitForFirstFrame(QQuickWindow* window, const std::atomic_bool& drawn)
{
    if (!window->isVisible())
        return;
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (drawn)
        return;
    QTimer::singleShot(kFirstFrameLimitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The bars' icons still being read (on Qt Quick's loader threads).
QList<QQuickItem*> iconsLoading(const QList<QQuickItem*>& bars)
{
    constexpr int kLoading = 2; // QQuickImageBase::Loading
    QList<QQuickItem*> loading;
    for (QQuickItem* bar : bars)
        for (QQuickItem* item : bar->findChildren<QQuickItem*>())
            if (item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading)
                loading.append(item);
    return loading;
}

// After the content is made the event loop runs for painting alone, as for the first frame,
// until a frame with the top bar and the side bar drawn, their icons included, is on the
// screen; the rest of the start-up comes after it. Not waited for without a first frame (a
// window the window system does not show).
void waitForBarsPainted(QQuickWindow* window, QObject* root)
{
    QList<QQuickItem*> bars;
    for (const char* name : { "topbar", "sidebar" })
        if (auto* bar = qvariant_cast<QQuickItem*>(root->property(name)))
            bars.append(bar);
    if (!window->isVisible() || bars.isEmpty())
        return;
    // A frame shows what the GUI thread had at its synchronisation: the bars are on the screen
    // once a frame swapped whose synchronisation came after their last change.
    struct Frames {
        std::atomic<int> syncs { 0 };
        std::atomic<int> swappedSyncs { -1 };
    };
    auto frames = std::make_shared<Frames>();
    QEventLoop loop;
    const auto synced = QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [frames] { ++frames->syncs; },
        Qt::DirectConnection);
    const auto swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [frames] { frames->swappedSyncs = frames->syncs.load(); }, Qt::DirectConnection);
    const auto wake = QObject::connect(
        window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    bool timedOut = false;
    QTimer::singleShot(kBarsPaintedLimitMs, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    const QMetaMethod quit
        = QEventLoop::staticMetaObject.method(QEventLoop::staticMetaObject.indexOfSlot("quit()"));
    int changedAt = frames->syncs;
    for (;;) {
        const QList<QQuickItem*> loading = iconsLoading(bars);
        if (loading.isEmpty() && frames->swappedSyncs > changedAt)
            break;
        std::vector<QMetaObject::Connection> statuses;
        for (QQuickItem* icon : loading) {
            const QMetaProperty status
                = icon->metaObject()->property(icon->metaObject()->indexOfProperty("status"));
            statuses.push_back(QObject::connect(icon, status.notifySignal(), &loop, quit));
        }
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        for (const QMetaObject::Connection& c : statuses)
            QObject::disconnect(c);
        if (timedOut)
            break;
        // An icon read since makes the frame that shows it the one to wait for.
        if (iconsLoading(bars).size() != loading.size())
            changedAt = frames->syncs;
    }
    QObject::disconnect(synced);
    QObject::disconnect(swapped);
    QObject::disconnect(wake);
    if (timedOut)
        XLOGW("Main window: bars not painted within %d ms", kBarsPaintedLimitMs);
    else
        XLOGI("Main window: bars painted");
}

// The window reaches the rooms above it only through these.
void setWindowHooks()
{
    PlrWindowHooks hooks;
    hooks.backendObject = []() -> QObject* { return plrCtx().objects.plrBackend; };
    hooks.setDisplayRect = [](int left, int top, int width, int height) {
        if (PlrBackend* backend = plrCtx().objects.plrBackend)
            backend->setGlWinRect(left, top, width, height);
    };
    hooks.setTitle = [](const QString& title) {
        if (PlrBackend* backend = plrCtx().objects.plrBackend)
            backend->setTitle(title);
    };
    hooks.retranslate = plrAudioModelsRetranslate;
    plrSetWindowHooks(std::move(hooks));
    plrSetDropActions({ plrInstallApk, plrImportFilesToGuest, {} });
}

void createBackends()
{
    PlrMainContext& ctx = plrCtx();
    ctx.objects.uiBackend = new UiBackend();
    ctx.objects.plrBackend = new PlrBackend();
    ctx.objects.plrBackend->setVersion(QString::fromLatin1(kPlayerVersion));
    ctx.objects.plrBackend->setTitle(QString::fromStdString(confGetInstanceString("display_name")));
    uiSetContextProperty(QStringLiteral("plrBackend"), ctx.objects.plrBackend);
    uiSetContextProperty(QStringLiteral("uiBackend"), ctx.objects.uiBackend);
    plrRegisterMediaFolderChoice();
    kmmUiInit();
    ctx.objects.kmmBackend = new KmmBackend();
    uiSetContextProperty(QStringLiteral("kmmBackend"), ctx.objects.kmmBackend);
    kmmSetPlayerWindowCalls({ plrShowNormal, plrSetMainWindowGeometry,
        [](const QString& text) { plrCallMainWindow("fShowToast", { text }); } });
    // Pad connections reach the window's message and key mapping through the front end.
    ImapFrontEndHooks hooks = imapFrontEndHooks();
    hooks.gamepadConnectionChanged = plrOnGamepadConnectionChanged;
    imapSetFrontEndHooks(hooks);
}

} // namespace

// The input window starts hidden under the boot screen and shows with the first app.
class PlrBootWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void onBootCompleteChanged()
    {
        QObject* root = plrCtx().objects.rootObject;
        if (root && root->property("pIsBootComplete").toBool()) {
            XLOGI("Boot screen: progress bar hidden");
            plrShowInputWindow();
            plrPlaceInputWindow();
            plrSetInputWindowFocus();
            plrInputWindowSendHeldKeys();
        }
    }
};

// ---- Bring-up --------------------------------------------------------------------------------

int plrUiInit(int fbWidth, int fbHeight)
{
    plrInitResources();
    setWindowHooks();
    PlrMainContext& ctx = plrCtx();
    ctx.start.fbWidth = fbWidth;
    ctx.start.fbHeight = fbHeight;
    uiSetQtRenderer(confGetString("wyr.qt_renderer"));
    if (fbWidth <= 0 || fbHeight <= 0)
        XLOGW("%s: guest display %dx%d has no size: laid out as a square", __func__, fbWidth, fbHeight);
    ctx.gui.fbAspect = float(plrSafeAspect(fbWidth, fbHeight));
    ctx.objects.nativeEventFilter = new PlrNativeEventFilter();
    QCoreApplication::instance()->installNativeEventFilter(ctx.objects.nativeEventFilter);
    plrWatchWindowsGone();
    uiSetEventCallbacks(onKey, onMouse, onDeviceChange, onActivation);
    setEditorHooks();
    createBackends();
    if (loadMainWindow() != 0)
        return -1;
    QObject::connect(ctx.objects.mainWindow, &QWindow::screenChanged, ctx.objects.mainWindow,
        [](QScreen*) { plrPlaceInputWindow(); });
    plrConnectClipboard();
    QObject::connect(ctx.objects.rootObject, SIGNAL(pIsBootCompleteChanged()),
        new PlrBootWatcher(ctx.objects.rootObject), SLOT(onBootCompleteChanged()));
    // The window's first frame, measured from outside by this line. It is logged on the thread
    // that swapped the frame (the render thread of a threaded render loop), once: the frame is on
    // the screen then, whatever the GUI thread is busy with.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    auto logged = std::make_shared<std::atomic_bool>(false);
    *firstFrame = QObject::connect(
        ctx.objects.mainWindow, &QQuickWindow::frameSwapped, ctx.objects.mainWindow,
        [firstFrame, logged] {
            if (logged->exchange(true))
                return;
            XLOGI("Main window: first frame");
            plrPostToGui([firstFrame] {
                QObject::disconnect(*firstFrame);
                // Reading the icon looks through the image plug-ins, which the first frame need not
                // wait for.
                QGuiApplication::setWindowIcon(
                    QIcon(QString::fromStdString(utlGetDataDir() + "Client/Assets/ProductLogo.png")));
            });
        },
        Qt::DirectConnection);
    ctx.gui.resizeBorder = int(std::lround(ctx.objects.mainWindow->devicePixelRatio() * kResizeBorderDip));
    // Placed before it shows: the window system maps it where it belongs, and no answer to a
    // first placement comes back after the start-up has moved on.
    plrRestoreGeometry();
    if (!ctx.shared.hidden)
        ctx.objects.mainWindow->show();
    ctx.objects.mainWindowHandle = ctx.objects.mainWindow->winId();
    // Where the window grows (beside the controls editor, a user's resize) its ground shows until
    // its next frame, not the window manager's frame under it.
    plrSetWindowGround(ctx.objects.mainWindow, ctx.objects.mainWindow->color());
    const double dpr = ctx.objects.mainWindow->devicePixelRatio();
    int err
        = plrCreateInputWindow(ctx.objects.mainWindowHandle, int(std::lround(dpr * ctx.gui.glContainerLeft)),
            int(std::lround(dpr * ctx.gui.glContainerTop)), fbWidth, fbHeight);
    // The content comes right after the first frame, before anything else reaches the window.
    waitForFirstFrame(ctx.objects.mainWindow, *logged);
    QMetaObject::invokeMethod(ctx.objects.rootObject, "fMakeContent");
    XLOGI("Main window: content made");
    if (*logged)
        waitForBarsPainted(ctx.objects.mainWindow, ctx.objects.rootObject);
    plrPlaceInputWindow();
    appcInit(ctx.start.instanceName);
    plrPromotionsInit(ctx.start.instanceName);
    plrGameRulesInit(ctx.start.instanceName);
    return err;
}

#include "PlrBringUp.moc"
