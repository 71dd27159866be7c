// The cloud client thread: it owns the process's one network access manager and runs, in
// order, every piece of network work the senders queue.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <mutex>
#include <vector>

#include "cld/Cld.h"
#include "cld/CldInternal.h"
#include "utl/UtlQThread.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CLD);

namespace
{

using CldWork = std::function<void(QNetworkAccessManager&)>;

// Guards the manager pointer and the work queued before the manager existed.
std::mutex cldQueueLock;
QNetworkAccessManager* cldNetworkManager = nullptr;
std::vector<CldWork> cldEarlyWork;
bool cldStopping = false; // under cldQueueLock; the application is going: the thread ends, serving no more
bool cldNetworkHeld = false; // under cldQueueLock; cldInit leaves the thread to cldReleaseNetwork
bool cldInitDone = false; // under cldQueueLock; cldInit ran, the thread starts once not held

class CldThread : public QThread
{
protected:
    void run() override
    {
        auto* manager = new QNetworkAccessManager();
        std::vector<CldWork> early;
        bool stopping = false;
        {
            std::lock_guard lock(cldQueueLock);
            cldNetworkManager = manager;
            stopping = cldStopping;
            early.swap(cldEarlyWork);
        }
        // Work queued from now on is posted to this thread's event loop, so it runs after these.
        if (!stopping) {
            for (CldWork& work : early)
                work(*manager);
            exec();
        }
        release(manager);
    }

private:
    // The manager's own network thread must end before Qt's state goes; replies still
    // running are dropped without their callbacks.
    static void release(QNetworkAccessManager* manager)
    {
        {
            std::lock_guard lock(cldQueueLock);
            cldNetworkManager = nullptr;
        }
        for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
            reply->disconnect();
        delete manager;
    }
};

// Set under cldQueueLock by the first cldInit or cldReleaseNetwork after it; cldStopThread reads
// it without the lock once the application object goes.
CldThread* cldThread = nullptr; // started once; ends with the application object

// Runs when the application object goes: requests still running are abandoned without their
// callbacks, and the thread ends before Qt's own state does.
void cldStopThread()
{
    QNetworkAccessManager* manager = nullptr;
    {
        std::lock_guard lock(cldQueueLock);
        cldStopping = true;
        manager = cldNetworkManager;
    }
    if (!cldThread)
        return;
    if (manager)
        QMetaObject::invokeMethod(
            manager, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    if (!cldThread->wait(10000))
        XLOGW("CldThread did not end in time");
}

// Under cldQueueLock: starts CldThread once.
void startThreadLocked()
{
    if (cldThread)
        return;
    cldThread = new CldThread();
    cldThread->setObjectName("CldThread");
    utlStartQThread(*cldThread);
    qAddPostRoutine(cldStopThread);
}

} // namespace

CldModuleState& cldState()
{
    static CldModuleState state;
    return state;
}

void cldRunOnThread(CldWork work)
{
    std::unique_lock lock(cldQueueLock);
    QNetworkAccessManager* manager = cldNetworkManager;
    if (!manager) {
        cldEarlyWork.push_back(std::move(work));
        return;
    }
    // On CldThread itself the work runs at once (the manager cannot go meanwhile: only this
    // thread releases it); from any other thread it is posted while the lock keeps it alive.
    if (QThread::currentThread() == manager->thread()) {
        lock.unlock();
        work(*manager);
        return;
    }
    QMetaObject::invokeMethod(
        manager, [manager, work = std::move(work)] { work(*manager); }, Qt::QueuedConnection);
}

int cldInit(const std::string& instanceName, bool warmBoot)
{
    CldModuleState& state = cldState();
    state.instanceName = instanceName;
    state.warmBoot = warmBoot;
    state.imageName = instanceName.substr(0, instanceName.find('_'));
    {
        std::lock_guard lock(cldQueueLock);
        cldInitDone = true;
        if (!cldNetworkHeld)
            startThreadLocked();
    }
    cldSetPrimaryGpu();
    return 0;
}

void cldHoldNetwork()
{
    std::lock_guard lock(cldQueueLock);
    cldNetworkHeld = true;
}

void cldReleaseNetwork()
{
    std::lock_guard lock(cldQueueLock);
    cldNetworkHeld = false;
    if (cldInitDone)
        startThreadLocked();
}

std::string cldGetImageName()
{
    return cldState().imageName;
}

std::string cldGetPrimaryGpu()
{
    return cldState().primaryGpu;
}
