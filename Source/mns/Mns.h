// The macro subsystem as the player core, the front end and the IPC handlers call it.
//
// Threads: the taps run on the GUI thread and on the input mapper's timer thread (which holds
// the input mapper's lock: that lock comes before the mns mutex, never after it). Recorder
// control, shortcuts and the manager backend run on the GUI thread (an import, an export, a
// unify, a delete's flattening of the merged macros that run the macro and a recording's save do
// their file work on "mns-longwork", MnsLongWork.h);
// mnsOnAnyMacroChanged on the IPC server thread; mnsPlayStartupMacro on the guest-call worker.
// No call waits for a peer or the guest.
#pragma once

#include <cstdint>
#include <string>

class QObject;
struct MnsInputEvent;

// Starts the macro subsystem on the GUI thread: the macro list from the macro folder, the
// backend published as "mnsBackend" with qmlRoot as parent. qmlRoot may be null (no QML calls).
int mnsInit(const std::string& instanceName, QObject* qmlRoot);
// Makes the macro windows' QML reachable under "qrc:/" (before the player window loads).
void mnsInitResources();

// The taps on the road of host input: each hands the input on first (the result is not used),
// then records it while a recording runs and mirrors it while this instance is a sync source.
void mnsHandleKey(int code, bool down);
// A mouse message at window pixels, also given as percent of the guest display.
void mnsHandleMouse(int message, int x, int y, float xPercent, float yPercent, int wheel);
void mnsHandleImeText(const std::string& text);
// "UiBack", "UiHome", "UiRecentApps", "UiVolumeUp" or "UiVolumeDown".
void mnsHandleUiEvent(const std::string& name);
void mnsHandleUiVolumeSet(bool mute, int level, int maxLevel);
// A pad's analog state changed: recorded while recording, never handed on nor mirrored.
void mnsRecordGamepadAnalog(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger,
    uint8_t rightTrigger, int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY);

// Recorder control (GUI thread). A recording starts only from the idle state.
void mnsStartRecording();
void mnsPauseResumeRecording();
// Stops and stores a recording ("Macro (N)"), or stops a playback.
void mnsStopMacro();
bool mnsCanOpenMacroManager();
void mnsOpenMacroFolder();

// Plays a stored macro by name (any thread; the snapshot is taken on the GUI thread). An
// unknown name, or a merged macro that runs itself, is refused with a log line; a request
// while not idle is ignored.
void mnsPlayMacro(const std::string& name);
// True while a macro plays or input is synchronised (the window keeps key mapping enabled).
bool mnsIsPlayingOrSyncing();
// Another instance wrote the macro index: the list is reloaded now, or when playback ends.
void mnsOnAnyMacroChanged();

// Alt+Shift+<key> plays or stops a macro (GUI thread; keyIndex from the UI key-name table).
// True consumes the key.
bool mnsHandleShortcutKey(int keyIndex, bool ctrl, bool alt, bool shift);
void mnsSetShortcutEditingMode(bool on);
void mnsEnableShortcuts(bool on);
// Plays "wyr.startup_macro" once the guest has booted (guest-call worker).
void mnsPlayStartupMacro();

// The player's stop, once its event loop ended (GUI thread): a stopped recording's save that
// waits goes first, whatever the bound; the rest of the long macro work accepted (a delete, a
// unify, an import, an export), running or waiting, is finished, at most kMnsStopWorkBoundMs in
// all, and siblings are told of what it changed; work past the bound is logged as not done. No QML is called
// from then on: each result is logged.
constexpr int kMnsStopWorkBoundMs = 60000;
void mnsFinishAcceptedWork();

// Pauses or resumes the synchronisation of other instances' input (the sync layer).
void mnsSyncPauseResume();

// What the macro layer asks of the player (set by the player at start-up; tests record).
struct MnsHostHooks {
    void (*injectUiEvent)(int code) = nullptr;
    void (*injectUiVolumeSet)(bool mute, int level, int maxLevel) = nullptr;
    void (*restartPlayer)() = nullptr;
};
void mnsSetHostHooks(const MnsHostHooks& hooks);

// The clock of recording and playback: steady, microseconds, only differences mean anything.
// Tests hand in their own; null restores the steady clock. Set it while nothing plays.
struct MnsClock {
    virtual ~MnsClock() = default;
    virtual int64_t nowUs() = 0;
    // A virtual clock of tests jumps to the due time instead of waiting (true); the steady
    // clock waits (false).
    virtual bool advanceTo(int64_t dueUs) { return false; }
};
void mnsSetClock(MnsClock* clock);
int64_t mnsNowUs();

// Test seam: sees every tap before it is handed on; null removes it. Set it while no input
// arrives (between tests).
struct MnsTapObserver {
    virtual ~MnsTapObserver() = default;
    virtual void key(int code, bool down) { }
    virtual void mouse(int message, int x, int y, float xPercent, float yPercent, int wheel) { }
    virtual void imeText(const std::string& text) { }
};
void mnsSetTapObserver(MnsTapObserver* observer);

// Test seam: sees every event playback plays, with the clock's time, before it is injected.
struct MnsPlayObserver {
    virtual ~MnsPlayObserver() = default;
    virtual void played(const MnsInputEvent& event, bool release) = 0;
};
void mnsSetPlayObserver(MnsPlayObserver* observer);

// Hook point of input synchronisation: called with each tapped or played event while this
// instance is a sync source, after the mns mutex is released. Null: nothing is mirrored.
using MnsMirrorFn = void (*)(const MnsInputEvent& event);
void mnsSetMirrorHook(MnsMirrorFn mirror);
