// The audio paths' block allocator: one 8192-byte allocation per device cut into 128 blocks of
// 64 bytes, handed out from the front of a first-in first-out free list and returned to its
// back, so queued commands and buffer headers never touch the heap.
#include <cstdlib>
#include <mutex>

#include "aud/AudInternal.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

constexpr uint32_t kBlockSize = AudSlab::kBlockSize;
constexpr uint32_t kBlockCount = AudSlab::kBlockCount;

} // namespace

AudSlab::~AudSlab()
{
    std::free(memory);
}

int audSlabInit(AudSlab& s)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.memory)
        return 0; // one slab for the device
    s.memory = static_cast<uint8_t*>(std::aligned_alloc(kBlockSize, kBlockSize * kBlockCount));
    if (!s.memory)
        return -1;
    for (uint32_t i = 0; i < kBlockCount; ++i)
        s.ring[i] = i;
    s.head = 0;
    s.count = kBlockCount;
    return 0;
}

void* audSlabAlloc(AudSlab& s, uint32_t size)
{
    if (size < 1 || size > kBlockSize) {
        XLOGE("cannot allocate %d bytes\n", int(size));
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.count == 0)
        return nullptr;
    const uint32_t block = s.ring[s.head];
    s.head = (s.head + 1) % kBlockCount;
    --s.count;
    s.inUse[block] = true;
    return s.memory + uint64_t(block) * kBlockSize;
}

void audSlabFree(AudSlab& s, void* pointer)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    const auto* p = static_cast<uint8_t*>(pointer);
    const bool inSlab = s.memory && p >= s.memory && p < s.memory + kBlockSize * kBlockCount
        && (p - s.memory) % kBlockSize == 0;
    const uint32_t block = inSlab ? uint32_t((p - s.memory) / kBlockSize) : 0;
    if (!inSlab || !s.inUse[block]) {
        XLOGE("%s: %p is not a block in use; ignored", __func__, pointer);
        return;
    }
    s.inUse[block] = false;
    s.ring[(s.head + s.count) % kBlockCount] = block;
    ++s.count;
}

uint32_t audSlabFreeCount(AudSlab& s)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.count;
}
