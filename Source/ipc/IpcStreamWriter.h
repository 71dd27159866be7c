// The writing client end of a local socket for a thread that must never be stuck on its peer:
// a bounded connect, writes that sleep while the peer does not read, and a stop that ends
// those sleeps after a grace.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// One connection at a time, used by one thread; stop() may be called from any thread.
class IpcStreamWriter
{
public:
    enum class Result {
        Done, // connected, or every byte handed over
        NoListener, // nobody serves the path, or the peer closed its end
        Busy, // the server lives but took no new connection within the connect's wait
        Stopped, // stop()'s grace ran out before the peer took every byte
    };

    IpcStreamWriter();
    ~IpcStreamWriter();
    IpcStreamWriter(const IpcStreamWriter&) = delete;
    IpcStreamWriter& operator=(const IpcStreamWriter&) = delete;

    // Connects to the socket at path, waiting at most waitMs for room in the server's queue of
    // new connections. Done, NoListener or Busy.
    Result connect(const std::string& path, int waitMs);
    bool connected() const { return fd_ >= 0; }
    // Writes all len bytes, sleeping while the peer does not read (before a stop without a time
    // limit). NoListener or Stopped drop the connection: the rest could never follow on it.
    Result writeAll(const char* data, size_t len);
    void disconnect();
    // Wakes a sleeping write; from now on writes wait at most graceMs in all. Any thread.
    void stop(int graceMs);

private:
    bool waitWritable();

    const int stopFd_;
    int fd_ = -1;
    std::atomic<int64_t> stopAtMs_ { 0 };
};
