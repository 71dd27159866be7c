// The UI module's one state record, for the module's own files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/Ui.h"

class QQmlComponent;

struct UiLibState {
    QQmlApplicationEngine* engine = nullptr;
    QQmlComponent* themeComponent = nullptr;
    QQmlComponent* messageDialogComponent = nullptr; // made by its first dialog
    std::vector<QQmlComponent*> preloads; // uiPreloadQml's, kept until the engine goes

    UiKeyCallback keyCallback = nullptr;
    UiMouseCallback mouseCallback = nullptr;
    UiDeviceChangeCallback deviceChangeCallback = nullptr;
    UiActivateCallback activateCallback = nullptr;
    std::vector<std::string> keyNames; // kUiKeyCount canonical names, once built
    std::vector<std::string> keyDisplayNames; // kUiKeyCount translated names
    std::array<uint32_t, kUiVirtualKeyCount> virtualKeyToKeyIndex {};
};

UiLibState& uiLibState();
// The message dialogs' component, loaded when the first dialog is made (GUI thread): the first
// frame does not wait for a window it does not show. Null without the engine.
QQmlComponent* uiMessageDialogComponent();

// Makes the software scene graph the default where no OpenGL context can be made, before the
// first Qt Quick window (part of uiLibInit); logs the choice and why.
void uiChooseDefaultSceneGraph();
// Fills the key-name tables and the virtual-key table (part of uiLibInit).
void uiBuildKeyTables();
// Installs the Qt message handler that feeds the log.
void uiInstallMessageHandler();
// Installs the application filter that closes popup windows on a press elsewhere.
void uiInstallPopupCloser();
// Registers the module's native QML types.
void uiRegisterQmlTypes();
// Starts turning the window system's events into UiMsg for the native event filters.
void uiInstallMsgTranslator();
