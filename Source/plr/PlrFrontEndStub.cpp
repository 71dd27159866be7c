// The front end's services as the player core uses them, until the player window exists:
// popups are logged and answered at once with their button, so a fatal start still ends.
#include <QMetaObject>
#include <QCoreApplication>

#include "appc/Appc.h"
#include "grm/Grm.h"
#include "plr/PlrGameRules.h"
#include "plr/PlrFrontEnd.h"
#include "plr/PlrPromotions.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

int plrUiInit(int fbWidth, int fbHeight)
{
    PlrMainContext& ctx = plrCtx();
    ctx.fbWidth = fbWidth;
    ctx.fbHeight = fbHeight;
    ctx.fbAspect = fbHeight ? static_cast<float>(fbWidth) / static_cast<float>(fbHeight) : 0.0f;
    XLOGD("%s: no player window in this build (%dx%d)", __func__, fbWidth, fbHeight);
    appcInit(ctx.instanceName);
    plrPromotionsInit(ctx.instanceName);
    plrGameRulesInit(ctx.instanceName);
    return 0;
}

void plrLoadTranslations(const QString& locale)
{
    XLOGD("%s: no translations in this build (%s)", __func__, locale.toUtf8().constData());
}

void plrSaveGeometry() {}

void plrAudioModelsInit() {}

void plrShortcutInit() {}

PlrWindowHandle plrGetInputWindowHandle()
{
    return plrCtx().inputWindowHandle;
}

static void answerPopup(const QString& title, const QString& description, const QString& buttonText,
                        const PlrPopupAction& buttonAction, const PlrPopupAction& closeAction)
{
    XLOGI("Popup: title '%s', text '%s', button '%s'", title.toUtf8().constData(),
          description.toUtf8().constData(), buttonText.toUtf8().constData());
    const PlrPopupAction& action = plrCtx().hidden ? closeAction : buttonAction;
    if (!action)
        return;
    // Answered once the event loop runs, like a popup the user closes.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, action, Qt::QueuedConnection);
    else
        action();
}

void plrShowPopup(int type, const QString& title, const QString& description, const QString& image,
                  const QString& buttonText, PlrPopupAction buttonAction, PlrPopupAction closeAction,
                  const QString& hyperlinkText, PlrPopupAction hyperlinkAction)
{
    answerPopup(title, description, buttonText, buttonAction, closeAction);
}

void plrShowTwoButtonPopup(int type, const QString& title, const QString& description, const QString& image,
                           const QString& firstText, PlrPopupAction firstAction, const QString& secondText,
                           PlrPopupAction secondAction, PlrPopupAction closeAction, const QString& hyperlinkText,
                           PlrPopupAction hyperlinkAction)
{
    answerPopup(title, description, firstText, firstAction, closeAction);
}

void plrShowGameRulePopupDialog(const GrmMessageWindow* window, const std::string& package)
{
    std::string header, message, buttons;
    grmGetTranslatedString(window->headerStringKey, header);
    grmGetTranslatedString(window->messageStringKey, message);
    for (const auto& button : window->buttons) {
        std::string label;
        grmGetTranslatedString(button->buttonStringKey, label);
        buttons += (buttons.empty() ? "'" : ", '") + label + "'";
    }
    XLOGI("Game rule popup for %s: rule %s, type '%s', title '%s', text '%s', do not show again %s, buttons %s",
          package.c_str(), window->ruleId.c_str(), window->messageType.c_str(), header.c_str(), message.c_str(),
          window->dontShowOption ? "offered" : "not offered", buttons.c_str());
}

void plrInstallApk(const std::string& path)
{
    XLOGI("%s: no front end in this build to install %s", __func__, path.c_str());
}
