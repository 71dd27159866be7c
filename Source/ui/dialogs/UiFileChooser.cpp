// Qt's file dialog behind the front end's file and folder requests, and its test seam.
#include "ui/dialogs/UiFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

#include <mutex>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// Guarded by g_chooserMutex.
std::mutex g_chooserMutex;
UiFileChooser g_chooser;

QFileDialog::FileMode fileModeOf(UiFileRequest::Mode mode)
{
    switch (mode) {
    case UiFileRequest::Mode::SaveFile:
        return QFileDialog::AnyFile;
    case UiFileRequest::Mode::Folder:
        return QFileDialog::Directory;
    case UiFileRequest::Mode::OpenFiles:
        return QFileDialog::ExistingFiles;
    case UiFileRequest::Mode::OpenFile:
        break;
    }
    return QFileDialog::ExistingFile;
}

// A dialog that deletes itself once closed, shown with show(): it runs no event loop of its own,
// so nothing the GUI thread owes others waits while the user chooses.
void qtChooseFiles(const UiFileRequest& request, UiFileAnswer done)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        XLOGW("%s: \"%s\" not shown: the application has no widgets", __func__,
            request.title.toUtf8().constData());
        done({});
        return;
    }
    const QString start = request.folder.isLocalFile() ? request.folder.toLocalFile() : QDir::homePath();
    auto* dialog = new QFileDialog(nullptr, request.title, start);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(fileModeOf(request.mode));
    if (request.mode == UiFileRequest::Mode::SaveFile) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(request.defaultSuffix);
        dialog->selectFile(request.fileName);
    }
    if (request.mode == UiFileRequest::Mode::Folder)
        dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!request.nameFilters.isEmpty())
        dialog->setNameFilters(request.nameFilters);
    if (!request.acceptLabel.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    if (request.parent) {
        dialog->winId();
        if (QWindow* window = dialog->windowHandle())
            window->setTransientParent(request.parent);
    }
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedUrls() : QList<QUrl>());
    });
    dialog->show();
}

} // namespace

void uiChooseFiles(const UiFileRequest& request, UiFileAnswer done)
{
    UiFileChooser chooser;
    {
        std::lock_guard lock(g_chooserMutex);
        chooser = g_chooser;
    }
    XLOGI("%s: \"%s\"", __func__, request.title.toUtf8().constData());
    if (chooser)
        chooser(request, std::move(done));
    else
        qtChooseFiles(request, std::move(done));
}

UiFileChooser uiSetFileChooser(UiFileChooser chooser)
{
    std::lock_guard lock(g_chooserMutex);
    std::swap(g_chooser, chooser);
    return chooser;
}

namespace
{

// A whole local-file address: no query or fragment, which a path glued onto "file://" and read
// back would have lost to them.
bool isWholeLocalFile(const QUrl& url)
{
    return url.isValid() && url.isLocalFile() && !url.hasQuery() && !url.hasFragment();
}

} // namespace

std::string uiLocalFilePathOfUrl(const QUrl& url)
{
    if (!isWholeLocalFile(url) || url.toLocalFile().isEmpty())
        return {};
    // The encoded path keeps every byte of the name; decoding it by hand keeps them as bytes.
    QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!url.host().isEmpty())
        path.prepend(("//" + url.host(QUrl::FullyEncoded)).toLatin1());
    return path.toStdString();
}

QString uiLocalPathOfUrl(const QUrl& url)
{
    const std::string bytes = uiLocalFilePathOfUrl(url);
    const QString path = QFile::decodeName(QByteArray::fromStdString(bytes));
    // A name that is not in the file names' encoding would come back as another file's name.
    return QFile::encodeName(path).toStdString() == bytes ? path : QString();
}

QWindow* uiWindowOf(const QObject* object)
{
    for (QObject* parent = object ? object->parent() : nullptr; parent; parent = parent->parent()) {
        if (auto* window = qobject_cast<QWindow*>(parent))
            return window;
        if (auto* item = qobject_cast<QQuickItem*>(parent); item && item->window())
            return item->window();
    }
    return nullptr;
}
