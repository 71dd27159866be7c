// Files that rule actions ("DownloadFileAndExecute") download: kept in a folder of their own
// under a plain name, never run.
#include "grm/GrmDownload.h"

#include <QDir>

#include "grm/Grm.h"
#include "utl/UtlSafeNames.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_GRM);

std::string grmDownloadDir()
{
    return grmDir() + "/GrmDownloads";
}

std::string grmSanitizeFileName(const std::string& name)
{
    std::string base
        = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    for (char& c : base) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    if (base.find_first_not_of('.') == std::string::npos)
        return "";
    // "NUL.exe" would open the device, not a file, where the product runs.
    if (utlIsDeviceFileName(base)) {
        XLOGE("%s: refused the file name %s: a device name", __func__, base.c_str());
        return "";
    }
    return base;
}

void grmOnActionFileDownloaded(const std::string& package, const std::string& url, const GrmAction* action,
    int status, const QByteArray& body)
{
    if (status != 0) {
        XLOGI("File Download failed for action downloadfileandexecute for package %s : url : %s",
            package.c_str(), url.c_str());
        return;
    }
    auto it = action->dictionary.find("fileName");
    std::string fileName = it == action->dictionary.end() ? "" : it->second;
    size_t blank = fileName.find(' ');
    std::string arguments = blank == std::string::npos ? "" : fileName.substr(blank + 1);
    std::string name = grmSanitizeFileName(fileName.substr(0, blank));
    if (name.empty()) {
        XLOGI("Cannot open file %s for writing", fileName.c_str());
        return;
    }
    // A folder of their own: a download never replaces the cache files or an instance's files.
    QDir().mkpath(QString::fromStdString(grmDownloadDir()));
    std::string path = grmDownloadDir() + "/" + name;
    if (xfileReplace(path, std::string_view(body.constData(), body.size())) != 0) {
        XLOGI("Write to file %s failed", name.c_str());
        return;
    }
    // Downloaded programs are never run: the request is recorded and the file kept.
    XLOGI("%s: downloaded %s for package %s from %s (arguments '%s'); not started", __func__, path.c_str(),
        package.c_str(), url.c_str(), arguments.c_str());
}
