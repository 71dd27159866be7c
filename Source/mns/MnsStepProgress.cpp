// The step progress of long macro work: the calling thread's job and the part of its step.
#include "mns/MnsStepProgress.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "mns/MnsLongWork.h"

namespace
{

// The long-work thread's job while an MnsStepScope lives; null elsewhere.
thread_local MnsLongWorkProgress* t_progress = nullptr;
// The part under way, in thousandths of the step (this thread only).
thread_local int t_from = 0;
thread_local int t_to = kMnsStepWhole;
// What a test watches of this thread's reports (this thread only).
thread_local std::function<void(int)> t_watch;

void report(int permille)
{
    if (!t_progress)
        return;
    t_progress->stepPermille.store(permille, std::memory_order_relaxed);
    if (t_watch)
        t_watch(permille);
}

} // namespace

MnsStepScope::MnsStepScope(MnsLongWorkProgress& progress)
{
    t_progress = &progress;
    t_from = 0;
    t_to = kMnsStepWhole;
}

MnsStepScope::~MnsStepScope()
{
    t_progress = nullptr;
}

MnsStepPart::MnsStepPart(int from, int to)
    : savedFrom_(t_from)
    , savedTo_(t_to)
{
    const int span = savedTo_ - savedFrom_;
    t_from = savedFrom_ + span * from / kMnsStepWhole;
    t_to = savedFrom_ + span * to / kMnsStepWhole;
    report(t_from);
}

MnsStepPart::~MnsStepPart()
{
    t_from = savedFrom_;
    t_to = savedTo_;
}

void mnsStepAt(size_t at, size_t count)
{
    if (!t_progress || count == 0)
        return;
    const double share = double(std::min(at, count)) / double(count);
    report(t_from + int(double(t_to - t_from) * share));
}

void mnsStepDone(MnsLongWorkProgress& progress)
{
    progress.stepPermille.store(0, std::memory_order_relaxed);
    ++progress.done;
}

void mnsWatchStepReports(std::function<void(int permille)> watch)
{
    t_watch = std::move(watch);
}

int mnsStepPercent(const MnsLongWorkProgress& progress)
{
    const int64_t total = int64_t(progress.total.load()) * kMnsStepWhole;
    if (total <= 0)
        return -1;
    const int64_t done = int64_t(progress.done.load()) * kMnsStepWhole
        + std::clamp(progress.stepPermille.load(std::memory_order_relaxed), 0, kMnsStepWhole - 1);
    return int(std::min<int64_t>(100, done * 100 / total));
}
