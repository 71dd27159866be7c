// A package's key-mapping files: where they lie, reading one, and saving a configuration.
#include <QCryptographicHash>
#include <QJsonDocument>

#include <filesystem>

#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/store/KmmFile.h"
#include "kmm/store/KmmJson.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileRegular.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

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

// One file's part of a package's stamp: its content's digest, or "-" when a load finds none there
// it can read (whatever the reason: every such file is passed over alike).
std::string stampOf(bool read, const QByteArray& bytes)
{
    if (!read)
        return "-";
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}

// The file's document, accepted or refused by the engine's rule so that both read the same files;
// false with the parser's complaint in *error.
bool parseCfgText(const QByteArray& bytes, QJsonDocument* document, QString* error)
{
    json_error_t parseError;
    json_t* root = imapParseCfgText(bytes.constData(), size_t(bytes.size()), &parseError);
    if (!root) {
        *error = QStringLiteral("line %1, column %2: %3")
                     .arg(parseError.line)
                     .arg(parseError.column)
                     .arg(QString::fromUtf8(parseError.text));
        return false;
    }
    const QJsonValue value = kmmJsonFromJansson(root);
    json_decref(root);
    *document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return true;
}

// A user file this layer cannot read but the engine loads holds what the user made by other means
// (types or spellings only the engine knows): a save must not replace it. One the engine refuses
// too plays nothing, and a save is the way out of it.
bool userFileIsForeign(const std::string& path)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes))
        return false;
    json_error_t error;
    std::unique_ptr<json_t, ImapJsonDeleter> root(
        imapParseCfgText(bytes.constData(), size_t(bytes.size()), &error));
    if (!root || !imapEngineLoadsCfg(root.get()))
        return false;
    return kmmCfgFromJsonDoc(QJsonDocument(kmmJsonFromJansson(root.get()).toObject())) == nullptr;
}

// A file lies at the user file's path that a load reads before the default file. A directory,
// a special file or a path through a non-folder is skipped by loads; any other refusal (no
// permission) may still hide a file, so it counts as one.
bool userFileIsThere(const std::string& path)
{
    XfileHandle file = XFILE_INVALID;
    const int err = xfileOpenRegular(&file, path, XFILE_ANY_SIZE);
    if (err == 0) {
        xfileClose(&file);
        return true;
    }
    return err != XERR_NOENT && err != XERR_NOTDIR && err != XERR_ISDIR && err != XERR_INVAL;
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

namespace
{

// Why the readers refuse a file this layer could not read: the engine's verdict on its bytes,
// else (a document only this layer refuses) no key-mapping document.
ImapCfgVerdict refusalOf(const std::string& path, const QByteArray& bytes, bool read)
{
    ImapCfgVerdict verdict;
    if (!read) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size > uintmax_t(kImapMaxCfgBytes)) {
            verdict.refusal = ImapCfgRefusal::TooLarge;
            verdict.count = size_t(size);
            return verdict;
        }
    } else {
        verdict = imapCheckCfgText(bytes.constData(), size_t(bytes.size()));
    }
    if (!verdict.refused() || verdict.refusal == ImapCfgRefusal::NotCfg) {
        verdict.refusal = ImapCfgRefusal::NotCfg;
        verdict.detail = "not a key-mapping file";
    }
    return verdict;
}

} // namespace

namespace
{

// A configuration from a file's bytes, or null (logged); refusal as kmmCfgLoadFromFile fills it.
std::shared_ptr<KmmCfg> cfgFromBytes(
    const std::string& path, const QByteArray& bytes, bool* versionFlag, ImapCfgVerdict* refusal)
{
    QJsonDocument document;
    QString error;
    std::shared_ptr<KmmCfg> cfg;
    if (!parseCfgText(bytes, &document, &error)) {
        XLOGE("Failed to parse json, error: %s", qUtf8Printable(error));
    } else {
        cfg = kmmCfgFromJsonDoc(document, versionFlag);
        if (!cfg)
            XLOGE("Failed to parse cfg file: %s", path.c_str());
    }
    if (!cfg && refusal)
        *refusal = refusalOf(path, bytes, true);
    return cfg;
}

// One of a package's files as a load reads it.
struct PackageFile {
    QByteArray bytes;
    bool read = false;
    std::string stamp;
};

PackageFile readPackageFile(const std::string& path)
{
    PackageFile file;
    file.read = readBytes(path, &file.bytes);
    file.stamp = stampOf(file.read, file.bytes);
    return file;
}

} // namespace

std::shared_ptr<KmmCfg> kmmCfgLoadFromFile(
    const std::string& path, bool* versionFlag, ImapCfgVerdict* refusal)
{
    QByteArray bytes;
    if (!readBytes(path, &bytes)) {
        if (refusal)
            *refusal = refusalOf(path, bytes, false);
        return nullptr;
    }
    return cfgFromBytes(path, bytes, versionFlag, refusal);
}

std::shared_ptr<KmmCfg> kmmLoadCfgForPackage(const std::string& package)
{
    std::shared_ptr<KmmCfg> cfg;
    std::string stamp;
    if (usablePackage(package, __func__)) {
        // Both files are read once, and the stamp made of the very bytes the configuration is.
        const std::string userPath = kmmUserCfgPath(package);
        const std::string defaultPath = kmmDefaultCfgPath(package);
        const PackageFile user = readPackageFile(userPath);
        const PackageFile byDefault = readPackageFile(defaultPath);
        stamp = user.stamp + "/" + byDefault.stamp;
        if (user.read)
            cfg = cfgFromBytes(userPath, user.bytes, nullptr, nullptr);
        if (!cfg && byDefault.read)
            cfg = cfgFromBytes(defaultPath, byDefault.bytes, nullptr, nullptr);
    }
    if (!cfg)
        cfg = std::make_shared<KmmCfg>();
    cfg->package = package;
    cfg->fileStamp = stamp;
    return cfg;
}

std::string kmmPackageFilesStamp(const std::string& package)
{
    if (!imapIsValidPackageName(package))
        return {};
    return readPackageFile(kmmUserCfgPath(package)).stamp + "/"
        + readPackageFile(kmmDefaultCfgPath(package)).stamp;
}

namespace
{

// The counts the readers refuse, found on the configuration before any text is made.
ImapCfgVerdict countVerdict(const KmmCfg& cfg)
{
    ImapCfgVerdict verdict;
    if (cfg.schemes.size() > kImapMaxSchemesPerFile) {
        verdict.refusal = ImapCfgRefusal::TooManySchemes;
        verdict.count = cfg.schemes.size();
        return verdict;
    }
    for (size_t s = 0; s < cfg.schemes.size(); ++s) {
        const KmmScheme& scheme = *cfg.schemes[s];
        if (scheme.GameControls.size() <= kImapMaxControlsPerScheme)
            continue;
        verdict.refusal = ImapCfgRefusal::TooManyControls;
        verdict.count = scheme.GameControls.size();
        verdict.scheme = s;
        verdict.schemeName = scheme.Name.toStdString();
        return verdict;
    }
    return verdict;
}

} // namespace

int kmmCfgSaveToFile(
    const std::shared_ptr<KmmCfg>& cfg, const std::string& path, bool stamp, ImapCfgVerdict* refusal)
{
    ImapCfgVerdict verdict = countVerdict(*cfg);
    QByteArray text;
    if (!verdict.refused()) {
        if (stamp)
            cfg->ParserVersion = kmmGetParserVersion();
        if (kmmCfgToJsonText(cfg, &text) != 0) {
            XLOGE("%s: %s not written: the configuration holds a control of no known type", __func__,
                path.c_str());
            return XERR_FAILURE;
        }
        // Its readers (this layer's and the engine's, whichever scheme is selected) take only so
        // much: a file they refuse would lose the configuration at the next load.
        verdict = imapCheckCfgText(text.constData(), size_t(text.size()));
    }
    if (verdict.refused()) {
        XLOGE("%s: %s not written: its readers would refuse it: %s", __func__, path.c_str(),
            imapCfgVerdictText(verdict).c_str());
        if (refusal)
            *refusal = verdict;
        return XERR_FBIG;
    }
    // The folder as the file system spells it: a chosen path need not be UTF-8.
    if (const std::string folder = std::filesystem::path(path).parent_path().string(); !folder.empty())
        xfileMkdirs(folder);
    XfileReplaceStep failedAt = XfileReplaceStep::None;
    const int err = xfileReplaceAt(path, std::string_view(text.constData(), text.size()), &failedAt);
    if (err == 0)
        return 0;
    if (failedAt == XfileReplaceStep::Open)
        XLOGE("Failed in file open : %s", xerrToString(err).c_str());
    else
        XLOGE("Failed in file commit : %s: %s", path.c_str(), xerrToString(err).c_str());
    return err;
}

bool kmmUserCfgIsForeign(const std::string& package)
{
    return usablePackage(package, __func__) && userFileIsForeign(kmmUserCfgPath(package));
}

int kmmSaveCfgForPackage(
    const std::shared_ptr<KmmCfg>& cfg, const std::string& package, ImapCfgVerdict* refusal)
{
    if (!usablePackage(package, __func__))
        return XERR_FAILURE;
    const std::string userPath = kmmUserCfgPath(package);
    if (userFileIsForeign(userPath)) {
        XLOGE("%s: %s holds a configuration only the engine reads: not replaced, save refused", __func__,
            userPath.c_str());
        return XERR_FAILURE;
    }
    const int err = kmmCfgSaveToFile(cfg, userPath, true, refusal);
    // A text its readers refuse is refused wherever it would go.
    if (err == 0 || err == XERR_FBIG)
        return err;
    // The default file stands in only where no user file would hide it at the next load.
    if (userFileIsThere(userPath)) {
        XLOGE("%s: %s could not be replaced and is read before the default file: save failed", __func__,
            userPath.c_str());
        return err;
    }
    return kmmCfgSaveToFile(cfg, kmmDefaultCfgPath(package), true);
}
