// Reading the command line, taking ownership of the instance and handing a command over.
#include "plr/main/PlrCmdLine.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cctype>
#include <cstdio>
#include <memory>

#include "gcall/Gcall.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrWindowRaise.h"
#include "plr/guest/PlrFiles.h"
#include "plr/guest/PlrGameRules.h"
#include "plr/main/PlrIpcClbk.h"
#include "plr/main/PlrMain.h"
#include "utl/Utl.h"
#include "utl/UtlJsonParse.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char kUrlPrefix[] = "tallowmersgp:";
constexpr int kUrlJsonStart = 20;
// A link's object is flat and names a package, an app and an instance; the limits leave ample
// room for fields a page adds beside them.
constexpr XjsonLimits kUrlJsonLimits { 8, 64, 1024 };
constexpr char kDefaultUrlInstance[] = "Nougat32";
// Far beyond any configuration file: the whole property set is a few kilobytes.
constexpr int64_t kMaxConfBytes = 16 * 1024 * 1024;
constexpr char kPlayStore[] = "com.android.vending"; // the store of a URL-protocol install

// The lifetime and status mutexes live only as long as the ownership; the takeover and
// dontHandover ones sit in the context because a stop releases them.
// Closing a handle is destroying its object.
// GUI thread: taken at start-up, let go at teardown.
std::unique_ptr<XmutexNamed> g_lifetimeMutex;
std::unique_ptr<XmutexNamed> g_statusMutex;
// Held a moment by a start while it decides, and by an owner while it takes or lets go of the
// takeover and dontHandover locks. So whoever holds the takeover lock outside it either also
// holds the dontHandover lock (an owner: it listens, or is about to) or is a successor without
// it, waiting for an ending owner to let go of the lifetime lock. Never held while waiting
// for anything but itself. GUI thread, as the two above.
std::unique_ptr<XmutexNamed> g_decisionMutex;

std::string instanceObject(const std::string& suffix)
{
    return utlGlobalObjectName("plr_" + plrCtx().start.instanceName + suffix);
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
    return plrCtx().start.cmdParser.value(name).toStdString();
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

// Nothing of the hand-over may be lost to an owner that has not started listening yet.
constexpr int kHandoverWaitMs = 60000;

// Sends the command to the running owner; 0 once it was written, else the failure (logged).
int performRemote(IpcClient* client, const std::string& cmd)
{
    std::string package = option("package");
    int err = 0;
    if (cmd == "installApp") {
        err = plrLaunchAppStoreRpc(client, option("store"), package);
        plrBringToFront(client);
    } else if (cmd == "searchApp") {
        err = plrLaunchAppStoreSearchRpc(client, option("store"), option("query"));
        plrBringToFront(client);
    } else if (cmd == "launchApp") {
        err = plrLaunchAppRpc(client, package);
        plrBringToFront(client);
    } else if (cmd == "launchUrl") {
        err = plrLaunchUrlRpc(client, option("url"));
        plrBringToFront(client);
    } else if (cmd == "installApk") {
        plrBringToFront(client);
        err = plrInstallApkRpc(client, option("filepath"));
    } else if (cmd == "uninstallApp") {
        err = plrUninstallAppRpc(client, package);
    }
    return err == 0 ? 0 : XERR_NOTCONN;
}

int reportOwnershipFailure(const std::string& name, int err)
{
    // The lock layer logged the cause; the player says which lock and ends with a failure.
    XLOGE("Cannot open the instance lock %s: err %d [%s]. Exiting.", name.c_str(), err,
        xerrToString(err).c_str());
    std::fprintf(
        stderr, "ZQ-Player: cannot open the instance lock %s: %s\n", name.c_str(), xerrToString(err).c_str());
    return err;
}

// Takes the dontHandover lock under the decision lock; it is free then: whoever held it let go
// of it together with the takeover lock, which this start holds.
void takeDontHandover(PlrMainContext& ctx)
{
    std::lock_guard decision(*g_decisionMutex);
    ctx.start.dontHandoverMutex.lock();
}

// The takeover lock is ours (taken under the decision lock, which is held on entry and let go
// here): wait for an old owner to go, then hold the instance.
int becomeOwner(PlrMainContext& ctx)
{
    XLOGI("Waiting for lifetime mutex");
    if (g_lifetimeMutex->try_lock()) {
        ctx.start.dontHandoverMutex.lock();
        g_decisionMutex->unlock();
        XLOGI("Acquired lifetime mutex waiting donthandover");
    } else {
        g_decisionMutex->unlock();
        g_lifetimeMutex->lock();
        XLOGI("Acquired lifetime mutex waiting donthandover");
        takeDontHandover(ctx);
    }
    XLOGI("Acquired donthandover");
    g_statusMutex = std::make_unique<XmutexNamed>();
    if (int err = g_statusMutex->init(instanceObject("_status")); err != 0) {
        g_statusMutex.reset();
        plrReleaseHandoverLocks();
        g_lifetimeMutex->unlock();
        g_lifetimeMutex.reset();
        g_decisionMutex.reset();
        return reportOwnershipFailure(instanceObject("_status"), err);
    }
    g_statusMutex->lock();
    return 0;
}

void closeInstanceLocks()
{
    g_lifetimeMutex.reset();
    g_decisionMutex.reset();
}

} // namespace

PlrUrlStart plrParseUrlStart(
    const QString& url, const std::function<bool(const std::string&)>& isKnownInstance)
{
    PlrUrlStart start;
    QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
    // The object starts at character 20; a link that spells its path longer
    // ("tallowmersgp://install?data={...}") carries it at the first brace after that.
    int brace = decoded.indexOf('{', kUrlJsonStart);
    QJsonObject object = utlJsonParseWithin(
        decoded.mid(brace < 0 ? kUrlJsonStart : brace).toUtf8(), kUrlJsonLimits, kXlogModule, "link")
                             .object();
    QString package, name, instance;
    if (!readUrlField(object, "app_pkg", QString(), package)
        || !readUrlField(object, "app_name", QString(), name)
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
    QCommandLineParser& parser = plrCtx().start.cmdParser;
    for (const char* name :
        { "cmd", "filepath", "hidden", "instance", "package", "query", "store", "url", "warmup" }) {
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
    ctx.start.instanceName = parser.value("instance").toStdString();
    ctx.start.warmup = parser.isSet("warmup");
    ctx.shared.hidden = parser.isSet("hidden");
    return PlrCmdLineResult::Ok;
}

int plrTakeInstanceOwnership()
{
    PlrMainContext& ctx = plrCtx();
    g_lifetimeMutex = std::make_unique<XmutexNamed>();
    g_decisionMutex = std::make_unique<XmutexNamed>();
    // A lock that cannot be opened is not one that somebody holds: say so, not "running".
    const struct {
        XmutexNamed* mutex;
        const char* suffix;
        // clang-format off
    } locks[] = { { g_decisionMutex.get(), "_decision" }, { g_lifetimeMutex.get(), "" },
        { &ctx.start.takeoverMutex, "_takeover" }, { &ctx.start.dontHandoverMutex, "_dontHandover" } };
    for (const auto& lock : locks) {
        int err = lock.mutex->init(instanceObject(lock.suffix));
        if (err != 0) {
            closeInstanceLocks();
            return reportOwnershipFailure(instanceObject(lock.suffix), err);
        }
    }
    // clang-format on

    XLOGI("Waiting for the decision lock");
    g_decisionMutex->lock();
    XLOGI("Trying to take takeover mutex");
    if (ctx.start.takeoverMutex.try_lock())
        return becomeOwner(ctx);
    XLOGI("Takeover mutex failed, checking waiting lock");
    bool ownerListens = false;
    int err = xmutexIsHeld(instanceObject("_dontHandover"), &ownerListens);
    g_decisionMutex->unlock();
    if (err != 0) {
        closeInstanceLocks();
        return reportOwnershipFailure(instanceObject("_dontHandover"), err);
    }
    int exitCode = kPlrExitAlreadyRunning;
    if (!ownerListens) {
        // A successor waits for an ending owner: nobody can take a command now.
        XLOGI("DontHandover lock acquired, releasing");
        XLOGI("DontHandover released and exiting");
    } else {
        XLOGI("Handover lock failed passing cmd to another process");
        if ((err = plrPerformCommandLineAction(true)) != 0) {
            XLOGE("The command could not be handed to the running player: err %d [%s]. Exiting.", err,
                xerrToString(err).c_str());
            exitCode = err;
        } else {
            XLOGE("Another process already running. Exiting.");
        }
    }
    closeInstanceLocks();
    return exitCode;
}

void plrReleaseHandoverLocks()
{
    PlrMainContext& ctx = plrCtx();
    if (!g_decisionMutex)
        return;
    std::lock_guard decision(*g_decisionMutex);
    if (ctx.start.takeoverMutex.heldByThisThread())
        ctx.start.takeoverMutex.unlockAndRemove();
    if (ctx.start.dontHandoverMutex.heldByThisThread())
        ctx.start.dontHandoverMutex.unlockAndRemove();
}

void plrReleaseLifetimeMutex()
{
    // A start-up that failed before any stop still holds the hand-over locks.
    plrReleaseHandoverLocks();
    std::lock_guard lock(plrCtx().locked.stateLock);
    if (g_lifetimeMutex && g_lifetimeMutex->heldByThisThread())
        g_lifetimeMutex->unlockAndRemove();
}

void plrReleaseStatusMutex()
{
    if (g_statusMutex)
        g_statusMutex->unlockAndRemove();
    g_statusMutex.reset();
    if (g_decisionMutex) {
        // Only the process that made it removes it, and only while holding it.
        g_decisionMutex->lock();
        g_decisionMutex->unlockAndRemove();
    }
    closeInstanceLocks();
}

int plrPerformCommandLineAction(bool remote)
{
    PlrMainContext& ctx = plrCtx();
    std::string server = utlObjectName("plr_" + ctx.start.instanceName);
    auto client = std::make_unique<IpcClient>();
    int err = ipcClientInit(client.get(), server);
    if (err != 0) {
        XLOGE("Plr IPC client init failed for %s: err %d", server.c_str(), err);
        return err;
    }

    // The owner holds the takeover lock from its first step but listens only later in its
    // start-up: give it a while before the command goes out.
    if (remote && !ipcWaitForServer(client.get(), kHandoverWaitMs)) {
        XLOGE("%s: the running player did not listen within %d ms", __func__, kHandoverWaitMs);
        return XERR_TIMEDOUT;
    }

    if (!ctx.start.cmdParser.isSet("cmd")) {
        XLOGI("No optional args provided");
        if (!remote)
            return 0;
        if (ctx.shared.hidden) {
            XLOGI("Will not bring already running instance to front as current instance is hidden");
        } else {
            XLOGI("No optional args provided, calling bringToFrontRPC");
            plrBringToFront(client.get());
        }
        return 0;
    }

    std::string cmd = option("cmd");
    if ((cmd == "installApp" || cmd == "searchApp") && !ctx.start.cmdParser.isSet("store")) {
        XLOGE("store not set for %s option", cmd.c_str());
        return 0;
    }
    if (remote)
        return performRemote(client.get(), cmd);
    performLocal(cmd);
    return 0;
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
