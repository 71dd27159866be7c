// The player backend as native code calls it by slot name.
#include "plr/window/PlrBackendCall.h"

#include "plr/window/PlrWindowHooks.h"

namespace
{

// Set only by the window tests' set-up and tear-down, when nothing calls the backend; read
// on any thread.
QObject* g_replacement = nullptr;

} // namespace

QObject* plrBackendObject()
{
    if (g_replacement)
        return g_replacement;
    const PlrWindowHooks hooks = plrWindowHooks();
    return hooks.backendObject ? hooks.backendObject() : nullptr;
}

void plrSetBackendObject(QObject* object)
{
    g_replacement = object;
}
