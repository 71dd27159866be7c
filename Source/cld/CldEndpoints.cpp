// The cloud endpoints: update check, device profiles, a package's key-mapping
// configuration, boot promotions, screen translation and the carrier code.
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "cld/CldInternal.h"
#include "conf/Conf.h"
#include "utl/UtlJsonParse.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns each cloud question into a request plus its parameters and hands both to a sender, which
// owns them from then on. Configuration, instance and app cache values are read while the endpoint
// function runs, so a queued request keeps the values of that moment. Most endpoints post the
// common query with a few items added, while the translation sends a multipart form with its own
// fields. The key-mapping configuration takes two exchanges: the callback of the first parses the
// answer and starts the download, which then reports straight to the caller.
XLOG_MODULE(XLOG_MOD_CLD);

namespace
{

void addItem(QUrlQuery& query, const char* key, const std::string& value)
{
    query.addQueryItem(QString::fromLatin1(key), QString::fromStdString(value));
}

// The version code of a cached package, -1 when the cache does not know it.
int cachedVersionCode(const std::string& package)
{
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    // getApp returns 0 when it found the package. Without a cache instance the result is -1 as
    // well, so callers need no check of their own.
    if (cache && cache->getApp(package, app) == 0)
        return app.versionCode;
    return -1;
}

bool isCached(const std::string& package)
{
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    // Without a cache instance no package counts as known, and installedAppsJson then gives "[]".
    return cache && cache->getApp(package, app) == 0;
}

QString compactJson(const QJsonDocument& document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// [{"<package>":""}, ...] for the packages the app cache knows, in the given order.
QString installedAppsJson(const std::list<std::string>& packages)
{
    QJsonArray apps;
    for (const std::string& package : packages) {
        if (!isCached(package))
            continue;
        // One object per package inside an array keeps the caller's order, which the sorted keys
        // of a single object would lose. For the packages b and a, both known, the text is
        // [{"b":""},{"a":""}]; a package listed twice appears twice.
        QJsonObject entry;
        entry[QString::fromStdString(package)] = QString();
        apps.append(entry);
    }
    return compactJson(QJsonDocument(apps));
}

QString campaignJson(const std::string& campaign)
{
    QJsonObject object;
    // Both keys carry the same name. The JSON writer escapes quotes and backslashes in it, so any
    // campaign name gives valid text.
    object["campaign_name"] = QString::fromStdString(campaign);
    object["exit_utm_campaign"] = QString::fromStdString(campaign);
    return compactJson(QJsonDocument(object));
}

// The second step of the configuration request: the file the info answer names.
void fetchCfgFile(int status, const QByteArray& body, const CldReplyCallback& callback)
{
    // A failed first step skips the parser. It and an answer without an address both leave url
    // empty and share the failure path below.
    std::string url = status == 0 ? cldParseCfgInfoAnswer(body) : std::string();
    if (!url.empty()) {
        // This runs on CldThread inside the first step's callback. The caller's callback goes to
        // the download unchanged, so it gets that step's status and body directly and is not
        // called here as well.
        cldGetUrlAsync(url, callback, kCldMaxCfgBytes);
        return;
    }
    // The caller may have passed an empty callback, and calling an empty std::function throws.
    if (callback)
        callback(XERR_FAILURE, QByteArray());
}

} // namespace

std::string cldParseCfgInfoAnswer(const QByteArray& body)
{
    QJsonObject answer
        = utlJsonParseWithin(body, kXjsonSmallAnswerLimits, kXlogModule, "configuration info answer")
              .object();
    // Checked first so that the indented text is not built when the information level is off.
    if (xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_I))
        XLOGI("%s", QJsonDocument(answer).toJson(QJsonDocument::Indented).constData());
    // Only the JSON value true counts as success; the text "true", the number 1 or a missing key
    // gives the empty address.
    QJsonValue success = answer.value("success");
    if (!success.isBool() || !success.toBool())
        return {};
    // A missing key or a value of another type turns into an empty object or an empty string at
    // each step, so no separate checks are needed. {"success":true,"cfg_file_url":{"normal":"u"}}
    // gives "u", and without "normal" the result is empty.
    return answer.value("cfg_file_url").toObject().value("normal").toString().toStdString();
}

int cldCheckForUpgradeAsync(CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeRequest("/kv3/check_upgrade");
    QUrlQuery* query = cldMakeCommonQuery();
    addItem(*query, "installer_arch", "amd64");
    addItem(*query, "manual_check", "true");
    return cldPostAsync(request, query, std::move(callback));
}

int cldGetDeviceProfileListAsync(CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeRequest("/kv4/get_device_profile_list");
    QUrlQuery* query = cldMakeCommonQuery();
    // Without a selected instance this is an empty string, and the item is still sent with an
    // empty value.
    addItem(*query, "ca_code", cldInstanceString("device_country_code"));
    addItem(*query, "country", confGetString("wyr.country"));
    return cldPostAsync(request, query, std::move(callback));
}

int cldGetPackageCfgAsync(int parserVersion, const std::string& package, CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeBaseRequest("/get_cfg_info");
    QUrlQuery* query = cldMakeCommonQuery();
    addItem(*query, "country", confGetString("wyr.country"));
    addItem(*query, "parser_version", std::to_string(parserVersion));
    addItem(*query, "package_name", package);
    // A package the cache does not know is sent as "-1", so the request goes out for packages that
    // are not installed too.
    addItem(*query, "package_version_code", std::to_string(cachedVersionCode(package)));
    // The callback moves into the lambda because the answer arrives after this function has
    // returned. The size cap given here covers the info answer; fetchCfgFile sets the same cap for
    // the file.
    return cldPostAsync(
        request, query,
        [callback = std::move(callback)](
            int status, const QByteArray& body) { fetchCfgFile(status, body, callback); },
        kCldMaxCfgBytes);
}

int cldGetPromotionsAsync(int frameHeight, int frameWidth, const std::list<std::string>& packages,
    const std::string& package, CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeRequest("/kv3/promotions");
    QUrlQuery* query = cldMakeCommonQuery();
    // A square frame counts as portrait. The height is the first parameter but the width comes
    // first in the text: height 720 and width 1280 give "1280x720" and "landscape".
    std::string resolutionType = frameHeight < frameWidth ? "landscape" : "portrait";
    query->addQueryItem("campaign_json", campaignJson(confGetString("wyr.campaign_name")));
    query->addQueryItem("installed_apps", installedAppsJson(packages));
    addItem(*query, "all_installed_apps", "");
    addItem(*query, "resolution", std::to_string(frameWidth) + "x" + std::to_string(frameHeight));
    addItem(*query, "resolution_type", resolutionType);
    addItem(*query, "discord_version", "");
    addItem(*query, "samsung_store_present", "false");
    addItem(*query, "package", package);
    return cldPostAsync(request, query, std::move(callback));
}

int cldTranslateImageAsync(QByteArray jpeg, CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeRequest("/translate/postimage");
    // Keeps the language part only: "en-US" becomes "en". An empty locale stays empty, as substr
    // accepts position 0 there.
    std::string locale = confGetString("wyr.locale").substr(0, 2);
    std::string guid = confGetString("wyr.guid");
    // The token is the MD5 of the picture's Base64 text, the guid and the salt, joined in this
    // order without separators, written as 32 lower-case hex digits. The guid hashed here is the
    // same copy that is sent as a field, so the two cannot differ within a request.
    QByteArray salted = jpeg.toBase64() + QByteArray::fromStdString(guid)
        + QByteArray::fromStdString(confGetString("wyr.translate_token_salt"));
    QString token = QString::fromLatin1(QCryptographicHash::hash(salted, QCryptographicHash::Md5).toHex());
    // clang-format off
    std::vector<CldTextPart> texts = {
        { "locale", QString::fromStdString(locale) }, { "oem", kCldOem },
        { "guid", QString::fromStdString(guid) },     { "prod_ver", kCldProductVersion },
        { "token", token },
    };
    // clang-format on
    std::vector<CldFilePart> files = { { jpeg, "image.jpg", "image/jpg", "inputImage" } };
    return cldPostMultipartAsync(request, files, texts, std::move(callback));
}

int cldGetCaCodeAsync(const std::string& imageName, CldReplyCallback callback)
{
    QNetworkRequest* request = cldMakeBaseRequest("/api/getcacode");
    QUrlQuery* query = cldMakeCommonQuery();
    // addQueryItem appends and does not replace. Without the removal the query would carry
    // image_name twice, first with the running instance's image and then with the one asked for.
    query->removeQueryItem("image_name");
    addItem(*query, "image_name", imageName);
    return cldPostAsync(request, query, std::move(callback));
}
