// The game rules as the player uses them: the launch and install checks, the popup of a
// matching rule and what the rules' actions need of the player.
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>

#include "grm/Grm.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/core/PlrStop.h"
#include "plr/guest/PlrGameRules.h"
#include "plr/guest/PlrHcallDevice.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrPopups.h"
#include "ui/UiConfEdits.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Rules come from the cloud: only web pages are opened for them.
void openWebPage(const std::string& text)
{
    QUrl url(QString::fromStdString(text), QUrl::TolerantMode);
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) {
        XLOGW("%s: refusing url with scheme '%s'", __func__, scheme.toUtf8().constData());
        return;
    }
    if (!QDesktopServices::openUrl(url))
        XLOGW("%s: the desktop could not open %s", __func__, url.toString().toUtf8().constData());
}

void confirmMachineRestart(std::function<void()> onConfirmed)
{
    plrShowTwoButtonPopup(0, QObject::tr("Restart your computer"),
        QObject::tr("Your computer needs to restart for the changes to take effect."), QString(),
        QObject::tr("Restart now"), std::move(onConfirmed), QObject::tr("Later"), {}, {}, QString(), {});
}

// The settings pages' own words for a save the file did not take, with the same reason.
void tellNotSaved(int err)
{
    plrCallMainWindow("fShowToast", { uiConfNotSavedText(err) });
}

// The check shared by launches and installs: false after posting the rule's popup.
bool isAllowed(const std::string& package, const char* kind)
{
    const GrmMessageWindow* window = grmFindRuleSetForPackage(package, kind);
    if (!window)
        return true;
    XLOGI("%s: rule %s stops %s of %s", __func__, window->ruleId.c_str(),
        *kind == '1' ? "the install" : "the launch", package.c_str());
    plrPostToGuiQueued([window, package] { plrShowGameRulePopupDialog(window, package); });
    return false;
}

} // namespace

// The rule's popup with its texts translated; a pressed button runs that button's actions.
// Installed rule models live until the process ends, so the buttons may keep pointers into them.
void plrShowGameRulePopupDialog(const GrmMessageWindow* window, const std::string& package)
{
    PlrRulePopupRequest request;
    request.package = package;
    std::string header, message, buttons;
    grmGetTranslatedString(window->headerStringKey, header);
    grmGetTranslatedString(window->messageStringKey, message);
    request.header = QString::fromStdString(header);
    request.message = QString::fromStdString(message);
    request.messageType = window->messageType;
    request.dontShowOption = window->dontShowOption;
    for (const auto& button : window->buttons) {
        std::string label;
        grmGetTranslatedString(button->buttonStringKey, label);
        buttons += (buttons.empty() ? "'" : ", '") + label + "'";
        const auto* actions = &button->actions;
        std::string ruleId = window->ruleId;
        request.buttons.push_back({ button->buttonColor, QString::fromStdString(label),
            [package, actions, ruleId](
                bool dontShowAgain) { grmPerformAction(package, *actions, dontShowAgain, ruleId); } });
    }
    XLOGI(
        "Game rule popup for %s: rule %s, type '%s', title '%s', text '%s', do not show again %s, buttons %s",
        package.c_str(), window->ruleId.c_str(), window->messageType.c_str(), header.c_str(), message.c_str(),
        window->dontShowOption ? "offered" : "not offered", buttons.c_str());
    plrShowRulePopup(std::move(request));
}

void plrGameRulesInit(const std::string& instanceName)
{
    GrmPlayerServices services;
    services.restartPlayer = plrRestartForRule;
    services.notifyInstanceConfigChanged = plrNotifyInstanceConfigChanged;
    services.openUrl = openWebPage;
    services.confirmMachineRestart = confirmMachineRestart;
    services.tellNotSaved = tellNotSaved;
    services.sendDeviceProfile = plrAskRuleDeviceProfile;
    grmSetPlayerServices(std::move(services));
    grmInit(instanceName);
}

void plrRestartForRule()
{
    plrPostToGui([] {
        QObject* settingsWindow = plrCtx().gui.settingsWindow;
        QVariant asked = false;
        if (settingsWindow
            && QMetaObject::invokeMethod(settingsWindow, "fAskBeforeRestart", Q_RETURN_ARG(QVariant, asked))
            && asked.toBool()) {
            XLOGI(
                "%s: the settings pages hold unsaved changes: the user is asked first", "plrRestartForRule");
            return;
        }
        plrRestartPlayer();
    });
}

bool plrIsAppLaunchAllowed(const std::string& package)
{
    return isAllowed(package, "0");
}

bool plrIsAppInstallAllowed(const std::string& package)
{
    return isAllowed(package, "1");
}
