// The recorder: start, pause and stop of a recording, the deferred reload of the macro list and
// the engine's small queries.
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Toast codes of the manager window: "No operation was performed" (nothing recorded), the
// recording stopped at what a macro may hold, and "The recording could not be saved."
constexpr int kToastNothingRecorded = 5;
constexpr int kToastRecordingFull = 16;
constexpr int kToastRecordingNotSaved = 18;

// The recording was not stored: why, when the file system said it (a full disk, a folder that
// cannot be written to), as the manager tells any change it could not store.
void tellNotStored(int err)
{
    if (err > 0)
        mnsTellNotSaved(err);
    else
        mnsInvokeQml("fShowMacroMessageToast", { kToastRecordingNotSaved });
}

// The GUI thread's part of the save: the staged events (stageErr: their write's code) take the
// next free name "Macro (N)" and the index names them. The recording's events are gone by then
// (count of them).
void placeRecording(MnsMacro& recording, size_t count, MnsStagedEvents& events, int stageErr, bool full)
{
    MnsState& s = mnsState();
    // The name is chosen on what the folder and the index hold now, and no other instance's
    // files or index change come between that choice and the index write.
    MnsIndexLock lock;
    const QString name = mnsMakeUniqueMacroName(QStringLiteral("Macro"));
    recording.info->Name = name;
    recording.info->isNew = true;
    mnsMakeTimeFreeOfAll(*recording.info);
    MnsIndexChange change { MnsIndexChange::SaveLast, name, {}, recording.info->toJson() };
    change.expect = MnsIndexChange::NoRecord;
    int err = stageErr;
    if (err == 0)
        err = mnsPlaceStagedEvents(events, name, change.record);
    if (err == 0)
        err = mnsSaveToMacroMetaData({ change });
    if (err != 0) {
        // The list shows only what the next start will.
        mnsTakeBackStagedEvents(events);
        XLOGE("%s: %s could not be stored; the recording is dropped", "storeRecording",
            name.toUtf8().constData());
        tellNotStored(err);
        return;
    }
    mnsSettleStagedEvents(events);
    XLOGI("%s: recorded %s with %zu events", "storeRecording", name.toUtf8().constData(), count);
    s.macroList->addMacro(std::move(recording.info));
    if (full)
        mnsInvokeQml("fShowMacroMessageToast", { kToastRecordingFull });
    emit s.macroList->scrollToViewEnd();
}

void storeRecording(std::unique_ptr<MnsMacro> recording, bool full)
{
    // However the stop came (the top bar hides its control itself), the control goes.
    mnsInvokeQml("fTopbarMacroControlVisibility", { false, false, false });
    // The manager shows the save's progress and its end.
    mnsInvokeQml("fOpenMacroManagerWindow");
    if (recording->events.empty()) {
        mnsInvokeQml("fShowMacroMessageToast", { kToastNothingRecorded });
        return;
    }
    // Its events are written on the long-work thread; the name is taken when they are in place.
    // At the player's stop it goes before the work it waits for: nobody can record it again.
    std::shared_ptr<MnsMacro> macro(std::move(recording));
    mnsQueueLongWorkFirstAtStop("recording's save", [macro, full]() -> MnsLongWorkFn {
        return [macro, full](MnsLongWorkProgress& progress) -> MnsLongWorkDone {
            progress.total = 1;
            auto events = std::make_shared<MnsStagedEvents>();
            const int staged = mnsStageMacroEvents(*macro, QStringLiteral("the recording"), events.get());
            // Written, the events are let go here: a million of them take the GUI thread a
            // while to free.
            const size_t count = macro->events.size();
            MnsEventList().swap(macro->events);
            mnsStepDone(progress);
            return [macro, count, full, events, staged] {
                placeRecording(*macro, count, *events, staged, full);
            };
        };
    });
}

} // namespace

void mnsStartRecording()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    if (s.recorderState != Idle) {
        XLOGW("%s: refused: the recorder is busy (state %d)", __func__, s.recorderState);
        return;
    }
    mnsInvokeQml("fTopbarMacroControlVisibility", { true, true, true });
    s.recorderState = Recording;
    s.recording = std::make_unique<MnsMacro>();
    s.recordingBytes = 0;
    s.recordingFull = false;
    s.pausedUs = 0;
    s.recordStartUs = mnsNowUs();
    s.recording->info->CreationTime = QDateTime::currentDateTime();
    XLOGI("%s: recording", __func__);
}

void mnsPauseResumeRecording()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    if (s.recorderState == RecordingPaused) {
        s.pausedUs += mnsNowUs() - s.pauseStartUs;
        s.recorderState = Recording;
    } else if (s.recorderState == Recording) {
        s.pauseStartUs = mnsNowUs();
        s.recorderState = RecordingPaused;
    }
    XLOGI("%s: %s", __func__, s.recorderState == RecordingPaused ? "paused" : "recording");
}

void mnsStopMacro()
{
    MnsState& s = mnsState();
    std::unique_ptr<MnsMacro> recording;
    bool full = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.recorderState == Idle || s.recorderState == Playing) {
            s.recorderState = Idle;
            s.condition.notify_all();
            return;
        }
        recording = std::move(s.recording);
        full = s.recordingFull;
        s.recorderState = Idle;
    }
    // A reload queued by another instance's change would replace the list the new macro joins;
    // it is run here first (this is the thread it was queued to, so waiting for it would hang).
    if (s.reloadPending.load())
        mnsReloadMacroList();
    storeRecording(std::move(recording), full);
}

void mnsStopFullRecording()
{
    MnsState& s = mnsState();
    {
        std::lock_guard lock(s.mutex);
        // The user may have stopped it meanwhile (and told of it then).
        if (!s.recordingFull || (s.recorderState != Recording && s.recorderState != RecordingPaused))
            return;
        XLOGW("%s: the recording reached what a macro file may hold (%zu events, %zu bytes at most); it "
              "is stopped and stored",
            __func__, s.recording->events.size(), s.recordingBytes);
    }
    mnsStopMacro();
}

bool mnsCanOpenMacroManager()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    return s.recorderState != Recording && s.recorderState != RecordingPaused;
}

void mnsOpenMacroFolder()
{
    const QString folder = QString::fromStdString(mnsMacroFolder());
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        XLOGE("%s: the macro folder %s cannot be made", __func__, folder.toUtf8().constData());
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(folder)));
}

bool mnsIsPlayingOrSyncing()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    return s.recorderState == Playing || s.syncState == Syncing || s.syncState == Synced;
}

void mnsOnAnyMacroChanged()
{
    MnsState& s = mnsState();
    if (!s.initialized.load()) {
        XLOGW("%s: macros are not started yet; nothing to reload", __func__);
        return;
    }
    s.reloadPending.store(true);
    {
        std::lock_guard lock(s.mutex);
        if (s.recorderState == Playing)
            return; // the end of the playback queues the reload
    }
    XLOGI("%s: another instance changed the macros; the list is reloaded", __func__);
    mnsRunOnGuiThread([] {
        if (mnsState().reloadPending.load())
            mnsReloadMacroList();
    });
}
