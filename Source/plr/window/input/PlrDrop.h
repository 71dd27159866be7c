// Files dropped on the input window: packages are installed, other files copied into the
// guest in one import, folders refused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/input/UiMsgTranslator.h"

// What a drop leads to: the bring-up hands in the guest's install and import, tests replace
// them. Each member is called on the drop's thread.
struct PlrDropActions {
    std::function<void(const std::string& path)> install;
    std::function<void(const std::vector<std::string>& paths)> import;
    std::function<void()> showFolderUnsupported;
};
// Replaces the actions (empty install or import: nothing; empty showFolderUnsupported: the
// window's popup); returns the previous ones.
PlrDropActions plrSetDropActions(PlrDropActions actions);

// Starts the detached thread that handles the drop; it owns and releases the handle.
void plrDropFilesStart(UiDrop drop);
// The body of that thread: reads the names, installs, imports, releases the drop.
void plrDropFilesThread(UiDrop drop);
// True for a name whose extension (from the last dot of its last component) is .apk or .xapk,
// in any case.
bool plrIsPackageFileName(const std::string& path);
