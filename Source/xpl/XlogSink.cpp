// The log's writer thread: the record queue, the stamps, batches of whole lines into the file.
#include "xpl/XlogSink.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "xpl/file/Xfile.h"
#include "xpl/proc/Xthr.h"

namespace
{

// Queued bytes above which a caller waits for the writer: a few thousand records.
constexpr size_t kQueueBytes = 1 << 20;
// Once woken, the writer lets records gather this long before it writes them, unless the
// queue passes kWakeBytes or someone waits for the file: a burst of records then costs a few
// large writes and a few wake-ups, not one of each per record, which would take processor
// time from the threads the records came from.
constexpr std::chrono::milliseconds kGather { 5 };
constexpr size_t kWakeBytes = kQueueBytes / 4;
// The longest line a record makes, newline included, and the head queued before it.
constexpr size_t kMaxLineBytes = 4094;
constexpr std::chrono::seconds kFlushLimit { 10 };

struct RecordHead {
    int64_t realtimeNs;
    uint32_t length; // bytes of the rest that follow the head
};

std::atomic<int> gForkGeneration { 0 };

void beforeFork();
void afterForkInParent();
void afterForkInChild();

// A child writes its records itself at once: the parent's earlier records go first, and no
// lock the child needs is held by a thread that does not exist in it.
[[maybe_unused]] const int gAtForkRegistered
    = pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);

std::atomic<long> gZoneOffsetSec { 0 };
std::atomic<unsigned> gZoneGeneration { 0 };

// The date and time of the last second formatted: consecutive records mostly share it, and
// the local-time conversion is the dear part of a stamp.
struct StampCache {
    int64_t second = INT64_MIN;
    unsigned zoneGeneration = ~0u;
    char text[32] = {};
};

// Writes the 28-byte stamp (more only past the year 9999) into out; returns its length.
size_t formatStamp(StampCache& cache, int64_t realtimeNs, char* out, size_t size)
{
    int64_t second = realtimeNs / 1000000000;
    int64_t nanos = realtimeNs % 1000000000;
    if (nanos < 0) {
        nanos += 1000000000;
        --second;
    }
    unsigned generation = gZoneGeneration.load(std::memory_order_relaxed);
    if (second != cache.second || generation != cache.zoneGeneration) {
        time_t t = static_cast<time_t>(second);
        tm local {};
        localtime_r(&t, &local);
        if (strftime(cache.text, sizeof cache.text, "%Y-%m-%d %H:%M:%S", &local) == 0)
            cache.text[0] = '\0';
        cache.second = second;
        cache.zoneGeneration = generation;
    }
    long offset = gZoneOffsetSec.load(std::memory_order_relaxed);
    long magnitude = offset < 0 ? -offset : offset;
    // A zone at or behind UTC prints "-": UTC itself is "-0000".
    int n = snprintf(out, size, "%s.%03d%c%02ld%02ld", cache.text, static_cast<int>(nanos / 1000000),
        offset > 0 ? '+' : '-', magnitude / 3600, (magnitude % 3600) / 60);
    return n < 0 ? 0 : std::min(static_cast<size_t>(n), size - 1);
}

// Appends stamp and rest as one line of at most kMaxLineBytes (the stamp is 28 bytes until
// the year 10000; a longer one shortens the rest, whose newline is kept).
void appendLine(StampCache& cache, const RecordHead& head, const char* rest, std::string& out)
{
    char stamp[40];
    size_t stampLength = formatStamp(cache, head.realtimeNs, stamp, sizeof stamp);
    size_t length = head.length;
    if (stampLength + length > kMaxLineBytes && length > 0) {
        size_t keep = kMaxLineBytes > stampLength + 1 ? kMaxLineBytes - stampLength - 1 : 0;
        out.append(stamp, stampLength).append(rest, std::min(keep, length - 1)).push_back('\n');
        return;
    }
    out.append(stamp, stampLength).append(rest, length);
}

int currentDescriptor(const std::atomic<int>& fd)
{
    int file = fd.load(std::memory_order_acquire);
    return file == XFILE_INVALID ? STDOUT_FILENO : file;
}

// Writes [data, data + size) whole; a failed write drops the rest (a lost record is not
// retried, as with a direct write).
void writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        data += put;
        size -= static_cast<size_t>(put);
    }
}

// A batch of lines: one write to a regular file (an append lands whole), else pieces of
// whole lines no longer than PIPE_BUF, which a pipe or terminal keeps together.
void writeLines(int fd, const std::string& lines)
{
    struct stat st {
    };
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        writeAll(fd, lines.data(), lines.size());
        return;
    }
    size_t begin = 0;
    while (begin < lines.size()) {
        size_t end = begin;
        for (;;) {
            size_t feed = lines.find('\n', end);
            size_t next = feed == std::string::npos ? lines.size() : feed + 1;
            if (end > begin && next - begin > PIPE_BUF)
                break;
            end = next;
            if (end == lines.size())
                break;
        }
        writeAll(fd, lines.data() + begin, end - begin);
        begin = end;
    }
}

// Whether path names the file whose status is st.
bool namesFile(const std::string& path, const struct stat& st)
{
    struct stat named {
    };
    return stat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino;
}

int flockRetry(int fd, int operation)
{
    int rc;
    do {
        rc = flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

class Sink
{
public:
    int put(int64_t realtimeNs, const char* rest, size_t length, bool urgent);
    bool flush();
    void useFile(int fd, const std::string& path);
    // Called once exit() has begun: every later record is written before its call returns.
    void beginExit();
    // Around fork(): what is queued is written, and the descriptor lock is held across it.
    void prepareFork();
    void finishFork();

private:
    enum class Writer { NotStarted, Running, Unavailable };

    bool startWriter(); // with mutex_ held
    void writerLoop();
    int putDirect(int64_t realtimeNs, const char* rest, size_t length);
    bool waitWritten(std::unique_lock<std::mutex>& lock, uint64_t sequence);

    std::mutex mutex_; // the queue and the counters below
    std::condition_variable work_; // the writer: records were queued, or are awaited
    std::condition_variable progress_; // callers: room was made, records were written
    std::string pending_;
    uint64_t queued_ = 0; // records queued so far
    uint64_t written_ = 0; // records written so far
    int waiters_ = 0; // callers waiting on progress_
    int awaited_ = 0; // callers waiting for records to reach the file: no gathering
    bool writerIdle_ = false; // the writer waits for a first record
    bool writerGathering_ = false; // the writer lets records gather
    bool exiting_ = false;
    Writer writer_ = Writer::NotStarted;

    // With fileMutex_ held, after a batch: the file kept within its size, or followed.
    void keepFileInPlace();

    std::mutex fileMutex_; // held while lines are written and while the descriptor changes
    std::atomic<int> fd_ { XFILE_INVALID };
    std::string path_; // what fd_ was opened from; empty: not kept rotated
};

// Never destroyed: records are written until the process ends, also from static destructors.
Sink& sink()
{
    static Sink* instance = new Sink;
    return *instance;
}

void flushAtExit()
{
    sink().beginExit();
}

void beforeFork()
{
    sink().prepareFork();
}

void afterForkInParent()
{
    sink().finishFork();
}

void afterForkInChild()
{
    gForkGeneration.fetch_add(1, std::memory_order_relaxed);
    sink().finishFork();
}

bool Sink::startWriter()
{
    if (writer_ == Writer::NotStarted) {
        try {
            pending_.reserve(kQueueBytes + sizeof(RecordHead) + kMaxLineBytes);
            xthrStart("log-writer", [this] { writerLoop(); }).detach();
            writer_ = Writer::Running;
            atexit(flushAtExit);
        } catch (const std::exception&) {
            writer_ = Writer::Unavailable; // no thread to be had: every record is written at once
        }
    }
    return writer_ == Writer::Running;
}

void Sink::writerLoop()
{
    std::string batch;
    batch.reserve(kQueueBytes + sizeof(RecordHead) + kMaxLineBytes);
    std::string lines;
    lines.reserve(batch.capacity() + batch.capacity() / 8);
    StampCache cache;
    for (;;) {
        uint64_t upTo;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            while (pending_.empty()) {
                writerIdle_ = true;
                work_.wait(lock);
            }
            writerIdle_ = false;
            writerGathering_ = true;
            work_.wait_for(lock, kGather, [&] { return awaited_ > 0 || pending_.size() >= kWakeBytes; });
            writerGathering_ = false;
            batch.swap(pending_);
            upTo = queued_;
            if (waiters_ > 0)
                progress_.notify_all(); // the queue is empty again
        }
        lines.clear();
        for (size_t at = 0; at < batch.size();) {
            RecordHead head;
            memcpy(&head, batch.data() + at, sizeof head);
            appendLine(cache, head, batch.data() + at + sizeof head, lines);
            at += sizeof head + head.length;
        }
        batch.clear();
        {
            std::lock_guard<std::mutex> file(fileMutex_);
            keepFileInPlace(); // a file another process moved meanwhile gets nothing more
            writeLines(currentDescriptor(fd_), lines);
            keepFileInPlace();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        written_ = upTo;
        if (waiters_ > 0)
            progress_.notify_all();
    }
}

bool Sink::waitWritten(std::unique_lock<std::mutex>& lock, uint64_t sequence)
{
    ++waiters_;
    ++awaited_;
    work_.notify_one(); // the writer stops gathering
    bool done = progress_.wait_for(lock, kFlushLimit, [&] { return written_ >= sequence; });
    --awaited_;
    --waiters_;
    return done;
}

int Sink::putDirect(int64_t realtimeNs, const char* rest, size_t length)
{
    thread_local StampCache cache;
    std::string line;
    line.reserve(kMaxLineBytes);
    appendLine(cache, RecordHead { realtimeNs, static_cast<uint32_t>(length) }, rest, line);
    // A forked child has one thread that matters and must not take locks its parent's other
    // threads may have held at the fork.
    if (gForkGeneration.load(std::memory_order_relaxed) != 0) {
        writeAll(currentDescriptor(fd_), line.data(), line.size());
    } else {
        std::lock_guard<std::mutex> file(fileMutex_);
        writeAll(currentDescriptor(fd_), line.data(), line.size());
    }
    return static_cast<int>(line.size());
}

int Sink::put(int64_t realtimeNs, const char* rest, size_t length, bool urgent)
{
    if (length == 0 || length > kMaxLineBytes)
        return 0;
    if (gForkGeneration.load(std::memory_order_relaxed) != 0)
        return putDirect(realtimeNs, rest, length);
    std::unique_lock<std::mutex> lock(mutex_);
    if (!startWriter()) {
        lock.unlock();
        return putDirect(realtimeNs, rest, length);
    }
    const size_t bytes = sizeof(RecordHead) + length;
    while (pending_.size() + bytes > kQueueBytes && !pending_.empty()) {
        ++waiters_;
        progress_.wait(lock);
        --waiters_;
    }
    RecordHead head { realtimeNs, static_cast<uint32_t>(length) };
    pending_.append(reinterpret_cast<const char*>(&head), sizeof head).append(rest, length);
    uint64_t sequence = ++queued_;
    // Wake the writer for a first record, or when a gathering writer's queue grows large.
    if (writerIdle_
        || (writerGathering_ && pending_.size() >= kWakeBytes && pending_.size() - bytes < kWakeBytes)) {
        writerIdle_ = false;
        work_.notify_one();
    }
    if ((urgent || exiting_) && !waitWritten(lock, sequence))
        return 0;
    return static_cast<int>(kXlogStampLength + length);
}

bool Sink::flush()
{
    if (gForkGeneration.load(std::memory_order_relaxed) != 0)
        return true; // a child writes everything at once
    std::unique_lock<std::mutex> lock(mutex_);
    if (writer_ != Writer::Running || written_ >= queued_)
        return true;
    return waitWritten(lock, queued_);
}

void Sink::useFile(int fd, const std::string& path)
{
    flush();
    std::lock_guard<std::mutex> file(fileMutex_);
    path_ = fd == XFILE_INVALID ? std::string() : path;
    int old = fd_.exchange(fd, std::memory_order_acq_rel);
    if (old != XFILE_INVALID)
        close(old);
}

void Sink::keepFileInPlace()
{
    int fd = fd_.load(std::memory_order_relaxed);
    if (path_.empty() || fd == XFILE_INVALID)
        return;
    struct stat open {
    };
    if (fstat(fd, &open) != 0)
        return;
    if (namesFile(path_, open) && open.st_size <= kXlogRotateAbove)
        return;
    xlogRotateIfLarge(path_);
    if (namesFile(path_, open))
        return; // could not be moved: it grows on
    XfileHandle fresh = XFILE_INVALID;
    if (xfileOpen(&fresh, path_, XFILE_MODE_APPEND) != 0)
        return; // the moved file takes the records until the path can be opened
    fd_.store(fresh, std::memory_order_release);
    close(fd);
}

void Sink::prepareFork()
{
    flush();
    fileMutex_.lock();
}

void Sink::finishFork()
{
    fileMutex_.unlock();
}

void Sink::beginExit()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        exiting_ = true;
    }
    flush();
}

} // namespace

int xlogSinkPut(int64_t realtimeNs, const char* rest, size_t length, bool urgent)
{
    return sink().put(realtimeNs, rest, length, urgent);
}

bool xlogSinkFlush()
{
    return sink().flush();
}

void xlogSinkUseFile(int fd, const std::string& path)
{
    sink().useFile(fd, path);
}

void xlogRotateIfLarge(const std::string& path)
{
    int fd;
    do {
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); // a FIFO: no waiting
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return; // nothing to move
    // Under the lock, the path must still name the file that is large: another process may have
    // moved it while this one waited.
    struct stat st {
    };
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kXlogRotateAbove
        && flockRetry(fd, LOCK_EX) == 0 && fstat(fd, &st) == 0 && st.st_size > kXlogRotateAbove
        && namesFile(path, st)) {
        std::string first = path + ".1";
        if (xfileExists(first) == 0)
            xfileMove(first, path + ".2");
        xfileMove(path, first);
    }
    close(fd); // lets the lock go
}

void xlogSinkSetZone(long offsetSec)
{
    gZoneOffsetSec.store(offsetSec, std::memory_order_relaxed);
    gZoneGeneration.fetch_add(1, std::memory_order_relaxed);
}

int xlogForkGeneration()
{
    return gForkGeneration.load(std::memory_order_relaxed);
}
