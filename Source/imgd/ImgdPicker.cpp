// The screen-point picker: finds the texture and texture coordinates of what is drawn under a
// screen point, to help write a new tracked image, and dumps that texture.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "imgd/ImgdImage.h"
#include "imgd/ImgdState.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Answers one blocking request at a time for the texture coordinates drawn at a screen point. The
// asking thread leaves pointers to its two percentages in the shared ImgdState and sleeps. The
// drawing side arms the pick at one frame end, tests the draws of the following frame and writes
// the result through those pointers when that frame ends. The image-detection lock guards this
// shared state, and the wait gives it up while it sleeps.
XLOG_MODULE(XLOG_MOD_IMGD);

namespace
{

// Set only by tests before a pick starts; read by the thread that picks.
int g_pickTimeoutMs = 10000;

} // namespace

void imgdSetPickTimeoutMsForTest(int timeoutMs)
{
    g_pickTimeoutMs = timeoutMs;
}

// x and y carry percentages in and texture coordinates out. The wait releases one level of the
// recursive lock, so a caller that already holds it would keep the drawing side out until the
// time-out.
int imgdUpdateScreenPoint(float* x, float* y)
{
    ImgdState& state = imgdState();
    std::unique_lock lock(state.lock);
    if (!x || !y) {
        XLOGE("::::::::: x or y is NULL");
        return -1;
    }
    if (state.pickRequested) {
        XLOGE(":::::::::: getting points more times");
        return -1;
    }
    state.pickX = x;
    state.pickY = y;
    state.pickRequested = true;
    state.pickArmed = false;
    state.pickAnswered = false;
    XLOGI("::::::: found percentage point from windows : x = %f  y = %f", *x, *y);
    // Nothing may be drawn at all: the caller gets its answer or a time-out, never a hang.
    bool answered = state.pickDone.wait_for(
        lock, std::chrono::milliseconds(g_pickTimeoutMs), [&] { return state.pickAnswered; });
    if (!answered) {
        // The pointers refer to the caller's variables, so a frame end after this return must not
        // find them.
        state.pickX = state.pickY = nullptr;
        state.pickRequested = state.pickArmed = false;
        XLOGW("%s: no frame answered within %d ms", __func__, g_pickTimeoutMs);
        return XERR_TIMEDOUT;
    }
    return 0;
}

void imgdPickerOnDraw(const ImgdContext& context, bool isArrays, unsigned mode, int count, unsigned indexType,
    const void* indices, int first)
{
    ImgdState& state = imgdState();
    ImgdShaderEmulation emulate = context.tracker->shaderEmulation;
    if (!state.pickArmed || !emulate || (mode != imgdgl::kTriangles && mode != imgdgl::kTriangleStrip))
        return;
    unsigned texture = 0;
    const ImgdTrackedTexture* bound = imgdSamplerTexture(context, texture);
    if (!bound)
        return;
    // Percentages become coordinates from -1 to 1 with y pointing up: x = 75, y = 25 gives (0.5,
    // 0.5).
    float point[2] = { (*state.pickX / 100 - 0.5f) * 2, (0.5f - *state.pickY / 100) * 2 };
    if (std::fabs(point[0]) < 1e-5f && std::fabs(point[1]) < 1e-5f)
        return;
    unsigned vertexAttribute = 0, textureAttribute = 2;
    if (state.imageCount <= 0 || !state.images || !state.images[0]) {
        XLOGE("::::::::::Please Add at least one image info for vertex/texture index");
    } else {
        // An index left at -1 becomes attribute 0.
        vertexAttribute = static_cast<unsigned>(std::max(state.images[0]->vertexIndex, 0));
        textureAttribute = static_cast<unsigned>(std::max(state.images[0]->textureIndex, 0));
    }
    ImgdDrawCall draw(context.eglContext, isArrays, indexType, indices, first, count);
    int64_t hits = 0;
    int64_t triangle[3];
    ImgdAttribReader& positions = draw.reader(vertexAttribute);
    while (
        hits - 3 < count && positions.findTriangleOnScreen(context, emulate, mode, point, triangle, &hits)) {
        ImgdVec4 uv;
        if (!draw.reader(textureAttribute).average(triangle, uv))
            return;
        // Every hit overwrites the one before, so the last triangle found in the frame decides the
        // answer.
        state.pickedU = uv.x;
        state.pickedV = uv.y;
        int width = 0, height = 0;
        if (state.gl.getTexLevelParameteriv) {
            state.gl.getTexLevelParameteriv(imgdgl::kTexture2D, 0, imgdgl::kTextureWidth, &width);
            state.gl.getTexLevelParameteriv(imgdgl::kTexture2D, 0, imgdgl::kTextureHeight, &height);
        }
        imgdDumpTexture(context, texture);
        // The pixel row runs against v: with a height of 128, v = 0.25 is logged as row 96.
        XLOGI("Picked Image x = %f, y = %f, pixelX = %d pixelY = %d texCRC = 0X%X\n", uv.x, uv.y,
            static_cast<int>(width * uv.x), static_cast<int>(height * (1 - uv.y)), bound->crc);
    }
}

void imgdPickerOnFrameEnd()
{
    ImgdState& state = imgdState();
    if (!state.pickRequested)
        return;
    // Arming at a frame end lets the pick see the next frame from its first draw.
    if (!state.pickArmed) {
        state.pickArmed = true; // the next armed frame picks
        return;
    }
    *state.pickX = state.pickedU;
    *state.pickY = state.pickedV;
    XLOGI(
        ":::::::: returning to windows texture co-ordinate is x = %f  y = %f", state.pickedU, state.pickedV);
    state.pickX = state.pickY = nullptr;
    state.pickRequested = state.pickArmed = false;
    state.pickAnswered = true;
    state.pickDone.notify_all();
}
