// The player's own front end for the reactions to guest calls: the window, the file exchange,
// the command line, the stop and the backend object.
#include "plr/PlrBackend.h"
#include "plr/PlrCmdLine.h"
#include "plr/PlrContext.h"
#include "plr/PlrFiles.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrHcallFrontEnd.h"
#include "plr/PlrIme.h"
#include "plr/PlrInputWindow.h"
#include "plr/PlrStop.h"
#include "plr/PlrUi.h"

// Fills a table of callables through which the reactions to guest calls reach the player. Plain
// functions are assigned directly; lambdas stand where arguments are adapted or an object must be
// looked up. Those lookups happen at each call, not while the table is built, so it can be built
// before the backend object exists. Nothing is captured, and the table is returned by value.
PlrHcallFrontEnd plrHcallPlayerFrontEnd()
{
    PlrHcallFrontEnd f;
    f.findSettingsPage = plrFindSettingsPage;
    f.placeInputWindow = plrPlaceInputWindow;
    // The input window's handle is read at each call, so a handle that changes later is still
    // followed.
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
    f.launchCompanionLauncher = [] {
        if (PlrBackend* backend = plrCtx().objects.plrBackend)
            backend->launchTallowmersX();
    };
    // Without a backend the answer is an empty string, so a caller must check it before building a
    // path from it.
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
