// Test helpers for local-IPC programs: hex text of packets and a server that records what it decodes.
#pragma once

#include <QLocalSocket>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "common/HangBound.h"
#include "ipc/IpcName.h"
#include "ipc/IpcServer.h"

namespace ipctest
{

// "D8 07 00 00" for the bytes D8 07 00 00.
inline std::string hex(const std::string& bytes)
{
    std::string text;
    char part[4];
    for (unsigned char c : bytes) {
        std::snprintf(part, sizeof part, text.empty() ? "%02X" : " %02X", c);
        text += part;
    }
    return text;
}

// The bytes of a hex text; blanks are ignored.
inline std::string unhex(const std::string& text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return bytes;
}

// A server name no other test or run uses.
inline std::string uniqueName(const std::string& tag)
{
    static int counter = 0;
    return "wyr_test_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_qim";
}

// True once a connection to the named server succeeds (it listens from its own thread or
// process); false when none did within the hang bound.
inline bool waitListening(const std::string& name)
{
    const auto end = std::chrono::steady_clock::now() + zqtest::hangBound();
    for (;;) {
        QLocalSocket probe;
        probe.connectToServer(QString::fromStdString(ipcSocketPath(name)));
        if (probe.waitForConnected(zqtest::hangBoundMs())) {
            probe.abort();
            return true;
        }
        if (std::chrono::steady_clock::now() > end)
            return false;
        // A server that another thread or process starts tells nothing when it listens (one of
        // ipcServerInit listens once that returns): connected to again.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Answers a packet: fills the reply and returns whether the opcode was recognised.
using Answer = std::function<bool(const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)>;

// A real server thread whose decode function keeps a copy of every packet.
class RecordingServer
{
public:
    explicit RecordingServer(const std::string& tag, Answer answer = {})
        : name_(uniqueName(tag))
        , answer_(std::move(answer))
    {
        ipcServerInit(&thread_, name_,
            [this](QLocalSocket*, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen) {
                {
                    std::lock_guard lock(mutex_);
                    packets_.emplace_back(packet, packetLen);
                }
                cv_.notify_all();
                return answer_ ? answer_(packet, packetLen, reply, outLen) : false;
            });
    }
    ~RecordingServer() { ipcServerFini(thread_); }

    const std::string& name() const { return name_; }
    std::string path() const { return ipcSocketPath(name_); }

    bool waitListening() const { return ipctest::waitListening(name_); }

    // Waits at most the hang bound until count packets were decoded.
    bool waitForPackets(size_t count)
    {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, zqtest::hangBound(), [&] { return packets_.size() >= count; });
    }

    std::vector<std::string> packets()
    {
        std::lock_guard lock(mutex_);
        return packets_;
    }

private:
    std::string name_;
    Answer answer_;
    IpcServerThread* thread_ = nullptr;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> packets_;
};

} // namespace ipctest
