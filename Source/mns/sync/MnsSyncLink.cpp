// The connection a sync queue keeps to one instance: the player requests written to the
// instance's local socket, one connection for as long as it serves, sleeping on the socket while
// the instance does not read.
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcStreamWriter.h"
#include "mns/sync/MnsSync.h"
#include "plr/client/PlrOps.h"
#include "utl/Utl.h"

namespace
{

// How long one connect may wait for room in the instance's queue of new connections.
constexpr int kConnectWaitMs = 1000;

IpcPacketBuilder packetOf(const MnsSyncMessage& m)
{
    switch (m.kind) {
    case MnsSyncMessage::Start:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_START, 0, m.text, m.targets);
    case MnsSyncMessage::Stop:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_STOP, 0, m.text);
    case MnsSyncMessage::PauseResume:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_PAUSE_RESUME, 0);
    case MnsSyncMessage::Key:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_KEY_EVENT, 0, m.a, m.b != 0);
    case MnsSyncMessage::Mouse:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_MOUSE_EVENT, 0, m.a, m.x, m.y, m.b);
    case MnsSyncMessage::Ime:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_IME_EVENT, 0, m.text);
    case MnsSyncMessage::Ui:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_UI_EVENT, 0, m.a);
    case MnsSyncMessage::Volume:
        return ipcBuildPacket(PLR_OP_MNS_SYNC_UI_VOLUME_EVENT, 0, m.flag, m.a, m.b);
    case MnsSyncMessage::ReleaseHeld:
        break;
    }
    return IpcPacketBuilder(0, 0);
}

class SocketLink : public MnsSyncLink
{
public:
    explicit SocketLink(const std::string& instance)
        : path_(ipcSocketPath(utlObjectName("plr_" + instance)))
    {
    }

    Result send(const MnsSyncMessage& message) override
    {
        if (message.kind == MnsSyncMessage::ReleaseHeld)
            return Result::Sent;
        const IpcPacketBuilder packet = packetOf(message);
        // A connection the instance closed (it ended, or refused it) fails the first write;
        // the whole packet then goes over a new one, since the instance dropped the part it had.
        for (int attempt = 0;; ++attempt) {
            if (!writer_.connected()) {
                const Result connected = resultOf(writer_.connect(path_, kConnectWaitMs));
                if (connected != Result::Sent)
                    return connected;
            }
            const Result written = resultOf(writer_.writeAll(packet.data(), size_t(packet.size())));
            if (written != Result::NoListener || attempt == 1)
                return written;
        }
    }

    void stop() override { writer_.stop(kMnsSyncStopGraceMs); }

private:
    static Result resultOf(IpcStreamWriter::Result result)
    {
        switch (result) {
        case IpcStreamWriter::Result::Done:
            return Result::Sent;
        case IpcStreamWriter::Result::NoListener:
            return Result::NoListener;
        case IpcStreamWriter::Result::Busy:
            return Result::Busy;
        case IpcStreamWriter::Result::Stopped:
            break;
        }
        return Result::Stopping;
    }

    const std::string path_;
    IpcStreamWriter writer_;
};

} // namespace

std::unique_ptr<MnsSyncLink> mnsSyncOpenSocketLink(const std::string& instance)
{
    return std::make_unique<SocketLink>(instance);
}
