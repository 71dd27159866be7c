// The front end's services that are not in this build yet: popups are logged and answered at
// once with their button (so a fatal start still ends), the input window is a plain native
// child window the render library draws into, shortcuts consume nothing.
#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>
#include <QWindow>

#include "plr/PlrBackend.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrUi.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

QWindow* inputWindow = nullptr;

} // namespace

void plrAudioModelsInit() {}

void plrShortcutInit() {}

bool plrShortcutDispatch(int key, bool ctrl, bool alt, bool shift, bool win)
{
    return false;
}

PlrWindowHandle plrGetInputWindowHandle()
{
    return plrCtx().inputWindowHandle;
}

int plrCreateInputWindow(PlrWindowHandle parent, int x, int y, int width, int height)
{
    QQuickWindow* main = plrCtx().mainWindow;
    if (!main || main->winId() != parent) {
        XLOGE("%s: CreateWindowEx() failed: GetLastError() = %d\n", __func__, 1400);
        return -1;
    }
    const double dpr = plrDevicePixelRatio();
    inputWindow = new QWindow(main);
    inputWindow->setObjectName(QStringLiteral("plrNativeInputWindow"));
    inputWindow->setSurfaceType(QSurface::RasterSurface);
    inputWindow->setGeometry(qRound(x / dpr), qRound(y / dpr), qRound(width / dpr), qRound(height / dpr));
    inputWindow->create();
    plrCtx().inputWindowHandle = inputWindow->winId();
    return 0;
}

void plrMoveInputWindow(int x, int y, int width, int height)
{
    if (!inputWindow)
        return;
    const double dpr = plrDevicePixelRatio();
    inputWindow->setGeometry(qRound(x / dpr), qRound(y / dpr), qRound(width / dpr), qRound(height / dpr));
}

void plrShowInputWindow()
{
    if (inputWindow)
        inputWindow->show();
}

void plrSetInputWindowFocus()
{
    if (inputWindow && inputWindow->isVisible())
        inputWindow->requestActivate();
}

void plrToggleMouseCursorLock()
{
    XLOGI("%s: no cursor lock in this build", __func__);
}

void plrClipCursor(bool clip) {}

void plrEnableEcoMode(bool enable)
{
    XLOGI("%s: no eco mode in this build (%d)", __func__, enable);
}

void plrSetMute(bool mute)
{
    PlrMainContext& ctx = plrCtx();
    if (mute != ctx.muted && ctx.plrBackend)
        ctx.plrBackend->muteUnmuteVolume();
}

static void answerPopup(const QString& title, const QString& description, const QString& buttonText,
                        const PlrPopupAction& buttonAction, const PlrPopupAction& closeAction)
{
    XLOGI("Popup: title '%s', text '%s', button '%s'", title.toUtf8().constData(),
          description.toUtf8().constData(), buttonText.toUtf8().constData());
    const PlrPopupAction& action = plrCtx().hidden ? closeAction : buttonAction;
    if (!action)
        return;
    // Answered once the event loop runs, like a popup the user closes.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, action, Qt::QueuedConnection);
    else
        action();
}

void plrShowPopup(int type, const QString& title, const QString& description, const QString& image,
                  const QString& buttonText, PlrPopupAction buttonAction, PlrPopupAction closeAction,
                  const QString& hyperlinkText, PlrPopupAction hyperlinkAction)
{
    answerPopup(title, description, buttonText, buttonAction, closeAction);
}

void plrShowTwoButtonPopup(int type, const QString& title, const QString& description, const QString& image,
                           const QString& firstText, PlrPopupAction firstAction, const QString& secondText,
                           PlrPopupAction secondAction, PlrPopupAction closeAction, const QString& hyperlinkText,
                           PlrPopupAction hyperlinkAction)
{
    answerPopup(title, description, firstText, firstAction, closeAction);
}

bool plrIsAppInstallAllowed(const std::string& package)
{
    return true;
}

bool plrIsAppLaunchAllowed(const std::string& package)
{
    return true;
}

void plrInstallApk(const std::string& path)
{
    XLOGI("%s: no front end in this build to install %s", __func__, path.c_str());
}
