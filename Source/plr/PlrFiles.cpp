// Files and text exchanged with the guest.
#include "plr/PlrFiles.h"

#include "plr/PlrFrontEnd.h"

#include "utl/Utl.h"
#include "xpl/Xlog.h"

// Builds the path of the folder shared with the guest from the data directory. The remaining
// functions touch no files, dialogs or clipboard: they do nothing or give a fixed answer, except
// plrSetFileDialogs, which hands its argument back.
XLOG_MODULE(XLOG_MOD_PLR);

// Only composes the path; nothing is created or checked on disk. A data directory of "/d" gives
// "/d/Engine/UserData/SharedFolder".
std::filesystem::path plrGetSharedFolderPath()
{
    return std::filesystem::path(utlDataDir()) / "Engine" / "UserData" / "SharedFolder";
}

std::string plrStagedApkName(const std::string&) { return {}; }
std::string plrDropImportFolderName() { return {}; }
std::string plrChooserImportFolderName() { return {}; }
// The answer is nonzero, so a caller that takes 0 as success sees a failure; the error_code is
// left untouched.
int plrLinkOrCopyFile(const std::string&, const std::string&, std::error_code*) { return -1; }
bool plrRemoveStagedApk(const std::string&) { return false; }
bool plrRemoveStagedImportFolder(const std::string&) { return false; }
bool plrIsStagedName(const std::string&) { return false; }
std::string plrResolveExportPath(const std::string&) { return {}; }
bool plrIsGuestBaseName(const std::string&) { return false; }
void plrChooseImportFiles() {}
void plrChooseExportFolder(const QString&) {}
PlrFileDialogs plrSetFileDialogs(PlrFileDialogs dialogs) { return dialogs; }
void plrConnectClipboard() {}
void plrOnClipboardChanged() {}
void plrSendClipboardToGuest() {}
void plrSetHostClipboardText(const QString&) {}
std::string plrClipboardTextForGuest(const QString&, int, std::size_t) { return {}; }
bool plrWriteIconFile(const QList<QPixmap>&, const QString&) { return false; }
void plrInstallApk(const std::string&) {}
void plrImportFilesToGuest(const std::vector<std::string>&) {}
