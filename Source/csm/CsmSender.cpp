// The sender thread: every message to a sibling leaves from here, in posting order, over
// clients that belong to this thread, and never with the monitor's lock held.
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "csm/CsmInternal.h"
#include "ipc/IpcClient.h"
#include "utl/Utl.h"
#include "utl/UtlQThread.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CSM);

namespace
{

struct Sender {
    std::mutex mutex; // guards creation and stop
    QThread* thread = nullptr;
    QObject* receiver = nullptr;
    bool stopped = false;
};

Sender& sender()
{
    static auto* s = new Sender();
    return *s;
}

// Creates the thread on first use; it lives until csmSenderStop.
QObject* receiver(Sender& s)
{
    if (!s.thread) {
        s.thread = new QThread();
        s.thread->setObjectName("csmSender");
        s.receiver = new QObject();
        s.receiver->moveToThread(s.thread);
        QObject::connect(s.thread, &QThread::finished, s.receiver, &QObject::deleteLater);
        utlStartQThread(*s.thread);
    }
    return s.receiver;
}

} // namespace

void csmSenderPost(std::function<void()> task)
{
    Sender& s = sender();
    std::lock_guard guard(s.mutex);
    if (s.stopped) {
        XLOGW("%s: the sender has stopped; a message to a sibling is dropped", __func__);
        return;
    }
    QMetaObject::invokeMethod(receiver(s), std::move(task), Qt::QueuedConnection);
}

void csmSenderResetClient(CsmInstanceEntry* entry)
{
    auto client = std::make_unique<IpcClient>();
    ipcClientInit(client.get(), utlObjectName("plr_" + entry->name));
    entry->client = std::move(client);
}

bool csmSenderFlush(int timeoutMs)
{
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool done = false;
    };
    auto done = std::make_shared<Done>();
    csmSenderPost([done] {
        std::lock_guard guard(done->mutex);
        done->done = true;
        done->cv.notify_all();
    });
    std::unique_lock lock(done->mutex);
    return done->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done->done; });
}

void csmSenderStop()
{
    Sender& s = sender();
    QThread* thread = nullptr;
    {
        std::lock_guard guard(s.mutex);
        if (s.stopped || !s.thread)
            return;
        // Queued after every send, so all of them leave first.
        QThread* t = s.thread;
        QMetaObject::invokeMethod(
            s.receiver, [t] { t->quit(); }, Qt::QueuedConnection);
        s.stopped = true;
        thread = s.thread;
    }
    if (!thread->wait(kIpcWaitMs + 5000)) {
        XLOGE("%s: a send to a sibling did not end in time; leaving the sender thread", __func__);
        return;
    }
    delete thread;
    std::lock_guard guard(s.mutex);
    s.thread = nullptr;
}
