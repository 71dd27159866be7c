// The file logger: per-module levels, record lines, the tag column and the log file's rotation.
#include "xpl/Xlog.h"

#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/XlogSink.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/time/Xtime.h"

XLOG_MODULE(XLOG_MOD_XLOG);

// Set by xlogLibInit at start-up, before any other thread logs; read by every thread's log call.
XlogLogger xlogProcessLogger = { xlogIsEnabled, xlogWrite };

namespace
{

constexpr size_t kRecordBuffer = 4096;
constexpr size_t kMaxLine = 4093; // characters before the newline, the stamp included
// What the record may take after the stamp, newline excluded.
constexpr size_t kMaxRest = kMaxLine - kXlogStampLength;
constexpr const char* kDefaultLevels = "*:I XMEM:D";
// Written in place of a message whose format or arguments could not be formatted.
constexpr const char* kUnformattable = "<message could not be formatted>";

// clang-format off
constexpr const char* kLevelLetters[] = { "E", "W", "I", "D", "V" };

// clang-format off
constexpr const char* kModuleNames[] = {
    "AGA", "APPC", "AUD", "BRIDGE", "CAM", "CLD", "CONF", "CSM", "DCRD", "GCALL", "GR", "GRM",
    "HCALL", "HVUTL", "HST", "IMAP", "IMGD", "INP", "IPC", "KMM", "MIM", "MNS", "PGA", "PGAIPC",
    "PLR", "SER", "UI", "UTL", "VMMGR", "VMSG", "WERH", "XCOND", "XFILE", "XLIB", "XLOCK", "XLOG",
    "XMEM", "XMUTEX", "XPROC", "XSOCK", "XSTR", "XTHR", "XTIME", "XTIMER",
};
// clang-format on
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

std::atomic<bool> gShowSource { false };
std::atomic<bool> gShowFunction { false };
std::atomic<bool> gShowLine { false };

// The tag is replaced whole under a mutex and a generation counts the changes. Each thread
// keeps a copy of the tag in a fixed buffer (nothing to destroy when the thread ends, so
// records made by other thread-exit code still work) and re-reads it only when the generation
// moved: a record costs one atomic load for its tag. Never destroyed: records may still be
// written while static objects are torn down at exit.
struct TagBox {
    std::mutex mutex;
    std::string tag;
    std::atomic<uint64_t> generation { 1 };
};

TagBox& tagBox()
{
    static TagBox* box = new TagBox;
    return *box;
}

// A forked child logs with the tag: its lock must not be held by a thread the child lacks.
void lockTagForFork()
{
    tagBox().mutex.lock();
}

void unlockTagAfterFork()
{
    tagBox().mutex.unlock();
}

[[maybe_unused]] const int gTagAtForkRegistered
    = pthread_atfork(lockTagForFork, unlockTagAfterFork, unlockTagAfterFork);

struct TagCopy {
    uint64_t generation = 0;
    size_t length = 0;
    char text[kMaxRest];
};

// The current tag, cut at kMaxRest bytes (more never fits a line anyway).
std::string_view currentTag()
{
    thread_local TagCopy copy;
    TagBox& box = tagBox();
    if (copy.generation != box.generation.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(box.mutex);
        copy.length = std::min(box.tag.size(), sizeof copy.text);
        memcpy(copy.text, box.tag.data(), copy.length);
        copy.generation = box.generation.load(std::memory_order_relaxed);
    }
    return std::string_view(copy.text, copy.length);
}

// The process and thread id columns of the calling thread ("%-5d %-5d "), made once per
// thread because each id is a system call. A forked child has another fork generation, so
// its threads make theirs once more.
struct ThreadIds {
    int generation = -1;
    size_t length = 0;
    char text[32];
};

const ThreadIds& callerIds()
{
    thread_local ThreadIds ids;
    int generation = xlogForkGeneration();
    if (ids.generation != generation) {
        int n = snprintf(
            ids.text, sizeof ids.text, "%-5d %-5d ", static_cast<int>(getpid()), static_cast<int>(gettid()));
        ids.length = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof ids.text - 1);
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

int64_t realtimeNs()
{
    timespec ts {};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

long currentZoneOffsetSec()
{
    xtimeTzset();
    time_t now = time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

// Appends printf output at *pos, never past kMaxRest; *pos becomes kMaxRest when cut.
void appendColumn(char* buffer, size_t* pos, const char* format, ...) __attribute__((format(printf, 3, 4)));
void appendColumn(char* buffer, size_t* pos, const char* format, ...)
{
    if (*pos >= kMaxRest)
        return;
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer + *pos, kMaxRest + 1 - *pos, format, args);
    va_end(args);
    *pos = (n < 0 || *pos + static_cast<size_t>(n) >= kMaxRest) ? kMaxRest : *pos + n;
}

// Appends text at *pos, cut at kMaxRest.
void appendText(char* buffer, size_t* pos, std::string_view text)
{
    size_t n = std::min(text.size(), kMaxRest - std::min(*pos, kMaxRest));
    memcpy(buffer + *pos, text.data(), n);
    *pos += n;
}

// The header after the stamp, as " %-5d %-5s %-6s %s %-1s: " makes it (process id, thread id,
// module, tag, level), then the optional columns. Built by copying: it is made under the
// callers' locks.
size_t formatHeader(
    char* buffer, int level, int moduleId, const char* sourcePath, const char* function, int line)
{
    const ThreadIds& ids = callerIds();
    size_t pos = 0;
    appendText(buffer, &pos, " ");
    appendText(buffer, &pos, std::string_view(ids.text, ids.length));
    std::string_view module = kModuleNames[moduleId];
    appendText(buffer, &pos, module);
    appendText(buffer, &pos, std::string_view("      ", module.size() < 6 ? 6 - module.size() : 0));
    appendText(buffer, &pos, " ");
    appendText(buffer, &pos, currentTag());
    appendText(buffer, &pos, " ");
    appendText(buffer, &pos, kLevelLetters[level]);
    appendText(buffer, &pos, ": ");
    if (gShowSource.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%s ", baseName(sourcePath ? sourcePath : ""));
    if (gShowFunction.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%s ", function ? function : "");
    if (gShowLine.load(std::memory_order_relaxed))
        appendColumn(buffer, &pos, "%d | ", line);
    return pos;
}

bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

// Code points that would let a message start a line, or turn the text around, in a viewer that
// reads the log as Unicode: C1 controls (NEL among them), the line and paragraph separators,
// and the bidirectional embeddings, overrides and isolates.
bool isUnsafeCodePoint(uint32_t cp)
{
    return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E)
        || (cp >= 0x2066 && cp <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at text (at most length bytes) and its code
// point; 0 when the bytes there are not one (a stray, overlong, surrogate or cut sequence).
size_t decodeUtf8(const unsigned char* text, size_t length, uint32_t* cp)
{
    unsigned char lead = text[0];
    size_t size;
    uint32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        min = 0x80;
        *cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        min = 0x800;
        *cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        min = 0x10000;
        *cp = lead & 0x07;
    } else {
        return 0;
    }
    if (size > length)
        return 0;
    for (size_t i = 1; i < size; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        *cp = (*cp << 6) | (text[i] & 0x3F);
    }
    if (*cp < min || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF))
        return 0;
    return size;
}

bool needsEscaping(const char* text, size_t length)
{
    return std::any_of(text, text + length, [](char c) {
        unsigned char byte = static_cast<unsigned char>(c);
        return isControl(byte) || byte >= 0x80;
    });
}

// Copies text into out (at most room bytes) with every control character written as an
// escape ("\n", "\r", "\t", else "\xHH"), every byte that is not part of well-formed UTF-8
// as "\xHH", and the code points of isUnsafeCodePoint as "\uHHHH", so a message can never
// start a line of its own, in a byte viewer or a Unicode one; other UTF-8 is kept. An escape or
// a character that does not fit whole is left out. Returns the bytes written.
size_t copyEscaped(const char* text, size_t length, char* out, size_t room)
{
    static const char kHex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t pos = 0;
    for (size_t i = 0; i < length;) {
        unsigned char c = bytes[i];
        char escape[6];
        size_t escapeLength = 0;
        size_t consumed = 1;
        uint32_t cp = 0;
        if (c < 0x80 && !isControl(c)) {
            if (pos == room)
                break;
            out[pos++] = static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80 && (consumed = decodeUtf8(bytes + i, length - i, &cp)) != 0 && !isUnsafeCodePoint(cp)) {
            if (pos + consumed > room)
                break;
            memcpy(out + pos, bytes + i, consumed);
            pos += consumed;
            i += consumed;
            continue;
        }
        escape[0] = '\\';
        if (consumed > 1) {
            escape[1] = 'u';
            for (int nibble = 0; nibble < 4; ++nibble)
                escape[2 + nibble] = kHex[(cp >> (12 - 4 * nibble)) & 0xF];
            escapeLength = 6;
        } else if (c == '\n' || c == '\r' || c == '\t') {
            consumed = 1;
            escape[1] = c == '\n' ? 'n' : c == '\r' ? 'r' : 't';
            escapeLength = 2;
        } else {
            consumed = 1; // a control, or a byte outside well-formed UTF-8
            escape[1] = 'x';
            escape[2] = kHex[c >> 4];
            escape[3] = kHex[c & 0xF];
            escapeLength = 4;
        }
        if (pos + escapeLength > room)
            break;
        memcpy(out + pos, escape, escapeLength);
        pos += escapeLength;
        i += consumed;
    }
    return pos;
}

// The message after the header at buffer + pos, escaped and cut so the line stays within
// kMaxRest; returns the new end. A message that ends in a newline keeps it as its line end.
// Formatted straight into the line; only a message holding control characters or bytes past
// ASCII is copied once more to escape them.
size_t appendMessage(char* buffer, size_t pos, const char* format, va_list args)
{
    if (!format || pos >= kMaxRest)
        return pos;
    char* out = buffer + pos;
    const size_t room = kMaxRest - pos;
    int n = vsnprintf(out, room + 1, format, args); // room + 1: the NUL may take the newline's place
    if (n < 0) {
        // Never what vsnprintf left behind: it need not be defined.
        size_t length = std::min(strlen(kUnformattable), room);
        // The caller ends the record by its length and a newline, not by a NUL.
        memcpy(out, kUnformattable, length); // NOLINT(bugprone-not-null-terminated-result)
        return pos + length;
    }
    size_t length = std::min(static_cast<size_t>(n), room);
    if (length > 0 && out[length - 1] == '\n' && static_cast<size_t>(n) <= room)
        --length; // the record's own line end, added by the caller
    if (!needsEscaping(out, length))
        return pos + length;
    char raw[kRecordBuffer];
    memcpy(raw, out, length);
    return pos + copyEscaped(raw, length, out, room);
}

// FATAL and EXCEPTION lines announce that the process may stop: they are written before the
// call returns.
bool isUrgent(const char* message, size_t length)
{
    std::string_view text(message, length);
    return text.starts_with("FATAL") || text.starts_with("EXCEPTION");
}

int openLogFile(const std::string& path)
{
    XfileHandle file = XFILE_INVALID;
    if (!path.empty()) {
        xlogSinkFlush(); // what is queued belongs to the file it was written for
        xlogRotateIfLarge(path);
        int err = xfileOpen(&file, path, XFILE_MODE_APPEND);
        if (err)
            return err;
    }
    xlogSinkUseFile(file, path);
    return XERR_SUCCESS;
}

// Control characters in the tag would let it start lines of its own too.
std::string escapedTag(const std::string& tag)
{
    std::string out(tag.size() * 6, '\0');
    out.resize(copyEscaped(tag.data(), tag.size(), out.data(), out.size()));
    return out;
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
    xlogSinkSetZone(currentZoneOffsetSec());
    XLOGD("xlog lib init done.");
    return XERR_SUCCESS;
}

bool xlogFlush()
{
    return xlogSinkFlush();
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
    std::string fresh = escapedTag(tag);
    TagBox& box = tagBox();
    std::lock_guard<std::mutex> lock(box.mutex);
    box.tag.swap(fresh);
    box.generation.fetch_add(1, std::memory_order_release);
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
    int64_t now = realtimeNs();
    char buffer[kRecordBuffer];
    size_t header = formatHeader(buffer, level, moduleId, sourcePath, function, line);
    va_list args;
    va_start(args, format);
    size_t length = appendMessage(buffer, header, format, args);
    va_end(args);
    bool urgent = isUrgent(buffer + header, length - header);
    buffer[length++] = '\n';
    return xlogSinkPut(now, buffer, length, urgent);
}
