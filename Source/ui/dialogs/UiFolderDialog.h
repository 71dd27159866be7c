// A folder chooser on the platform's own dialog: UiFolderDialogBase is the dialog part shared
// with other dialog kinds, UiFolderDialog the folder kind. Without a native dialog of the kind
// the folder kind opens the front end's file chooser (Qt's own dialog); other kinds do nothing.
// GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QSharedPointer>
#include <QUrl>
#include <QWindow>
#include <qpa/qplatformdialoghelper.h>

#include "ui/dialogs/UiFileChooser.h"

// The base class holds what a dialog has whatever its kind: window, title, visibility, result and
// the native helper. It calls virtual hooks around the helper's creation, showing and hiding, and
// a second pair of hooks when the file chooser takes over. UiFolderDialog fills these in for
// folders and keeps the accepted folder apart from the one being browsed. A subclass that
// overrides accept() must call the base version, or the dialog neither closes nor signals.
class UiFolderDialogBase : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "data")
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_PROPERTY(QWindow* parentWindow READ parentWindow WRITE setParentWindow NOTIFY parentWindowChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(Qt::WindowFlags flags READ flags WRITE setFlags NOTIFY flagsChanged)
    Q_PROPERTY(Qt::WindowModality modality READ modality WRITE setModality NOTIFY modalityChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(int result READ result WRITE setResult NOTIFY resultChanged)

public:
    // Also the values of the result property.
    enum StandardCode { Rejected = 0, Accepted = 1 };
    Q_ENUM(StandardCode)

    UiFolderDialogBase(int dialogKind, QObject* parent);
    ~UiFolderDialogBase() override;

    QQmlListProperty<QObject> data();
    QWindow* parentWindow() const { return parentWindow_; }
    void setParentWindow(QWindow* window);
    QString title() const { return title_; }
    void setTitle(const QString& title);
    Qt::WindowFlags flags() const { return flags_; }
    void setFlags(Qt::WindowFlags flags);
    Qt::WindowModality modality() const { return modality_; }
    void setModality(Qt::WindowModality modality);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    int result() const { return result_; }
    // Only stores and signals; done() is what also closes the dialog.
    void setResult(int result);

    void classBegin() override;
    void componentComplete() override;

public slots:
    void open();
    void close();
    virtual void accept();
    virtual void reject();
    // accept() and reject() both end here.
    virtual void done(int result);

signals:
    void accepted();
    void rejected();
    void parentWindowChanged();
    void titleChanged();
    void flagsChanged();
    void modalityChanged();
    void visibleChanged();
    void resultChanged();

protected:
    // Asked only while no helper exists yet.
    virtual bool useNativeDialog() const;
    // Runs once, before the helper's signals are connected.
    virtual void onCreate(QPlatformDialogHelper* dialog);
    // Runs before each native show, the place to pass on settings that changed since the last one.
    virtual void onShow(QPlatformDialogHelper* dialog);
    // Runs before close() hides the helper, not for the file chooser.
    virtual void onHide(QPlatformDialogHelper* dialog);
    // Without a platform dialog: fills the file chooser's request, or false when the kind has
    // none; then takes the chooser's non-empty answer.
    virtual bool chooserRequest(UiFileRequest& request) const;
    virtual void takeChosen(const QList<QUrl>& chosen);

    QPlatformDialogHelper* platformDialog() const { return dialog_; }

private:
    // Returns a new helper that the caller stores and owns, or null.
    QPlatformDialogHelper* createPlatformDialog();
    void openChooser();

    // Objects declared inside the dialog in QML; not owned through this list.
    QList<QObject*> data_;
    // A window destroyed first reads as null.
    QPointer<QWindow> parentWindow_;
    QString title_;
    Qt::WindowFlags flags_ = Qt::Dialog;
    // Like the flags, read when the native dialog is shown; a change while it is open waits for
    // the next open. The file chooser's request carries neither.
    Qt::WindowModality modality_ = Qt::WindowModal;
    bool visible_ = false;
    // Starts as Rejected, so before the first answer it reads the same as after a cancelled one.
    int result_ = Rejected;
    // A QPlatformTheme::DialogType, kept as an int so that this header needs no theme header.
    int kind_;
    // Owned; stays null as long as the file chooser is used.
    QPlatformDialogHelper* dialog_ = nullptr;
    bool complete_ = false;
    // Which chooser request an answer belongs to.
    quint64 chooserRequest_ = 0;
};

// The folder kind: folder is the last one set or accepted, currentFolder the one selected right
// now. They come together when the dialog is accepted.
class UiFolderDialog : public UiFolderDialogBase
{
    Q_OBJECT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder WRITE setCurrentFolder NOTIFY currentFolderChanged)
    Q_PROPERTY(QFileDialogOptions::FileDialogOptions options READ options WRITE setOptions RESET resetOptions
            NOTIFY optionsChanged)
    Q_PROPERTY(QString acceptLabel READ acceptLabel WRITE setAcceptLabel RESET resetAcceptLabel NOTIFY
            acceptLabelChanged)
    Q_PROPERTY(QString rejectLabel READ rejectLabel WRITE setRejectLabel RESET resetRejectLabel NOTIFY
            rejectLabelChanged)

public:
    explicit UiFolderDialog(QObject* parent = nullptr);

    QUrl folder() const { return folder_; }
    void setFolder(const QUrl& folder);
    QUrl currentFolder() const;
    void setCurrentFolder(const QUrl& folder);
    QFileDialogOptions::FileDialogOptions options() const;
    void setOptions(QFileDialogOptions::FileDialogOptions options);
    void resetOptions();
    QString acceptLabel() const;
    void setAcceptLabel(const QString& label);
    void resetAcceptLabel();
    QString rejectLabel() const;
    void setRejectLabel(const QString& label);
    void resetRejectLabel();

public slots:
    void accept() override;

signals:
    void folderChanged();
    // Relayed from the native helper's currentChanged.
    void currentFolderChanged();
    void optionsChanged();
    void acceptLabelChanged();
    void rejectLabelChanged();

protected:
    bool useNativeDialog() const override;
    void onCreate(QPlatformDialogHelper* dialog) override;
    void onShow(QPlatformDialogHelper* dialog) override;
    bool chooserRequest(UiFileRequest& request) const override;
    void takeChosen(const QList<QUrl>& chosen) override;

private:
    QPlatformFileDialogHelper* fileDialog() const;

    QUrl folder_;
    // Shared with the helper, and the only store of labels, options and starting folder, so these
    // outlast any single show.
    QSharedPointer<QFileDialogOptions> options_;
};
