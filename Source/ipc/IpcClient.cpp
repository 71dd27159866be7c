// The blocking local-socket client: connect, write, read a fixed-size reply, disconnect.
#include "ipc/IpcClient.h"

#include <QLocalSocket>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "xpl/Xlog.h"

// Sends packets to a named local server and reads fixed-size replies, with the client's lock held
// for the whole of each send or read. A QLocalSocket belongs to one thread, so calls on the thread
// that owns the client's socket use that one, and sends from elsewhere use a temporary socket. A
// reply needs the connection its request went out on: either send with disconnectAfter false and
// then read on the owning thread, or use ipcRequestReply, which does both from any thread. Once
// the read loop has run, the connection is closed.
XLOG_MODULE(XLOG_MOD_IPC);

namespace
{

// 10 ms. A slower send is only logged; its result does not change.
constexpr int64_t kSlowSendNs = 10000000;

const char* errorText(const QLocalSocket& socket)
{
    // Keeps the bytes alive after the return. The pointer holds until the next call on the same
    // thread, so use it once per log statement.
    thread_local QByteArray text;
    text = socket.errorString().toUtf8();
    return text.constData();
}

// Also false while the client has no socket. Call it with the client's lock held.
bool ownsSocket(const IpcClient& client)
{
    return client.socket && client.socket->thread() == QThread::currentThread();
}

// Steps 3-7 of a send: (re)connect to the client's server, then write every byte.
int connectAndWrite(const IpcClient& client, QLocalSocket& socket, const char* data, int32_t len)
{
    const char* fn = "ipcSendToServer";
    const char* name = client.serverName.c_str();
    QString path = QString::fromStdString(client.serverPath);

    XLOGD("%s: check if we are already connected to server: %s", fn, name);
    // A connection to another path is dropped first, so the data cannot reach the wrong server.
    if (socket.state() == QLocalSocket::ConnectedState && socket.serverName() != path) {
        XLOGW("%s: disconnecting from server: %s, orig server: %s", fn,
            socket.serverName().toUtf8().constData(), client.serverPath.c_str());
        ipcDisconnectFromServer(&socket);
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        XLOGD("%s: connecting to server: %s", fn, name);
        socket.connectToServer(path, QIODevice::ReadWrite);
    }
    // A connect that fails at once, as when no server listens, is logged at debug level; one that
    // fails during the wait below is a warning.
    if (socket.state() == QLocalSocket::UnconnectedState) {
        XLOGD("%s: Socket in unconnected state, server: %s, socket error: %d(%s)", fn, name,
            int(socket.error()), errorText(socket));
        return -1;
    }
    // Returns true at once when the socket is already connected.
    if (!socket.waitForConnected(kIpcWaitMs)) {
        XLOGW("%s: cannot connect to server: %s, socket error: %d(%s)", fn, name, int(socket.error()),
            errorText(socket));
        return -1;
    }

    XLOGD("%s: successfully connected to server: %s, send data of size %d", fn, name, len);
    int32_t written = 0;
    while (written < len) {
        XLOGD("%s: writing data of size %d to server %s", fn, len - written, name);
        qint64 n = socket.write(data + written, len - written);
        // Each round has its own kIpcWaitMs, and a failure can come after part of the data has
        // gone out.
        if (n < 0 || !socket.waitForBytesWritten(kIpcWaitMs)) {
            XLOGW("%s: ERROR: writing data of size %d to server %s failed", fn, len - written, name);
            return -1;
        }
        written += static_cast<int32_t>(n);
    }
    XLOGD("%s: total data of size %d written successfully for server %s", fn, len, name);
    return 0;
}

// Common path of ipcSendToServer and ipcRequestReply, which hold the client's lock. The size is
// checked before any connection is made.
int send(const IpcClient& client, QLocalSocket& socket, const void* data, int32_t len, bool disconnectAfter)
{
    const char* fn = "ipcSendToServer";
    XLOGD("%s called with size %d", fn, len);
    auto start = std::chrono::steady_clock::now();
    if (len <= 0 || static_cast<uint32_t>(len) > kIpcMaxPacketLen) {
        XLOGW("%s called with invalid data size %d for server %s", fn, len, client.serverName.c_str());
        return -1;
    }

    int err = connectAndWrite(client, socket, static_cast<const char*>(data), len);
    // Closes after a failed write too; the value returned is still that of the write.
    if (disconnectAfter)
        ipcDisconnectFromServer(&socket);

    auto elapsed
        = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    if (elapsed.count() > kSlowSendNs)
        XLOGW("%s: function took %llu nsecs, err = %d, data size = %d, server = %s", fn,
            static_cast<unsigned long long>(elapsed.count()), err, len, client.serverName.c_str());
    return err;
}

// The checks before the loop return with the connection left as it was; after the loop it is
// closed on success and failure alike.
int read(const IpcClient& client, QLocalSocket& socket, void* out, int32_t len)
{
    const char* fn = "ipcReadFromServer";
    const char* name = client.serverName.c_str();
    if (len <= 0) {
        XLOGE("%s called with invalid out data size %d for server %s", fn, len, name);
        return -1;
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        XLOGE("%s: Unconnected state : %s", fn, name);
        return -1;
    }
    XLOGD("%s: check if we are already connected to server: %s", fn, name);
    if (socket.serverName() != QString::fromStdString(client.serverPath)) {
        XLOGE("%s: server mismatch, server: %s, orig server: %s", fn,
            socket.serverName().toUtf8().constData(), client.serverPath.c_str());
        return -1;
    }

    // The reply may arrive in pieces; all of it must arrive within one wait's time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kIpcWaitMs);
    char* to = static_cast<char*>(out);
    int32_t got = 0;
    int err = 0;
    // A 12-byte reply arriving as 4 and then 8 bytes takes two rounds: the second reads up to 8
    // bytes to out + 4. The deadline is not renewed between rounds.
    while (got < len) {
        // Waits only with nothing buffered, because waitForReadyRead waits for new data and could
        // time out with the whole reply already here.
        if (socket.bytesAvailable() == 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The check for time left comes first because Qt takes a timeout of -1 as waiting
            // without limit.
            if (left.count() <= 0 || !socket.waitForReadyRead(static_cast<int>(left.count()))) {
                XLOGE("%s: Unable to read from server: %s", fn, name);
                err = -1;
                break;
            }
        }
        qint64 n = socket.read(to + got, len - got);
        if (n < 0) {
            XLOGE("%s: Unable to read from server: %s", fn, name);
            err = -1;
            break;
        }
        got += static_cast<int32_t>(n);
    }
    ipcDisconnectFromServer(&socket);
    return err;
}

} // namespace

// Does not take the lock, so no other thread may still be inside a call on this client.
IpcClient::~IpcClient()
{
    XLOGD("%s called for server: %s", "~IpcClient", serverName.c_str());
    if (socket) {
        // Its own thread deletes at once; another thread leaves it to the owner's event loop.
        if (socket->thread() == QThread::currentThread())
            delete socket;
        else
            socket->deleteLater();
    }
    serverName.clear();
    socket = nullptr;
}

// The calling thread becomes the owner of the socket. A repeated call deletes the previous socket,
// so it belongs on that same thread.
int ipcClientInit(IpcClient* client, const std::string& name)
{
    XLOGD("%s called for server: %s", __func__, name.c_str());
    // Qt needs the type registered to carry it in queued signals.
    qRegisterMetaType<QLocalSocket::LocalSocketError>("QLocalSocket::LocalSocketError");
    std::lock_guard guard(client->lock);
    client->serverName = name;
    client->serverPath = ipcSocketPath(name);
    delete client->socket;
    client->socket = new QLocalSocket();
    return 0;
}

int ipcSendToServer(IpcClient* client, const void* data, int32_t len, bool disconnectAfter)
{
    std::lock_guard guard(client->lock);
    if (ownsSocket(*client))
        return send(*client, *client->socket, data, len, disconnectAfter);
    // The temporary socket below dies on return, so it could not keep a connection open for a
    // later read.
    if (!disconnectAfter) {
        XLOGE("%s: a connection left open for a reply must be made on the client's thread, server %s",
            __func__, client->serverName.c_str());
        return -1;
    }
    QLocalSocket socket;
    return send(*client, socket, data, len, true);
}

// Expects an earlier ipcSendToServer with disconnectAfter false; otherwise there is no connection
// to read from.
int ipcReadFromServer(IpcClient* client, void* out, int32_t len)
{
    std::lock_guard guard(client->lock);
    if (!ownsSocket(*client)) {
        XLOGE("%s: called off the client's thread, server %s", __func__, client->serverName.c_str());
        return -1;
    }
    return read(*client, *client->socket, out, len);
}

// Holds the lock across both halves, so no other send on this client comes between request and
// reply. Returns -1 when the send failed and -2 when the request was written but no full reply was
// read, in which case the server may already have acted on it.
int ipcRequestReply(IpcClient* client, const void* data, int32_t len, void* out, int32_t outLen)
{
    std::lock_guard guard(client->lock);
    std::optional<QLocalSocket> own;
    // The temporary socket is built only when the calling thread does not own the client's.
    QLocalSocket& socket = ownsSocket(*client) ? *client->socket : own.emplace();
    if (send(*client, socket, data, len, false) != 0) {
        ipcDisconnectFromServer(&socket);
        return -1;
    }
    return read(*client, socket, out, outLen) == 0 ? 0 : -2;
}

int ipcDisconnectFromServer(QLocalSocket* socket)
{
    if (socket->state() == QLocalSocket::UnconnectedState)
        return 0;
    // Copied first because the socket forgets its server name once it is closed.
    std::string name = socket->serverName().toStdString();
    XLOGD("%s called for server: %s", __func__, name.c_str());
    XLOGD("Before disconnectFromServer serverName: %s toWrite: %d state: %d", name.c_str(),
        int(socket->bytesToWrite()), int(socket->state()));
    socket->disconnectFromServer();
    XLOGD("After disconnectFromServer serverName: %s toWrite: %d state: %d", name.c_str(),
        int(socket->bytesToWrite()), int(socket->state()));
    // The socket may already be closed here, and waitForDisconnected returns false on an
    // unconnected socket, so the state is tested first.
    if (socket->state() == QLocalSocket::UnconnectedState || socket->waitForDisconnected(kIpcWaitMs))
        return 0;
    XLOGW("%s: cannot disconnect from server: %s, socket error: %d(%s)", __func__, name.c_str(),
        int(socket->error()), errorText(*socket));
    return -1;
}

// Takes no lock and leaves the client's own socket alone. Each try uses a fresh probe, which the
// server sees as a connection dropped at once. Even a timeout of 0 makes one try.
bool ipcWaitForServer(IpcClient* client, int timeoutMs)
{
    constexpr auto kRetry = std::chrono::milliseconds(50);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        QLocalSocket probe;
        probe.connectToServer(QString::fromStdString(client->serverPath), QIODevice::ReadWrite);
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // At least 1 ms, since a negative value could mean an unlimited wait.
        if (probe.state() != QLocalSocket::UnconnectedState
            && probe.waitForConnected(int(std::max<int64_t>(left.count(), 1)))) {
            probe.abort();
            return true;
        }
        // Gives up when another pause would reach the deadline: with 120 ms and probes that fail
        // at once, tries fall at about 0, 50 and 100 ms, and the last one returns false.
        if (std::chrono::steady_clock::now() + kRetry >= deadline)
            return false;
        std::this_thread::sleep_for(kRetry);
    }
}
