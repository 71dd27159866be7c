// The display layout's arithmetic, apart from any window so tests can hand in every input.
#pragma once

#include <string>

// The display's margins inside the main window, device-independent pixels.
struct PlrInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The aspect rule in physical pixels: the insets are scaled by dpr and rounded each on its own.
int plrHeightForWidthWith(int width, const PlrInsets& insets, double aspect, double dpr);
int plrWidthForHeightWith(int height, const PlrInsets& insets, double aspect, double dpr);

// The display rectangle inside a window of winWidth x winHeight physical pixels. fitted (the
// window is maximized or fullscreen) letter- or pillar-boxes it to aspect, centred, and keeps it
// one pixel short of a screen of screenWidth x screenHeight physical pixels.
struct PlrRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PlrRect plrDisplayRectFor(int winWidth, int winHeight, const PlrInsets& insets, double aspect, double dpr,
    bool fitted, int screenWidth, int screenHeight);

// What the window is restored to at bring-up (DIP): saved keys or the first-start size, on the
// available area of the chosen screen.
struct PlrSavedGeometry {
    int x = 0, y = 0, height = -1; // gl_win_x, gl_win_y, gl_win_height (-1: never saved)
};
PlrRect plrRestoredGeometry(const PlrSavedGeometry& saved, const PlrRect& available, const PlrInsets& insets,
    int fbWidth, int fbHeight, double aspect, int minimumWidth);

// The size rule: the proposed window size (physical) corrected to the aspect, from the width
// when widthDriven, else from the height, and to the minimum width (physical).
void plrSizeRuleFor(int* width, int* height, bool widthDriven, int minimumWidthPhysical,
    const PlrInsets& insets, double aspect, double dpr);

// The resize band's hit code of a point against a window rectangle [left, right) x [top, bottom)
// with a band of border pixels; 0 when none. widthDriven is set as the hit says.
int plrHitTestFor(int x, int y, int left, int top, int right, int bottom, int border, bool* widthDriven);

// The window's new left edge after a rotation keeps its centre and stays on its screen.
int plrRotatedLeft(int left, int right, int newWidth, int screenX, int screenWidthPhysical);

// A guest display aspect that never divides by zero: width over height, 1 for a zero size.
double plrSafeAspect(int width, int height);
