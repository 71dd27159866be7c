// Fuzzes what the utilities read from files: shell links and the flag lists of the
// configuration.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "utl/Utl.h"
#include "xpl/Xstr.h"

namespace
{

// One link file per fuzzer process, in memory (a link is read through its path), removed at exit.
struct LinkFile {
    std::string path = "/dev/shm/utl-fuzz-" + std::to_string(getpid()) + ".lnk";
    ~LinkFile() { std::remove(path.c_str()); }
};

const std::string& linkPath()
{
    static const LinkFile file;
    return file.path;
}

void fuzzLink(const std::string& bytes)
{
    FILE* file = std::fopen(linkPath().c_str(), "wb");
    if (!file)
        return;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    utlGetShortcutArguments(linkPath());
}

void fuzzFlagList(const std::string& text)
{
    try {
        utlParseFlagList(text);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzLink(bytes);
    fuzzFlagList(bytes);
    // A link written from any arguments reads them back.
    std::string arguments = bytes.substr(0, bytes.find('\0'));
    if (utlCreateShortcut("/t", linkPath(), arguments, "/i") == 0
        && utlGetShortcutArguments(linkPath()) != xstrUtf8ToWide(arguments))
        __builtin_trap();
    return 0;
}
