// Start-up in its fixed order, the event loop and the teardown of the player process.
#include "plr/main/PlrMain.h"

#include <QApplication>
#include <QQuickWindow>
#include <QTranslator>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "aud/Aud.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "csm/Csm.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "hcall/Hcall.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imgd/Imgd.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcServer.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "mns/Mns.h"
#include "plr/backend/PlrAudioModels.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrImage.h"
#include "plr/core/PlrSignals.h"
#include "plr/core/PlrStop.h"
#include "plr/core/PlrSysInfo.h"
#include "plr/guest/PlrHcall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/main/PlrBringUp.h"
#include "plr/main/PlrCmdLine.h"
#include "plr/main/PlrCoreSvc.h"
#include "plr/main/PlrDec.h"
#include "plr/main/PlrLeftovers.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrQmlProbe.h"
#include "plr/window/PlrUi.h"
#include "plr/window/PlrWindowHooks.h"
#include "plr/window/input/PlrInputWindow.h"
#include "ui/Ui.h"
#include "utl/Utl.h"
#include "utl/UtlQThread.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"
#include "xpl/proc/Xproc.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// What main started, for the teardown.
struct PlrStartup {
    int result = 0;
    bool instanceSelected = false; // later steps read instance keys only after this
    std::thread coreSvcThread;
    IpcServerThread* ipcServer = nullptr;
};

void quitApplication()
{
    plrQuitApplication();
}

// The UI module: its QML engine, theme and key tables. It starts once the machine has begun to
// boot, so the machine does not wait for it; a step failing before that starts it for its popup.
void startUiModule()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    uiLibInit();
    plrInitResources();
    uiPreloadQml(kPlrMainWindowUrl);
    uiPreloadQml(kPlrWindowContentUrl);
    // Keys captured for the key-mapping editor are named as the UI names them.
    kmmSetKeyNameSource([](int keyIndex) { return uiGetKeyName(static_cast<unsigned>(keyIndex)); });
    // The desktop's application id plays the part of the process's AppUserModelID here.
    QGuiApplication::setDesktopFileName(QString::fromStdString(utlGetAppUserModelId()));
}

void showFailurePopup(const QString& title, const QString& description, const QString& button)
{
    startUiModule();
    plrShowPopup(
        0, title, description, QString(), button, quitApplication, quitApplication, QString(), nullptr);
}

void showFatalPopup(int code)
{
    showFailurePopup(QCoreApplication::translate("main", "Cannot start Tallowmers"),
        QCoreApplication::translate("main", "An unexpected error has occurred (Error code: %1).").arg(code),
        QCoreApplication::translate("main", "Okay"));
}

std::string joinArguments(int argc, char** argv)
{
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        joined += argv[i];
        joined += ' ';
    }
    return joined;
}

// A token of "wyr.mem_opt_mode" that is not base 36 leaves the default "0".
std::uint64_t readMemOptMode()
{
    std::string value = confGetString("wyr.mem_opt_mode");
    try {
        return utlParseFlagList(value);
    } catch (const std::exception& e) {
        XLOGW("Ignoring wyr.mem_opt_mode '%s' (%s): using 0", value.c_str(), e.what());
        return utlParseFlagList("0");
    }
}

void showImageLabel()
{
    PlrMainContext& ctx = plrCtx();
    auto image = plrFindImageForInstance(ctx.start.instanceName);
    if (image == utlAndroidImages().end() || !ctx.objects.mainWindow)
        return;
    QMetaObject::invokeMethod(reinterpret_cast<QObject*>(ctx.objects.mainWindow), "fSetImageName",
        Q_ARG(QVariant, QVariant(QString::fromStdString(image->shortDisplayName))));
}

// ---- Steps 12 to 29 of the start-up ----------------------------------------------------
// Each step returns 0, or the player's exit code once it has logged the failure and shown its
// popup; a failing step ends the start-up.

// Fails the step: the log line, the popup with the code, the code.
int failStep(const char* what, int err)
{
    XLOGE("FATAL: %s failed: err %d", what, err);
    showFatalPopup(err);
    return err;
}

int startCloud(PlrStartup&)
{
    XLOGI("Initializing cld ...");
    PlrMainContext& ctx = plrCtx();
    // Requests queue until the window shows (startAfterWindow).
    cldHoldNetwork();
    if (int err = cldInit(ctx.start.instanceName, ctx.start.warmup); err != 0) {
        XLOGE("FATAL: cld init failed: err %d", err);
        showFatalPopup(kPlrExitCloud);
        return kPlrExitCloud;
    }
    return 0;
}

// The configuration, the log levels and the language it names.
int readConfiguration(PlrStartup&)
{
    XLOGI("Initializing configuration ...");
    PlrMainContext& ctx = plrCtx();
    if (int err = confInit(utlGetDataDir() + "tallowmers.conf", false); err != 0) {
        XLOGE("FATAL: configuration init failed: err %d", err);
        // Not translated: translations come from the configuration.
        showFailurePopup("Cannot start Tallowmers", "Failed to read configuration file.", "Okay");
        return kPlrExitConfiguration;
    }
    xlogSetLevels(confGetString("wyr.log_levels"));
    ctx.objects.translator = new QTranslator();
    plrLoadTranslations(QString::fromStdString(confGetString("wyr.locale")));
    ctx.start.memOptMode = readMemOptMode();
    return 0;
}

int selectInstance(PlrStartup& s)
{
    XLOGI("Setting configuration instance ...");
    // A typo, another letter case, an instance deleted behind an old shortcut.
    if (int err = confSetCurrentInstance(plrCtx().start.instanceName); err != 0)
        return failStep("setting configuration instance", err);
    s.instanceSelected = true;
    return 0;
}

// A hook a room was handed but left empty is a call that silently does nothing: the start-up
// names every one.
void reportUnsetHooks(const char* group, const std::vector<const char*>& unset)
{
    std::string names;
    for (const char* name : unset)
        names += std::string(names.empty() ? "" : ", ") + name;
    if (!names.empty())
        XLOGE("Hooks left unset, their calls do nothing: %s: %s", group, names.c_str());
}

// The machine boots beside the rest of the start-up; what it hands to the GUI thread waits for
// the start-up's end (held by startSubsystems), so its reactions find the window and the modules
// made.
int startMachine(PlrStartup& s)
{
    inpSetConnectHook(plrCtx().start.input, [] { plrPostToGui(plrInputWindowSendHeldKeys); });
    // Before the guest can call: its first app may show before the window's bring-up, and the
    // reaction to it performs the start's command.
    PlrHcallFrontEnd frontEnd = plrHcallPlayerFrontEnd();
    reportUnsetHooks("guest calls' front end", plrHcallUnsetMembers(frontEnd));
    plrHcallSetFrontEnd(std::move(frontEnd));
    s.coreSvcThread = xthrStart("plr-coresvc", plrCoreSvcThreadEntry);
    startUiModule();
    return 0;
}

int startWindow(PlrStartup&)
{
    XLOGI("Initializing ui ...");
    if (int err = plrUiInit(confGetInstanceI32("fb_width"), confGetInstanceI32("fb_height")); err != 0)
        return failStep("ui init", err);
    showImageLabel();
    return 0;
}

// What the window's first frame does not wait for starts once the window shows: the cloud
// client's thread and network manager (making the manager loads libraries under the dynamic
// loader's lock, which every thread start and library load of the window's start waited for)
// and Qt's pool, which converts the guest's frames.
int startAfterWindow(PlrStartup&)
{
    cldReleaseNetwork();
    utlKeepThreadPool();
    return 0;
}

int startInputMapping(PlrStartup&)
{
    XLOGI("Initializing input mapping ...");
    const int width = confGetInstanceI32("fb_width");
    const int height = confGetInstanceI32("fb_height");
    if (int err = imapLibInit(&plrCtx().start.input, width, height, 0, 0, width, height); err != 0)
        return failStep("imap init", err);
    // The window was laid out before the engine started, which then took the guest's frame size.
    plrReportDisplaySize();
    // The guest boots beside the start-up and may have shown an app already.
    plrActivatePackageInFront();
    return 0;
}

int startGraphics(PlrStartup&)
{
    XLOGI("Initializing graphics ...");
    PlrMainContext& ctx = plrCtx();
    GrHooks* hooks = grGetHooks();
    imgdRegisterRendererHooks(imapSetTags, hooks);
    if (int err = grLibInit(plrGetInputWindowHandle(), 0, 0, ctx.start.fbWidth, ctx.start.fbHeight,
            ctx.start.instanceName, "plus", hooks);
        err != 0) {
        XLOGE("FATAL: graphics init failed: err %d", err);
        showFailurePopup(QCoreApplication::translate("main", "Cannot start Tallowmers"),
            QCoreApplication::translate("main", "Unable to initialize graphics."),
            QCoreApplication::translate("main", "Okay"));
        return err;
    }
    return 0;
}

int startIpcServer(PlrStartup& s)
{
    XLOGI("Initializing ipc ...");
    if (int err
        = ipcServerInit(&s.ipcServer, utlObjectName("plr_" + plrCtx().start.instanceName), plrDecodeAll);
        err != 0)
        return failStep("Plr IPC init", err);
    return 0;
}

int startSiblingMonitor(PlrStartup&)
{
    XLOGI("Initializing csm ...");
    if (int err = csmInit(plrCtx().start.instanceName); err != 0) {
        plrSetCoreSvcErr(err);
        return failStep("csmLib init", err);
    }
    return 0;
}

int startBridgeClient(PlrStartup&)
{
    XLOGI("Initializing launcher bridge ipc ...");
    // The guest's reactions may run already: they see the client only once it is set up.
    auto* bridgeClient = new IpcClient();
    int err = ipcClientInit(bridgeClient, utlObjectName("launcher_bridge"));
    plrCtx().shared.bridgeClient = bridgeClient;
    return err != 0 ? failStep("Plr bridge IPC client init", err) : 0;
}

int startMacrosAndShortcuts(PlrStartup&)
{
    PlrMainContext& ctx = plrCtx();
    XLOGI("Initializing mns ...");
    mnsSetHostHooks({ plrInjectUiEvent, plrInjectUiVolumeSetEvent, plrRestartPlayer });
    mnsInit(ctx.start.instanceName, ctx.objects.mainWindow);
    plrLoadQmlProbe();
    XLOGI("Initializing shortcuts ...");
    plrShortcutInit();
    XLOGI("Initializing audio models...");
    plrAudioModelsInit(plrSoundDevice());
    return 0;
}

void startSubsystems(PlrStartup& s)
{
    // What other threads hand to the GUI thread meanwhile runs after the start-up, as it would
    // without the event loop the start-up runs to paint the window.
    plrHoldGuiTasks();
    struct Release {
        ~Release()
        {
            // The user's input of the start-up goes first: a key typed at the first frame meets
            // the modules made, ahead of the guest's held reactions.
            QCoreApplication::processEvents();
            plrReleaseGuiTasks();
            // A start-up that ended before its window still sends what it queued.
            cldReleaseNetwork();
        }
    } release;
    XLOGI("Player initializing");
    using Step = int (*)(PlrStartup&);
    for (Step step : { startCloud, readConfiguration, selectInstance, startMachine, startWindow,
             startAfterWindow, startInputMapping, startGraphics, startIpcServer, startSiblingMonitor,
             startBridgeClient, startMacrosAndShortcuts })
        if ((s.result = step(s)) != 0)
            return;
    // Every thread the start-up made carries its name from here on.
    utlWaitForThreadPool();
    XLOGI("Initialization complete");
    reportUnsetHooks("window hooks", plrWindowHooksUnset(plrWindowHooks()));
    reportUnsetHooks("input mapper's front end", imapFrontEndHooksUnset(imapFrontEndHooks()));
    if (utlRegisterCrashHandler() != 0)
        XLOGI("Failed to register custom crash handler");
}

// Without a selected instance there is no renderer setting to report.
void sendInitStatistic(const PlrStartup& s)
{
    GrApi* api = grGetApi();
    int glMode = api && api->getGlMode ? api->getGlMode() : 0;
    std::string renderer = s.instanceSelected ? confGetInstanceString("graphics_renderer") : std::string();
    cldSendClientBootStats("init", glMode, grRendererFromName(renderer));
}

// Guest work still queued runs now, while everything it uses exists; host-to-guest
// messages still waiting are dropped (the guest is gone).
void stopGuestWork()
{
    hcallServiceStop();
    gcallQueueStop();
}

// Before the log exists, and for causes a user must see without a window.
void reportStartFailure(const std::string& text)
{
    std::fprintf(stderr, "ZQ-Player: cannot start: %s\n", text.c_str());
}

// Signals of the host end the player the orderly way, like the multi-instance manager's
// request, but keep the settings staged so far.
void stopOnSignal(const char* signalName)
{
    XLOGI("Received %s: stopping the player", signalName);
    plrStopPlayer(false, "Close_by_signal", false);
}

int teardown(PlrStartup& s, int argc, char** argv)
{
    PlrMainContext& ctx = plrCtx();
    if (ctx.objects.mainWindow) {
        kmmOverlayShow(false);
        ctx.objects.mainWindow->hide();
    }
    // A stopped recording's save and the other macro work the user started are not dropped.
    mnsFinishAcceptedWork();
    ipcServerFini(s.ipcServer);
    if (s.coreSvcThread.joinable()) {
        // A start-up step that failed after the thread started leaves the VM booting: stop
        // it the orderly way (a no-op when the player is already stopping).
        plrStopPlayer(false, "", false);
        s.coreSvcThread.join();
    }
    // Queued guest work may still reach the input mapper: it goes first.
    stopGuestWork();
    imapLibFini();

    XLOGI("Releasing global instance lock");
    plrReleaseLifetimeMutex();
    if (s.result != 0 || ctx.shared.coreSvcErr != 0)
        plrStartLogCollector();

    if (ctx.shared.restartRequested) {
        XLOGI("Player state : Restarting");
        int err = xprocCreate(nullptr, plrRelaunchCommand(argc, argv));
        if (err != 0)
            XLOGE("Relaunching the player failed: err %d [%s]", err, xerrToString(err).c_str());
    }

    int coreSvcErr = ctx.shared.coreSvcErr.load();
    XLOGI("Player state : Exiting err: %d, coreSvcErr: %d", s.result, coreSvcErr);
    int exitCode = s.result != 0 ? s.result : coreSvcErr;
    plrReleaseStatusMutex();
    return exitCode;
}

} // namespace

std::vector<std::string> plrRelaunchCommand(int argc, char** argv)
{
    std::vector<std::string> command(argv, argv + argc);
    if (command.empty())
        command.emplace_back();
    command[0] = utlGetInstallDir() + "/ZQ-Player.exe";
    return command;
}

int plrMain(int argc, char** argv)
{
    std::string problem;
    int err = utlCheckProductDirs(&problem);
    if (err != 0) {
        reportStartFailure(problem);
        return err;
    }
    err = xplLibInit(nullptr, utlGetPlayerLogPath());
    if (err != 0) {
        reportStartFailure("the log file " + utlGetPlayerLogPath()
            + " cannot be opened: " + (err > 0 ? std::strerror(err) : "error " + std::to_string(err)));
        return err;
    }

    {
        std::lock_guard lock(plrCtx().locked.stateLock);
        xlogSetTag(xstrFmt("[{}]", plrStateToString(plrCtx().locked.state)));
    }
    if (utlRegisterCrashHandler() != 0)
        XLOGI("Failed to register custom crash handler");
    XLOGFI("{}: #################### Player state : launched with args: '{}' by Parent PID {}", "main",
        joinArguments(argc, argv), utlGetParentPid());

    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZQ-Player");
    QApplication::setApplicationVersion("5.3.100.1064");
    QApplication::setQuitOnLastWindowClosed(false);

    if (plrReadCommandLine(QApplication::arguments()) != PlrCmdLineResult::Ok)
        return kPlrExitNoInstance;
    plrSetState(Initializing);
    xthrStart("plr-sysinfo", plrLogSystemInfo).detach();

    PlrMainContext& ctx = plrCtx();
    if (!ctx.start.warmup) {
        bool installerRunning = false;
        if ((err = utlCheckInstallerRunning(&installerRunning)) != 0) {
            XLOGE("Cannot check for a running installer: err %d [%s]. Exiting.", err,
                xerrToString(err).c_str());
            reportStartFailure("the installer lock cannot be opened: " + xerrToString(err));
            return err;
        }
        if (installerRunning) {
            XLOGE("An installer or uninstaller process is running. Exiting.");
            return kPlrExitAlreadyRunning;
        }
    }
    plrSetStopHooks({ plrReleaseHandoverLocks, plrSaveGeometry, [] { audPlaybackStop(plrSoundDevice()); },
        plrDevicesMachineStopping });
    if ((err = plrTakeInstanceOwnership()) != 0)
        return err;
    xthrStart("plr-tempsweep", plrSweepLeftovers, ctx.start.instanceName).detach();
    plrHandleStopSignals(stopOnSignal);

    PlrStartup startup;
    startSubsystems(startup);
    if (startup.result != kPlrExitConfiguration && startup.result != kPlrExitCloud)
        sendInitStatistic(startup);
    QApplication::exec();
    return teardown(startup, argc, argv);
}
