// The one object through which the key-mapping QML reaches the key-mapping layer, published to
// QML as "kmmBackend". Every slot forwards to the layer's free functions; the properties read
// the state their owners keep. GUI thread only.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <string>

class KmmBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString clipboardText READ clipboardText WRITE setClipboardText NOTIFY clipboardTextChanged)
    Q_PROPERTY(bool gamepadConnectedState READ gamepadConnectedState)
    Q_PROPERTY(bool gamepadTabSelected READ gamepadTabSelected WRITE setGamepadTabSelected NOTIFY
            gamepadTabSelectedChanged)
    Q_PROPERTY(bool gamepadControlsSelected READ gamepadControlsSelected WRITE setGamepadControlsSelected
            NOTIFY gamepadControlsSelectedChanged)
    Q_PROPERTY(bool hasGamepadControls READ hasGamepadControls)
    Q_PROPERTY(double mouseSensitivityX READ mouseSensitivityX)
    Q_PROPERTY(double mouseSensitivityY READ mouseSensitivityY)
    Q_PROPERTY(QVariantList popupSchemes READ popupSchemes)
    Q_PROPERTY(QVariantList editorSchemes READ editorSchemes)
    Q_PROPERTY(QVariantList exportSchemesModel READ exportSchemesModel)

public:
    // Takes the system clipboard's text (clipboard mode) when an application exists.
    explicit KmmBackend(QObject* parent = nullptr);

    QString clipboardText() const;
    void setClipboardText(const QString& text);
    bool gamepadConnectedState() const;
    bool gamepadTabSelected() const;
    void setGamepadTabSelected(bool selected);
    bool gamepadControlsSelected() const;
    void setGamepadControlsSelected(bool selected);
    bool hasGamepadControls() const;
    double mouseSensitivityX() const;
    double mouseSensitivityY() const;
    QVariantList popupSchemes() const;
    QVariantList editorSchemes() const;
    QVariantList exportSchemesModel() const;

signals:
    void clipboardTextChanged();
    void gamepadTabSelectedChanged();
    void gamepadControlsSelectedChanged();
    // A scheme chosen in the game-controls popup did not land: the popup shows what is played.
    void popupChanged();

public slots:
    // kmmSetActiveScheme: 0 (the choice is stored off the GUI thread; popupChanged follows one
    // that did not land).
    int setActiveScheme(const QString& schemeName);
    // kmmStoreOverlayOpacity: 0, or the failure's code.
    int saveOverlayOpacityInConf(int opacity);
    // The editor's "Do not show again" of the scheme delete prompt, and the gamepad notice shown
    // once: each stored in the action; 0, or the failure's code, and the file's value stays.
    int setSchemeDeleteWarning(bool show);
    int setGamepadOnboardingDone();
    // What the user is told about a change that was not saved (kmmNotSavedText).
    QString notSavedText(int err);
    // How long the editor shows a message: long enough to read it.
    int toastDuration(const QString& text);
    // kmmToggleOverlayVisibility; false when the file did not take the switch.
    bool toggleOverlayVisibility(bool show, bool saveConf = true);
    void setOverlayTransparency(int opacity);
    void kmmPopupStart();
    void kmmEditorStart();
    // kmmPopupCommit: 0 (stored off the GUI thread).
    int kmmPopupCommit();
    bool hasPanControl();
    void setMouseSensitivity(double x, double y);
    void kmmEditorDeleteControl(QObject* control);
    void getNewControl(QQuickItem* visualItem, const QString& type);
    // kmmEditorControlsFit: false (the user told which limit) when count more would not fit.
    bool controlsFit(int count);
    void onOpenUserfilesFolderClick();
    void onSchemesExport(const QUrl& dest, const QVariantList& schemes);
    bool getImportSchemesModel(const QUrl& src);
    bool onImportClick(const QVariantList& schemes);
    QStringList deleteScheme(QStringList schemeModel, const QString& schemeName, int index);
    QVariantList cloneScheme(const QString& schemeName);
    void schemeChanged(const QString& schemeName);
    void kmmEditorSave();
    void kmmEditorSaveAndReload();
    void kmmEditorClose();
    void kmmEditorResetAndReload();
    QVariantList onSchemeNameChanged(const QString& schemeName, const QString& newName);
    QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl);
    void kmmEditorDeleteVisualItem(QQuickItem* visualItem);
    void onUpdateCfgClicked();
    std::string keyToUnicodeKey(const std::string& key);
    QString getKeyList(const QString& key);
    QString getCurrentCombo();
    void isEditing(bool isEditing);
    void kmmEditorSetVisibility(bool visible);
    void kmmEditorHideScriptTooltip();
    void kmmEditorValidateScriptCommands(const QString& commands);
    void setFocusedVisualItem(QQuickItem* visualItem);
    void setFocusedWindow(QQuickWindow* focusedWindow);
    // Moves the window inside its screen's available area.
    void keepOnScreen(QQuickWindow* window);

private:
    QString clipboardText_;
};
