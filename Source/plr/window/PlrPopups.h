// Popups of the player: modal message dialogs over the player window, built on the GUI thread
// from requests any thread may make.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "plr/window/PlrFrontEnd.h"

class UiDialogWindow;

// One button of a popup: its text and what runs when it is pressed.
struct PlrPopupButton {
    QString text;
    PlrPopupAction action;
};

// A popup with one or two buttons, copied into the GUI-thread task that builds it.
struct PlrPopupRequest {
    int dialogType = 0; // 0 SimpleNarrow, 1 Simple, 2 Descriptive, 3 Tall
    QString title;
    QString description;
    QString image;
    PlrPopupAction closeAction;
    std::vector<PlrPopupButton> buttons; // the first accent, the second secondary
    QString hyperlinkText;
    PlrPopupAction hyperlinkAction;
};

// A button of a game rule's popup: the rule's colour name ("Blue", "White", "Red"), its
// translated text and the rule's actions, given the "Do not show again" state.
struct PlrRulePopupButton {
    std::string color;
    QString text;
    std::function<void(bool dontShowAgain)> action;
};

// A game rule's popup for a package, its texts already translated.
struct PlrRulePopupRequest {
    std::string package;
    QString header;
    QString message;
    std::string messageType; // "Info", "Error" or anything else (no image)
    bool dontShowOption = false;
    std::vector<PlrRulePopupButton> buttons;
};

// Builders, GUI thread: the shown dialog, or null when the dialog component failed (then the
// close action runs, so a caller waiting for the answer goes on).
UiDialogWindow* plrShowPopupDialog(const PlrPopupRequest& request);
UiDialogWindow* plrShowRulePopupDialog(const PlrRulePopupRequest& request);

// Posts a game rule's popup to the GUI thread; any thread. Shown also when the player is hidden.
void plrShowRulePopup(PlrRulePopupRequest request);

// The theme colour entry ("accent", "secondary", "danger") of a rule button's colour name.
const char* plrRuleButtonThemeColor(const std::string& color);
