// The sweep of the temporary files that replacing writers left when they died.
#include "xpl/file/XfileReplace.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_XFILE);

namespace
{

constexpr int64_t kNsPerSecond = 1'000'000'000;
// How far a process's start time as read here may be off (clock ticks, two clock readings): a
// pid is taken for used again only when its process started later than this after the write.
constexpr int64_t kStartUncertaintyNs = kNsPerSecond;

int64_t nanoseconds(const timespec& t)
{
    return int64_t(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

// Digits as std::to_string writes a number: no sign, no leading zero.
bool isNumber(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos
        && (text.size() == 1 || text[0] != '0');
}

// The writer's process id in a temporary file's name "<file>-temp-<pid>-<n>"; 0 when the name
// is not one.
pid_t writerOf(std::string_view name)
{
    const size_t mark = name.rfind(kXfileReplaceTempMark);
    if (mark == std::string_view::npos || mark == 0)
        return 0;
    const std::string_view rest = name.substr(mark + kXfileReplaceTempMark.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !isNumber(rest.substr(0, dash)) || !isNumber(rest.substr(dash + 1)))
        return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    return error == std::errc() && pid > 0 ? pid : 0;
}

// When the process started, on the wall clock in nanoseconds; nothing when it cannot be read.
std::optional<int64_t> processStart(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // The command name in parentheses may hold blanks; the start time (clock ticks after the
    // boot) is the 22nd field, the 20th after the name.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int i = 0; i < 20; ++i)
        fields >> field;
    uint64_t ticks = 0;
    const long hz = sysconf(_SC_CLK_TCK);
    timespec sinceBoot {}, now {};
    if (!fields || std::from_chars(field.data(), field.data() + field.size(), ticks).ec != std::errc()
        || hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0
        || clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    const int64_t startedAfterBoot
        = int64_t(ticks / hz) * kNsPerSecond + int64_t(ticks % hz) * kNsPerSecond / hz;
    return nanoseconds(now) - nanoseconds(sinceBoot) + startedAfterBoot;
}

// Whether the process of that pid may be the one that last wrote the file at writtenNs.
bool writerMayRun(pid_t pid, int64_t writtenNs)
{
    if (kill(pid, 0) != 0 && errno == ESRCH)
        return false;
    // A process that started after the write did not make the file: its pid was used again.
    // One whose start cannot be read (it may just have ended) is given the benefit of the doubt.
    const std::optional<int64_t> started = processStart(pid);
    return !started || *started <= writtenNs + kStartUncertaintyNs;
}

} // namespace

int xfileReplaceSweep(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    const int fd = dirfd(dir);
    int removed = 0;
    while (const dirent* entry = readdir(dir)) {
        const pid_t pid = writerOf(entry->d_name);
        struct stat file {
        };
        // The writer makes regular files only: a link or a folder of such a name is not its.
        if (pid == 0 || fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode))
            continue;
        if (writerMayRun(pid, nanoseconds(file.st_mtim))) {
            XLOGI("xfileReplaceSweep: %s/%s kept: process %d may still write it", folder.c_str(),
                entry->d_name, static_cast<int>(pid));
            continue;
        }
        if (unlinkat(fd, entry->d_name, 0) != 0) {
            // Another start sweeping the same folder may have been first.
            if (errno == ENOENT)
                continue;
            const int err = xerrFromErrno(errno);
            XLOGW("xfileReplaceSweep: %s/%s not removed, err = %d [%s]", folder.c_str(), entry->d_name, err,
                xerrToString(err).c_str());
            continue;
        }
        ++removed;
        XLOGI("xfileReplaceSweep: removed %s/%s, left by process %d, which is gone", folder.c_str(),
            entry->d_name, static_cast<int>(pid));
    }
    closedir(dir);
    return removed;
}
