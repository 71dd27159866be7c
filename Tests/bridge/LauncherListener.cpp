// A stand-in for the launcher's bridge server: listens on the given socket path and writes every
// packet it receives as one line of hex bytes to the output file, in arrival order.
//
// Usage: bridge_LauncherListener SOCKET_PATH OUTPUT_FILE
// Prints "listening" on standard output once it accepts connections; runs until killed.
#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace
{

constexpr int kHeaderSize = 12;

// Cuts complete packets off the front of a connection's bytes; a length field that cannot be a
// packet makes the rest one line, so a broken sender shows in the record.
void takePackets(QByteArray& pending, QFile& out, bool final)
{
    while (pending.size() >= kHeaderSize) {
        uint32_t length;
        std::memcpy(&length, pending.constData() + 4, sizeof length);
        if (length < kHeaderSize || length > static_cast<uint32_t>(pending.size())) {
            if (length >= kHeaderSize && !final)
                return;
            length = pending.size();
        }
        out.write(pending.left(length).toHex(' ').toUpper() + "\n");
        out.flush();
        pending.remove(0, length);
    }
    if (final && !pending.isEmpty()) {
        out.write(pending.toHex(' ').toUpper() + "\n");
        out.flush();
        pending.clear();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOCKET_PATH OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    QFile out(argv[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    QLocalServer server;
    QLocalServer::removeServer(argv[1]);
    if (!server.listen(argv[1])) {
        std::fprintf(stderr, "cannot listen on %s\n", argv[1]);
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* peer = server.nextPendingConnection()) {
            auto* pending = new QByteArray();
            QObject::connect(peer, &QLocalSocket::readyRead, [peer, pending, &out] {
                pending->append(peer->readAll());
                takePackets(*pending, out, false);
            });
            QObject::connect(peer, &QLocalSocket::disconnected, [peer, pending, &out] {
                pending->append(peer->readAll());
                takePackets(*pending, out, true);
                delete pending;
                peer->deleteLater();
            });
        }
    });
    std::printf("listening\n");
    std::fflush(stdout);
    return app.exec();
}
