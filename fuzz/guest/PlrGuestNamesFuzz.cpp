// Fuzzes the names and text the guest hands the host: a path below the shared folder, a base
// name, and clipboard text cut for the guest.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "PlrFuzzSupport.h"
#include "plr/guest/PlrFiles.h"
#include "utl/UtlSafeNames.h"

namespace
{

namespace fs = std::filesystem;

// A small tree in memory, removed at exit: a file, a folder with a file, and links from the
// folder to a file beside it and to its parent.
struct Tree {
    std::string top = "/dev/shm/plr-names-fuzz-" + std::to_string(getpid());
    std::string root = top + "/shared";
    Tree()
    {
        std::error_code ec;
        fs::create_directories(root + "/dir/sub", ec);
        for (const std::string& file :
            { root + "/file.txt", root + "/dir/sub/deep.txt", top + "/outside.txt" })
            if (FILE* f = std::fopen(file.c_str(), "w"))
                std::fclose(f);
        fs::create_symlink(top + "/outside.txt", root + "/dir/out", ec);
        fs::create_symlink(top, root + "/up", ec);
    }
    ~Tree()
    {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
};

const Tree& tree()
{
    static const Tree t;
    return t;
}

bool isValidUtf8(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), int(bytes.size())).toUtf8() == QByteArray::fromStdString(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plrfuzz::setUp();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Whatever the guest names, a resolved path is an existing entry strictly inside the
    // folder, reached without a link.
    const std::string resolved = utlConfinedPath(tree().root, bytes);
    if (!resolved.empty()) {
        const std::string canonicalRoot = fs::canonical(tree().root).string();
        if (resolved.rfind(canonicalRoot + "/", 0) != 0 || fs::canonical(resolved).string() != resolved)
            __builtin_trap();
    }
    if (plrIsGuestBaseName(bytes) && bytes.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        __builtin_trap();

    // Clipboard text: a whole-character prefix within both limits.
    const QString text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    const int maxChars = size > 0 ? data[0] % 64 : 0;
    const size_t maxBytes = size > 1 ? data[1] % 64 : 0;
    const std::string cut = plrClipboardTextForGuest(text, maxChars, maxBytes);
    if (cut.size() > maxBytes || !isValidUtf8(cut) || text.toUtf8().toStdString().rfind(cut, 0) != 0)
        __builtin_trap();
    return 0;
}
