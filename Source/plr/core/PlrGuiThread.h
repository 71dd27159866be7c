// Handing work to the GUI thread from any thread.
#pragma once

#include <functional>

// Runs task on the GUI thread: at once when called there, else queued in posting order. Any
// thread; the task owns copies of what it needs. Nothing without an application.
void plrPostToGui(std::function<void()> task);
// The same, but always queued, even on the GUI thread.
void plrPostToGuiQueued(std::function<void()> task);
// Ends the GUI event loop from any thread, also before it runs: the quit is queued, so a
// popup action that runs at once (a hidden player's close action) still ends a loop that
// starts later.
void plrQuitApplication();

// The start-up holds the queued tasks above (and quits) while it runs, so that the event loop
// it runs for the window's first frame takes none of them: they wait, in their order, for
// plrReleaseGuiTasks, which queues them as they would have been. Both on the GUI thread.
void plrHoldGuiTasks();
void plrReleaseGuiTasks();
