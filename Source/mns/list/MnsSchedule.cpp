// The schedule of a macro's pass: the run copied from the list, its events, the one walk that
// playback and flattening share, and flattening itself.
#include "mns/list/MnsSchedule.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "mns/MnsStepProgress.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

std::string keyOf(const std::string& name)
{
    return mnsMacroNameKey(QString::fromStdString(name)).toStdString();
}

// Both terms lie within 0 and kMnsLatestScheduleMs, so the sum cannot overflow.
int64_t addMs(int64_t at, int64_t ms)
{
    return std::min(at + ms, kMnsLatestScheduleMs);
}

// Adds the row and everything it runs to the run, each macro once. The row's check has passed,
// so the walk ends within the nesting cap.
void addToRun(const MnsMergeGraph& graph, const MnsMacroViewModel& list, int row, MnsRun& run)
{
    const MnsMacroInfo& info = list.at(row);
    const std::string key = mnsMacroNameKey(info.Name).toStdString();
    if (run.macros.count(key))
        return;
    MnsRunMacro& entry = run.macros[key];
    entry.name = info.Name.toStdString();
    for (const MnsMergeConfigrationRef& c : info.MergeConfigurations) {
        MnsRunStep step { {}, c->LoopIterations, c->LoopInterval, c->DelayNextScript, c->Acceleration };
        for (const QString& inner : c->names()) {
            step.names.push_back(inner.toStdString());
            if (const int innerRow = graph.rowOf(inner); innerRow >= 0) {
                addToRun(graph, list, innerRow, run);
                continue;
            }
            XLOGE("%s: %s runs %s, which is no stored macro", "mnsMakeRun", entry.name.c_str(),
                inner.toUtf8().constData());
            if (run.missing.empty())
                run.missing = inner.toStdString();
        }
        entry.steps.push_back(std::move(step));
    }
}

struct Walk {
    MnsRun& run;
    MnsScheduleVisitor& visitor;
    int64_t at = 0; // ms from the pass's start: where the walk stands
};

bool walkPlain(Walk& walk, const MnsRunMacro& macro, double acceleration)
{
    if (!walk.visitor.pass(macro.name, walk.at))
        return false;
    const auto found = walk.run.events.find(keyOf(macro.name));
    if (found == walk.run.events.end())
        return true;
    // An event whose time has passed plays at once: the next pass starts after the latest.
    const int64_t start = walk.at;
    for (const std::unique_ptr<MnsInputEvent>& event : found->second) {
        walk.at = std::max(walk.at, addMs(start, mnsScheduleOffsetMs(event->Timestamp, acceleration)));
        if (!walk.visitor.event(*event, walk.at))
            return false;
    }
    return true;
}

bool walkMacro(Walk& walk, const std::string& name, double acceleration)
{
    const auto found = walk.run.macros.find(keyOf(name));
    if (found == walk.run.macros.end())
        return true; // no stored macro: the run names it in missing
    const MnsRunMacro& macro = found->second;
    if (macro.steps.empty())
        return walkPlain(walk, macro, acceleration);
    for (const MnsRunStep& step : macro.steps)
        for (int32_t repetition = 1;; ++repetition) {
            for (const std::string& inner : step.names)
                if (!walkMacro(walk, inner, acceleration * step.acceleration))
                    return false;
            const bool last = repetition >= step.loopIterations;
            const int32_t seconds = last ? step.delayNextScript : step.loopInterval;
            if (seconds > 0)
                walk.at = addMs(walk.at, int64_t(seconds) * 1000);
            if (!walk.visitor.wait(walk.at))
                return false;
            if (last)
                break;
        }
    return true;
}

// Writes each event at its due time; refuses what a macro may not hold. Every repetition of a
// step counts, so loop counts cannot make flattening run for ever even where nothing is played.
class Flattener : public MnsScheduleVisitor
{
public:
    explicit Flattener(MnsEventList& events)
        : events_(events)
    {
    }
    bool pass(const std::string&, int64_t) override { return true; }
    bool event(MnsInputEvent& event, int64_t dueMs) override
    {
        if (dueMs > kMnsMaxTimestampMs || events_.size() >= mnsMaxEvents())
            return refuse();
        std::unique_ptr<MnsInputEvent> copy = event.clone();
        copy->Timestamp = dueMs;
        events_.push_back(std::move(copy));
        return true;
    }
    bool wait(int64_t untilMs) override
    {
        return untilMs <= kMnsMaxTimestampMs && ++steps_ <= int64_t(mnsMaxEvents()) ? true : refuse();
    }

private:
    static bool refuse()
    {
        XLOGE("%s: the flattened run passes what a macro may hold (%zu events, %lld ms)", "mnsFlattenRun",
            mnsMaxEvents(), static_cast<long long>(kMnsMaxTimestampMs));
        return false;
    }
    MnsEventList& events_;
    int64_t steps_ = 0;
};

} // namespace

bool mnsMakeRun(const MnsMacroViewModel& list, const std::string& name, MnsRun* run)
{
    const MnsMergeGraph graph = list.mergeGraph();
    const int row = graph.rowOf(QString::fromStdString(name));
    if (row < 0) {
        XLOGE("%s: %s is no stored macro; nothing plays", __func__, name.c_str());
        return false;
    }
    if (const MnsMergeCheck check = graph.checks()[row]; check != MnsMergeCheck::Fine) {
        XLOGE("%s: %s does not play: %s", __func__, name.c_str(), mnsMergeCheckText(check));
        return false;
    }
    run->name = list.at(row).Name.toStdString();
    addToRun(graph, list, row, *run);
    return true;
}

std::string mnsLoadRunEvents(MnsRun& run)
{
    std::string unread;
    // Each plain macro's read takes an even share of the step (long work's progress).
    size_t plain = 0;
    for (const auto& [key, macro] : run.macros)
        plain += macro.steps.empty();
    size_t at = 0;
    for (const auto& [key, macro] : run.macros) {
        if (!macro.steps.empty())
            continue;
        bool read = false;
        MnsStepPart part(int(at * kMnsStepWhole / plain), int((at + 1) * kMnsStepWhole / plain));
        ++at;
        run.events[key] = mnsLoadMacroEvents(macro.name, &read);
        if (!read) {
            XLOGE("%s: %s does not play: the events of %s cannot be read", __func__, run.name.c_str(),
                macro.name.c_str());
            if (unread.empty())
                unread = macro.name;
        }
    }
    return unread;
}

int64_t mnsScheduleOffsetMs(int64_t timestampMs, double acceleration)
{
    const double offset = std::trunc(double(timestampMs) / acceleration);
    if (std::isnan(offset) || offset <= 0)
        return 0;
    if (offset >= double(kMnsLatestScheduleMs))
        return kMnsLatestScheduleMs;
    return static_cast<int64_t>(offset);
}

bool mnsWalkRun(MnsRun& run, double acceleration, MnsScheduleVisitor& visitor, int64_t* endMs)
{
    Walk walk { run, visitor };
    const bool whole = walkMacro(walk, run.name, acceleration);
    if (endMs)
        *endMs = walk.at;
    return whole;
}

bool mnsFlattenRun(MnsRun& run, double acceleration, MnsFlatRun* flat)
{
    Flattener flattener(flat->events);
    int64_t end = 0;
    if (!mnsWalkRun(run, acceleration, flattener, &end))
        return false;
    flat->trailingMs = end - (flat->events.empty() ? 0 : flat->events.back()->Timestamp);
    return true;
}
