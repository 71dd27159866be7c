// Records the UI module's four input callbacks for tests, and answers with a chosen result.
#pragma once

#include <vector>

#include "ui/Ui.h"

namespace uitest
{

struct KeyCall {
    int action;
    unsigned keyIndex;
    bool repeat, ctrl, alt, shift, win;
};
struct MouseCall {
    int event, x, y, reserved;
};

// What the callbacks saw since the last reset, and whether they consume.
struct Calls {
    std::vector<KeyCall> keys;
    std::vector<MouseCall> mice;
    int deviceChanges = 0;
    std::vector<bool> activations;
    bool consume = false;
};

inline Calls& calls()
{
    static Calls recorded;
    return recorded;
}

// Installs the recording callbacks with nothing recorded and nothing consumed.
inline void recordCallbacks()
{
    calls() = Calls();
    uiSetEventCallbacks(
        [](int action, unsigned keyIndex, bool repeat, bool ctrl, bool alt, bool shift, bool win) {
            calls().keys.push_back({ action, keyIndex, repeat, ctrl, alt, shift, win });
            return calls().consume;
        },
        [](int event, int x, int y, int reserved) {
            calls().mice.push_back({ event, x, y, reserved });
            return calls().consume;
        },
        [] {
            ++calls().deviceChanges;
            return true;
        },
        [](bool active) { calls().activations.push_back(active); });
}

} // namespace uitest
