// A bring-to-front round trip to a player's request path in another process (the transport's
// server with the player's own decoding and dispatch), beside a raw local-socket echo of the
// same sizes. One process's round trips drift as a whole (35-43 or 80-110 us a run), so the
// ratio is taken over several pairs of server processes, both sides interleaved in each, and
// the spread between the pairs is reported.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "common/QuietLog.h"
#include "ipc/IpcClient.h"
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcServer.h"
#include "plr/client/PlrEnc.h"
#include "plr/core/PlrContext.h"
#include "plr/main/PlrDec.h"
#include "xpl/Xlog.h"

namespace
{

constexpr uint64_t kHandle = 0x42;
constexpr int kRequestLen = kIpcHeaderSize; // a bring-to-front request
constexpr int kReplyLen = kPlrBringToFrontReplyLen; // its reply
constexpr int kWaitMs = 5000;
const int kProcessPairs = zqbench::sized(6, 1);
const int kSamplesPerPair = zqbench::sized(300, 10);

// Child: the transport's server with the player's request decoding and dispatch; its main
// thread runs the event loop the dispatch posts the window's part to, as the GUI thread does.
int serveIpc(const std::string& name)
{
    plrCtx().objects.mainWindowHandle = kHandle; // what bring-to-front answers
    IpcServerThread* server = nullptr;
    if (ipcServerInit(&server, name, plrDecodeAll) != 0)
        return 1;
    return QCoreApplication::exec();
}

// Child: a bare echo server answering each 12 request bytes with 8 bytes.
int serveRaw(const std::string& name)
{
    QLocalServer server;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->bytesAvailable() >= kRequestLen) {
                    socket->read(kRequestLen);
                    socket->write(reinterpret_cast<const char*>(&kHandle), kReplyLen);
                }
            });
        }
    });
    if (!server.listen(QString::fromStdString(ipcSocketPath(name))))
        return 1;
    return QCoreApplication::exec();
}

// One server program started for the whole run and stopped at its end.
class Child
{
public:
    Child(const char* mode, const std::string& name)
        : name_(name)
    {
        pid_ = fork();
        if (pid_ == 0) {
            execl("/proc/self/exe", "IpcBench", mode, name.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        waitUntilListening();
    }
    ~Child()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        QLocalServer::removeServer(QString::fromStdString(ipcSocketPath(name_)));
    }
    const std::string& name() const { return name_; }

private:
    void waitUntilListening() const
    {
        for (int i = 0; i < 500; ++i) {
            QLocalSocket probe;
            probe.connectToServer(QString::fromStdString(ipcSocketPath(name_)));
            if (probe.waitForConnected(100))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::string name_;
    pid_t pid_ = -1;
};

std::string serverName(const char* tag)
{
    return std::string("wyr_bench_") + tag + "_" + std::to_string(getpid()) + "_qim";
}

Child& ipcChild()
{
    static Child child("--serve-ipc", serverName("ipc"));
    return child;
}

Child& rawChild()
{
    static Child child("--serve-raw", serverName("raw"));
    return child;
}

// What the transport's client does per request, with nothing else: connect, write, read, disconnect.
bool rawRoundTrip(QLocalSocket& socket, const QString& path)
{
    static const char request[kRequestLen] = {};
    char reply[kReplyLen];
    socket.connectToServer(path);
    if (!socket.waitForConnected(kWaitMs) || socket.write(request, kRequestLen) != kRequestLen
        || !socket.waitForBytesWritten(kWaitMs))
        return false;
    int got = 0;
    while (got < kReplyLen && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(kWaitMs)))
        got += int(socket.read(reply + got, kReplyLen - got));
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWaitMs);
    return got == kReplyLen;
}

void BM_RawLocalSocketEcho(benchmark::State& state)
{
    QLocalSocket socket;
    QString path = QString::fromStdString(ipcSocketPath(rawChild().name()));
    for (auto _ : state)
        if (!rawRoundTrip(socket, path))
            state.SkipWithError("raw echo failed");
}
BENCHMARK(BM_RawLocalSocketEcho)->UseRealTime();

void BM_PlrBringToFrontRoundTrip(benchmark::State& state)
{
    IpcClient client;
    ipcClientInit(&client, ipcChild().name());
    for (auto _ : state)
        if (plrBringToFrontRpc(&client) != kHandle)
            state.SkipWithError("bring-to-front failed");
}
BENCHMARK(BM_PlrBringToFrontRoundTrip)->UseRealTime();

// Both round trips alternately in every pair of server processes, so drift hits both alike;
// percentiles over every round trip of every pair, "ratio_p50" is transport / raw, and the
// pairs' own ratios give the spread.
void BM_RoundTripRatio(benchmark::State& state)
{
    using zqbench::Clock;
    zqbench::Samples raw, ipc;
    double pairRatioMin = 0, pairRatioMax = 0;
    for (auto _ : state) {
        for (int pair = 0; pair < kProcessPairs; ++pair) {
            const std::string tag = std::to_string(pair);
            Child rawServer("--serve-raw", serverName(("raw" + tag).c_str()));
            Child ipcServer("--serve-ipc", serverName(("ipc" + tag).c_str()));
            QLocalSocket socket;
            QString path = QString::fromStdString(ipcSocketPath(rawServer.name()));
            IpcClient client;
            ipcClientInit(&client, ipcServer.name());
            zqbench::Samples pairRaw, pairIpc;
            for (int i = 0; i < kSamplesPerPair; ++i) {
                auto t0 = Clock::now();
                bool ok = rawRoundTrip(socket, path);
                auto t1 = Clock::now();
                ok = plrBringToFrontRpc(&client) == kHandle && ok;
                auto t2 = Clock::now();
                if (!ok) {
                    state.SkipWithError("round trip failed");
                    return;
                }
                raw.add(zqbench::elapsedNs(t0, t1));
                ipc.add(zqbench::elapsedNs(t1, t2));
                pairRaw.add(zqbench::elapsedNs(t0, t1));
                pairIpc.add(zqbench::elapsedNs(t1, t2));
            }
            const double ratio = zqbench::ratio(pairIpc.percentile(0.5), pairRaw.percentile(0.5));
            pairRatioMin = pair == 0 ? ratio : std::min(pairRatioMin, ratio);
            pairRatioMax = std::max(pairRatioMax, ratio);
        }
    }
    raw.report(state, "raw");
    ipc.report(state, "ipc");
    zqbench::goalAtMost(state, "ratio_p50", zqbench::ratio(ipc.percentile(0.5), raw.percentile(0.5)), 2.5);
    state.counters["pair_ratio_p50_min"] = pairRatioMin;
    state.counters["pair_ratio_p50_max"] = pairRatioMax;
    zqbench::reportLoad(state);
}
BENCHMARK(BM_RoundTripRatio)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Logging is measured by its own benchmark; here only the transport counts.
    zqtest::silenceLog();
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--serve-ipc") == 0)
        return serveIpc(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--serve-raw") == 0)
        return serveRaw(argv[2]);
    return zqbench::runBenchmarks(argc, argv);
}
