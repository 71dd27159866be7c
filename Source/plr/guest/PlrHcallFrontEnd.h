// What the reactions to guest calls need of the rest of the player: the window's layout and
// settings pages, the command line, the stop, the file exchange and the backend object. The
// player hands the real ones in at the window's bring-up; until then (and in programs without a
// player window) each does nothing and answers "nothing done".
#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

class QObject;

struct PlrHcallFrontEnd {
    // GUI thread.
    std::function<QObject*(const QString& objectName)> findSettingsPage;
    std::function<void()> placeInputWindow;
    std::function<void(int x, int y)> moveImeCandidateWindow;
    std::function<void(const QString& path)> chooseExportFolder;
    std::function<void()> chooseImportFiles;
    std::function<void(const QString& text)> setHostClipboardText;
    std::function<void(int orientation)> applyOrientation; // GUI thread
    // Any thread unless said.
    std::function<void(const QString& locale)> loadTranslations;
    std::function<void()> removeTranslation;
    std::function<int(const std::string& style)> setCustomMouseCursor; // GUI thread
    std::function<void(bool remote)> performCommandLineAction;
    std::function<void(bool onlyIfHidden, const std::string& reason, bool discardConf)> stopPlayer;
    std::function<void()> sendClipboardToGuest; // GUI thread
    std::function<void()> launchCompanionLauncher;
    // GUI thread: opens the sibling launcher's intro window; true when it shows.
    std::function<bool()> openLaunchIntro;
    std::function<std::string()> mediaFolder;
    std::function<std::filesystem::path()> sharedFolder;
    // Only names the player staged and remembered go: true once gone; false with *error empty
    // for a missing file, operation_not_permitted for a name never staged, else the failure.
    std::function<bool(const std::string& name, std::error_code* error)> removeStagedApk;
    std::function<bool(const std::string& name, std::error_code* error)> removeStagedImportFolder;
    // The canonical path of a guest-named entry strictly inside the shared folder; empty otherwise.
    std::function<std::string(const std::string& relative)> resolveExportPath;
    std::function<bool(const QList<QPixmap>& pixmaps, const QString& filePath)> writeIconFile;
};

// Replaces the front end (empty members keep doing nothing); returns the previous one.
PlrHcallFrontEnd plrHcallSetFrontEnd(PlrHcallFrontEnd frontEnd);
// A copy of the current front end with every member callable.
PlrHcallFrontEnd plrHcallGetFrontEnd();
// The names of the members left empty.
std::vector<const char*> plrHcallUnsetMembers(const PlrHcallFrontEnd& frontEnd);
