// Reading the command line, taking ownership of the instance and handing a command over.
#include "plr/PlrCmdLine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "gcall/Gcall.h"
#include "ipc/IpcClient.h"
#include "plr/PlrContext.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrIpcClbk.h"
#include "plr/PlrMain.h"
#include "plr/PlrWindowRaise.h"
#include "plr/client/PlrEnc.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

constexpr char kUrlPrefix[] = "tallowmersgp:";
constexpr int kUrlJsonStart = 20;
constexpr char kDefaultUrlInstance[] = "Nougat32";
// Far beyond any configuration file: the whole property set is a few kilobytes.
constexpr int64_t kMaxConfBytes = 16 * 1024 * 1024;
constexpr char kPlayStore[] = "com.android.vending"; // the store of a URL-protocol install

// The lifetime and status mutexes live only as long as the ownership; the takeover and
// dontHandover ones sit in the context because a stop releases them.
// Closing a handle is destroying its object.
std::unique_ptr<XmutexNamed> g_lifetimeMutex;
std::unique_ptr<XmutexNamed> g_statusMutex;

std::string instanceObject(const std::string& suffix)
{
    return utlGlobalObjectName("plr_" + plrCtx().instanceName + suffix);
}

// Reads one optional string field of the URL's JSON object. False on a value of another type.
bool readUrlField(const QJsonObject& object, const char* key, const QString& absent, QString& value)
{
    QJsonValue field = object.value(key);
    if (field.isUndefined() || field.isNull()) {
        value = absent;
        return true;
    }
    if (!field.isString()) {
        XLOGE("%s: %d: json value %s: Invalid type %d expected %s", "main", __LINE__, key,
              static_cast<int>(field.type()), "String");
        return false;
    }
    value = field.toString();
    return true;
}

// Whether the configuration file names this instance. The page that starts us is not
// trusted, so only an instance the user already has is accepted.
bool isConfiguredInstance(const std::string& name)
{
    std::string conf = utlGetDataDir() + "tallowmers.conf";
    std::string text;
    if (xfileReadAll(conf, text, kMaxConfBytes) != 0)
        return false;
    std::string prefix = "wyr.instance." + name + ".";
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(pos, prefix.size(), prefix) == 0)
            return true;
        pos = end + 1;
    }
    return false;
}


std::string option(const char* name)
{
    return plrCtx().cmdParser.value(name).toStdString();
}

void performLocal(const std::string& cmd)
{
    std::string package = option("package");
    if (cmd == "installApp") {
        if (plrIsAppInstallAllowed(package))
            gcallLaunchAppStoreRpc(option("store"), package);
    } else if (cmd == "searchApp") {
        gcallLaunchAppStoreSearchRpc(option("store"), option("query"));
    } else if (cmd == "launchApp") {
        plrLaunchPackage(package);
    } else if (cmd == "launchUrl") {
        gcallLaunchUrlRpc(option("url"));
    } else if (cmd == "installApk") {
        plrInstallApk(option("filepath"));
    } else if (cmd == "uninstallApp") {
        gcallUninstallAppRpc(package);
    }
}

void performRemote(IpcClient* client, const std::string& cmd)
{
    std::string package = option("package");
    if (cmd == "installApp") {
        plrLaunchAppStoreRpc(client, option("store"), package);
        plrBringToFront(client);
    } else if (cmd == "searchApp") {
        plrLaunchAppStoreSearchRpc(client, option("store"), option("query"));
        plrBringToFront(client);
    } else if (cmd == "launchApp") {
        plrLaunchAppRpc(client, package);
        plrBringToFront(client);
    } else if (cmd == "launchUrl") {
        plrLaunchUrlRpc(client, option("url"));
        plrBringToFront(client);
    } else if (cmd == "installApk") {
        plrBringToFront(client);
        plrInstallApkRpc(client, option("filepath"));
    } else if (cmd == "uninstallApp") {
        plrUninstallAppRpc(client, package);
    }
}

// Nothing of the hand-over may be lost to an owner that has not started listening yet.
constexpr int kHandoverWaitMs = 60000;

enum class TakeoverHolder {
    Owner,              // running, or about to: it takes the command
    WaitingSuccessor,   // waits for the old owner to go; nobody can take the command now
    ThisStart,          // this start holds the takeover lock (its holder let go before owning)
};

// Who holds the takeover lock, told by the other locks alone. A running owner holds the
// hand-over lock. An owner that is ending let go of the hand-over lock but keeps the status lock
// to its very end, so a free hand-over lock with the status lock held means a successor still
// waiting for the old owner to go: nobody can take the command now. A fresh owner takes its
// locks one after the other (lifetime, hand-over, status) and may be held up between them for
// long on a loaded host; while neither the hand-over nor the status lock is held, keep looking.
// A holder that lets go meanwhile leaves the takeover lock to this start, which then owns.
TakeoverHolder lookAtTakeoverHolder(XmutexNamed& takeover, XmutexNamed& dontHandover, XmutexNamed& status)
{
    constexpr auto kBetweenLooks = std::chrono::milliseconds(50);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandoverWaitMs);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (!dontHandover.try_lock())
            return TakeoverHolder::Owner;
        dontHandover.unlock();
        if (takeover.try_lock())
            return TakeoverHolder::ThisStart;
        if (!status.try_lock())
            return TakeoverHolder::WaitingSuccessor;
        status.unlock();
        std::this_thread::sleep_for(kBetweenLooks);
    }
    return TakeoverHolder::WaitingSuccessor;
}

int reportOwnershipFailure(const std::string& name, int err)
{
    // The lock layer logged the cause; the player says which lock and ends with a failure.
    XLOGE("Cannot open the instance lock %s: err %d [%s]. Exiting.", name.c_str(), err, xerrToString(err).c_str());
    std::fprintf(stderr, "ZQ-Player: cannot open the instance lock %s: %s\n", name.c_str(),
                 xerrToString(err).c_str());
    return err;
}

// The takeover lock is ours: wait for an old owner to go, then hold the instance.
int becomeOwner(PlrMainContext& ctx)
{
    XLOGI("Waiting for lifetime mutex");
    g_lifetimeMutex->lock();
    XLOGI("Acquired lifetime mutex waiting donthandover");
    ctx.dontHandoverMutex.lock();
    XLOGI("Acquired donthandover");
    g_statusMutex = std::make_unique<XmutexNamed>();
    if (int err = g_statusMutex->init(instanceObject("_status")); err != 0) {
        ctx.dontHandoverMutex.unlock();
        ctx.takeoverMutex.unlock();
        g_lifetimeMutex->unlock();
        g_statusMutex.reset();
        g_lifetimeMutex.reset();
        return reportOwnershipFailure(instanceObject("_status"), err);
    }
    g_statusMutex->lock();
    return 0;
}

} // namespace

PlrUrlStart plrParseUrlStart(const QString& url, const std::function<bool(const std::string&)>& isKnownInstance)
{
    PlrUrlStart start;
    QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
    // The object starts at character 20; a link that spells its path longer
    // ("tallowmersgp://install?data={...}") carries it at the first brace after that.
    int brace = decoded.indexOf('{', kUrlJsonStart);
    QJsonObject object = QJsonDocument::fromJson(decoded.mid(brace < 0 ? kUrlJsonStart : brace).toUtf8()).object();
    QString package, name, instance;
    if (!readUrlField(object, "app_pkg", QString(), package) || !readUrlField(object, "app_name", QString(), name)
        || !readUrlField(object, "instance", kDefaultUrlInstance, instance)) {
        start.outcome = PlrUrlStart::Outcome::InvalidJson;
        return start;
    }
    // The page that starts us is not trusted: only an instance the user already has, and
    // only a package name the store understands (none opens the store's front page).
    std::string instanceText = instance.toStdString();
    if (!plrIsSafeInstanceName(instanceText) || !isKnownInstance(instanceText)) {
        start.reason = "unknown instance '" + instanceText + "'";
        return start;
    }
    if (!package.isEmpty() && !plrIsValidPackageName(package.toStdString())) {
        start.reason = "malformed package name '" + package.toStdString() + "'";
        return start;
    }
    start.outcome = PlrUrlStart::Outcome::Install;
    start.arguments = QStringList { " ", "--instance", instance, "--cmd", "installApp", "--package", package,
                                    "--store", kPlayStore };
    return start;
}

bool plrIsSafeInstanceName(const std::string& name)
{
    if (name.empty())
        return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

bool plrIsValidPackageName(const std::string& name)
{
    int segments = 0;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('.', start);
        if (end == std::string::npos)
            end = name.size();
        if (end == start || !std::isalpha(static_cast<unsigned char>(name[start])))
            return false;
        for (size_t i = start; i < end; ++i) {
            unsigned char c = name[i];
            if (!std::isalnum(c) && c != '_')
                return false;
        }
        ++segments;
        start = end + 1;
    }
    return segments >= 2;
}

PlrCmdLineResult plrReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser& parser = plrCtx().cmdParser;
    for (const char* name : { "cmd", "filepath", "hidden", "instance", "package", "query", "store", "url", "warmup" }) {
        bool flag = std::string(name) == "hidden" || std::string(name) == "warmup";
        if (flag)
            parser.addOption(QCommandLineOption(name, name));
        else
            parser.addOption(QCommandLineOption(name, name, name, QString()));
    }

    bool urlStart = arguments.size() >= 2 && arguments.at(1).startsWith(kUrlPrefix, Qt::CaseInsensitive);
    if (!urlStart) {
        parser.process(arguments);
    } else {
        PlrUrlStart url = plrParseUrlStart(arguments.at(1), isConfiguredInstance);
        switch (url.outcome) {
        case PlrUrlStart::Outcome::Install:
            parser.process(url.arguments);
            break;
        case PlrUrlStart::Outcome::InvalidJson:
            XLOGE("Some error in parsing json");
            parser.process(QStringList { " " }); // nothing set: ends as a missing instance
            break;
        case PlrUrlStart::Outcome::Refused:
            XLOGE("%s: refusing the link from a web page: %s", "main", url.reason.c_str());
            return PlrCmdLineResult::UrlRefused;
        }
    }

    if (!parser.isSet("instance")) {
        XLOGE("Instance name missing");
        return PlrCmdLineResult::InstanceMissing;
    }
    PlrMainContext& ctx = plrCtx();
    ctx.instanceName = parser.value("instance").toStdString();
    ctx.warmup = parser.isSet("warmup");
    ctx.hidden = parser.isSet("hidden");
    return PlrCmdLineResult::Ok;
}

int plrTakeInstanceOwnership()
{
    PlrMainContext& ctx = plrCtx();
    g_lifetimeMutex = std::make_unique<XmutexNamed>();
    // A lock that cannot be opened is not one that somebody holds: say so, not "running".
    const struct {
        XmutexNamed* mutex;
        const char* suffix;
    } locks[] = { { g_lifetimeMutex.get(), "" }, { &ctx.takeoverMutex, "_takeover" },
                  { &ctx.dontHandoverMutex, "_dontHandover" } };
    for (const auto& lock : locks) {
        int err = lock.mutex->init(instanceObject(lock.suffix));
        if (err != 0) {
            g_lifetimeMutex.reset();
            return reportOwnershipFailure(instanceObject(lock.suffix), err);
        }
    }

    XLOGI("Trying to take takeover mutex");
    TakeoverHolder holder = TakeoverHolder::ThisStart;
    if (!ctx.takeoverMutex.try_lock()) {
        XLOGI("Takeover mutex failed, checking waiting lock");
        XmutexNamed status;
        if (int err = status.init(instanceObject("_status")); err != 0) {
            g_lifetimeMutex.reset();
            return reportOwnershipFailure(instanceObject("_status"), err);
        }
        holder = lookAtTakeoverHolder(ctx.takeoverMutex, ctx.dontHandoverMutex, status);
    }
    switch (holder) {
    case TakeoverHolder::ThisStart:
        return becomeOwner(ctx);
    case TakeoverHolder::WaitingSuccessor:
        XLOGI("DontHandover lock acquired, releasing");
        XLOGI("DontHandover released and exiting");
        break;
    case TakeoverHolder::Owner:
        XLOGI("Handover lock failed passing cmd to another process");
        plrPerformCommandLineAction(true);
        XLOGE("Another process already running. Exiting.");
        break;
    }
    g_lifetimeMutex.reset();
    return kPlrExitAlreadyRunning;
}

void plrReleaseLifetimeMutex()
{
    std::lock_guard lock(plrCtx().stateLock);
    if (g_lifetimeMutex)
        g_lifetimeMutex->unlock();
}

void plrReleaseStatusMutex()
{
    if (g_statusMutex)
        g_statusMutex->unlock();
    g_statusMutex.reset();
    g_lifetimeMutex.reset();
}

void plrPerformCommandLineAction(bool remote)
{
    PlrMainContext& ctx = plrCtx();
    std::string server = utlObjectName("plr_" + ctx.instanceName);
    auto client = std::make_unique<IpcClient>();
    int err = ipcClientInit(client.get(), server);
    if (err != 0) {
        XLOGE("Plr IPC client init failed for %s: err %d", server.c_str(), err);
        return;
    }

    // The owner holds the takeover lock from its first step but listens only later in its
    // start-up: give it a while before the command goes out.
    if (remote && !ipcWaitForServer(client.get(), kHandoverWaitMs))
        XLOGE("%s: the running player did not listen within %d ms", __func__, kHandoverWaitMs);

    if (!ctx.cmdParser.isSet("cmd")) {
        XLOGI("No optional args provided");
        if (!remote)
            return;
        if (ctx.hidden) {
            XLOGI("Will not bring already running instance to front as current instance is hidden");
        } else {
            XLOGI("No optional args provided, calling bringToFrontRPC");
            plrBringToFront(client.get());
        }
        return;
    }

    std::string cmd = option("cmd");
    if ((cmd == "installApp" || cmd == "searchApp") && !ctx.cmdParser.isSet("store")) {
        XLOGE("store not set for %s option", cmd.c_str());
        return;
    }
    if (remote)
        performRemote(client.get(), cmd);
    else
        performLocal(cmd);
}

bool plrBringToFront(IpcClient* client)
{
    std::uint64_t handle = plrBringToFrontRpc(client);
    bool foreground = false;
    bool top = false;
    if (handle == 0)
        XLOGI("%s: the running player has no window to raise", __func__);
    else
        plrRaiseWindow(handle, &foreground, &top);
    XLOGI("%s: SetForegroundWindowStatus = %d, bringWindowToTop = %d", "plrBringToFront", foreground ? 1 : 0,
          top ? 1 : 0);
    return foreground && top;
}
