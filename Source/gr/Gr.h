// The render library's tables and its loader as the player calls them.
#pragma once

#include <string>

#include <cstdint>

// The render library's entry-point table; the slots the player core calls are named.
struct GrApi {
    int (*initRenderer)(void* window, int x, int y, int width, int height, int renderer, const char* mode);
    void* slot1;
    bool (*isPipeReady)(int cid);
    int (*getGlMode)();
    void* slots4to6[3];
    void (*sendKeyScanCode)(unsigned scanCode);
    void* slots8to9[2];
    void (*enableFpsDisplay)(bool enable);
    void* slot11;
    void (*setAstcDecodingMode)(const char* mode);
    void (*enableVsync)(bool enable);
    void* onNewPipe;
    void* slots15to21[7];
};
static_assert(sizeof(GrApi) == 22 * sizeof(void*));

// Image-detection hooks handed to the render library; filled by image detection.
struct GrHooks {
    void* entries[8];
};

// Loads the render library of the instance's engine and starts its renderer; 0 on success.
int grLibInit(std::uintptr_t window, int x, int y, int width, int height, const std::string& instanceName,
              const char* mode, GrHooks* hooks);
// The process-wide table (all slots null until the library filled it).
GrApi* grGetApi();
// The process-wide hook table that image detection fills.
GrHooks* grGetHooks();
// "gl" 1, "dx9" 2, "dx11" 3, "dx" 4, anything else 1.
int grRendererFromName(const std::string& name);
