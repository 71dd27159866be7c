// Macro playback: the start, the playback thread with its passes and merged runs, the timer
// thread that ends a timed playback or restarts the player.
//
// Every due time is an absolute offset from its pass's start on the engine's steady clock, so a
// late wake-up or a slow event never delays the events after it, and a change of the wall-clock
// time never stalls or bursts a playback.
#include "mns/playback/MnsPlayback.h"

#include <cmath>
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

std::string lower(const std::string& name)
{
    return QString::fromStdString(name).toLower().toStdString();
}

// Adds the row and everything it runs to the plan, each macro once. The row's check has
// passed, so the walk ends within the nesting cap.
void addToPlan(const MnsMergeGraph& graph, const MnsMacroViewModel& list, int row, Plan& plan)
{
    const MnsMacroInfo& info = list.at(row);
    const std::string key = info.Name.toLower().toStdString();
    if (plan.macros.count(key))
        return;
    MnsPlanMacro& entry = plan.macros[key];
    entry.name = info.Name.toStdString();
    for (const MnsMergeConfigrationRef& c : info.MergeConfigurations) {
        MnsPlanConfig config { {}, c->LoopIterations, c->LoopInterval, c->DelayNextScript, c->Acceleration };
        for (const QString& inner : c->names()) {
            config.names.push_back(inner.toStdString());
            if (const int innerRow = graph.rowOf(inner); innerRow >= 0)
                addToPlan(graph, list, innerRow, plan);
            else
                XLOGW("%s: %s runs %s, which is no stored macro; it plays nothing", "mnsPlayMacro",
                    plan.name.c_str(), inner.toUtf8().constData());
        }
        entry.configs.push_back(std::move(config));
    }
}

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

// One pass over one plain macro's events; false when the playback was stopped during it.
bool playMacroEvents(Plan& plan, const std::string& name, double acceleration)
{
    mnsInvokeQml(
        "fTopbarMacroControlNameUpdate", { QString::fromStdString(plan.name), QString::fromStdString(name) });
    const int64_t passStart = mnsNowUs();
    const auto found = plan.events.find(lower(name));
    if (found == plan.events.end())
        return true;
    MnsState& s = mnsState();
    for (const std::unique_ptr<MnsInputEvent>& event : found->second) {
        std::unique_lock lock(s.mutex);
        const int64_t due = mnsEventDueUs(passStart, event->Timestamp, acceleration);
        while (stillPlaying(s, plan) && mnsNowUs() < due)
            mnsWaitUntil(lock, due);
        if (!stillPlaying(s, plan))
            return false;
        lock.unlock();
        event->play(false);
    }
    return true;
}

bool playMerged(Plan& plan, const std::string& name, double acceleration)
{
    const auto found = plan.macros.find(lower(name));
    if (found == plan.macros.end())
        return true; // no stored macro of that name: nothing to play
    const MnsPlanMacro& macro = found->second;
    if (macro.configs.empty())
        return playMacroEvents(plan, macro.name, acceleration);
    MnsState& s = mnsState();
    for (const MnsPlanConfig& config : macro.configs) {
        for (int32_t r = 0;;) {
            // A stop ends the run at once: entering the rest could mean as many calls as the
            // nested loop counts multiply to.
            for (const std::string& inner : config.names)
                if (!playMerged(plan, inner, acceleration * config.acceleration))
                    return false;
            std::unique_lock lock(s.mutex);
            ++r;
            if (!stillPlaying(s, plan))
                return false;
            if (r >= config.loopIterations) {
                if (config.delayNextScript > 0)
                    waitSeconds(lock, plan, config.delayNextScript);
                break;
            }
            if (config.loopInterval > 0)
                waitSeconds(lock, plan, config.loopInterval);
        }
    }
    return true;
}

// Loads the events of every plain macro the plan runs; the name of the first whose events file
// could not be read ("" when every one was read).
std::string loadPlaybackEvents(Plan& plan)
{
    std::string unread;
    for (const auto& [key, macro] : plan.macros) {
        if (!macro.configs.empty())
            continue;
        bool read = false;
        plan.events[key] = mnsLoadMacroEvents(macro.name, &read);
        if (!read) {
            XLOGE("%s: %s does not play: the events of %s cannot be read", "mnsPlayMacro", plan.name.c_str(),
                macro.name.c_str());
            if (unread.empty())
                unread = macro.name;
        }
    }
    return unread;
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
    if (const std::string unread = loadPlaybackEvents(*plan); !unread.empty()) {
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
        completed = playMerged(*plan, plan->name, settings.Acceleration);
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

int64_t mnsEventDueUs(int64_t passStartUs, int64_t timestampMs, double acceleration)
{
    // Speeds multiply down a merge chain, so a quotient may pass any integer: saturate in double.
    constexpr int64_t kLatest = std::numeric_limits<int64_t>::max() / 2;
    const double offsetUs = std::trunc(double(timestampMs) / acceleration) * 1000.0;
    if (std::isnan(offsetUs) || offsetUs <= 0)
        return passStartUs;
    if (passStartUs >= kLatest || offsetUs >= double(kLatest - passStartUs))
        return kLatest;
    return passStartUs + static_cast<int64_t>(offsetUs);
}

std::unique_ptr<MnsPlaybackPlan> mnsMakePlaybackPlan(const MnsMacroViewModel& list, const std::string& name)
{
    const MnsMergeGraph graph = list.mergeGraph();
    const int row = graph.rowOf(QString::fromStdString(name));
    if (row < 0) {
        XLOGE("%s: %s is no stored macro; nothing plays", "mnsPlayMacro", name.c_str());
        return nullptr;
    }
    const MnsMacroInfo& info = list.at(row);
    if (const MnsMergeCheck check = graph.checks()[row]; check != MnsMergeCheck::Fine) {
        XLOGE("%s: %s does not play: %s", "mnsPlayMacro", name.c_str(), mnsMergeCheckText(check));
        return nullptr;
    }
    auto plan = std::make_unique<Plan>();
    plan->name = info.Name.toStdString();
    plan->settings = info;
    plan->settings.MergeConfigurations.clear();
    addToPlan(graph, list, row, *plan);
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
