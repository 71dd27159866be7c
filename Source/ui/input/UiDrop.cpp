// Drop handles: the files of one drop, owned by whoever handles its WM_DROPFILES.
#include <mutex>
#include <set>

#include "ui/input/UiMsgTranslator.h"

namespace
{

struct Drop {
    std::vector<std::string> paths;
};

// Handles are released on the thread that processed the drop; the live set makes a stale or
// forged handle harmless.
std::mutex g_lock;
std::set<Drop*> g_live;
std::set<UiHwnd> g_accepting;

Drop* live(UiDrop drop)
{
    auto* d = reinterpret_cast<Drop*>(drop);
    return g_live.count(d) ? d : nullptr;
}

} // namespace

void uiDragAcceptFiles(UiHwnd window, bool accept)
{
    std::lock_guard lock(g_lock);
    if (accept)
        g_accepting.insert(window);
    else
        g_accepting.erase(window);
}

bool uiDragAcceptsFiles(UiHwnd window)
{
    std::lock_guard lock(g_lock);
    return g_accepting.count(window) != 0;
}

UiDrop uiMakeDrop(std::vector<std::string> paths)
{
    auto* drop = new Drop { std::move(paths) };
    std::lock_guard lock(g_lock);
    g_live.insert(drop);
    return reinterpret_cast<UiDrop>(drop);
}

unsigned uiDragQueryFileCount(UiDrop drop)
{
    std::lock_guard lock(g_lock);
    Drop* d = live(drop);
    return d ? static_cast<unsigned>(d->paths.size()) : 0;
}

std::string uiDragQueryFile(UiDrop drop, unsigned index)
{
    std::lock_guard lock(g_lock);
    Drop* d = live(drop);
    return d && index < d->paths.size() ? d->paths[index] : std::string();
}

void uiDragFinish(UiDrop drop)
{
    std::lock_guard lock(g_lock);
    if (Drop* d = live(drop)) {
        g_live.erase(d);
        delete d;
    }
}
