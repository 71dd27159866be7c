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

bool PlrMediaFolderChoice::useFolder(const QUrl& folder)
{
    PlrBackend* backend = plrCtx().objects.plrBackend;
    // The chooser answers with a URL; only a local folder is a place to store in, and only one
    // whose name the stored text can hold.
    const QString path = QDir::toNativeSeparators(uiLocalPathOfUrl(folder));
    if (!backend || path.isEmpty() || !backend->isDirWritable(path)) {
        XLOGW("%s: cannot store in the chosen folder %s", __func__, folder.toString().toUtf8().constData());
        return false;
    }
    // Only this key: changes other pages have staged stay staged.
    if (confSetString(kMediaFolderKey, path.toStdString()) != 0 || confCommitKey(kMediaFolderKey) != 0)
        XLOGE("%s: the media folder was not stored", __func__);
    backend->takeScreenshot(path);
    return true;
}

void plrRegisterMediaFolderChoice()
{
    qmlRegisterType<PlrMediaFolderChoice>("PlrMediaFolderChoice", 1, 0, "PlrMediaFolderChoice");
}
