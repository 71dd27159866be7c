// The hooks the bring-up hands to the player window.
#include "plr/window/PlrWindowHooks.h"

#include "plr/core/PlrSeam.h"

namespace
{

// Any thread: the seam locks itself.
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

std::vector<const char*> plrWindowHooksUnset(const PlrWindowHooks& hooks)
{
    std::vector<const char*> unset;
    const std::pair<bool, const char*> members[]
        = { { bool(hooks.backendObject), "backendObject" }, { bool(hooks.setDisplayRect), "setDisplayRect" },
              { bool(hooks.setTitle), "setTitle" }, { bool(hooks.retranslate), "retranslate" } };
    for (const auto& [set, name] : members)
        if (!set)
            unset.push_back(name);
    return unset;
}
