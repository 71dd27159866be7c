// The file dialog for QML: opens the front end's file chooser (uiChooseFiles) and hands the
// answer back as local-file URLs and as local paths. GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QUrl>
#include <QWindow>

class UiFileDialog : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(FileMode fileMode READ fileMode WRITE setFileMode NOTIFY requestChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY requestChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY requestChanged)
    Q_PROPERTY(QString acceptLabel READ acceptLabel WRITE setAcceptLabel NOTIFY requestChanged)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY requestChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY requestChanged)
    Q_PROPERTY(QString defaultSuffix READ defaultSuffix WRITE setDefaultSuffix NOTIFY requestChanged)
    Q_PROPERTY(QWindow* parentWindow READ parentWindow WRITE setParentWindow NOTIFY requestChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QList<QUrl> fileUrls READ fileUrls NOTIFY accepted)
    Q_PROPERTY(QStringList filePaths READ filePaths NOTIFY accepted)

public:
    enum FileMode { OpenFile, OpenFiles, SaveFile, Folder };
    Q_ENUM(FileMode)

    explicit UiFileDialog(QObject* parent = nullptr);

    FileMode fileMode() const { return mode_; }
    void setFileMode(FileMode mode);
    QString title() const { return title_; }
    void setTitle(const QString& title);
    QStringList nameFilters() const { return nameFilters_; }
    void setNameFilters(const QStringList& filters);
    QString acceptLabel() const { return acceptLabel_; }
    void setAcceptLabel(const QString& label);
    QUrl folder() const { return folder_; }
    void setFolder(const QUrl& folder);
    QString fileName() const { return fileName_; }
    void setFileName(const QString& name);
    QString defaultSuffix() const { return defaultSuffix_; }
    void setDefaultSuffix(const QString& suffix);
    QWindow* parentWindow() const { return parentWindow_; }
    void setParentWindow(QWindow* window);
    bool isVisible() const { return visible_; }
    // The accepted answer; empty before the first and after a cancelled one. Hand native code
    // the URLs: the paths are text, to show, and "" for a name that text cannot hold.
    QList<QUrl> fileUrls() const { return fileUrls_; }
    QStringList filePaths() const;

    void classBegin() override { }
    void componentComplete() override;

public slots:
    // Opens the dialog unless it is open already.
    void open();

signals:
    void requestChanged();
    void visibleChanged();
    void accepted();
    void rejected();

private:
    void answer(quint64 request, const QList<QUrl>& chosen);

    FileMode mode_ = OpenFile;
    QString title_;
    QStringList nameFilters_;
    QString acceptLabel_;
    QUrl folder_;
    QString fileName_;
    QString defaultSuffix_;
    QPointer<QWindow> parentWindow_;
    bool visible_ = false;
    QList<QUrl> fileUrls_;
    // Which open() an answer belongs to.
    quint64 request_ = 0;
};
