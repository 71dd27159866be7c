// Fuzzes the link a web page starts the player with ("tallowmersgp:" and percent-encoded JSON).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

#include "PlrFuzzSupport.h"
#include "plr/main/PlrCmdLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    plrfuzz::setUp();
    QString url = "tallowmersgp:" + QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    PlrUrlStart start = plrParseUrlStart(url, [](const std::string& name) { return name == "Nougat64"; });
    if (start.outcome != PlrUrlStart::Outcome::Install)
        return 0;
    // Whatever the page wrote, only an install of a well-formed (or no) package into the
    // known instance comes out.
    const QStringList& a = start.arguments;
    if (a.size() != 9 || a[2] != "Nougat64" || a[4] != "installApp" || a[8] != "com.android.vending")
        __builtin_trap();
    if (!a[6].isEmpty() && !plrIsValidPackageName(a[6].toStdString()))
        __builtin_trap();
    return 0;
}
