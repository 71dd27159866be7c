// A stand-in for the key-mapping QML backend in the editor's tests: the members the editor's
// QML calls, each forwarding to the editor's native function.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include "kmm/Kmm.h"
#include "kmm/KmmEditor.h"

// Lets the editor's QML run against the native editor functions by exposing them as properties and
// slots of one QObject. Property reads ask the native side each time and slots pass their
// arguments straight on, so the object holds no editor state of its own except the clipboard text.
// The scheme slots hand back the list that results from the call, and only deletion edits that
// list here.
class KmmTestBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool gamepadTabSelected READ gamepadTabSelected WRITE setGamepadTabSelected NOTIFY
            gamepadTabSelectedChanged)
    Q_PROPERTY(bool gamepadConnectedState READ gamepadConnectedState CONSTANT)
    Q_PROPERTY(QVariantList editorSchemes READ editorSchemes)
    Q_PROPERTY(QVariantList exportSchemesModel READ exportSchemesModel)
    Q_PROPERTY(QString clipboardText MEMBER clipboardText NOTIFY clipboardTextChanged)

public:
    bool gamepadTabSelected() const { return kmmEditorIsGamepadTabSelected(); }
    void setGamepadTabSelected(bool selected)
    {
        kmmEditorSetGamepadTabSelected(selected);
        // Emitted after the native write, so bindings that read again get the new value; there is
        // no comparison, so writing the same value signals too.
        emit gamepadTabSelectedChanged();
    }
    // Declared CONSTANT, so a QML binding does not follow a later change of the connection.
    bool gamepadConnectedState() const { return kmmIsGamepadConnected(); }
    QVariantList editorSchemes() const { return kmmEditorGetSchemes(); }
    QVariantList exportSchemesModel() const { return kmmGetExportSchemesModel(); }
    // Writes through the property system signal when the value differs; assigning the member
    // directly from C++ signals nothing.
    QString clipboardText;

signals:
    void gamepadTabSelectedChanged();
    void clipboardTextChanged();

public slots:
    // The :: is needed in the slots that share a native function's name: without it the lookup
    // finds the slot itself, which here would not accept the argument and in kmmEditorClose would
    // recurse without end.
    void kmmEditorStart() { ::kmmEditorStart(true); }
    void kmmEditorClose() { ::kmmEditorClose(); }
    void kmmEditorSave() { ::kmmEditorSave(); }
    void kmmEditorSaveAndReload() { ::kmmEditorSaveAndReload(); }
    void kmmEditorResetAndReload() { ::kmmEditorResetAndReload(); }
    void kmmEditorDeleteControl(QObject* control) { ::kmmEditorDeleteControl(control); }
    void getNewControl(QQuickItem* item, QString type) { kmmEditorGetNewControl(item, type); }
    QQuickItem* kmmEditorCreateVisualItem(QString type, QVariant control)
    {
        return ::kmmEditorCreateVisualItem(type, control);
    }
    void kmmEditorDeleteVisualItem(QQuickItem* item) { ::kmmEditorDeleteVisualItem(item); }
    void setFocusedVisualItem(QQuickItem* item) { kmmEditorSetFocusedVisualItem(item); }
    void setFocusedWindow(QQuickWindow* window) { kmmEditorSetFocusedWindow(window); }
    // A setter despite its name: it passes the state on and returns nothing.
    void isEditing(bool editing) { kmmSetEditing(editing); }
    QString getCurrentCombo() { return kmmGetCurrentCombo(); }
    QString getKeyList(QString key) { return kmmGetKeyList(key); }
    void schemeChanged(QString name) { kmmEditorSchemeChanged(name); }
    QVariantList cloneScheme(QString name) { return kmmEditorCloneScheme(name); }
    QVariantList onSchemeNameChanged(QString name, QString newName)
    {
        return kmmEditorRenameScheme(name, newName);
    }
    QStringList deleteScheme(QStringList model, QString name, int index)
    {
        // removeAt needs an index inside the list. With A, B, C and index 1 the result is A, C;
        // with -1 or 3 the list comes back whole.
        if (index >= 0 && index < model.size())
            model.removeAt(index);
        // Deletes by name whatever the index was, so the name and index must mean the same scheme.
        kmmEditorDeleteScheme(name);
        return model;
    }
    void onUpdateCfgClicked() { kmmOnUpdateCfgClicked(); }
    void onOpenUserfilesFolderClick() { kmmOpenUserfilesFolder(); }
    // Returns only a bool, not the model.
    bool getImportSchemesModel(QUrl src) { return kmmImportSchemesModel(src); }
    bool onImportClick(QVariantList rows) { return kmmImportSchemes(rows); }
    void onSchemesExport(QUrl dest, QVariantList schemes) { kmmExportSchemes(dest, schemes); }
    void kmmEditorSetVisibility(bool visible) { ::kmmEditorSetVisibility(visible); }
    void kmmEditorHideScriptTooltip() { ::kmmEditorHideScriptTooltip(); }
    void kmmEditorValidateScriptCommands(QString commands) { ::kmmEditorValidateScriptCommands(commands); }
};
