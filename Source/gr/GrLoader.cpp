// The render library loader: picks the library of the instance's graphics engine, binds its
// entry point and starts its renderer.
#include "gr/Gr.h"

#include "conf/Conf.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"

XLOG_MODULE(XLOG_MOD_GR);

namespace
{

// Filled by grLibInit on the GUI thread before the renderer starts its GL threads; read from
// any thread after.
GrApi g_api {};
// Filled by image detection on the GUI thread just before grLibInit; the GL threads read it after.
GrHooks g_hooks {};
// Set by tests before grLibInit; read by grLibInit on the GUI thread.
std::string g_libraryDir; // empty: the install directory

// The library of an engine, or null for an engine the player does not know.
const char* libraryForEngine(const std::string& engine)
{
    if (engine == "pga")
        return "ZQ-Opengl-Native";
    if (engine == "aga")
        return "libOpenglRender";
    return nullptr;
}

// Loaded once and kept for the life of the process, as the library's threads outlive us.
GrApiInitFn bindEntryPoint(const char* libraryName)
{
    static Xlib library;
    // The loader's default extension: on this host it names the library in the install
    // directory, never one found through a search path.
    const std::string name = std::string(libraryName) + ".dll";
    if (library.load(g_libraryDir.empty() ? name : g_libraryDir + "/" + name) != 0)
        return nullptr;
    return reinterpret_cast<GrApiInitFn>(library.resolve(GR_API_INIT_NAME));
}

void pushInstanceSettings()
{
    const bool fps = confGetInstanceBool("enable_fps_display");
    const bool vsync = confGetInstanceBool("enable_vsync");
    const std::string astc = confGetInstanceString("astc_decoding_mode");
    if (g_api.enableFpsDisplay)
        g_api.enableFpsDisplay(fps);
    if (g_api.enableVsync)
        g_api.enableVsync(vsync);
    if (g_api.setAstcDecodingMode)
        g_api.setAstcDecodingMode(astc.c_str());
}

} // namespace

int grLibInit(std::uintptr_t window, int x, int y, int width, int height, const std::string& instanceName,
    const char* mode, GrHooks* hooks)
{
    const std::string engine = confGetInstanceString("graphics_engine");
    const std::string renderer = confGetInstanceString("graphics_renderer");
    const char* libraryName = libraryForEngine(engine);
    if (!libraryName) {
        XLOGE("Unknown graphics engine %s", engine.c_str());
        return -1;
    }
    GrApiInitFn apiInit = bindEntryPoint(libraryName);
    if (!apiInit) {
        XLOGE("Entry point grApiInit not found in %s", libraryName);
        return -1;
    }
    apiInit(&g_api, hooks, xlogGetLogger());
    if (!g_api.initRenderer) {
        XLOGE("%s: %s offers no renderer", __func__, libraryName);
        return -1;
    }
    const int result = g_api.initRenderer(
        reinterpret_cast<void*>(window), x, y, width, height, grRendererFromName(renderer), mode);
    if (result != 0)
        return result;
    pushInstanceSettings();
    return 0;
}

GrApi* grGetApi()
{
    return &g_api;
}

void grSetLibraryDir(const std::string& dir)
{
    g_libraryDir = dir;
}

GrHooks* grGetHooks()
{
    return &g_hooks;
}

GrRenderer grRendererFromName(const std::string& name)
{
    if (name == "gl")
        return GR_RENDERER_GL;
    if (name == "dx9")
        return GR_RENDERER_DX9;
    if (name == "dx11")
        return GR_RENDERER_DX11;
    if (name == "dx")
        return GR_RENDERER_DX;
    return GR_RENDERER_GL;
}
