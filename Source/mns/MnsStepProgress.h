// How far the step under way of long macro work (one macro of an import, an export, a unify or a
// delete's flattening, a recording's save) has come, told from inside the loops over its events:
// the manager's bar moves within one large macro instead of waiting for it whole.
//
// The long-work thread names the job's progress for the job's length (MnsStepScope). A step's
// parts (reading, converting, writing) each take a share of it (MnsStepPart, which nest), and a
// loop tells its place in its part (mnsStepAt). On any other thread, and outside a job, they do
// nothing, so the readers and writers that also serve the GUI thread and playback call them
// unconditionally.
#pragma once

#include <cstddef>
#include <functional>

struct MnsLongWorkProgress;

// The thousandths a step is counted in.
inline constexpr int kMnsStepWhole = 1000;
// A macro file's read: the parse of its text (one call that tells nothing) is counted as this
// share of it, the conversion of its events the rest.
inline constexpr int kMnsReadParseShare = 400;
// A macro file's write: its text, made event by event, is counted as this share of it, the
// write of the bytes (one call that tells nothing) the rest.
inline constexpr int kMnsWriteTextShare = 900;

// While it lives, the calling thread's steps report to progress.
class MnsStepScope
{
public:
    explicit MnsStepScope(MnsLongWorkProgress& progress);
    ~MnsStepScope();
    MnsStepScope(const MnsStepScope&) = delete;
    MnsStepScope& operator=(const MnsStepScope&) = delete;
};

// While it lives, mnsStepAt reports within [from, to) thousandths of the part around it (the
// whole step at the outermost); it reports its start when made (a part left early stays where
// its loop stopped).
class MnsStepPart
{
public:
    MnsStepPart(int from, int to);
    ~MnsStepPart();
    MnsStepPart(const MnsStepPart&) = delete;
    MnsStepPart& operator=(const MnsStepPart&) = delete;

private:
    int savedFrom_;
    int savedTo_;
};

// at of count of the part under way are done.
void mnsStepAt(size_t at, size_t count);
// The step under way is done; the next one starts at none of it.
void mnsStepDone(MnsLongWorkProgress& progress);
// The share of the job done in percent, steps and the part of the step under way counted; -1
// when its total is not known.
int mnsStepPercent(const MnsLongWorkProgress& progress);
// Tests: every share the calling thread's steps report is handed to watch as well (null: none).
void mnsWatchStepReports(std::function<void(int permille)> watch);
