// The window's QML and the translations, compiled into this static library's resources.
#include <QtGlobal>

#include "mns/Mns.h"
#include "plr/window/PlrUi.h"

void plrInitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(PlrQml);
    Q_INIT_RESOURCE(PlrI18n);
    mnsInitResources();
}
