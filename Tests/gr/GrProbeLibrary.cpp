// A render library for the loader's tests: every call it receives becomes a log line through
// the logger the loader hands it. initRenderer answers $ZQ_GRPROBE_RESULT (default 0).
#include <cstdlib>

#include "gr/Gr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PGA);

namespace
{

int initRenderer(void* window, int x, int y, int width, int height, int renderer, const char* mode)
{
    XLOGI("probe: initRenderer %p %d %d %d %d renderer %d mode %s", window, x, y, width, height, renderer,
        mode);
    const char* result = std::getenv("ZQ_GRPROBE_RESULT");
    return result ? std::atoi(result) : 0;
}

void enableFpsDisplay(bool enable)
{
    XLOGI("probe: enableFpsDisplay %d", enable);
}

void enableVsync(bool enable)
{
    XLOGI("probe: enableVsync %d", enable);
}

void setAstcDecodingMode(const char* mode)
{
    XLOGI("probe: setAstcDecodingMode %s", mode);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int grApiInit(
    GrApi* api, GrHooks* hooks, XlogLogger* logger)
{
    xlogLibInit(logger, "");
    XLOGI("probe: grApiInit hooks %p", static_cast<void*>(hooks));
    api->initRenderer = initRenderer;
    api->enableFpsDisplay = enableFpsDisplay;
    api->enableVsync = enableVsync;
    api->setAstcDecodingMode = setAstcDecodingMode;
    return 0;
}
