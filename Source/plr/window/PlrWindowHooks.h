// What the player window asks of the backend above it (the object the window's QML binds to):
// the bring-up hands these in before it makes the window.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QObject;

// Called on the GUI thread. A member left empty does nothing (a window made without the
// player's backend, as in tests).
struct PlrWindowHooks {
    // The player backend as a plain object, for calls by slot name; null before it exists.
    std::function<QObject*()> backendObject;
    // The display's rectangle in the window (device-independent pixels), always announced.
    std::function<void(int left, int top, int width, int height)> setDisplayRect;
    std::function<void(const QString& title)> setTitle;
    // The texts of the backend's lists (the audio devices) after a translation was loaded.
    std::function<void()> retranslate;
};

// Replaces the hooks; GUI thread, before the window exists.
void plrSetWindowHooks(PlrWindowHooks hooks);
// A copy of the current hooks; any thread.
PlrWindowHooks plrWindowHooks();
// The names of the members left empty.
std::vector<const char*> plrWindowHooksUnset(const PlrWindowHooks& hooks);
