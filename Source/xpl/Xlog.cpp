// The file logger: per-module levels, record lines, the tag column and start-up rotation.
#include "xpl/Xlog.h"

#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xstr.h"
#include "xpl/Xtime.h"

XLOG_MODULE(XLOG_MOD_XLOG);

XlogLogger xlogProcessLogger = { xlogIsEnabled, xlogWrite };

namespace
{

constexpr size_t kRecordBuffer = 4096;
constexpr size_t kMaxLine = 4093; // characters before the newline
constexpr size_t kHeaderLimit = kMaxLine + 1; // bytes the header may take
constexpr int64_t kRotateAbove = 0x9FFFFF;
constexpr const char* kDefaultLevels = "*:I XMEM:D";

constexpr const char* kLevelLetters[] = { "E", "W", "I", "D", "V" };

// clang-format off
constexpr const char* kModuleNames[] = {
    "AGA", "APPC", "AUD", "BRIDGE", "CAM", "CLD", "CONF", "CSM", "DCRD", "GCALL", "GR", "GRM",
    "HCALL", "HVUTL", "HST", "IMAP", "IMGD", "INP", "IPC", "KMM", "MIM", "MNS", "PGA", "PGAIPC",
    "PLR", "SER", "UI", "UTL", "VMMGR", "VMSG", "WERH", "XCOND", "XFILE", "XLIB", "XLOCK", "XLOG",
    "XMEM", "XMUTEX", "XPROC", "XSOCK", "XSTR", "XTHR", "XTIME", "XTIMER",
};
// clang-format on
static_assert(std::size(kModuleNames) == XLOG_MOD_COUNT);

// Levels change at any time from any thread; relaxed atomics cost a plain load to read. They
// start at the default levels, so records before xlogLibInit follow them too.
constexpr int defaultLevel(size_t moduleId)
{
    return moduleId == XLOG_MOD_XMEM ? XLOG_LEVEL_D : XLOG_LEVEL_I;
}

template <size_t... Ids> struct LevelTable {
    std::atomic<int> levels[sizeof...(Ids)] = { defaultLevel(Ids)... };
};

template <size_t... Ids>
LevelTable<Ids...> levelTableFor(std::index_sequence<Ids...>); // only named in decltype

constinit decltype(levelTableFor(std::make_index_sequence<XLOG_MOD_COUNT>())) gLevelTable;
std::atomic<int> (&gLevels)[XLOG_MOD_COUNT] = gLevelTable.levels;

// Module-level file-logger state. The descriptor is XFILE_INVALID while records go to
// standard output.
std::atomic<XfileHandle> gFile { XFILE_INVALID };
std::atomic<long> gZoneOffsetSec { 0 };
std::atomic<bool> gShowSource { false };
std::atomic<bool> gShowFunction { false };
std::atomic<bool> gShowLine { false };

// The tag is swapped whole under a mutex; a writer keeps its own reference for the record, so
// a change on another thread never frees text in use. Never destroyed: records may still be
// written while static objects are torn down at exit.
struct TagBox {
    std::mutex mutex;
    std::shared_ptr<const std::string> tag = std::make_shared<const std::string>();
};

TagBox& tagBox()
{
    static TagBox* box = new TagBox;
    return *box;
}

std::shared_ptr<const std::string> currentTag()
{
    TagBox& box = tagBox();
    std::lock_guard<std::mutex> lock(box.mutex);
    return box.tag;
}

// Process and thread ids of the calling thread, cached because each id is a system call. A
// forked child bumps the generation, so its threads fetch their new ids once.
std::atomic<int> gForkGeneration { 0 };

struct ThreadIds {
    int generation = -1;
    pid_t pid = 0;
    pid_t tid = 0;
};

void onForkChild()
{
    gForkGeneration.fetch_add(1, std::memory_order_relaxed);
}

[[maybe_unused]] const int gAtForkRegistered = pthread_atfork(nullptr, nullptr, onForkChild);

const ThreadIds& callerIds()
{
    thread_local ThreadIds ids;
    int generation = gForkGeneration.load(std::memory_order_relaxed);
    if (ids.generation != generation) {
        ids.pid = getpid();
        ids.tid = gettid();
        ids.generation = generation;
    }
    return ids;
}

bool validModule(int moduleId)
{
    return static_cast<unsigned>(moduleId) < XLOG_MOD_COUNT;
}

bool validLevel(int level)
{
    return static_cast<unsigned>(level) < std::size(kLevelLetters);
}

void resetLevels()
{
    for (std::atomic<int>& level : gLevels)
        level.store(XLOG_LEVEL_I, std::memory_order_relaxed);
}

// A source path's base name; our own sources use "/", Windows-built callers "\".
const char* baseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }
    return base;
}

// "2026-03-02 14:05:09.042+0100": local wall-clock time with milliseconds and zone suffix.
void formatStamp(char* out, size_t size)
{
    int64_t now = xtimeNowUs();
    char seconds[32];
    xtimeFormat(seconds, sizeof seconds, "%Y-%m-%d %H:%M:%S", now);
    long offset = gZoneOffsetSec.load(std::memory_order_relaxed);
    long magnitude = offset < 0 ? -offset : offset;
    // A zone at or behind UTC prints "-": UTC itself is "-0000".
    snprintf(out, size, "%s.%03d%c%02ld%02ld", seconds, static_cast<int>((now / 1000) % 1000),
        offset > 0 ? '+' : '-', magnitude / 3600, (magnitude % 3600) / 60);
}

long currentZoneOffsetSec()
{
    xtimeTzset();
    time_t now = time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

// Appends printf output at *pos, never past kHeaderLimit; *pos becomes kHeaderLimit when cut.
void appendColumn(char* buffer, size_t* pos, const char* format, ...) __attribute__((format(printf, 3, 4)));
void appendColumn(char* buffer, size_t* pos, const char* format, ...)
{
    if (*pos >= kHeaderLimit)
        return;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer + *pos, kHeaderLimit - *pos, format, args);
    va_end(args);
    *pos = (n < 0 || *pos + static_cast<size_t>(n) >= kHeaderLimit) ? kHeaderLimit : *pos + n;
}

size_t formatPrefix(
    char* buffer, int level, int moduleId, const char* sourcePath, const char* function, int line)
{
    char stamp[64];
    formatStamp(stamp, sizeof stamp);
    const ThreadIds& ids = callerIds();
    char threadId[24];
    snprintf(threadId, sizeof threadId, "%d", static_cast<int>(ids.tid));
    std::shared_ptr<const std::string> tag = currentTag();
    size_t pos = 0;
    appendColumn(buffer, &pos, "%s %-5d %-5s %-6s %s %-1s: ", stamp, static_cast<int>(ids.pid), threadId,
        kModuleNames[moduleId], tag->c_str(), kLevelLetters[level]);
    if (gShowSource.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%s ", baseName(sourcePath ? sourcePath : ""));
    if (gShowFunction.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%s ", function ? function : "");
    if (gShowLine.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%d | ", line);
    return pos;
}

void rotate(const std::string& path)
{
    int64_t size = 0;
    if (xfileGetSizeByPath(path, &size) != 0 || size <= kRotateAbove)
        return;
    std::string first = path + ".1";
    if (xfileExists(first) == 0)
        xfileMove(first, path + ".2");
    xfileMove(path, first);
}

int openLogFile(const std::string& path)
{
    XfileHandle file = XFILE_INVALID;
    if (!path.empty()) {
        rotate(path);
        int err = xfileOpen(&file, path, XFILE_MODE_APPEND);
        if (err)
            return err;
    }
    XfileHandle old = gFile.exchange(file);
    if (old != XFILE_INVALID)
        xfileClose(&old);
    return XERR_SUCCESS;
}

} // namespace

int xlogLibInit(const XlogLogger* logger, const std::string& logPath)
{
    if (logger) {
        if (!logger->isEnabled || !logger->log)
            return XERR_INVAL;
        xlogProcessLogger = *logger;
        XLOGD("xlog inited using logger");
        return XERR_SUCCESS;
    }
    int err = openLogFile(logPath);
    if (err)
        return err;
    xlogProcessLogger = XlogLogger { xlogIsEnabled, xlogWrite };
    resetLevels();
    xlogSetLevels(kDefaultLevels);
    gZoneOffsetSec.store(currentZoneOffsetSec(), std::memory_order_relaxed);
    XLOGD("xlog lib init done.");
    return XERR_SUCCESS;
}

int xlogSetLevels(const std::string& spec)
{
    XLOGD("Change log levels with: %s", spec.c_str());
    for (const std::string& token : xstrSplit(spec, " ")) {
        std::vector<std::string> parts = xstrSplit(token, ":");
        if (parts.size() != 2 || parts[1].empty())
            return XERR_INVAL;
        // Only the first letter counts: "I", "Info" and "I2" all mean I.
        int level = -1;
        for (size_t i = 0; i < std::size(kLevelLetters); ++i) {
            if (parts[1][0] == kLevelLetters[i][0])
                level = static_cast<int>(i);
        }
        if (level < 0)
            return XERR_INVAL;
        bool all = parts[0] == "*";
        for (int id = 0; id < XLOG_MOD_COUNT; ++id) {
            if (all || parts[0] == kModuleNames[id])
                gLevels[id].store(level, std::memory_order_relaxed);
        }
    }
    return XERR_SUCCESS;
}

void xlogSetTag(const std::string& tag)
{
    auto fresh = std::make_shared<const std::string>(tag);
    TagBox& box = tagBox();
    std::lock_guard<std::mutex> lock(box.mutex);
    box.tag.swap(fresh); // writers holding the old text keep it alive until they finish
}

void xlogSetRecordOptions(bool sourceFile, bool function, bool line)
{
    gShowSource.store(sourceFile, std::memory_order_relaxed);
    gShowFunction.store(function, std::memory_order_relaxed);
    gShowLine.store(line, std::memory_order_relaxed);
}

int xlogIsEnabled(int moduleId, int level)
{
    return validModule(moduleId) && gLevels[moduleId].load(std::memory_order_relaxed) >= level;
}

int xlogWrite(
    int level, int moduleId, const char* sourcePath, const char* function, int line, const char* format, ...)
{
    if (!validModule(moduleId) || !validLevel(level))
        return 0;
    char buffer[kRecordBuffer];
    size_t pos = formatPrefix(buffer, level, moduleId, sourcePath, function, line);
    size_t length = kMaxLine;
    if (pos <= kMaxLine && format) {
        va_list args;
        va_start(args, format);
        int n = vsnprintf(buffer + pos, kHeaderLimit - pos, format, args);
        va_end(args);
        if (n >= 0 && pos + static_cast<size_t>(n) <= kMaxLine)
            length = pos + n;
    } else if (pos <= kMaxLine) {
        length = pos;
    }
    if (length == 0 || buffer[length - 1] != '\n')
        buffer[length++] = '\n';

    XfileHandle file = gFile.load(std::memory_order_acquire);
    if (file == XFILE_INVALID)
        file = STDOUT_FILENO;
    uint64_t written = 0;
    if (xfileWriteSome(&file, buffer, static_cast<int>(length), &written) != 0)
        return 0;
    return static_cast<int>(written);
}
