// Macro playback: the start, the playback thread with its passes and merged runs, the timer
// thread that ends a timed playback or restarts the player.
//
// Every due time is an absolute offset from its pass's start on the engine's steady clock, so a
// late wake-up or a slow event never delays the events after it, and a change of the wall-clock
// time never stalls or bursts a playback.
#include "mns/playback/MnsPlayback.h"

#include <algorithm>
#include <limits>
#include <thread>

#include "imap/Imap.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

using Plan = MnsPlaybackPlan;

bool stillPlaying(const MnsState& s, const Plan& plan)
{
    return s.recorderState == Playing && s.playbackSeq == plan.seq;
}

// Waits up to seconds (a stop ends the wait early); the mns mutex is held around the call.
void waitSeconds(std::unique_lock<std::mutex>& lock, const Plan& plan, int64_t seconds)
{
    const int64_t due = mnsNowUs() + seconds * 1000000;
    MnsState& s = mnsState();
    while (stillPlaying(s, plan) && mnsNowUs() < due)
        mnsWaitUntil(lock, due);
}

// Plays one pass on the pass's schedule: each event at its due time, each wait of a merge step
// until its end. A stop ends every wait and the pass.
class PassPlayer : public MnsScheduleVisitor
{
public:
    PassPlayer(Plan& plan, int64_t startUs)
        : plan_(plan)
        , startUs_(startUs)
    {
    }
    bool pass(const std::string& name, int64_t) override
    {
        mnsInvokeQml("fTopbarMacroControlNameUpdate",
            { QString::fromStdString(plan_.name), QString::fromStdString(name) });
        return true;
    }
    bool event(MnsInputEvent& event, int64_t dueMs) override
    {
        if (!waitUntil(dueMs))
            return false;
        event.play(false);
        return true;
    }
    bool wait(int64_t untilMs) override { return waitUntil(untilMs); }

private:
    // Whether the playback still plays once the time has come (the mns mutex is not held after).
    bool waitUntil(int64_t offsetMs)
    {
        MnsState& s = mnsState();
        std::unique_lock lock(s.mutex);
        const int64_t due = mnsScheduleDueUs(startUs_, offsetMs);
        while (stillPlaying(s, plan_) && mnsNowUs() < due)
            mnsWaitUntil(lock, due);
        return stillPlaying(s, plan_);
    }
    Plan& plan_;
    const int64_t startUs_;
};

// One pass of the playing macro; false when the playback was stopped during it.
bool playPass(Plan& plan, double acceleration)
{
    PassPlayer player(plan, mnsNowUs());
    return mnsWalkRun(plan.run, acceleration, player);
}

// How a playback ended: every pass played, a stop (or its timer) ended it, or nothing played
// because the events of a macro it runs could not be read.
enum class Ending { Completed, Stopped, NotRead };

// Counts a playback or timer thread as ended (tests and a clean exit wait for it).
void threadEnded()
{
    MnsState& s = mnsState();
    std::lock_guard lock(s.mutex);
    --s.playbackThreads;
    s.condition.notify_all();
}

void timerThread(const std::shared_ptr<Plan>& plan)
{
    const MnsMacroInfo& settings = plan->settings;
    const int64_t restartSeconds = int64_t(settings.RestartPlayerAfterMinutes) * 60;
    const bool restartBranch
        = settings.LoopType != TillTime || (settings.RestartPlayer && restartSeconds < settings.LoopDuration);
    MnsState& s = mnsState();
    std::unique_lock lock(s.mutex);
    waitSeconds(lock, *plan, restartBranch ? restartSeconds : settings.LoopDuration);
    if (!stillPlaying(s, *plan)) {
        --s.playbackThreads;
        s.condition.notify_all();
        return;
    }
    if (restartBranch) {
        XLOGI("%s: %s played %lld minutes: the player restarts", __func__, plan->name.c_str(),
            static_cast<long long>(settings.RestartPlayerAfterMinutes));
        if (const auto restart = mnsHostHooks().restartPlayer)
            restart(); // only asks the player to stop and start again
        plan->restartRequested.store(true);
    }
    s.recorderState = Idle;
    --s.playbackThreads;
    s.condition.notify_all();
}

void endPlayback(const std::shared_ptr<Plan>& plan, Ending ending, const std::string& unread = {})
{
    const bool completed = ending != Ending::Stopped;
    MnsState& s = mnsState();
    bool newest = false;
    {
        std::lock_guard lock(s.mutex);
        newest = s.playbackSeq == plan->seq;
        if (newest) {
            if (s.recorderState == Playing)
                s.recorderState = Idle;
            s.playingName.clear();
        }
        s.condition.notify_all();
    }
    mnsSetCurrentPlayback(nullptr);
    if (!completed)
        mnsReleaseHeldInput(std::move(plan->heldKey), std::move(plan->heldButton));
    if (newest)
        mnsInvokeQml("fTopbarMacroControlVisibility", { false, false, false });
    if (s.reloadPending.load()) {
        std::lock_guard lock(s.mutex);
        if (s.recorderState != Playing)
            mnsRunOnGuiThread([] {
                if (mnsState().reloadPending.load())
                    mnsReloadMacroList();
            });
    }
    if (newest && !plan->settings.DoNotShowWindowOnFinish && !plan->restartRequested.load())
        mnsInvokeQml("fOpenMacroManagerWindow");
    if (ending == Ending::NotRead) {
        // Told where the user looks: the manager when it is open, the player window otherwise.
        mnsInvokeQml("fShowMacroNotReadToast", { QString::fromStdString(unread) });
        XLOGE("%s: %s not played: the events of %s cannot be read", __func__, plan->name.c_str(),
            unread.c_str());
        return;
    }
    XLOGI("%s: %s %s", __func__, plan->name.c_str(), completed ? "completed" : "stopped");
}

void playbackThread(const std::shared_ptr<Plan>& plan)
{
    mnsSetCurrentPlayback(plan.get());
    const MnsMacroInfo& settings = plan->settings;
    mnsInvokeQml("fTopbarMacroControlVisibility", { true, false, settings.LoopType == TillTime });
    if (const std::string unread
        = plan->run.missing.empty() ? mnsLoadRunEvents(plan->run) : plan->run.missing;
        !unread.empty()) {
        endPlayback(plan, Ending::NotRead, unread);
        threadEnded();
        return;
    }
    MnsState& s = mnsState();
    if (settings.LoopType == TillTime || settings.RestartPlayer) {
        {
            std::lock_guard lock(s.mutex);
            ++s.playbackThreads;
        }
        xthrStart("mns-playtimer", timerThread, plan).detach();
    }
    bool completed = true;
    for (int n = 0;;) {
        if (settings.LoopType != TillTime)
            mnsInvokeQml("fTopbarMacroControlIterationUpdate", { n + 1 });
        completed = playPass(*plan, settings.Acceleration);
        std::unique_lock lock(s.mutex);
        ++n;
        if ((settings.LoopType == TillLoopNumber && n >= settings.LoopIterations) || !stillPlaying(s, *plan))
            break;
        if (settings.LoopInterval > 0)
            waitSeconds(lock, *plan, settings.LoopInterval);
    }
    endPlayback(plan, completed ? Ending::Completed : Ending::Stopped);
    threadEnded();
}

} // namespace

int64_t mnsScheduleDueUs(int64_t passStartUs, int64_t offsetMs)
{
    // Speeds multiply down a merge chain, so an offset may be as late as a schedule can name.
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max() / 2;
    const int64_t offsetUs = std::clamp<int64_t>(offsetMs, 0, kMnsLatestScheduleMs) * 1000;
    if (passStartUs >= kLatest - offsetUs)
        return kLatest;
    return passStartUs + offsetUs;
}

std::unique_ptr<MnsPlaybackPlan> mnsMakePlaybackPlan(const MnsMacroViewModel& list, const std::string& name)
{
    auto plan = std::make_unique<Plan>();
    if (!mnsMakeRun(list, name, &plan->run))
        return nullptr;
    plan->name = plan->run.name;
    plan->settings = list.at(list.indexOfMacro(QString::fromStdString(plan->name)));
    plan->settings.MergeConfigurations.clear();
    return plan;
}

void mnsPlayMacro(const std::string& name)
{
    if (!mnsOnGuiThread()) {
        mnsRunOnGuiThread([name] { mnsPlayMacro(name); });
        return;
    }
    MnsState& s = mnsState();
    {
        std::lock_guard lock(s.mutex);
        if (s.recorderState != Idle)
            return;
    }
    std::shared_ptr<Plan> plan = mnsMakePlaybackPlan(*s.macroList, name);
    if (!plan)
        return;
    // A macro feeds the mapping without the player window: started while another window (the
    // macro manager) has the focus, the mapping paused for the background runs again. The input
    // mapper's lock comes before the mns mutex.
    imapEnable(true);
    std::lock_guard lock(s.mutex);
    if (s.recorderState != Idle)
        return;
    s.recorderState = Playing;
    s.playingName = plan->name;
    plan->seq = ++s.playbackSeq;
    ++s.playbackThreads;
    XLOGI("%s: %s", __func__, plan->name.c_str());
    xthrStart("mns-playback", playbackThread, plan).detach();
}
