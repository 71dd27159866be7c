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

#include "vmsg/VmsgInp.h"
#include "xpl/proc/XmutexNamed.h"

class VmmgrMachine;
class IpcClient;
class QObject;
class QQuickWindow;
class QTranslator;
class PlrBackend;
class UiBackend;
class KmmBackend;
class PlrNativeEventFilter;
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

// Set on the main thread while the player starts (the command line, then the subsystems'
// start), before the event loop runs; read-only afterwards, from any thread.
struct PlrStartFacts {
    std::string instanceName;
    bool warmup = false;
    QCommandLineParser cmdParser;
    std::uint64_t memOptMode = 0;
    // The guest display's size in pixels as the machine was created.
    int fbWidth = 0;
    int fbHeight = 0;
    // Held (or not) by the main thread from the start's ownership decision to the exit.
    XmutexNamed takeoverMutex;
    XmutexNamed dontHandoverMutex;
    // The guest input service: the window, the stop and the input mapper send through it, and
    // the core service registers it on the machine's messaging device. Made with the context
    // and never destroyed, like that device: the guest may connect until the process ends.
    InpService& input = *inpNewService().release();
};

// Made on the GUI thread during start-up (the window's bring-up), before the event loop runs;
// the pointers are read-only afterwards and read from any thread, but the objects are used off
// the GUI thread only through queued calls.
struct PlrUiObjects {
    PlrBackend* plrBackend = nullptr;
    UiBackend* uiBackend = nullptr;
    KmmBackend* kmmBackend = nullptr;
    QObject* rootObject = nullptr;
    QQuickWindow* mainWindow = nullptr;
    PlrWindowHandle mainWindowHandle = 0;
    PlrNativeEventFilter* nativeEventFilter = nullptr;
    QTranslator* translator = nullptr;
};

// Guarded by stateLock: read and written only with it held. Holders never wait for the GUI
// thread.
struct PlrLockedState {
    std::recursive_mutex stateLock;
    PlrState state = Initializing;
    // Shared so that a late power-down watchdog never uses a machine the core thread freed.
    std::shared_ptr<VmmgrMachine> runningMachine;
    std::string currentPackage;
    QString playerLocale;
};

// Read and written from any thread: each value stands alone, none is kept consistent with
// another (where that matters, the writer also holds stateLock).
struct PlrSharedValues {
    // The first failure of the core service (or of the sibling-state monitor's start); set
    // only through plrSetCoreSvcErr, so a later failure never hides the first one.
    std::atomic<int> coreSvcErr { 0 };
    std::atomic<bool> restartRequested { false };
    // Set once the client to the launcher's bridge is set up (the guest's reactions may run
    // before that); never replaced.
    std::atomic<IpcClient*> bridgeClient { nullptr };
    std::atomic<bool> hidden { false };
    // The guest's orientation as the window last applied it.
    std::atomic<int> orientation { 0 };
    // The guest's settings, as the guest reported them last or the user changed them last.
    std::atomic<bool> muted { false };
    std::atomic<int> volume { 7 };
    std::atomic<int> maxVolume { 15 };
    std::atomic<bool> adbAccessEnabled { false };
    std::atomic<bool> showTouchPoints { false };
    std::atomic<bool> showPointerLocation { false };
    std::atomic<std::uint8_t> nativeGamepadMode { 0 };
};

// The GUI thread's own: read and written only there.
struct PlrGuiState {
    PlrWindowHandle inputWindowHandle = 0;
    QObject* settingsWindow = nullptr;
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
    int minimumWidth = 0;
    bool imeComposing = false;
    double imeCandidateX = 0.3;
    double imeCandidateY = 0.7;
    bool mouseCursorLocked = false;
    std::string cursorStyle;
    bool ecoModeEnabled = false;
    // Eco mode muted the guest itself (it unmutes only then).
    bool ecoModeMutedGuest = false;
    UiImageProvider* translatedImageProvider = nullptr;
};

// Exactly one instance exists (plrCtx()), from before main until after it returns. Each record
// keeps one rule of who may read and write its fields.
struct PlrMainContext {
    PlrStartFacts start;
    PlrUiObjects objects;
    PlrLockedState locked;
    PlrSharedValues shared;
    PlrGuiState gui;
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
