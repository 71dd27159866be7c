// The player backend as native code calls it by slot name.
#include "plr/window/PlrBackendCall.h"

#include "plr/window/PlrWindowHooks.h"

namespace
{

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
