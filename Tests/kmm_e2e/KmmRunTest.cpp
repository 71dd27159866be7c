// Key mapping through the real player and the simulated guest: the cloud's configuration of a
// package without one of its own becomes the package's default file and maps a key; the key
// overlay shows each control's pill over the display where the placement rule puts it, and its
// shortcut hides it and stores that; the side bar's game-controls popup switches the scheme; what
// another player of the data folder stores is played.
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "E2eHarness.h"
#include "KmmE2eSupport.h"
#include "cld/CldTestSupport.h"
#include "common/disk/ReadOnlyDir.h"
#include "common/screen/Screen.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"
#include "xpl/file/XfileReplace.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::pressAndLift;
using namespace kmme2e;

namespace
{

const std::string kInstance = "Nougat64";
// The ground of the key overlay's pills, a colour the guest's picture does not have.
const QColor kPillGround("#080A1F");

std::string keys(const std::map<std::string, std::string>& pairs)
{
    std::string out;
    for (const auto& [name, key] : pairs)
        out += ", \"" + name + "\": \"" + key + "\", \"" + name + "_alt1\": \"\"";
    return out;
}

// A Tap on Space, a D-pad, a Pan and a MOBA skill; the second scheme's Tap on A lies elsewhere.
std::string overlayCfg()
{
    const std::string controls = R"({"Type": "Tap", "X": 80, "Y": 70, "ShowOnOverlay": true)"
        + keys({ { "Key", "Space" } }) + R"(}, {"Type": "Dpad", "X": 20, "Y": 70, "ShowOnOverlay": true)"
        + keys({ { "KeyUp", "W" }, { "KeyDown", "S" }, { "KeyLeft", "A" }, { "KeyRight", "D" } })
        + R"(}, {"Type": "Pan", "X": 50, "Y": 40, "ShowOnOverlay": true)" + keys({ { "KeyStartStop", "F1" } })
        + R"(}, {"Type": "MOBASkill", "X": 70, "Y": 40, "ShowOnOverlay": true)"
        + keys({ { "KeyActivate", "Q" } }) + "}";
    const std::string second
        = R"({"Name": "Second", "BuiltIn": false, "Selected": false, "Images": [],)"
          R"( "GameControls": [{"Type": "Tap", "X": 25, "Y": 75, "Key": "A", "Key_alt1": ""}]})";
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default", "BuiltIn": true,)"
           R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls + "]}, " + second + R"(], "Strings": {}})";
}

class KmmRun : public ::testing::Test
{
protected:
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    std::string guest(const std::string& line)
    {
        GuestControl control(env);
        return control.connected() ? control.command(line) : "no control socket";
    }
    std::string userFile(const std::string& package) const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + package + ".cfg";
    }
    std::string defaultFile(const std::string& package) const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/" + package + ".cfg";
    }
    void appendConf(const std::string& line)
    {
        std::ofstream conf(env.dataDir() + "/tallowmers.conf", std::ios::app);
        conf << line << "\n";
    }
    void startAndDisplay(const std::string& package)
    {
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        // The guest's boot is answered on the GUI thread once the start-up ends, the key
        // mapping made anew: an app shown before that would be activated again mid-test.
        ASSERT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
        ASSERT_EQ(guest("hcall onActivityDisplayed [\"" + package + "\", \"Main\"]").rfind("ok", 0), 0u);
    }
    // A press and a release of the key through the player's input path; the guest then holds the
    // two touch records expected (after a "clear").
    void tapKeyAndExpect(int key, const std::string& expected)
    {
        GuestControl control(env);
        ASSERT_TRUE(control.connected());
        const uint64_t records = control.inputRecordCount();
        IpcClient client;
        ipcClientInit(&client, env.socketPath(kInstance));
        EXPECT_TRUE(env.sendSyncKey(client, key, true));
        EXPECT_TRUE(env.sendSyncKey(client, key, false));
        EXPECT_TRUE(control.waitForInputRecords(records + 2)) << env.log();
        EXPECT_EQ(control.command("touches"), expected) << env.log();
    }
    static void save(const QImage& screen, const char* name)
    {
        screen.save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
    }
    // The screen once the window at box is drawn over what before showed; saved for a person to
    // look at.
    static QImage drawnScreen(const QImage& before, const QRect& box, const char* name)
    {
        std::string why;
        const QImage screen
            = screenWhen([&](const QImage& now) { return zqtest::drawn(before, now, box, &why); });
        EXPECT_FALSE(screen.isNull()) << name << ": " << why;
        save(screen, name);
        return screen;
    }

    cldtest::TestServer server;
    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

// How many pixels of the box differ between the two pictures.
int changedPixels(const QImage& a, const QImage& b, const QRect& box)
{
    int changed = 0;
    const QRect inside = box.intersected(a.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

} // namespace

TEST_F(KmmRun, TheCloudsConfigurationOfAPackageWithoutOneMapsItsKey)
{
    const std::string package = "com.example.cloudgame";
    const std::string cfg
        = R"({"MetaData": {"ParserVersion": "17", "CloudUpdateTimeUTC": "2026-01-01 00:00:00"},)"
          R"( "ControlSchemes": [{"Name": "Default", "BuiltIn": true, "Selected": true, "Images": [],)"
          R"( "GameControls": [{"Type": "Tap", "X": 25, "Y": 75, "Key": "A", "Key_alt1": ""}]}],)"
          R"( "Strings": {}})";
    server.route("/get_cfg_info",
        { 200, "OK", {},
            QJsonDocument(
                QJsonObject { { "success", true },
                    { "cfg_file_url",
                        QJsonObject { { "normal", QString::fromStdString(server.url("/cfg/game.cfg")) } } } })
                .toJson() });
    server.route("/cfg/game.cfg", { 200, "OK", {}, QByteArray::fromStdString(cfg) });
    ASSERT_TRUE(env.prepareDemo());
    appendConf("wyr.tallowmers_cloud_url=\"" + server.url() + "\"");
    ASSERT_NO_FATAL_FAILURE(startAndDisplay(package));
    ASSERT_TRUE(env.waitForLog(
        "cloud cfg of " + package + " (2026-01-01 00:00:00) taken, stored as the default file"))
        << env.log();
    ASSERT_TRUE(env.waitForLog("package " + package + ": using cfg " + defaultFile(package))) << env.log();
    EXPECT_TRUE(std::filesystem::exists(defaultFile(package)));
    EXPECT_FALSE(std::filesystem::exists(userFile(package)));
    ASSERT_EQ(guest("clear"), "ok");
    // The downloaded scheme's Tap at (25, 75) percent.
    tapKeyAndExpect('A', pressAndLift(8191, 24575));
}

// Another player of the data folder picks the second scheme (its store replaces the user file
// whole): with no store of its own, this player takes it into its game, and A taps the second
// scheme's point.
TEST_F(KmmRun, WhatAnotherPlayerStoresIsPlayedWithoutAStoreHere)
{
    const std::string package = "com.example.shared";
    const auto cfg = [](bool secondSelected) {
        return std::string(R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)")
            + R"({"Name": "First", "BuiltIn": false, "Selected": )" + (secondSelected ? "false" : "true")
            + R"(, "Images": [], "GameControls": [{"Type": "Tap", "X": 25, "Y": 75, "Key": "A"}]},)"
            + R"( {"Name": "Second", "BuiltIn": false, "Selected": )" + (secondSelected ? "true" : "false")
            + R"(, "Images": [], "GameControls": [{"Type": "Tap", "X": 75, "Y": 25, "Key": "A"}]}], "Strings": {}})";
    };
    ASSERT_TRUE(env.prepareDemo());
    std::filesystem::create_directories(std::filesystem::path(userFile(package)).parent_path());
    zqtest::writeFile(userFile(package), cfg(false));
    ASSERT_NO_FATAL_FAILURE(startAndDisplay(package));
    ASSERT_TRUE(env.waitForLog("package " + package + ": using cfg " + userFile(package))) << env.log();
    ASSERT_EQ(guest("clear"), "ok");
    tapKeyAndExpect('A', pressAndLift(8191, 24575));

    const size_t mark = logMark(env);
    ASSERT_EQ(xfileReplace(userFile(package), cfg(true)), 0);
    ASSERT_NE(waitForLogAfter(env, mark, "the controls of " + package + " changed in their files"),
        std::string::npos)
        << env.log();
    ASSERT_NE(waitForLogAfter(env, mark, "package " + package + ": using cfg"), std::string::npos)
        << env.log();
    ASSERT_EQ(guest("clear"), "ok");
    tapKeyAndExpect('A', pressAndLift(24575, 8191));
}

TEST_F(KmmRun, TheOverlayShowsEachPillWhereTheRuleSaysAndItsShortcutHidesIt)
{
    const std::string package = "com.example.overlay";
    ASSERT_TRUE(env.prepareDemo());
    appendConf("wyr.log_levels=\"*:I KMM:D\"");
    std::filesystem::create_directories(std::filesystem::path(userFile(package)).parent_path());
    zqtest::writeFile(userFile(package), overlayCfg());
    env.showOn(kmme2e::desktop());
    ASSERT_NO_FATAL_FAILURE(startAndDisplay(package));
    ASSERT_TRUE(env.waitForLog("key overlay rebuilt: 4 items")) << env.log();
    const QString overlay = visibleWindow("^Tallowmers Keymap Overlay$");
    ASSERT_FALSE(overlay.isEmpty()) << env.log();
    const QRect area = geometry(overlay);
    ASSERT_GT(area.width(), 100);
    // Corner-anchored pills have their top-left corner on the control's point; the D-pad is
    // centred on its point. (The Pan shows its pills at the points the engine computed for it.)
    const auto at = [&](double x, double y) {
        return QPoint(area.x() + int(area.width() * x / 100), area.y() + int(area.height() * y / 100));
    };
    const QRect pills[] = { QRect(at(80, 70), QSize(60, 27)), QRect(at(70, 40), QSize(27, 27)),
        QRect(at(20, 70) - QPoint(60, 60), QSize(120, 120)) };
    // Shown once the guest's picture is on the display and each box has a pill drawn.
    const QImage shown = screenWhen([&](const QImage& screen) {
        return gameShown(screen, area)
            && std::all_of(std::begin(pills), std::end(pills),
                [&](const QRect& box) { return zqtest::countColour(screen, box, kPillGround) > 0; });
    });
    ASSERT_FALSE(shown.isNull()) << env.log();
    save(shown, "kmm-overlay-shown");

    // The shortcut hides the overlay and stores the choice.
    const QString input = visibleWindow("^plrNativeInputWindow$");
    ASSERT_FALSE(input.isEmpty());
    xdotool({ "windowfocus", "--sync", input });
    xdotool({ "key", "ctrl+shift+F6" });
    EXPECT_TRUE(waitUntilHidden("^Tallowmers Keymap Overlay$"));
    // Hidden once the display shows the guest's picture and no pill.
    const QImage hidden = screenWhen([&](const QImage& screen) {
        return gameShown(screen, area) && zqtest::countColour(screen, area, kPillGround) == 0;
    });
    ASSERT_FALSE(hidden.isNull()) << env.log();
    save(hidden, "kmm-overlay-hidden");
    EXPECT_NE(
        zqtest::readFile(env.dataDir() + "/tallowmers.conf").find("wyr.key_controls_overlay_enabled=\"0\""),
        std::string::npos);
    // Pressed again, it shows the overlay and stores that.
    xdotool({ "key", "ctrl+shift+F6" });
    EXPECT_FALSE(visibleWindow("^Tallowmers Keymap Overlay$").isEmpty());
    EXPECT_NE(
        zqtest::readFile(env.dataDir() + "/tallowmers.conf").find("wyr.key_controls_overlay_enabled=\"1\""),
        std::string::npos);

    // Each box sees the overlay; where no control lies nothing changed.
    for (const QRect& box : pills)
        EXPECT_GT(changedPixels(shown, hidden, box), 40) << "box at " << box.x() << "," << box.y();
    const QRect empty(at(35, 55), at(75, 95));
    EXPECT_EQ(changedPixels(shown, hidden, empty), 0);
}

TEST_F(KmmRun, TheGameControlsPopupSwitchesTheSchemeAndTheNextKeyLandsThere)
{
    const std::string package = "com.example.popup";
    ASSERT_TRUE(env.prepareDemo());
    appendConf("wyr.log_levels=\"*:I KMM:D\"");
    std::filesystem::create_directories(std::filesystem::path(userFile(package)).parent_path());
    zqtest::writeFile(userFile(package), overlayCfg());
    env.showOn(kmme2e::desktop());
    ASSERT_NO_FATAL_FAILURE(startAndDisplay(package));
    ASSERT_TRUE(env.waitForLog("package " + package + ": using cfg")) << env.log();
    // The overlay lies exactly over the display.
    const QRect display = geometry(visibleWindow("^Tallowmers Keymap Overlay$"));
    // What the popup is drawn over: the player window with the guest's picture.
    const QImage before = screenWhen([&](const QImage& screen) { return gameShown(screen, display); });
    ASSERT_FALSE(before.isNull()) << env.log();
    // The side bar's fourth element, game controls, right of the display below the top bar. A
    // press on it opens the popup and the next closes it (committing); presses alternate between
    // two points of the element more than the double-click distance apart, so that no two make a
    // double click.
    int presses = 0;
    const auto pressElement = [&] {
        const int dy = presses++ % 2 ? 8 : -8;
        xdotool(
            { "mousemove", QString::number(display.right() + 16), QString::number(display.top() + 80 + dy) });
        xdotool({ "click", "1" });
    };
    const auto openPopup = [&] {
        pressElement();
        const QString popup = visibleWindow("^Game controls popup$");
        return popup.isEmpty() ? QRect() : geometry(popup);
    };
    const auto clickAt = [](const QRect& window, int x, int y) {
        xdotool({ "mousemove", QString::number(window.x() + x), QString::number(window.y() + y) });
        xdotool({ "click", "1" });
    };
    // The press on the player window activates it, which closes the popup: the key mapping runs
    // again, and changed choices are committed (the engine loads the saved file).
    const auto closePopup = [&](bool committing) {
        const size_t mark = logMark(env);
        pressElement();
        EXPECT_NE(waitForLogAfter(env, mark, "Main window active: key mapping on"), std::string::npos)
            << env.log();
        if (committing)
            EXPECT_NE(waitForLogAfter(env, mark, "package " + package + ": using cfg"), std::string::npos)
                << env.log();
        EXPECT_TRUE(waitUntilHidden("^Game controls popup$"));
    };

    // The X sensitivity one step up: the built-in scheme's Pan changes in a user scheme of its name.
    QRect box = openPopup();
    ASSERT_TRUE(box.isValid()) << env.log();
    drawnScreen(before, box, "kmm-popup");
    // Points inside the popup as it lays out on this display (kmm-popup.png): the X box's up
    // arrow, and below the scheme box.
    clickAt(box, 94, 261);
    closePopup(true);
    EXPECT_NE(zqtest::readFile(userFile(package)).find("\"Sensitivity\": 1.01"), std::string::npos)
        << zqtest::readFile(userFile(package));

    // Opens the popup and chooses the second scheme from its list; the log's mark from before
    // the choice (npos when the popup did not take the keys).
    const auto chooseSecondScheme = [&] {
        box = openPopup();
        EXPECT_TRUE(box.isValid()) << env.log();
        const size_t mark = logMark(env);
        clickAt(box, 100, 204);
        // The press gives the popup the focus (the window manager's doing, after the press): the
        // keys typed below go there once the player says its main window lost it.
        if (waitForLogAfter(env, mark, "Main window inactive: key mapping paused") == std::string::npos)
            return std::string::npos;
        xdotool({ "key", "Down" });
        xdotool({ "key", "Return" });
        return mark;
    };

    // The second scheme chosen while the user file cannot be written: the player window says
    // why, and nothing of the choice is stored or played (the engine loads nothing).
    const std::string stored = zqtest::readFile(userFile(package));
    {
        zqtest::ReadOnlyDir readOnly(std::filesystem::path(userFile(package)).parent_path().string());
        ASSERT_TRUE(readOnly.done()) << readOnly.why();
        const size_t refused = chooseSecondScheme();
        ASSERT_NE(refused, std::string::npos) << env.log();
        EXPECT_NE(waitForLogAfter(env, refused, "controls of " + package + " not saved"), std::string::npos)
            << env.log();
        EXPECT_FALSE(
            visibleWindow("^Your changes could not be saved: the folder cannot be written\\.$").isEmpty())
            << env.log();
        drawnScreen(before, box, "kmm-popup-scheme-refused");
        closePopup(false);
        EXPECT_EQ(env.log().find("package " + package + ": using cfg", refused), std::string::npos)
            << env.log();
    }
    EXPECT_EQ(zqtest::readFile(userFile(package)), stored);

    // The second scheme chosen from the list: the user file selects it and A taps its point.
    const size_t mark = chooseSecondScheme();
    ASSERT_NE(mark, std::string::npos) << env.log();
    // The choice is committed at once: the engine loads the second scheme.
    ASSERT_NE(waitForLogAfter(env, mark, "package " + package + ": using cfg"), std::string::npos)
        << env.log();
    drawnScreen(before, box, "kmm-popup-scheme");
    closePopup(false);
    ASSERT_EQ(guest("clear"), "ok");
    tapKeyAndExpect('A', pressAndLift(8191, 24575));
    // The overlay follows the chosen scheme, whose one Tap is not shown: no item, no window.
    EXPECT_TRUE(env.waitForLog("key overlay rebuilt: 0 items")) << env.log();
    EXPECT_TRUE(waitUntilHidden("^Tallowmers Keymap Overlay$"));
    const std::string saved = zqtest::readFile(userFile(package));
    EXPECT_NE(saved.find("\"Name\": \"Second\",\n            \"Selected\": true"), std::string::npos)
        << saved;
}
