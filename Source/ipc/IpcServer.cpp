// The server thread: accepts same-user connections, reassembles packets, calls the decoder, writes replies.
#include "ipc/IpcServer.h"

#include <QLocalSocket>

#include <algorithm>
#include <memory>

#include "ipc/IpcClient.h"
#include "ipc/IpcListener.h"
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcPeerCred.h"
#include "ipc/IpcReassembler.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IPC);

namespace
{

// What one server thread shares between its connections; lives in run().
struct IpcServerState {
    const std::string& serverName;
    const IpcDecodeFunction& decode;
    int connections = 0;
    size_t partialBytes = 0; // bytes of packets not yet complete, all connections together
    bool atCapLogged = false;
};

// One accepted connection and the packet being assembled on it. Owned by the socket's
// signal connections, so it lives exactly as long as the socket.
struct IpcConnectionInfo {
    IpcConnectionInfo(IpcServerState& server, QLocalSocket* socket)
        : server(server)
        , socket(socket)
    {
        ++server.connections;
    }
    ~IpcConnectionInfo()
    {
        server.partialBytes -= counted;
        --server.connections;
    }

    IpcServerState& server;
    QLocalSocket* socket;
    IpcReassembler stream;
    size_t counted = 0; // this connection's share of server.partialBytes
    bool paused = false; // not read while the peer leaves its replies unread
    bool pauseLogged = false;
};

const char* serverNameOf(const IpcConnectionInfo& info)
{
    return info.server.serverName.c_str();
}

void account(IpcConnectionInfo& info)
{
    info.server.partialBytes = info.server.partialBytes - info.counted + info.stream.held();
    info.counted = info.stream.held();
}

// A header the server cannot honour closes the connection: the peer is broken or hostile.
void logRefusal(const IpcConnectionInfo& info, const IpcPacketHeader& header)
{
    const char* fn = "ipcReadCommand";
    const char* name = serverNameOf(info);
    switch (info.stream.refusal()) {
    case IpcReassembler::Refusal::BelowHeader:
        XLOGE("%s for serverName %s, bytesToRead %d is negative, packetLen = %u, buffer size = %d", fn, name,
            int(int64_t(header.packetLen) - kIpcHeaderSize), header.packetLen, int(kIpcHeaderSize));
        break;
    case IpcReassembler::Refusal::PacketTooLong:
        XLOGE("%s for serverName %s, packetLen = %u is above the limit %u", fn, name, header.packetLen,
            kIpcMaxPacketLen);
        break;
    case IpcReassembler::Refusal::ReplyTooLong:
        XLOGE("%s for serverName %s, outLen = %u is above the limit %u", fn, name, header.outLen,
            kIpcMaxOutLen);
        break;
    case IpcReassembler::Refusal::None:
        break;
    }
    XLOGE("%s for serverName %s, closing the connection", fn, name);
}

// The packet is complete: decode it, answer exactly outLen bytes.
void dispatchPacket(IpcConnectionInfo& info)
{
    const IpcPacketHeader& header = info.stream.header();
    XLOGD("%s for serverName %s, calling decodeFunction", "ipcReadCommand", serverNameOf(info));
    QByteArray reply(static_cast<int>(header.outLen), '\0');
    if (info.server.decode)
        info.server.decode(info.socket, info.stream.packet().data(), header.packetLen,
            header.outLen ? reply.data() : nullptr, header.outLen);
    if (header.outLen)
        info.socket->write(reply);
}

// Replies pile up in memory while the peer does not read them: stop taking its requests
// (its writes then block in the kernel) until it has read most of them.
void pauseIfRepliesPileUp(IpcConnectionInfo& info)
{
    qint64 queued = info.socket->bytesToWrite();
    if (queued <= qint64(kIpcMaxQueuedReplyBytes))
        return;
    info.paused = true;
    if (!info.pauseLogged)
        XLOGW("%s for serverName %s: the peer leaves %lld reply bytes unread; not reading its requests until "
              "it does",
            "ipcReadCommand", serverNameOf(info), static_cast<long long>(queued));
    info.pauseLogged = true;
}

void ipcReadCommand(IpcConnectionInfo& info)
{
    const char* fn = "ipcReadCommand";
    const char* name = serverNameOf(info);
    QLocalSocket* socket = info.socket;
    IpcReassembler& stream = info.stream;
    XLOGD("%s called for info %p", fn, static_cast<void*>(&info));
    XLOGD("%s called for serverName %s", fn, name);

    // Several packets may have arrived together: decode them all, in order.
    while (!info.paused && socket->bytesAvailable() > 0) {
        const bool header = stream.inHeader();
        if (header) {
            if (socket->bytesAvailable() < kIpcHeaderSize)
                return;
            XLOGD("%s for serverName %s, bytesAvailable = %d", fn, name, int(socket->bytesAvailable()));
        }
        // Only what has arrived: a peer that announces 1 MiB and trickles costs no more.
        qint64 want = std::min<qint64>(stream.wanted(), socket->bytesAvailable());
        if (info.server.partialBytes + size_t(want) > kIpcMaxPartialBytes) {
            XLOGE("%s for serverName %s, unfinished packets of all peers would hold %zu bytes (limit %zu); "
                  "closing the connection",
                fn, name, info.server.partialBytes + size_t(want), kIpcMaxPartialBytes);
            socket->abort();
            return;
        }
        QByteArray bytes = socket->read(want);
        if (bytes.isEmpty())
            return;
        IpcReassembler::Step step = stream.append(bytes.constData(), uint32_t(bytes.size()));
        account(info);
        if (step == IpcReassembler::Step::Refused) {
            logRefusal(info, stream.header());
            socket->abort();
            return;
        }
        if (header) {
            const IpcPacketHeader& h = stream.header();
            XLOGD("%s for serverName %s, packetLen = %u, buffer.size = %d, opcode = 0x%x, outLen = %d", fn,
                name, h.packetLen, int(stream.held()), h.opcode, int(h.outLen));
            XLOGD("%s for serverName %s, bytesToRead = %d", fn, name, int(stream.wanted()));
        }
        if (step == IpcReassembler::Step::Incomplete) {
            XLOGD("%s for serverName %s, bufferReadSize = %d, packetLen = %u", fn, name, int(stream.held()),
                stream.header().packetLen);
            continue;
        }
        dispatchPacket(info);
        stream.next();
        account(info);
        pauseIfRepliesPileUp(info);
    }
}

void resumeWhenRepliesRead(IpcConnectionInfo& info)
{
    if (!info.paused || info.socket->bytesToWrite() > qint64(kIpcResumeQueuedReplyBytes))
        return;
    info.paused = false;
    ipcReadCommand(info);
}

void ipcDestroyConnection(IpcConnectionInfo& info)
{
    XLOGD("%s called for serverName %s info %p bytes %d state %d", __func__, serverNameOf(info),
        static_cast<void*>(&info), int(info.socket->bytesAvailable()), int(info.socket->state()));
    info.socket->deleteLater();
}

// Only the user this server runs for may talk to it, and only so many at a time.
bool admit(IpcServerState& state, intptr_t descriptor)
{
    uint32_t uid = kIpcUnknownUid;
    if (!ipcPeerIsAllowed(descriptor, &uid)) {
        XLOGE("%s: refused a connection to %s from user %u", "ipcHandleNewConnection",
            state.serverName.c_str(), uid);
        return false;
    }
    if (state.connections >= kIpcMaxConnections) {
        if (!state.atCapLogged)
            XLOGE("%s: %d connections to %s are open; refusing new ones until some close",
                "ipcHandleNewConnection", state.connections, state.serverName.c_str());
        state.atCapLogged = true;
        return false;
    }
    state.atCapLogged = false;
    return true;
}

void ipcHandleNewConnection(IpcServerState& state, QObject& owner, intptr_t descriptor)
{
    if (!admit(state, descriptor)) {
        ipcCloseDescriptor(descriptor);
        return;
    }
    auto* socket = new QLocalSocket(&owner);
    if (!socket->setSocketDescriptor(descriptor)) {
        XLOGE("%s: cannot take a connection to %s: %s", __func__, state.serverName.c_str(),
            socket->errorString().toUtf8().constData());
        ipcCloseDescriptor(descriptor);
        delete socket;
        return;
    }
    // Qt's own read buffer stays small; a peer writing faster than it is served waits in the kernel.
    socket->setReadBufferSize(kIpcReadBufferBytes);
    auto info = std::make_shared<IpcConnectionInfo>(state, socket);
    XLOGD("%s called for serverName %s, packetLen = %u", "IpcConnectionInfo", state.serverName.c_str(), 0u);
    XLOGD("%s: New connection received for server %s", __func__, state.serverName.c_str());

    QObject::connect(socket, &QLocalSocket::readyRead, socket, [info] { ipcReadCommand(*info); });
    QObject::connect(socket, &QLocalSocket::bytesWritten, socket, [info] { resumeWhenRepliesRead(*info); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [info] { ipcDestroyConnection(*info); });
    QObject::connect(socket, &QLocalSocket::aboutToClose, socket, [raw = info.get()] {
        XLOGD("%s:%d AboutToClose cleaning info %p", __FILE__, __LINE__, static_cast<void*>(raw));
    });
    // Bytes that came with the connection do not signal readyRead again.
    if (socket->bytesAvailable() > 0)
        ipcReadCommand(*info);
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
    // Destroyed in reverse order: the listener stops first, then the connections go (their
    // records update the state), then the state.
    IpcServerState state { serverName, decodeFunction };
    QObject connections;
    IpcListener listener([&state, &connections](intptr_t descriptor) {
        ipcHandleNewConnection(state, connections, descriptor);
    });

    // The runtime directory is private and every peer's user is checked on accept.
    std::string path = ipcSocketPath(serverName);
    int err = path.empty() ? XERR_NOENT : listener.listen(path);
    started.release();
    if (err != 0) {
        XLOGE("IpcServer Failed to listen on %s, error: %d(%s)", serverName.c_str(), err,
            path.empty() ? "no runtime directory" : listener.errorText().c_str());
        return;
    }
    exec();
    listener.close();
}

int ipcServerInit(IpcServerThread** out, const std::string& name, IpcDecodeFunction decode)
{
    XLOGD("%s: called with name = %s", __func__, name.c_str());
    auto* thread = new IpcServerThread(name, std::move(decode));
    *out = thread;
    thread->setObjectName(QStringLiteral("ipc-server"));
    thread->start(QThread::InheritPriority);
    if (!thread->started.tryAcquire(1, kIpcWaitMs))
        XLOGE("%s: server %s is not listening after %d ms", __func__, name.c_str(), kIpcWaitMs);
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
