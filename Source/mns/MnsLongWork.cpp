// The queue of long macro work, its worker thread and the progress the manager shows.
#include "mns/MnsLongWork.h"

#include <QTimer>

#include <deque>
#include <memory>
#include <utility>

#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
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
};

// The queue and the job that runs. GUI thread only.
struct LongWork {
    std::deque<Job> waiting;
    bool running = false;
    const char* what = "";
    std::shared_ptr<MnsLongWorkProgress> progress;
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
        w.timer->start(kProgressAfterMs);
        XLOGI("%s: %s started", "mnsQueueLongWork", job.what);
        // The work goes before its result is posted: what it holds is let go on this thread, never
        // after the GUI thread ran the result.
        xthrStart("mns-longwork", [work = std::move(work), progress = w.progress]() mutable {
            MnsStepScope steps(*progress);
            MnsLongWorkDone done = work(*progress);
            work = nullptr;
            mnsPostToGuiThread([done = std::move(done)] { finished(done); });
        }).detach();
    }
}

} // namespace

void mnsQueueLongWork(const char* what, std::function<MnsLongWorkFn()> start)
{
    LongWork& w = longWork();
    if (!w.timer) {
        w.timer = new QTimer();
        w.timer->setSingleShot(true);
        QObject::connect(w.timer, &QTimer::timeout, showProgress);
    }
    if (w.running)
        XLOGI("%s: %s waits for %s", __func__, what, w.what);
    w.waiting.push_back({ what, std::move(start) });
    startNext();
}

bool mnsLongWorkBusy()
{
    const LongWork& w = longWork();
    return w.running || !w.waiting.empty();
}
