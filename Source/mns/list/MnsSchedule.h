// The schedule of one pass of a stored macro, merged or plain: which events it plays and when.
// Playback waits for these times and flattening writes them, so a flattened macro plays as the
// merged one does.
//
// A run is copied from the macro list on the GUI thread; loading its events and walking it touch
// only the copy, on any thread (one at a time).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mns/store/MnsModel.h"

class MnsMacroViewModel;

// The latest time a schedule names, in ms from the pass's start: later times saturate here, so
// speeds and loop counts multiplied down a merge chain never overflow (nor do the microseconds
// the playback makes of them).
constexpr int64_t kMnsLatestScheduleMs = INT64_MAX / 2 / 1000;

// One step of a merged macro, copied.
struct MnsRunStep {
    std::vector<std::string> names;
    int32_t loopIterations = 1;
    int32_t loopInterval = 0; // s
    int32_t delayNextScript = 0; // s
    double acceleration = 1.0;
};

// A macro a run may play: plain (no steps) or merged.
struct MnsRunMacro {
    std::string name;
    std::vector<MnsRunStep> steps;
};

// A stored macro with everything it runs.
struct MnsRun {
    std::string name; // the stored macro's name
    std::map<std::string, MnsRunMacro> macros; // by name key (mnsMacroNameKey)
    std::map<std::string, MnsEventList> events; // plain macros' events, by name key
    std::string missing; // the first name a merged macro runs that is no stored macro ("" none)
};

// Copies the named macro and everything it runs from the list (GUI thread). False after a log
// line when the name is no stored macro or the macro runs itself or nests deeper than the cap;
// a step naming no stored macro is logged and kept in run->missing.
bool mnsMakeRun(const MnsMacroViewModel& list, const std::string& name, MnsRun* run);
// Loads the events of every plain macro the run plays; the name of the first whose events could
// not be read (logged), "" when every one was read.
std::string mnsLoadRunEvents(MnsRun& run);

// Told what one pass of a run does, in order; each call may end the walk by returning false.
class MnsScheduleVisitor
{
public:
    virtual ~MnsScheduleVisitor() = default;
    // A pass over a plain macro's events begins at atMs.
    virtual bool pass(const std::string& name, int64_t atMs) = 0;
    // The event is due at dueMs; due times never decrease.
    virtual bool event(MnsInputEvent& event, int64_t dueMs) = 0;
    // A repetition of a merge step ended; its interval or delay, if any, lasts until untilMs.
    virtual bool wait(int64_t untilMs) = 0;
};

// When an event of a plain pass is due after the pass's start: the timestamp divided by the
// speed, truncated to whole ms, within 0 and kMnsLatestScheduleMs for any timestamp and speed.
int64_t mnsScheduleOffsetMs(int64_t timestampMs, double acceleration);

// Walks one pass of the run at the speed: a plain macro's events each at its offset from its
// pass's start (never before an earlier event); a merged macro's steps in order, each repeated
// its loop count (at least once) with its interval between repetitions and its delay after the
// last, the macros it names played at the speed times the step's speed. A pass over a plain
// macro starts where the last event before it was due. False when the visitor ended the walk;
// *endMs (when given) is when the pass ends, after its last wait.
bool mnsWalkRun(MnsRun& run, double acceleration, MnsScheduleVisitor& visitor, int64_t* endMs = nullptr);

// The flattened form of a loaded run of a merged macro: its events at their due times at the
// speed, and the time after the last of them until the pass ends (its trailing delays). False
// after a log line when the events or their times pass what a macro may hold.
struct MnsFlatRun {
    MnsEventList events;
    int64_t trailingMs = 0;
};
bool mnsFlattenRun(MnsRun& run, double acceleration, MnsFlatRun* flat);
