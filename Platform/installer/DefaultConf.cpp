// The installer's part in a new installation: writes tallowmers.conf with every global
// property at its default and the given instances, each with every instance property.
//
// Usage: zq-defaultconf FILE INSTANCE... [--set KEY=VALUE]...
// An existing FILE is refused (the user's setup is never overwritten).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "conf/Conf.h"
#include "conf/ConfState.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE INSTANCE... [--set KEY=VALUE]...\n", argv[0]);
        return 2;
    }
    std::string path = argv[1];
    if (std::filesystem::exists(path)) {
        std::fprintf(stderr, "%s: %s exists; not overwritten\n", argv[0], path.c_str());
        return 1;
    }
    if (xplLibInit(nullptr, "") != 0 || confInit("", false) != 0)
        return 1;

    std::map<std::string, std::string> lines;
    for (const auto& [name, prop] : confState().globalDir)
        if (!prop.deprecated)
            lines["wyr." + name] = prop.defaultValue;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--set" && i + 1 < argc) {
            std::string assignment = argv[++i];
            size_t eq = assignment.find('=');
            if (eq == std::string::npos || assignment.find_first_of("\r\n\"") != std::string::npos) {
                std::fprintf(stderr, "%s: bad --set %s\n", argv[0], assignment.c_str());
                return 2;
            }
            lines[assignment.substr(0, eq)] = assignment.substr(eq + 1);
            continue;
        }
        const std::string prefix = "wyr.instance." + arg + ".";
        for (const auto& [name, prop] : confState().instanceDir)
            if (!prop.deprecated)
                lines[prefix + name] = prop.defaultValue;
    }

    std::string temp = path + "-temp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [key, value] : lines)
            out << key << "=\"" << value << "\"\n";
        if (!out)
            return 1;
    }
    std::filesystem::rename(temp, path);
    // The result must load as the player loads it.
    return confInit(path, false) == 0 ? 0 : 1;
}
