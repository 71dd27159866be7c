// Loaded into the player under test (LD_PRELOAD): holds one open the test chose until the test
// lets it go, with no right beyond the user's own. The rule file named by ZQ_OPEN_HOLD (written
// by the test, see OpenGate.h) says which: "<generation> <writes> <folder> <thread> <socket>
// <path>" — the first open of path (or, with folder 1, of the folder or anything below it; with
// writes 1, only an open that may write) by a thread of that name. The holding thread connects
// to the test's socket (an abstract name), says "held <path>" and waits for its "go" (or the
// test's end) before the open goes on. Every other open passes at once.
//
// It runs inside open calls of any thread, before and beside the sanitizers' runtime: no
// allocation and raw system calls for its own file work.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>

namespace
{

constexpr size_t kPathMax = 4096;

// The generation of the last rule this process held an open for: a rule holds one open only.
// Any thread, atomic.
std::atomic<long> gUsedGeneration { 0 };

// The rule file's name (empty: no rule), taken from the environment once at load: the program may
// change its environment later, from any thread. Written before main, read by any thread.
char gRuleFile[kPathMax] = {};

__attribute__((constructor)) void takeRuleFile()
{
    const char* file = getenv("ZQ_OPEN_HOLD");
    if (file != nullptr && strlen(file) < sizeof gRuleFile)
        strcpy(gRuleFile, file);
}

struct Rule {
    long generation = 0;
    bool writes = false;
    bool folder = false;
    char thread[32] = {};
    char socket[108] = {};
    char path[kPathMax] = {};
};

// Reads the next space-ended word of text at *at into out (at most size - 1 bytes).
bool word(const char* text, size_t* at, char* out, size_t size)
{
    size_t n = 0;
    while (text[*at] != '\0' && text[*at] != ' ' && text[*at] != '\n') {
        if (n + 1 >= size)
            return false;
        out[n++] = text[(*at)++];
    }
    out[n] = '\0';
    if (text[*at] == ' ')
        ++*at;
    return n > 0;
}

bool readRule(Rule* rule)
{
    if (gRuleFile[0] == '\0')
        return false;
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, gRuleFile, O_RDONLY | O_CLOEXEC));
    if (fd < 0)
        return false;
    char text[kPathMax + 256];
    size_t got = 0;
    for (ssize_t n;
         got + 1 < sizeof text && (n = syscall(SYS_read, fd, text + got, sizeof text - 1 - got)) > 0;)
        got += static_cast<size_t>(n);
    syscall(SYS_close, fd);
    text[got] = '\0';
    char number[24];
    size_t at = 0;
    if (!word(text, &at, number, sizeof number))
        return false;
    rule->generation = strtol(number, nullptr, 10);
    if (!word(text, &at, number, sizeof number))
        return false;
    rule->writes = number[0] == '1';
    if (!word(text, &at, number, sizeof number))
        return false;
    rule->folder = number[0] == '1';
    if (!word(text, &at, rule->thread, sizeof rule->thread)
        || !word(text, &at, rule->socket, sizeof rule->socket))
        return false;
    // The path is the rest of the line: it may hold spaces.
    size_t n = 0;
    while (text[at] != '\0' && text[at] != '\n' && n + 1 < sizeof rule->path)
        rule->path[n++] = text[at++];
    rule->path[n] = '\0';
    return n > 0;
}

// path as an absolute one (relative to dirfd), or false when it cannot be told.
bool absolute(int dirfd, const char* path, char* out)
{
    if (path[0] == '/') {
        if (strlen(path) >= kPathMax)
            return false;
        strcpy(out, path);
        return true;
    }
    size_t n = 0;
    if (dirfd == AT_FDCWD) {
        if (getcwd(out, kPathMax) == nullptr)
            return false;
        n = strlen(out);
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t got = readlink(link, out, kPathMax - 1);
        if (got <= 0)
            return false;
        n = static_cast<size_t>(got);
    }
    if (n + 1 + strlen(path) >= kPathMax)
        return false;
    out[n] = '/';
    strcpy(out + n + 1, path);
    return true;
}

bool matches(const Rule& rule, const char* path)
{
    const size_t n = strlen(rule.path);
    if (strcmp(path, rule.path) == 0)
        return true;
    return rule.folder && strncmp(path, rule.path, n) == 0 && path[n] == '/';
}

// Holds the calling thread when the rule names this open; returns once the test lets it go.
void holdIfChosen(int dirfd, const char* path, bool mayWrite)
{
    if (path == nullptr)
        return;
    Rule rule;
    if (!readRule(&rule) || rule.generation <= gUsedGeneration.load() || (rule.writes && !mayWrite))
        return;
    char thread[32] = {};
    if (prctl(PR_GET_NAME, thread) != 0 || strcmp(thread, rule.thread) != 0)
        return;
    char full[kPathMax];
    if (!absolute(dirfd, path, full) || !matches(rule, full))
        return;
    long used = gUsedGeneration.load();
    do {
        if (used >= rule.generation)
            return;
    } while (!gUsedGeneration.compare_exchange_weak(used, rule.generation));
    const int fd = static_cast<int>(syscall(SYS_socket, AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd < 0)
        return;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const size_t nameLength = strlen(rule.socket);
    // An abstract name: its first byte is 0.
    memcpy(address.sun_path + 1, rule.socket, nameLength);
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + nameLength);
    if (syscall(SYS_connect, fd, &address, length) == 0) {
        char said[kPathMax + 8] = "held ";
        strncat(said, full, kPathMax - 1);
        strcat(said, "\n");
        syscall(SYS_sendto, fd, said, strlen(said), MSG_NOSIGNAL, nullptr, 0);
        // Any answer, an error or the test's end lets the open go on.
        char answer[4];
        while (syscall(SYS_read, fd, answer, sizeof answer) < 0) { }
    }
    syscall(SYS_close, fd);
}

bool writes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0
        || (flags & O_TMPFILE) == O_TMPFILE;
}

bool needsMode(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Each C entry point a program or library can open a file through.
extern "C" {

#define ZQ_MODE_ARG(flags)                                                                                   \
    mode_t mode = 0;                                                                                         \
    if (needsMode(flags)) {                                                                                  \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        mode = static_cast<mode_t>(va_arg(args, int));                                                       \
        va_end(args);                                                                                        \
    }

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(AT_FDCWD, path, writes(flags));
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(AT_FDCWD, path, writes(flags));
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int dirfd, const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(dirfd, path, writes(flags));
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(dirfd, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int dirfd, const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(dirfd, path, writes(flags));
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    return next(dirfd, path, flags, mode);
}

// The checked forms a program built with _FORTIFY_SOURCE calls.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    holdIfChosen(AT_FDCWD, path, writes(flags));
    static const auto next = real<int (*)(const char*, int)>("__open_2");
    return next(path, flags);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    holdIfChosen(AT_FDCWD, path, writes(flags));
    static const auto next = real<int (*)(const char*, int)>("__open64_2");
    return next(path, flags);
}

__attribute__((visibility("default"))) int __openat_2(int dirfd, const char* path, int flags)
{
    holdIfChosen(dirfd, path, writes(flags));
    static const auto next = real<int (*)(int, const char*, int)>("__openat_2");
    return next(dirfd, path, flags);
}

// The C and C++ libraries' streams open through these (their own opens are internal calls).
__attribute__((visibility("default"))) FILE* fopen(const char* path, const char* how)
{
    holdIfChosen(AT_FDCWD, path, how != nullptr && strpbrk(how, "wa+") != nullptr);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, how);
}

__attribute__((visibility("default"))) FILE* fopen64(const char* path, const char* how)
{
    holdIfChosen(AT_FDCWD, path, how != nullptr && strpbrk(how, "wa+") != nullptr);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, how);
}

} // extern "C"
