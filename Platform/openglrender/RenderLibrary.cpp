// Stand-in of the render library "ZQ-Opengl-Native.dll" (also loaded as "libOpenglRender.dll"):
// its entry point fills every slot of the table. There is no GL here: the library draws a
// picture of the guest into the window it is given, echoes the guest's pipes and answers the
// GL state queries of image detection with nothing.
#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

#include "RenderScene.h"
#include "RenderState.h"
#include "gr/Gr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_PGA);

namespace
{

GrHooks* g_hooks = nullptr;
bool g_scenePlays = false;

// A scene named by WYR_RENDER_SCENE replaces the empty GL state: it is loaded at start and
// played at about 60 frames a second once the renderer runs.
bool loadSceneFromEnvironment()
{
    const char* path = std::getenv("WYR_RENDER_SCENE");
    if (!path || !*path)
        return false;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!file || !renderSceneLoad(text.str(), &error)) {
        XLOGE("render scene %s not played: %s", path, file ? error.c_str() : "cannot be read");
        return false;
    }
    XLOGI("render scene %s loaded", path);
    return true;
}

std::thread g_sceneThread;

// The scene ends before the process does: its frames call into image detection, whose state
// goes with the process's static objects.
void stopScene()
{
    renderSceneStop();
    if (g_sceneThread.joinable())
        g_sceneThread.join();
}

void startScene()
{
    if (!g_scenePlays || !g_hooks || g_sceneThread.joinable())
        return;
    std::atexit(stopScene);
    g_sceneThread = xthrStart("sim-renderscene", [] {
        XLOGI("render scene: playing");
        renderScenePlay(g_hooks, [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(16)); });
        XLOGI("render scene: played");
    });
}

// The player names its instance on the command line; the library is told nothing else of it.
std::string instanceFromArguments()
{
    const QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--instance" && i + 1 < args.size())
            return args[i + 1].toStdString();
        if (args[i].startsWith("--instance="))
            return args[i].mid(11).toStdString();
    }
    return {};
}

int initRenderer(void* window, int x, int y, int width, int height, int renderer, const char* mode)
{
    XLOGI("initRenderer: window %p, %dx%d at %d,%d, renderer %d, mode %s", window, width, height, x, y,
        renderer, mode ? mode : "");
    if (width <= 0 || height <= 0) {
        XLOGE("initRenderer: no picture of %dx%d", width, height);
        return -1;
    }
    const std::string instance = instanceFromArguments();
    renderUpdate([&](RenderState& s) {
        s.width = width;
        s.height = height;
        s.renderer = renderer;
        s.mode = mode ? mode : "";
        s.instance = instance;
    });
    if (renderScreenStart(window, width, height) != 0)
        return -1;
    renderUpdate([](RenderState& s) { s.started = true; });
    startScene();
    return 0;
}

bool isHwAstcSupported()
{
    return false;
}

// WYR_RENDER_FAIL=pipeReady: the library is never ready for a pipe, as when its window never
// shows; the first refusal is logged.
bool neverReadyForPipes(int cid)
{
    const char* fail = std::getenv("WYR_RENDER_FAIL");
    if (!fail || std::string_view(fail) != "pipeReady")
        return false;
    // Any pipe thread: logged once.
    static std::once_flag logged;
    std::call_once(logged, [cid] { XLOGI("render library: not ready for pipe %d (WYR_RENDER_FAIL)", cid); });
    return true;
}

bool isPipeReady(int cid)
{
    return !neverReadyForPipes(cid) && renderSnapshot().started;
}

int getGlMode()
{
    return 1;
}

void setDisplayLayout(float scaleX, float scaleY, int orientation)
{
    XLOGI("setDisplayLayout: scale %.2f x %.2f, orientation %d", scaleX, scaleY, orientation);
    renderUpdate([&](RenderState& s) {
        s.scaleX = scaleX;
        s.scaleY = scaleY;
        s.orientation = orientation;
    });
}

const char* rendererName()
{
    return "ZQ stand-in software renderer";
}

void sendKeyScanCode(unsigned scanCode)
{
    XLOGI("sendKeyScanCode: 0x%x", scanCode);
    renderUpdate([&](RenderState& s) { s.shortcutScanCode = scanCode; });
}

void enableFpsDisplay(bool enable)
{
    XLOGI("enableFpsDisplay: %d", enable);
    renderUpdate([&](RenderState& s) { s.fpsDisplay = enable; });
}

void setAstcDecodingMode(const char* mode)
{
    XLOGI("setAstcDecodingMode: %s", mode ? mode : "");
    renderUpdate([&](RenderState& s) { s.astcMode = mode ? mode : ""; });
}

void enableVsync(bool enable)
{
    XLOGI("enableVsync: %d", enable);
    renderUpdate([&](RenderState& s) { s.vsync = enable; });
}

int onNewPipe(HstSocketHost* connection)
{
    return renderAcceptPipe(connection);
}

// Slots whose use is not fixed yet: a call only leaves a trace.
void reservedSlot()
{
    XLOGW("a reserved slot of the render library was called");
}

// Image detection asks for GL state of contexts; this library runs none: every answer is empty.
template <typename T> void answerNothing(const char* query, T* out)
{
    XLOGD("%s: no GL contexts in the stand-in", query);
    if (out)
        *out = T {};
}

const char* contextPackageName(void*)
{
    XLOGD("%s: no GL contexts in the stand-in", __func__);
    return nullptr;
}

void getBufferData(void*, unsigned, void** out)
{
    answerNothing(__func__, out);
}
void getIntegerv(void*, unsigned, int* out)
{
    answerNothing(__func__, out);
}
void getTextureBinding(void*, unsigned, int* out, unsigned)
{
    answerNothing(__func__, out);
}
void getVertexAttribiv(void*, unsigned, unsigned, int* out)
{
    answerNothing(__func__, out);
}
void getVertexAttribPointerv(void*, unsigned, unsigned, void** out)
{
    answerNothing(__func__, out);
}
void getIntegeriv(void*, unsigned, unsigned, int* out)
{
    answerNothing(__func__, out);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int grApiInit(
    GrApi* api, GrHooks* hooks, XlogLogger* logger)
{
    if (logger)
        xlogLibInit(logger, "");
    if (!api)
        return -1;
    *api = GrApi {};
    api->initRenderer = initRenderer;
    api->isHwAstcSupported = isHwAstcSupported;
    api->isPipeReady = isPipeReady;
    api->getGlMode = getGlMode;
    api->setDisplayLayout = setDisplayLayout;
    api->rendererName = rendererName;
    api->reserved6 = reinterpret_cast<void*>(reservedSlot);
    api->sendKeyScanCode = sendKeyScanCode;
    api->reserved8 = reinterpret_cast<void*>(reservedSlot);
    api->reserved9 = reinterpret_cast<void*>(reservedSlot);
    api->reserved11 = reinterpret_cast<void*>(reservedSlot);
    api->enableFpsDisplay = enableFpsDisplay;
    api->setAstcDecodingMode = setAstcDecodingMode;
    api->enableVsync = enableVsync;
    api->onNewPipe = onNewPipe;
    api->contextPackageName = contextPackageName;
    api->getBufferData = getBufferData;
    api->getIntegerv = getIntegerv;
    api->getTextureBinding = getTextureBinding;
    api->getVertexAttribiv = getVertexAttribiv;
    api->getVertexAttribPointerv = getVertexAttribPointerv;
    api->getIntegeriv = getIntegeriv;
    api->getBufferSize = [](void*, unsigned, int64_t* out) { answerNothing("getBufferSize", out); };
    g_hooks = hooks;
    g_scenePlays = loadSceneFromEnvironment();
    if (g_scenePlays)
        renderSceneInstallQueries(api);
    XLOGI("grApiInit: render library stand-in, image-detection hooks %s", hooks ? "kept" : "absent");
    return 0;
}
