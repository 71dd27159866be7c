// "uiBackend": the configuration store, a few machine facts, help pages and sibling tools for
// every QML window. Slots run synchronously on the GUI thread.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include "ui/items/UiAndroidImageTrait.h"

class UiBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UiAndroidImageTrait> imageTraitList READ imageTraitList CONSTANT)

public:
    explicit UiBackend(QObject* parent = nullptr);

    QQmlListProperty<UiAndroidImageTrait> imageTraitList();

public slots:
    void confSetInstance(const QString& vmName);
    QString confGetInstance();
    // Commits every staged change: 0 once the file holds them, else the failure's code (the
    // changes stay staged, so a later commit writes them).
    int confCommit();
    // A settings page's Save: its edits (full key -> value) staged and committed in one write,
    // nothing else; 0, or the failure's code, and then none of them stays staged.
    int confCommitEdits(const QVariantMap& edits);
    // The kind of a failed commit's code (a UiConfFailure): 1 the disk is full, 2 the folder
    // cannot be written, 0 anything else.
    int confFailureKind(int err);
    // What the user is told when the file did not take a change (uiConfNotSavedText).
    QString confNotSavedText(int err);
    // How long a toast shows text, in milliseconds (uiToastDurationMs).
    int toastDurationMs(const QString& text);
    // The full key of the current instance's property name.
    QString confInstanceKey(const QString& name);
    void confDiscard();
    // The staged change of this key (of the current instance's property) alone dropped.
    void confDiscardKey(const QString& key);
    void confDiscardInstanceProp(const QString& name);
    void confReload();
    bool confIsModified();
    bool confIsPropModified(const QString& key);
    bool confIsInstancePropModified(const QString& key);
    QString confGetString(const QString& key);
    QString confGetInstanceString(const QString& key);
    // A list property as its joined text.
    QString confGetListString(const QString& key);
    void confSetString(const QString& key, const QString& value);
    void confSetInstanceString(const QString& key, const QString& value);
    bool confGetBool(const QString& key);
    bool confGetInstanceBool(const QString& key);
    void confSetBool(const QString& key, bool value);
    void confSetInstanceBool(const QString& key, bool value);
    int confGetI32(const QString& key);
    int confGetInstanceI32(const QString& key);
    void confSetI32(const QString& key, int value);
    void confSetInstanceI32(const QString& key, int value);
    void runForceGpu(const QString& enable);
    void openUrl(const QString& urlKey);
    void openHelpArticle(const QString& article);
    void openEmail(const QString& emailId);
    void runLogCollector(const QString& args);
    int getMachineRAM();
    int getMachineLogicalCpuCount();
    bool isEcoModeAvailable();
    QString getAbiList();
    bool is64BitOs();
    void instanceConfigChanged();
    UiAndroidImageTrait* getImageTrait(const QString& instance);
    bool isTransparentClickAccepted(const QUrl& source, int parentWidth, int parentHeight, int x, int y);
    bool isDirect3D11RhiSupported();
    void openRawModeHelp();
    // A host path as the local-file URL a dialog takes, and back (empty for anything but a whole
    // local-file URL): QML never glues or cuts "file://".
    QUrl localFileUrl(const QString& path);
    QString localFilePath(const QUrl& url);
    // A path as a translated sentence takes it (uiPathInText).
    QString pathInText(const QString& path);

private:
    QList<UiAndroidImageTrait*> imageTraits_;
};
