// Loaded into the player under test (LD_PRELOAD): holds one open or sync the test chose until the
// test lets it go, with no right beyond the user's own. The rule file named by ZQ_OPEN_HOLD
// (written by the test, see OpenGate.h) says which: "<generation> <call> <folder> <thread>
// <socket> <path>" — the first call of that kind (0: an open, 1: the sync of a written file, its
// bytes all there) on path (or, with folder 1, on the folder or anything below it) by a thread of
// that name. The holding thread connects to the test's socket
// (an abstract name), says "held <path>" and waits for its "go" (or the test's end) before the
// call goes on. Every other call passes at once.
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

// The calls a rule holds, as the rule file numbers them.
enum class Call { open = 0, sync = 1 };

struct Rule {
    long generation = 0;
    Call call = Call::open;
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
    rule->call = number[0] == '1' ? Call::sync : Call::open;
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

// The path of an open file (an unnamed one's folder and number), or false when it cannot be told.
bool pathOf(int fd, char* out)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t got = readlink(link, out, kPathMax - 1);
    if (got <= 0)
        return false;
    out[got] = '\0';
    // A file without a name (or no longer with one) is shown with this mark at its end.
    constexpr char kDeleted[] = " (deleted)";
    const size_t n = static_cast<size_t>(got), mark = sizeof kDeleted - 1;
    if (n > mark && strcmp(out + n - mark, kDeleted) == 0)
        out[n - mark] = '\0';
    return true;
}

// Holds the calling thread when the rule names this call; returns once the test lets it go.
// An open names its path relative to dirfd; a sync names its open file (path null).
void holdIfChosen(Call call, int dirfd, const char* path, int file = -1)
{
    Rule rule;
    if (!readRule(&rule) || rule.generation <= gUsedGeneration.load())
        return;
    if (rule.call != call)
        return;
    char thread[32] = {};
    if (prctl(PR_GET_NAME, thread) != 0 || strcmp(thread, rule.thread) != 0)
        return;
    char full[kPathMax];
    const bool named
        = call == Call::sync ? pathOf(file, full) : path != nullptr && absolute(dirfd, path, full);
    if (!named || !matches(rule, full))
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
        // Any answer, an error or the test's end lets the call go on.
        char answer[4];
        while (syscall(SYS_read, fd, answer, sizeof answer) < 0) { }
    }
    syscall(SYS_close, fd);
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

// Each C entry point a program or library can open or sync a file through.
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
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int dirfd, const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(Call::open, dirfd, path);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(dirfd, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int dirfd, const char* path, int flags, ...)
{
    ZQ_MODE_ARG(flags)
    holdIfChosen(Call::open, dirfd, path);
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    return next(dirfd, path, flags, mode);
}

// The checked forms a program built with _FORTIFY_SOURCE calls.
__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<int (*)(const char*, int)>("__open_2");
    return next(path, flags);
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<int (*)(const char*, int)>("__open64_2");
    return next(path, flags);
}

__attribute__((visibility("default"))) int __openat_2(int dirfd, const char* path, int flags)
{
    holdIfChosen(Call::open, dirfd, path);
    static const auto next = real<int (*)(int, const char*, int)>("__openat_2");
    return next(dirfd, path, flags);
}

// The C and C++ libraries' streams open through these (their own opens are internal calls).
__attribute__((visibility("default"))) FILE* fopen(const char* path, const char* how)
{
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, how);
}

__attribute__((visibility("default"))) FILE* fopen64(const char* path, const char* how)
{
    holdIfChosen(Call::open, AT_FDCWD, path);
    static const auto next = real<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, how);
}

// A written file's sync: its bytes are all there, and it has not been renamed into place yet.
__attribute__((visibility("default"))) int fsync(int fd)
{
    holdIfChosen(Call::sync, AT_FDCWD, nullptr, fd);
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    holdIfChosen(Call::sync, AT_FDCWD, nullptr, fd);
    static const auto next = real<int (*)(int)>("fdatasync");
    return next(fd);
}

} // extern "C"
