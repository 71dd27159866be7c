// What the player's fuzz targets share: a silent logger and a dispatch that reads every
// decoded request argument the way a handler would.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "conf/Conf.h"

#include "common/QuietLog.h"
#include "ipc/IpcPacket.h"
#include "plr/main/PlrDec.h"
#include "xpl/Xlog.h"

namespace plrfuzz
{

// Reads every decoded value, so a bad pointer or count shows up.
inline uint64_t touchArguments(uint32_t opcode, const IpcArgs& args)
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

// The configuration file of a player whose server runs: this instance and a sibling, so the
// sibling-state messages reach their configuration check.
constexpr char kTwoInstances[] = "wyr.instance.Pie64.dpi=\"320\"\nwyr.instance.Nougat64.dpi=\"240\"\n";

// The configuration store loaded from a file of those lines, with Pie64 the current instance.
inline void loadConfiguration(const char* lines = kTwoInstances)
{
    char dir[] = "/tmp/plrfuzz-XXXXXX";
    if (!mkdtemp(dir))
        abort();
    std::string path = std::string(dir) + "/tallowmers.conf";
    FILE* file = fopen(path.c_str(), "w");
    if (!file)
        abort();
    fputs(lines, file);
    fclose(file);
    if (confInit(path, false) != 0 || confSetCurrentInstance("Pie64") != 0)
        abort();
}

// Once per process: no log output, requests go to touchArguments instead of the handlers.
inline void setUp()
{
    static const bool ready = [] {
        zqtest::silenceLog();
        loadConfiguration();
        plrSetRequestDispatch(touchArguments);
        return true;
    }();
    (void)ready;
}

} // namespace plrfuzz
