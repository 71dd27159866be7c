// One player of a shared data folder, driven through its own probe.
#include "land/LandInstance.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <vector>

#include "common/TestUtil.h"
#include "land/OpenGate.h"

namespace e2e
{

namespace
{

// Where a log line's header names its process (after the stamp): looked for only there, so a
// message that holds the number names no process.
constexpr size_t kHeaderReach = 64;

} // namespace

LandInstance::LandInstance(PlayerEnv& env, std::string instance, int stepBase)
    : env_(env)
    , instance_(std::move(instance))
    , step_(stepBase)
{
    // Beside the data folder, which a case may make read-only.
    commands_ = env_.dataDir() + "-probe-" + instance_ + ".txt";
    zqtest::writeFile(commands_, "");
    std::string text = zqtest::readFile(ZQ_LAND_PROBE);
    text.replace(text.find("COMMANDS"), 8, commands_);
    probeFile_ = env_.dataDir() + "-probe-" + instance_ + ".qml";
    zqtest::writeFile(probeFile_, text);
    holdRule_ = env_.dataDir() + "-open-hold-" + instance_ + ".txt";
}

LandInstance::~LandInstance()
{
    env_.shutDownIfRunning(player_, instance_);
}

std::string LandInstance::guestSocket() const
{
    return env_.environment().value("XDG_RUNTIME_DIR").toStdString() + "/guest-" + instance_;
}

void LandInstance::start(bool onScreen)
{
    runStart_ = env_.log().size();
    // The environment is the test's: what this player takes of its own is put back after the start.
    const QProcessEnvironment before = env_.environment();
    QProcessEnvironment own = before;
    own.insert("WYR_QML_PROBE", QString::fromStdString(probeFile_));
    own.insert("QML_XHR_ALLOW_FILE_READ", "1");
    own.insert("WYR_GUEST_CONTROL", QString::fromStdString(guestSocket()));
    if (!onScreen)
        own.insert("QT_QPA_PLATFORM", "offscreen");
    OpenGate::prepare(own, holdRule_);
    const QStringList names = own.keys();
    for (const QString& name : names)
        env_.setEnv(name, own.value(name));
    player_ = env_.start({ "--instance", QString::fromStdString(instance_) });
    for (const QString& name : names)
        if (before.contains(name))
            env_.setEnv(name, before.value(name));
        else
            env_.removeEnv(name);
    pid_ = std::to_string(player_->processId());
    ASSERT_NO_FATAL_FAILURE(waitFor("mnsInit: "));
    ASSERT_NO_FATAL_FAILURE(waitFor("Initialization complete"));
    ASSERT_NO_FATAL_FAILURE(waitFor("GUEST: init: boot completed"));
}

void LandInstance::stop()
{
    ASSERT_TRUE(player_) << instance_ << " does not run";
    env_.requestShutdown(instance_);
    ASSERT_EQ(PlayerEnv::finish(*player_), 0) << ownLog();
    player_.reset();
}

void LandInstance::kill()
{
    ::kill(static_cast<pid_t>(player_->processId()), SIGKILL);
    player_->waitForFinished(zqtest::hangBoundMs());
    player_.reset();
}

std::string LandInstance::ownLog() const
{
    const std::string log = env_.log();
    const std::string own = " " + pid_ + " ";
    std::string lines;
    for (size_t at = std::min(runStart_, log.size()); at < log.size();) {
        size_t end = log.find('\n', at);
        end = end == std::string::npos ? log.size() : end + 1;
        const size_t named = log.find(own, at);
        if (named < std::min(end, at + kHeaderReach))
            lines.append(log, at, end - at);
        at = end;
    }
    return lines;
}

size_t LandInstance::count(const std::string& text) const
{
    return occurrences(ownLog(), text);
}

void LandInstance::waitFor(const std::string& text, size_t times)
{
    ASSERT_TRUE(env_.waitUntilLog([&](const std::string&) { return count(text) >= times; }))
        << instance_ << ": no \"" << text << "\" (" << times << " times)\n"
        << ownLog();
}

bool LandInstance::probe(const std::string& command)
{
    const std::string line = std::to_string(++step_) + " " + command;
    zqtest::replaceFile(commands_, line);
    return env_.waitUntilLog(
        [&](const std::string&) { return ownLog().find("probe done: " + line + "\n") != std::string::npos; });
}

bool LandInstance::probeNow(const std::string& command)
{
    if (!probe("now " + command))
        return false;
    return ownLog().find("probe none " + std::to_string(step_) + "\n") == std::string::npos;
}

std::string LandInstance::answer(const std::string& command, const std::string& label)
{
    if (!probe(command))
        return "(the probe did not answer)";
    const std::string log = ownLog();
    const std::string prefix = "probe " + label + " " + std::to_string(step_) + ": ";
    const size_t at = log.find(prefix);
    if (at == std::string::npos)
        return "(no answer)";
    const size_t from = at + prefix.size();
    return log.substr(from, log.find('\n', from) - from);
}

std::string LandInstance::rows()
{
    const std::string listed = answer("rows", "rows");
    std::vector<std::string> rows;
    for (size_t from = 0; from <= listed.size() && !listed.empty();) {
        const size_t bar = std::min(listed.find('|', from), listed.size());
        rows.push_back(listed.substr(from, bar - from));
        from = bar + 1;
    }
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "" : "|") + row;
    return text;
}

std::string LandInstance::schemes()
{
    return answer("schemes", "schemes");
}

// As when the app comes to the front: the guest reports the package's activity displayed.
void LandInstance::showGame(const std::string& package)
{
    const size_t before = count("Active package " + package + ":");
    // An app shown before the start-up made the key mapping anew would be activated again later.
    ASSERT_NO_FATAL_FAILURE(waitFor("Initializing kmm ..."));
    const QString saved = env_.environment().value("WYR_GUEST_CONTROL");
    env_.setEnv("WYR_GUEST_CONTROL", QString::fromStdString(guestSocket()));
    GuestControl guest(env_);
    env_.setEnv("WYR_GUEST_CONTROL", saved);
    ASSERT_TRUE(guest.connected()) << instance_;
    const std::string reply = guest.command("hcall onActivityDisplayed [\"" + package + "\", \"Main\"]");
    ASSERT_EQ(reply.rfind("ok", 0), 0u) << reply;
    ASSERT_NO_FATAL_FAILURE(waitFor("Active package " + package + ":", before + 1));
}

QString LandInstance::inputWindow() const
{
    return waitForVisibleWindow(
        { "--all", "--pid", QString::fromStdString(pid_), "--name", "^plrNativeInputWindow$" });
}

// Long work started and ended in pairs ("mnsQueueLongWork: <what> started|done"), a playback
// that started ended, and each request of the game controls to the cloud (at an app's first
// display) ended: without an answer, with one refused, or with one decided in its store's turn.
bool LandInstance::idle() const
{
    static const QRegularExpression started(
        "mnsQueueLongWork: .+ started$", QRegularExpression::MultilineOption);
    static const QRegularExpression done("mnsQueueLongWork: .+ done$", QRegularExpression::MultilineOption);
    static const QRegularExpression cloudEnded(
        "no cfg from the cloud for |cloud cfg of \\S+ refused: |the cloud's answer for \\S+ is decided");
    const std::string own = ownLog();
    const QString run = QString::fromStdString(own);
    return run.count(started) == run.count(done)
        && occurrences(own, "mnsPlayMacro: ") == occurrences(own, "endPlayback: ")
        && static_cast<int>(occurrences(own, ": asking the cloud for its cfg")) == run.count(cloudEnded);
}

void LandInstance::waitIdle()
{
    ASSERT_TRUE(env_.waitUntilLog([&](const std::string&) { return idle(); })) << instance_ << "\n"
                                                                               << ownLog();
}

std::string LandInstance::toldSince(size_t from, size_t to) const
{
    const std::string log = ownLog();
    std::string told;
    for (size_t at = log.find("probe told: ", std::min(from, log.size())); at < to && at != std::string::npos;
         at = log.find("probe told: ", at + 1))
        told += log.substr(at, log.find('\n', at) - at) + "\n";
    return told;
}

} // namespace e2e
