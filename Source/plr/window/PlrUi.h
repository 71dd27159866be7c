// The player window's native side: its resources, the display layout and the window
// operations other threads and QML reach (the bring-up is main's: PlrBringUp.h). The front
// end's state lives in the player context (plrCtx()); everything here runs on the GUI thread
// unless its comment says otherwise.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

#include "plr/core/PlrGuiThread.h"

class QObject;
class QQuickWindow;

// Registers the window's QML and translation resources (once; GUI thread).
void plrInitResources();

// ---- Display layout (physical pixels unless DIP is said) -----------------------------------

// The main window's device pixel ratio, 1 before it exists.
double plrDevicePixelRatio();
int plrWidthForHeight(int height);
int plrHeightForWidth(int width);
void plrComputeDisplayRect(int* x, int* y, int* width, int* height);
void plrPlaceInputWindow();
// Tells the input mapping engine the display area's size in pixels (its clicks are mapped with
// it); GUI thread.
void plrReportDisplaySize();
void plrRestoreGeometry();
void plrApplyOrientation(int orientation);
// Any thread: the work is posted, deferred even on the GUI thread.
void plrResizeWindow(int x, int y, int width, int height);
void plrSetMainWindowGeometry(int x, int y, int width, int height);
bool plrShowNormal();
void plrShowMaximized();
// Any thread; returns the main window's native handle (0 before it exists).
std::uintptr_t plrBringCurrentWindowToFront();
// Body of the detached shake thread.
void plrShakeWindow();

// The resize band: the hit code (HTLEFT ... HTBOTTOMRIGHT) of a point given in screen
// physical pixels, 0 when it is on no border or the window is maximized or fullscreen. Sets the
// width-driven flag as a hit does.
int plrResizeHitTest(int screenX, int screenY);
// Starts the window system's interactive resize for a hit code; false for 0.
bool plrStartSystemResize(int hit);
// Corrects a proposed window size (physical) to the guest's aspect and the minimum width.
void plrApplySizeRule(int* width, int* height);

// ---- Translations and title ----------------------------------------------------------------

// Any thread (posts the load).
void plrLoadTranslations(const QString& locale);
void plrLoadTranslationOnGuiThread(const QString& path, const QString& locale);
// Removes the application translator (before a locale change from the settings window).
void plrRemoveTranslation();
QObject* plrFindSettingsPage(const QString& objectName);
// Any thread.
void plrReloadWindowTitle();

// ---- UI actions and volume -----------------------------------------------------------------

enum PlrUiAction : int {
    PLR_UI_BACK = 0,
    PLR_UI_HOME = 1,
    PLR_UI_RECENT_APPS = 2,
    PLR_UI_VOLUME_UP = 3,
    PLR_UI_VOLUME_DOWN = 4,
};
// "UiBack" ... "UiVolumeDown"; null outside 0 to 4.
const char* plrUiActionName(int action);
// Any thread.
void plrInjectUiEvent(int action);
void plrInjectUiVolumeSetEvent(bool mute, int level, int maxLevel);
// A level on a scale of 0 to maxLevel carried to the guest's scale of 0 to guestMax.
int plrScaleVolume(int level, int maxLevel, int guestMax);
// Timer thread of the gamepad poller.
void plrOnGamepadConnectionChanged(bool connected);
