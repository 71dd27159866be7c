// The game rules as the player uses them: the launch and install checks, the popup of a
// matching rule and what the rules' actions need of the player.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QUrl>

#include "grm/Grm.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrGameRules.h"
#include "plr/PlrStop.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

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
                          QObject::tr("Restart now"), std::move(onConfirmed), QObject::tr("Later"), {}, {}, QString(),
                          {});
}

// The check shared by launches and installs: false after posting the rule's popup.
bool isAllowed(const std::string& package, const char* kind)
{
    const GrmMessageWindow* window = grmFindRuleSetForPackage(package, kind);
    if (!window)
        return true;
    XLOGI("%s: rule %s stops %s of %s", __func__, window->ruleId.c_str(), *kind == '1' ? "the install" : "the launch",
          package.c_str());
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [window, package] { plrShowGameRulePopupDialog(window, package); },
                                  Qt::QueuedConnection);
    return false;
}

} // namespace

void plrGameRulesInit(const std::string& instanceName)
{
    GrmPlayerServices services;
    services.restartPlayer = plrRestartPlayer;
    services.notifyInstanceConfigChanged = plrNotifyInstanceConfigChanged;
    services.openUrl = openWebPage;
    services.confirmMachineRestart = confirmMachineRestart;
    grmSetPlayerServices(std::move(services));
    grmInit(instanceName);
}

bool plrIsAppLaunchAllowed(const std::string& package)
{
    return isAllowed(package, "0");
}

bool plrIsAppInstallAllowed(const std::string& package)
{
    return isAllowed(package, "1");
}
