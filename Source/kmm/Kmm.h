// The key-mapping module as the rest of the player calls it: start-up, the active package and
// its configuration, the package's files, key capture and key display names.
//
// State: the active configuration and package, the per-package gamepad choice and the packages
// the cloud delivered are guarded by the engine's recursive lock (imapLock, the same as
// kmmLock); every function here that reads or replaces them takes it. Lock order: a store's turn
// (KmmStoreTurn.h), then the key-mapping files' lock the instances share (KmmFilesLock.h), then
// imapLock. Files are read and written outside imapLock. Results: 0, or -1 logged.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "kmm/editor/KmmEditor.h"
#include "kmm/model/KmmModel.h"

struct ImapCfgVerdict;

class QObject;
class QWindow;

// ---- Start-up and module state ------------------------------------------------------------

// Once, when the first app is displayed and the player is ready: keeps the root window, drops
// the active configuration (the next activation loads afresh), switches key mapping on, and
// queues the overlay's and the editor's start-up on the GUI thread. 0.
int kmmInit(QObject* rootWindow, std::function<void()> relayout);
// Back to the state at process start (tests; teardown).
void kmmLibFini();
void kmmLock();
void kmmUnlock();

// The active configuration (may be null) and package, read under the lock.
std::shared_ptr<KmmCfg> kmmGetActiveCfg();
std::string kmmGetActivePackage();
bool kmmHasActiveCfg();
// The stamp saved files carry ("17").
QString kmmGetParserVersion();
// The front end's key-mapping switch; the overlay shows only while it is on.
bool kmmIsKeyMappingEnabled();
void kmmSetKeyMappingEnabled(bool enabled);
// The last gamepad connection state the engine reported.
bool kmmIsGamepadConnected();
// Per package: show and use the gamepad bindings. A package without an entry counts as false.
bool kmmGetGamepadControlsSelected(const std::string& package);
void kmmSetGamepadControlsSelected(const std::string& package, bool selected);
// Packages whose configuration the cloud delivered in this process.
bool kmmIsPackageFetched(const std::string& package);
void kmmMarkPackageFetched(const std::string& package);
// The player's root window: given to kmmInit, or named by the UI bring-up once it is loaded
// (the guest may be ready first). Null before either.
void kmmSetRootObject(QObject* rootWindow);
QObject* kmmGetRootObject();

// ---- Activation ---------------------------------------------------------------------------

// The guest shows an activity of the package (called on the guest-call worker without
// imapLock: the files are read and parsed before it is taken). A new package becomes active:
// its configuration is loaded, the engine reloads it, and the cloud is asked once for it. The
// active package again changes nothing. 0.
int kmmSetActivePackage(const std::string& package);
// A deep copy of the active configuration (null when there is none), for editing. The copy
// keeps the generation of what it was copied from.
std::shared_ptr<KmmCfg> kmmCloneActiveCfg();
// Every activation (a package's load, kmmSetActiveCfg) stamps the configuration it makes active
// with a new, larger generation number; 0 while nothing is active.
//
// The stores of the controls (the editor's Save, Reset and import, the popup's choices, the cloud's
// merge) land one at a time, in the order they were asked for (KmmStoreTurn.h): each checks the
// active generation, writes and activates in its turn, with no other store between, so the later
// action wins in the file and in the game alike, and the two agree. In its turn:
// - the popup's choice is applied onto the configuration active then: a clone of it gets the
//   chosen scheme (by name) and the popup's mouse sensitivity, nothing else of it changes; a
//   choice whose app is no longer active, or whose scheme is gone, is refused and told;
// - the editor's save of a copy older than the active configuration (a popup's choice, a cloud
//   merge or the app's load landed since the editor opened) is refused: nothing is written, the
//   editor stays open with its changes and a toast tells the user the controls changed meanwhile
//   (the log says which generations); told in the player window when the editor closed.
// Nothing is ever overwritten silently.
uint64_t kmmGetActiveGeneration();
// Makes cfg (of the active package) active and reloads the engine, in a store's turn (waiting for
// the stores asked for before; never called with imapLock held, nor inside a turn); with save,
// first writes it (kmmSaveCfgForPackage, outside the lock), and a save that fails returns its code
// with nothing made active: the game keeps playing what the file holds. -1 (logged) when cfg
// belongs to another package or is null.
int kmmSetActiveCfg(const std::shared_ptr<KmmCfg>& cfg, bool save);

// ---- Files --------------------------------------------------------------------------------

// <data>/Engine/UserData/InputMapper/UserFiles/<package>.cfg and .../InputMapper/<package>.cfg.
std::string kmmUserCfgPath(const std::string& package);
std::string kmmDefaultCfgPath(const std::string& package);
// The user file's configuration, else the default file's, else an empty one; `package` set.
// A package name outside the Android package grammar reads no file. Never null.
std::shared_ptr<KmmCfg> kmmLoadCfgForPackage(const std::string& package);
// One file's configuration, or null (a missing file silently; one over 8 MiB, bad JSON or a
// rejected document logged). versionFlag as kmmCfgFromJsonDoc. With refusal, a file that is
// there and refused gets the readers' verdict (imapCheckCfgText; NotCfg for one no reader finds
// a limit in), so the user can be told which limit.
std::shared_ptr<KmmCfg> kmmCfgLoadFromFile(
    const std::string& path, bool* versionFlag = nullptr, ImapCfgVerdict* refusal = nullptr);
// What the package's user and default files hold now, as one text (a digest of each file's
// bytes): equal texts, equal files. Two instances of one data folder share the files; a
// configuration remembers the stamp of what it was read from or stored as (KmmCfg::fileStamp),
// so a store sees whether another instance stored meanwhile. "" for a package name outside the
// Android package grammar.
std::string kmmPackageFilesStamp(const std::string& package);
// The package's user file is one the engine reads but this layer cannot (types or spellings only
// the engine knows): it is never replaced by a save.
bool kmmUserCfgIsForeign(const std::string& package);
// Writes cfg, stamped, to the package's user file (its folder made when missing); when no user
// file can be made there and none lies there, to the default file. A user file that could not
// be replaced fails the save (its write's code, logged, the default file untouched): loads read
// it first, so the change would be lost. A user file this layer cannot read but the engine can is
// never replaced: the save is refused (-1, logged). Otherwise the last write's result
// (kmmCfgSaveToFile's codes, refusal filled as it fills it).
int kmmSaveCfgForPackage(
    const std::shared_ptr<KmmCfg>& cfg, const std::string& package, ImapCfgVerdict* refusal = nullptr);
// Writes cfg to path atomically (temporary file, synced, renamed over), making the folder when
// missing; with stamp, first sets cfg's ParserVersion to the stamp. 0, or (logged, the file
// untouched) XERR_FBIG when its readers would refuse the text (imapCheckCfgText: more schemes or
// controls than they take, over kImapMaxCfgBytes or kImapCfgJsonLimits, a control the engine
// refuses), with the verdict in *refusal when given; the write's XERR code when the file cannot be opened or
// the commit fails (XERR_NOSPC for a full disk, XERR_ACCES or XERR_ROFS for a folder that cannot be written),
// -1 when the document cannot be made.
int kmmCfgSaveToFile(const std::shared_ptr<KmmCfg>& cfg, const std::string& path, bool stamp,
    ImapCfgVerdict* refusal = nullptr);
// What the user is told when a change of the game controls was not saved, with the reason the
// code gives where it names one (kmmCfgSaveToFile's and the configuration store's codes): the
// folder cannot be written, the disk is full, the controls would be too large for their readers.
QString kmmNotSavedText(int err);
// The same for a change its readers would refuse (kmmCfgSaveToFile's verdict): which limit.
QString kmmRefusedText(const ImapCfgVerdict& refusal);
// Why a chosen file cannot be imported (kmmCfgLoadFromFile's verdict): which limit, or that it
// holds no game controls; empty when the verdict refuses nothing.
QString kmmImportRefusedText(const ImapCfgVerdict& refusal);
// An editor action refused before it passes a limit of the readers: a scheme more than
// kImapMaxSchemesPerFile (a copy or a new scheme; importing, schemes is what the import would
// make), a control more than kImapMaxControlsPerScheme.
QString kmmTooManySchemesText(size_t schemes, bool importing);
// A cloud merge the readers refused (kmmMergeCfg's verdict): which limit it would pass; empty when
// the verdict refuses nothing.
QString kmmMergeRefusedText(const ImapCfgVerdict& refusal);
QString kmmTooManyControlsText();

// ---- Key capture and display names (GUI thread unless said otherwise) ----------------------

// The editor captures keys while on.
void kmmSetEditing(bool editing);
// A key-down of the UI's key index (repeat: the message's repeat count is non-zero). Notes the
// key while editing; never consumes it (false).
bool kmmOnKeyDown(int keyIndex, bool repeat, bool ctrl, bool alt, bool shift, bool win);
bool kmmOnKeyUp(int keyIndex);
// Forgets the held keys (the editor lost focus).
void kmmClearPressedKeys();
// The held keys as a combination: "" for none, one name, or the last two pressed joined by
// " + " (the earlier first).
QString kmmGetCurrentCombo();
// The last key of a combination text ("Ctrl + A" -> "A"): what a key box that takes one key
// keeps (kmmBindingTakesOneKey).
QString kmmLastKeyOf(const QString& combo);
// A stored key text ("Ctrl+Oem2") as shown: each name's display name, joined by " + ".
QString kmmGetKeyList(const QString& keyText);
// One key name as shown: gamepad labels ("GamepadA.2" -> "A"), the user's layout's character
// of an OEM key ("Oem1" -> ";" on a US layout), else the name itself.
std::string kmmKeyToUnicodeKey(const std::string& name);
// A gamepad button forwarded by the engine while the editor listens (engine thread, imapLock
// held): reports the held buttons' combination to the editor.
void kmmOnGamepadKey(const std::string& name, int pressed);
// The engine's gamepad poller reports the connection state (any thread). A disconnect switches
// the side bar back to keyboard controls.
void kmmOnGamepadConnectionChanged(bool connected);

// ---- Cloud refresh and merge ---------------------------------------------------------------

// Asks the cloud for the package's configuration (any thread; may hold imapLock: it only queues
// the request). The answer runs kmmOnPackageCfgReply.
void kmmFetchCfgForPackage(const std::string& package);
// The cloud's answer (cloud thread). A failed request or an empty body changes nothing (the
// next activation asks again). Any other body marks the package fetched; it is checked here
// (at most kImapMaxCfgBytes, JSON, this layer's reader, the engine's reader and script check)
// and a refused one is logged and dropped. The rest is decided in a store's turn taken now, off
// the GUI thread ("kmm-merge"), on what the package's files hold then: an answer newer than the
// active configuration is merged into the user's file when there is one, else written as the
// default file and activated. A merge refused at a limit of the readers is told in the player
// window (kmmMergeRefusedText).
void kmmOnPackageCfgReply(const std::string& package, int status, const QByteArray& body);
// Merges a downloaded configuration into the package's current one (what its files hold now), in
// a store's turn (any thread but the GUI thread, which must not wait for the stores before it;
// inside a turn, as part of it): the built-in schemes are replaced by the downloaded ones, user
// schemes kept (with dropSameNamed, user schemes named like a built-in one go), images carried
// over to user schemes that shared a replaced scheme's images. Writes the default file and
// activates; kmmSetActiveCfg's result. A merge the readers would refuse (more schemes than they
// take) writes no user file and returns XERR_FBIG with their verdict in *refusal when given
// (kmmMergeRefusedText tells it).
int kmmMergeCfg(const std::shared_ptr<KmmCfg>& downloaded, const std::string& package, bool dropSameNamed,
    ImapCfgVerdict* refusal = nullptr);
// The comparison key of a scheme's images.
QString kmmImagesToJsonText(const std::list<KmmImage>& images);
// base, or "base (M + 1)" when a name starts with base (M the largest bracket number found).
QString kmmMakeUniqueName(const QStringList& existing, const QString& base);
// The checks a downloaded body passes before it is stored: "" when accepted, else why not.
QString kmmCheckDownloadedCfg(const QByteArray& body);
// Every downloaded configuration is read through here (after kmmCheckDownloadedCfg's checks;
// GUI thread, the configuration's Qt objects are made on it): null with *problem set when
// refused.
std::shared_ptr<KmmCfg> kmmReadDownloadedCfg(const QByteArray& body, QString* problem);

// ---- Key overlay (GUI thread unless said otherwise) ----------------------------------------

// Creates the key overlay under the root window (once; the functor kmmInit queues).
void kmmOverlayInit(QObject* rootWindow, std::function<void()> relayout);
// Shows the overlay when show and every other condition holds (player window visible, the
// user's switch, key mapping on, items exist); hides it otherwise.
void kmmOverlayShow(bool show);
// The user's switch; with save, stored in "wyr.key_controls_overlay_enabled" and committed first
// (that key alone). 0, or the commit's failure code: then the switch, the overlay and the stored
// value stay as they were (the caller tells the user).
int kmmToggleOverlayVisibility(bool show, bool save);
// Item opacity in percent (only while items exist).
void kmmOverlaySetOpacity(int percent);
// The user's opacity, stored in "wyr.key_controls_overlay_opacity" and committed (that key
// alone). 0, or the commit's failure code: then the stored value stays and the items take it
// again (the caller tells the user).
int kmmStoreOverlayOpacity(int percent);
// The display's rectangle and offset inside the player window, logical pixels (any thread).
void kmmOverlaySetGeometry(int x, int y, int width, int height);
void kmmOverlaySetOffset(int dx, int dy);
void kmmOverlaySetPinToTop(bool pin);
// The engine's placements changed (any thread, imapLock held): one rebuild is queued to the GUI
// thread; requests while one is pending are folded into it.
void kmmRequestOverlayRefresh();
// Once at the UI bring-up, before the engine starts (GUI thread): the key-mapping QML resources,
// and the engine's hooks of this layer (the overlay refresh, the editor's gamepad keys).
void kmmUiInit();
// The overlay window (null before kmmOverlayInit); tests and the front end look at it.
QObject* kmmOverlayWindowObject();

// ---- Game-controls popup, pan hint, editor window placement (GUI thread) --------------------

// The popup takes a copy of the active configuration; a choice of a popup still being stored
// shows in it as made.
void kmmPopupStart();
// Selects the scheme of that name in the popup's copy at once, and stores the choice off the GUI
// thread ("kmm-popupsave", in its turn: written, then activated, so the game takes it when the
// file has it). 0. A choice that does not land (the file did not take it, or it was refused) is
// told in the player window (kmmTellInPlayerWindow: kmmNotSavedText's words, or "Your choice was
// not saved: the game controls changed meanwhile."); nothing of it is played, and an open popup
// with no other choice pending shows the played scheme again (its changed listener is called).
int kmmSetActiveScheme(const QString& name);
// The popup's copy takes the sensitivity (its Pan controls'; committed by kmmPopupCommit).
void kmmSetMouseSensitivity(double x, double y);
// Stores the copy's sensitivity, when it changed, as kmmSetActiveScheme stores a scheme, and
// ends the popup's copy. 0.
int kmmPopupCommit();
// Called on the GUI thread when a choice that did not land changed what the open popup shows
// (the QML backend reloads the popup). One listener; empty for none.
void kmmPopupSetChangedListener(std::function<void()> listener);
bool kmmHasPanControl();
double kmmPopupSensitivityX();
double kmmPopupSensitivityY();
// The popup's copy (null outside a popup).
std::shared_ptr<KmmCfg> kmmPopupCfg();
// The key that starts mouse panning of the active scheme, in display form: false when the
// scheme has images, no controls or no Pan control.
bool kmmGetPanControlHint(QString* out);
// Resizes and moves the player window so the game area and the editor panel fit its screen.
void kmmWindowResize();
// Moves an editor window (a control's settings) inside the available area of the screen that
// holds its centre, or of its own screen; GUI thread.
void kmmKeepOnScreen(QWindow* window);
// The player window's geometry before kmmWindowResize, and whether it was maximized.
QRect kmmSavedPlayerGeometry();
bool kmmPlayerWasMaximized();
// The player window's own geometry and maximized state while the controls editor has it beside
// its panel (what the editor's close puts back): false while the editor is closed, when the
// window's geometry is its own.
bool kmmPlayerOwnGeometry(QRect* geometry, bool* maximized);
