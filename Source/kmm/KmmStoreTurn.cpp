// The order in which the stores of the game controls land: places taken when the user acts,
// served one after another.
#include "kmm/KmmStoreTurn.h"

#include <condition_variable>
#include <mutex>

#include "kmm/editor/KmmEditorState.h"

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
    work();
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
    kmmStoreRunInTurn(kmmStoreTakePlace(), work);
}
