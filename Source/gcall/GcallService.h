// Inside the gcall module: taking the guest's buffer with the reason it failed.
#pragma once

#include <cstdint>

// Like gcallGetEncBuffer, with the failure as an XERR code (0 and *buffer set on success).
int gcallTakeBuffer(uint32_t size, uint8_t** buffer);
