// Whole-process test harness: a private data directory, registry file and runtime directory,
// and the real ZQ-Player started in it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <memory>
#include <string>

#include "common/TestUtil.h"

namespace e2e {

class PlayerEnv {
public:
    PlayerEnv();
    ~PlayerEnv();

    // Makes the data directory a demo one (tools/run --prepare-only); false on failure.
    bool prepareDemo();
    // Writes a registry file naming the data directory and the build's install directory.
    void writeRegistry();

    const std::string& dataDir() const { return dataDir_; }
    std::string logPath() const { return dataDir_ + "/Logs/Player.log"; }
    std::string log() const { return zqtest::readFile(logPath()); }
    QProcessEnvironment environment() const { return env_; }
    void setEnv(const QString& name, const QString& value) { env_.insert(name, value); }

    // Starts a program of the install directory (default ZQ-Player) with the environment.
    std::unique_ptr<QProcess> start(const QStringList& args, const QString& program = "ZQ-Player");
    // Runs ZQ-Player to its end; the exit code, or -1000 when it did not end in time.
    int run(const QStringList& args, std::chrono::seconds limit = std::chrono::seconds(60));
    // Sends one line to the simulated guest's control socket (through guestctl); its reply
    // line ("ok ..." or "err ..."), or "no answer" when the guest cannot be reached.
    std::string guestCommand(const std::string& line) const;
    // Asks the player of the instance to shut down, as the launcher does.
    void requestShutdown(const std::string& instance) const;
    // Waits until the log holds text; false after the limit.
    bool waitForLog(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    // Waits for a started process to end; its exit code, or -1000 after the limit (then killed).
    static int finish(QProcess& process, std::chrono::seconds limit = std::chrono::seconds(60));

private:
    zqtest::TempDir root_;
    std::string dataDir_;
    QProcessEnvironment env_;
};

// The exit status a parent sees on this host for a player exit code (8 bits: 1000 -> 232).
constexpr int hostExit(int code)
{
    return code & 0xFF;
}

// Position of text in log, or npos; lines are searched in order from position from.
size_t findIn(const std::string& log, const std::string& text, size_t from = 0);

} // namespace e2e
