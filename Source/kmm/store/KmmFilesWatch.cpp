// Watching the key-mapping folders the instances of one data folder share: a file another instance
// stores is brought into the active configuration at once, so the game plays what the files hold.
#include <QCoreApplication>
#include <QFileSystemWatcher>

#include <atomic>

#include "imap/load/ImapLoad.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

struct FilesWatch {
    // Made on the GUI thread, which gets its signals; never destroyed before the application.
    QFileSystemWatcher* watcher = nullptr;
    // A look at the files is queued and has not begun: set on the GUI thread, cleared by the look.
    std::atomic<bool> pending { false };
};

// watcher: GUI thread only; pending: atomic.
FilesWatch& filesWatch()
{
    static FilesWatch watch;
    return watch;
}

// The folders' paths; the user files' folder is watched once it is there.
void watchFolders(QFileSystemWatcher& watcher)
{
    const QString folder = QString::fromStdString(imapCfgDir());
    for (const QString& path : { folder, folder + QStringLiteral("UserFiles") })
        if (!watcher.directories().contains(path))
            watcher.addPath(path);
}

// One look at a time is queued: a look that begins sees every change made before it.
void queueLook()
{
    FilesWatch& watch = filesWatch();
    if (watch.pending.exchange(true))
        return;
    kmmStoreQueue("kmm-filesync", [] {
        filesWatch().pending = false;
        kmmSyncActiveInTurn();
    });
}

// A rename over a file (every store of every instance) changes its folder.
void onFolderChanged()
{
    watchFolders(*filesWatch().watcher);
    queueLook();
}

} // namespace

void kmmWatchFilesStart()
{
    FilesWatch& watch = filesWatch();
    QCoreApplication* app = QCoreApplication::instance();
    if (watch.watcher || !app)
        return;
    // The folder the default files go in: a watch needs it there.
    xfileMkdirs(imapCfgDir());
    watch.watcher = new QFileSystemWatcher(app);
    watchFolders(*watch.watcher);
    QObject::connect(watch.watcher, &QFileSystemWatcher::directoryChanged, app, [] { onFolderChanged(); });
    XLOGI("%s: watching %s", __func__, imapCfgDir().c_str());
    // What another instance stored since the active package was read, before the watch began.
    queueLook();
}
