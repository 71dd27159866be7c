// The player window's QML objects and backend as native code finds them.
#include "plr/PlrGuiTask.h"

#include "plr/PlrContext.h"

QObject* plrFindQmlObject(const char* objectName)
{
    QObject* root = plrCtx().rootObject;
    if (!root || !objectName || !*objectName)
        return root;
    return root->findChild<QObject*>(QString::fromUtf8(objectName));
}

QObject* plrBackendObject()
{
    // PlrBackend derives from QObject alone, so its address is its QObject's.
    return reinterpret_cast<QObject*>(plrCtx().plrBackend);
}
