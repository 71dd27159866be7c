// Fuzzes the player server's decode function with arbitrary packets and reply sizes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "PlrFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plrfuzz::setUp();
    // The first two bytes choose the reply size; the rest is the packet, in a buffer of its
    // exact size so a read past its end is caught.
    if (size < 2)
        return 0;
    uint32_t outLen = uint32_t(data[0] | (data[1] << 8)) % 32;
    std::vector<char> packet(data + 2, data + size);
    std::vector<char> reply(outLen);
    plrDecodeAll(nullptr, packet.data(), uint32_t(packet.size()), outLen ? reply.data() : nullptr, outLen);
    return 0;
}
