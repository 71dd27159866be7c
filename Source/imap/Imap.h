// The input mapping engine as the player core calls it.
#pragma once

#include <cstdint>

// Starts the engine for the guest display size; 0 on success.
int imapLibInit(int guestWidth, int guestHeight, int x, int y, int width, int height);
// Image detection reports the tags of the images it found in a frame.
void imapSetTags(const std::uint64_t* tags, int count);
