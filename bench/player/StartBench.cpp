// Player start-up to power-on: wall time from process start to "Player state: starting
// kernel" on the demo instance, beside the baseline program (the same Qt libraries, the
// application object and the log opened); and the same start on the Hyper-V back end beside the
// VirtualBox-derived one; and process start to the player window's first frame and to its usable
// window beside a bare Qt Quick window and an empty QML window of the same size (the goals are
// set against the latter), on the offscreen platform and on the X platform under an Xvfb of the
// benchmark's own. Every program is timed to what it shows, never to its exit: the baselines
// print the time of their first swapped frame, the player logs it (its times are its log lines'
// own stamps, not when the log's writer put them in the file), and on X the screen's pixels,
// grabbed from the root window every few milliseconds, show when each window is painted (the
// player's: its top bar and side bar drawn, not only their ground). Two warm-up starts of each
// come first; then they take turns, and percentiles are taken over every start.
#include <benchmark/benchmark.h>

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "player/BenchPlayer.h"
#include "player/GuestLine.h"
#include "player/PlayerLook.h"
#include "player/XWindows.h"

namespace fs = std::filesystem;
using zqbench::Clock;
using zqbench::Demo;
using zqbench::logHolds;
using zqbench::XServer;

namespace
{

const int kWarmUps = zqbench::sized(2, 0);
const int kStarts = zqbench::sized(20, 1);

// Nanoseconds from start to the log line (the player is then killed); negative on a time-out.
// With later and laterNs, the player runs on to that line too and laterNs gets its time.
double playerStartNs(const Demo& demo, const QProcessEnvironment& env,
    const std::string& line = "Player state: starting kernel", const std::string& later = "",
    double* laterNs = nullptr)
{
    fs::remove(demo.log());
    QProcess player;
    player.setProcessEnvironment(env);
    const auto start = Clock::now();
    const auto startedAt = std::chrono::system_clock::now();
    player.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    double ns = -1;
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (ns < 0)
            ns = zqbench::logStampNs(demo.log(), line, startedAt);
        if (ns >= 0 && !laterNs)
            break;
        if (ns >= 0 && (*laterNs = zqbench::logStampNs(demo.log(), later, startedAt)) >= 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    player.kill();
    player.waitForFinished(10000);
    return ns;
}

// Nanoseconds from start to the stamp the program prints as "<word> <ns>" when a line of it
// has come (false while none has); negative when it printed something else.
bool readStamp(QProcess& program, const char* word, Clock::time_point start, double* ns)
{
    if (!program.canReadLine())
        return false;
    long long at = 0;
    const std::string format = std::string(word) + " %lld";
    *ns = std::sscanf(program.readLine().constData(), format.c_str(), &at) == 1
        ? double(at - zqbench::steadyNs(start))
        : -1;
    return true;
}

// Nanoseconds from start to the baseline program's "ready" stamp; negative when it failed.
double baselineStartNs(const Demo& demo)
{
    QProcess baseline;
    baseline.setProcessEnvironment(demo.env);
    auto start = Clock::now();
    baseline.start(
        ZQ_BENCH_START_BASELINE, { QString::fromStdString((demo.scratch.path() / "baseline.log").string()) });
    double ns = -1;
    while (!readStamp(baseline, "ready", start, &ns) && baseline.waitForReadyRead(30000)) { }
    baseline.waitForFinished(30000);
    return baseline.exitCode() == 0 ? ns : -1;
}

// One program the benchmark starts: how to start it once (nanoseconds, negative on failure),
// where its samples go and what the benchmark reports when a start fails.
struct Contender {
    std::function<double()> start;
    zqbench::Samples* samples;
    const char* error;
};

// Warm-up starts of each, then kStarts rounds in which each starts once, the first of a round
// moving on every round; false (with the benchmark's error set) when a start failed.
bool sampleInTurns(benchmark::State& state, const std::vector<Contender>& contenders)
{
    for (int i = 0; i < kWarmUps; ++i)
        for (const Contender& c : contenders)
            c.start();
    for (int round = 0; round < kStarts; ++round) {
        for (size_t k = 0; k < contenders.size(); ++k) {
            const Contender& c = contenders[(round + k) % contenders.size()];
            double ns = c.start();
            if (ns < 0) {
                state.SkipWithError(c.error);
                return false;
            }
            c.samples->add(ns);
        }
    }
    return true;
}

void BM_StartToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    zqbench::Samples player, baseline;
    for (auto _ : state) {
        if (!sampleInTurns(state,
                { { [&] { return playerStartNs(demo, demo.env); }, &player,
                      "no \"Player state: starting kernel\" within 30 s" },
                    { [&] { return baselineStartNs(demo); }, &baseline, "the baseline program failed" } }))
            return;
        state.SetIterationTime(player.percentile(0.5) / 1e9);
    }
    state.counters["player_p50_ms"] = player.percentile(0.5) / 1e6;
    state.counters["player_p99_ms"] = player.percentile(0.99) / 1e6;
    state.counters["baseline_p50_ms"] = baseline.percentile(0.5) / 1e6;
    state.counters["baseline_p99_ms"] = baseline.percentile(0.99) / 1e6;
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(player.percentile(0.5), baseline.percentile(0.5)), 1.2);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_StartToStartingKernel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The demo's environment on a host whose processor reports this hypervisor vendor.
QProcessEnvironment withVendor(const Demo& demo, const QString& vendor)
{
    QProcessEnvironment env = demo.env;
    env.insert("WYR_HYPERVISOR_VENDOR", vendor);
    return env;
}

void BM_HypervBesideVboxToStartingKernel(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    const QProcessEnvironment hyperv = withVendor(demo, "Microsoft Hv");
    const QProcessEnvironment vbox = withVendor(demo, "");
    zqbench::Samples hypervNs, vboxNs;
    for (auto _ : state) {
        const char* error = "no \"Player state: starting kernel\" within 30 s";
        if (!sampleInTurns(state,
                { { [&] { return playerStartNs(demo, hyperv); }, &hypervNs, error },
                    { [&] { return playerStartNs(demo, vbox); }, &vboxNs, error } }))
            return;
        state.SetIterationTime(hypervNs.percentile(0.5) / 1e9);
    }
    state.counters["hyperv_p50_ms"] = hypervNs.percentile(0.5) / 1e6;
    state.counters["hyperv_p99_ms"] = hypervNs.percentile(0.99) / 1e6;
    state.counters["vbox_p50_ms"] = vboxNs.percentile(0.5) / 1e6;
    state.counters["vbox_p99_ms"] = vboxNs.percentile(0.99) / 1e6;
    zqbench::goalAtMost(
        state, "ratio_p50", zqbench::ratio(hypervNs.percentile(0.5), vboxNs.percentile(0.5)), 1.5);
    zqbench::reportLoad(state);
}
BENCHMARK(BM_HypervBesideVboxToStartingKernel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The demo's first-start window on the offscreen platform's 800x600 screen: 80 percent of its
// width, the height from the guest's aspect and the bars.
constexpr int kWindowWidth = 640, kWindowHeight = 374;
constexpr auto kStartLimit = std::chrono::seconds(30);

// The screen as a user sees it: the X root window's pixels (Xvfb with a black root), grabbed
// where the one top-level window lies.
class ScreenWatch
{
public:
    explicit ScreenWatch(const QString& display)
        : display_(XOpenDisplay(display.toLatin1().constData()))
    {
    }
    ~ScreenWatch()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;
    bool open() const { return display_ != nullptr; }

    // The largest viewable child of the root (and its id); false when there is none.
    bool topWindow(XWindowAttributes* found, Window* id = nullptr)
    {
        const Window top = zqbench::largestTopLevel(display_, found);
        if (id)
            *id = top;
        return top != 0;
    }

    // True when the top-level window's pixels pass painted(pixels, area), the pixels being the
    // window's area grabbed from the root.
    template <typename Painted> bool shows(Painted painted)
    {
        XWindowAttributes a;
        if (!topWindow(&a))
            return false;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), a.x, a.y, unsigned(a.width),
            unsigned(a.height), AllPlanes, ZPixmap);
        if (!image)
            return false;
        const bool result = painted(zqbench::Pixels::of(*image), zqbench::Area { 0, 0, a.width, a.height });
        XDestroyImage(image);
        return result;
    }

    // A key press and release (XTest, as a user's keyboard makes them) to the top-level window,
    // given the focus first; false when no window shows.
    bool sendKey()
    {
        XWindowAttributes a;
        Window window = 0;
        if (!topWindow(&a, &window))
            return false;
        XSetInputFocus(display_, window, RevertToParent, CurrentTime);
        const KeyCode code = XKeysymToKeycode(display_, XK_a);
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
        return true;
    }

    // Waits until the last program's window has gone, so its pixels are not taken for the next.
    bool waitEmpty()
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        XWindowAttributes a;
        while (topWindow(&a)) {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    Display* display_;
};

// One start of a window program: nanoseconds to its first frame and, on X, to its usable
// window on the screen; negative when it did not come.
struct WindowStart {
    double frameNs = -1;
    double usableNs = -1; // painted on the screen (the player: its bars)
    double contentNs = -1; // the player's "Main window: content made"
    double inputNs = -1; // the player: the first frame's key in the guest
    bool keyLost = false; // the player: that key never reached the guest
};

// The input half of the player's usable window: the key sent at its first frame, looked for in
// its simulated guest's input records once the guest's control socket is there.
class FirstKey
{
public:
    explicit FirstKey(const QProcessEnvironment& env)
        : path_(env.value("WYR_GUEST_CONTROL"))
    {
        // A socket left by the last start is not this guest's.
        fs::remove(path_.toStdString());
    }
    // True once decided: the key's record came (inputNs, from start) or, with the window painted
    // and the guest booted, it did not come within the record limit (lost).
    bool decided(const Demo& demo, Clock::time_point start, bool painted, double* inputNs, bool* lost)
    {
        if (!guest_) {
            if (!fs::exists(path_.toStdString()))
                return false;
            guest_ = std::make_unique<zqbench::GuestLine>(path_, kKeyLimitMs);
            if (!guest_->connected()) {
                guest_.reset();
                return false;
            }
        }
        unsigned long long n = 0;
        long long at = 0;
        if (std::sscanf(guest_->command("inputwait 1 0", kKeyLimitMs).c_str(), "ok [%llu,%lld]", &n, &at)
            == 2) {
            *inputNs = double(at - zqbench::steadyNs(start));
            return true;
        }
        if (!painted || !logHolds(demo.log(), "GUEST: init: boot completed"))
            return false;
        uint64_t total = 0;
        int64_t arrival = 0;
        if (guest_->waitRecords(1, &total, &arrival))
            *inputNs = double(arrival - zqbench::steadyNs(start));
        else
            *lost = true;
        return true;
    }

private:
    static constexpr int kKeyLimitMs = 2000;
    QString path_;
    std::unique_ptr<zqbench::GuestLine> guest_;
};

// Starts the player or a baseline window program and watches it until its first frame and (with
// a screen) its painted window came, then ends it. The player's first frame is its log line, a
// baseline's its printed stamp; the screen is grabbed every 3 ms.
WindowStart startWindow(
    const Demo& demo, const QProcessEnvironment& env, ScreenWatch* screen, const char* baseline)
{
    WindowStart times;
    if (screen && !screen->waitEmpty())
        return times;
    const bool isPlayer = baseline == nullptr;
    if (isPlayer)
        fs::remove(demo.log());
    QProcess program;
    program.setProcessEnvironment(env);
    const auto start = Clock::now();
    const auto startedAt = std::chrono::system_clock::now();
    if (isPlayer)
        program.start(QString(ZQ_BENCH_BIN_DIR) + "/ZQ-Player", { "--instance", "Nougat64" });
    else
        program.start(baseline, { QString::number(kWindowWidth), QString::number(kWindowHeight) });
    auto nextGrab = start;
    // The player on X: a key at its first frame, looked for in its guest.
    std::unique_ptr<FirstKey> key = isPlayer && screen ? std::make_unique<FirstKey>(env) : nullptr;
    bool keySent = false, keyDecided = !key;
    while (Clock::now() - start < kStartLimit) {
        if (times.frameNs < 0) {
            if (isPlayer) {
                times.frameNs = zqbench::logStampNs(demo.log(), "Main window: first frame", startedAt);
            } else {
                program.waitForReadyRead(0);
                double ns = -1;
                if (readStamp(program, "frame", start, &ns)) {
                    if (ns < 0)
                        break;
                    times.frameNs = ns;
                }
            }
        }
        if (isPlayer && times.frameNs >= 0 && times.contentNs < 0)
            times.contentNs = zqbench::logStampNs(demo.log(), "Main window: content made", startedAt);
        if (screen && times.usableNs < 0 && Clock::now() >= nextGrab) {
            nextGrab += std::chrono::milliseconds(3);
            if (screen->shows(isPlayer ? zqbench::barsPainted : zqbench::windowPainted))
                times.usableNs = zqbench::elapsedNs(start);
        }
        if (key && !keySent && times.frameNs >= 0)
            keySent = screen->sendKey();
        if (keySent && !keyDecided)
            keyDecided = key->decided(demo, start, times.usableNs >= 0, &times.inputNs, &times.keyLost);
        if (times.frameNs >= 0 && (!screen || times.usableNs >= 0) && (!isPlayer || times.contentNs >= 0)
            && keyDecided)
            break;
        if (program.state() == QProcess::NotRunning)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    program.kill();
    program.waitForFinished(10000);
    return times;
}

// Process start to the first frame of the player window and (on X) to its usable window,
// beside a bare Qt Quick window of the same size shown by a minimal program, and beside the
// least a QML window costs: an empty ApplicationWindow of that size loaded by a QML engine in
// another minimal program. Goals: the player's first frame under 1.3 times the QML window's, and
// its usable window under 1.5 times the QML window's first frame. Argument 0: the offscreen
// platform (no screen to look at: the first frame only); 1: the X platform under Xvfb.
void BM_StartToFirstWindowFrame(benchmark::State& state)
{
    Demo demo;
    if (!demo.prepared) {
        state.SkipWithError("tools/run --prepare-only failed");
        return;
    }
    QProcessEnvironment env = demo.env;
    std::unique_ptr<XServer> x;
    std::unique_ptr<ScreenWatch> screen;
    if (state.range(0) == 1) {
        x = std::make_unique<XServer>();
        if (x->display().isEmpty()) {
            state.SkipWithError("Xvfb did not start");
            return;
        }
        env = x->environment(env);
        env.insert("QT_QPA_PLATFORM", "xcb");
        screen = std::make_unique<ScreenWatch>(x->display());
        if (!screen->open()) {
            state.SkipWithError("the benchmark could not open the X display");
            return;
        }
    }
    // The three render with the software scene graph on both platforms (the offscreen one has no
    // OpenGL), so the figures compare window work rather than OpenGL drivers.
    env.insert("QT_QUICK_BACKEND", "software");
    state.SetLabel(state.range(0) == 1 ? "xcb under Xvfb" : "offscreen");
    struct Program {
        const char* baseline; // nullptr: the player
        const char* error;
        zqbench::Samples frame, usable, content, painted, input;
        int starts = 0;
        int keysLost = 0;
    };
    Program player { nullptr, "the player's window did not show within 30 s", {}, {}, {}, {}, {} };
    Program bare { ZQ_BENCH_WINDOW_BASELINE, "the bare window did not show within 30 s", {}, {}, {}, {}, {} };
    Program qml { ZQ_BENCH_QML_WINDOW_BASELINE, "the QML window did not show within 30 s", {}, {}, {}, {},
        {} };
    std::vector<Contender> contenders;
    for (Program* p : { &player, &bare, &qml }) {
        contenders.push_back({ [&, p] {
                                  const WindowStart t = startWindow(demo, env, screen.get(), p->baseline);
                                  const bool player = !p->baseline;
                                  const bool ok = t.frameNs >= 0 && (!screen || t.usableNs >= 0)
                                      && (!player || t.contentNs >= 0)
                                      && (!screen || !player || t.inputNs >= 0 || t.keyLost);
                                  if (ok && ++p->starts > kWarmUps) {
                                      // The player's window is usable once painted and its
                                      // first key is in the guest (a lost key is counted).
                                      p->painted.add(t.usableNs);
                                      p->usable.add(std::max(t.usableNs, t.inputNs));
                                      if (t.inputNs >= 0)
                                          p->input.add(t.inputNs);
                                      p->keysLost += t.keyLost;
                                      p->content.add(t.contentNs);
                                  }
                                  return ok ? t.frameNs : -1;
                              },
            &p->frame, p->error });
    }
    for (auto _ : state) {
        if (!sampleInTurns(state, contenders))
            return;
        state.SetIterationTime(player.frame.percentile(0.5) / 1e9);
    }
    const auto ms = [](const zqbench::Samples& s, double p) { return s.percentile(p) / 1e6; };
    state.counters["player_p50_ms"] = ms(player.frame, 0.5);
    state.counters["player_p99_ms"] = ms(player.frame, 0.99);
    state.counters["content_p50_ms"] = ms(player.content, 0.5);
    state.counters["bare_window_p50_ms"] = ms(bare.frame, 0.5);
    state.counters["bare_window_p99_ms"] = ms(bare.frame, 0.99);
    state.counters["qml_window_p50_ms"] = ms(qml.frame, 0.5);
    state.counters["qml_window_p99_ms"] = ms(qml.frame, 0.99);
    // The goal's ratio: the player's first frame beside the empty QML window's (under 1.3).
    zqbench::goalAtMost(state, "ratio_to_qml_p50",
        zqbench::ratio(player.frame.percentile(0.5), qml.frame.percentile(0.5)), 1.3);
    state.counters["ratio_to_bare_p50"]
        = zqbench::ratio(player.frame.percentile(0.5), bare.frame.percentile(0.5));
    state.counters["qml_to_bare_p50"] = zqbench::ratio(qml.frame.percentile(0.5), bare.frame.percentile(0.5));
    if (screen) {
        // On the screen: each window painted, the player's with its bars drawn; and the key
        // sent at the player's first frame in its guest.
        state.counters["player_painted_p50_ms"] = ms(player.painted, 0.5);
        state.counters["player_input_p50_ms"] = ms(player.input, 0.5);
        state.counters["player_usable_p50_ms"] = ms(player.usable, 0.5);
        state.counters["player_usable_p99_ms"] = ms(player.usable, 0.99);
        zqbench::goalAtMost(state, "first_frame_keys_lost", player.keysLost, 0);
        state.counters["bare_window_painted_p50_ms"] = ms(bare.usable, 0.5);
        state.counters["qml_window_painted_p50_ms"] = ms(qml.usable, 0.5);
        state.counters["qml_window_painted_p99_ms"] = ms(qml.usable, 0.99);
        // The usable window beside the empty QML window's first frame (under 1.5).
        zqbench::goalAtMost(state, "usable_to_qml_frame_p50",
            zqbench::ratio(player.usable.percentile(0.5), qml.frame.percentile(0.5)), 1.5);
        state.counters["usable_to_qml_painted_p50"]
            = zqbench::ratio(player.usable.percentile(0.5), qml.usable.percentile(0.5));
    }
    zqbench::reportLoad(state);
}
BENCHMARK(BM_StartToFirstWindowFrame)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
