// Building cloud requests: the base URL with the identity headers, the common query and the
// identity parameters of pages opened in the browser.
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include "cld/Cld.h"
#include "cld/CldInternal.h"
#include "conf/Conf.h"

namespace
{

// Turns configuration values and the module state into request headers and query items.
// cldMakeBaseRequest sets the address and the identity headers, cldMakeRequest adds the headers
// that describe the instance, and cldMakeCommonQuery builds the parameters separately so that an
// endpoint can add its own. Values are read on each call, so a changed setting shows in the next
// request but not in one already built. The instance and image names come from the state cldInit
// writes, so cldInit has to run first.
QByteArray utf8(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Qt drops a raw header whose value is empty; a lone blank is sent instead, which the
// receiver trims to the empty value.
void setHeader(QNetworkRequest& request, const char* name, const std::string& value)
{
    request.setRawHeader(name, value.empty() ? QByteArray(" ") : utf8(value));
}

void addItem(QUrlQuery& query, const char* key, const std::string& value)
{
    // Appends even when the key is already there, so adding a key twice sends it twice.
    query.addQueryItem(QString::fromLatin1(key), QString::fromStdString(value));
}

} // namespace

QNetworkRequest* cldMakeBaseRequest(const std::string& path)
{
    // Base and path are joined as plain text and no slash is put between them, so the path brings
    // its own.
    QUrl url(QString::fromStdString(confGetString("wyr.tallowmers_cloud_url") + path), QUrl::TolerantMode);
    auto* request = new QNetworkRequest(url);
    // The word "gzip" is only part of the user agent's text; it does not ask for a compressed
    // answer, which is the job of another header.
    request->setHeader(QNetworkRequest::UserAgentHeader,
        utf8(std::string("Tallowmers/") + kCldProductVersion + "/" + confGetString("wyr.guid") + " gzip"));
    request->setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    const CldModuleState& state = cldState();
    setHeader(*request, "x_email", confGetString("wyr.tallowmers_account_id"));
    // With no instance name recorded the configuration is not asked for the id, and the header
    // goes out blank.
    setHeader(*request, "x_google_aid",
        state.instanceName.empty() ? std::string() : cldInstanceString("android_google_ad_id"));
    setHeader(*request, "x_machine_id", confGetString("wyr.machine_id"));
    setHeader(*request, "x_oem", kCldOem);
    setHeader(*request, "x_version_machine_id", confGetString("wyr.version_machine_id"));
    return request;
}

QNetworkRequest* cldMakeRequest(const std::string& path)
{
    QNetworkRequest* request = cldMakeBaseRequest(path);
    const CldModuleState& state = cldState();
    setHeader(*request, "vmname", state.instanceName);
    setHeader(*request, "x_android_image", state.imageName);
    // Empty when no instance is selected; setHeader then sends a blank, so the header is present
    // in any case.
    setHeader(*request, "x_android_id", cldInstanceString("android_id"));
    return request;
}

QUrlQuery* cldMakeCommonQuery()
{
    auto* query = new QUrlQuery();
    std::string campaign = confGetString("wyr.campaign_name");
    std::string campaignHash = confGetString("wyr.campaign_hash");
    std::string guid = confGetString("wyr.guid");
    std::string locale = confGetString("wyr.locale");
    // Several values go out under more than one name. Each is read once above, so the names of a
    // pair cannot carry different values if the configuration changes in between.
    addItem(*query, "campaign_name", campaign);
    addItem(*query, "utm_campaign", campaign);
    addItem(*query, "campaign_md5", campaignHash);
    addItem(*query, "campaign_hash", campaignHash);
    addItem(*query, "email", confGetString("wyr.tallowmers_account_id"));
    addItem(*query, "engine_guid", guid);
    addItem(*query, "guid", guid);
    addItem(*query, "image_name", cldState().imageName);
    addItem(*query, "install_id", confGetString("wyr.install_id"));
    addItem(*query, "lang", locale);
    addItem(*query, "locale", locale);
    addItem(*query, "oem", kCldOem);
    // All eight names carry the same version text.
    for (const char* key : { "client_ver", "client_version", "eng_ver", "engine_ver", "engine_version",
             "prod_ver", "product_version", "version" })
        addItem(*query, key, kCldProductVersion);
    addItem(*query, "installation_type", "FullEdition");
    // An empty value is still sent, as "launcher_version=", so the parameter is present.
    addItem(*query, "launcher_version", "");
    addItem(*query, "token", "");
    return query;
}

std::string cldAppendUrlParams(const std::string& url)
{
    QUrl target(QString::fromStdString(url), QUrl::TolerantMode);
    // Starting from the address's own query keeps the page's parameters in front: "page?x=1"
    // becomes "page?x=1&oem=..." and so on. A parameter the page already has is not replaced but
    // appears twice.
    QUrlQuery query(target);
    addItem(query, "oem", kCldOem);
    addItem(query, "prod_ver", kCldProductVersion);
    addItem(query, "eng_ver", kCldProductVersion);
    addItem(query, "guid", confGetString("wyr.guid"));
    addItem(query, "locale", confGetString("wyr.locale"));
    addItem(query, "launcher_version", "");
    addItem(query, "installation_type", "FullEdition");
    target.setQuery(query);
    return target.toString(QUrl::FullyEncoded).toStdString();
}

std::string cldInstanceString(const std::string& name)
{
    return confGetInstance().empty() ? std::string() : confGetInstanceString(name);
}

int cldInstanceI32(const std::string& name)
{
    // A caller cannot tell this 0 from a property whose stored value is 0.
    return confGetInstance().empty() ? 0 : confGetInstanceI32(name);
}

std::string cldMaskForLog(const std::string& id)
{
    // An empty id stays empty, so the log shows that there was none.
    if (id.empty())
        return id;
    size_t at = id.find('@');
    // Only an ASCII first character is kept, so the mask never splits a character.
    std::string first
        = static_cast<unsigned char>(id[0]) < 0x80 && id[0] != '@' ? id.substr(0, 1) : std::string();
    // "kim@host" gives "k***@host", "abcdef" gives "a***" and "@host" gives "***@host". The text
    // is kept from the first "@" on, and the number of stars does not reveal the length.
    return first + "***" + (at == std::string::npos ? std::string() : id.substr(at));
}
