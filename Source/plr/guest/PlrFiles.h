// Files and text exchanged with the guest: the shared staging folder, staged installs and
// imports, the file choosers, exports, the clipboard in both directions and icon files.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// Stages an APK in the shared folder and asks the guest to install it.
void plrInstallApk(const std::string& path);
// Copies files into the guest's shared folder and asks the guest to import them.
void plrImportFilesToGuest(const std::vector<std::string>& paths);

// ---- The shared folder ------------------------------------------------------------------

// The folder both host and guest see: data directory / "Engine" / "UserData" / "SharedFolder".
// Any thread.
std::filesystem::path plrGetSharedFolderPath();

// ---- Staging (any thread) ---------------------------------------------------------------
// plrInstallApk and plrImportFilesToGuest (declared with the front end's other services in
// PlrFrontEnd.h) stage into the shared folder: a hard link, else a copy. They block their
// caller while they link or copy, hand the name to the guest through the guest-call queue and
// remember every name they staged; only a remembered name is ever removed again, and a name
// never replaces an entry that is already there. Names: an APK "Wyr-" + steady-clock
// milliseconds + the source's extension, a drop import folder "Wyr-" + steady-clock
// milliseconds, a chooser import folder "Wyr-" + seconds since 1970 (the next number when
// that name is taken).

// Removes the staged APK the guest reported by name when the player staged it and still
// remembers it: true once the file is gone. False when nothing was deleted, with *error set
// (when given): empty for a file that was already missing, operation_not_permitted for a
// name the player did not stage, else the file system's error.
bool plrRemoveStagedApk(const std::string& name, std::error_code* error = nullptr);
// Removes a staged import folder with everything in it, on the same terms.
bool plrRemoveStagedImportFolder(const std::string& name, std::error_code* error = nullptr);
// True while name is a remembered staged APK or import folder.
bool plrIsStagedName(const std::string& name);
// The steady-clock milliseconds the APK and drop import names start from, replaceable by
// tests (null: the steady clock); returns the previous clock.
using PlrStagingClock = int64_t (*)();
PlrStagingClock plrSetStagingClock(PlrStagingClock clock);

// ---- Names the guest gives --------------------------------------------------------------

// The canonical full path of an existing file or folder the guest names relative to the
// shared folder, when it lies strictly inside it: empty for an empty or absolute path, "."
// or ".." segments, a backslash, a NUL, a symbolic link anywhere on the way, or a name that
// does not exist.
std::string plrResolveExportPath(const std::string& relative);
// A base name the guest may give for a file of the shared folder: not empty, not "." or
// "..", without "/", "\" or NUL.
bool plrIsGuestBaseName(const std::string& name);

// ---- Choosers (GUI thread) -------------------------------------------------------------
// One chooser is open at a time; a call while one is open is refused and logged. The calls
// return at once (no event loop of their own): the work goes on when the user closes it.

// Asks the user for files, copies them into a fresh chooser import folder and hands the
// folder to the guest (also when nothing was chosen).
void plrChooseImportFiles();
// Asks the user for a folder and copies path (a file or folder tree the guest put into the
// shared folder) into it; then removes path. A path outside the shared folder is refused; one
// refused because a chooser is open is removed as a cancelled one is.
void plrChooseExportFolder(const QString& path);
// Whether a chooser is open.
bool plrIsFileChooserOpen();

// The dialogs, replaceable by tests. Each opens its dialog and returns; done is called once,
// on the GUI thread, with what the user chose (empty when cancelled), possibly before it
// returns. Paths are spelled as the file system spells them (a name need not be UTF-8).
struct PlrFileDialogs {
    std::function<void(std::function<void(const std::vector<std::string>&)> done)> openFiles;
    std::function<void(std::function<void(const std::string&)> done)> existingFolder;
};
// Replaces the dialogs (empty members: the native dialogs); returns the previous ones.
PlrFileDialogs plrSetFileDialogs(PlrFileDialogs dialogs);

// ---- Clipboard (GUI thread) -------------------------------------------------------------

// Connects the system clipboard's change signal to plrOnClipboardChanged (once).
void plrConnectClipboard();
// A change made by another program while the player is Ready goes to the guest.
void plrOnClipboardChanged();
// Sends the clipboard's text to the guest, cut by plrClipboardTextForGuest.
void plrSendClipboardToGuest();
// The guest's text on the host clipboard, and on the selection where the platform has one;
// the change this makes is not sent back to the guest.
void plrSetHostClipboardText(const QString& text);
// UTF-8 of the text's first maxChars characters (code points), cut further to at most
// maxBytes bytes, never inside a character.
std::string plrClipboardTextForGuest(const QString& text, int maxChars = 4000, std::size_t maxBytes = 4000);

// ---- Icons (any thread) -----------------------------------------------------------------

// Writes the pixmaps no larger than 256 x 256, in list order, as an icon file of PNG images;
// false when the file cannot be written.
bool plrWriteIconFile(const QList<QPixmap>& pixmaps, const QString& filePath);
