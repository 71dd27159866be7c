// What the benchmarks that run the whole player share: a demo data directory with the player's
// environment, a look into the player's log, and a player started up to an app with its key
// mapping. Their X server is in XWindows.h.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "common/FileWait.h"
#include "player/GuestLine.h"

namespace zqbench
{

// A demo data directory of its own (tools/run --prepare-only) and the player's environment.
struct Demo {
    zqbench::ScratchDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bool prepared = false;

    explicit Demo(const std::string& name = "start")
        : scratch(name)
    {
        const std::filesystem::path& root = scratch.path();
        std::filesystem::create_directories(root / "runtime");
        std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString((root / "runtime").string()));
        env.insert("WYR_REGISTRY_FILE", QString::fromStdString((root / "registry.json").string()));
        env.insert("WYR_STANDIN_RECORDS", QString::fromStdString((root / "records").string()));
        env.insert("ZQ_BIN_DIR", ZQ_BENCH_BIN_DIR);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("WYR_GUEST_CONTROL", QString::fromStdString((root / "runtime" / "guest.sock").string()));
        QProcess prepare;
        prepare.setProcessEnvironment(env);
        prepare.start(QString(ZQ_BENCH_SOURCE_DIR) + "/tools/run",
            { "--prepare-only", QString::fromStdString((root / "data").string()) });
        prepared = prepare.waitForFinished(120000) && prepare.exitCode() == 0;
    }

    std::filesystem::path log() const { return scratch.path() / "data" / "Logs" / "Player.log"; }
};

inline bool logHolds(const std::filesystem::path& log, const std::string& text)
{
    std::ifstream in(log);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str().find(text) != std::string::npos;
}

// Nanoseconds from startedAt (the wall clock when the player was started) to the stamp of the
// first log line holding text: when the player logged it, not when the log's writer, which lets
// records gather for a few milliseconds, put it in the file. Negative while no line holds it or
// its stamp cannot be read. Stamps have millisecond resolution.
inline double logStampNs(const std::filesystem::path& log, const std::string& text,
    std::chrono::system_clock::time_point startedAt)
{
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(text) == std::string::npos)
            continue;
        std::tm parts {};
        int millis = 0, zone = 0;
        char sign = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%d %d:%d:%d.%d%c%d", &parts.tm_year, &parts.tm_mon,
                &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &millis, &sign, &zone)
                != 9
            || (sign != '+' && sign != '-'))
            return -1;
        parts.tm_year -= 1900;
        parts.tm_mon -= 1;
        const int zoneSeconds = (zone / 100 * 3600 + zone % 100 * 60) * (sign == '-' ? -1 : 1);
        const int64_t stampMs = int64_t(timegm(&parts) - zoneSeconds) * 1000 + millis;
        const int64_t startNs
            = std::chrono::duration_cast<std::chrono::nanoseconds>(startedAt.time_since_epoch()).count();
        return double(stampMs * 1000000 - startNs);
    }
    return -1;
}

// Waits until the player's log holds text, looking again whenever a file of its folder changes;
// false after the limit (a hang bound).
inline bool waitForLog(
    const Demo& demo, const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(120))
{
    return zqtest::waitForFiles(
        demo.log().parent_path().string(), [&] { return logHolds(demo.log(), text); }, limit);
}

// Puts the package's key-mapping file (the .cfg text) where the player looks for the user's own.
inline void writeKeyMapping(const Demo& demo, const std::string& package, const std::string& cfg)
{
    const std::filesystem::path userFiles
        = demo.scratch.path() / "data/Engine/UserData/InputMapper/UserFiles";
    std::filesystem::create_directories(userFiles);
    std::ofstream(userFiles / (package + ".cfg")) << cfg;
}

// Starts the player on the demo instance and waits until its guest booted, its start-up ended and
// the guest shows the package's activity with the key mapping loaded; guest is then connected to
// the simulated guest's control socket (its input records bounded by recordLimitMs). nullptr, or
// what went wrong.
inline const char* startPlayerOnApp(const Demo& demo, const QProcessEnvironment& env, QProcess& player,
    const std::string& package, int recordLimitMs, std::unique_ptr<GuestLine>& guest)
{
    player.setProcessEnvironment(env);
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    // The guest's boot is answered once the start-up ends, the key mapping made anew: an app shown
    // before that would be activated again later.
    if (!waitForLog(demo, "GUEST: init: boot completed") || !waitForLog(demo, "Initialization complete")
        || !waitForLog(demo, "Initializing kmm ..."))
        return "the player did not boot its guest";
    guest = std::make_unique<GuestLine>(env.value("WYR_GUEST_CONTROL"), recordLimitMs);
    guest->command("hcall onActivityDisplayed [\"" + package + "\", \"Main\"]");
    if (!waitForLog(demo, "package " + package + ": using cfg"))
        return "the player did not load the key mapping";
    return nullptr;
}

} // namespace zqbench
