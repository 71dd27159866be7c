// Native calls into the settings window and its pages. The window may be closed, a page may not
// define the function: both are normal and skipped without a warning.
#include <QMetaMethod>
#include <QStringList>

#include "plr/core/PlrContext.h"
#include "plr/core/PlrGuiThread.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/guest/PlrHcallFrontEnd.h"
#include "plr/guest/PlrSettingsCalls.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// QML functions take QVariant arguments.
bool definesFunction(QObject* target, const char* function, int arguments)
{
    QStringList types;
    for (int i = 0; i < arguments; ++i)
        types << QStringLiteral("QVariant");
    const QByteArray signature = QByteArray(function) + '(' + types.join(',').toLatin1() + ')';
    return target->metaObject()->indexOfMethod(signature.constData()) >= 0;
}

void callIfDefined(QObject* target, const char* function, const QVariantList& args)
{
    if (!target)
        return;
    if (!definesFunction(target, function, args.size())) {
        XLOGD("%s: %s not defined here", __func__, function);
        return;
    }
    plrInvokeQml(target, function, args);
}

} // namespace

void plrCallSettingsWindow(const char* function, const QVariantList& args)
{
    plrPostToGui([function, args] { callIfDefined(plrCtx().gui.settingsWindow, function, args); });
}

void plrCallSettingsPage(const char* page, const char* function, const QVariantList& args)
{
    const QString name = QString::fromLatin1(page);
    plrPostToGui([name, function, args] {
        callIfDefined(plrHcallGetFrontEnd().findSettingsPage(name), function, args);
    });
}
