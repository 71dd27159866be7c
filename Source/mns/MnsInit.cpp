// The macro engine's state, its start-up and the helpers its parts share: the clock, QML calls,
// the GUI thread, the host hooks and the seams.
#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QThread>

#include <algorithm>
#include <chrono>

#include "csm/Csm.h"
#include "imap/ImapSeams.h"
#include "ipc/IpcClient.h"
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsListModels.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "mns/store/MnsStore.h"
#include "mns/sync/MnsSync.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

struct SteadyClock : MnsClock {
    int64_t nowUs() override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// No state of its own: any thread reads the clock through g_clock.
SteadyClock g_steady;
std::atomic<MnsClock*> g_clock { &g_steady };
// Set once at start-up, before a macro can play; read by the playback threads.
MnsHostHooks g_hooks;
std::atomic<MnsPlayObserver*> g_playObserver { nullptr };
std::atomic<MnsMirrorFn> g_mirror { nullptr };

// The longest single wait: 10 days.
constexpr int64_t kMaxWaitUs = 864000LL * 1000000;

} // namespace

MnsState& mnsState()
{
    static MnsState* state = new MnsState(); // kept until the process exits
    return *state;
}

namespace
{
// Made during static initialisation, before main runs and any thread starts.
[[maybe_unused]] MnsState& g_stateAtStart = mnsState();
} // namespace

void mnsSetClock(MnsClock* clock)
{
    g_clock.store(clock ? clock : &g_steady);
}

int64_t mnsNowUs()
{
    return g_clock.load()->nowUs();
}

void mnsWaitUntil(std::unique_lock<std::mutex>& lock, int64_t dueUs)
{
    MnsClock* clock = g_clock.load();
    if (clock->advanceTo(dueUs))
        return;
    const int64_t now = clock->nowUs();
    const int64_t wait = std::clamp<int64_t>(dueUs - now, 0, kMaxWaitUs);
    if (wait == 0)
        return;
    mnsState().condition.wait_for(lock, std::chrono::microseconds(wait));
}

void mnsSetHostHooks(const MnsHostHooks& hooks)
{
    g_hooks = hooks;
}

const MnsHostHooks& mnsHostHooks()
{
    return g_hooks;
}

void mnsSetPlayObserver(MnsPlayObserver* observer)
{
    g_playObserver.store(observer);
}

void mnsNotifyPlayed(const MnsInputEvent& event, bool release)
{
    if (MnsPlayObserver* observer = g_playObserver.load())
        observer->played(event, release);
}

void mnsSetMirrorHook(MnsMirrorFn mirror)
{
    g_mirror.store(mirror);
}

bool mnsMirrorWanted()
{
    return mnsState().syncState == Syncing && g_mirror.load() != nullptr;
}

void mnsMirror(const MnsInputEvent& event)
{
    if (MnsMirrorFn mirror = g_mirror.load())
        mirror(event);
}

bool mnsOnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

void mnsRunOnGuiThread(std::function<void()> f)
{
    if (mnsOnGuiThread()) {
        f();
        return;
    }
    mnsPostToGuiThread(std::move(f));
}

void mnsPostToGuiThread(std::function<void()> f)
{
    if (!QCoreApplication::instance()) {
        XLOGE("%s: no application to run on", __func__);
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

void mnsInvokeQml(const char* function, const QVariantList& args)
{
    QObject* root = mnsState().qmlRoot.data();
    if (!root)
        return;
    QGenericArgument a[3];
    for (int i = 0; i < args.size() && i < 3; ++i)
        a[i] = Q_ARG(QVariant, args[i]);
    if (!QMetaObject::invokeMethod(root, function, Qt::AutoConnection, a[0], a[1], a[2]))
        XLOGE("%s: the QML function %s cannot be called", __func__, function);
}

int mnsInit(const std::string& instanceName, QObject* qmlRoot)
{
    MnsState& s = mnsState();
    s.vmName = instanceName;
    s.qmlRoot = qmlRoot;
    imapSetMacroHooks({ mnsHandleKey, mnsRecordGamepadAnalog });
    qmlRegisterType<MnsMacroViewModel>("MacroViewModel", 1, 0, "MacroViewModel");
    qmlRegisterType<MnsMergeConfigrationListModel>(
        "MergeConfigrationListModel", 1, 0, "MergeConfigrationListModel");
    qRegisterMetaType<MnsMacroSettings>("MnsMacroSettings");
    s.macroList = std::make_shared<MnsMacroViewModel>();
    // One read of the index feeds the list and the check of the files beside it.
    const MnsIndexContent index = mnsReadMacroIndex();
    mnsSweepStaging(index);
    s.macroList->loadMacros(mnsMacroInfosOf(mnsSeparateSharedTimes(index)));
    mnsCheckMacroFiles(index);
    delete s.backend;
    s.backend = new MnsBackend(qmlRoot, s.macroList);
    if (qmlRoot)
        uiSetContextProperty("mnsBackend", s.backend);
    csmSetExtraData("Stopped");
    mnsSyncInit(qmlRoot);
    s.initialized.store(true);
    XLOGI("%s: %d macros in %s", __func__, s.macroList->count(), mnsMacroFolder().c_str());
    return 0;
}
