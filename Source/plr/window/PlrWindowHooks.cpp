// The hooks the bring-up hands to the player window.
#include "plr/window/PlrWindowHooks.h"

#include "plr/core/PlrSeam.h"

namespace
{

PlrSeam<PlrWindowHooks> g_hooks;

} // namespace

void plrSetWindowHooks(PlrWindowHooks hooks)
{
    g_hooks.replace(std::move(hooks));
}

PlrWindowHooks plrWindowHooks()
{
    return g_hooks.get();
}
