// The UART device under any sequence of guest port accesses: 4 bytes per access (operation
// and offset, value, size).
#include <cstddef>
#include <cstdint>

#include "common/QuietLog.h"
#include "ser/Ser.h"
#include "xpl/Xlog.h"

namespace
{
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool once = [] {
        xlogLibInit(&zqtest::silentLogger(), "");
        return true;
    }();
    (void)once;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        uint16_t port = static_cast<uint16_t>(kSerPortBase - 2 + (data[i] & 0x0F));
        uint32_t value = data[i + 1];
        uint32_t width = data[i + 2] % 5;
        if (data[i] & 0x80) {
            uint32_t out = 0;
            serPortRead(port, &out, width);
        } else {
            serPortWrite(port, value | (uint32_t(data[i + 3]) << 8), width);
        }
    }
    return 0;
}
