// Thin wrappers over the process allocator and the byte functions (module XMEM).
#pragma once

#include <cstddef>

// malloc.
void* xmemAlloc(size_t size);
// calloc: count zeroed elements of size bytes.
void* xmemCalloc(size_t count, size_t size);
// free; null is fine.
void xmemFree(void* pointer);
// memcpy; returns destination.
void* xmemCopy(void* destination, const void* source, size_t length);
// memset; returns buffer.
void* xmemSet(void* buffer, int byte, size_t length);
