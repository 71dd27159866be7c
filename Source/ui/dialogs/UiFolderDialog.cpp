// The folder chooser on the platform theme's native dialog.
#include "ui/dialogs/UiFolderDialog.h"

#include <QGuiApplication>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "ui/dialogs/UiListProperty.h"

// Drives one platform dialog helper through its life: created at the first open that may use it,
// shown and hidden after that, and deleted with this object. When no helper can be had, open()
// goes to the file chooser, and the request number sorts out late answers. Both routes meet in
// accept() and reject(), then done(), which closes, stores the result and signals. The folder kind
// keeps its settings in an options object that it hands to the helper and also reads itself when
// there is none.
UiFolderDialogBase::UiFolderDialogBase(int dialogKind, QObject* parent)
    : QObject(parent)
    , kind_(dialogKind)
{
}

UiFolderDialogBase::~UiFolderDialogBase()
{
    // The helper is owned here; null when no native dialog was ever made.
    delete dialog_;
}

QQmlListProperty<QObject> UiFolderDialogBase::data()
{
    return uiListProperty(static_cast<QObject*>(this), &data_);
}

void UiFolderDialogBase::setParentWindow(QWindow* window)
{
    if (parentWindow_ == window)
        return;
    parentWindow_ = window;
    emit parentWindowChanged();
}

void UiFolderDialogBase::setTitle(const QString& title)
{
    if (title_ == title)
        return;
    title_ = title;
    emit titleChanged();
}

void UiFolderDialogBase::setFlags(Qt::WindowFlags flags)
{
    if (flags_ == flags)
        return;
    flags_ = flags;
    emit flagsChanged();
}

void UiFolderDialogBase::setModality(Qt::WindowModality modality)
{
    if (modality_ == modality)
        return;
    modality_ = modality;
    emit modalityChanged();
}

void UiFolderDialogBase::setVisible(bool visible)
{
    // The property follows what open() achieves: it stays false when nothing could be shown.
    if (visible)
        open();
    else
        close();
}

void UiFolderDialogBase::setResult(int result)
{
    if (result_ == result)
        return;
    result_ = result;
    emit resultChanged();
}

void UiFolderDialogBase::classBegin() { }

void UiFolderDialogBase::componentComplete()
{
    complete_ = true;
    if (!parentWindow_)
        setParentWindow(uiWindowOf(this));
}

void UiFolderDialogBase::open()
{
    if (visible_)
        return;
    // Once made, the helper is reused, and useNativeDialog() is not asked again. While there is
    // none, every open() tries anew.
    if (!dialog_)
        dialog_ = createPlatformDialog();
    if (!dialog_) {
        openChooser();
        return;
    }
    onShow(dialog_);
    // show() may refuse; the dialog then stays closed and no signal goes out.
    visible_ = dialog_->show(flags_, modality_, parentWindow_);
    if (visible_)
        emit visibleChanged();
}

// An answer of the file chooser that arrives after a close is dropped.
void UiFolderDialogBase::openChooser()
{
    UiFileRequest request;
    // A kind without a chooser request stays closed, with no signal and no result.
    if (!chooserRequest(request))
        return;
    request.title = title_;
    // A window's root item has no window yet when the window's children complete.
    request.parent = parentWindow_ ? parentWindow_.data() : uiWindowOf(this);
    visible_ = true;
    emit visibleChanged();
    // Example: open takes 1, close, open again takes 2. A late answer to 1 then finds 2 here and
    // is dropped, although the dialog is visible.
    const quint64 id = ++chooserRequest_;
    QPointer<UiFolderDialogBase> self(this);
    uiChooseFiles(request, [self, id](const QList<QUrl>& chosen) {
        if (!self || id != self->chooserRequest_ || !self->visible_)
            return;
        if (chosen.isEmpty())
            self->reject();
        else
            self->takeChosen(chosen);
    });
}

void UiFolderDialogBase::close()
{
    if (!visible_)
        return;
    // Null while the file chooser serves the request; then only the visible state changes here.
    if (dialog_) {
        onHide(dialog_);
        dialog_->hide();
    }
    visible_ = false;
    emit visibleChanged();
}

void UiFolderDialogBase::accept()
{
    done(Accepted);
}

void UiFolderDialogBase::reject()
{
    done(Rejected);
}

void UiFolderDialogBase::done(int result)
{
    // Closing comes first, so handlers of accepted and rejected find the dialog hidden and the
    // result stored, and may open it again. A code other than 0 or 1, say 2, is stored without
    // either signal.
    close();
    setResult(result);
    if (result == Accepted)
        emit accepted();
    else if (result == Rejected)
        emit rejected();
}

bool UiFolderDialogBase::useNativeDialog() const
{
    // The application-wide switch overrules whatever the theme offers.
    if (QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        return false;
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(static_cast<QPlatformTheme::DialogType>(kind_));
}

void UiFolderDialogBase::onCreate(QPlatformDialogHelper* dialog) { }
void UiFolderDialogBase::onShow(QPlatformDialogHelper* dialog) { }
void UiFolderDialogBase::onHide(QPlatformDialogHelper* dialog) { }

bool UiFolderDialogBase::chooserRequest(UiFileRequest& request) const
{
    // The default for kinds that only exist as native dialogs.
    return false;
}

void UiFolderDialogBase::takeChosen(const QList<QUrl>& chosen)
{
    accept();
}

// Without a native dialog: null, and open turns to the file chooser (chooserRequest).
QPlatformDialogHelper* UiFolderDialogBase::createPlatformDialog()
{
    if (!useNativeDialog())
        return nullptr;
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    QPlatformDialogHelper* dialog
        = theme->createPlatformDialogHelper(static_cast<QPlatformTheme::DialogType>(kind_));
    // The theme can claim support for the kind and still return no helper.
    if (!dialog)
        return nullptr;
    // dialog_ is not assigned yet, so platformDialog() still gives null inside this hook;
    // overrides must use the argument.
    onCreate(dialog);
    // The slots are virtual: a native accept reaches UiFolderDialog::accept, which records the
    // folder first.
    connect(dialog, &QPlatformDialogHelper::accept, this, &UiFolderDialogBase::accept);
    connect(dialog, &QPlatformDialogHelper::reject, this, &UiFolderDialogBase::reject);
    return dialog;
}

UiFolderDialog::UiFolderDialog(QObject* parent)
    : UiFolderDialogBase(QPlatformTheme::FileDialog, parent)
    , options_(QFileDialogOptions::create())
{
    options_->setFileMode(QFileDialogOptions::Directory);
    options_->setAcceptMode(QFileDialogOptions::AcceptOpen);
}

QPlatformFileDialogHelper* UiFolderDialog::fileDialog() const
{
    // Null before the first native open and whenever the file chooser is used; callers then work
    // on options_ alone.
    return qobject_cast<QPlatformFileDialogHelper*>(platformDialog());
}

void UiFolderDialog::setFolder(const QUrl& folder)
{
    if (folder_ == folder)
        return;
    folder_ = folder;
    // A live helper is moved at once; the options below serve a helper made later and the file
    // chooser.
    if (QPlatformFileDialogHelper* dialog = fileDialog())
        dialog->setDirectory(folder);
    options_->setInitialDirectory(folder);
    emit folderChanged();
}

QUrl UiFolderDialog::currentFolder() const
{
    if (QPlatformFileDialogHelper* dialog = fileDialog()) {
        // The helper's first selected entry wins. With no helper or no selection, the starting
        // folder stands in.
        QList<QUrl> selected = dialog->selectedFiles();
        if (!selected.isEmpty())
            return selected.first();
    }
    return options_->initialDirectory();
}

void UiFolderDialog::setCurrentFolder(const QUrl& folder)
{
    // folder_ is left alone: it takes this value only when the dialog is accepted.
    if (QPlatformFileDialogHelper* dialog = fileDialog())
        dialog->setDirectory(folder);
    options_->setInitialDirectory(folder);
}

QFileDialogOptions::FileDialogOptions UiFolderDialog::options() const
{
    return options_->options();
}

void UiFolderDialog::setOptions(QFileDialogOptions::FileDialogOptions options)
{
    if (options == options_->options())
        return;
    options_->setOptions(options);
    emit optionsChanged();
}

void UiFolderDialog::resetOptions()
{
    setOptions(QFileDialogOptions::FileDialogOptions());
}

QString UiFolderDialog::acceptLabel() const
{
    return options_->labelText(QFileDialogOptions::Accept);
}

void UiFolderDialog::setAcceptLabel(const QString& label)
{
    if (label == acceptLabel())
        return;
    options_->setLabelText(QFileDialogOptions::Accept, label);
    emit acceptLabelChanged();
}

void UiFolderDialog::resetAcceptLabel()
{
    setAcceptLabel(QString());
}

QString UiFolderDialog::rejectLabel() const
{
    return options_->labelText(QFileDialogOptions::Reject);
}

void UiFolderDialog::setRejectLabel(const QString& label)
{
    if (label == rejectLabel())
        return;
    options_->setLabelText(QFileDialogOptions::Reject, label);
    emit rejectLabelChanged();
}

void UiFolderDialog::resetRejectLabel()
{
    setRejectLabel(QString());
}

void UiFolderDialog::accept()
{
    // The choice moves into folder_ before the base class emits accepted, so a handler reads the
    // new folder. A rejected dialog leaves folder_ as it was.
    QUrl current = currentFolder();
    if (current != folder_)
        setFolder(current);
    UiFolderDialogBase::accept();
}

bool UiFolderDialog::useNativeDialog() const
{
    return UiFolderDialogBase::useNativeDialog()
        && !options_->testOption(QFileDialogOptions::DontUseNativeDialog);
}

void UiFolderDialog::onCreate(QPlatformDialogHelper* dialog)
{
    if (auto* fileDialog = qobject_cast<QPlatformFileDialogHelper*>(dialog)) {
        connect(fileDialog, &QPlatformFileDialogHelper::currentChanged, this,
            &UiFolderDialog::currentFolderChanged);
        fileDialog->setOptions(options_);
    }
}

void UiFolderDialog::onShow(QPlatformDialogHelper* dialog)
{
    // The title lives in the base class and is copied at each show, so a change made while the
    // dialog is open appears at the next one.
    options_->setWindowTitle(title());
    if (auto* fileDialog = qobject_cast<QPlatformFileDialogHelper*>(dialog))
        fileDialog->setOptions(options_);
}

bool UiFolderDialog::chooserRequest(UiFileRequest& request) const
{
    request.mode = UiFileRequest::Mode::Folder;
    // Not folder_: setCurrentFolder writes only the initial directory, and the chooser should
    // start there too. The caller fills in title and parent afterwards.
    request.folder = options_->initialDirectory();
    request.acceptLabel = acceptLabel();
    return true;
}

void UiFolderDialog::takeChosen(const QList<QUrl>& chosen)
{
    // The list is not empty, as openChooser rejects an empty answer. With no helper, accept()
    // reads this value back through currentFolder(): with folder a and choice b, it sets folder to
    // b and then signals accepted.
    setCurrentFolder(chosen.first());
    accept();
}
