// The file choosers the guest asks for: files to import into the guest, and the folder an
// export from the guest is copied into, both asked through the front end's file chooser. One
// chooser at a time, each opened without an event loop of its own: the guest decides how often
// it asks, so every request that arrives while a chooser is open is refused instead of stacking
// another modal dialog on the first.
#include <QCoreApplication>
#include <QQuickWindow>

#include <vector>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrSeam.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrFilesInternal.h"
#include "ui/dialogs/UiFileChooser.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileRegular.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace fs = std::filesystem;

namespace
{

// Any thread: the seam locks itself.
PlrSeam<PlrFileDialogs> g_dialogs;
// GUI thread only: a chooser is open and its answer has not arrived yet.
bool g_chooserOpen = false;

// Local paths of the chooser's answer.
std::vector<std::string> localPaths(const QList<QUrl>& chosen)
{
    std::vector<std::string> paths;
    for (const QUrl& url : chosen)
        if (std::string path = uiLocalFilePathOfUrl(url); !path.empty())
            paths.push_back(std::move(path));
    return paths;
}

void nativeOpenFiles(std::function<void(const std::vector<std::string>&)> done)
{
    UiFileRequest request;
    request.mode = UiFileRequest::Mode::OpenFiles;
    request.title = QCoreApplication::translate("PlrFiles", "Choose File(s)");
    request.nameFilters = QStringList { QStringLiteral("All Files (*)") };
    uiChooseFiles(request, [done = std::move(done)](const QList<QUrl>& chosen) { done(localPaths(chosen)); });
}

void nativeExistingFolder(std::function<void(const std::string&)> done)
{
    UiFileRequest request;
    request.mode = UiFileRequest::Mode::Folder;
    request.title = QCoreApplication::translate("PlrFiles", "Choose a Folder");
    uiChooseFiles(request, [done = std::move(done)](const QList<QUrl>& chosen) {
        const std::vector<std::string> paths = localPaths(chosen);
        done(paths.empty() ? std::string() : paths.front());
    });
}

PlrFileDialogs dialogs()
{
    PlrFileDialogs d = g_dialogs.get();
    if (!d.openFiles)
        d.openFiles = nativeOpenFiles;
    if (!d.existingFolder)
        d.existingFolder = nativeExistingFolder;
    return d;
}

// Takes the one chooser for caller; false (logged) while another is open.
bool claimChooser(const char* caller)
{
    if (g_chooserOpen) {
        XLOGW("%s: refused: a file chooser is already open", caller);
        return false;
    }
    g_chooserOpen = true;
    XLOGI("%s: file chooser open", caller);
    return true;
}

// The chooser's answer arrived: the next request may open one; the player window takes the
// focus back from the dialog.
void releaseChooser()
{
    g_chooserOpen = false;
    if (QQuickWindow* window = plrCtx().objects.mainWindow)
        window->requestActivate();
}

// The export's path relative to the shared folder, or "" when path does not start there.
std::string relativeToSharedFolder(const QString& path)
{
    const std::string shared = plrGetSharedFolderPath().string() + "/";
    const std::string full = path.toStdString();
    return full.compare(0, shared.size(), shared) == 0 ? full.substr(shared.size()) : std::string();
}

void importChosenFiles(const std::vector<std::string>& sources)
{
    const std::string name = plrReserveImportFolder(PlrImportKind::Chooser);
    if (name.empty())
        return;
    // Staged on a thread of its own: a copy takes its time, and the GUI thread never waits on it.
    xthrStart("plr-importfiles", [name, sources] {
        const fs::path folder = plrGetSharedFolderPath() / name;
        // A file that cannot be staged is left out; the guest imports the others.
        for (const std::string& source : sources)
            if (const fs::path file = fs::path(source).filename(); !file.empty())
                plrStageFile(source, (folder / file).string(), XFILE_ANY_SIZE);
        plrSendImportFolder(name);
    }).detach();
}

// Copies the export into target (nothing when target is empty) and removes it: nothing else
// would ever remove it from the shared folder.
void finishExport(const std::string& source, const std::string& target)
{
    if (!target.empty() && utlCopyRecursive(source, target) != 0)
        XLOGW("%s: not every file of the export was copied to %s", "plrChooseExportFolder", target.c_str());
    std::error_code ec;
    fs::remove_all(source, ec);
    if (ec)
        XLOGW("%s: the export %s could not be removed: %s", "plrChooseExportFolder", source.c_str(),
            ec.message().c_str());
}

} // namespace

PlrFileDialogs plrSetFileDialogs(PlrFileDialogs dialogs)
{
    return g_dialogs.replace(std::move(dialogs));
}

bool plrIsFileChooserOpen()
{
    return g_chooserOpen;
}

void plrChooseImportFiles()
{
    if (!claimChooser(__func__))
        return;
    dialogs().openFiles([](const std::vector<std::string>& files) {
        releaseChooser();
        importChosenFiles(files);
    });
}

void plrChooseExportFolder(const QString& path)
{
    // The export is named by the guest: it must lie strictly inside the shared folder, with no
    // link on the way, before anything is copied from it or removed.
    const std::string source = plrResolveExportPath(relativeToSharedFolder(path));
    if (source.empty()) {
        XLOGW("%s: refusing an export outside the shared folder: %s", __func__, path.toUtf8().constData());
        return;
    }
    // Refused like a cancelled chooser: the export does not linger in the shared folder.
    if (!claimChooser(__func__)) {
        finishExport(source, std::string());
        return;
    }
    dialogs().existingFolder([source](const std::string& target) {
        releaseChooser();
        finishExport(source, target);
    });
}
