// The engine's clock, random source, timer-thread switch and hook registry.
#include "imap/ImapSeams.h"

#include <atomic>
#include <mutex>
#include <random>

#include "xpl/time/Xtime.h"

namespace
{

// Holds the replaceable sources the engine calls through: clock, host mouse, host cursor, random
// numbers and hook tables. Single function pointers are atomics where null selects the built-in
// default at call time, while the hook tables are structs and are copied whole under a mutex.
std::atomic<ImapClockFn> g_clock { nullptr };
std::atomic<bool> g_timerThread { true };
std::atomic<ImapHostMouseFn> g_hostMouse { nullptr };

// Guards the generator, since each draw and each reseed changes its state.
std::mutex g_randomMutex;
std::mt19937& generator()
{
    // Built and seeded from the host on first use; imapSeedRandom then replaces that state, which
    // makes the following draws repeatable.
    static std::mt19937 engine { std::random_device {}() };
    return engine;
}

std::atomic<ImapHostCursorGetFn> g_cursorGet { nullptr };
std::atomic<ImapHostCursorSetFn> g_cursorSet { nullptr };

// The hooks are set at start-up and read from any thread, under g_hooksMutex (taken after the
// engine lock when both are held: it is a leaf, held only for the copy).
std::mutex g_hooksMutex;
ImapFrontEndHooks g_hooks;
ImapMacroHooks g_macroHooks;

} // namespace

void imapSetClock(ImapClockFn clock)
{
    g_clock.store(clock);
}

int64_t imapNowUs()
{
    // Loaded once into a local, so a setter storing null between the test and the call cannot
    // cause a call through null. The mouse and cursor functions below do the same.
    const ImapClockFn clock = g_clock.load();
    return clock ? clock() : xtimeSteadyUs();
}

void imapSeedRandom(uint32_t seed)
{
    std::lock_guard lock(g_randomMutex);
    generator().seed(seed);
}

int32_t imapRandom()
{
    std::lock_guard lock(g_randomMutex);
    // Clearing the top bit keeps the result in 0 to 2147483647; a draw of 0xFFFFFFFF becomes
    // 0x7FFFFFFF.
    return int32_t(generator()() & 0x7FFFFFFF);
}

void imapSetTimerThreadEnabled(bool enabled)
{
    g_timerThread.store(enabled);
}

bool imapTimerThreadEnabled()
{
    return g_timerThread.load();
}

void imapSetHostMouseInput(ImapHostMouseFn send)
{
    g_hostMouse.store(send);
}

void imapHostSendMouse(uint32_t flags, uint32_t mouseData)
{
    const ImapHostMouseFn send = g_hostMouse.load();
    (send ? send : imapXTestSendMouse)(flags, mouseData);
}

void imapSetFrontEndHooks(const ImapFrontEndHooks& hooks)
{
    std::lock_guard lock(g_hooksMutex);
    g_hooks = hooks;
}

ImapFrontEndHooks imapFrontEndHooks()
{
    // The lock ends with this return, so callers run a hook from their copy without holding the
    // mutex, and a hook may itself use these functions.
    std::lock_guard lock(g_hooksMutex);
    return g_hooks;
}

std::vector<const char*> imapFrontEndHooksUnset(const ImapFrontEndHooks& hooks)
{
    std::vector<const char*> unset;
    // This table is kept by hand: a member added to ImapFrontEndHooks is reported only once it has
    // a row here.
    const std::pair<bool, const char*> members[] = { { hooks.showCursor != nullptr, "showCursor" },
        { hooks.requestOverlayRefresh != nullptr, "requestOverlayRefresh" },
        { hooks.gamepadKey != nullptr, "gamepadKey" },
        { hooks.gamepadConnectionChanged != nullptr, "gamepadConnectionChanged" },
        { hooks.enableRawMouseInput != nullptr, "enableRawMouseInput" },
        { hooks.clipCursor != nullptr, "clipCursor" }, { hooks.setCursorPos != nullptr, "setCursorPos" } };
    for (const auto& [set, name] : members)
        if (!set)
            unset.push_back(name);
    return unset;
}

void imapSetHostCursor(ImapHostCursorGetFn get, ImapHostCursorSetFn set)
{
    // Each pointer falls back on its own, so a null setter can go with a replaced getter.
    g_cursorGet.store(get);
    g_cursorSet.store(set);
}

bool imapHostGetScreenCursor(int* x, int* y)
{
    const ImapHostCursorGetFn get = g_cursorGet.load();
    return (get ? get : imapX11GetCursor)(x, y);
}

void imapHostSetScreenCursor(int x, int y)
{
    const ImapHostCursorSetFn set = g_cursorSet.load();
    (set ? set : imapX11SetCursor)(x, y);
}

void imapSetMacroHooks(const ImapMacroHooks& hooks)
{
    std::lock_guard lock(g_hooksMutex);
    g_macroHooks = hooks;
}

ImapMacroHooks imapMacroHooks()
{
    std::lock_guard lock(g_hooksMutex);
    return g_macroHooks;
}
