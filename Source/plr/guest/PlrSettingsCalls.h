// Native calls into the settings window and its pages, from the player and from the reactions
// to guest calls.
#pragma once

#include <QVariantList>

// Calls a QML function by name on the open settings window, or on its loaded page with that
// object name (found through the front end); nothing when the window, the page or the function
// does not exist. Any thread: queued unless on the GUI thread.
void plrCallSettingsWindow(const char* function, const QVariantList& args = {});
void plrCallSettingsPage(const char* page, const char* function, const QVariantList& args = {});
