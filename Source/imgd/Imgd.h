// Image detection as the player core calls it.
#pragma once

#include <cstdint>

struct GrHooks;

using ImgdFoundImagesFn = void (*)(const std::uint64_t* tags, int count);

// Stores the found-images callback and fills the render library's hook table.
void imgdRegisterRendererHooks(ImgdFoundImagesFn foundImages, GrHooks* hooks);
