// Render library loader until the render library is built: no library, an empty table.
#include "gr/Gr.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_GR);

namespace {
GrApi g_api {};
GrHooks g_hooks {};
} // namespace

int grLibInit(std::uintptr_t window, int x, int y, int width, int height, const std::string& instanceName,
              const char* mode, GrHooks* hooks)
{
    XLOGD("%s: no render library in this build (%dx%d, %s)", __func__, width, height, mode);
    return 0;
}

GrApi* grGetApi()
{
    return &g_api;
}

GrHooks* grGetHooks()
{
    return &g_hooks;
}

int grRendererFromName(const std::string& name)
{
    if (name == "dx9")
        return 2;
    if (name == "dx11")
        return 3;
    if (name == "dx")
        return 4;
    return 1;
}
