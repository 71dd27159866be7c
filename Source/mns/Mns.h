// The macro subsystem as the player core and the front end call it.
#pragma once

#include <string>

class QQuickWindow;

// Starts the macro subsystem; main does not test the result.
int mnsInit(const std::string& instanceName, QQuickWindow* mainWindow);

// The macro taps on the road of host input: each hands the event to the input mapper first
// (whose result is not used). Recording and mirroring to other instances come with macros.
void mnsHandleKey(int code, bool down);
void mnsHandleMouse(int message, int x, int y, int wheel);
void mnsHandleImeText(const std::string& text);
