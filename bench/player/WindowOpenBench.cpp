// How fast the player's secondary windows open, as the user sees them: the controls editor, the
// settings window and the macro manager, each opened by its shortcut (XTest keys typed into the
// player's input window on an Xvfb of the benchmark's own, managed by openbox as a desktop is),
// timed from the shortcut's key press to the window mapped (the window manager's MapNotify of a
// new top-level holding it) and to its first picture on the screen (most of the window's area no
// longer what the screen showed there before, little of it black: looked at each time the X
// server reports drawing there, DAMAGE on the root, never by polling). Each window is then closed
// as a window manager's close button closes it (WM_DELETE_WINDOW) and, once the screen is quiet,
// opened again. The first opening of each is timed once; then the later ones, taking turns with
// the baseline: zq_window_open_baseline, a QML program whose shortcuts open bare windows of the
// same sizes the same way (made at the first opening, kept hidden between openings). Goals per
// window: its first opening painted within 300 ms and later ones within 100 ms at p50; and no
// opening whose window is mapped but not drawn within 2 s (such a one is counted, closed and
// left out of the times). The player's resident memory is read before the first openings and
// after every round of them; after the tenth opening of each window it may grow by 30 MB at most
// (windows closed give back what they took). Argument 0 renders with the software scene graph, 1
// with OpenGL (Mesa's llvmpipe through GLX).
#include <benchmark/benchmark.h>

#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "player/BenchPlayer.h"
#include "player/GuestLine.h"
#include "player/XScreen.h"
#include "player/XWindows.h"

namespace
{

using namespace std::chrono_literals;
using zqbench::Area;
using zqbench::channel;
using zqbench::Clock;
using zqbench::pixelAt;
using zqbench::Screen;

const int kLater = zqbench::sized(30, 1); // later openings of each window, each side
constexpr int kRecordLimitMs = 2000;
constexpr auto kOpenLimit = 10s; // a hang bound: a window that never shows fails the run
// A window mapped but not drawn within this is counted undrawn (and closed): the screen shows
// what was under it where the window lies.
constexpr auto kDrawLimit = 2s;
constexpr auto kCloseLimit = 10s;
// After a close, the screen is taken as settled once nothing was drawn for this long (the player
// window moving back beside a closed editor, the guest's picture redrawn), at most kSettleLimit.
constexpr auto kQuiet = 150ms;
constexpr auto kSettleLimit = 2s;
// The shortcut's modifiers are pressed this long before its key, so that the focus change and
// the modifiers are handled before the timed key press.
constexpr auto kModifiersAhead = 30ms;

// A window drawn over the screen changes most of its area (a difference above the tolerance in a
// channel) and is black in little of it, as the desktop tests judge it.
constexpr int kTolerance = 8;
constexpr double kDrawnOverShare = 0.5;
constexpr double kBlackShare = 0.2;

constexpr char kPackage[] = "com.example.windows";

// A scheme as games have them: a pad for moving and a row of taps, shown on the key overlay.
std::string makeCfg()
{
    std::string controls
        = R"({"Type": "Dpad", "X": 20, "Y": 70, "XRadius": 9.5, "KeyUp": "W", "KeyDown": "S",)"
          R"( "KeyLeft": "A", "KeyRight": "D", "ShowOnOverlay": true})";
    const char* keys = "QERFGZXCVBNM1234";
    for (int i = 0; keys[i]; ++i)
        controls += R"(, {"Type": "Tap", "X": )" + std::to_string(40 + (i % 8) * 7) + R"(, "Y": )"
            + std::to_string(i < 8 ? 60 : 80) + R"(, "Key": ")" + keys[i]
            + R"(", "Key_alt1": "", "ShowOnOverlay": true})";
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Bench", "BuiltIn": false,)"
           R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls + R"(]}], "Strings": {}})";
}

// One kind of window: how the benchmark counts it, the player's window title and shortcut key
// (with Ctrl and Shift, the player's default shortcuts), and the baseline's.
struct Kind {
    const char* name;
    const char* title;
    KeySym key;
    const char* bareKey; // the baseline's shortcut key; its window is titled "bare <key>"
};
const Kind kKinds[] = {
    { "editor", "Tallowmers Keymap Editor", XK_a, "A" },
    { "settings", "Settings", XK_i, "I" },
    { "macros", "Tallowmers macro manager", XK_7, "7" },
};

// The shares of an area's pixels that changed and that are black.
struct Look {
    double changed = 0, black = 0;
};

// Whether area is drawn over what the screen showed before: most of its pixels changed, little
// of it black (look says how much; every other pixel of every other row is looked at). Both
// pictures are the whole screen's, 32 bits a pixel.
bool drawnOver(const XImage& before, const XImage& now, const Area& area, Look* look)
{
    long changed = 0, black = 0, pixels = 0;
    for (int y = area.y; y < area.y + area.height; y += 2) {
        for (int x = area.x; x < area.x + area.width; x += 2) {
            const uint32_t a = pixelAt(now, x, y), b = pixelAt(before, x, y);
            bool same = true, dark = true;
            for (int shift : { 0, 8, 16 }) {
                same = same && std::abs(channel(a, shift) - channel(b, shift)) <= kTolerance;
                dark = dark && channel(a, shift) < 24;
            }
            changed += !same;
            black += dark;
            ++pixels;
        }
    }
    if (pixels == 0)
        return false;
    look->changed = double(changed) / double(pixels);
    look->black = double(black) / double(pixels);
    return look->changed >= kDrawnOverShare && look->black <= kBlackShare;
}

// One program whose windows open: where its shortcuts go and whether its windows are the
// baseline's (titled "bare <key>").
struct Side {
    Window focus = 0; // the window its shortcuts are typed into
    bool bare = false;
};

// One opening: nanoseconds from the shortcut's key press to the window mapped and to its first
// picture on the screen; negative when it did not come.
struct Opening {
    double mappedNs = -1;
    double paintedNs = -1;
    Area area;
    Window frame = 0; // the window manager's frame holding it, once mapped
    Window window = 0; // the window, once mapped
    bool undrawn = false; // mapped, but not drawn within kDrawLimit
    int looks = 0; // how often the screen was looked at
    Look last; // what the last look saw
    std::string error; // empty when the opening and the close went well
};

class Opener
{
public:
    explicit Opener(Screen& screen)
        : screen_(screen)
    {
        Display* d = screen.display();
        ctrl_ = XKeysymToKeycode(d, XK_Control_L);
        shift_ = XKeysymToKeycode(d, XK_Shift_L);
    }

    // Opens the window of that kind on that side by its shortcut, times it and closes it.
    Opening openAndClose(const Side& side, const Kind& kind)
    {
        Display* d = screen_.display();
        const std::string title = side.bare ? std::string("bare ") + kind.bareKey : kind.title;
        const KeyCode code = XKeysymToKeycode(d, kind.key);
        zqbench::focus(d, side.focus);
        zqbench::key(d, ctrl_, true);
        zqbench::key(d, shift_, true);
        XSync(d, False);
        std::this_thread::sleep_for(kModifiersAhead);
        Opening opening;
        if (!screen_.takeBefore()) {
            opening.error = "the screen could not be read";
            return opening;
        }
        screen_.drain();
        // The shortcut's key and then the modifiers are let go at once, as a typist does well
        // before the window shows; a key held longer would repeat.
        const auto pressed = Clock::now();
        zqbench::key(d, code, true);
        zqbench::key(d, code, false);
        zqbench::key(d, shift_, false);
        zqbench::key(d, ctrl_, false);
        waitPainted(title, pressed, &opening);
        if (!opening.window) {
            opening.error = "\"" + title + "\" did not show within 10 s";
            return opening;
        }
        if (opening.undrawn) {
            const Area& a = opening.area;
            std::fprintf(stderr,
                "\"%s\" was mapped but not drawn within 2 s (%dx%d at %d,%d; %d looks, the last one %.0f %% "
                "changed, %.0f %% black; %d windows above it there)\n",
                title.c_str(), a.width, a.height, a.x, a.y, opening.looks, 100 * opening.last.changed,
                100 * opening.last.black, screen_.windowsAbove(opening.frame, a));
        }
        // Closed once it is settled, as a user who looks at it does: what it makes after its
        // first picture (the settings window's other pages) is made.
        screen_.settle(kQuiet, kSettleLimit);
        if (!close(opening.window, title))
            opening.error = "\"" + title + "\" did not close within 10 s";
        return opening;
    }

private:
    // Waits for the window titled title to be mapped (at most kOpenLimit) and drawn (at most
    // kDrawLimit more; else it is undrawn); the times and the window go to opening. The screen is
    // looked at once the events that came so far are handled, when one of them was the window's
    // mapping, a move of it or drawing where it lies.
    void waitPainted(const std::string& title, Clock::time_point pressed, Opening* opening)
    {
        Display* d = screen_.display();
        auto deadline = pressed + kOpenLimit;
        Window window = 0, frame = 0;
        bool look = false;
        XEvent event;
        while (screen_.next(&event, deadline)) {
            if (!window && event.type == MapNotify && event.xmap.event == screen_.root()) {
                window = zqbench::findNamed(d, event.xmap.window, title);
                if (!window)
                    continue;
                frame = opening->frame = event.xmap.window;
                opening->window = window;
                opening->mappedNs = zqbench::elapsedNs(pressed);
                deadline = Clock::now() + kDrawLimit;
                opening->area = screen_.place(window);
                look = true;
            } else if (window && event.type == ConfigureNotify && event.xconfigure.window == frame) {
                // Moved or resized after it showed (the editor follows the player window).
                opening->area = screen_.place(window);
                look = true;
            } else if (window && screen_.isDamage(event)) {
                look = look || opening->area.meets(reinterpret_cast<const XDamageNotifyEvent&>(event).area);
            }
            if (!look || XPending(d) > 0 || opening->area.empty())
                continue;
            look = false;
            ++opening->looks;
            if (screen_.takeNow()
                && drawnOver(screen_.before(), screen_.now(), opening->area, &opening->last)) {
                opening->paintedNs = zqbench::elapsedNs(pressed);
                return;
            }
        }
        opening->undrawn = window != 0;
    }

    // Asks the window to close and waits until it is no longer on the screen.
    bool close(Window window, const std::string& title)
    {
        Display* d = screen_.display();
        const Window frame = screen_.topLevel(window);
        screen_.askToClose(window);
        const auto deadline = Clock::now() + kCloseLimit;
        XEvent event;
        while (screen_.next(&event, deadline)) {
            if ((event.type == UnmapNotify && event.xunmap.window == frame)
                || (event.type == DestroyNotify && event.xdestroywindow.window == frame))
                return true;
        }
        return !zqbench::findNamed(d, screen_.root(), title);
    }

    Screen& screen_;
    KeyCode ctrl_ = 0, shift_ = 0;
};

// What is measured of one kind of window on one side.
struct Figures {
    double firstMappedNs = -1, firstPaintedNs = -1;
    int undrawn = 0; // openings mapped but not drawn
    zqbench::Samples mapped, painted;
    Area area;
};

// The last lines of the player's log, for a failed run.
void printLogTail(const zqbench::Demo& demo, size_t lines)
{
    std::ifstream in(demo.log());
    std::vector<std::string> tail;
    for (std::string line; std::getline(in, line);) {
        tail.push_back(line);
        if (tail.size() > lines)
            tail.erase(tail.begin());
    }
    std::fprintf(stderr, "The player's log ends with:\n");
    for (const std::string& line : tail)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

void BM_WindowOpenBesideBareQmlWindow(benchmark::State& state)
{
    zqbench::Demo demo("windowopen");
    zqbench::XServer x("1280x1024x24");
    if (!demo.prepared || x.display().isEmpty() || !x.withWindowManager()) {
        state.SkipWithError(!demo.prepared ? "tools/run --prepare-only failed"
                : x.display().isEmpty()    ? "Xvfb did not start"
                                           : "openbox did not start");
        return;
    }
    QProcessEnvironment env = x.environment(demo.env);
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Argument 0: the software scene graph for the player and the baseline alike, as the start-up
    // benchmark has it (window work, not OpenGL drivers); 1: what each chooses on a desktop with
    // OpenGL, here Mesa's software driver through GLX.
    const bool openGl = state.range(0) == 1;
    if (!openGl)
        env.insert("QT_QUICK_BACKEND", "software");
    state.SetLabel(openGl ? "OpenGL (Mesa llvmpipe)" : "software scene graph");
    zqbench::writeKeyMapping(demo, kPackage, makeCfg());

    QProcess player, bare;
    const auto stop = [&] {
        for (QProcess* p : { &player, &bare }) {
            p->kill();
            p->waitForFinished(10000);
        }
    };
    std::unique_ptr<zqbench::GuestLine> guest;
    if (const char* error = zqbench::startPlayerOnApp(demo, env, player, kPackage, kRecordLimitMs, guest)) {
        state.SkipWithError(error);
        return stop();
    }
    if (openGl && zqbench::logHolds(demo.log(), "Setting qt renderer: Software")) {
        state.SkipWithError("the player found no OpenGL on the X server");
        return stop();
    }
    Screen screen(x.display());
    if (!screen.open()) {
        state.SkipWithError("the X display or its DAMAGE extension could not be opened");
        return stop();
    }
    // The player's windows open from its input window (the guest's display), where a user types.
    Side playerSide;
    playerSide.focus = zqbench::waitForWindow(screen.display(), "plrNativeInputWindow", 120s);
    if (!playerSide.focus) {
        state.SkipWithError("the player's input window was not found");
        return stop();
    }
    Side bareSide;
    bareSide.bare = true;
    Opener opener(screen);
    Figures figures[2][std::size(kKinds)];
    std::string failure;
    const auto sample = [&](const Side& side, size_t k, bool first) {
        screen.settle(kQuiet, kSettleLimit);
        const Opening o = opener.openAndClose(side, kKinds[k]);
        if (!o.error.empty()) {
            failure = std::string(first ? "first opening: " : "later opening: ") + o.error;
            return;
        }
        Figures& f = figures[side.bare][k];
        f.area = o.area;
        if (o.undrawn) {
            // Counted; its time is no figure of a drawn window.
            ++f.undrawn;
            return;
        }
        if (first) {
            f.firstMappedNs = o.mappedNs;
            f.firstPaintedNs = o.paintedNs;
        } else {
            f.mapped.add(o.mappedNs);
            f.painted.add(o.paintedNs);
        }
    };
    // Resident memory before the first openings and after every round of openings, index n after
    // n openings of each window (the baseline's from its first): a window opened and closed again
    // must give back what it took.
    std::vector<double> playerMb, bareMb;
    const auto noteMemory = [&] {
        playerMb.push_back(zqbench::residentMb(player.processId()));
        bareMb.push_back(zqbench::residentMb(bare.processId()));
    };
    for (auto _ : state) {
        noteMemory();
        // The player's first openings; then the baseline starts with windows of their sizes.
        for (size_t k = 0; k < std::size(kKinds) && failure.empty(); ++k)
            sample(playerSide, k, true);
        if (!failure.empty())
            break;
        const Area mainArea = screen.place(screen.topLevel(playerSide.focus));
        QStringList arguments { QString::number(mainArea.width), QString::number(mainArea.height) };
        for (size_t k = 0; k < std::size(kKinds); ++k) {
            const Area& a = figures[0][k].area;
            arguments << QString("%1=%2x%3").arg(kKinds[k].bareKey).arg(a.width).arg(a.height);
        }
        bare.setProcessEnvironment(env);
        bare.start(ZQ_BENCH_WINDOW_OPEN_BASELINE, arguments);
        unsigned long long bareWindow = 0;
        if (!bare.waitForReadyRead(30000)
            || std::sscanf(bare.readLine().constData(), "window %llu", &bareWindow) != 1) {
            failure = "the baseline's window did not show";
            break;
        }
        bareSide.focus = Window(bareWindow);
        for (size_t k = 0; k < std::size(kKinds) && failure.empty(); ++k)
            sample(bareSide, k, true);
        noteMemory();
        // Later openings, the two sides taking turns (the first of a pair moving each round).
        for (int round = 0; round < kLater && failure.empty(); ++round) {
            for (size_t k = 0; k < std::size(kKinds) && failure.empty(); ++k) {
                const Side* order[] = { &playerSide, &bareSide };
                if (round % 2)
                    std::swap(order[0], order[1]);
                for (const Side* side : order)
                    if (failure.empty())
                        sample(*side, k, false);
            }
            noteMemory();
        }
    }
    stop();
    if (!failure.empty()) {
        printLogTail(demo, 30);
        state.SkipWithError(failure.c_str());
        return;
    }
    const auto ms = [](double ns) { return ns / 1e6; };
    int undrawn = 0, bareUndrawn = 0;
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        const std::string name = kKinds[k].name;
        const Figures& p = figures[0][k];
        const Figures& b = figures[1][k];
        // The user's goals: painted within 300 ms the first time, within 100 ms at p50 later.
        zqbench::goalAtMost(state, name + "_first_ms", ms(p.firstPaintedNs), 300);
        zqbench::goalAtMost(state, name + "_later_p50_ms", ms(p.painted.percentile(0.5)), 100);
        state.counters[name + "_later_p99_ms"] = ms(p.painted.percentile(0.99));
        state.counters[name + "_first_mapped_ms"] = ms(p.firstMappedNs);
        state.counters[name + "_later_mapped_p50_ms"] = ms(p.mapped.percentile(0.5));
        state.counters["bare_" + name + "_first_ms"] = ms(b.firstPaintedNs);
        state.counters["bare_" + name + "_later_p50_ms"] = ms(b.painted.percentile(0.5));
        state.counters["bare_" + name + "_later_p99_ms"] = ms(b.painted.percentile(0.99));
        state.counters["bare_" + name + "_later_mapped_p50_ms"] = ms(b.mapped.percentile(0.5));
        state.counters[name + "_first_ratio"] = zqbench::ratio(p.firstPaintedNs, b.firstPaintedNs);
        state.counters[name + "_later_ratio_p50"]
            = zqbench::ratio(p.painted.percentile(0.5), b.painted.percentile(0.5));
        state.counters[name + "_undrawn"] = p.undrawn;
        undrawn += p.undrawn;
        bareUndrawn += b.undrawn;
        std::fprintf(stderr,
            "%s, %s (%dx%d): first %.1f ms (mapped %.1f), later p50/p99 %.1f / %.1f ms (mapped p50 %.1f); "
            "bare window: first %.1f ms, later p50/p99 %.1f / %.1f ms (mapped p50 %.1f); %d undrawn\n",
            openGl ? "OpenGL" : "software", name.c_str(), p.area.width, p.area.height, ms(p.firstPaintedNs),
            ms(p.firstMappedNs), ms(p.painted.percentile(0.5)), ms(p.painted.percentile(0.99)),
            ms(p.mapped.percentile(0.5)), ms(b.firstPaintedNs), ms(b.painted.percentile(0.5)),
            ms(b.painted.percentile(0.99)), ms(b.mapped.percentile(0.5)), p.undrawn);
    }
    // Every opening the user makes shows the window drawn.
    zqbench::goalAtMost(state, "undrawn_openings", undrawn, 0);
    if (playerMb.size() > 2) {
        state.counters["player_rss_before_mb"] = playerMb[0];
        state.counters["player_rss_first_mb"] = playerMb[1];
        state.counters["player_rss_last_mb"] = playerMb.back();
        state.counters["bare_rss_first_mb"] = bareMb[1];
        state.counters["bare_rss_last_mb"] = bareMb.back();
        // The first openings fill the caches and the script engine's heap; a window leaked with
        // every opening (a few MB each) shows as growth after the tenth.
        if (playerMb.size() > 20)
            zqbench::goalAtMost(state, "player_rss_growth_after_10_mb", playerMb.back() - playerMb[10], 30);
        std::string line;
        for (size_t n = 0; n < playerMb.size(); ++n)
            line += " " + std::to_string(n) + ": " + std::to_string(std::lround(playerMb[n])) + " ("
                + (n ? std::to_string(std::lround(bareMb[n])) : "-") + ");";
        std::fprintf(stderr, "%s, resident MB after n openings of each window, player (bare windows):%s\n",
            openGl ? "OpenGL" : "software", line.c_str());
    }
    state.counters["bare_undrawn_openings"] = bareUndrawn;
    zqbench::reportLoad(state);
}
BENCHMARK(BM_WindowOpenBesideBareQmlWindow)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
