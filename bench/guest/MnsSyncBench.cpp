// Input synchronisation between two instances, each beside a baseline in the same run:
//  - a key on the source (this process, its own simulated guest) to its record in a real
//    target player's simulated guest, beside the same key request sent straight to the target;
//  - the source's own key-to-guest latency while it mirrors to a target that has stopped
//    reading (SIGSTOP), beside the same key while the mirroring is paused.
// Times are the guests' arrival stamps on the steady clock, which both processes share.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUuid>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "BenchSupport.h"
#include "SimMachine.h"
#include "common/FileWait.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeys.h"
#include "ipc/IpcClient.h"
#include "mns/Mns.h"
#include "mns/MnsState.h"
#include "mns/store/MnsStore.h"
#include "mns/sync/MnsSync.h"
#include "plr/client/PlrEnc.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"
#include "xpl/time/Xtime.h"

namespace fs = std::filesystem;

namespace
{

using zqbench::Samples;

// Each benchmark takes its figures (a p99's difference, a ratio) once per repetition and
// reports their median with the spread between the repetitions: a single repetition's tail of
// a few microseconds swings many times over from one to the next on a shared machine.
const int kRepetitions = zqbench::sized(21, 2);
const int kKeysPerRun = zqbench::sized(100, 10);
// Each side's presses in one repetition of the stopped target's benchmark: enough for a p99
// that is not one sample, and past what the target's socket holds, so the queue's thread ends
// up waiting on the socket as it does while a user types on.
const int kPressesWhileStopped = zqbench::sized(1000, 50);
constexpr const char* kTarget = "Nougat32";
// How long a wait for one event (the target's boot, a key's record) may take before it is called
// hung: a hang bound, never a measure.
constexpr int kHangMs = 120000;

// One command line to a simulated guest's control socket, one reply line.
class GuestLine
{
public:
    explicit GuestLine(const std::string& path)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), std::min(path.size(), sizeof address.sun_path - 1));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~GuestLine()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    bool connected() const { return fd_ >= 0; }
    std::string command(const std::string& line)
    {
        const std::string out = line + "\n";
        if (send(fd_, out.data(), out.size(), MSG_NOSIGNAL) != ssize_t(out.size()))
            return {};
        std::string reply;
        char c;
        while (recv(fd_, &c, 1, 0) == 1 && c != '\n')
            reply += c;
        return reply;
    }
    // The arrival stamps of every input record ("ok [[type,us],...]").
    std::vector<int64_t> stamps()
    {
        std::vector<int64_t> out;
        const std::string reply = command("stamps");
        for (size_t at = reply.find(','); at != std::string::npos; at = reply.find(',', at + 1))
            if (reply[at - 1] != ']')
                out.push_back(std::atoll(reply.c_str() + at + 1));
        return out;
    }

private:
    int fd_ = -1;
};

// A demo data directory with a second instance, its player started on its own simulated
// guest, and this process as the source instance Nougat64 with a simulated guest of its own.
struct Rig {
    zqbench::ScratchDir scratch { "mnssync" };
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<SimVmsgMachine> machine;
    QProcess target;
    std::unique_ptr<GuestLine> targetGuest;
    std::string runtime;
    bool ready = false;

    Rig() { ready = setUp(); }
    bool setUp()
    {
        const fs::path root = scratch.path();
        runtime = (root / "runtime").string();
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        const std::string data = (root / "data").string();
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("WYR_REGISTRY_FILE", (root / "registry.json").c_str(), 1);
        setenv("WYR_STANDIN_RECORDS", (root / "records").c_str(), 1);
        setenv("ZQ_BIN_DIR", ZQ_BENCH_BIN_DIR, 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "MnsSyncBench";
        // clang-format off
        static char* argv[] = { name, nullptr };
        app = std::make_unique<QCoreApplication>(argc, argv);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!run(env, QString(ZQ_BENCH_SOURCE_DIR) + "/tools/run",
                { "--prepare-only", QString::fromStdString(data) }))
            return fail("tools/run --prepare-only failed");
        if (!makeTarget(env, data))
            return fail("the target instance could not be made");
        env.insert("WYR_GUEST_CONTROL", QString::fromStdString(runtime + "/guest-target"));
        target.setProcessEnvironment(env);
        target.setStandardOutputFile(QProcess::nullDevice());
        target.setStandardErrorFile(QProcess::nullDevice());
        target.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", kTarget });
        // A sibling syncs an instance once it tells its siblings it is ready: before that, the
        // target makes its key mapping anew for the app in front, which releases the keys it
        // holds, and the next release mirrored to it then reaches nothing.
        if (!waitForLog(data + "/Logs", "Player.log", "csmBroadcastState: state = 2")) {
            std::ifstream in(data + "/Logs/Player.log");
            std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string errors;
            for (size_t at = log.find(" E: "); at != std::string::npos; at = log.find(" E: ", at + 1))
                errors += log.substr(log.rfind('\n', at) + 1, log.find('\n', at) - log.rfind('\n', at));
            return fail("the target player did not boot:\n" + errors);
        }
        // clang-format on
        targetGuest = std::make_unique<GuestLine>(runtime + "/guest-target");
        IpcClient probe;
        ipcClientInit(&probe, utlObjectName(std::string("plr_") + kTarget));
        if (!ipcWaitForServer(&probe, 60000))
            return fail("the target player's server does not answer");

        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        if (confInit(data + "/tallowmers.conf", false) != 0 || !targetGuest->connected())
            return fail("no configuration, or the target's guest does not answer");
        machine = bootInputGuest();
        imapSetTimerThreadEnabled(false);
        imapLibInit(machine->inp.get(), 1280, 720, 0, 0, 1280, 720);
        mnsSetMacroFolder((root / "macros").string());
        mnsSetSiblingNotifier([] {});
        mnsInit("Nougat64", nullptr);
        mnsOnInstanceStateChanged(kTarget, 2, "Stopped");
        mnsSyncInstances(QVariant(QStringList { kTarget }));
        return mnsSyncFlush(30000) || fail("the start request did not leave");
    }
    ~Rig()
    {
        if (target.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(target.processId()), SIGCONT);
        // What is still queued for the target goes out and the queues' threads end before the
        // target stops and this process exits: left running, they would race both.
        mnsSyncStopQueues();
        IpcClient client;
        ipcClientInit(&client, utlObjectName(std::string("plr_") + kTarget));
        plrRequestShutdownRpc(&client, false);
        if (!target.waitForFinished(60000))
            target.kill();
    }

    static bool fail(const std::string& why)
    {
        std::fprintf(stderr, "MnsSyncBench: %s\n", why.c_str());
        return false;
    }
    static bool run(const QProcessEnvironment& env, const QString& program, const QStringList& args)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        return process.waitForFinished(180000) && process.exitCode() == 0;
    }
    // The second instance, made the way the installer makes one.
    static bool makeTarget(const QProcessEnvironment& env, const std::string& data)
    {
        const std::string dir = data + "/Engine/" + kTarget;
        fs::create_directories(dir);
        std::ifstream in(std::string(ZQ_BENCH_BIN_DIR) + "/Android.vorp.in");
        std::string tpl((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t id = tpl.find("uuid=\"{");
        if (id == std::string::npos)
            return false;
        tpl.replace(id + 6, 38, QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString());
        std::ofstream(dir + "/Android.vorp.in") << tpl;
        std::ofstream(dir + "/Data.vhd") << std::string(1 << 20, '\0');
        if (!run(env, QString(ZQ_BENCH_BIN_DIR) + "/zq-newinstance", { kTarget }))
            return false;
        const std::string key = std::string("wyr.instance.") + kTarget + ".";
        std::ofstream conf(data + "/tallowmers.conf", std::ios::app);
        conf << key << "adb_port=\"5565\"\n"
             << key << "cpus=\"2\"\n"
             << key << "ram=\"1024\"\n"
             << key << "fb_width=\"1280\"\n"
             << key << "fb_height=\"720\"\n"
             << key << "graphics_engine=\"pga\"\n";
        return bool(conf);
    }
    // Looks again whenever a file of the folder changes.
    static bool waitForLog(const std::string& folder, const std::string& file, const std::string& text)
    {
        return zqtest::waitForFiles(
            folder,
            [&] {
                std::ifstream in(folder + "/" + file);
                std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                return all.find(text) != std::string::npos;
            },
            std::chrono::milliseconds(kHangMs));
    }
};

Rig& rig()
{
    static Rig r;
    return r;
}

// The records the target's guest took since it started ("clear" keeps the count).
uint64_t targetRecordCount()
{
    unsigned long long count = 0;
    const std::string reply = rig().targetGuest->command("inputwait 0 0");
    return std::sscanf(reply.c_str(), "ok [%llu", &count) == 1 ? count : 0;
}

// The arrival stamp of the first record the target's guest takes after `before` records (of its
// stamps) and `count` in all, once the guest has it; -1 when it did not come within the hang bound.
int64_t nextTargetStamp(size_t before, uint64_t count)
{
    const std::string waited = rig().targetGuest->command(
        "inputwait " + std::to_string(count + 1) + " " + std::to_string(kHangMs));
    if (waited.rfind("ok", 0) != 0)
        return -1;
    const std::vector<int64_t> stamps = rig().targetGuest->stamps();
    return stamps.size() > before ? stamps[before] : -1;
}

int keyCode()
{
    int code = 0;
    ImapKeyNameToCode("F12", &code);
    return code;
}

void BM_SourceKeyToTargetGuest(benchmark::State& state)
{
    if (!rig().ready) {
        state.SkipWithError("the target player did not come up");
        return;
    }
    const int code = keyCode();
    IpcClient direct;
    ipcClientInit(&direct, utlObjectName(std::string("plr_") + kTarget));
    Samples mirrored, straight;
    // The key goes down and up by turns, each path sending every other change, so that each
    // measures presses and releases alike and no change repeats the key's state.
    bool down = true;
    auto measure = [&](bool viaSync, Samples& into) {
        const size_t before = rig().targetGuest->stamps().size();
        const uint64_t count = targetRecordCount();
        const int64_t begin = xtimeSteadyUs();
        if (viaSync)
            mnsHandleKey(code, down);
        else
            plrMnsSyncKeyEventRpc(&direct, code, down);
        down = !down;
        const int64_t arrived = nextTargetStamp(before, count);
        if (arrived < 0)
            return false;
        into.add(double(arrived - begin) * 1000);
        return true;
    };
    Samples allMirrored, allStraight;
    zqbench::PerRepetition p50Extra, p99Extra; // us
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            Samples mirrored, straight;
            rig().targetGuest->command("clear");
            for (int i = 0; i < kKeysPerRun; ++i) {
                const bool syncFirst = i % 2 == 0;
                if (!measure(syncFirst, syncFirst ? mirrored : straight)
                    || !measure(!syncFirst, syncFirst ? straight : mirrored)) {
                    state.SkipWithError("a key did not reach the target's guest");
                    return;
                }
                rig().targetGuest->command("clear");
            }
            p50Extra.add((mirrored.percentile(0.5) - straight.percentile(0.5)) / 1000);
            p99Extra.add((mirrored.percentile(0.99) - straight.percentile(0.99)) / 1000);
            allMirrored.merge(mirrored);
            allStraight.merge(straight);
        }
    }
    allMirrored.report(state, "mirrored");
    allStraight.report(state, "straight");
    p50Extra.report(state, "p50_extra_us");
    zqbench::goalAtMost(state, "p99_extra_us_median", p99Extra.report(state, "p99_extra_us"), 5000);
    state.counters["repetitions"] = kRepetitions;
    zqbench::reportLoad(state);
}

void BM_OwnKeyWhileTargetStopped(benchmark::State& state)
{
    if (!rig().ready) {
        state.SkipWithError("the target player did not come up");
        return;
    }
    const int code = keyCode();
    GuestSim& sim = rig().machine->sim;
    ::kill(pid_t(rig().target.processId()), SIGSTOP);
    // One press and its release; the time until the press reached the own guest.
    auto press = [&] {
        sim.clearInputRecords();
        const uint64_t before = sim.inputRecordCount();
        const int64_t begin = xtimeSteadyUs();
        mnsHandleKey(code, true);
        sim.waitForInputRecords(before + 1, std::chrono::seconds(5));
        const std::vector<GuestInpRecord> records = sim.inputRecords();
        const int64_t arrived = records.empty() ? begin : records.front().receivedUs;
        mnsHandleKey(code, false);
        sim.waitForInputRecords(before + 2, std::chrono::seconds(5));
        return double(arrived - begin) * 1000;
    };
    Samples allSyncing, allPaused;
    zqbench::PerRepetition p50Ratio, p99Ratio;
    for (auto _ : state) {
        for (int rep = 0; rep < kRepetitions; ++rep) {
            Samples syncing, paused;
            for (int i = 0; i < kPressesWhileStopped; ++i) {
                syncing.add(press());
                mnsOnSyncPauseResume();
                paused.add(press());
                mnsOnSyncPauseResume();
            }
            p50Ratio.add(zqbench::ratio(syncing.percentile(0.5), paused.percentile(0.5)));
            p99Ratio.add(zqbench::ratio(syncing.percentile(0.99), paused.percentile(0.99)));
            allSyncing.merge(syncing);
            allPaused.merge(paused);
        }
    }
    ::kill(pid_t(rig().target.processId()), SIGCONT);
    allSyncing.report(state, "mirroring_to_stopped");
    allPaused.report(state, "not_mirroring");
    p50Ratio.report(state, "p50_ratio");
    zqbench::goalAtMost(state, "p99_ratio_median", p99Ratio.report(state, "p99_ratio"), 1.5);
    state.counters["repetitions"] = kRepetitions;
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_SourceKeyToTargetGuest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OwnKeyWhileTargetStopped)->Unit(benchmark::kMillisecond)->Iterations(1);
