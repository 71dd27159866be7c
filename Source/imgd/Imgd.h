// Image detection as the player core and the input mapping engine call it.
#pragma once

struct GrHooks;
struct ImapImage;

// The found-images callback: a context pointer, the ids of the images seen in a frame and
// their count. Image detection holds none of its own locks during the call.
using ImgdFoundImagesFn = void (*)(void* context, const char* const* tags, int count);

// Stores the found-images callback and fills the render library's hook table.
void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks);
// The engine's tracked images (kept by reference until the next call) and the package; a
// call with no list ends tracking.
void imgdUpdateTrackedImageInfo(ImapImage* const* images, int count, const char* package);
