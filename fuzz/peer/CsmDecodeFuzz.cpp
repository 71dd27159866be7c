// Fuzzes the decoder of the sibling-state message 4000 with arbitrary packets.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/QuietLog.h"
#include "csm/CsmInternal.h"
#include "xpl/Xlog.h"

namespace
{

// Reads the decoded values the way the handler would, so a bad pointer or length shows up.
volatile size_t g_sink;

void touch(const std::string& instance, int32_t state, const std::string& extraData)
{
    g_sink = instance.size() + extraData.size() + uint32_t(state)
        + (instance.empty() ? 0 : uint8_t(instance.back()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        zqtest::silenceLog();
        csmSetMessageHandler(touch);
        return true;
    }();
    (void)ready;
    // A buffer of the packet's exact size, so a read past its end is caught.
    std::vector<char> packet(data, data + size);
    csmDecode(nullptr, packet.data(), uint32_t(packet.size()), nullptr, 0);
    return 0;
}
