// The one download of the game rules per process, its cache in the Engine folder and the
// installation of the model.
#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <cmath>

#include "cld/Cld.h"
#include "conf/Conf.h"
#include "grm/Grm.h"
#include "grm/GrmState.h"
#include "utl/Utl.h"
#include "utl/UtlJson.h"
#include "utl/UtlJsonParse.h"
#include "xpl/Xlog.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// Cache files larger than this are not rules.
constexpr qint64 kMaxCacheBytes = 32 * 1024 * 1024;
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

// Writes one cache file; false when it could not be written (the old file then stays).
bool saveDocument(const QJsonDocument& document, const char* fileName, const char* what)
{
    QString path = cachePath(fileName);
    QByteArray bytes = document.isNull() ? QByteArray() : document.toJson(QJsonDocument::Indented);
    if (xfileReplace(path.toStdString(), std::string_view(bytes.constData(), bytes.size())) != 0) {
        XLOGE("Write to grm %s file %s failed", what, path.toUtf8().constData());
        return false;
    }
    return true;
}

// A cache file's document; null (logged) when it is missing, too large for limits or holds no
// JSON document.
bool loadDocument(const char* fileName, const XjsonLimits& limits, QJsonDocument& document)
{
    QFile file(cachePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        XLOGW("Could not open %s", fileName);
        return false;
    }
    document = file.size() > kMaxCacheBytes
        ? QJsonDocument()
        : utlJsonParseWithin(file.readAll(), limits, kXlogModule, fileName);
    if (document.isNull()) {
        XLOGE("Could not read data from %s", fileName);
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
    QDir().mkpath(QString::fromStdString(grmDir()));
    if (saveDocument(translations, "translations.json", "translations"))
        saveDocument(requirements, "requirements.json", "requirements");
}

int grmLoadFromFile()
{
    QJsonDocument translations, requirements;
    if (!loadDocument("translations.json", kTranslationsJsonLimits, translations)
        || !loadDocument("requirements.json", kRequirementsJsonLimits, requirements))
        return -1;
    return grmUpdate(translations, requirements);
}
