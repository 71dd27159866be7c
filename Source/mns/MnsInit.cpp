// Macro subsystem until it is built: nothing to start.
#include "mns/Mns.h"

int mnsInit(const std::string& instanceName, QQuickWindow* mainWindow)
{
    return 0;
}
