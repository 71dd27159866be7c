// The macro subsystem as the player core calls it.
#pragma once

#include <string>

class QQuickWindow;

// Starts the macro subsystem; main does not test the result.
int mnsInit(const std::string& instanceName, QQuickWindow* mainWindow);
