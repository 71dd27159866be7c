// The glue's power-on, power-down, progress waits, error details and the console event loop.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// The event loop waits in slices so that it never blocks without a time limit.
constexpr int32_t kEventWaitMs = 1000;
// Failed event waits back off from the first delay, doubling up to the last, and the loop
// gives up after this many failures in a row.
constexpr int kEventWaitMaxFailures = 10;
constexpr int kEventBackoffFirstMs = 50;
constexpr int kEventBackoffMaxMs = 2000;

constexpr const char* kStateNames[] = {
    "<null>",
    "PoweredOff",
    "Saved",
    "Teleported",
    "Aborted",
    "Running",
    "Paused",
    "Stuck",
    "Teleporting",
    "LiveSnapshotting",
    "Starting",
    "Stopping",
    "Saving",
    "Restoring",
    "TeleportingPausedVM",
    "TeleportingIn",
    "FaultTolerantSyncing",
    "DeletingSnapshotOnline",
    "DeletingSnapshotPaused",
    "no idea",
    "RestoringSnapshot",
    "DeletingSnapshot",
    "SettingUp",
};

// Copies the progress's error text into errorText (at most size bytes).
void copyProgressErrorText(VboxProgress* progress, char* errorText, uint32_t size)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VmmgrRef<VboxErrorInfo> info;
    VboxResult rc = capi.progressGetErrorInfo(progress, info.out());
    if (VBOX_FAILED(rc) || !info) {
        XLOGE("Get errorInfo failed. rc = %d errorInfo = %p", rc, static_cast<void*>(info.get()));
        return;
    }
    VboxUtf16* text = nullptr;
    rc = capi.errorInfoGetText(info.get(), &text);
    if (VBOX_FAILED(rc) || !text) {
        XLOGE("Get errorInfo text failed. rc = %d errStr = %p", rc, static_cast<void*>(text));
        return;
    }
    std::string utf8 = vmmgrTakeUtf8(text);
    // The caller's buffer has one zeroed byte more than size: the text stays terminated.
    const size_t length = std::min<size_t>(utf8.size(), size);
    std::memcpy(errorText, utf8.data(), length); // NOLINT(bugprone-not-null-terminated-result)
}

// What one state-changed event means to the loop: its state, or -1 when it was skipped.
int32_t stateOfEvent(VboxEvent* event)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    static const VboxGuid kStateChangedIid = VBOX_IID_STATE_CHANGED_EVENT;
    VmmgrRef<VboxStateChangedEvent> changed;
    VboxResult rc = capi.queryInterface(event, &kStateChangedIid, reinterpret_cast<void**>(changed.out()));
    if (VBOX_FAILED(rc) || !changed) {
        XLOGW("cannot get StateChangedEvent interface. Err = 0x%x. ev = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(event));
        return -1;
    }
    int32_t state = 0;
    rc = capi.stateChangedEventGetState(changed.get(), &state);
    if (VBOX_FAILED(rc)) {
        XLOGW("cannot get state. Err = 0x%x\n", static_cast<unsigned>(rc));
        return -1;
    }
    XLOGI("OnStateChanged: %s\n", vmmgrGlueStateName(state));
    return state;
}

// The VM has ended in this state: powered off, aborted, or stuck (which we power off).
bool isEndState(int32_t state)
{
    return state == VBOX_STATE_POWERED_OFF || state == VBOX_STATE_ABORTED || state == VBOX_STATE_STUCK;
}

bool isPoweredOff(VmmgrGlue* glue)
{
    int32_t state = VBOX_STATE_NULL;
    return !VBOX_FAILED(vmmgrCapi().consoleGetState(glue->console, &state))
        && (state == VBOX_STATE_POWERED_OFF || state == VBOX_STATE_ABORTED);
}

// Ends the loop for a machine in an end state (a stuck machine is powered off first).
bool endsLoop(VmmgrGlue* glue, int32_t state, const std::function<void()>& stopping)
{
    if (!isEndState(state))
        return false;
    if (state == VBOX_STATE_STUCK) {
        stopping();
        vmmgrGluePowerDownMachine(glue);
    }
    return true;
}

// A machine that ended, or began to power off, before the listener was registered sends no
// event for it any more: its state is read once the listener is in place.
bool endedBeforeListening(VmmgrGlue* glue, const std::function<void()>& stopping)
{
    int32_t state = VBOX_STATE_NULL;
    if (VBOX_FAILED(vmmgrCapi().consoleGetState(glue->console, &state)))
        return false;
    if (state == VBOX_STATE_STOPPING)
        stopping();
    if (!isEndState(state))
        return false;
    XLOGI("Machine state before the event loop: %s", vmmgrGlueStateName(state));
    return endsLoop(glue, state, stopping);
}

// Handles one event; true when it ended the VM. A machine that starts to power off (the
// guest's own shutdown or a stop) tells the devices before the hypervisor waits for them.
bool handleEvent(VmmgrGlue* glue, VboxEventSource* source, VboxEventListener* listener, VboxEvent* event,
    const std::function<void()>& stopping)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    int32_t type = 0;
    VboxResult rc = capi.eventGetType(event, &type);
    if (VBOX_FAILED(rc)) {
        XLOGW("cannot get event type. Err = 0x%x\n", static_cast<unsigned>(rc));
        return false;
    }
    if (type == VBOX_EVENT_TYPE_STATE_CHANGED) {
        int32_t state = stateOfEvent(event);
        if (state < 0)
            return false;
        if (state == VBOX_STATE_STOPPING)
            stopping();
        if (endsLoop(glue, state, stopping))
            return true;
    }
    rc = capi.eventSourceEventProcessed(source, listener, event);
    if (VBOX_FAILED(rc))
        XLOGW("Failed to mark event as processed. Err = 0x%x\n", static_cast<unsigned>(rc));
    return false;
}

// Waits for events until the VM ends (0) or the waits keep failing (-1).
int runEventLoop(VmmgrGlue* glue, VboxEventSource* source, VboxEventListener* listener,
    const std::function<void()>& stopping)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    int failures = 0;
    int backoffMs = kEventBackoffFirstMs;
    for (;;) {
        VmmgrRef<VboxEvent> event;
        VboxResult rc = capi.eventSourceGetEvent(source, listener, kEventWaitMs, event.out());
        if (VBOX_FAILED(rc)) {
            XLOGW("GetEvent failed. Err = 0x%x, event = %p\n", static_cast<unsigned>(rc),
                static_cast<void*>(event.get()));
            if (++failures >= kEventWaitMaxFailures) {
                XLOGE("Event wait failed %d times in a row; powering the VM off", failures);
                // Waited for: the hypervisor tears the devices down as the VM powers down, from
                // the device list that goes with the machine once this wait has failed.
                stopping();
                vmmgrGluePowerDownMachine(glue);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(backoffMs));
            backoffMs = std::min(backoffMs * 2, kEventBackoffMaxMs);
            continue;
        }
        failures = 0;
        backoffMs = kEventBackoffFirstMs;
        if (event && handleEvent(glue, source, listener, event.get(), stopping))
            return 0;
    }
}

} // namespace

const char* vmmgrGlueStateName(int32_t state)
{
    if (state < 0 || state >= static_cast<int32_t>(std::size(kStateNames)))
        return "no idea";
    return kStateNames[state];
}

void vmmgrPrintDetailedErrorInfo(VboxResult)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    void* error = nullptr;
    if (VBOX_FAILED(capi.pfnGetException(&error)) || !error)
        return;
    static const VboxGuid kErrorInfoIid = VBOX_IID_ERROR_INFO;
    VmmgrRef<VboxErrorInfo> info;
    if (!VBOX_FAILED(capi.queryInterface(error, &kErrorInfoIid, reinterpret_cast<void**>(info.out())))) {
        while (info) {
            XLOGE("Extended error info (IVirtualBoxErrorInfo):");
            int32_t resultCode = 0;
            VboxUtf16* component = nullptr;
            VboxUtf16* text = nullptr;
            if (VBOX_FAILED(capi.errorInfoGetResultCode(info.get(), &resultCode))
                || VBOX_FAILED(capi.errorInfoGetComponent(info.get(), &component))
                || VBOX_FAILED(capi.errorInfoGetText(info.get(), &text))) {
                vmmgrTakeUtf8(component);
                break;
            }
            XLOGE("  resultCode=%#010x\n", static_cast<unsigned>(resultCode));
            XLOGE("  component=%s\n", vmmgrTakeUtf8(component).c_str());
            XLOGE("  text=%s\n", vmmgrTakeUtf8(text).c_str());
            VboxErrorInfo* next = nullptr;
            if (VBOX_FAILED(capi.errorInfoGetNext(info.get(), &next)))
                break;
            *info.out() = next;
        }
    }
    capi.release(error);
    capi.pfnClearException();
}

int vmmgrWaitForCompletion(VboxProgress* progress)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    capi.progressWaitForCompletion(progress, -1);
    int32_t completed = 0;
    VboxResult rc = capi.progressGetCompleted(progress, &completed);
    if (VBOX_FAILED(rc) || !completed)
        XLOGW("Failed to get completion status. rc = 0x%x", static_cast<unsigned>(rc));
    int32_t result = 0;
    rc = capi.progressGetResultCode(progress, &result);
    if (!VBOX_FAILED(rc) && result == 0)
        return 0;
    XLOGE("Get result code failed, or invalid result. rc = 0x%x, result = 0x%x", static_cast<unsigned>(rc),
        static_cast<unsigned>(result));
    vmmgrPrintDetailedErrorInfo(rc);
    return -1;
}

int vmmgrGlueStartVm(VmmgrGlue* glue, char* errorText, uint32_t size)
{
    VmmgrRef<VboxProgress> progress;
    VboxResult rc = vmmgrCapi().consolePowerUp(glue->console, progress.out());
    if (VBOX_FAILED(rc) || !progress) {
        XLOGE("PowerUp failed. rc = 0x%x. progress = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(progress.get()));
        return -1;
    }
    int result = vmmgrWaitForCompletion(progress.get());
    if (result == 0)
        return 0;
    copyProgressErrorText(progress.get(), errorText, size);
    return result;
}

int vmmgrGluePowerDownMachine(VmmgrGlue* glue)
{
    VmmgrRef<VboxProgress> progress;
    VboxResult rc = vmmgrCapi().consolePowerDown(glue->console, progress.out());
    if (VBOX_FAILED(rc) && isPoweredOff(glue)) {
        // The VM ended on its own meanwhile (the guest's shutdown raced a forced stop).
        XLOGI("Machine %p is already powered off", static_cast<void*>(glue->machine));
        return 0;
    }
    if (VBOX_FAILED(rc) || !progress) {
        XLOGW("PowerDown failed for machine %p. rc = 0x%x\n", static_cast<void*>(glue->machine),
            static_cast<unsigned>(rc));
        return -1;
    }
    return vmmgrWaitForCompletion(progress.get());
}

int vmmgrGluePowerDownNoWait(VmmgrGlue* glue)
{
    VmmgrRef<VboxProgress> progress;
    return vmmgrCapi().consolePowerDown(glue->console, progress.out());
}

int vmmgrGlueEventLoop(VmmgrGlue* glue, const std::function<void()>& stopping)
{
    const VboxCapiFunctions& capi = vmmgrCapi();
    VmmgrRef<VboxEventSource> source;
    VboxResult rc = capi.consoleGetEventSource(glue->console, source.out());
    if (VBOX_FAILED(rc) || !source) {
        XLOGE("get_EventSource failed. Err = 0x%x, eventSrc = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(source.get()));
        return -1;
    }
    int32_t types[VBOX_EVENT_TYPE_LAST_CONSOLE - VBOX_EVENT_TYPE_FIRST_CONSOLE + 1];
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(types)); ++i)
        types[i] = VBOX_EVENT_TYPE_FIRST_CONSOLE + i;
    VmmgrRef<VboxEventListener> listener;
    rc = capi.eventSourceCreateListener(source.get(), listener.out());
    if (VBOX_FAILED(rc) || !listener) {
        XLOGE("Event CreateListener failed. Err = 0x%x, consoleListener = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(listener.get()));
        return -1;
    }
    rc = capi.eventSourceRegisterListener(source.get(), listener.get(), types, std::size(types), 0);
    if (VBOX_FAILED(rc)) {
        XLOGE("Registeristener failed. Err = 0x%x, consoleListener = %p\n", static_cast<unsigned>(rc),
            static_cast<void*>(listener.get()));
        return -1;
    }
    XLOGI("Starting event loop...");
    int result = endedBeforeListening(glue, stopping)
        ? 0
        : runEventLoop(glue, source.get(), listener.get(), stopping);
    if (result == 0)
        XLOGI("Exited event loop.");
    capi.eventSourceUnregisterListener(source.get(), listener.get());
    return result;
}
