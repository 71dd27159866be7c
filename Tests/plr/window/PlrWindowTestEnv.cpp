// The player window tests' main window and player-context set-up.
#include "PlrWindowTestEnv.h"

#include <QVariant>

#include "UiTestEnv.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrBackendCall.h"

namespace plrtest
{

namespace
{

// Each function passes its name and arguments to record() as text, for example
// "fOpenVolumePopup(true)", with several arguments separated by commas and no spaces; the tests
// compare these texts exactly. The two items are told apart by their objectName, so "sidebar" and
// "topbar" must stay as they are.
const char kMainWindowQml[] = R"qml(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: root
    width: 640; height: 400
    color: "#1c1c28"
    property var calls: []
    function record(text) { var c = calls; c.push(text); calls = c }
    function fShowSettingToast(text) { record("fShowSettingToast(" + text + ")") }
    function fOpenSettingsWindow() { record("fOpenSettingsWindow()") }
    function fOpenSyncOperationsWindow() { record("fOpenSyncOperationsWindow()") }
    function fOpenMacroManagerWindow() { record("fOpenMacroManagerWindow()") }
    function fOpenScreenTranslateWindow() { record("fOpenScreenTranslateWindow()") }
    function fUiEnableMouseCursorLock(locked) { record("fUiEnableMouseCursorLock(" + locked + ")") }
    function fToggleEcoMode(on) { record("fToggleEcoMode(" + on + ")") }
    function fShowImportFolderUnsupportedPopup() { record("fShowImportFolderUnsupportedPopup()") }
    function fSetDefaultAppSpecificBootBanner(file, title, details) {
        record("fSetDefaultAppSpecificBootBanner(" + file + "," + title + "," + details + ")")
    }
    Item {
        objectName: "sidebar"
        function fOpenVolumePopup(autoClose) { root.record("fOpenVolumePopup(" + autoClose + ")") }
        function fToggleGameControlsState(on) { root.record("fToggleGameControlsState(" + on + ")") }
        function fToggleGameControlsVisibility(on) { root.record("fToggleGameControlsVisibility(" + on + ")") }
        function fHandleInstallApkBtnClicked() { root.record("fHandleInstallApkBtnClicked()") }
        function fRequestMuteUnmute() { root.record("fRequestMuteUnmute()") }
        function fOpenControlsEditorWindow() { root.record("fOpenControlsEditorWindow()") }
        function fHandleScreenshotBtnClicked() { root.record("fHandleScreenshotBtnClicked()") }
        function fTrimMemoryClick() { root.record("fTrimMemoryClick()") }
    }
    Item {
        objectName: "topbar"
        function fShowClosePlrMsg() { root.record("fShowClosePlrMsg()") }
    }
}
)qml";

} // namespace

WindowFixture::WindowFixture()
{
    QString errors;
    QObject* object = uitest::create(QString(), {}, &errors, QByteArray(kMainWindowQml));
    window_ = qobject_cast<QQuickWindow*>(object);
    // The cast gives null both when loading failed and when the root is no window. Stopping here
    // with the QML errors is clearer than a crash later, as the other methods use window_
    // unchecked.
    if (!window_)
        qFatal("the test main window did not load: %s", qPrintable(errors));
    PlrMainContext& ctx = plrCtx();
    // The window is the root of the QML, so the same object serves as both.
    ctx.objects.rootObject = window_;
    ctx.objects.mainWindow = window_;
    plrSetBackendObject(&backend_);
}

WindowFixture::~WindowFixture()
{
    PlrMainContext& ctx = plrCtx();
    // The context is global, so its pointers are cleared before the window is deleted. The backend
    // is withdrawn as well, because backend_ is destroyed right after this body.
    ctx.objects.rootObject = nullptr;
    ctx.objects.mainWindow = nullptr;
    plrSetBackendObject(nullptr);
    delete window_;
}

QStringList WindowFixture::qmlCalls() const
{
    return window_->property("calls").toStringList();
}

void WindowFixture::clearQmlCalls()
{
    // Set to an empty list and not to an invalid value, because the next record() call pushes onto
    // it.
    window_->setProperty("calls", QVariantList());
}

} // namespace plrtest
