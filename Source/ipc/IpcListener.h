// The listening end of a local socket: accepts connections and keeps listening through
// descriptor exhaustion.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;
class QTimer;

// Lives on the thread whose event loop runs it (the server thread). A connection that cannot
// be accepted because the process is out of descriptors is refused (the peer sees the
// connection closed) and logged once; listening goes on and recovers by itself once
// descriptors are free again.
class IpcListener
{
public:
    // onAccepted receives each accepted connection's descriptor and owns it from then on.
    explicit IpcListener(std::function<void(intptr_t descriptor)> onAccepted);
    ~IpcListener();
    IpcListener(const IpcListener&) = delete;
    IpcListener& operator=(const IpcListener&) = delete;

    // Creates the socket file at path and listens. A leftover file that nobody answers on is
    // replaced; a live server's file is left alone. 0, or an XERR code with errorText() set.
    int listen(const std::string& path);
    // Stops listening and removes the socket file when it is still this listener's.
    void close();
    const std::string& errorText() const { return errorText_; }

private:
    void acceptPending();
    bool refuseOneWithoutDescriptors();
    void pauseAccepting();

    std::function<void(intptr_t)> onAccepted_;
    std::string path_;
    std::string errorText_;
    int fd_ = -1;
    int reserveFd_ = -1; // given up for a moment to accept and refuse when out of descriptors
    uint64_t inode_ = 0;
    bool exhausted_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> retry_;
};

// Closes a descriptor the receiver of onAccepted decided not to keep.
void ipcCloseDescriptor(intptr_t descriptor);
