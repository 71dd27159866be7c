// The macro windows' QML resources, compiled into this static library.
#include <QtGlobal>

#include "mns/Mns.h"

void mnsInitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(MnsQml);
}
