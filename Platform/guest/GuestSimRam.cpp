// Simulated guest RAM: one reserved block, committed page by page as it is touched.
#include <sys/mman.h>

#include "GuestSim.h"
#include "xpl/Xlog.h"

// Backs the guest's memory with one host mapping, translates addresses both ways and hands out
// pages from its start upwards. Nothing handed out is taken back before the mapping ends.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{
constexpr uint64_t kPage = 4096;
}

GuestSimRam::GuestSimRam(uint64_t size)
{
    // Rounds up to whole pages: 5000 becomes 8192.
    size = (size + kPage - 1) & ~(kPage - 1);
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) {
        XLOGE("guestsim: cannot reserve %llu bytes of guest RAM", (unsigned long long)size);
        return;
    }
    base_ = static_cast<uint8_t*>(p);
    size_ = size;
}

GuestSimRam::~GuestSimRam()
{
    if (base_)
        munmap(base_, size_);
}

uint8_t* GuestSimRam::hostPointer(uint64_t guestAddress, uint64_t size) const
{
    if (guestAddress < kBase)
        return nullptr;
    const uint64_t offset = guestAddress - kBase;
    // Compares by subtraction, since offset + size could wrap around. A size of 0 right at the end
    // passes.
    if (offset > size_ || size > size_ - offset)
        return nullptr;
    return base_ + offset;
}

uint64_t GuestSimRam::guestAddress(const void* host) const
{
    const auto* p = static_cast<const uint8_t*>(host);
    if (!base_ || p < base_ || p >= base_ + size_)
        return 0;
    return kBase + uint64_t(p - base_);
}

uint64_t GuestSimRam::allocate(uint64_t size)
{
    std::lock_guard<std::mutex> lock(mutex_);
    size = (size + kPage - 1) & ~(kPage - 1);
    // Zero means failure; a size so large that rounding wraps it to 0 is refused here as well.
    if (size == 0 || size > size_ - next_)
        return 0;
    const uint64_t address = kBase + next_;
    next_ += size;
    return address;
}
