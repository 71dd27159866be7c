// A package's key-mapping files: where they lie, reading one, and saving a configuration.
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "imap/Imap.h"
#include "imap/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmFile.h"
#include "xpl/Xerr.h"
#include "xpl/XfileRegular.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

QString qPath(const std::string& path)
{
    return QString::fromStdString(path);
}

// The package may become a file name.
bool usablePackage(const std::string& package, const char* function)
{
    if (imapIsValidPackageName(package))
        return true;
    XLOGE("%s: package %s: not a valid package name, no cfg file used", function, package.c_str());
    return false;
}

// The file's bytes, or false (a missing file silently, any other refusal logged). Only a regular
// file within the cap is read: a pipe or a device named for an import must not block the caller.
bool readBytes(const std::string& path, QByteArray* bytes)
{
    std::string read;
    const int err = xfileReadRegular(path, read, kImapMaxCfgBytes);
    if (err == XERR_FBIG) {
        XLOGE("cfg %s is too large, more than %ld: refused", path.c_str(), kImapMaxCfgBytes);
        return false;
    }
    if (err != 0) {
        if (err != XERR_NOENT)
            XLOGW("cfg %s not read (not a regular file, or unreadable): err %d", path.c_str(), err);
        return false;
    }
    XLOGD("Reading cfg : %s", path.c_str());
    *bytes = QByteArray(read.data(), static_cast<int>(read.size()));
    return true;
}

// The engine would load this file: a JSON object whose parser version it accepts.
bool engineCouldRead(const QJsonDocument& document)
{
    const QJsonValue version = document.object()
                                   .value(QStringLiteral("MetaData"))
                                   .toObject()
                                   .value(QStringLiteral("ParserVersion"));
    bool ok = false;
    const int value = version.toString().toInt(&ok, 10);
    return version.isString() && ok && value >= kImapMinParserVersion;
}

// A user file this layer cannot read but the engine can holds what the user made by other means
// (types or spellings only the engine knows): a save must not replace it.
bool userFileIsForeign(const std::string& path)
{
    QByteArray bytes;
    if (!QFileInfo::exists(qPath(path)) || !readBytes(path, &bytes))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return engineCouldRead(document) && kmmCfgFromJsonDoc(document) == nullptr;
}

} // namespace

std::string kmmUserCfgPath(const std::string& package)
{
    return imapCfgDir() + "UserFiles/" + package + ".cfg";
}

std::string kmmDefaultCfgPath(const std::string& package)
{
    return imapCfgDir() + package + ".cfg";
}

std::shared_ptr<KmmCfg> kmmCfgLoadFromFile(const std::string& path, bool* versionFlag)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return nullptr;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        XLOGE("Failed to parse json, error: %s", qUtf8Printable(error.errorString()));
        return nullptr;
    }
    std::shared_ptr<KmmCfg> cfg = kmmCfgFromJsonDoc(document, versionFlag);
    if (!cfg)
        XLOGE("Failed to parse cfg file: %s", path.c_str());
    return cfg;
}

std::shared_ptr<KmmCfg> kmmLoadCfgForPackage(const std::string& package)
{
    std::shared_ptr<KmmCfg> cfg;
    if (usablePackage(package, __func__)) {
        cfg = kmmCfgLoadFromFile(kmmUserCfgPath(package));
        if (!cfg)
            cfg = kmmCfgLoadFromFile(kmmDefaultCfgPath(package));
    }
    if (!cfg)
        cfg = std::make_shared<KmmCfg>();
    cfg->package = package;
    return cfg;
}

int kmmCfgSaveToFile(const std::shared_ptr<KmmCfg>& cfg, const std::string& path, bool stamp)
{
    if (stamp)
        cfg->ParserVersion = kmmGetParserVersion();
    QByteArray text;
    if (kmmCfgToJsonText(cfg, &text) != 0) {
        XLOGE(
            "%s: %s not written: the configuration holds a control of no known type", __func__, path.c_str());
        return -1;
    }
    QDir().mkpath(QFileInfo(qPath(path)).absolutePath());
    QSaveFile file(qPath(path));
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGE("Failed in file open : %s", qUtf8Printable(file.errorString()));
        return -1;
    }
    // Qt's commit does not see a failed flush of its own buffer (a full disk, a size limit) and
    // would rename a cut file over the good one: the bytes must be out before committing.
    const bool written = file.write(text) == text.size() && file.flush();
    if (!written)
        file.cancelWriting();
    if (!file.commit()) {
        XLOGE("Failed in file commit : %s: %s", path.c_str(), qUtf8Printable(file.errorString()));
        return -1;
    }
    return 0;
}

bool kmmUserCfgIsForeign(const std::string& package)
{
    return usablePackage(package, __func__) && userFileIsForeign(kmmUserCfgPath(package));
}

int kmmSaveCfgForPackage(const std::shared_ptr<KmmCfg>& cfg, const std::string& package)
{
    if (!usablePackage(package, __func__))
        return -1;
    const std::string userPath = kmmUserCfgPath(package);
    if (userFileIsForeign(userPath)) {
        XLOGE("%s: %s holds a configuration only the engine reads: not replaced, save refused", __func__,
            userPath.c_str());
        return -1;
    }
    if (kmmCfgSaveToFile(cfg, userPath, true) == 0)
        return 0;
    return kmmCfgSaveToFile(cfg, kmmDefaultCfgPath(package), true);
}
