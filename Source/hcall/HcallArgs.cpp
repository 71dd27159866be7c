// The walker that reads one guest request's arguments and places its answer.
#include "hcall/HcallArgs.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "hcall/Hcall.h"
#include "xpl/Xlog.h"

// Reads a guest request front to back with pos_ while outEnd_ marks how much of the response the
// out areas have taken. The decoder reads the arguments, calls begin, and only after it answers
// true does the work and calls end or endByte. A failed check sets bad_, which turns the remaining
// reads into harmless values until begin reports the reason.
XLOG_MODULE(XLOG_MOD_HCALL);

// requestLen must be at least HCALL_HEADER_SIZE: pos_ starts there, and the bounds checks subtract
// it from reqLen_ as unsigned.
HcallArgs::HcallArgs(
    const char* call, const uint8_t* request, uint32_t requestLen, uint8_t* response, uint32_t responseLen)
    : call_(call)
    , req_(request)
    , reqLen_(requestLen)
    , resp_(response)
    , respLen_(responseLen)
    , pos_(HCALL_HEADER_SIZE)
    , logArgs_(xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_D))
{
}

int32_t HcallArgs::i32()
{
    const uint8_t* slot = take4();
    if (!slot)
        return 0;
    int32_t value;
    // Copied rather than cast, since a string of odd length before it leaves the slot unaligned.
    memcpy(&value, slot, sizeof value);
    note("%d", value);
    return value;
}

bool HcallArgs::flag()
{
    const uint8_t* slot = take4();
    if (!slot)
        return false;
    note("%d", slot[0] != 0);
    return slot[0] != 0;
}

const char* HcallArgs::str()
{
    uint32_t count = u32();
    if (bad_)
        return "";
    // Compared with what is left, because pos_ + count could wrap for a huge count. With 16384
    // bytes and pos_ at 12, at most 16372 pass.
    if (count > reqLen_ - pos_) {
        refuse("string of %u bytes runs past the request area", count);
        return "";
    }
    const uint8_t* text = req_ + pos_;
    if (count == 0 || !memchr(text, 0, count)) {
        refuse("string of %u bytes holds no NUL", count);
        return "";
    }
    // Moves by the full count even when the NUL comes earlier, so the next argument is found where
    // the guest packed it.
    pos_ += count;
    note("%p(%u)", static_cast<const void*>(text), count);
    return reinterpret_cast<const char*>(text);
}

uint8_t* HcallArgs::out(uint32_t& size)
{
    size = u32();
    if (!bad_ && size > respLen_ - outEnd_)
        refuse("out area of %u bytes runs past the response area", size);
    if (bad_) {
        size = 0;
        return nullptr;
    }
    uint8_t* area = resp_ + outEnd_;
    // Areas of 100 and 20 bytes start at offsets 0 and 100, and the result goes to 120.
    outEnd_ += size;
    note("%p(%u)", static_cast<void*>(area), size);
    return area;
}

void HcallArgs::require(bool condition, const char* why)
{
    if (!condition)
        refuse("%s", why);
}

bool HcallArgs::begin(uint32_t resultSize)
{
    if (!bad_ && resultSize > respLen_ - outEnd_)
        refuse("no room for the result after %u bytes of out areas", outEnd_);
    if (bad_) {
        XLOGE("%s: invalid request %s: %s", "hcallDecode", call_, why_);
        return false;
    }
    XLOGD("%s (%s)\n", call_, args_);
    return true;
}

bool HcallArgs::end(int32_t result)
{
    // Has no bounds check of its own; begin must have accepted a resultSize of 4.
    memcpy(resp_ + outEnd_, &result, sizeof result);
    XLOGD("%s returning (%d)\n", call_, result);
    return true;
}

bool HcallArgs::endByte(bool allowed)
{
    resp_[0] = allowed ? 1 : 0;
    XLOGD("%s returning (%d)\n", call_, resp_[0]);
    return true;
}

const uint8_t* HcallArgs::take4()
{
    if (bad_)
        return nullptr;
    if (reqLen_ - pos_ < 4) {
        refuse("argument at offset %u runs past the request area", pos_);
        return nullptr;
    }
    const uint8_t* slot = req_ + pos_;
    pos_ += 4;
    return slot;
}

uint32_t HcallArgs::u32()
{
    const uint8_t* slot = take4();
    uint32_t value = 0;
    if (slot)
        memcpy(&value, slot, sizeof value);
    return value;
}

void HcallArgs::refuse(const char* format, ...)
{
    // Keeps the first reason.
    if (bad_)
        return;
    bad_ = true;
    va_list args;
    va_start(args, format);
    vsnprintf(why_, sizeof why_, format, args);
    va_end(args);
}

void HcallArgs::note(const char* format, ...)
{
    if (!logArgs_ || argsLen_ >= sizeof args_ - 1)
        return;
    if (argsLen_ > 0)
        argsLen_ += snprintf(args_ + argsLen_, sizeof args_ - argsLen_, ", ");
    if (argsLen_ >= sizeof args_ - 1)
        return;
    va_list args;
    va_start(args, format);
    int written = vsnprintf(args_ + argsLen_, sizeof args_ - argsLen_, format, args);
    va_end(args);
    // vsnprintf returns the untruncated length, so argsLen_ may pass the buffer's end; the checks
    // above then stop further writes.
    if (written > 0)
        argsLen_ += static_cast<size_t>(written);
}

int32_t hcallCapToArea(int32_t size, uint32_t areaSize)
{
    // Tested before the unsigned cast, which would turn -1 into a huge size and yield the whole
    // area.
    if (size < 0)
        return 0;
    return static_cast<uint32_t>(size) > areaSize ? static_cast<int32_t>(areaSize) : size;
}
