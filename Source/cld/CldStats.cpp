// Usage statistics: each one is a cloud POST of the common query and its event's items,
// sent without a callback.
#include <QDateTime>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrlQuery>

#include <memory>

#include "cld/Cld.h"
#include "cld/CldInternal.h"
#include "conf/Conf.h"
#include "xpl/Xlog.h"

// Builds form fields for usage events and hands them to the shared POST sender. Each public
// function starts a CldStat, which begins with the common query, adds or replaces items in a chain
// and ends with send(). The values are read and encoded on the calling thread, so they are fixed
// before the function returns; the POST itself runs later on CldThread, or waits in its early
// queue until that thread starts. The returned 0 therefore means queued, not delivered, and a
// failed exchange shows only in the log.
XLOG_MODULE(XLOG_MOD_CLD);

namespace
{

constexpr char kAppClickPath[] = "/stats/appclickstats";
// Serves installs and uninstalls alike; the is_install item tells them apart.
constexpr char kAppInstallPath[] = "/stats/appinstallstats";
constexpr char kEmulatorActivityPath[] = "/kv3/stats/emulator_activity";
constexpr char kEngineActivityPath[] = "/kv3/stats/engine_activity";
constexpr char kUnifiedInstallPath[] = "/kv3/stats/unified_install_stats";
constexpr char kMiscPath[] = "/stats/miscellaneousstats";

// The items of one statistic, in order, on top of the common query.
class CldStat
{
public:
    explicit CldStat(const char* path)
        : path_(path)
        , query_(cldMakeCommonQuery())
    {
    }
    CldStat& add(const char* key, const std::string& value)
    {
        // Appends without looking for the key, so adding a key the query already holds sends it
        // twice; callers that replace a common item call remove() first.
        query_->addQueryItem(QString::fromLatin1(key), QString::fromStdString(value));
        return *this;
    }
    // Base64 of the text's UTF-8 bytes (the app-event paths).
    CldStat& add64(const char* key, const std::string& value)
    {
        // For example "true" goes out as "dHJ1ZQ==". Numbers are encoded as their decimal digits,
        // not as binary.
        return add(key, QByteArray::fromStdString(value).toBase64().toStdString());
    }
    // Takes the common item out; a later item of that key goes to the end.
    CldStat& remove(const char* key)
    {
        // Drops only the first item of that key, so it must come before the add() of the new
        // value: the other way round, it could take out the new one when the common query has
        // none.
        query_->removeQueryItem(QString::fromLatin1(key));
        return *this;
    }
    // Must be the last call, made once: release() gives the query to cldPostAsync, which deletes
    // it, and leaves query_ null, so a later add() or remove() would dereference null.
    int send() { return cldPostAsync(cldMakeRequest(path_), query_.release(), nullptr); }

private:
    // Only the pointer is kept, so the path must outlive the object; the constants above do.
    const char* path_;
    std::unique_ptr<QUrlQuery> query_;
};

std::string now()
{
    return std::to_string(QDateTime::currentSecsSinceEpoch());
}

std::string hypervisor()
{
    return confGetString("wyr.status.hypervisor");
}

std::string account()
{
    return confGetString("wyr.tallowmers_account_id");
}

std::string engineMode()
{
    return confGetBool("wyr.status.raw_mode") ? "engine_mode_raw" : "engine_mode_plus";
}

std::string bootKind()
{
    // cldInit sets warmBoot, so a statistic built before it would carry the state's initial value.
    return cldState().warmBoot ? "warm_boot" : "user_boot";
}

std::string osName()
{
    return QSysInfo::prettyProductName().toStdString();
}

// "portrait" when narrower than high, "ultrawide" when more than twice as wide, else "landscape".
std::string resolutionType(int width, int height)
{
    if (width < height)
        return "portrait";
    // Widened to 64 bits so that doubling a large height cannot overflow an int. 2560x1080 is
    // ultrawide (2560 > 2160), while 1920x1080, exactly 2160x1080 and a square are landscape.
    return static_cast<int64_t>(width) > 2 * static_cast<int64_t>(height) ? "ultrawide" : "landscape";
}

// Shared by both login events, which differ only in the event item. The address given by the
// caller replaces the common one and goes as plain text, where the app events send account() in
// Base64.
int sendLoginStats(const char* event, const std::string& email)
{
    return CldStat(kUnifiedInstallPath)
        .add("event", event)
        .add("os", osName())
        .remove("email")
        .add("email", email)
        .add("hypervisor", hypervisor())
        .send();
}

} // namespace

int cldSendAppClickStats(const std::string& appName, const std::string& package, int versionCode)
{
    XLOGI("Sending App Click Stats app_name : %s app_pkg : %s version_code : %d", appName.c_str(),
        package.c_str(), versionCode);
    return CldStat(kAppClickPath)
        .add64("app_name", appName)
        .add64("app_pkg", package)
        .add64("app_ver", std::to_string(versionCode))
        .add64("user_time", now())
        .add64("app_type", "app")
        .add("app_ver_name", "")
        .add64("home_app_ver", "HomeVersionNotKnown")
        .add64("hypervisor", hypervisor())
        .remove("email")
        .add64("email", account())
        .send();
}

int cldSendAppInstallStats(const std::string& appName, const std::string& package, int versionCode,
    const std::string& source, bool isUpdate)
{
    XLOGI("Sending App Install Stats app_name : %s app_pkg : %s version_code : %d source : %s isUpdate : %d",
        appName.c_str(), package.c_str(), versionCode, source.c_str(), isUpdate ? 1 : 0);
    // The three removals precede their add64() calls, so that each key is sent once, in Base64,
    // instead of also in its common form.
    return CldStat(kAppInstallPath)
        .add64("app_name", appName)
        .add64("app_pkg", package)
        .add64("app_ver", std::to_string(versionCode))
        .add64("is_install", "true")
        .add64("is_update", isUpdate ? "true" : "false")
        .add64("user_time", now())
        .add64("install_source", source)
        .add("apk_type", "")
        .add("app_ver_name", "")
        .remove("email")
        .remove("utm_campaign")
        .remove("client_ver")
        .add64("email", account())
        .add64("utm_campaign", confGetString("wyr.campaign_name"))
        .add64("client_ver", kCldProductVersion)
        .add64("hypervisor", hypervisor())
        .send();
}

int cldSendAppUninstallStats(const std::string& appName, const std::string& package, int versionCode)
{
    XLOGI("Sending App Uninstall Stats app_name : %s app_pkg : %s version_code : %d", appName.c_str(),
        package.c_str(), versionCode);
    // Same path and keys as an install, with is_install "false" and the source left empty, so a
    // key added to one probably belongs in the other too.
    return CldStat(kAppInstallPath)
        .add64("app_name", appName)
        .add64("app_pkg", package)
        .add64("app_ver", std::to_string(versionCode))
        .add64("is_install", "false")
        .add64("is_update", "false")
        .add64("user_time", now())
        .add("install_source", "")
        .add("apk_type", "")
        .add("app_ver_name", "")
        .remove("email")
        .remove("utm_campaign")
        .remove("client_ver")
        .add64("hypervisor", hypervisor())
        .add64("email", account())
        .add64("utm_campaign", confGetString("wyr.campaign_name"))
        .add64("client_ver", kCldProductVersion)
        .send();
}

int cldSendClientBootStats(const std::string& op, int glMode, int glRenderMode)
{
    XLOGI("Sending Client Boot Stats op : %s", op.c_str());
    // Read once, so that the resolution text and its type describe the same size.
    int width = cldInstanceI32("fb_width");
    int height = cldInstanceI32("fb_height");
    // A named object rather than one chain, because some items depend on op; add() returns a
    // reference to this same object, so the later calls extend the same query.
    CldStat stat(kEmulatorActivityPath);
    stat.add("op", op)
        .add("status", "success")
        .add("resolution", std::to_string(width) + "x" + std::to_string(height))
        .add("resolution_type", resolutionType(width, height))
        .add("cpu", std::to_string(cldInstanceI32("cpus")))
        .add("ram", std::to_string(cldInstanceI32("ram")))
        .add("gpu", cldState().primaryGpu)
        .add("hypervisor", hypervisor());
    // The two mode arguments are sent for "init" only; for any other op they are ignored.
    if (op == "init")
        stat.add("glMode", std::to_string(glMode)).add("glRenderMode", std::to_string(glRenderMode));
    // Other ops carry no arg1 at all, while arg2 is sent for every op.
    if (op == "vm_started")
        stat.add("arg1", engineMode());
    return stat.add("arg2", bootKind()).send();
}

int cldSendEngineBootStats(const std::string& op, const std::string& detail)
{
    XLOGI("Sending Engine Boot Stats op : %s", op.c_str());
    CldStat stat(kEngineActivityPath);
    stat.add("op", op)
        .add("status", "success")
        .add("arg1", engineMode())
        .add("arg2", bootKind())
        .add("hypervisor", hypervisor());
    // For any other op the detail is dropped without a trace.
    if (op == "first_app_displayed")
        stat.add("arg3", detail);
    return stat.send();
}

int cldSendTallowmersLoginCompletedStats(const std::string& email)
{
    // Only the log line gets the masked address; the statistic carries it whole.
    XLOGI("Sending Tallowmers Login Stats email : %s", cldMaskForLog(email).c_str());
    return sendLoginStats("tallowmers_login_completed", email);
}

int cldSendGoogleLoginCompletedStats(const std::string& email)
{
    XLOGI("Sending Google Login Stats email : %s", cldMaskForLog(email).c_str());
    return sendLoginStats("google_login_completed", email);
}

int cldSendSilentBootShutdownStats(const std::string& duration)
{
    // Unlike the login events, this leaves the email item of the common query as it is.
    return CldStat(kUnifiedInstallPath)
        .add("event", "install_silentboot_shutdown_timer_expired")
        .add("os", osName())
        .add("duration", duration)
        .add("hypervisor", hypervisor())
        .send();
}

int cldSendMiscStats(const std::string& tag, const std::string& arg3, const std::string& arg4,
    const std::string& arg5, const std::string& arg6, const std::string& arg7, const std::string& arg8)
{
    // arg1 and arg2 are filled in here, so callers' own values start at arg3. Empty arguments are
    // still sent, as items with no value.
    return CldStat(kMiscPath)
        .add("tag", tag)
        .add("arg1", confGetString("wyr.guid"))
        .add("arg2", kCldProductVersion)
        .add("arg3", arg3)
        .add("arg4", arg4)
        .add("arg5", arg5)
        .add("arg6", arg6)
        .add("arg7", arg7)
        .add("arg8", arg8)
        .send();
}

int cldSendBootPromotionClickStats(const QString& actionJson)
{
    // The JSON text travels as arg3, unparsed; the query's encoding escapes it for the form body.
    return cldSendMiscStats("BootPromotion", actionJson.toStdString(), "", "", "", "", "");
}
