// The render library stand-in's picture of the guest and of its own settings, shared by the
// pipe threads (writers) and the screen on the GUI thread (reader).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class HstSocketHost;

struct RenderState {
    bool started = false; // initRenderer succeeded: pipes are taken from now on
    int width = 0;
    int height = 0;
    int renderer = 0;
    std::string mode;
    std::string instance;

    bool fpsDisplay = false;
    bool vsync = false;
    std::string astcMode;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int orientation = 0;
    unsigned shortcutScanCode = 0; // 0: none yet

    // From the guest's display pipe.
    int32_t touches[32] = {};
    uint32_t guestKey = 0;
    uint32_t guestInputRecords = 0;

    std::vector<std::string> pipes; // connection names of the open pipes
    uint64_t echoedMessages = 0;

    uint64_t changes = 0; // bumped by every change; the screen repaints when it moved
};

std::mutex& renderStateMutex();
RenderState& renderStateUnlocked();

// Asks the screen, from any thread, to show the state again (nothing before it started).
void renderScreenChanged();

// Runs f on the state under its lock, counts a change and asks the screen to show it.
template <typename F> void renderUpdate(F f)
{
    {
        std::lock_guard<std::mutex> lock(renderStateMutex());
        RenderState& s = renderStateUnlocked();
        f(s);
        ++s.changes;
    }
    renderScreenChanged();
}

// A copy of the state.
RenderState renderSnapshot();

// Starts drawing into window (0: a window of the library's own); GUI thread. 0 or -1.
int renderScreenStart(void* window, int width, int height);
// Takes a new pipe: a thread reads its name and serves it (echo, or the guest's display).
int renderAcceptPipe(HstSocketHost* connection);
