// Fuzzes the registry file reader: any file text is looked up without harm, and a value read
// is what its type promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/QuietLog.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xreg.h"

namespace
{

struct Silence {
    Silence() { xlogLibInit(&zqtest::silentLogger(), ""); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Silence silence;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const struct {
        XregRoot root;
        const char* key;
        const char* value;
        // clang-format off
    } lookups[] = {
        { HKEY_LOCAL_MACHINE, "SOFTWARE\\Tallowmers_qim", "InstallDir" },
        { HKEY_LOCAL_MACHINE, "SOFTWARE\\Tallowmers_qim", "UserDefinedDir" },
        { HKEY_CURRENT_USER, "", "a" },
        { static_cast<XregRoot>(99), "x", "y" },
    };
    // clang-format on
    for (const auto& lookup : lookups) {
        XregValue value = xregLookup(text, lookup.root, lookup.key, lookup.value);
        if (value.kind == XregValue::String && value.text.find('\0') != std::string::npos)
            abort();
        if (value.kind != XregValue::String && !value.text.empty())
            abort();
        if (value.kind != XregValue::Dword && value.dword != 0)
            abort();
    }
    return 0;
}
