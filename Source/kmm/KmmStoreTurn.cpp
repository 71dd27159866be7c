// The order in which the stores of the game controls land: places taken when the user acts,
// served one after another.
#include "kmm/KmmStoreTurn.h"

#include <condition_variable>
#include <mutex>

#include "kmm/KmmState.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/store/KmmFilesLock.h"

namespace
{

struct Turns {
    std::mutex mutex;
    std::condition_variable ended;
    uint64_t nextPlace = 0; // guarded by mutex
    uint64_t serving = 0; // guarded by mutex: the place whose turn it is
};

Turns& turns()
{
    static Turns t; // its own mutex guards it
    return t;
}

// This thread runs a store's turn now (each thread its own).
thread_local bool t_inTurn = false;

// The turn's work, with the files shared by the instances held and the active configuration
// brought to what they hold: every store decides on the files as they are now.
void runHoldingTheFiles(const std::function<void()>& work)
{
    KmmFilesLock files;
    t_inTurn = true;
    kmmSyncActiveInTurn();
    work();
    t_inTurn = false;
}

} // namespace

uint64_t kmmStoreTakePlace()
{
    Turns& t = turns();
    std::lock_guard lock(t.mutex);
    return t.nextPlace++;
}

void kmmStoreRunInTurn(uint64_t place, const std::function<void()>& work)
{
    Turns& t = turns();
    {
        std::unique_lock lock(t.mutex);
        t.ended.wait(lock, [&] { return t.serving == place; });
    }
    runHoldingTheFiles(work);
    {
        std::lock_guard lock(t.mutex);
        ++t.serving;
    }
    t.ended.notify_all();
}

void kmmStoreQueue(const char* thread, std::function<void()> work)
{
    const uint64_t place = kmmStoreTakePlace();
    kmmEditorRunOffGui(thread, [place, work = std::move(work)] { kmmStoreRunInTurn(place, work); });
}

void kmmStoreNow(const std::function<void()>& work)
{
    // Asked for inside a turn (a merge the editor's update runs in its own), it is part of it.
    if (t_inTurn) {
        work();
        return;
    }
    kmmStoreRunInTurn(kmmStoreTakePlace(), work);
}
