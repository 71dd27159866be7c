// The size lines of a process's status (/proc/<pid>/status), for the tests and benchmarks that
// watch a process's memory.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace zqtest
{

// The line key ("VmRSS", "VmHWM") of the status of process pid, in kB; -1 when it cannot be read
// (the process is gone, or has no such line).
inline long statusKb(long pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = key + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(prefix, 0) != 0)
            continue;
        const char* number = line.c_str() + prefix.size();
        char* end = nullptr;
        const long kb = std::strtol(number, &end, 10);
        return end == number ? -1 : kb;
    }
    return -1;
}

} // namespace zqtest
