// Whole-process test harness.
#include "E2eHarness.h"

#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

#include <QThread>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <thread>

namespace e2e {

PlayerEnv::PlayerEnv()
    : dataDir_(root_.path() + "/data")
    , env_(QProcessEnvironment::systemEnvironment())
{
    std::string runtime = root_.path() + "/runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(dataDir_);
    env_.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    env_.insert("WYR_REGISTRY_FILE", QString::fromStdString(root_.file("registry.json")));
    env_.insert("WYR_GUEST_CONTROL", QString::fromStdString(runtime + "/guest-control"));
    env_.insert("WYR_STANDIN_RECORDS", QString::fromStdString(root_.file("standin-records")));
    env_.insert("ZQ_BIN_DIR", QString::fromStdString(zqtest::binDir()));
    // Qt leaks a few objects of its own at exit; without these the sanitizer fails the player.
    if (!env_.contains("LSAN_OPTIONS"))
        env_.insert("LSAN_OPTIONS", QString("suppressions=") + ZQ_SOURCE_DIR + "/Tests/lsan.supp:print_suppressions=0");
    if (!env_.contains("ASAN_OPTIONS"))
        env_.insert("ASAN_OPTIONS", "fast_unwind_on_malloc=0");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    env_.insert("QT_QUICK_BACKEND", "software");
    writeRegistry();
}

PlayerEnv::~PlayerEnv() = default;

void PlayerEnv::writeRegistry()
{
    std::ofstream out(root_.file("registry.json"), std::ios::trunc);
    out << "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"InstallDir\": \"" << zqtest::binDir()
        << "\", \"UserDefinedDir\": \"" << dataDir_ << "\"}}\n";
}

bool PlayerEnv::prepareDemo()
{
    QProcess prep;
    prep.setProcessEnvironment(env_);
    prep.setProcessChannelMode(QProcess::MergedChannels);
    prep.start(QString(ZQ_SOURCE_DIR) + "/tools/run", { "--prepare-only", QString::fromStdString(dataDir_) });
    bool ok = prep.waitForFinished(120000) && prep.exitStatus() == QProcess::NormalExit && prep.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "tools/run --prepare-only failed:\n%s\n", prep.readAll().constData());
    return ok;
}

std::unique_ptr<QProcess> PlayerEnv::start(const QStringList& args, const QString& program)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env_);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QString::fromStdString(root_.file("stdout.txt")), QIODevice::Append);
    process->start(QString::fromStdString(zqtest::binDir()) + "/" + program, args);
    process->waitForStarted(10000);
    return process;
}

int PlayerEnv::finish(QProcess& process, std::chrono::seconds limit)
{
    if (!process.waitForFinished(static_cast<int>(std::chrono::milliseconds(limit).count()))) {
        process.kill();
        process.waitForFinished(5000);
        return -1000;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -2000;
    return process.exitCode();
}

int PlayerEnv::run(const QStringList& args, std::chrono::seconds limit)
{
    std::unique_ptr<QProcess> process = start(args);
    return finish(*process, limit);
}

bool PlayerEnv::waitForLog(const std::string& text, std::chrono::milliseconds limit) const
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (log().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string PlayerEnv::guestCommand(const std::string& line) const
{
    QProcess tool;
    tool.setProcessEnvironment(env_);
    tool.start(QString::fromStdString(zqtest::binDir() + "/guestctl"), QString::fromStdString(line).split(' '));
    if (!tool.waitForFinished(60000))
        return "no answer";
    const std::string reply = tool.readAllStandardOutput().trimmed().toStdString();
    return reply.empty() ? "no answer" : reply;
}

void PlayerEnv::requestShutdown(const std::string& instance) const
{
    // The player's socket lives in its runtime directory.
    qputenv("XDG_RUNTIME_DIR", env_.value("XDG_RUNTIME_DIR").toUtf8());
    IpcClient client;
    ipcClientInit(&client, "wyr_plr_" + instance + "_qim");
    plrRequestShutdownRpc(&client, false);
}

size_t findIn(const std::string& log, const std::string& text, size_t from)
{
    return from == std::string::npos ? std::string::npos : log.find(text, from);
}

} // namespace e2e
