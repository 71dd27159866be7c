// The core-service thread: hypervisor selection, the machine and its devices, the adb port,
// power-on, the running VM and the popups of every boot failure.
#include "plr/main/PlrCoreSvc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpServer>

#include <climits>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "aud/Aud.h"
#include "cam/Cam.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "gr/Gr.h"
#include "hcall/Hcall.h"
#include "hst/Hst.h"
#include "plr/backend/PlrBackendFiles.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrImage.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/core/PlrStop.h"
#include "plr/guest/PlrHcall.h"
#include "plr/main/PlrConvert.h"
#include "plr/window/PlrFrontEnd.h"
#include "ser/Ser.h"
#include "ui/UiPathText.h"
#include "utl/Utl.h"
#include "vmmgr/Vmmgr.h"
#include "vmmgr/VmmgrSettings.h"
#include "vmsg/Vmsg.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xproc.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr int kAdbPortCount = 10;

void quitApplication()
{
    plrQuitApplication();
}

// The front end's UiBackend is a QML context object: its help actions are invoked by name, on
// the GUI thread once the start-up has made it.
void invokeUiBackend(const char* method, const QString* argument = nullptr)
{
    const QString copy = argument ? *argument : QString();
    const bool withArgument = argument != nullptr;
    plrPostToGui([method, copy, withArgument] {
        auto* backend = reinterpret_cast<QObject*>(plrCtx().objects.uiBackend);
        if (!backend) {
            XLOGI("%s: no front end to show help in this build", method);
            return;
        }
        if (withArgument)
            QMetaObject::invokeMethod(backend, method, Q_ARG(QString, copy));
        else
            QMetaObject::invokeMethod(backend, method);
    });
}

PlrPopupAction openHelpArticleAndQuit(const QString& article)
{
    return [article] {
        invokeUiBackend("openHelpArticle", &article);
        plrQuitApplication();
    };
}

// ---- Popups ------------------------------------------------------------------------------

// A start that failed is not shown as still starting behind its popup. Queued behind the
// start-up, so the window is there unless its own step failed.
void endBootScreen()
{
    plrPostToGui([] { plrCallMainWindow("fUiEndBootOnFailure"); });
}

void showGenericPopup()
{
    endBootScreen();
    plrShowPopup(0, QString(),
        QCoreApplication::translate("PlrCoreSvc", "Cannot start Tallowmers. Please send a problem report."),
        QString(), QCoreApplication::translate("PlrCoreSvc", "Okay"), quitApplication, quitApplication,
        QString(), nullptr);
}

void showTwoButtonPopup(const QString& title, const QString& description, const QString& firstText,
    PlrPopupAction firstAction, const QString& secondText)
{
    endBootScreen();
    plrShowTwoButtonPopup(0, title, description, QString(), firstText, std::move(firstAction), secondText,
        quitApplication, quitApplication, QString(), nullptr);
}

void showHypervEnabledPopup()
{
    showTwoButtonPopup(QCoreApplication::translate("PlrCoreSvc", "Failed to launch"),
        QCoreApplication::translate("PlrCoreSvc", "To use Tallowmers 5, please disable Hyper-V first."),
        QCoreApplication::translate("PlrCoreSvc", "Check FAQ"), openHelpArticleAndQuit("disable_hyperv"),
        QCoreApplication::translate("PlrCoreSvc", "Exit"));
}

void showNeedsPlusModePopup()
{
    showTwoButtonPopup(
        QCoreApplication::translate("PlrCoreSvc", "Cannot start Tallowmers"),
        QCoreApplication::translate("PlrCoreSvc",
            "Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. "
            "This can be enabled from your BIOS."),
        QCoreApplication::translate("PlrCoreSvc", "View solution"),
        [] {
            invokeUiBackend("openRawModeHelp");
            plrQuitApplication();
        },
        QCoreApplication::translate("PlrCoreSvc", "Exit"));
}

// Adds the user to the Hyper-V administrators and restarts the machine (the program
// "shutdown" of the install directory, never the host's own).
void grantHypervAccess()
{
    utlAddToHyperVAdmin(utlGetCurrentUserSid());
    xprocCreate(nullptr, { utlGetInstallDir() + "/shutdown.exe", "-r", "-t", "0" });
}

void showHypervInaccessiblePopup()
{
    showTwoButtonPopup(QCoreApplication::translate("PlrCoreSvc", "Hyper-V inaccessible"),
        QCoreApplication::translate("PlrCoreSvc",
            "Would you like to grant permission to the current user to use Hyper-V? A restart will "
            "be required."),
        QCoreApplication::translate("PlrCoreSvc", "Grant And Restart"), grantHypervAccess,
        QCoreApplication::translate("PlrCoreSvc", "Exit"));
}

void showMismatchPopup()
{
    endBootScreen();
    plrShowPopup(2, QCoreApplication::translate("PlrCoreSvc", "Incompatible Windows settings"),
        QCoreApplication::translate("PlrCoreSvc",
            "To launch Tallowmers, you may either change your Windows settings or install a new version of "
            "Tallowmers 5. We have an FAQ that explains your options in detail."),
        "ErrorLarge", QCoreApplication::translate("PlrCoreSvc", "Review the FAQ"),
        openHelpArticleAndQuit("hyperv_unsupported"), quitApplication, QString(), nullptr);
}

void showUnexpectedShutdownPopup()
{
    endBootScreen();
    plrShowTwoButtonPopup(
        0, QString(),
        QCoreApplication::translate("PlrCoreSvc", "Unexpected shutdown. Please send a problem report."),
        QString(), QCoreApplication::translate("PlrCoreSvc", "Okay"), quitApplication,
        QCoreApplication::translate("PlrCoreSvc", "Report problem"),
        [] {
            plrStartLogCollector();
            plrQuitApplication();
        },
        quitApplication, QString(), nullptr);
}

void showFolderNotWritablePopup(const QString& folder)
{
    endBootScreen();
    plrShowPopup(0, QCoreApplication::translate("PlrCoreSvc", "Cannot start Tallowmers"),
        QCoreApplication::translate("PlrCoreSvc", "The folder cannot be written:\n%1")
            .arg(uiPathInText(folder)),
        QString(), QCoreApplication::translate("PlrCoreSvc", "Okay"), quitApplication, quitApplication,
        QString(), nullptr);
}

// ---- Steps -------------------------------------------------------------------------------

// The hypervisor keeps the machine's lock, settings and disks in the instance's folder: one that
// takes no write is named to the user, as no problem report would mend it. False then. A folder
// that is missing is left to the machine's open, which says what it misses.
bool instanceFolderWritable()
{
    const QString folder = QString::fromStdString(utlGetDataDir() + "Engine/" + plrCtx().start.instanceName);
    if (!QFileInfo(folder).isDir() || plrIsDirWritable(folder))
        return true;
    XLOGE("FATAL: the instance folder %s cannot be written", qUtf8Printable(folder));
    plrSetCoreSvcErr(-1);
    showFolderNotWritablePopup(QDir::toNativeSeparators(folder));
    return false;
}

// Refuses an image that the back end cannot run; an instance without an image record cannot
// be checked and is refused the same way.
void checkImage(const std::string& hypervisor)
{
    auto image = plrFindImageForInstance(plrCtx().start.instanceName);
    if (image == utlAndroidImages().end()) {
        XLOGFE("No Android image record for instance {}", plrCtx().start.instanceName);
        XPL_THROW(VmmgrHypervisorMismatch());
    }
    for (const std::string& supported : image->supportedHypervisors)
        if (supported == hypervisor)
            return;
    XPL_THROW(VmmgrHypervisorMismatch());
}

// The state of the player's in-process devices. It lives as long as the process: the render
// library's pipe threads and calls queued for the GUI thread may still reach their device
// after the machine has ended, and the player's stop and sound settings reach the sound device.
struct PlrDevices {
    CamDevicePtr cam = camNewDevice();
    HstDevicePtr hst = hstNewDevice();
    AudDevicePtr aud = audNewDevice();
    VmsgDevicePtr vmsg = vmsgNewDevice();
};

// Made by the first call, from whichever thread asks first (the core-service thread, or main's
// start-up handing the sound device to the settings): both then reach the same devices.
PlrDevices& playerDevices()
{
    static PlrDevices& devices = *new PlrDevices;
    return devices;
}

void startDevices(PlrDevices& devices, VmmgrMachine& machine)
{
    // However the machine ends, the devices hear it before the back end waits for their threads.
    machine.setStoppingHook(plrDevicesMachineStopping);
    XLOGI("Initializing inp...");
    vmsgSetMachine(*devices.vmsg, &machine);
    XLOGI("Initializing ser...");
    serLibInit(&machine);
    XLOGI("Initializing inp...");
    inpOpenChannel(plrCtx().start.input, *devices.vmsg);
    XLOGI("Initializing cam...");
    camLibInit(*devices.cam, machine);
    XLOGI("Initializing audio...");
    audLibInit(*devices.aud, machine);
    XLOGI("Initializing hst...");
    hstLibInit(*devices.hst, machine);
    XLOGI("Initializing hcall...");
    hcallSetSink(plrHcallSink());
    hcallServiceStart(*devices.vmsg);
    XLOGI("Initializing gcall...");
    gcallInit(*devices.vmsg);
    XLOGI("Initializing registered vmsg services...");
    vmsgInitRegisteredServices(*devices.vmsg);
}

void publishAdbPort()
{
    XLOGI("Scanning for available host adb port...");
    int first = vmmgrInstanceSetting(kVmmgrAdbPort);
    int end = static_cast<int>(std::min<int64_t>(int64_t(first) + kAdbPortCount, INT_MAX));
    int port = plrGetAvailablePort(first, end, confGetBool("wyr.enable_adb_remote_access"));
    confSetInstanceI32("status.adb_port", port);
    confCommit();
}

void endRunningPhase()
{
    PlrMainContext& ctx = plrCtx();
    std::lock_guard lock(ctx.locked.stateLock);
    ctx.locked.runningMachine.reset();
    plrSetState(Stopping);
}

// Ends the running phase when an exception leaves the running VM's steps.
class RunningPhase
{
public:
    ~RunningPhase()
    {
        if (armed_)
            endRunningPhase();
    }
    void end()
    {
        armed_ = false;
        endRunningPhase();
    }

private:
    bool armed_ = true;
};

// Powers the machine on unless a stop is under way; false when it was refused.
bool powerOn(std::unique_ptr<VmmgrMachine> machine)
{
    PlrMainContext& ctx = plrCtx();
    std::unique_lock lock(ctx.locked.stateLock);
    if (ctx.locked.state == Stopping) {
        plrSetCoreSvcErr(-1);
        XLOGI("Not starting VM because we are shutting down");
        quitApplication();
        return false;
    }
    XLOGI("Player state: starting kernel");
    machine->start();
    ctx.locked.runningMachine = std::move(machine);
    plrSetState(StartingKernel);
    return true;
}

// Queued behind the start-up, so it follows the "init" statistic and sees the graphics made.
void postVmStartedStatistic()
{
    plrPostToGuiQueued([] {
        GrApi* api = grGetApi();
        int glMode = api && api->getGlMode ? api->getGlMode() : 0;
        cldSendClientBootStats(
            "vm_started", glMode, grRendererFromName(confGetInstanceString("graphics_renderer")));
    });
}

// Blocks while the VM runs, then ends the running phase: an orderly end quits, any other end
// is an unexpected shutdown and a failure of the core service.
void runUntilVmEnds()
{
    PlrMainContext& ctx = plrCtx();
    RunningPhase phase;
    postVmStartedStatistic();
    std::shared_ptr<VmmgrMachine> machine;
    {
        std::lock_guard lock(ctx.locked.stateLock);
        machine = ctx.locked.runningMachine;
    }
    machine->waitForFinish();
    machine.reset();

    std::unique_lock lock(ctx.locked.stateLock);
    if (ctx.locked.state == Stopping) {
        XLOGI("VM is powered off");
        phase.end();
        quitApplication();
        return;
    }
    PlrState state = ctx.locked.state;
    lock.unlock();
    XLOGE("FATAL: Unexpected shutdown. PlrState: %d", static_cast<int>(state));
    plrSetCoreSvcErr(-1);
    showUnexpectedShutdownPopup();
    phase.end();
}

void runCoreService()
{
    // The hypervisor's API needs no per-thread apartment on this host.
    XLOGI("Initializing hypervisor...");
    vmmgrLibInit();
    std::unique_ptr<VmmgrHypervisor> hypervisor = VmmgrHypervisor::select();
    std::string name = hypervisor->name();
    confSetString("wyr.status.hypervisor", name);
    XLOGFI("Selected hypervisor {}", name);
    checkImage(name);
    if (!instanceFolderWritable())
        return;
    if (!plrConvertDataDiskIfNeeded(
            name, [](const QString& article) { invokeUiBackend("openHelpArticle", &article); }))
        return;

    XLOGI("Trying to find instance...");
    std::unique_ptr<VmmgrMachine> machine = hypervisor->openMachine(plrCtx().start.instanceName);
    startDevices(playerDevices(), *machine);
    publishAdbPort();
    if (!powerOn(std::move(machine)))
        return;
    runUntilVmEnds();
}

} // namespace

AudDevice& plrSoundDevice()
{
    return *playerDevices().aud;
}

void plrDevicesMachineStopping()
{
    hstStopWaiting(*playerDevices().hst);
}

int plrGetAvailablePort(const int& first, const int& end, bool anyAddress)
{
    QHostAddress address(anyAddress ? QHostAddress::AnyIPv4 : QHostAddress::LocalHost);
    for (int port = first; port < end; ++port) {
        if (port < 1 || port > 65535)
            continue;
        QTcpServer server;
        if (server.listen(address, static_cast<quint16>(port))) {
            server.close();
            XLOGI("Available host port %d", port);
            return port;
        }
    }
    XLOGW("Host port not available in range %d-%d", first, end);
    return first;
}

void plrCoreSvcThreadEntry()
{
    try {
        runCoreService();
    } catch (const VmmgrHypervisorSelectionFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrHypervisorSelectionFailedHypervEnabled&) {
        plrSetCoreSvcErr(-1);
        showHypervEnabledPopup();
    } catch (const VmmgrHypervisorInitFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrMachineDeviceInitFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrMachineOpenFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrMachineDriverLoadFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrMachineStartFailedNeedsPlusMode&) {
        plrSetCoreSvcErr(-1);
        showNeedsPlusModePopup();
    } catch (const VmmgrMachineStartFailed&) {
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    } catch (const VmmgrMachineStartOpenNetworkFailed&) {
        if (utlIsUserInHyperVAdmins()) {
            plrSetCoreSvcErr(-1);
            showGenericPopup();
        } else {
            showHypervInaccessiblePopup();
        }
    } catch (const VmmgrHypervisorMismatch&) {
        showMismatchPopup();
    } catch (const std::exception& e) {
        XLOGFE("Got exception: {}", e.what());
        plrSetCoreSvcErr(-1);
        showGenericPopup();
    }
}
