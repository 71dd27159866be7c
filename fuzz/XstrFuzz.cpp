// Fuzzes the text paths that take outside input: UTF-8 decoding, splitting and level specs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Decoding never fails, and whatever it yields encodes back to text that decodes the same.
    std::wstring wide = xstrUtf8ToWide(text);
    std::string utf8 = xstrWideToUtf8(wide);
    if (xstrUtf8ToWide(utf8) != wide)
        abort();

    for (const std::string& piece : xstrSplit(text, ":")) {
        if (piece != xstrTrim(piece))
            abort();
    }
    xlogSetLevels(text);
    return 0;
}
