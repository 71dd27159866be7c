// The UI module: the process's one QML engine, the theme, message dialogs, the native event
// filter with its four input callbacks, the key tables and a few window-system services.
// Everything here runs on the GUI thread.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <string>

#include "ui/host/UiHost.h"
#include "ui/host/UiWinMsg.h"

class QObject;
class QQmlApplicationEngine;
class QWindow;
class UiDialogWindow;

// ---- Bring-up and the engine ---------------------------------------------------------------

// The message handler, fonts, QML types, the engine, the dialog and theme components, the
// theme object ("UiTheme") and the key tables, in this order. Reads no configuration. 0.
int uiLibInit();
// Starts loading a QML file's imports and types on the engine's loader thread (GUI thread, after
// uiLibInit): a later load by the same address takes the finished types, or waits for the rest.
void uiPreloadQml(const char* url);
// True when Qt reads SVG images (its image plugin is installed); without it every image of the
// front end stays empty, which is logged at level E. uiLibInit asks once.
bool uiCheckSvgImages();
// The engine every QML object of the process is created in; null before uiLibInit.
QQmlApplicationEngine* uiGetQmlEngine();
// A root-context property of the engine.
void uiSetContextProperty(const QString& name, QObject* object);
// The theme object, created on the first call that finds none; null when creation failed.
QObject* uiGetTheme();

// ---- The native event filter -------------------------------------------------------------

// action 1 press, 2 release; true when the key was consumed.
using UiKeyCallback
    = bool (*)(int action, unsigned keyIndex, bool repeat, bool ctrl, bool alt, bool shift, bool win);
// event is a UiMouseEvent; x, y client pixels of the message's window; reserved 0. true: consumed.
using UiMouseCallback = bool (*)(int event, int x, int y, int reserved);
using UiDeviceChangeCallback = bool (*)();
using UiActivateCallback = void (*)(bool active);

enum UiMouseEvent : int {
    UI_MOUSE_MOVE = 3,
    UI_MOUSE_LBUTTON_DOWN = 4,
    UI_MOUSE_LBUTTON_UP = 5,
    UI_MOUSE_MBUTTON_DOWN = 6,
    UI_MOUSE_MBUTTON_UP = 7,
    UI_MOUSE_RBUTTON_DOWN = 8,
    UI_MOUSE_RBUTTON_UP = 9,
    UI_MOUSE_XBUTTON1_DOWN = 10,
    UI_MOUSE_XBUTTON1_UP = 11,
    UI_MOUSE_XBUTTON2_DOWN = 12,
    UI_MOUSE_XBUTTON2_UP = 13,
};

// Stores the callbacks, then installs the one filter on the application. Called once.
void uiSetEventCallbacks(UiKeyCallback key, UiMouseCallback mouse, UiDeviceChangeCallback deviceChange,
    UiActivateCallback activate);
// The filter's handling of one message (what the installed filter runs): true when consumed.
bool uiFilterMessage(const UiMsg& msg);

// ---- Graphics backend and window-system services -----------------------------------------

// Picks the Qt Quick graphics backend by name ("Software", "OpenGL", ..., "Auto"); where no
// OpenGL context can be made, the software one, logged with the reason.
void uiSetQtRenderer(const std::string& name);
// The QSGRendererInterface::GraphicsApi value of a backend name (0 when unknown), and the name
// logged for a value.
int uiRendererNameToApi(const std::string& name);
const char* uiRendererApiName(int api);
// True only when a hardware adapter exists and a hardware Direct3D 11 device reaches 11_1.
bool uiCheckD3D11Support();
// The adapters that are not the software one; empty when there is no adapter factory.
QList<UiGraphicsAdapter> uiGetHardwareAdapters();
// Raw mouse input for the window on or off. 0 or an XERR code.
int uiEnableRawMouseInput(UiHwnd window, bool enable);
// Shows or hides the cursor; repeated calls with the same value do nothing. 0.
int uiShowCursor(bool show);

// Window size keeping the guest display's aspect: width and height physical pixels, insets
// device-independent margins round the display, aspect display width over height.
double uiWindowHeightForWidth(double width, int leftInset, int rightInset, int topInset, int bottomInset,
    double aspect, double devicePixelRatio);
double uiWindowWidthForHeight(double height, int leftInset, int rightInset, int topInset, int bottomInset,
    double aspect, double devicePixelRatio);
// Splits a Qt keyboard-modifier word.
void uiModifiersFromQt(int modifiers, bool* ctrl, bool* alt, bool* shift, bool* meta);

// ---- Keys --------------------------------------------------------------------------------

constexpr unsigned kUiKeyCount = 129;
constexpr unsigned kUiVirtualKeyCount = 255;

// The first index whose translated, else canonical, name is name; 0 when none.
unsigned uiGetKeyIndex(const std::string& name);
// Canonical name of a key index (0 to 128).
std::string uiGetKeyName(unsigned keyIndex);
// Lowest virtual key of the index, 0 when none.
uint32_t uiKeyIndexToVirtualKey(unsigned keyIndex);
// Key index of a virtual key, 0 outside 0 to 254.
unsigned uiKeyIndexForVirtualKey(uint32_t virtualKey);
// Display name: the layout's text for the punctuation keys (116 to 128), else the translation.
std::string uiGetKeyDisplayName(unsigned keyIndex);
std::string uiGetKeyDisplayNameNoLayout(unsigned keyIndex);
// What the current keyboard layout types for the virtual key with no modifier held.
std::string uiGetLayoutText(uint32_t virtualKey);
// Refills the translated names through the application's current translators.
void uiRetranslateKeyNames();

// ---- Message dialogs ---------------------------------------------------------------------

// Dialog types of the message dialog.
enum UiDialogType : int {
    UI_DIALOG_SIMPLE_NARROW = 0,
    UI_DIALOG_SIMPLE = 1,
    UI_DIALOG_DESCRIPTIVE = 2,
    UI_DIALOG_TALL = 3,
};

// A hidden message dialog with these texts over transientParent (may be null); the caller
// adds buttons, connects signals and shows it. Null when the component failed.
UiDialogWindow* uiCreateMessageDialog(int dialogType, const std::string& title, const std::string& subtitle,
    const std::string& imageSource, const std::string& description, const std::string& hyperlink,
    QWindow* transientParent);
