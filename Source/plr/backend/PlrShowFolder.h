// Showing a folder in the desktop's file manager, through the host's opener. GUI thread.
#pragma once

#include <QString>

#include <functional>

// Hands folder to the desktop's opener. notShown runs on the GUI thread, at most once, when the
// desktop did not show it: at once (no such folder, no opener) or once the opener ended with an
// error (an opener without a handler for folders).
void plrShowFolderWithDesktop(const QString& folder, std::function<void()> notShown);
