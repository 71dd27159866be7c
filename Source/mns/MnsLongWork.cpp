// The queue of long macro work, its worker thread and the progress the manager shows.
#include "mns/MnsLongWork.h"

#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Work that takes longer than this shows its progress; then it is updated this often.
constexpr int kProgressAfterMs = 1000;
constexpr int kProgressEveryMs = 200;

struct Job {
    const char* what;
    std::function<MnsLongWorkFn()> start;
    bool firstAtStop;
};

// What the running job's worker handed back. The GUI thread lands it once: from the worker's
// post, or from a drain at the player's stop that waits for it without an event loop.
struct Outcome {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false; // the worker handed its result
    bool landed = false; // the GUI thread took it
    MnsLongWorkDone result;
};

// The queue and the job that runs. GUI thread only.
struct LongWork {
    std::deque<Job> waiting;
    bool running = false;
    const char* what = "";
    std::shared_ptr<MnsLongWorkProgress> progress;
    std::shared_ptr<Outcome> outcome; // the running job's
    bool progressShown = false;
    int percentShown = 0; // the bar never goes back within a job
    QTimer* timer = nullptr; // made at the first job, kept
};

LongWork& longWork()
{
    static LongWork* work = new LongWork(); // GUI thread only; kept until the process exits
    return *work;
}

void showProgress()
{
    LongWork& w = longWork();
    if (!w.running || !w.progress)
        return;
    int percent = mnsStepPercent(*w.progress);
    if (percent >= 0)
        percent = w.percentShown = std::max(w.percentShown, percent);
    w.progressShown = true;
    mnsInvokeQml("fShowMacroProgress", { true, percent });
    w.timer->start(kProgressEveryMs);
}

void startNext();

void finished(const MnsLongWorkDone& done)
{
    LongWork& w = longWork();
    w.outcome.reset();
    if (done)
        done();
    w.timer->stop();
    if (w.progressShown)
        mnsInvokeQml("fShowMacroProgress", { false, 0 });
    XLOGI("%s: %s done", "mnsQueueLongWork", w.what);
    w.running = false;
    w.progressShown = false;
    w.percentShown = 0;
    w.progress.reset();
    startNext();
}

// Runs the result of the job whose outcome this is, unless it was landed already.
void land(Outcome& outcome)
{
    MnsLongWorkDone result;
    {
        std::lock_guard lock(outcome.mutex);
        if (!outcome.done || outcome.landed)
            return;
        outcome.landed = true;
        result = std::move(outcome.result);
    }
    finished(result);
}

void startNext()
{
    LongWork& w = longWork();
    while (!w.running && !w.waiting.empty()) {
        Job job = std::move(w.waiting.front());
        w.waiting.pop_front();
        MnsLongWorkFn work = job.start();
        if (!work)
            continue;
        w.running = true;
        w.what = job.what;
        w.progress = std::make_shared<MnsLongWorkProgress>();
        w.outcome = std::make_shared<Outcome>();
        w.timer->start(kProgressAfterMs);
        XLOGI("%s: %s started", "mnsQueueLongWork", job.what);
        // The work goes before its result is handed over: what it holds is let go on this thread,
        // never after the GUI thread ran the result.
        xthrStart("mns-longwork",
            [work = std::move(work), progress = w.progress, outcome = w.outcome]() mutable {
                MnsStepScope steps(*progress);
                MnsLongWorkDone done = work(*progress);
                work = nullptr;
                {
                    std::lock_guard lock(outcome->mutex);
                    outcome->result = std::move(done);
                    outcome->done = true;
                }
                outcome->ready.notify_all();
                mnsPostToGuiThread([outcome] { land(*outcome); });
            })
            .detach();
    }
}

// The waiting jobs that go first at the stop, run on this thread beside the job under way (its
// worker touches neither the list nor anything of theirs), each result landing at once. The
// number run.
int runFirstAtStop()
{
    LongWork& w = longWork();
    std::vector<Job> first;
    for (auto job = w.waiting.begin(); job != w.waiting.end();)
        if (job->firstAtStop) {
            first.push_back(std::move(*job));
            job = w.waiting.erase(job);
        } else {
            ++job;
        }
    int ran = 0;
    for (Job& job : first) {
        XLOGI("%s: %s goes first%s", "mnsFinishLongWork", job.what,
            w.running ? ", beside the work under way" : "");
        MnsLongWorkFn work = job.start();
        if (!work)
            continue;
        MnsLongWorkProgress progress;
        MnsLongWorkDone done = work(progress);
        work = nullptr;
        if (done)
            done();
        XLOGI("%s: %s done", "mnsFinishLongWork", job.what);
        ++ran;
    }
    return ran;
}

void queue(const char* what, std::function<MnsLongWorkFn()> start, bool firstAtStop)
{
    LongWork& w = longWork();
    if (!w.timer) {
        w.timer = new QTimer();
        w.timer->setSingleShot(true);
        QObject::connect(w.timer, &QTimer::timeout, showProgress);
    }
    if (w.running)
        XLOGI("%s: %s waits for %s", "mnsQueueLongWork", what, w.what);
    w.waiting.push_back({ what, std::move(start), firstAtStop });
    startNext();
}

} // namespace

void mnsQueueLongWork(const char* what, std::function<MnsLongWorkFn()> start)
{
    queue(what, std::move(start), false);
}

void mnsQueueLongWorkFirstAtStop(const char* what, std::function<MnsLongWorkFn()> start)
{
    queue(what, std::move(start), true);
}

int mnsFinishLongWork(int64_t boundMs)
{
    LongWork& w = longWork();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    int finishedJobs = runFirstAtStop();
    while (w.running) {
        std::shared_ptr<Outcome> outcome = w.outcome;
        {
            std::unique_lock lock(outcome->mutex);
            if (!outcome->ready.wait_until(lock, deadline, [&] { return outcome->done; }))
                break;
        }
        land(*outcome); // lands it and starts the next job
        ++finishedJobs;
    }
    if (!w.running && w.waiting.empty()) {
        XLOGI("%s: the macro work accepted is done (%d finished now)", __func__, finishedJobs);
        return 0;
    }
    // Past the bound: what still runs or waits is not done, and the log says what.
    XLOGE(
        "%s: %s still runs after %lld ms; it is not done", __func__, w.what, static_cast<long long>(boundMs));
    for (const Job& job : w.waiting)
        XLOGE("%s: %s waited for its turn; it is not done", __func__, job.what);
    return 1 + int(w.waiting.size());
}

void mnsFinishAcceptedWork()
{
    // The windows are gone: what the work would tell is in its log lines.
    mnsState().qmlRoot = nullptr;
    if (mnsLongWorkBusy())
        XLOGI("%s: the player stops; the macro work accepted is finished first", __func__);
    mnsFinishLongWork(kMnsStopWorkBoundMs);
    mnsFlushSiblingNotifications();
}

bool mnsLongWorkBusy()
{
    const LongWork& w = longWork();
    return w.running || !w.waiting.empty();
}
