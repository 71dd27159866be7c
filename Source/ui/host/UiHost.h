// What the UI module asks of the window system: mouse capture, cursor visibility, raw mouse
// input, the keyboard state and the graphics adapters. GUI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/host/UiWinMsg.h"

// Mouse capture: the window keeps getting the mouse outside its area until released.
void uiHostSetCapture(UiHwnd window);
UiHwnd uiHostGetCapture();
void uiHostReleaseCapture();

// One step of the cursor's display counter: hides or shows the mouse cursor over every window.
void uiHostShowCursor(bool show);

// Raw (unaccelerated) mouse input for the window, or off. 0, or a Win32-style error code.
int uiHostRegisterRawMouse(UiHwnd target, bool enable);

// The keyboard state as the messages delivered so far left it (GetKeyState's high bit).
bool uiHostIsKeyDown(uint32_t virtualKey);
void uiHostSetKeyDown(uint32_t virtualKey, bool down);

// Whether the screen shows windows' transparent parts as transparent (a compositing window
// system); a popup's glow needs it.
bool uiHostTranslucentWindows();

// A display adapter as the Direct3D check sees it.
struct UiGraphicsAdapter {
    std::string description;
    uint32_t vendorId = 0;
    uint32_t deviceId = 0;
};

// Whether Qt Quick can render with OpenGL here: false, with *problem saying why, where no
// OpenGL context can be made. GUI thread; the host is asked once per process. Tests install
// their own answer with uiSetGlProbe (null: the host's own); it returns the previous one.
using UiGlProbe = bool (*)(std::string* problem);
bool uiGlContextsWork(std::string* problem);
UiGlProbe uiSetGlProbe(UiGlProbe probe);

// The Direct3D 11 side of the host. Tests install their own with uiSetD3dHost.
struct UiD3dHost {
    // Every adapter of the factory (the software one included); false when there is no factory.
    bool (*enumAdapters)(std::vector<UiGraphicsAdapter>* adapters);
    // A hardware device for the first reachable of the levels; false when none could be made.
    bool (*createHardwareDevice)(const uint32_t* levels, int levelCount, uint32_t* reached);
};
const UiD3dHost& uiD3dHost();
// Replaces the host's answers (null: this host's own). Returns the previous table.
const UiD3dHost* uiSetD3dHost(const UiD3dHost* host);
