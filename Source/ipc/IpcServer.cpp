// The server thread: accepts same-user connections, reassembles packets, calls the decoder, writes replies.
#include "ipc/IpcServer.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <memory>

#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcPeerCred.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IPC);

namespace {

// How long a start-up probes whether a leftover socket file still has a server behind it.
constexpr int kStaleProbeMs = 1000;

// One accepted connection and the packet being assembled on it. Owned by the socket's
// signal connections, so it lives exactly as long as the socket.
struct IpcConnectionInfo {
    QLocalSocket* socket = nullptr;
    QByteArray buffer; // the packet so far, header included
    uint32_t packetLen = 0; // 0 while no header has been read
    uint32_t outLen = 0;
    const std::string* serverName = nullptr;
};

const char* errorText(const QLocalServer& server)
{
    thread_local QByteArray text;
    text = server.errorString().toUtf8();
    return text.constData();
}

// A header the server cannot honour closes the connection: the peer is broken or hostile.
bool headerIsValid(const IpcConnectionInfo& info)
{
    const char* fn = "ipcReadCommand";
    const char* name = info.serverName->c_str();
    if (info.packetLen < kIpcHeaderSize) {
        XLOGE("%s for serverName %s, bytesToRead %d is negative, packetLen = %u, buffer size = %d", fn, name,
            int(int64_t(info.packetLen) - info.buffer.size()), info.packetLen, int(info.buffer.size()));
    } else if (info.packetLen > kIpcMaxPacketLen) {
        XLOGE("%s for serverName %s, packetLen = %u is above the limit %u", fn, name, info.packetLen,
            kIpcMaxPacketLen);
    } else if (info.outLen > kIpcMaxOutLen) {
        XLOGE(
            "%s for serverName %s, outLen = %u is above the limit %u", fn, name, info.outLen, kIpcMaxOutLen);
    } else {
        return true;
    }
    XLOGE("%s for serverName %s, closing the connection", fn, name);
    return false;
}

// The packet in the buffer is complete: decode it, answer exactly outLen bytes, start over.
void dispatchPacket(IpcConnectionInfo& info, const IpcDecodeFunction& decode)
{
    XLOGD("%s for serverName %s, calling decodeFunction", "ipcReadCommand", info.serverName->c_str());
    QByteArray reply(static_cast<int>(info.outLen), '\0');
    if (decode)
        decode(info.socket, info.buffer.constData(), info.packetLen, info.outLen ? reply.data() : nullptr,
            info.outLen);
    if (info.outLen)
        info.socket->write(reply);
    info.packetLen = 0;
    info.outLen = 0;
    info.buffer.clear();
}

void ipcReadCommand(IpcConnectionInfo& info, const IpcDecodeFunction& decode)
{
    const char* fn = "ipcReadCommand";
    const char* name = info.serverName->c_str();
    QLocalSocket* socket = info.socket;
    XLOGD("%s called for info %p", fn, static_cast<void*>(&info));
    XLOGD("%s called for serverName %s", fn, name);

    // Several packets may have arrived together: decode them all, in order.
    while (socket->bytesAvailable() > 0) {
        if (info.packetLen == 0) {
            if (socket->bytesAvailable() < kIpcHeaderSize)
                return;
            XLOGD("%s for serverName %s, bytesAvailable = %d", fn, name, int(socket->bytesAvailable()));
            info.buffer = socket->read(kIpcHeaderSize);
            IpcPacketHeader header = ipcReadHeader(info.buffer.constData());
            info.packetLen = header.packetLen;
            info.outLen = header.outLen;
            XLOGD("%s for serverName %s, packetLen = %u, buffer.size = %d, opcode = 0x%x, outLen = %d", fn,
                name, info.packetLen, int(info.buffer.size()), header.opcode, int(info.outLen));
            if (!headerIsValid(info)) {
                info.packetLen = 0;
                info.outLen = 0;
                info.buffer.clear();
                socket->abort();
                return;
            }
        }
        int64_t bytesToRead = int64_t(info.packetLen) - info.buffer.size();
        XLOGD("%s for serverName %s, bytesToRead = %d", fn, name, int(bytesToRead));
        // Only what has arrived: a peer that announces 1 MiB and trickles costs no more.
        if (bytesToRead > 0)
            info.buffer.append(socket->read(std::min<int64_t>(bytesToRead, socket->bytesAvailable())));
        if (static_cast<uint32_t>(info.buffer.size()) < info.packetLen) {
            XLOGD("%s for serverName %s, bufferReadSize = %d, packetLen = %u", fn, name,
                int(info.buffer.size()), info.packetLen);
            return;
        }
        dispatchPacket(info, decode);
    }
}

void ipcDestroyConnection(IpcConnectionInfo& info)
{
    XLOGD("%s called for serverName %s info %p bytes %d state %d", __func__, info.serverName->c_str(),
        static_cast<void*>(&info), int(info.socket->bytesAvailable()), int(info.socket->state()));
    info.socket->deleteLater();
}

// Only the user this server runs for may talk to it.
bool acceptPeer(QLocalSocket* socket, const std::string& serverName)
{
    uint32_t uid = kIpcUnknownUid;
    if (ipcPeerIsAllowed(socket->socketDescriptor(), &uid))
        return true;
    XLOGE("%s: refused a connection to %s from user %u", "ipcHandleNewConnection", serverName.c_str(), uid);
    socket->abort();
    socket->deleteLater();
    return false;
}

void ipcHandleNewConnection(
    QLocalServer& server, const IpcDecodeFunction& decode, const std::string& serverName)
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        if (!acceptPeer(socket, serverName))
            continue;
        auto info = std::make_shared<IpcConnectionInfo>();
        info->socket = socket;
        info->serverName = &serverName;
        XLOGD("%s called for serverName %s, packetLen = %u", "IpcConnectionInfo", serverName.c_str(),
            info->packetLen);
        XLOGD("%s: New connection received for server %s", __func__, serverName.c_str());

        QObject::connect(
            socket, &QLocalSocket::readyRead, socket, [info, &decode] { ipcReadCommand(*info, decode); });
        QObject::connect(
            socket, &QLocalSocket::disconnected, socket, [info] { ipcDestroyConnection(*info); });
        QObject::connect(socket, &QLocalSocket::aboutToClose, socket, [raw = info.get()] {
            XLOGD("%s:%d AboutToClose cleaning info %p", __FILE__, __LINE__, static_cast<void*>(raw));
        });
        // Bytes that came with the connection do not signal readyRead again.
        if (socket->bytesAvailable() > 0)
            ipcReadCommand(*info, decode);
    }
}

// A socket file left by a process that died still blocks listen: remove it when nobody answers.
bool removeStaleSocket(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.state() != QLocalSocket::UnconnectedState && probe.waitForConnected(kStaleProbeMs)) {
        probe.abort();
        return false;
    }
    return QLocalServer::removeServer(path);
}

} // namespace

IpcServerThread::IpcServerThread(const std::string& name, IpcDecodeFunction decode)
    : serverName(name)
    , decodeFunction(std::move(decode))
{
    XLOGD("IpcServerThread %s called for server: %s", "IpcServerThread", serverName.c_str());
    setObjectName("IpcServerThread");
}

IpcServerThread::~IpcServerThread()
{
    XLOGD("IpcServerThread %s called for server: %s", "~IpcServerThread", serverName.c_str());
}

void IpcServerThread::run()
{
    XLOGD("IpcServerThread %s called for server: %s", "run", serverName.c_str());
    QLocalServer localServer;
    server = &localServer;
    // No socket options: with them Qt renames its socket over an existing path, which would
    // take the name from a live server. The runtime directory is private and every peer's
    // user is checked on accept.
    QObject::connect(&localServer, &QLocalServer::newConnection, &localServer,
        [this] { ipcHandleNewConnection(*server, decodeFunction, serverName); });

    QString path = QString::fromStdString(ipcSocketPath(serverName));
    bool listening = !path.isEmpty() && localServer.listen(path);
    if (!listening && localServer.serverError() == QAbstractSocket::AddressInUseError
        && removeStaleSocket(path)) {
        XLOGW("IpcServer removed a stale socket of %s", serverName.c_str());
        listening = localServer.listen(path);
    }
    if (!listening) {
        XLOGE("IpcServer Failed to listen on %s, error: %d(%s)", serverName.c_str(),
            int(localServer.serverError()), errorText(localServer));
        server = nullptr;
        return;
    }
    exec();
    // The accepted sockets are the server's children and close with it, on this thread.
    localServer.close();
    server = nullptr;
}

int ipcServerInit(IpcServerThread** out, const std::string& name, IpcDecodeFunction decode)
{
    XLOGD("%s: called with name = %s", __func__, name.c_str());
    auto* thread = new IpcServerThread(name, std::move(decode));
    *out = thread;
    thread->start(QThread::InheritPriority);
    return 0;
}

int ipcServerFini(IpcServerThread* thread)
{
    XLOGD("%s called", __func__);
    if (!thread)
        return 0;
    thread->quit();
    if (!thread->wait(kIpcServerStopMs)) {
        // A handler is still blocked on a peer; the process is ending, so leave the thread be.
        XLOGE("%s: server %s did not stop within %d ms", __func__, thread->serverName.c_str(),
            kIpcServerStopMs);
        return 0;
    }
    delete thread;
    return 0;
}
