// What the benchmarks that run the whole player share: an X server of their own, a demo data
// directory with the player's environment, and a look into the player's log.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchSupport.h"

namespace zqbench
{

// An X server of the benchmark's own (Xvfb, its display chosen by the server, a black root), with the
// offscreen platform's 800x600 screen so that the windows get the same size on both.
class XServer
{
public:
    XServer()
    {
        server_.start("Xvfb", { "-displayfd", "1", "-screen", "0", "800x600x24", "-br", "-nolisten", "tcp" });
        if (!server_.waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && server_.waitForReadyRead(10000))
            number += server_.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        display_ = ":" + QString::fromLatin1(number.trimmed());
    }
    ~XServer()
    {
        server_.terminate();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
    // ":N", or empty when the server did not start.
    const QString& display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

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

} // namespace zqbench
