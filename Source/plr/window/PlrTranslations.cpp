// The application translator (a compiled translation from the resources) and the window title.
#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTranslator>

#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrUi.h"
#include "plr/window/PlrWindowHooks.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiSettingModels.h"
#include "xpl/Xlog.h"

// Switches the player's language by turning a locale into a resource path, then loading and
// installing it on the GUI thread. One translator object in the player context serves every load,
// so removal acts on the same object that loading installed. Once the QML engine has retranslated,
// the key names, the window hook and an open shortcuts page are refreshed in turn. The window
// title travels a similar posted route, from the instance's configuration to the hook and the main
// window.
XLOG_MODULE(XLOG_MOD_PLR);

void plrLoadTranslations(const QString& locale)
{
    XLOGI("setting locale : %s", locale.toUtf8().constData());
    // Locale "de" gives ":/i18n.de.qm", a path inside the compiled resources.
    const QString path = QStringLiteral(":/i18n.") + locale + QStringLiteral(".qm");
    plrPostToGui([path, locale] { plrLoadTranslationOnGuiThread(path, locale); });
}

void plrLoadTranslationOnGuiThread(const QString& path, const QString& locale)
{
    // The path can only be found once the resources are registered; repeated calls return at once.
    plrInitResources();
    PlrMainContext& ctx = plrCtx();
    if (!ctx.objects.translator)
        ctx.objects.translator = new QTranslator();
    if (!ctx.objects.translator->load(path, QString(), QString(), QString())) {
        XLOGE("Failed to load translation : %s", locale.toUtf8().constData());
        return;
    }
    QCoreApplication::installTranslator(ctx.objects.translator);
    if (QQmlApplicationEngine* engine = uiGetQmlEngine()) {
        // Windows that closed and destroyed themselves wait for the event loop to end them; the
        // engine would evaluate their bindings again while their items are already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine->retranslate();
    }
    uiRetranslateKeyNames();
    if (const PlrWindowHooks hooks = plrWindowHooks(); hooks.retranslate)
        hooks.retranslate();
    if (QObject* page = plrFindSettingsPage(QStringLiteral("shortcutSettings")))
        QMetaObject::invokeMethod(page, "fReloadShortcutsForTranslations");
}

void plrRemoveTranslation()
{
    plrPostToGui([] {
        // Null until a first load has run; the object is kept for the next load.
        if (QTranslator* translator = plrCtx().objects.translator)
            QCoreApplication::removeTranslator(translator);
    });
}

QObject* plrFindSettingsPage(const QString& objectName)
{
    QObject* window = plrCtx().gui.settingsWindow;
    if (!window)
        return nullptr;
    // A missing property or an object of another type both end as null here.
    auto* items
        = qobject_cast<UiSettingElementModelList*>(window->property("pSettingsItems").value<QObject*>());
    if (!items)
        return nullptr;
    for (UiSettingElementModel* item : items->elementList()) {
        QObject* page = item ? item->componentObj() : nullptr;
        if (page && page->objectName() == objectName)
            return page;
    }
    return nullptr;
}

void plrReloadWindowTitle()
{
    // Read on the calling thread; the posted task carries its own copy.
    const QString title = QString::fromStdString(confGetInstanceString("display_name"));
    plrPostToGui([title] {
        XLOGI("Window title: %s", title.toUtf8().constData());
        PlrMainContext& ctx = plrCtx();
        if (const PlrWindowHooks hooks = plrWindowHooks(); hooks.setTitle)
            hooks.setTitle(title);
        if (ctx.objects.mainWindow)
            ctx.objects.mainWindow->setTitle(title);
    });
}
