// The blocking local-socket client: one server name, connect on demand, bounded waits.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class QLocalSocket;

// Every wait for a peer (connect, each write, the reply, the disconnect) ends after this.
constexpr int kIpcWaitMs = 30000;

// One client end for one server name; owned by its creator, never copied.
// The socket belongs to the thread that called ipcClientInit. That thread may split a request
// into ipcSendToServer (without disconnect) and ipcReadFromServer; any other thread sends over a
// socket of its own for the duration of the call. `lock` keeps two operations from overlapping.
class IpcClient
{
public:
    IpcClient() = default;
    ~IpcClient();
    IpcClient(const IpcClient&) = delete;
    IpcClient& operator=(const IpcClient&) = delete;

    std::string serverName; // as given, for log lines
    std::string serverPath; // where the socket lives
    QLocalSocket* socket = nullptr;
    std::mutex lock;
};

// Stores the name and creates the socket on the calling thread. Returns 0.
int ipcClientInit(IpcClient* client, const std::string& name);

// Connects when needed and writes all len bytes; disconnects afterwards when disconnectAfter.
// 0, or -1 (no server, a wait ran out, len outside 1..kIpcMaxPacketLen). Any thread; a thread
// other than the socket's own may only ask for disconnectAfter.
int ipcSendToServer(IpcClient* client, const void* data, int32_t len, bool disconnectAfter);

// Reads the len-byte reply on the connection the previous send left open, then disconnects.
// 0, or -1 when it is not connected, the reply does not arrive in time or is short. Only on
// the socket's own thread.
int ipcReadFromServer(IpcClient* client, void* out, int32_t len);

// A request with a reply as one operation: sends without disconnecting, reads outLen bytes,
// disconnects. Any thread. 0, -1 when the send failed, -2 when the reply did not come.
int ipcRequestReply(IpcClient* client, const void* data, int32_t len, void* out, int32_t outLen);

// Waits at most timeoutMs until the client's server accepts a connection (a server process
// that is still starting up); true once it does. The probe connection is closed at once.
// Any thread.
bool ipcWaitForServer(IpcClient* client, int timeoutMs);

// Disconnects a connected socket, waiting at most kIpcWaitMs. 0 or -1.
int ipcDisconnectFromServer(QLocalSocket* socket);
