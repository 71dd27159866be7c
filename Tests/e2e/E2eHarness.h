// Whole-process test harness: a private data directory, registry file and runtime directory,
// and the real ZQ-Player started in it.
#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"

class IpcClient;

namespace e2e
{

class PlayerEnv
{
public:
    PlayerEnv();
    ~PlayerEnv();

    // Makes the data directory a demo one (tools/run --prepare-only); false on failure.
    bool prepareDemo();
    // Adds an instance beside the demo's Nougat64, made the way the installer makes one (its
    // unpacked image, the hypervisor's registration, its configuration keys); false on failure.
    bool makeInstance(const std::string& name);
    // Writes text as the package's user key-mapping file, its folder made, as the editor's Save leaves it.
    void writeUserCfg(const std::string& package, const std::string& text) const;
    // Writes a registry file naming the data directory and the build's install directory (or
    // installDir).
    void writeRegistry();
    void writeRegistry(const std::string& installDir);

    const std::string& dataDir() const { return dataDir_; }
    std::string logPath() const { return dataDir_ + "/Logs/Player.log"; }
    std::string log() const { return zqtest::readFile(logPath()); }
    QProcessEnvironment environment() const { return env_; }
    void setEnv(const QString& name, const QString& value) { env_.insert(name, value); }
    void removeEnv(const QString& name) { env_.remove(name); }
    // The players show on display's X server. On one with OpenGL they draw with it, and their
    // sanitizers take the fast unwinder (the slow one deadlocks with the GL driver's JIT) and
    // the GL driver's suppressions; they keep their leak checking.
    void showOn(const zqtest::Xvfb& display);

    // Starts a program of the install directory (default ZQ-Player) with the environment.
    std::unique_ptr<QProcess> start(const QStringList& args, const QString& program = "ZQ-Player");
    // Starts ZQ-Player allowed at most fdLimit open file descriptors.
    std::unique_ptr<QProcess> startLimited(const QStringList& args, int fdLimit);
    // Starts ZQ-Player unable to make a file larger than maxFileBytes: a player that would copy
    // without end is stopped there (by SIGXFSZ) instead of filling the disk.
    std::unique_ptr<QProcess> startFileSizeLimited(const QStringList& args, qint64 maxFileBytes);
    // Runs ZQ-Player to its end with its standard error kept in *errors; the exit code (as run).
    int runCapturing(
        const QStringList& args, std::string* errors, std::chrono::milliseconds limit = zqtest::hangBound());
    // The player's IPC socket of an instance, in the player's runtime directory.
    std::string socketPath(const std::string& instance = "Nougat64") const;
    // Sends request 2000 (shut down, not only if hidden) to the instance's player.
    void requestShutdown(const std::string& instance = "Nougat64") const;
    // A player a test left running is asked to shut down and waited for.
    void shutDownIfRunning(std::unique_ptr<QProcess>& player, const std::string& instance = "Nougat64") const;
    // What a stand-in program recorded: one line of tab-separated arguments per start.
    std::string standinRecords(const std::string& program) const;
    // Runs ZQ-Player to its end; the exit code, or -1000 when it did not end in time.
    int run(const QStringList& args, std::chrono::milliseconds limit = zqtest::hangBound());
    // The log's QML warnings and errors, one a line (empty when there are none).
    std::string qmlWarnings() const;
    // Waits until the log holds text; false after the limit. When it runs out, the stacks of
    // the processes this environment started that still run go to standard error.
    bool waitForLog(const std::string& text, std::chrono::milliseconds limit = zqtest::hangBound()) const;
    // Waits until holds(the whole log) is true, asking again whenever the log changes.
    bool waitUntilLog(const std::function<bool(const std::string& log)>& holds,
        std::chrono::milliseconds limit = zqtest::hangBound()) const;
    // Sends a mirrored key event through client and waits until the player took it. One-way
    // messages travel on connections of their own, so two sent back to back may be taken in
    // either order (a release before its press would leave a touch down).
    bool sendSyncKey(IpcClient& client, int key, bool down) const;
    // Waits for a started process to end; its exit code, or -1000 after the limit (then its
    // stacks go to standard error and it is killed).
    static int finish(QProcess& process, std::chrono::milliseconds limit = zqtest::hangBound());

private:
    std::unique_ptr<QProcess> startUnderPrlimit(
        const QString& limit, const QStringList& args, const QProcessEnvironment& environment);
    zqtest::TempDir root_;
    std::string dataDir_;
    QProcessEnvironment env_;
    // The processes start() and startLimited() began, for the stacks of a wait that ran out.
    std::vector<qint64> started_;
};

// A connection to the simulated guest's control socket: one command line, one reply line.
class GuestControl
{
public:
    explicit GuestControl(const PlayerEnv& env);
    ~GuestControl();
    bool connected() const { return fd_ >= 0; }
    // The reply line ("ok ..." or "err ..."), or "" when the guest did not answer.
    std::string command(const std::string& line);
    // Sends the lines in batches, reading every reply; the number of "ok" replies.
    size_t pipeline(const std::vector<std::string>& lines);
    // How many input records reached the guest since it started ("clear" does not reset it).
    uint64_t inputRecordCount();
    // Waits (at most the hang bound) until count input records reached the guest; whether
    // they did.
    bool waitForInputRecords(uint64_t count);
    // Asks holds() again after each input record that reaches the guest until it is true (at
    // most the hang bound without a record); whether it became true.
    bool waitUntil(const std::function<bool()>& holds);
    // waitUntil the reply to command holds text.
    bool replyHolds(const std::string& command, const std::string& text);
    // How many host-to-guest messages reached the guest since its last "gcalls-clear".
    uint64_t gcallCount();
    // Asks holds() again after each host-to-guest message that reaches the guest until it is
    // true (at most the hang bound without a message); whether it became true.
    bool waitUntilGcall(const std::function<bool()>& holds);
    // waitUntilGcall a message whose JSON holds text reached the guest.
    bool gcallsHold(const std::string& text);

private:
    std::string readLine();
    int fd_ = -1;
    std::string pending_;
};

// The simulated guest's reply to "touches" after one tap at (x, y): the press in slot 0, then
// every slot lifted.
std::string pressAndLift(int x, int y);

// Resident memory of a process in KiB (0 when it is gone).
long rssKb(qint64 pid);
// The most resident memory the process has had so far, in KiB (0 when it is gone).
long peakRssKb(qint64 pid);

// The exit status a parent sees on this host for a player exit code (8 bits: 1000 -> 232).
constexpr int hostExit(int code)
{
    return code & 0xFF;
}

// Runs xdotool on $DISPLAY; what it printed, trimmed; "" when it did not end within the limit.
QString xdotool(const QStringList& arguments, std::chrono::milliseconds limit = zqtest::hangBound());

// The first visible window that the xdotool search terms match (e.g. "--name", "^x$"), once
// one is shown; "" when none is within the limit.
QString waitForVisibleWindow(
    const QStringList& search, std::chrono::milliseconds limit = zqtest::hangBound());

// A window's place on the screen as the X server has it (xdotool's window id); empty when none.
QRect windowGeometry(const QString& window);

// The depth the X server gives a window (xdotool's window id), and the root window's; 0 when it
// cannot tell. Where no compositing manager runs, a window of another depth than the root's (one
// with an alpha channel) is copied to the screen by the X server itself, late or never.
int windowDepth(const QString& window);
int screenDepth();
// Whether the window (xdotool's window id) is mapped and shown: false once it was closed, hidden
// or destroyed. Asked of one window, so no other window coming or going meanwhile answers it.
bool windowViewable(const QString& window);

// The screen as the X server shows it (the root window), once holds(it) is true; a null picture
// after the limit. The X server tells this process nothing about another client's drawing: the
// screen is grabbed again until then.
QImage screenWhen(
    const std::function<bool(const QImage&)>& holds, std::chrono::milliseconds limit = zqtest::hangBound());

// Whether the guest's picture shows in area of the screen: its yellow colour bar.
bool gameShown(const QImage& screen, const QRect& area);

// Waits until the window (xdotool's window id) has the X server's input focus; false after the
// limit.
bool waitForFocus(const QString& window, std::chrono::milliseconds limit = zqtest::hangBound());

// Types text into a window (xdotool's window id) and presses Return, as a user at the keyboard
// does: the window is made active, then each key goes down and up through the X server's own
// input. (xdotool's --window sends a key to a window that no longer has the focus as a window
// event instead, so a window that closes at the press of Return leaves Return held down in the
// server, repeating into whatever window has the focus next.) False when the window did not get
// the focus.
bool typeAndEnter(const QString& window, const QString& text);
// Once the start-up has made the key mapping anew (an app shown before that would be activated
// again mid-test), the guest reports the package's activity displayed, as when the app comes to the
// front. False when either step fails.
bool showApp(PlayerEnv& env, const std::string& package);

// Waits until no visible window matches the xdotool search terms; false after the limit.
bool waitForNoVisibleWindow(
    const QStringList& search, std::chrono::milliseconds limit = std::chrono::seconds(20));

// Position of text in log, or npos; lines are searched in order from position from.
size_t findIn(const std::string& log, const std::string& text, size_t from = 0);
// Every line in log in order, each after the one before: a fatal failure at the first one missing
// or out of order. Returns where what follows the last one is searched from (npos after a failure).
size_t expectInOrder(const std::string& log, const std::vector<std::string>& lines);
// How often text occurs in log.
size_t occurrences(const std::string& log, const std::string& text);

// A QML probe's text with "FIND_FUNCTION" replaced by the function find(item, name): the item of
// that objectName among item and its descendants, else null.
std::string withQmlFind(std::string probe);

} // namespace e2e
