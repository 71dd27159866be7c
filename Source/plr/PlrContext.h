// The player's process-wide record, the player state and the log tag that follows it.
#pragma once

#include <QCommandLineParser>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "xpl/XmutexNamed.h"

class VmmgrMachine;
class IpcClient;
class QObject;
class QQuickWindow;
class QTranslator;
class PlrBackend;
class UiBackend;
class KmmBackend;
class PlrNativeEventFilter;
class PlrDevicesViewModel;
class UiImageProvider;

// The value of "wyr.enable_native_gamepad" that lets the app in front choose the gamepad mode.
constexpr int kPlrNativeGamepadAutomatic = 2;

enum PlrState : int {
    Initializing = 0,
    StartingKernel = 1,
    StartingAndroid = 2,
    Ready = 3,
    Stopping = 4,
};

// A native window handle (an X11 window id or a platform pointer on other hosts).
using PlrWindowHandle = std::uintptr_t;

// Exactly one instance exists (plrCtx()), from before main until after it returns.
// stateLock guards state, runningMachine and currentPackage; holders never wait for the GUI
// thread. Everything else is owned by the GUI thread unless its comment says otherwise.
struct PlrMainContext {
    PlrState state = Initializing;
    std::recursive_mutex stateLock;
    std::string instanceName;
    bool warmup = false;
    bool restartRequested = false;
    bool hidden = false;
    // The first failure of the core service (or of the sibling-state monitor's start); set
    // only through plrSetCoreSvcErr, so a later failure never hides the first one.
    std::atomic<int> coreSvcErr { 0 };
    // Shared so that a late power-down watchdog never uses a machine the core thread freed.
    std::shared_ptr<VmmgrMachine> runningMachine;
    QCommandLineParser cmdParser;
    PlrBackend* plrBackend = nullptr;
    UiBackend* uiBackend = nullptr;
    KmmBackend* kmmBackend = nullptr;
    IpcClient* bridgeClient = nullptr;
    QObject* rootObject = nullptr;
    QQuickWindow* mainWindow = nullptr;
    PlrWindowHandle mainWindowHandle = 0;
    PlrWindowHandle inputWindowHandle = 0;
    PlrNativeEventFilter* nativeEventFilter = nullptr;
    QObject* settingsWindow = nullptr;
    QTranslator* translator = nullptr;
    int fbWidth = 0;
    int fbHeight = 0;
    float fbAspect = 0.0f;
    int glContainerLeft = 0;
    int glContainerTop = 0;
    int glContainerRight = 0;
    int glContainerBottom = 0;
    bool windowMaximized = false;
    bool windowMinimized = false;
    bool fullscreen = false;
    int resizeBorder = 0;
    bool resizeByWidth = false;
    int orientation = 0;
    int minimumWidth = 0;
    bool imeComposing = false;
    bool mouseCursorLocked = false;
    bool ecoModeEnabled = false;
    // Eco mode muted the guest itself (it unmutes only then).
    bool ecoModeMutedGuest = false;
    bool adbAccessEnabled = false;
    bool showTouchPoints = false;
    bool showPointerLocation = false;
    bool rootAccessEnabled = false;
    QString deviceProfileCode;
    QString caSelector;
    QString playerLocale;
    bool muted = false;
    int volume = 7;
    int maxVolume = 15;
    bool latinImeActive = false;
    std::uint64_t memOptMode = 0;
    std::string currentPackage;
    std::string cursorStyle;
    PlrDevicesViewModel* micDevicesModel = nullptr;
    PlrDevicesViewModel* speakerDevicesModel = nullptr;
    double imeCandidateX = 0.3;
    double imeCandidateY = 0.7;
    UiImageProvider* translatedImageProvider = nullptr;
    std::uint8_t nativeGamepadMode = 0;
    XmutexNamed takeoverMutex;
    XmutexNamed dontHandoverMutex;
};

// The process's one context.
PlrMainContext& plrCtx();

// Records err as the core service's failure unless one is recorded already; any thread.
void plrSetCoreSvcErr(int err);

// Current state, read under stateLock.
PlrState plrGetState();
// Stores the state and sets the log tag "<instance> [<state>]"; callers check the old state.
void plrSetState(PlrState newState);
// "Initializing" ... "Stopping"; any other value is a broken invariant.
std::string plrStateToString(PlrState state);

// Lets a PlrState stand in "{}" messages as its text.
inline std::ostream& operator<<(std::ostream& out, PlrState state)
{
    return out << plrStateToString(state);
}
