// The player's own front end for the reactions to guest calls: the window, the file exchange,
// the command line, the stop and the backend object.
#include <QMetaObject>
#include <QVariant>

#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/core/PlrStop.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/main/PlrBringUp.h"
#include "plr/main/PlrCmdLine.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrIme.h"
#include "plr/window/input/PlrInputWindow.h"

// Fills a table of callbacks and returns it by value; none of them runs while the table is being
// filled. Entries are either player functions assigned directly or small lambdas that adapt a
// call. The lambdas that need the backend, the main window or the input window look it up on each
// call, so the table keeps no pointer that could go stale.
PlrHcallFrontEnd plrHcallPlayerFrontEnd()
{
    PlrHcallFrontEnd f;
    f.findSettingsPage = plrFindSettingsPage;
    f.placeInputWindow = plrPlaceInputWindow;
    // The handle is fetched per call, as the caller passes only the position.
    f.moveImeCandidateWindow
        = [](int x, int y) { plrImeMoveCandidateWindow(plrGetInputWindowHandle(), x, y); };
    f.chooseExportFolder = plrChooseExportFolder;
    f.chooseImportFiles = plrChooseImportFiles;
    f.setHostClipboardText = plrSetHostClipboardText;
    f.applyOrientation = plrApplyOrientation;
    f.loadTranslations = [](const QString& locale) { plrLoadTranslations(locale); };
    f.removeTranslation = plrRemoveTranslation;
    f.setCustomMouseCursor = plrSetCustomMouseCursor;
    f.performCommandLineAction = plrPerformCommandLineAction;
    f.stopPlayer = plrStopPlayer;
    f.sendClipboardToGuest = plrSendClipboardToGuest;
    // Without a backend the request is dropped silently; the caller gets no result either way.
    f.launchCompanionLauncher = [] {
        if (PlrBackend* backend = plrCtx().objects.plrBackend)
            backend->launchTallowmersX();
    };
    // True only if the window exists, the by-name call succeeds and its result converts to true.
    // Qt cannot return a value through a queued call, so this must run on the window's own thread.
    f.openLaunchIntro = [] {
        QObject* window = plrMainWindowObject();
        QVariant shown;
        return window
            && QMetaObject::invokeMethod(window, "fOpenLaunchQyvWindow", Q_RETURN_ARG(QVariant, shown))
            && shown.toBool();
    };
    // An empty string means there is no backend yet to ask.
    f.mediaFolder = []() -> std::string {
        PlrBackend* backend = plrCtx().objects.plrBackend;
        return backend ? backend->getMediaFolder().toStdString() : std::string();
    };
    f.sharedFolder = plrGetSharedFolderPath;
    f.removeStagedApk
        = [](const std::string& name, std::error_code* error) { return plrRemoveStagedApk(name, error); };
    f.removeStagedImportFolder = [](const std::string& name, std::error_code* error) {
        return plrRemoveStagedImportFolder(name, error);
    };
    f.resolveExportPath = plrResolveExportPath;
    f.writeIconFile = plrWriteIconFile;
    return f;
}
