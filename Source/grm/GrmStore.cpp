// The one download of the game rules per process, its cache in the Engine folder and the
// installation of the model.
#include <QDir>
#include <QJsonObject>

#include <cmath>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "grm/Grm.h"
#include "grm/GrmState.h"
#include "utl/Utl.h"
#include "utl/UtlJson.h"
#include "utl/UtlJsonParse.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// The cache holds what one download may: an answer held in memory, within the same limits, so
// a document that arrived whole fits once written back compact (see cacheText).
constexpr qint64 kMaxCacheBytes = CldLimits {}.maxBodyBytes;
// The texts are one object per language holding one string per text: two levels. Some dozens of
// languages with some hundreds of texts each are real; the limits hold 256 languages of 8192.
constexpr XjsonLimits kTranslationsJsonLimits { 8, 1024, 256 * 8192 * 2 + 1024 };
// The requirements nest package, rule sets, rules, expressions and popups with their buttons and
// actions: a dozen levels. Some hundreds of packages with a few dozen containers each are real;
// the limits hold 8192 packages of 64 containers and 512 values.
constexpr XjsonLimits kRequirementsJsonLimits { 32, 8192 * 64, 8192 * 512 };

QString cachePath(const char* name)
{
    return QString::fromStdString(grmDir() + "/" + name);
}

void loadCacheWhenNoModel()
{
    if (!grmInstalledModel())
        grmLoadFromFile();
}

// One cache file about to be written: its name, its reader's limits and its text.
struct CacheFile {
    const char* fileName;
    const char* what;
    const XjsonLimits& limits;
    QByteArray text;
};

// The text a cache file is written as: indented, or compact when the indentation alone would
// take it past what the reader takes (indenting a deep document multiplies its size, while the
// compact form is about the size it arrived in). False (logged, nothing written) when the
// reader would refuse even that: numbers and control characters Qt spells longer than they
// came, or no document at all.
bool makeCacheText(const QJsonDocument& document, CacheFile& file)
{
    std::string problem = "it holds no JSON document";
    if (!document.isNull()) {
        file.text = document.toJson(QJsonDocument::Indented);
        if (file.text.size() > kMaxCacheBytes)
            file.text = document.toJson(QJsonDocument::Compact);
        problem = xjsonRefusal(
            std::string_view(file.text.constData(), size_t(file.text.size())), kMaxCacheBytes, file.limits);
    }
    if (problem.empty())
        return true;
    XLOGE("Write to grm %s file %s refused: %s; the cache is kept as it was", file.what,
        cachePath(file.fileName).toUtf8().constData(), problem.c_str());
    return false;
}

// Writes one cache file; false when it could not be written (the old file then stays).
bool saveCacheFile(const CacheFile& file)
{
    QString path = cachePath(file.fileName);
    if (xfileReplace(path.toStdString(), std::string_view(file.text.constData(), file.text.size())) != 0) {
        XLOGE("Write to grm %s file %s failed", file.what, path.toUtf8().constData());
        return false;
    }
    return true;
}

// A cache file's document; false (logged with why) when it is missing, larger than the cache
// may hold, outside limits or holds no JSON document.
bool loadDocument(const char* fileName, const XjsonLimits& limits, QJsonDocument& document)
{
    std::string problem;
    int err = 0;
    document = utlJsonReadStored(cachePath(fileName).toStdString(), kMaxCacheBytes, limits, &problem, &err);
    if (err != 0 && err != XERR_FBIG) {
        XLOGW("Could not open %s", fileName);
        return false;
    }
    if (document.isNull()) {
        XLOGE("Could not read data from %s: %s", fileName, problem.c_str());
        return false;
    }
    return true;
}

// Reads object[key] as a defined object.
bool getObject(const QJsonObject& object, const char* key, QJsonObject& out)
{
    return utlJsonGetObject(object, key, out, UTL_JSON_SITE("grmOnFilesInfoReceived"));
}

bool getUrl(const QJsonObject& object, const char* key, std::string& out)
{
    QString text;
    if (!utlJsonGetString(object, key, text, UTL_JSON_SITE("grmOnFilesInfoReceived")))
        return false;
    out = text.toStdString();
    return true;
}

// The two download URLs of a files-info answer; false (logged) when it names none.
bool readFilesInfo(const QByteArray& body, std::string& translationsUrl, std::string& configUrl)
{
    QJsonObject root
        = utlJsonParseWithin(body, kXjsonSmallAnswerLimits, kXlogModule, "grm files info answer").object();
    QJsonValue code = root.value("code");
    if (!utlJsonCheck(code, QJsonValue::Double, "code", UTL_JSON_SITE("grmOnFilesInfoReceived")))
        return false;
    if (std::lround(code.toDouble()) != 200) {
        XLOGW("Error in fetching Grm files info");
        return false;
    }
    QJsonObject data, files;
    return getObject(root, "data", data) && getObject(data, "files", files)
        && getUrl(files, "translations_file", translationsUrl) && getUrl(files, "config_file", configUrl);
}

// One download reply: stores the document, and after the second reply installs the rules
// or falls back to the cache.
void onFileDownloaded(int status, const QByteArray& body, bool translations)
{
    GrmState& state = grmState();
    std::unique_lock lock(state.mutex);
    state.downloadsDone += 1;
    const QJsonDocument document = status != 0 ? QJsonDocument()
        : translations
        ? utlJsonParseWithin(body, kTranslationsJsonLimits, kXlogModule, "grm translations file")
        : utlJsonParseWithin(body, kRequirementsJsonLimits, kXlogModule, "grm requirements file");
    // An empty, non-JSON or refused text document would replace good cached texts by none.
    if (status != 0 || (translations && document.isNull())) {
        state.downloadFailed = true;
        XLOGW(translations ? "Error in fetching grm translations File" : "Error in fetching grm config File");
    } else {
        (translations ? state.pendingTranslations : state.pendingRequirements)
            = std::make_unique<QJsonDocument>(document);
    }
    if (state.downloadsDone != 2)
        return;
    std::unique_ptr<QJsonDocument> texts = std::move(state.pendingTranslations);
    std::unique_ptr<QJsonDocument> rules = std::move(state.pendingRequirements);
    bool failed = state.downloadFailed;
    lock.unlock();
    if (failed || !texts || !rules) {
        loadCacheWhenNoModel();
        return;
    }
    if (grmUpdate(*texts, *rules) == 0)
        grmSaveDataToFile(*texts, *rules);
    else
        loadCacheWhenNoModel();
}

} // namespace

std::string grmDir()
{
    return utlGetDataDir() + "Engine";
}

int grmInit(const std::string& instanceName)
{
    {
        GrmState& state = grmState();
        std::lock_guard lock(state.mutex);
        state.instanceName = instanceName;
    }
    grmGetFromCloudAsync();
    return 0;
}

void grmGetFromCloudAsync()
{
    cldGetUrlAsync(confGetString("wyr.tallowmers_cloud_url") + "/grm/files", grmOnFilesInfoReceived);
}

void grmOnFilesInfoReceived(int status, const QByteArray& body)
{
    std::string translationsUrl, configUrl;
    if (status != 0 || !readFilesInfo(body, translationsUrl, configUrl)) {
        loadCacheWhenNoModel();
        return;
    }
    cldGetUrlAsync(translationsUrl, grmOnTranslationsFileDownloaded);
    cldGetUrlAsync(configUrl, grmOnConfigFileDownloaded);
}

void grmOnTranslationsFileDownloaded(int status, const QByteArray& body)
{
    onFileDownloaded(status, body, true);
}

void grmOnConfigFileDownloaded(int status, const QByteArray& body)
{
    onFileDownloaded(status, body, false);
}

int grmUpdate(const QJsonDocument& translations, const QJsonDocument& requirements)
{
    auto model = std::make_unique<GrmModel>();
    if (int result = grmParseTranslations(model.get(), translations); result != 0) {
        XLOGE("Could not parse grm translations");
        return result;
    }
    if (int result = grmParseRequirements(model.get(), requirements); result != 0) {
        XLOGE("Could not parse grm requirements");
        return result;
    }
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    // Checks may still hold texts and windows of a model installed before: it is kept.
    if (state.model)
        state.retiredModels.push_back(std::move(state.model));
    state.model = std::move(model);
    return 0;
}

void grmSaveDataToFile(const QJsonDocument& translations, const QJsonDocument& requirements)
{
    // Both or neither: the texts and the rules that name them stay a pair.
    CacheFile texts { "translations.json", "translations", kTranslationsJsonLimits, {} };
    CacheFile rules { "requirements.json", "requirements", kRequirementsJsonLimits, {} };
    if (!makeCacheText(translations, texts) || !makeCacheText(requirements, rules))
        return;
    QDir().mkpath(QString::fromStdString(grmDir()));
    if (saveCacheFile(texts))
        saveCacheFile(rules);
}

int grmLoadFromFile()
{
    QJsonDocument translations, requirements;
    if (!loadDocument("translations.json", kTranslationsJsonLimits, translations)
        || !loadDocument("requirements.json", kRequirementsJsonLimits, requirements))
        return -1;
    return grmUpdate(translations, requirements);
}
