// The host questions of the utilities answered from Linux: /proc, getrandom, CPUID, malloc.
#include "utl/UtlHost.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

// Answers the host questions with Linux system calls, /proc files and the CPUID instruction. The
// functions share no state and read the system anew on each call. Failure is reported through the
// return value, and output parameters are then generally not meaningful. Here getrandom may
// deliver fewer bytes than asked or be interrupted by a signal, so the loop continues from where
// it stopped until the buffer is full.
int utlHostRandomBytes(void* buffer, size_t length)
{
    auto* out = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        ssize_t got = getrandom(out, length, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        out += got;
        length -= static_cast<size_t>(got);
    }
    return 0;
}

bool utlHostCpuid(uint32_t leaf, uint32_t regs[4])
{
#if defined(__x86_64__) || defined(__i386__)
    // Raw CPUID: the hypervisor leaves lie above the highest basic leaf, which the checked
    // helpers refuse.
    __cpuid_count(leaf, 0, regs[0], regs[1], regs[2], regs[3]);
    // True means only that the instruction ran. Callers must check the highest supported leaf
    // themselves.
    return true;
#else
    (void)leaf;
    regs[0] = regs[1] = regs[2] = regs[3] = 0;
    return false;
#endif
}

bool utlHostMemTotalBytes(uint64_t* bytes)
{
    FILE* meminfo = std::fopen("/proc/meminfo", "re");
    if (!meminfo)
        return false;
    char line[256];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, meminfo)) {
        unsigned long long kib = 0;
        // Only the MemTotal line matches the format and yields one conversion. The figure is in
        // units of 1024 bytes.
        if (std::sscanf(line, "MemTotal: %llu kB", &kib) == 1) {
            *bytes = static_cast<uint64_t>(kib) * 1024;
            found = true;
        }
    }
    std::fclose(meminfo);
    return found;
}

int utlHostParentPid()
{
    pid_t parent = getppid();
    // getppid gives 0 when the parent lives outside this process's PID namespace.
    return parent > 0 ? static_cast<int>(parent) : -1;
}

int utlHostPid()
{
    return static_cast<int>(getpid());
}

std::string utlHostExePath()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink adds no terminator and truncates silently, so a completely filled buffer is treated
    // as an unknown path.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path)
        return {};
    return std::string(path, static_cast<size_t>(length));
}

bool utlHostResidentBytes(int64_t* bytes)
{
    FILE* statm = std::fopen("/proc/self/statm", "re");
    if (!statm)
        return false;
    long long sizePages = 0, residentPages = 0;
    // The first two fields are total and resident size, both in pages, hence the multiplication by
    // the page size.
    bool read = std::fscanf(statm, "%lld %lld", &sizePages, &residentPages) == 2;
    std::fclose(statm);
    if (!read)
        return false;
    *bytes = residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
    return true;
}

void utlHostTrimHeap()
{
    malloc_trim(0);
}

uint32_t utlHostUserId()
{
    return static_cast<uint32_t>(geteuid());
}

bool utlHostFreeBytes(const std::string& path, uint64_t* bytes)
{
    struct statvfs fs;
    // The path must exist. f_bavail excludes blocks reserved for root and is counted in units of
    // f_frsize.
    if (statvfs(path.c_str(), &fs) != 0)
        return false;
    *bytes = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
    return true;
}
