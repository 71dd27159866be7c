// Fuzzes the player server's decode function with arbitrary packets and reply sizes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ipc/IpcPacket.h"
#include "plr/PlrDec.h"
#include "xpl/Xlog.h"

namespace {

int noLevel(int, int)
{
    return 0;
}

int noLog(int, int, const char*, const char*, int, const char*, ...)
{
    return 0;
}

// Reads every decoded value the way a handler would, so a bad pointer or count shows up.
uint64_t touchArguments(uint32_t opcode, const IpcArgs& args)
{
    uint64_t sum = opcode;
    for (unsigned n = 0; n < args.count; ++n) {
        const IpcArg& arg = args.v[n];
        uint64_t bits;
        std::memcpy(&bits, &arg.f64, sizeof bits); // any bit pattern, NaN and infinities included
        sum += uint64_t(arg.i32) + bits;
        if (arg.str)
            sum += std::strlen(arg.str) + uint8_t(arg.str[arg.count - 1]);
    }
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        *xlogGetLogger() = XlogLogger { noLevel, noLog };
        plrSetRequestDispatch(touchArguments);
        return true;
    }();
    (void)ready;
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
