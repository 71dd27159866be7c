// A QML file named by the environment, loaded into the player's QML engine for whole-process
// tests (they drive root-context objects such as "mnsBackend" through it).
#pragma once

// Loads the file that WYR_QML_PROBE names, if any, with the main window as parent (GUI thread).
void plrLoadQmlProbe();
