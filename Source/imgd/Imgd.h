// Image detection: recognises the key-mapping scheme's tracked images in the textures and
// draws of the guest's GL stream, inside the render library's hooks (module IMGD).
//
// Threads: the hooks run on the render library's GL threads; imgdUpdateTrackedImageInfo runs
// on the input mapping engine's threads with the engine's lock held (engine lock, then the
// image-detection lock). The found-images callback is called at frame end without any lock
// of image detection.
#pragma once

#include <cstdint>

struct GrHooks;
struct ImgdImage;

// The found-images callback: a context pointer, the ids of the images seen in a frame and
// their count. The ids are valid during the call only.
using ImgdFoundImagesFn = void (*)(void* context, const char* const* tags, int count);

// Stores the found-images callback and fills slots 1 to 9 of the render library's hook table.
void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks);
// The engine's tracked images (kept by reference until the next call) and the package; a
// call with no list ends tracking.
void imgdUpdateTrackedImageInfo(ImgdImage* const* images, int count, const char* package);
// The picker: the texture coordinates of the drawn image under a screen point (percent of the
// screen, top left origin) written over x and y by the next armed frame. 0 when answered; -1
// for a null point or a pick already pending; XERR_TIMEDOUT when no frame answered in time.
int imgdUpdateScreenPoint(float* x, float* y);

// Test seams: the wall clock that arms frames, and the picker's time limit.
void imgdSetClockForTest(int64_t (*nowUs)());
void imgdSetPickTimeoutMsForTest(int timeoutMs);
