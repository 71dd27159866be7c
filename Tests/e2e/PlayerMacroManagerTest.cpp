// The macro manager driven by real clicks (xdotool, under Xvfb and openbox) in the running
// player: "Record new macro", a key typed into the guest display, the top bar's stop, "Play"
// on the new row, and "Delete" confirmed in the delete question.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "WindowClose.h"
#include "common/TestUtil.h"
#include "common/Xvfb.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

// The probe runs each new line of the command file: "<n> open" opens the manager as the side
// bar does; "<n> where <window>:<path>" logs "probe at <n>: <x> <y>", the global middle of the
// item found by the object names of path (separated by "/") in the manager window ("manager"),
// the player window ("main") or the manager's question ("dialog"; "first" is its first button).
// Every row that leaves the manager's list is logged as "probe row removed". Any other command
// ("<n> next") is only logged as done: the probe runs on the GUI thread, so that line follows
// whatever the GUI thread was doing when the command came.
const char* const kProbe = R"(import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
    property var hooked: null
    function find(item, name) {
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
    }
    function where(spec) {
        var colon = spec.indexOf(":")
        var kind = spec.substring(0, colon)
        var manager = probe.pRoot.pMacroManagerWindow
        var window = kind === "main" ? probe.pRoot : kind === "manager" ? manager : manager ? manager.pDialog : null
        if (!window || !window.visible)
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
        ASSERT_TRUE(display.startDesktop());
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        folder = env.dataDir() + "/Engine/UserData/InputMapper/UserScripts";
        std::filesystem::create_directories(folder);
        commands = env.dataDir() + "/probe-commands.txt";
        zqtest::writeFile(commands, "");
        const std::string probe = env.dataDir() + "/probe.qml";
        std::string text = kProbe;
        text.replace(text.find("COMMANDS"), 8, commands);
        zqtest::writeFile(probe, text);
        env.setEnv("WYR_QML_PROBE", QString::fromStdString(probe));
        env.setEnv("QML_XHR_ALLOW_FILE_READ", "1");
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    bool run(const std::string& line)
    {
        zqtest::writeFile(commands, line);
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
    // The row leaves the list before the delete removes the file and rewrites the index, in the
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

} // namespace
