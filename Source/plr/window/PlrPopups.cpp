// Popups: requests from any thread become application-modal message dialogs on the GUI thread.
#include "plr/window/PlrPopups.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "appc/Appc.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"
#include "xpl/Xlog.h"

// Turns popup requests into message dialogs over the main window and runs the action that belongs
// to the user's answer. Plain popups pass through showPopup, which logs them and, while the player
// is hidden, runs the close action instead of showing anything. Rule popups are posted directly
// and can carry a check box whose state goes to the button's action. Both kinds are built on the
// GUI thread by the same helpers: createDialog makes the window and addButton wires each button to
// close it before its action runs. The handlers hold copies of the actions, since the request is
// gone by the time the user answers.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// An action may be empty: pressing its button then only closes the dialog.
void run(const PlrPopupAction& action)
{
    if (action)
        action();
}

// Follows object properties down from the UI theme, such as buttons, sizes, medium. A name that is
// missing turns the result into null, and the remaining names keep it null.
QObject* themeEntry(std::initializer_list<const char*> path)
{
    QObject* object = uiGetTheme();
    for (const char* name : path)
        object = object ? object->property(name).value<QObject*>() : nullptr;
    return object;
}

// Null on failure, which is only logged here; each caller decides what that means for its request.
UiDialogWindow* createDialog(int type, const QString& title, const QString& subtitle, const QString& image,
    const QString& description, const QString& hyperlink)
{
    UiDialogWindow* dialog = uiCreateMessageDialog(type, title.toStdString(), subtitle.toStdString(),
        image.toStdString(), description.toStdString(), hyperlink.toStdString(), plrCtx().objects.mainWindow);
    if (!dialog)
        XLOGE("%s: the message dialog could not be created: '%s'", "plrShowPopupDialog",
            title.toUtf8().constData());
    return dialog;
}

// Adds a medium button of the theme colour; pressing it closes the dialog, then runs onPress.
// The dialog deletes itself once closed.
void addButton(UiDialogWindow* dialog, const QString& text, const char* color, std::function<void()> onPress)
{
    // The dialog is the button's parent, so the button is deleted along with it.
    auto* button = new UiDialogButtonModel(dialog);
    button->setSize(themeEntry({ "buttons", "sizes", "medium" }));
    button->setColor(themeEntry({ "buttons", "colors", color }));
    button->setText(text);
    // Becomes null when the dialog is deleted, so the handler can test it instead of using a
    // dangling pointer.
    QPointer<UiDialogWindow> guard(dialog);
    QObject::connect(button, &UiDialogButtonModel::clicked, dialog, [guard, onPress = std::move(onPress)] {
        if (!guard || !guard->isVisible())
            return; // a second press before the window went away runs nothing twice
        // Closing first makes isVisible() false, which is what stops a second press.
        guard->close();
        onPress();
    });
    dialog->buttonsList()->appendButton(button);
}

// Unattended runs (whole-process tests on a display nobody looks at) name the answer in
// WYR_POPUP_ANSWER: "first" or "second" presses that button, "close" the close button, once
// the dialog is shown, the way a user's click would.
void answerUnattended(UiDialogWindow* dialog)
{
    // Unset or empty means that a person answers, and the dialog is left alone.
    const char* answer = std::getenv("WYR_POPUP_ANSWER");
    if (!answer || !*answer)
        return;
    std::string choice = answer;
    QPointer<UiDialogWindow> guard(dialog);
    // A zero timer fires only once control is back in the event loop, after the dialog has been
    // shown and returned to the caller. With the dialog as context it is dropped if the dialog
    // goes first.
    QTimer::singleShot(0, dialog, [guard, choice] {
        if (!guard || !guard->isVisible())
            return;
        XLOGI("Popup answered with '%s' (WYR_POPUP_ANSWER)", choice.c_str());
        const QList<UiDialogButtonModel*>& buttons = guard->buttonsList()->buttonList();
        // A button that does not exist, such as "second" on a one-button popup, ends in the last
        // branch like any other value and closes the dialog.
        if (choice == "first" && !buttons.isEmpty())
            emit buttons[0]->clicked();
        else if (choice == "second" && buttons.size() > 1)
            emit buttons[1]->clicked();
        else {
            // The signal is sent by hand so that the close action connected to closeClicked runs.
            guard->close();
            emit guard->closeClicked();
        }
    });
}

void logPopup(const PlrPopupRequest& request)
{
    XLOGI("Popup: title '%s', text '%s'", request.title.toUtf8().constData(),
        request.description.toUtf8().constData());
}

void showPopup(PlrPopupRequest request)
{
    logPopup(request);
    // Without a window there is nobody to answer: the close action is the answer.
    if (plrCtx().shared.hidden) {
        // Runs on the calling thread before the popup function returns, so a caller must not hold
        // a lock that its close action needs.
        run(request.closeAction);
        return;
    }
    // The request moves into the posted call, so it outlives this function.
    plrPostToGui([request = std::move(request)] { plrShowPopupDialog(request); });
}

} // namespace

// Gives the theme's key for a rule's colour, as addButton looks it up. The match is
// case-sensitive, and any other name gets the accent colour.
const char* plrRuleButtonThemeColor(const std::string& color)
{
    if (color == "White")
        return "secondary";
    if (color == "Red")
        return "danger";
    return "accent";
}

// GUI thread only. The returned dialog deletes itself once closed, so a caller that keeps it needs
// a QPointer.
UiDialogWindow* plrShowPopupDialog(const PlrPopupRequest& request)
{
    UiDialogWindow* dialog = createDialog(request.dialogType, request.title, QString(), request.image,
        request.description, request.hyperlinkText);
    // A dialog that could not be made counts as closed, so the requester still gets an answer.
    if (!dialog) {
        run(request.closeAction);
        return nullptr;
    }
    // Copied out because the handler runs long after the request has been destroyed.
    PlrPopupAction closeAction = request.closeAction;
    QObject::connect(dialog, &UiDialogWindow::closeClicked, dialog, [closeAction] { run(closeAction); });
    PlrPopupAction hyperlinkAction = request.hyperlinkAction;
    QObject::connect(
        dialog, &UiDialogWindow::hyperlinkClicked, dialog, [hyperlinkAction] { run(hyperlinkAction); });
    for (size_t i = 0; i < request.buttons.size(); ++i) {
        PlrPopupAction action = request.buttons[i].action;
        // The first button takes the accent colour as the main choice; those after it are
        // secondary.
        addButton(
            dialog, request.buttons[i].text, i == 0 ? "accent" : "secondary", [action] { run(action); });
    }
    dialog->show();
    answerUnattended(dialog);
    return dialog;
}

UiDialogWindow* plrShowRulePopupDialog(const PlrRulePopupRequest& request)
{
    QString title = request.header, subtitle = request.message, description;
    AppcAppInfo app;
    // With a known app the texts move down one place: its label becomes the title, the header the
    // subtitle and the message the description. Otherwise the header is the title and the message
    // the subtitle.
    if (AppcInstance* cache = appcGetInstance(); cache && cache->getApp(request.package, app) == 0) {
        title = QString::fromStdString(app.appLabel);
        subtitle = request.header;
        description = request.message;
    }
    QString image;
    // Other message types leave the image name empty.
    if (request.messageType == "Info")
        image = "Info";
    else if (request.messageType == "Error")
        image = "ErrorLarge";
    UiDialogWindow* dialog
        = createDialog(UI_DIALOG_DESCRIPTIVE, title, subtitle, image, description, QString());
    // A rule request has no close action, so nothing is left to run here.
    if (!dialog)
        return nullptr;
    if (request.dontShowOption)
        dialog->setCheckBoxText(QCoreApplication::translate("PlrPopups", "Do not show again"));
    for (const PlrRulePopupButton& button : request.buttons) {
        QPointer<UiDialogWindow> guard(dialog);
        auto action = button.action;
        bool withCheckBox = request.dontShowOption;
        addButton(dialog, button.text, plrRuleButtonThemeColor(button.color), [guard, action, withCheckBox] {
            // Read when the button is pressed, after addButton has closed the dialog. If the
            // dialog is already deleted, the box counts as not ticked.
            bool dontShowAgain = withCheckBox && guard && guard->checkBoxState();
            if (action)
                action(dontShowAgain);
        });
    }
    dialog->show();
    answerUnattended(dialog);
    return dialog;
}

// Any thread. Unlike showPopup, it does not look at the hidden flag.
void plrShowRulePopup(PlrRulePopupRequest request)
{
    plrPostToGui([request = std::move(request)] { plrShowRulePopupDialog(request); });
}

void plrShowPopup(int type, const QString& title, const QString& description, const QString& image,
    const QString& buttonText, PlrPopupAction buttonAction, PlrPopupAction closeAction,
    const QString& hyperlinkText, PlrPopupAction hyperlinkAction)
{
    showPopup({ type, title, description, image, std::move(closeAction),
        { { buttonText, std::move(buttonAction) } }, hyperlinkText, std::move(hyperlinkAction) });
}

// The order matters: the first button gets the accent colour and is the one an unattended "first"
// presses.
void plrShowTwoButtonPopup(int type, const QString& title, const QString& description, const QString& image,
    const QString& firstText, PlrPopupAction firstAction, const QString& secondText,
    PlrPopupAction secondAction, PlrPopupAction closeAction, const QString& hyperlinkText,
    PlrPopupAction hyperlinkAction)
{
    showPopup({ type, title, description, image, std::move(closeAction),
        { { firstText, std::move(firstAction) }, { secondText, std::move(secondAction) } }, hyperlinkText,
        std::move(hyperlinkAction) });
}
