// The macro engine's one state record and the helpers its parts share (inside the module).
#pragma once

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mns/Mns.h"
#include "mns/store/MnsModel.h"
#include "mns/store/MnsStore.h"

class MnsBackend;
class MnsMacroViewModel;
class IpcClient;

enum MnsRecorderState : int { Idle = 0, Recording = 1, RecordingPaused = 2, Playing = 3 };
enum MnsSyncState : int { SyncNone = 0, SyncPaused = 1, Syncing = 2, Synced = 3 };

struct MnsInstanceSyncEntry {
    MnsSyncState state = SyncNone;
    std::string source;
};

struct MnsState {
    std::mutex mutex; // the mns mutex; not recursive
    std::condition_variable condition;
    QPointer<QObject> qmlRoot;
    bool leftButtonDown = false;
    std::string vmName;
    std::unique_ptr<MnsInputEvent> heldKey; // last key press played back
    std::unique_ptr<MnsInputEvent> heldButton; // last button press played back
    MnsBackend* backend = nullptr;
    std::unique_ptr<MnsMacro> recording;
    size_t recordingBytes = 0; // the recording's events' writtenBytesBound(), added up
    bool recordingFull = false; // the recording reached what its file may hold; it is stopping
    MnsRecorderState recorderState = Idle;
    int64_t recordStartUs = 0; // steady clock
    int64_t pauseStartUs = 0; // steady clock
    int64_t pausedUs = 0;
    std::shared_ptr<MnsMacroViewModel> macroList; // GUI thread only
    std::string playingName; // the playing macro; "" when none plays
    uint64_t playbackSeq = 0; // counts playbacks; a timer acts for its own
    int playbackThreads = 0; // playback and timer threads not yet ended
    std::string capturedShortcutKey; // GUI thread
    bool shortcutEditing = false; // GUI thread
    QPointer<QObject> multipleMacrosDialog; // GUI thread
    bool shortcutsEnabled = true; // GUI thread
    std::atomic<bool> reloadPending { false };
    std::atomic<bool> initialized { false }; // mnsInit has run
    // Input synchronisation between instances works on these.
    MnsSyncState syncState = SyncNone;
    std::string syncSource;
    std::map<std::string, MnsInstanceSyncEntry> instanceTable;
    std::vector<std::string> syncedClients; // the targets' instance names, in start order
};

MnsState& mnsState();

// Invokes a QML function of the root object by name (queued from other threads).
void mnsInvokeQml(const char* function, const QVariantList& args = {});
// Runs f on the GUI thread (at once when called there).
void mnsRunOnGuiThread(std::function<void()> f);
// Runs f on the GUI thread's next turn of its event loop, from any thread.
void mnsPostToGuiThread(std::function<void()> f);
bool mnsOnGuiThread();
// Waits on the state's condition until dueUs of the engine clock, at most the wait cap; the
// lock is held around the call.
void mnsWaitUntil(std::unique_lock<std::mutex>& lock, int64_t dueUs);
// The mirror hook, called without the mns mutex.
void mnsMirror(const MnsInputEvent& event);
bool mnsMirrorWanted(); // under the mns mutex: this instance is a sync source that mirrors
const MnsHostHooks& mnsHostHooks();
void mnsNotifyPlayed(const MnsInputEvent& event, bool release);

// Store operations that involve the macro list (GUI thread).
// mnsApplyIndexChangesOver with this instance's rows; a macro the index took without the shortcut
// it brought shows none in the list either, its name added to shortcutsDropped (when given).
int mnsSaveToMacroMetaData(
    const std::vector<MnsIndexChange>& changes, QStringList* shortcutsDropped = nullptr);
// The events file, then (with updateIndex) the index record of a new macro: the index never names
// a macro whose file is not there, and an events file this call made goes again when the index
// does not take the record. 0, or the failed write's code or refusal (logged; mnsWriteFile,
// mnsApplyIndexChanges: kMnsIndexNameTaken when a record holds the name now). With updateIndex the
// macro takes a creation time no other holds first (mnsMakeTimeFreeOfAll).
int mnsSaveMacroToFile(MnsMacro& macro, const QString& name, bool updateIndex);
// mnsMakeTimeFree against the index and the macro list (GUI thread, under an MnsIndexLock): the
// list also holds the macros an import is about to add with its one index write.
void mnsMakeTimeFreeOfAll(MnsMacroInfo& info);
// Drops the macro's index record (with the other changes given), then its events file. 0, or the
// index write's code or refusal (logged: the index holds another macro of its name, or a merged
// macro that runs it) with the index and the file as they were.
int mnsDeleteMacroFile(const MnsMacroInfo& info, const std::vector<MnsIndexChange>& alsoChanged);
// The id (MnsMacroInfo::id) of the macro of that name in the list now; 0 when none (GUI thread).
int64_t mnsMacroIdOf(const QString& name);
// Takes what the index holds into the macro list in place (GUI thread); clears reloadPending and
// wakes waiters.
void mnsReloadMacroList();
// Stops a recording that reached what a macro file may hold, stores it and tells the user (GUI
// thread; posted by the tap that found the recording full).
void mnsStopFullRecording();
