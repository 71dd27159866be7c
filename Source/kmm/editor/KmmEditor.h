// The controls editor's entry points: its state and saving, its visual items, the scheme
// operations behind its window and the import, export and script-editor windows. All are called
// on the GUI thread (KmmBackend forwards QML's calls here); the work that reads or writes a whole
// file (an import, a save, the check of the user file at an opening) runs on workers, which hand
// their results back to the GUI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string>

#include "kmm/model/KmmModel.h"

struct ImapCfgVerdict;
class QObject;
class QQuickItem;
class QQuickWindow;

// ---- Scheme lists for QML ---------------------------------------------------------------

// Sorts cfg's schemes by name (lower-cased, trimmed), built-in ones first; the number of
// built-in schemes. Reorders cfg itself.
int kmmSortSchemes(const std::shared_ptr<KmmCfg>& cfg);
// [selected index, names (each once), built-in count] after kmmSortSchemes; marks the first
// scheme selected when none is. An empty cfg gives [-1, [], 0].
QVariantList kmmSchemesToVariantList(const std::shared_ptr<KmmCfg>& cfg);

// ---- What the editor asks of its neighbours ---------------------------------------------------

// Set once by the player at start-up (tests set their own); an empty member does nothing.
struct KmmEditorHooks {
    // The editor opens with placement: save the player window's geometry, move it beside the
    // editor's panel.
    std::function<void()> placePlayerWindow;
    // The editor closed: the player window back to the saved geometry.
    std::function<void()> restorePlayerWindow;
    // The editor closed while it (or one of its windows) was the active window: the player
    // window takes the activation back, so the game's keys reach the mapping again.
    std::function<void()> activatePlayerWindow;
    // The key overlay shown or hidden without touching the configuration.
    std::function<void(bool show)> showOverlay;
    // Merges a downloaded configuration into the package's (the cloud merge that drops user
    // schemes of the same name); 0 on success, else kmmMergeCfg's code and the readers' verdict in
    // *refusal. Called in a store's turn on a worker. Empty: the update reports an error.
    std::function<int(
        const std::shared_ptr<KmmCfg>& downloaded, const std::string& package, ImapCfgVerdict* refusal)>
        mergeCfg;
    // Opens a folder in the desktop's file manager. Empty: QDesktopServices.
    std::function<void(const QString& folder)> openFolder;
};
void kmmEditorSetHooks(KmmEditorHooks hooks);

// ---- Editor state, schemes and saving ------------------------------------------------------

// Creates the editor's components under the root window, once.
void kmmEditorInit(QObject* rootWindow);
// Opens the editor on a copy of the active configuration; with resize, places the player
// window beside it.
void kmmEditorStart(bool resize);
// Closes the editor when it is open (the window's closing handler, the player's stop).
void kmmEditorClose();
// Save, Save and reload, Reset: each stores a copy of the editing copy on a worker ("kmm-save":
// the file, then the activation under the engine lock) while the window waits under its cover
// ("pBusy" "save"). At the end, on the GUI thread, the editor is told as kmmEditorTellStored
// says; a stored copy then restarts the editor (Save and reload, Reset), a reset that was not
// stored shows the kept copy's items again, and the window's "fSaveEnded"(written) follows,
// written when the file was. A close meanwhile drops the end; the store ends all the same.
void kmmEditorSave();
void kmmEditorSaveAndReload();
void kmmEditorResetAndReload();
void kmmEditorSetVisibility(bool visible);
void kmmEditorHideScriptTooltip();
bool kmmEditorIsGamepadTabSelected();
void kmmEditorSetGamepadTabSelected(bool selected);
// The editing copy's scheme list (kmmSchemesToVariantList), empty while the editor is closed.
QVariantList kmmEditorGetSchemes();
void kmmEditorDeleteScheme(const QString& schemeName);
QVariantList kmmEditorCloneScheme(const QString& schemeName);
QVariantList kmmEditorRenameScheme(const QString& schemeName, const QString& newName);
void kmmEditorSetFocusedVisualItem(QQuickItem* visualItem);
void kmmEditorSetFocusedWindow(QQuickWindow* window);
// Every edit of the copy: the first one of a built-in scheme keeps a pristine built-in copy
// beside the edited user scheme; enables Save.
void kmmEditorMarkEdited();
// "pEnableReset": the selected scheme is a user scheme saved beside its built-in one.
void kmmEditorUpdateResetEnabled();
// The player's mouse callback (3 move, 4 left press, 8 right press; x, y and the guest
// display's rectangle in the editor window's device-independent pixels).
void kmmEditorOnMouseEvent(
    int type, double x, double y, double rectX, double rectY, double rectW, double rectH);
// The player window's activation changed.
void kmmOnFocusChanged(bool focused);
// The editing copy (null while the editor is closed).
std::shared_ptr<KmmCfg> kmmEditorGetEditingCfg();
// The editor window (null while closed).
QQuickWindow* kmmEditorGetWindow();

// ---- Visual items and scheme operations ------------------------------------------------------

// Rebuilds the items of the selected scheme of the copy: the first few dozen at once, the rest over
// the next turns of the event loop (kmmEditorItemOf is null for a control until its turn came).
void kmmEditorLoadControlProps();
void kmmEditorDeleteAllVisualItems();
// The item that shows a control (null when none).
QQuickItem* kmmEditorItemOf(const KmmControl* control);
// A gamepad key pressed while the editor listens: to the focused item, else the focused window.
void kmmEditorAssignGamepadKey(const QString& keyName);
void kmmEditorDeleteControl(QObject* control);
QQuickItem* kmmEditorCreateVisualItem(const QString& type, const QVariant& kmmControl);
void kmmEditorDeleteVisualItem(QQuickItem* visualItem);
void kmmEditorSchemeChanged(const QString& schemeName);
// Adds a control of the type to the selected scheme, shown by visualItem; refused (nothing added)
// past kImapMaxControlsPerScheme.
void kmmEditorGetNewControl(QQuickItem* visualItem, const QString& type);
// Whether count more controls fit the selected scheme (the palette and the canvas ask before
// they make an item), and whether one more scheme fits the copy (a copy, a new scheme); when
// not, the editor's toast says which limit of the files' readers it would pass.
bool kmmEditorControlsFit(size_t count);
bool kmmEditorSchemeFits();
// The palette's tiles in their order, from the type table: {label (untranslated, "KmmEditor"
// context), image, type (the item's name)}; the window's pPalette as the editor starts.
QVariantList kmmEditorPalette();
QVariantList kmmGetExportSchemesModel();
void kmmExportSchemes(const QUrl& dest, const QVariantList& schemes);
// The import's first step: starts reading the chosen file on a worker ("kmm-import") and
// returns true; false (nothing started) when src names no local file. The window's "pBusy" is
// "import" until the end, when the file's rows are set up (kmmImportRowAt) if it can be imported
// and the window's "fImportFileRead"(offered) is called.
bool kmmImportSchemesModel(const QUrl& src);
// The import's second step, given the ticked rows in the order they were ticked: false when no
// file was read or a row cannot be imported under its name (those rows marked invalid). Else the
// schemes are added to the editing copy and true returned, while a worker ("kmm-impsave") stores
// a copy of it and makes it active ("pBusy" "import" until then); the end is told as a save's,
// and once stored the editor restarts on it and says the schemes were imported.
bool kmmImportSchemes(const QVariantList& rows);
void kmmEditorValidateScriptCommands(const QString& commands);
void kmmOnUpdateCfgClicked();
// The cloud's answer (cloud thread): hands the work to the GUI thread.
void kmmOnUpdateCfgReply(const std::string& package, int status, const QByteArray& body);
// The answer on the GUI thread: an empty one is told at once; any other is checked, read and
// merged in a store's turn on a worker ("kmm-merge") while the editor waits under its cover
// ("pBusy" "save"). At the end the editor restarts on what was stored and says so, or tells why
// nothing was (the limit a refused merge would pass); told in the player window when the editor
// closed meanwhile.
void kmmApplyUpdatedCfg(const QByteArray& body, const std::string& package);
void kmmOpenUserfilesFolder();
