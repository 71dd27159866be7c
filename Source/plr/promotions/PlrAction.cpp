// Click actions: their JSON form, the parser and what each kind does.
#include "plr/promotions/PlrAction.h"

#include <QDesktopServices>

#include <mutex>

#include "appc/Appc.h"
#include "gcall/Gcall.h"
#include "utl/UtlJson.h"
#include "xpl/Xlog.h"

// Turns a JSON object into a click action and back, and carries the action out. The parser picks
// the class by the kind key and reads only the data key that kind needs; toJson writes the same
// keys, so its output parses back to an equal action. Install actions end in a guest call, while
// browser actions pass a check of the address before an opener gets it.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kKindKey[] = "click_generic_action";
constexpr char kPackageKey[] = "click_action_packagename";
constexpr char kUrlKey[] = "click_action_value";
constexpr char kPlayStore[] = "com.android.vending";
constexpr char kParseFunction[] = "plrActionParseFromJson";

// Guarded by plrUrlOpenerLock.
std::mutex plrUrlOpenerLock;
PlrUrlOpener plrUrlOpener;

} // namespace

std::unique_ptr<PlrAction> PlrActionInstallPlay::clone() const
{
    return std::make_unique<PlrActionInstallPlay>(package_);
}

void PlrActionInstallPlay::execute()
{
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    // A missing cache counts like an unknown package: both lead to the store. A hit is reported as
    // 0, with the activity to launch filled into app.
    if (cache && cache->getApp(package_, app) == 0)
        gcallLaunchActivityRpc(package_, app.activity);
    else
        gcallLaunchAppStoreRpc(kPlayStore, package_);
}

void PlrActionInstallPlay::toJson(QJsonObject& object) const
{
    object[kKindKey] = "InstallPlay";
    object[kPackageKey] = QString::fromStdString(package_);
}

std::unique_ptr<PlrAction> PlrActionUserBrowser::clone() const
{
    return std::make_unique<PlrActionUserBrowser>(url_);
}

void PlrActionUserBrowser::execute()
{
    plrOpenUserUrl(QUrl(QString::fromStdString(url_), QUrl::TolerantMode));
}

void PlrActionUserBrowser::toJson(QJsonObject& object) const
{
    object[kKindKey] = "UserBrowser";
    object[kUrlKey] = QString::fromStdString(url_);
}

std::unique_ptr<PlrAction> PlrActionNone::clone() const
{
    return std::make_unique<PlrActionNone>();
}

void PlrActionNone::toJson(QJsonObject& object) const
{
    object[kKindKey] = "None";
}

std::unique_ptr<PlrAction> plrActionParseFromJson(const QJsonObject& object)
{
    QString kind;
    if (!utlJsonGetString(object, kKindKey, kind, UTL_JSON_SITE(kParseFunction)))
        return nullptr;
    QString data;
    if (kind == "InstallPlay") {
        if (!utlJsonGetString(object, kPackageKey, data, UTL_JSON_SITE(kParseFunction)))
            return nullptr;
        return std::make_unique<PlrActionInstallPlay>(data.toStdString());
    }
    if (kind == "UserBrowser") {
        if (!utlJsonGetString(object, kUrlKey, data, UTL_JSON_SITE(kParseFunction)))
            return nullptr;
        return std::make_unique<PlrActionUserBrowser>(data.toStdString());
    }
    if (kind == "None")
        return std::make_unique<PlrActionNone>();
    // Kinds match by exact case, so "installplay" ends here too.
    XLOGW("%s Invalid PlrAction type %s", kParseFunction, kind.toUtf8().constData());
    return nullptr;
}

bool plrOpenUserUrl(const QUrl& url)
{
    // Only web pages: a file address or a custom scheme would start things on the host.
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        XLOGW("%s: refusing an address with scheme '%s'", __func__, scheme.toUtf8().constData());
        return false;
    }
    PlrUrlOpener opener;
    {
        // The opener is copied under the lock and called after it is released, so a slow opener
        // blocks nobody and one that calls plrSetUrlOpener does not deadlock.
        std::lock_guard lock(plrUrlOpenerLock);
        opener = plrUrlOpener;
    }
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void plrSetUrlOpener(PlrUrlOpener opener)
{
    std::lock_guard lock(plrUrlOpenerLock);
    plrUrlOpener = std::move(opener);
}
