// The QML probe of whole-process tests: a file named by WYR_QML_PROBE, loaded once at start-up.
#include "plr/window/PlrQmlProbe.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>
#include <QVariant>

#include "plr/core/PlrContext.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

void plrLoadQmlProbe()
{
    const QString path = qEnvironmentVariable("WYR_QML_PROBE");
    QQmlApplicationEngine* engine = uiGetQmlEngine();
    if (path.isEmpty() || !engine)
        return;
    XLOGI("%s: loading %s", __func__, path.toUtf8().constData());
    QQmlComponent component(engine, QUrl::fromLocalFile(path));
    QObject* probe = component.create();
    if (!probe) {
        XLOGE("%s: %s", __func__, component.errorString().toUtf8().constData());
        return;
    }
    probe->setParent(plrCtx().objects.rootObject);
    // A probe that declares pRoot reaches the player window through it.
    probe->setProperty("pRoot", QVariant::fromValue(plrCtx().objects.rootObject));
}
