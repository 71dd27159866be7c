// The controls editor's state and the helpers its files share (GUI thread only).
#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <memory>
#include <vector>

#include "kmm/editor/KmmEditor.h"
#include "kmm/editor/KmmImportSchemesViewModel.h"
#include "kmm/model/KmmModel.h"

struct KmmEditorState {
    // The player's root window, where the editor window is looked up.
    QPointer<QObject> root;
    // The open editor window ("controlsEditorWin"); null while the editor is closed.
    QPointer<QQuickWindow> window;
    // The editing copy; empty while closed and between a commit and the restart after it.
    std::shared_ptr<KmmCfg> cfg;
    bool gamepadTab = false;
    // Where a pressed gamepad key goes.
    QPointer<QObject> focusedSettingsWindow;
    QPointer<QObject> focusedVisualItem;
    // The script editor and the pointer-location tooltip while the editor is hidden for it.
    QPointer<QObject> scriptEditorWindow;
    QPointer<QWindow> pointerToolTip;
    bool pointerTracking = false;
    // The item components by item name ("Tap" for qrc:/KmmEditorTap.qml): the control types'
    // items and the sub-markers'.
    std::map<QString, QQmlComponent*> components;
    // control -> the item that shows it (a Swipe item shows up to four controls).
    QHash<KmmControl*, QPointer<QQuickItem>> controlItems;
    std::vector<QPointer<QQuickItem>> subItems;
    // The file being imported between its two steps.
    std::shared_ptr<KmmCfg> importCfg;
    // The model of the last file offered for import (owned by the QML engine).
    QPointer<KmmImportSchemesViewModel> importModel;
    KmmEditorHooks hooks;
};

KmmEditorState& kmmEditor();

// ---- Shared helpers -------------------------------------------------------------------------

// Calls a QML function ("f...") with QVariant arguments (at most three); false (logged) when the
// target is null or has no such function.
bool kmmEditorCall(QObject* target, const char* function, const QVariantList& args = {});
// Sets a property ("p...") of the editor window when it is open.
void kmmEditorSetWindowProperty(const char* name, const QVariant& value);
// The editor window's toast.
void kmmEditorShowToast(const QString& text);
// Sends the editing copy's scheme list to the window's "fSetModelAndIndex".
void kmmEditorSendSchemeList();
// Makes `scheme` the selected scheme of cfg (the previous one loses its flag).
void kmmEditorSelectScheme(KmmCfg& cfg, const std::shared_ptr<KmmScheme>& scheme);
// Keeps an object of the model alive until the items deleted before this call are gone.
void kmmEditorKeepUntilItemsGone(const std::shared_ptr<void>& object);
// Drops the editing copy after the event loop has deleted the items that show its controls.
void kmmEditorDropCfg();
// Parents a new item to the editor window's content item and shows it.
void kmmEditorAdoptItem(QQuickItem* item);
// The item components, once (kmmEditorInit).
void kmmEditorCreateComponents();
// Rounds to two decimals, halves away from zero.
double kmmEditorRound2(double value);
