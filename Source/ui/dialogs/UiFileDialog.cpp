// The QML file dialog on the front end's file chooser.
#include "ui/dialogs/UiFileDialog.h"

#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

// The QML side of the file chooser: property writes collect a request, and requestChanged fires
// only when a value really changes. open() copies the values into a UiFileRequest, so later
// property writes wait for the next open(). The reply comes back through answer(), which checks
// that it belongs to the current request, keeps the local files and ends in accepted or rejected.
XLOG_MODULE(XLOG_MOD_UI);

// open() casts one enum to the other. These three checks pin 1, 2 and 3, which leaves 0 for
// OpenFile on both sides.
static_assert(static_cast<int>(UiFileRequest::Mode::Folder) == UiFileDialog::Folder
    && static_cast<int>(UiFileRequest::Mode::SaveFile) == UiFileDialog::SaveFile
    && static_cast<int>(UiFileRequest::Mode::OpenFiles) == UiFileDialog::OpenFiles);

namespace
{

template <class T> bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

UiFileDialog::UiFileDialog(QObject* parent)
    : QObject(parent)
{
}

void UiFileDialog::setFileMode(FileMode mode)
{
    if (assign(mode_, mode))
        emit requestChanged();
}

void UiFileDialog::setTitle(const QString& title)
{
    if (assign(title_, title))
        emit requestChanged();
}

void UiFileDialog::setNameFilters(const QStringList& filters)
{
    if (assign(nameFilters_, filters))
        emit requestChanged();
}

void UiFileDialog::setAcceptLabel(const QString& label)
{
    if (assign(acceptLabel_, label))
        emit requestChanged();
}

void UiFileDialog::setFolder(const QUrl& folder)
{
    if (assign(folder_, folder))
        emit requestChanged();
}

void UiFileDialog::setFileName(const QString& name)
{
    if (assign(fileName_, name))
        emit requestChanged();
}

void UiFileDialog::setDefaultSuffix(const QString& suffix)
{
    if (assign(defaultSuffix_, suffix))
        emit requestChanged();
}

void UiFileDialog::setParentWindow(QWindow* window)
{
    // Compared by hand: the field is a QPointer, so assign() could not deduce one type for both
    // arguments.
    if (parentWindow_ == window)
        return;
    parentWindow_ = window;
    emit requestChanged();
}

QStringList UiFileDialog::filePaths() const
{
    QStringList paths;
    // One entry per URL, "" included, so an index here matches the same index in fileUrls.
    for (const QUrl& url : fileUrls_)
        paths.append(uiLocalPathOfUrl(url));
    return paths;
}

void UiFileDialog::componentComplete()
{
    if (!parentWindow_)
        setParentWindow(uiWindowOf(this));
}

void UiFileDialog::open()
{
    if (visible_)
        return;
    UiFileRequest request;
    request.mode = static_cast<UiFileRequest::Mode>(mode_);
    request.title = title_;
    request.nameFilters = nameFilters_;
    request.acceptLabel = acceptLabel_;
    request.folder = folder_;
    request.fileName = fileName_;
    request.defaultSuffix = defaultSuffix_;
    // A window's root item has no window yet when the window's children complete.
    request.parent = parentWindow_ ? parentWindow_.data() : uiWindowOf(this);
    // Set before the chooser runs: one that answers inside the call would otherwise be dropped by
    // answer().
    visible_ = true;
    emit visibleChanged();
    const quint64 id = ++request_;
    // Reads null if the dialog is destroyed while the chooser is still up.
    QPointer<UiFileDialog> self(this);
    uiChooseFiles(request, [self, id](const QList<QUrl>& chosen) {
        if (self)
            self->answer(id, chosen);
    });
}

void UiFileDialog::answer(quint64 request, const QList<QUrl>& chosen)
{
    if (request != request_ || !visible_)
        return;
    // Only local files are an answer: anything else would be read back as another path.
    QList<QUrl> files;
    for (const QUrl& url : chosen) {
        if (!uiLocalFilePathOfUrl(url).empty())
            files.append(url);
        else
            XLOGW("%s: \"%s\": not a local file: %s", __func__, title_.toUtf8().constData(),
                url.toString().toUtf8().constData());
    }
    visible_ = false;
    emit visibleChanged();
    fileUrls_ = files;
    // An answer whose URLs were all dropped above ends like a cancelled one.
    if (files.isEmpty())
        emit rejected();
    else
        emit accepted();
}
