// The process allocator and byte functions behind the layer's own names.
#include "xpl/Xmem.h"

#include <cstdlib>
#include <cstring>

void* xmemAlloc(size_t size)
{
    return malloc(size);
}

void* xmemCalloc(size_t count, size_t size)
{
    return calloc(count, size);
}

void xmemFree(void* pointer)
{
    free(pointer);
}

void* xmemCopy(void* destination, const void* source, size_t length)
{
    return length ? memcpy(destination, source, length) : destination;
}

void* xmemSet(void* buffer, int byte, size_t length)
{
    return length ? memset(buffer, byte, length) : buffer;
}
