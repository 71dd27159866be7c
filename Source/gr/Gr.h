// The render library's tables and its loader as the player calls them.
//
// The render library is loaded once by grLibInit and never unloaded. Its entry point
// grApiInit fills the process-wide GrApi table; callers read a slot at each call and test it
// for null where a library may leave it empty. Which slot may be called from which thread is
// the library's concern; the loader runs on the GUI thread.
#pragma once

#include <cstdint>
#include <string>

#include "xpl/Xlog.h"

class HstSocketHost;

// The render library's entry-point table: 23 slots in this order. Slots a library does not
// offer stay null. "ctx" is the library's handle of a guest GL context.
struct GrApi {
    // 0: starts drawing into the native window; 0, or the failure the loader returns.
    int (*initRenderer)(void* window, int x, int y, int width, int height, int renderer, const char* mode);
    // 1: the library decodes ASTC textures in hardware.
    bool (*isHwAstcSupported)();
    // 2: the library can take the render pipe of cid now (may stay null until it can).
    bool (*isPipeReady)(int cid);
    // 3: a mode value reported in the boot statistics; its meaning is the library's.
    int (*getGlMode)();
    // 4: the display layout: two scale factors and the guest orientation.
    void (*setDisplayLayout)(float scaleX, float scaleY, int orientation);
    // 5: the renderer (graphics adapter) name, UTF-8.
    const char* (*rendererName)();
    void* reserved6;
    // 7: a key scan code of the player's fixed render-library shortcuts.
    void (*sendKeyScanCode)(unsigned scanCode);
    void* reserved8;
    void* reserved9;
    // 10: shows or hides the frame-rate display.
    void (*enableFpsDisplay)(bool enable);
    void* reserved11;
    // 12: "disabled", "software" or "hardware".
    void (*setAstcDecodingMode)(const char* mode);
    // 13: vertical sync on or off.
    void (*enableVsync)(bool enable);
    // 14: a new guest connection; 0 when the library took ownership of it, else refused.
    int (*onNewPipe)(HstSocketHost* connection);
    // 15-21: GL state queries of image detection.
    const char* (*contextPackageName)(void* ctx);
    void (*getBufferData)(void* ctx, unsigned buffer, void** out);
    void (*getIntegerv)(void* ctx, unsigned pname, int* out);
    void (*getTextureBinding)(void* ctx, unsigned pname, int* out, unsigned unit);
    void (*getVertexAttribiv)(void* ctx, unsigned index, unsigned pname, int* out);
    void (*getVertexAttribPointerv)(void* ctx, unsigned index, unsigned pname, void** out);
    void (*getIntegeriv)(void* ctx, unsigned pname, unsigned index, int* out);
    // 22: the size in bytes of the data getBufferData gives for the buffer (0 when it keeps
    // none); image detection reads no further. A library that leaves it null has its buffers
    // left unread.
    void (*getBufferSize)(void* ctx, unsigned buffer, int64_t* out);
};
static_assert(sizeof(GrApi) == 23 * sizeof(void*));

// Image-detection hooks the render library calls on its GL threads; image detection fills
// slots 1-9 before the library is loaded, the loader hands the table on unchanged.
struct GrHooks {
    void* reserved0;
    // The library's glGetTexImage, glActiveTexture, glGetTexLevelParameteriv,
    // glGetUniformLocation, glGetUniformfv, glGetUniformiv and glGetUniformBlockIndex.
    void (*onRendererInit)(void* const* glEntryPoints);
    void (*onEglCreateContext)(void* ctx, int flag);
    void (*onTexImage2D)(void* ctx, unsigned target, int level, int internalFormat, int width, int height,
        int border, unsigned format, unsigned type, const void* pixels);
    void (*onBindTexture)(void* ctx, unsigned target, unsigned texture);
    void (*onTexSubImage2D)(void* ctx, unsigned target, int level, int xOffset, int yOffset, int width,
        int height, unsigned format, unsigned type, const void* pixels);
    void (*onDrawElements)(void* ctx, unsigned mode, int count, unsigned indexType, const void* indices);
    void (*onDrawArrays)(void* ctx, unsigned mode, int first, int count);
    void (*onFrameEnd)(void* ctx);
    void (*onEglDestroyContext)(void* ctx);
};
static_assert(sizeof(GrHooks) == 10 * sizeof(void*));

// The render library's export: fills the table, keeps the hooks and logs through logger.
using GrApiInitFn = int (*)(GrApi* api, GrHooks* hooks, XlogLogger* logger);
#define GR_API_INIT_NAME "grApiInit"

// What the instance's "graphics_renderer" names.
enum GrRenderer : int {
    GR_RENDERER_GL = 1,
    GR_RENDERER_DX9 = 2,
    GR_RENDERER_DX11 = 3,
    GR_RENDERER_DX = 4,
};

// Loads the render library of the instance's "graphics_engine" from the install directory,
// lets it fill the table and starts its renderer on window, then pushes the instance's FPS,
// vsync and ASTC settings. 0; -1 for an unknown engine, a library or entry point that cannot
// be found; else the renderer's own failure. GUI thread, once.
int grLibInit(std::uintptr_t window, int x, int y, int width, int height, const std::string& instanceName,
    const char* mode, GrHooks* hooks);
// The process-wide table (all slots null until a library filled it). Any thread.
GrApi* grGetApi();
// The process-wide hook table that image detection fills.
GrHooks* grGetHooks();
// Test seam: the directory the render libraries are loaded from (empty: the install directory).
void grSetLibraryDir(const std::string& dir);
// "gl" 1, "dx9" 2, "dx11" 3, "dx" 4, anything else 1 (exact, case-sensitive).
GrRenderer grRendererFromName(const std::string& name);
