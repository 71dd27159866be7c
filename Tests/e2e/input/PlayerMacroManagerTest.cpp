// The macro manager driven by real clicks (xdotool, under Xvfb with OpenGL and openbox) in the
// running player: "Record new macro", a key typed into the guest display, the top bar's stop,
// "Play" on the new row, and "Delete" confirmed in the delete question; and each window the
// manager opens, as the screen shows it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <thread>
#include <tuple>

#include "E2eHarness.h"
#include "WindowClose.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

// The probe runs each new line of the command file: "<n> open" opens the manager as the side
// bar does; "<n> where <window>:<path>" logs "probe at <n>: <x> <y>", the global middle of the
// item found by the object names of path (separated by "/") in the manager window ("manager"),
// the player window ("main"), the window the manager opened last ("child"), the sync window
// ("sync") or the manager's question ("dialog"; "first" is its first button). "<n> grab
// <window> <file>" saves that window's own picture to the PNG file and logs "probe grabbed <n>".
// Every row that leaves the manager's list is logged as "probe row removed", every toast the
// manager shows as "probe toast: <text>". Any other command
// ("<n> next") is only logged as done: the probe runs on the GUI thread, so that line follows
// whatever the GUI thread was doing when the command came.
const char* const kProbe = R"(import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
    property var hooked: null
    property var toastHooked: null
    FIND_FUNCTION
    function windowOf(kind) {
        var manager = probe.pRoot.pMacroManagerWindow
        var window = kind === "main" ? probe.pRoot : kind === "sync" ? probe.pRoot.pSyncWindow
                   : kind === "manager" ? manager : !manager ? null
                   : kind === "child" ? manager.pChildWindow : manager.pDialog
        return window && window.visible ? window : null
    }
    function where(spec) {
        var colon = spec.indexOf(":")
        var window = probe.windowOf(spec.substring(0, colon))
        if (!window)
            return null
        var item = window.contentItem
        var names = spec.substring(colon + 1).split("/")
        for (var i = 0; item && i < names.length; ++i)
            item = names[i] === "first" ? find(item, "dialogButtons").contentItem.children[0] : find(item, names[i])
        return item ? item.mapToGlobal(item.width / 2, item.height / 2) : null
    }
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            if (!probe.pRoot)
                return
            var manager = probe.pRoot.pMacroManagerWindow
            if (manager && manager.pMacroViewModel && probe.hooked !== manager.pMacroViewModel) {
                probe.hooked = manager.pMacroViewModel
                probe.hooked.rowsRemoved.connect(function() { console.info("probe row removed") })
            }
            if (manager && probe.toastHooked !== manager) {
                probe.toastHooked = manager
                manager.pToastTextChanged.connect(function() { console.info("probe toast: " + manager.pToastText) })
            }
            var xhr = new XMLHttpRequest()
            xhr.onreadystatechange = function() {
                if (xhr.readyState !== XMLHttpRequest.DONE)
                    return
                var text = xhr.responseText.trim()
                if (text === "" || text === probe.last)
                    return
                var parts = text.split(" ")
                if (parts[1] === "open") {
                    probe.pRoot.fOpenMacroManagerWindow()
                } else if (parts[1] === "grab") {
                    var shown = probe.windowOf(parts[2])
                    if (!shown)
                        return // asked again on the next tick
                    var file = parts.slice(3).join(" ")
                    var step = parts[0]
                    shown.contentItem.grabToImage(function(result) {
                        result.saveToFile(file)
                        console.info("probe grabbed " + step)
                    })
                } else if (parts[1] === "where") {
                    var point = probe.where(parts.slice(2).join(" "))
                    if (!point)
                        return // asked again on the next tick
                    console.info("probe at " + parts[0] + ": " + Math.round(point.x) + " " + Math.round(point.y))
                }
                probe.last = text
                console.info("probe done: " + text)
            }
            xhr.open("GET", "file://COMMANDS")
            xhr.send()
        }
    }
})";

class PlayerMacroManager : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.startDesktop(desktop()));
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        folder = env.dataDir() + "/Engine/UserData/InputMapper/UserScripts";
        std::filesystem::create_directories(folder);
        commands = env.dataDir() + "/probe-commands.txt";
        zqtest::writeFile(commands, "");
        const std::string probe = env.dataDir() + "/probe.qml";
        std::string text = e2e::withQmlFind(kProbe);
        text.replace(text.find("COMMANDS"), 8, commands);
        zqtest::writeFile(probe, text);
        env.setEnv("WYR_QML_PROBE", QString::fromStdString(probe));
        env.setEnv("QML_XHR_ALLOW_FILE_READ", "1");
    }
    void TearDown() override { env.shutDownIfRunning(player); }
    virtual zqtest::Desktop desktop() const { return zqtest::Desktop::Plain; }

    bool run(const std::string& line)
    {
        zqtest::replaceFile(commands, line);
        return env.waitForLog("probe done: " + line);
    }
    // A real click in the middle of the item that "where" finds.
    bool clickOn(int step, const std::string& spec)
    {
        if (!run(std::to_string(step) + " where " + spec))
            return false;
        const QRegularExpression at(QString("probe at %1: (-?\\d+) (-?\\d+)").arg(step));
        const QRegularExpressionMatch match = at.match(QString::fromStdString(env.log()));
        if (!match.hasMatch())
            return false;
        xdotool({ "mousemove", "--sync", match.captured(1), match.captured(2) });
        xdotool({ "click", "1" });
        return true;
    }
    // Starts the player, which finds the one macro the test stored, and opens its macro manager
    // (probe step 1).
    void startWithOneMacroAndOpenTheManager()
    {
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ASSERT_TRUE(env.waitForLog("mnsInit: 1 macros")) << env.log();
        ASSERT_TRUE(run("1 open")) << env.log();
    }
    // "Farm" alone in the macro folder, whose disk is then filled to the brim; then as above.
    void startWithOneMacroOnAFullDisk(zqtest::FullDisk& disk);
    // Ends the player and starts it again: the number of macros its macro list read at that start
    // ("mnsInit: N macros"), empty when the start never got there.
    QString macrosAtNextStart()
    {
        static const QRegularExpression counts("mnsInit: (\\d+) macros");
        const int before = QString::fromStdString(env.log()).count(counts);
        env.shutDownIfRunning(player);
        player = env.start({ "--instance", "Nougat64" });
        if (!env.waitUntilLog(
                [&](const std::string& log) { return QString::fromStdString(log).count(counts) > before; }))
            return {};
        QString last;
        for (QRegularExpressionMatchIterator it = counts.globalMatch(QString::fromStdString(env.log()));
             it.hasNext();)
            last = it.next().captured(1);
        return last;
    }

    zqtest::Xvfb display;
    PlayerEnv env;
    std::string folder;
    std::string commands;
    std::unique_ptr<QProcess> player;
};

TEST_F(PlayerMacroManager, RecordsPlaysAndDeletesAMacroByClicks)
{
    const std::string conf = zqtest::readFile(env.dataDir() + "/tallowmers.conf");
    ASSERT_NE(conf.find("wyr.show_macro_delete_warning=\"1\""), std::string::npos);
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    const QString inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
    ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());

    ASSERT_TRUE(run("1 open")) << env.log();
    ASSERT_TRUE(clickOn(2, "manager:macroRecordButton")) << env.log();
    ASSERT_TRUE(env.waitForLog("mnsStartRecording: recording")) << env.log();
    // A click on the guest display gives the player window the focus back from the closed
    // manager (the window manager's click to focus); the click is part of the recording.
    xdotool({ "mousemove", "--window", inputWindow, "120", "200" });
    xdotool({ "click", "1" });
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "a" });
    ASSERT_TRUE(guest.replyHolds("keys", "30")) << guest.command("keys") << env.log();
    ASSERT_TRUE(clickOn(3, "main:topbarMacroStop")) << env.log();
    ASSERT_TRUE(env.waitForLog("storeRecording: recorded Macro (1)")) << env.log();
    ASSERT_TRUE(std::filesystem::exists(folder + "/Macro (1).json"));

    // The manager opens again after the recording; Play on the new row.
    guest.command("clear");
    ASSERT_TRUE(clickOn(4, "manager:macroRow_Macro (1)/macroPlayButton")) << env.log();
    ASSERT_TRUE(env.waitForLog("endPlayback: Macro (1) completed")) << env.log();
    EXPECT_TRUE(guest.replyHolds("keys", "30")) << guest.command("keys");

    ASSERT_TRUE(run("5 open")) << env.log();
    ASSERT_TRUE(clickOn(6, "manager:macroRow_Macro (1)/macroDeleteButton")) << env.log();
    ASSERT_TRUE(clickOn(7, "dialog:first")) << env.log();
    ASSERT_TRUE(env.waitForLog("probe row removed")) << env.log();
    // The row leaves the list once the delete rewrote the index and removed the file, in the
    // same call on the GUI thread: the next command is done only once that call returned.
    ASSERT_TRUE(run("8 next")) << env.log();
    EXPECT_FALSE(std::filesystem::exists(folder + "/Macro (1).json"));
    EXPECT_EQ(zqtest::readFile(folder + "/MetaData.json").find("Macro (1)"), std::string::npos);
    EXPECT_EQ(env.qmlWarnings(), "");
}

// A close from the window system (its close request, or the window destroyed as some close
// commands do) ends the manager like its own close button: the shortcut opens it again every time.
TEST_F(PlayerMacroManager, TheShortcutOpensItAgainAfterEachCloseByTheWindowSystem)
{
    const std::string conf = env.dataDir() + "/tallowmers.conf";
    zqtest::writeFile(conf, zqtest::readFile(conf) + "wyr.feature.macros=\"1\"\n");
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    const QString inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
    ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    const QStringList manager { "--name", "^Tallowmers macro manager$" };
    xdotool({ "windowfocus", "--sync", inputWindow });
    for (int round = 0; round < 20; ++round) {
        // To whichever window the window manager gave the focus back.
        xdotool({ "key", "ctrl+shift+7" });
        const QString window = e2e::waitForVisibleWindow(manager);
        ASSERT_FALSE(window.isEmpty()) << "not opened in round " << round << "\n" << env.log();
        // Both ways the window system closes a window, in turn.
        ASSERT_TRUE(round % 2 == 0 ? e2e::askToClose(window) : e2e::destroyWindow(window));
        ASSERT_TRUE(e2e::waitForNoVisibleWindow(manager)) << "not closed in round " << round;
    }
    EXPECT_EQ(env.qmlWarnings(), "");
}

// One stored macro, "Farm"; its events alone make a file that holds no macro, for the import.
constexpr char kIndex[]
    = R"({"MacroSchemaVersion": 3, "Macros": [{"Name": "Farm", "Shortcut": "",)"
      R"( "CreationTime": "20240305T070809", "LoopType": "TillLoopNumber", "LoopIterations": 1,)"
      R"( "LoopDuration": 0, "LoopInterval": 0, "Acceleration": 1,)"
      R"( "DoNotShowWindowOnFinish": true, "RestartPlayer": false,)"
      R"( "RestartPlayerAfterMinutes": 60, "MergeConfigurations": []}]})";
constexpr char kEvents[] = R"({"Events": [{"EventType": "KeyDown", "KeyName": "A", "Timestamp": 0},)"
                           R"( {"EventType": "KeyUp", "KeyName": "A", "Timestamp": 100}]})";
void PlayerMacroManager::startWithOneMacroOnAFullDisk(zqtest::FullDisk& disk)
{
    zqtest::writeFile(folder + "/MetaData.json", kIndex);
    zqtest::writeFile(folder + "/Farm.json", kEvents);
    ASSERT_TRUE(disk.fill());
    ASSERT_NO_FATAL_FAILURE(startWithOneMacroAndOpenTheManager());
}

// A macro exported as one file: its settings and its events.
constexpr char kSingleFile[]
    = R"({"MacroSchemaVersion": 3, "Shortcut": "", "CreationTime": "20240306T070809",)"
      R"( "LoopType": "TillLoopNumber", "LoopIterations": 1, "LoopDuration": 0, "LoopInterval": 0,)"
      R"( "Acceleration": 1, "DoNotShowWindowOnFinish": true, "RestartPlayer": false,)"
      R"( "RestartPlayerAfterMinutes": 60, "MergeConfigurations": [],)"
      R"( "Events": [{"EventType": "KeyDown", "KeyName": "B", "Timestamp": 0}]})";

// One window of a case: its title; the probe's name for it ("" for Qt's file dialogs, which Qt
// Quick does not draw); and what opens it, in order: a click in the middle of the item the probe
// finds ("click <where>"), keys pressed in the player window ("key <keys>"), or a path typed into
// the window opened last and entered ("enter <path>", "{data}" the data directory).
struct MacroWindowStep {
    const char* title;
    const char* probeName;
    std::vector<std::string> actions;
};

struct MacroWindowCase {
    const char* name;
    std::vector<MacroWindowStep> steps;
};

const MacroWindowStep kOpenManager { "Tallowmers macro manager", "manager", { "key ctrl+shift+7" } };

// The macro windows, each opened by the clicks and keys of a user: the file dialogs too, and the
// import window after a file that holds no macro.
const MacroWindowCase kMacroWindows[] = {
    { "settings",
        { kOpenManager,
            { "Farm - Settings", "child", { "click manager:macroRow_Farm/macroSettingsButton" } } } },
    { "merge", { kOpenManager, { "Merge macros", "child", { "click manager:macroMergeButton" } } } },
    { "export",
        { kOpenManager, { "Export macro", "child", { "click manager:macroExportButton" } },
            { "Select destination folder", "",
                { "click child:exportCheck_Farm", "click child:exportButton" } } } },
    { "import",
        { kOpenManager, { "Select files", "", { "click manager:macroImportButton" } },
            { "Import Macro", "child", { "enter {data}/to-import/Farm.json" } } } },
    { "sync", { { "Sync operations", "sync", { "key ctrl+shift+9" } } } },
    { "playerSettings", { { "Settings", "", { "key ctrl+shift+i" } } } },
};

bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8
        && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

// Of the opaque pixels where own (a window's own picture) differs from what lay under the window
// before (its text, lines and controls), the share that the screen shows as own.
double ownMarksShown(const QImage& screen, const QImage& before, const QRect& area, const QImage& own)
{
    if (own.size() != area.size() || !screen.rect().contains(area) || !before.rect().contains(area))
        return 0;
    long marks = 0, shown = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const QRgb mine = own.pixel(x, y);
            if (qAlpha(mine) < 255 || sameColour(mine, before.pixel(area.x() + x, area.y() + y)))
                continue;
            ++marks;
            shown += sameColour(mine, screen.pixel(area.x() + x, area.y() + y));
        }
    return marks == 0 ? 0 : double(shown) / marks;
}

// Of the pixels where own is wholly see-through, the share that the screen shows as what lay
// under the window before (1 when own has none). *where gets the screen's rectangle holding
// every pixel that differs, and the colours of the first one, for the failure's message.
double seeThroughShown(
    const QImage& screen, const QImage& before, const QRect& area, const QImage& own, std::string* where)
{
    long clear = 0, shown = 0;
    QRect differing;
    QString first;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            if (qAlpha(own.pixel(x, y)) != 0)
                continue;
            ++clear;
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (sameColour(screen.pixel(at), before.pixel(at))) {
                ++shown;
                continue;
            }
            if (first.isEmpty())
                first = QString("at %1,%2 the screen shows #%3 over #%4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(screen.pixel(at) & 0xFFFFFF, 6, 16, QChar('0'))
                            .arg(before.pixel(at) & 0xFFFFFF, 6, 16, QChar('0'));
            differing |= QRect(at, QSize(1, 1));
        }
    *where = QString("differing in %1x%2 at %3,%4; %5")
                 .arg(differing.width())
                 .arg(differing.height())
                 .arg(differing.x())
                 .arg(differing.y())
                 .arg(first)
                 .toStdString();
    return clear == 0 ? 1 : double(shown) / clear;
}

class PlayerMacroWindows : public PlayerMacroManager,
                           public testing::WithParamInterface<std::tuple<MacroWindowCase, zqtest::Desktop>>
{
protected:
    zqtest::Desktop desktop() const override { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlayerMacroManager::SetUp());
        const std::string conf = env.dataDir() + "/tallowmers.conf";
        zqtest::writeFile(conf, zqtest::readFile(conf) + "wyr.feature.macros=\"1\"\n");
        zqtest::writeFile(folder + "/MetaData.json", kIndex);
        zqtest::writeFile(folder + "/Farm.json", kEvents);
        std::filesystem::create_directories(env.dataDir() + "/to-import");
        zqtest::writeFile(env.dataDir() + "/to-import/Farm.json", kEvents);
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }

    static QStringList byTitle(const QString& title) { return { "--name", "^" + title + "$" }; }

    // Does one action of a step; "enter" goes to the window opened last.
    bool act(int step, const std::string& action)
    {
        const std::string verb = action.substr(0, action.find(' '));
        QString argument = QString::fromStdString(action.substr(verb.size() + 1));
        if (verb == "click")
            return clickOn(step, argument.toStdString());
        if (verb == "key") {
            xdotool({ "windowfocus", "--sync", inputWindow });
            xdotool({ "key", argument });
            return true;
        }
        argument.replace("{data}", QString::fromStdString(env.dataDir()));
        return e2e::typeAndEnter(lastWindow_, argument);
    }

    // Opens the case's windows one after the other; each must show on the screen, not black and
    // without a black frame: a window of Qt Quick as its own picture (the macro windows have the
    // manager's colours, so a window the screen does not show differs little from one it shows),
    // a file dialog drawn over what was there. Then they are closed, the last first, as the window
    // system's close button does.
    void expectWindowsDrawn(const MacroWindowCase& c)
    {
        const QRect display = e2e::windowGeometry(inputWindow);
        const QImage player
            = e2e::screenWhen([&](const QImage& screen) { return e2e::gameShown(screen, display); });
        ASSERT_FALSE(player.isNull()) << "the player window is not drawn\n" << env.log();
        // The windows of the case still open (xdotool's ids), each with the screen once it showed.
        std::vector<std::pair<QString, QImage>> open;
        int step = 0;
        for (const MacroWindowStep& s : c.steps) {
            SCOPED_TRACE(s.title);
            for (const std::string& action : s.actions)
                ASSERT_TRUE(act(++step, action)) << env.log();
            const QString window = e2e::waitForVisibleWindow(byTitle(s.title));
            ASSERT_FALSE(window.isEmpty()) << env.log();
            lastWindow_ = window;
            // Where nothing composites, a window of another depth than the screen's (one with an
            // alpha channel) is copied to the screen by the X server itself, late or never; where
            // a compositing manager runs, a window of Qt Quick keeps its see-through ground.
            if (desktop() == zqtest::Desktop::Plain)
                EXPECT_EQ(e2e::windowDepth(window), e2e::screenDepth());
            else if (*s.probeName)
                EXPECT_EQ(e2e::windowDepth(window), 32);
            // What lay under it: the screen when the windows still open were shown.
            while (!open.empty() && !e2e::windowViewable(open.back().first))
                open.pop_back();
            const QImage& before = open.empty() ? player : open.back().second;
            const QString name
                = QString("macro-window-%1-%2-%3").arg(c.name, zqtest::desktopName(desktop())).arg(step);
            QImage own;
            if (*s.probeName) {
                const std::string file = env.dataDir() + "/" + name.toStdString() + ".png";
                ASSERT_TRUE(run(std::to_string(++step) + " grab " + s.probeName + " " + file)) << env.log();
                ASSERT_TRUE(env.waitForLog("probe grabbed " + std::to_string(step))) << env.log();
                own = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32);
            }
            QRect area;
            std::string why;
            const QImage shown = e2e::screenWhen([&](const QImage& screen) {
                area = e2e::windowGeometry(window);
                if (!screen.rect().contains(area)) {
                    why = "the window stands past the screen's edge";
                    return false;
                }
                if (own.isNull())
                    return zqtest::drawnOver(before, screen, area, &why);
                const double share = ownMarksShown(screen, before, area, own);
                why = "the screen shows " + std::to_string(int(share * 100))
                    + " % of the window's own marks (" + std::to_string(own.width()) + "x"
                    + std::to_string(own.height()) + " in " + std::to_string(area.width()) + "x"
                    + std::to_string(area.height()) + ")";
                if (share <= 0.9)
                    return false;
                // Where a compositing manager runs, the see-through margin shows what lies beneath;
                // elsewhere the window has no see-through part.
                std::string where;
                const double clear = seeThroughShown(screen, before, area, own, &where);
                why = "the screen shows " + std::to_string(int(clear * 100))
                    + " % of what lies beneath the window's see-through parts (" + where + ")";
                return clear > 0.9 && zqtest::blackShare(screen, area) < 0.2;
            });
            (shown.isNull() ? zqtest::grabScreen() : shown).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
            if (shown.isNull())
                before.save(QString(ZQ_TESTS_DIR) + "/" + name + "-before.png");
            ASSERT_FALSE(shown.isNull()) << why << "\n" << env.log();
            EXPECT_LT(zqtest::blackFrameShare(shown, area, 4), 0.1);
            open.emplace_back(window, shown);
        }
        for (auto s = c.steps.rbegin(); s != c.steps.rend(); ++s) {
            const QString window
                = e2e::xdotool(QStringList { "search", "--onlyvisible" } + byTitle(s->title));
            ASSERT_TRUE(window.isEmpty() || e2e::askToClose(window.section('\n', 0, 0)));
            EXPECT_TRUE(e2e::waitForNoVisibleWindow(byTitle(s->title))) << s->title;
        }
    }

    // The X window opened last.
    QString lastWindow_;
    QString inputWindow;
};

TEST_P(PlayerMacroWindows, AreDrawnOnTheScreenWithoutABlackFrame)
{
    expectWindowsDrawn(std::get<0>(GetParam()));
    EXPECT_EQ(env.qmlWarnings(), "");
}

INSTANTIATE_TEST_SUITE_P(Window, PlayerMacroWindows,
    testing::Combine(testing::ValuesIn(kMacroWindows), testing::ValuesIn(zqtest::kDesktops)),
    [](const testing::TestParamInfo<std::tuple<MacroWindowCase, zqtest::Desktop>>& info) {
        return std::string(std::get<0>(info.param).name) + zqtest::desktopName(std::get<1>(info.param));
    });

} // namespace

// A rename typed into the manager while the macro folder's disk is full: the index and the
// macro's file stay as they were (an index committed without its bytes was an empty file, and the
// next start found no macro), the row keeps its name, and the next start finds the macro.
TEST_F(PlayerMacroManager, ARenameOnAFullDiskKeepsTheIndex)
{
    zqtest::FullDisk disk(256 * 1024, folder);
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_NO_FATAL_FAILURE(startWithOneMacroOnAFullDisk(disk));
    ASSERT_TRUE(clickOn(2, "manager:macroRow_Farm/macroRenameButton")) << env.log();
    xdotool({ "type", "--delay", "20", "Harvest" });
    xdotool({ "key", "Return" });
    ASSERT_TRUE(env.waitForLog("xfileReplace: cannot write")) << env.log();
    // The rename's files and index are written as long work; its end puts the old name back.
    ASSERT_TRUE(env.waitForLog("mnsQueueLongWork: rename done")) << env.log();
    ASSERT_TRUE(run("3 where manager:macroRow_Farm")) << env.log();
    EXPECT_EQ(zqtest::readFile(folder + "/MetaData.json"), kIndex);
    EXPECT_EQ(zqtest::readFile(folder + "/Farm.json"), kEvents);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Harvest.json"));

    EXPECT_EQ(macrosAtNextStart(), "1") << env.log();
}

// On a full disk an import and a delete chosen in the manager say that they failed: the import
// writes no file and names no macro, the delete keeps the macro and its file; the next start
// shows what the manager showed.
TEST_F(PlayerMacroManager, AnImportAndADeleteOnAFullDiskSayTheyFailed)
{
    zqtest::FullDisk disk(256 * 1024, folder);
    ZQ_NEED_FULL_DISK(disk);
    const std::string picked = env.dataDir() + "/to-import/Harvest.json";
    std::filesystem::create_directories(env.dataDir() + "/to-import");
    zqtest::writeFile(picked, kSingleFile);
    ASSERT_NO_FATAL_FAILURE(startWithOneMacroOnAFullDisk(disk));

    ASSERT_TRUE(clickOn(2, "manager:macroImportButton")) << env.log();
    const QString dialog = e2e::waitForVisibleWindow({ "--name", "^Select files$" });
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::typeAndEnter(dialog, QString::fromStdString(picked))) << env.log();
    ASSERT_TRUE(env.waitForLog("probe toast: 1 macro could not be imported.")) << env.log();
    EXPECT_FALSE(std::filesystem::exists(folder + "/Harvest.json"));

    ASSERT_TRUE(clickOn(3, "manager:macroRow_Farm/macroDeleteButton")) << env.log();
    ASSERT_TRUE(clickOn(4, "dialog:first")) << env.log();
    ASSERT_TRUE(env.waitForLog(
        "probe toast: Changes could not be saved: the disk is full. Free some space and try again."))
        << env.log();
    ASSERT_TRUE(run("5 where manager:macroRow_Farm")) << env.log();
    EXPECT_EQ(zqtest::readFile(folder + "/MetaData.json"), kIndex);
    EXPECT_EQ(zqtest::readFile(folder + "/Farm.json"), kEvents);
    EXPECT_EQ(env.log().find("probe toast: 1 macro imported successfully."), std::string::npos);

    EXPECT_EQ(macrosAtNextStart(), "1") << env.log();
}

// A recording stopped while the macro folder's disk is full: the manager says it could not be
// saved because the disk is full and lists no new macro, no file of it is left, and the next start finds the
// one macro.
TEST_F(PlayerMacroManager, ARecordingOnAFullDiskSaysItCouldNotBeSaved)
{
    zqtest::FullDisk disk(256 * 1024, folder);
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_NO_FATAL_FAILURE(startWithOneMacroOnAFullDisk(disk));
    const QString inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
    ASSERT_FALSE(inputWindow.isEmpty()) << env.log();

    ASSERT_TRUE(clickOn(2, "manager:macroRecordButton")) << env.log();
    ASSERT_TRUE(env.waitForLog("mnsStartRecording: recording")) << env.log();
    // A click on the guest display: the recording's one event.
    xdotool({ "mousemove", "--window", inputWindow, "120", "200" });
    xdotool({ "click", "1" });
    ASSERT_TRUE(clickOn(3, "main:topbarMacroStop")) << env.log();
    ASSERT_TRUE(env.waitForLog(
        "probe toast: Changes could not be saved: the disk is full. Free some space and try again."))
        << env.log();
    EXPECT_FALSE(std::filesystem::exists(folder + "/Macro (1).json"));
    EXPECT_EQ(zqtest::readFile(folder + "/MetaData.json"), kIndex);
    EXPECT_EQ(env.log().find("storeRecording: recorded"), std::string::npos) << env.log();

    EXPECT_EQ(macrosAtNextStart(), "1") << env.log();
}

// An export into a folder on a full disk writes nothing there and says so.
TEST_F(PlayerMacroManager, AnExportOntoAFullDiskSaysItFailed)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    ASSERT_NO_FATAL_FAILURE(startWithOneMacroOnAFullDisk(disk));

    ASSERT_TRUE(clickOn(2, "manager:macroExportButton")) << env.log();
    ASSERT_TRUE(clickOn(3, "child:exportCheck_Farm")) << env.log();
    ASSERT_TRUE(clickOn(4, "child:exportButton")) << env.log();
    const QString dialog = e2e::waitForVisibleWindow({ "--name", "^Select destination folder$" });
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::typeAndEnter(dialog, QString::fromStdString(disk.path()))) << env.log();
    ASSERT_TRUE(env.waitForLog(
        "probe toast: Macros could not be exported. Check that the folder can be written and has room."))
        << env.log();
    EXPECT_FALSE(std::filesystem::exists(disk.file("Farm.json")));
    EXPECT_EQ(env.log().find("probe toast: Macros exported successfully."), std::string::npos);
}
