// Whole-process test harness.
#include "E2eHarness.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QUuid>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <filesystem>
#include <fstream>
#include <thread>

#include "common/FileWait.h"
#include "common/ProcStatus.h"
#include "common/ProcessStacks.h"
#include "common/screen/Screen.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

namespace e2e
{

PlayerEnv::PlayerEnv()
    : dataDir_(root_.path() + "/data")
    , env_(QProcessEnvironment::systemEnvironment())
{
    std::string runtime = root_.path() + "/runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::create_directories(dataDir_);
    env_.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    // A home of its own: what the player keeps in the user's folders (desktop links, settings,
    // caches) stays in the test's folder and never reaches the real home directory.
    const std::string home = root_.path() + "/home";
    std::filesystem::create_directories(home);
    env_.insert("HOME", QString::fromStdString(home));
    env_.insert("XDG_CONFIG_HOME", QString::fromStdString(home + "/.config"));
    env_.insert("XDG_DATA_HOME", QString::fromStdString(home + "/.local/share"));
    env_.insert("XDG_CACHE_HOME", QString::fromStdString(home + "/.cache"));
    env_.insert("WYR_REGISTRY_FILE", QString::fromStdString(root_.file("registry.json")));
    env_.insert("WYR_GUEST_CONTROL", QString::fromStdString(runtime + "/guest-control"));
    env_.insert("WYR_STANDIN_RECORDS", QString::fromStdString(root_.file("standin-records")));
    env_.insert("ZQ_BIN_DIR", QString::fromStdString(zqtest::binDir()));
    // Qt leaks a few objects of its own at exit; without these the sanitizer fails the player.
    if (!env_.contains("LSAN_OPTIONS"))
        env_.insert("LSAN_OPTIONS",
            QString("suppressions=") + ZQ_SOURCE_DIR + "/Tests/lsan.supp:print_suppressions=0");
    if (!env_.contains("ASAN_OPTIONS"))
        env_.insert("ASAN_OPTIONS", "fast_unwind_on_malloc=0");
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    env_.remove("DISPLAY"); // no window system: a test that wants one names its own
    // Nobody looks at the player's popups here: each is answered with its first button.
    env_.insert("WYR_POPUP_ANSWER", "first");
    // The player chooses its Qt Quick renderer itself, as on a user's machine.
    env_.remove("QT_QUICK_BACKEND");
    writeRegistry();
}

PlayerEnv::~PlayerEnv() = default;

// The sanitizer options of a player that draws with OpenGL, added to the tests' own: the fast
// unwinder (the slow one deadlocks with the GL driver's JIT) and no leak check at the exit (the
// JIT's own allocations then have stacks no suppression can name). tools/env.sh gives the
// sanitizer build's player of tools/run the same.
constexpr const char* kGlAsanOptions = ":fast_unwind_on_malloc=1:detect_leaks=0";

void PlayerEnv::showOn(const zqtest::Xvfb& display)
{
    env_.insert("DISPLAY", QString::fromStdString(display.name()));
    env_.insert("QT_QPA_PLATFORM", "xcb");
    if (display.openGl())
        env_.insert("ASAN_OPTIONS", env_.value("ASAN_OPTIONS") + kGlAsanOptions);
}

void PlayerEnv::writeRegistry()
{
    writeRegistry(zqtest::binDir());
}

void PlayerEnv::writeRegistry(const std::string& installDir)
{
    std::ofstream out(root_.file("registry.json"), std::ios::trunc);
    out << "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"InstallDir\": \"" << installDir
        << "\", \"UserDefinedDir\": \"" << dataDir_ << "\"}}\n";
}

bool PlayerEnv::makeInstance(const std::string& name)
{
    std::string dir = dataDir_ + "/Engine/" + name;
    std::filesystem::create_directories(dir);
    std::string tpl = zqtest::readFile(zqtest::binDir() + "/Android.vorp.in");
    size_t id = tpl.find("uuid=\"{") + 6;
    tpl.replace(id, 38, QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString());
    zqtest::writeFile(dir + "/Android.vorp.in", tpl);
    zqtest::writeFile(dir + "/Data.vhd", std::string(1 << 20, '\0'));
    QProcess tool;
    tool.setProcessEnvironment(env_);
    tool.start(
        QString::fromStdString(zqtest::binDir()) + "/zq-newinstance", { QString::fromStdString(name) });
    if (!tool.waitForFinished(zqtest::hangBoundMs()) || tool.exitCode() != 0)
        return false;
    const std::string key = "wyr.instance." + name + ".";
    std::ofstream out(dataDir_ + "/tallowmers.conf", std::ios::app);
    out << key << "adb_port=\"5555\"\n"
        << key << "cpus=\"2\"\n"
        << key << "ram=\"1024\"\n"
        << key << "fb_width=\"1280\"\n"
        << key << "fb_height=\"720\"\n"
        << key << "graphics_engine=\"pga\"\n";
    return bool(out);
}

void PlayerEnv::writeUserCfg(const std::string& package, const std::string& text) const
{
    const std::filesystem::path cfg
        = std::filesystem::path(dataDir()) / "Engine/UserData/InputMapper/UserFiles" / (package + ".cfg");
    std::filesystem::create_directories(cfg.parent_path());
    zqtest::writeFile(cfg.string(), text);
}

bool PlayerEnv::prepareDemo()
{
    QProcess prep;
    prep.setProcessEnvironment(env_);
    prep.setProcessChannelMode(QProcess::MergedChannels);
    prep.start(QString(ZQ_SOURCE_DIR) + "/tools/run", { "--prepare-only", QString::fromStdString(dataDir_) });
    bool ok = prep.waitForFinished(zqtest::hangBoundMs()) && prep.exitStatus() == QProcess::NormalExit
        && prep.exitCode() == 0;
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
    process->waitForStarted(zqtest::hangBoundMs());
    started_.push_back(process->processId());
    return process;
}

std::unique_ptr<QProcess> PlayerEnv::startLimited(const QStringList& args, int fdLimit)
{
    // The undefined-behaviour sanitizer checks an object's type by reading its memory through a
    // pipe; in a process out of descriptors that pipe cannot be made, and a sound object is
    // reported as of no type. A player held short of descriptors goes without that one check.
    QProcessEnvironment environment = env_;
    const QString ubsan = environment.value("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1");
    environment.insert(
        "UBSAN_OPTIONS", ubsan + ":suppressions=" + ZQ_SOURCE_DIR + "/Tests/ubsan-out-of-descriptors.supp");
    return startUnderPrlimit("--nofile=" + QString::number(fdLimit), args, environment);
}

std::unique_ptr<QProcess> PlayerEnv::startFileSizeLimited(const QStringList& args, qint64 maxFileBytes)
{
    return startUnderPrlimit("--fsize=" + QString::number(maxFileBytes), args, env_);
}

std::unique_ptr<QProcess> PlayerEnv::startUnderPrlimit(
    const QString& limit, const QStringList& args, const QProcessEnvironment& environment)
{
    QStringList wrapped = { limit, QString::fromStdString(zqtest::binDir()) + "/ZQ-Player" };
    wrapped += args;
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QString::fromStdString(root_.file("stdout.txt")), QIODevice::Append);
    process->start("prlimit", wrapped);
    process->waitForStarted(zqtest::hangBoundMs());
    started_.push_back(process->processId());
    return process;
}

int PlayerEnv::runCapturing(const QStringList& args, std::string* errors, std::chrono::milliseconds limit)
{
    QProcess process;
    process.setProcessEnvironment(env_);
    process.start(QString::fromStdString(zqtest::binDir()) + "/ZQ-Player", args);
    process.waitForStarted(zqtest::hangBoundMs());
    int code = finish(process, limit);
    *errors = process.readAllStandardError().toStdString();
    return code;
}

std::string PlayerEnv::socketPath(const std::string& instance) const
{
    return env_.value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers/wyr_plr_" + instance + "_qim";
}

void PlayerEnv::requestShutdown(const std::string& instance) const
{
    // The player listens only once its window and graphics are up, which may come after the
    // guest booted: a request sent before would be lost.
    waitForLog("Initializing csm ...");
    IpcClient client;
    ipcClientInit(&client, socketPath(instance));
    // The player may still be bringing its window up before it listens.
    ipcWaitForServer(&client, zqtest::hangBoundMs());
    plrRequestShutdownRpc(&client, false);
}

void PlayerEnv::shutDownIfRunning(std::unique_ptr<QProcess>& player, const std::string& instance) const
{
    if (player && player->state() != QProcess::NotRunning) {
        requestShutdown(instance);
        finish(*player);
    }
}

std::string PlayerEnv::qmlWarnings() const
{
    std::string found;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);)
        if (line.find("qrc:/") != std::string::npos
            && (line.find(" W: ") != std::string::npos || line.find(" E: ") != std::string::npos))
            found += line + "\n";
    return found;
}

std::string PlayerEnv::standinRecords(const std::string& program) const
{
    return zqtest::readFile(env_.value("WYR_STANDIN_RECORDS").toStdString() + "/" + program + ".log");
}

GuestControl::GuestControl(const PlayerEnv& env)
{
    std::string path = env.environment().value("WYR_GUEST_CONTROL").toStdString();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Longer than the waits the guest is asked for, which answer once they run out.
    const auto bound = std::chrono::duration_cast<std::chrono::seconds>(zqtest::hangBound());
    timeval limit { time_t(2 * bound.count()), 0 };
    if (fd_ < 0 || setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0
        || connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }
}

GuestControl::~GuestControl()
{
    if (fd_ >= 0)
        close(fd_);
}

std::string GuestControl::readLine()
{
    char buffer[4096];
    size_t end;
    while ((end = pending_.find('\n')) == std::string::npos) {
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0)
            return {};
        pending_.append(buffer, size_t(n));
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    return line;
}

std::string GuestControl::command(const std::string& line)
{
    std::string text = line + "\n";
    if (fd_ < 0 || send(fd_, text.data(), text.size(), MSG_NOSIGNAL) != ssize_t(text.size()))
        return {};
    return readLine();
}

uint64_t GuestControl::inputRecordCount()
{
    // "ok [count,arrival]"
    const std::string reply = command("inputwait 0 0");
    const size_t open = reply.find('[');
    return open == std::string::npos ? 0 : std::stoull(reply.substr(open + 1));
}

bool GuestControl::waitForInputRecords(uint64_t count)
{
    return command("inputwait " + std::to_string(count) + " " + std::to_string(zqtest::hangBound().count()))
               .rfind("ok", 0)
        == 0;
}

bool GuestControl::waitUntil(const std::function<bool()>& holds)
{
    for (;;) {
        // Counted before the look, so a record arriving in between is not waited for again.
        const uint64_t seen = inputRecordCount();
        if (holds())
            return true;
        if (!waitForInputRecords(seen + 1))
            return holds();
    }
}

bool GuestControl::replyHolds(const std::string& line, const std::string& text)
{
    return waitUntil([&] { return command(line).find(text) != std::string::npos; });
}

uint64_t GuestControl::gcallCount()
{
    // "ok count"
    const std::string reply = command("gcall-wait 0 0");
    return reply.rfind("ok ", 0) == 0 ? std::stoull(reply.substr(3)) : 0;
}

bool GuestControl::waitUntilGcall(const std::function<bool()>& holds)
{
    for (;;) {
        // Counted before the look, so a message arriving in between is not waited for again.
        const uint64_t seen = gcallCount();
        if (holds())
            return true;
        if (command(
                "gcall-wait " + std::to_string(seen + 1) + " " + std::to_string(zqtest::hangBound().count()))
                .rfind("ok", 0)
            != 0)
            return holds();
    }
}

bool GuestControl::gcallsHold(const std::string& text)
{
    return waitUntilGcall([&] { return command("gcalls").find(text) != std::string::npos; });
}

size_t GuestControl::pipeline(const std::vector<std::string>& lines)
{
    constexpr size_t kBatch = 256;
    size_t ok = 0;
    for (size_t start = 0; start < lines.size() && fd_ >= 0; start += kBatch) {
        size_t end = std::min(lines.size(), start + kBatch);
        std::string text;
        for (size_t i = start; i < end; ++i)
            text += lines[i] + "\n";
        if (send(fd_, text.data(), text.size(), MSG_NOSIGNAL) != ssize_t(text.size()))
            return ok;
        for (size_t i = start; i < end; ++i)
            ok += readLine().rfind("ok", 0) == 0;
    }
    return ok;
}

std::string pressAndLift(int x, int y)
{
    std::string down = "[" + std::to_string(x) + "," + std::to_string(y);
    std::string up = "[2147483647,2147483647";
    for (int slot = 1; slot < 16; ++slot) {
        down += ",2147483647,2147483647";
        up += ",2147483647,2147483647";
    }
    return "ok [" + down + "]," + up + "]]";
}

long rssKb(qint64 pid)
{
    return std::max(zqtest::statusKb(pid, "VmRSS"), 0L);
}

long peakRssKb(qint64 pid)
{
    return std::max(zqtest::statusKb(pid, "VmHWM"), 0L);
}

int PlayerEnv::finish(QProcess& process, std::chrono::milliseconds limit)
{
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        zqtest::reportProcessStacks(process.processId(),
            process.program().toStdString() + " did not end within " + std::to_string(limit.count()) + " ms");
        process.kill();
        process.waitForFinished(5000);
        return -1000;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -2000;
    return process.exitCode();
}

int PlayerEnv::run(const QStringList& args, std::chrono::milliseconds limit)
{
    std::unique_ptr<QProcess> process = start(args);
    return finish(*process, limit);
}

bool PlayerEnv::sendSyncKey(IpcClient& client, int key, bool down) const
{
    const std::string taken
        = "plrMnsSyncKeyEventClbk: key = " + std::to_string(key) + ", down = " + (down ? "1" : "0");
    const size_t before = occurrences(log(), taken);
    plrMnsSyncKeyEventRpc(&client, key, down);
    return waitUntilLog([&](const std::string& log) { return occurrences(log, taken) > before; });
}

bool PlayerEnv::waitForLog(const std::string& text, std::chrono::milliseconds limit) const
{
    return waitUntilLog([&](const std::string& log) { return log.find(text) != std::string::npos; }, limit);
}

bool PlayerEnv::waitUntilLog(
    const std::function<bool(const std::string& log)>& holds, std::chrono::milliseconds limit) const
{
    // The player writes its log in another process: read again whenever the file changes.
    if (zqtest::waitForFiles(
            dataDir_ + "/Logs", [&] { return holds(log()); }, limit))
        return true;
    for (qint64 pid : started_)
        zqtest::reportProcessStacks(
            pid, "the awaited log line did not come within " + std::to_string(limit.count()) + " ms");
    return false;
}

QString waitForVisibleWindow(const QStringList& search, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Not "search --sync": a window of the player going away during the search ends
        // xdotool with an X error, and the search would not go on.
        const QString id = xdotool(QStringList { "search", "--onlyvisible" } + search).section('\n', 0, 0);
        if (!id.isEmpty() || std::chrono::steady_clock::now() >= end)
            return id;
        // The X server tells this process nothing about another client's windows: looked up again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

bool waitForFocus(const QString& window, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (xdotool({ "getwindowfocus" }) != window) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // The X server tells this process nothing about another client's focus: looked up again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

bool showApp(PlayerEnv& env, const std::string& package)
{
    if (!env.waitForLog("Initializing kmm ..."))
        return false;
    GuestControl guest(env);
    return guest.command("hcall onActivityDisplayed [\"" + package + "\", \"Main\"]").rfind("ok", 0) == 0;
}

bool typeAndEnter(const QString& window, const QString& text)
{
    xdotool({ "windowactivate", "--sync", window });
    if (!waitForFocus(window))
        return false;
    xdotool({ "type", text });
    xdotool({ "key", "Return" });
    return true;
}

bool waitForNoVisibleWindow(const QStringList& search, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // "None" only from a search that ran to its end: one that another client's window broke
        // off with an X error (it went away while being looked at) also prints nothing.
        QProcess process;
        process.start("xdotool", QStringList { "search", "--onlyvisible" } + search);
        const bool ended = process.waitForFinished(int(limit.count()));
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        if (ended && process.exitStatus() == QProcess::NormalExit
            && process.readAllStandardOutput().trimmed().isEmpty()
            && process.readAllStandardError().isEmpty())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // As above: another client's windows are looked up again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

QString xdotool(const QStringList& arguments, std::chrono::milliseconds limit)
{
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(int(limit.count()))) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

namespace
{

// What xwininfo tells of a window (its arguments name it), one "name: value" a line; "" when it
// did not end within the limit.
QString xwininfo(const QStringList& arguments)
{
    QProcess process;
    process.start("xwininfo", arguments);
    if (!process.waitForFinished(int(zqtest::hangBound().count()))) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int depthIn(const QString& info)
{
    for (const QString& line : info.split('\n'))
        if (line.section(':', 0, 0).trimmed() == "Depth")
            return line.section(':', 1).trimmed().toInt();
    return 0;
}

} // namespace

// From the X server itself: xdotool counts a child window's offset in its parent twice.
QRect windowGeometry(const QString& window)
{
    bool ok = false;
    const unsigned long id = window.toULong(&ok, 0);
    return ok ? zqtest::windowOnScreen(id) : QRect();
}

int windowDepth(const QString& window)
{
    return depthIn(xwininfo({ "-id", window }));
}

bool windowViewable(const QString& window)
{
    return xwininfo({ "-id", window }).contains("Map State: IsViewable");
}

int screenDepth()
{
    return depthIn(xwininfo({ "-root" }));
}

QImage screenWhen(const std::function<bool(const QImage&)>& holds, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QImage screen = zqtest::grabScreen();
        if (!screen.isNull() && holds(screen))
            return screen;
        if (std::chrono::steady_clock::now() >= end)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool gameShown(const QImage& screen, const QRect& area)
{
    return zqtest::countColour(screen, area, Qt::yellow) > area.width() * area.height() / 100;
}

size_t findIn(const std::string& log, const std::string& text, size_t from)
{
    return from == std::string::npos ? std::string::npos : log.find(text, from);
}

size_t expectInOrder(const std::string& log, const std::vector<std::string>& lines)
{
    size_t at = 0;
    // In a lambda: a fatal failure returns from a function that returns nothing.
    [&] {
        for (const std::string& line : lines) {
            at = findIn(log, line, at);
            ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << log;
            ++at;
        }
    }();
    return at;
}

size_t occurrences(const std::string& log, const std::string& text)
{
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

std::string withQmlFind(std::string probe)
{
    static const std::string find = R"(function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    })";
    const std::string token = "FIND_FUNCTION";
    const size_t at = probe.find(token);
    if (at != std::string::npos)
        probe.replace(at, token.size(), find);
    return probe;
}

} // namespace e2e
