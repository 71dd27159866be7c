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

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "imap/load/ImapLoad.h"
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
    // The making of the selected scheme's items, by number: each load and each deletion of all
    // items takes the next, so the turns still to come of an earlier load make nothing.
    uint64_t itemLoad = 0;
    // The file being imported between its two steps.
    std::shared_ptr<KmmCfg> importCfg;
    // The step running on a worker while the window waits (an import's, a save's), by number: each
    // step takes the next, and the editor's close the one after, so a step's result that comes
    // after either is dropped.
    uint64_t workStep = 0;
    // The opening of the editor, by number (each start and each close takes the next): what a
    // worker finds about one opening is shown only while that opening lasts.
    uint64_t opening = 0;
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
// Queues work for the GUI thread (any thread); dropped once the application object is gone.
void kmmEditorPostToGui(std::function<void()> work);
// Runs work on a new thread named name (at most 15 characters, a literal) that nobody joins: it
// hands its result back with kmmEditorPostToGui. The process waits for it as it ends.
void kmmEditorRunOffGui(const char* name, std::function<void()> work);
// Sends the editing copy's scheme list to the window's "fSetModelAndIndex".
void kmmEditorSendSchemeList();
// What storing an editing copy came to.
enum class KmmEditorStored {
    Stored, // written and made active
    NotActive, // written, but another package is active now
    ChangedMeanwhile, // another configuration became active since the copy was taken: nothing written
    NotSaved, // the file could not be written: nothing written, nothing made active
};
struct KmmEditorStoreResult {
    KmmEditorStored what = KmmEditorStored::NotSaved;
    int err = 0; // NotSaved: why the file was not written (kmmSaveCfgForPackage's code)
    ImapCfgVerdict refusal {}; // NotSaved: the readers' verdict when they would refuse the file
};
// Writes cfg to its package's file and makes it active, logging a refusal; in a store's turn
// (KmmStoreTurn.h), so the check of the generation, the write and the activation meet no other
// store. The files are read and written outside the engine lock, which the activation takes.
// Nobody else may use cfg meanwhile.
KmmEditorStoreResult kmmEditorStore(const std::shared_ptr<KmmCfg>& cfg);
// The file was written (whether or not it could be made active).
bool kmmEditorStoreWrote(const KmmEditorStoreResult& stored);
// Tells the open editor what storing its copy came to: 0 when it is stored and active; -1
// otherwise. A written copy is dropped; one that was not keeps the user's changes and Save lit.
int kmmEditorTellStored(const KmmEditorStoreResult& stored);

// ---- Steps on workers while the window waits (KmmEditorWork.cpp) ----------------------------

// What a step does, and what the window's cover says while it runs.
enum class KmmEditorWork {
    Import,
    Save,
};
// A step starts: the window takes no input under its cover ("pBusy"), which tells the user after
// a moment what runs. The step's number.
uint64_t kmmEditorBeginWork(KmmEditorWork work);
// A step's result is the editor's when no later step and no close came since it began: then the
// cover goes and true is returned.
bool kmmEditorWorkIsCurrent(uint64_t step);
// Stores a copy of the editing configuration (kmmEditorStore) on a new thread named thread while
// the window waits; back on the GUI thread, told gets the result unless the editor closed or
// another step began meanwhile (logged). The store ends either way. Needs the editing copy.
void kmmEditorStoreOffGui(
    const char* thread, KmmEditorWork work, std::function<void(const KmmEditorStoreResult&)> told);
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
