// The media-folder prompt's chosen folder: checked, stored and used for the screenshot.
#include "plr/backend/PlrMediaFolderChoice.h"

#include <QDir>
#include <QQmlEngine>
#include <QStandardPaths>

#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr const char* kMediaFolderKey = "wyr.media_folder";

} // namespace

PlrMediaFolderChoice::PlrMediaFolderChoice(QObject* parent)
    : QObject(parent)
{
}

QUrl PlrMediaFolderChoice::picturesFolder() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

int PlrMediaFolderChoice::useFolder(const QUrl& folder)
{
    PlrBackend* backend = plrCtx().objects.plrBackend;
    // The chooser answers with a URL; only a local folder is a place to store in, and only one
    // whose name the stored text can hold.
    const QString path = QDir::toNativeSeparators(uiLocalPathOfUrl(folder));
    if (!backend || path.isEmpty() || !backend->isDirWritable(path)) {
        XLOGW("%s: cannot store in the chosen folder %s", __func__, folder.toString().toUtf8().constData());
        return kPlrFolderNotWritable;
    }
    // Only this key, and read as the media folder only once the file holds it: a folder used now
    // and forgotten at the next start would split the screenshots over two folders.
    const std::string key = kMediaFolderKey;
    const int err = confCommitUnseenOrDrop({ key }, [&] { return confSetString(key, path.toStdString()); });
    if (err != 0) {
        XLOGE("%s: the media folder %s was not stored, err = %d: the stored one stays", __func__,
            path.toUtf8().constData(), err);
        return err;
    }
    backend->takeScreenshot(path);
    return 0;
}

void plrRegisterMediaFolderChoice()
{
    qmlRegisterType<PlrMediaFolderChoice>("PlrMediaFolderChoice", 1, 0, "PlrMediaFolderChoice");
}
