// The player backend's slots for files, cloud requests, companion programs and shortcut
// editing: what they use of the host, replaceable by tests.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

struct PlrBackendFilesHost {
    // Frees unused memory of the product's processes; bytes freed.
    std::function<int64_t()> trimMemory;
    // Shows folder in the desktop's file manager, with selectedFile (a full path; may be
    // empty) picked out where the file manager can do that. Never opens the file itself. Runs
    // notShown on the GUI thread, at most once, when the desktop did not show it: at once (no
    // file manager, no such folder) or later (an opener that ended with an error).
    std::function<void(const QString& folder, const QString& selectedFile, std::function<void()> notShown)>
        showFolder;
};
// Replaces the host's services (empty members: the real ones); returns the previous ones.
PlrBackendFilesHost plrSetBackendFilesHost(PlrBackendFilesHost host);
// Shows folder in the desktop's file manager through the host's services; a folder the desktop
// did not show is logged.
void plrShowFolder(const QString& folder);
// Whether a file can be made in folder, found by making one (removed again): permission bits do
// not tell for root or a read-only mount. Any thread.
bool plrIsDirWritable(const QString& folder);

// The body of the memory-trim thread: trims, logs, and shows the toast for a megabyte or more.
void plrTrimMemoryThread();
// The survey page's address for package, as openAppSurvey opens it.
QString plrAppSurveyUrl(const QString& package);
// The cloud's answer to the update check, handed to the open About page
// ("fCheckForUpdateCallback" with the status and the body; an answer the page should not parse,
// measured past its limits, as a failed check without a body). Any thread.
void plrOnUpdateReply(int status, const QByteArray& body);
