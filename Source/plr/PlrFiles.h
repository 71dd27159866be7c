// Files and text exchanged with the guest: the shared staging folder, staged installs and
// imports, the file choosers, exports, the clipboard in both directions and icon files.
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// ---- The shared folder ------------------------------------------------------------------

// The folder both host and guest see: data directory / "Engine" / "UserData" / "SharedFolder".
std::filesystem::path plrGetSharedFolderPath();

// ---- Staging (any thread) ---------------------------------------------------------------
// plrInstallApk and plrImportFilesToGuest (declared with the front end's other services in
// PlrFrontEnd.h) stage into the shared folder and remember each name they staged; only
// remembered names are ever removed again.

// "Wyr-" + steady-clock milliseconds + the source's extension from its last dot ("" when the
// name has no dot or only a leading one).
std::string plrStagedApkName(const std::string& sourcePath);
// "Wyr-" + steady-clock milliseconds (drop imports).
std::string plrDropImportFolderName();
// "Wyr-" + seconds since 1970 (chooser imports).
std::string plrChooserImportFolderName();

// Stages source at target: a hard link, else a copy; 0 or the copy's error. The hard link's
// failure is logged by the caller from *linkError when it is given.
int plrLinkOrCopyFile(const std::string& source, const std::string& target, std::error_code* linkError = nullptr);

// Removes the staged APK the guest reported by name, only when the player staged it and it is
// still remembered; false (and a log line) for any other name.
bool plrRemoveStagedApk(const std::string& name);
// Removes a staged import folder with its contents, on the same terms.
bool plrRemoveStagedImportFolder(const std::string& name);
// True while name is a remembered staged APK or import folder (tests and completions).
bool plrIsStagedName(const std::string& name);

// ---- Exports and screenshots from the guest ---------------------------------------------

// The canonical full path of an existing file or folder named by the guest relative to the
// shared folder, when it lies strictly inside it: empty for an empty, absolute or "."/".."
// path, a backslash, a NUL, or a symbolic link anywhere on the way.
std::string plrResolveExportPath(const std::string& relative);
// A base name the guest may give for a file in the shared folder: not empty, not "." or "..",
// neither "/" nor "\" nor NUL.
bool plrIsGuestBaseName(const std::string& name);

// ---- Choosers (GUI thread) --------------------------------------------------------------

// Asks the user for files, copies them into a fresh chooser import folder and hands the
// folder to the guest (also when nothing was chosen).
void plrChooseImportFiles();
// Asks the user for a folder, copies path (a file or folder tree in the shared folder) into
// it and removes path.
void plrChooseExportFolder(const QString& path);

// The dialogs, replaceable by tests: they return what the user chose (empty when cancelled).
struct PlrFileDialogs {
    std::function<QStringList()> openFiles;
    std::function<QString()> existingFolder;
};
// Replaces the dialogs (empty members: the native dialogs); returns the previous ones.
PlrFileDialogs plrSetFileDialogs(PlrFileDialogs dialogs);

// ---- Clipboard (GUI thread) -------------------------------------------------------------

// Connects the system clipboard's change signal to the clipboard handler (once).
void plrConnectClipboard();
// The handler: a change made by another program while Ready goes to the guest; the text
// always goes to the key-mapping back end.
void plrOnClipboardChanged();
// Sends the clipboard's text (at most 4000 characters, 4000 UTF-8 bytes) to the guest.
void plrSendClipboardToGuest();
// Sets the guest's text on the host clipboard (and the selection where there is one).
void plrSetHostClipboardText(const QString& text);
// The text cut to at most maxChars characters and then to at most maxBytes UTF-8 bytes,
// never inside a character.
std::string plrClipboardTextForGuest(const QString& text, int maxChars = 4000, std::size_t maxBytes = 4000);

// ---- Icons ------------------------------------------------------------------------------

// Writes the pixmaps no larger than 256 x 256 as an icon file of PNG images; false when the
// file or a temporary file cannot be opened.
bool plrWriteIconFile(const QList<QPixmap>& pixmaps, const QString& filePath);
