// The file choosers the guest asks for: files to import into the guest, and the folder an
// export from the guest is copied into.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QQuickWindow>

#include <mutex>

#include "plr/PlrContext.h"
#include "plr/PlrFiles.h"
#include "plr/PlrFilesInternal.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace fs = std::filesystem;

namespace {

std::mutex g_dialogsLock;
PlrFileDialogs g_dialogs;

QStringList nativeOpenFiles()
{
    return QFileDialog::getOpenFileNames(nullptr, QCoreApplication::translate("PlrFiles", "Choose File(s)"),
                                         QDir::homePath(), QStringLiteral("All Files (*)"));
}

QString nativeExistingFolder()
{
    return QFileDialog::getExistingDirectory(nullptr, QCoreApplication::translate("PlrFiles", "Choose a Folder"),
                                             QDir::homePath(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

PlrFileDialogs dialogs()
{
    std::lock_guard lock(g_dialogsLock);
    PlrFileDialogs d = g_dialogs;
    if (!d.openFiles)
        d.openFiles = nativeOpenFiles;
    if (!d.existingFolder)
        d.existingFolder = nativeExistingFolder;
    return d;
}

// A modal dialog leaves the focus elsewhere; the player window takes it back.
void reactivateMainWindow()
{
    if (QQuickWindow* window = plrCtx().mainWindow)
        window->requestActivate();
}

// The export's path relative to the shared folder, or "" when path does not start there.
std::string relativeToSharedFolder(const QString& path)
{
    const std::string shared = plrGetSharedFolderPath().string() + "/";
    const std::string full = path.toStdString();
    return full.compare(0, shared.size(), shared) == 0 ? full.substr(shared.size()) : std::string();
}

} // namespace

PlrFileDialogs plrSetFileDialogs(PlrFileDialogs dialogs)
{
    std::lock_guard lock(g_dialogsLock);
    std::swap(g_dialogs, dialogs);
    return dialogs;
}

void plrChooseImportFiles()
{
    const QStringList files = dialogs().openFiles();
    reactivateMainWindow();
    const std::string name = plrReserveImportFolder(PlrImportKind::Chooser);
    if (name.empty())
        return;
    const QDir folder(QString::fromStdString((plrGetSharedFolderPath() / name).string()));
    // A file that cannot be copied is left out; the guest imports the others.
    for (const QString& file : files)
        QFile::copy(file, folder.filePath(QFileInfo(file).fileName()));
    plrSendImportFolder(name);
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
    const QString target = dialogs().existingFolder();
    reactivateMainWindow();
    // A cancelled dialog copies nothing; the export is removed all the same, since nothing
    // else would ever remove it from the shared folder.
    if (!target.isEmpty() && utlCopyRecursive(source, target.toStdString()) != 0)
        XLOGW("%s: not every file of the export was copied to %s", __func__, target.toUtf8().constData());
    std::error_code ec;
    fs::remove_all(source, ec);
    if (ec)
        XLOGW("%s: the export %s could not be removed: %s", __func__, source.c_str(), ec.message().c_str());
}
