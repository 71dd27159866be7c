// The local-socket server: one thread with its own event loop that reassembles and decodes packets.
#pragma once

#include <QSemaphore>
#include <QThread>

#include <cstdint>
#include <functional>
#include <string>

class QLocalSocket;

// Dispatches one complete packet on the server thread. packet holds packetLen bytes, header
// included, and is valid only during the call; reply is outLen zeroed bytes to fill, or null
// when outLen is 0. Returns true when it recognised the opcode; the transport writes exactly
// outLen reply bytes whatever it returns.
using IpcDecodeFunction = std::function<bool(
    QLocalSocket* socket, const char* packet, uint32_t packetLen, char* reply, uint32_t outLen)>;

// Listens on the per-user socket of serverName and accepts connections of this user only.
// What one peer can make the server hold is bounded: at most kIpcMaxConnections connections
// are open at a time (more are refused, logged once); a peer that leaves more than
// kIpcMaxQueuedReplyBytes of replies unread is not read from until it has read them; the
// unfinished packets of all peers hold at most kIpcMaxPartialBytes (the connection that would
// exceed it is closed). Running out of file descriptors refuses connections but never ends
// listening.
class IpcServerThread : public QThread
{
public:
    IpcServerThread(const std::string& name, IpcDecodeFunction decode);
    ~IpcServerThread() override;

    std::string serverName;
    IpcDecodeFunction decodeFunction;
    // Released once run() has tried to listen (whether or not it could).
    QSemaphore listenTried;

protected:
    void run() override;
};

constexpr int kIpcMaxConnections = 128;
constexpr size_t kIpcMaxQueuedReplyBytes = 256 * 1024;
constexpr size_t kIpcResumeQueuedReplyBytes = 64 * 1024;
constexpr size_t kIpcMaxPartialBytes = 8 * 1024 * 1024;
// Qt's read buffer per connection.
constexpr qint64 kIpcReadBufferBytes = 64 * 1024;

// Creates and starts the server thread, stores it in *out, and returns once the thread has
// tried to listen: a peer that learns of the server after the call finds the socket. Returns
// 0; whether listening succeeded shows on the new thread ("IpcServer Failed to listen ..." at E).
int ipcServerInit(IpcServerThread** out, const std::string& name, IpcDecodeFunction decode);
// Stops the thread's event loop, waits for it (at most kIpcServerStopMs) and deletes it. Returns 0.
int ipcServerFini(IpcServerThread* thread);

// How long the teardown waits for a request being handled to finish.
constexpr int kIpcServerStopMs = 10000;
