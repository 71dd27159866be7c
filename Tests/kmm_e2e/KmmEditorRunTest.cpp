// The controls editor in the real player on a private X display, driven by real input: a right
// click on the side bar's game-controls button opens it beside the game; a Tap dragged from the
// palette onto the display, bound to K by pressing K and saved lands in the package's user file,
// and once the editor is closed a K touches the guest there.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "E2eHarness.h"
#include "KmmE2eSupport.h"
#include "WindowClose.h"
#include "common/disk/ReadOnlyDir.h"
#include "common/screen/Screen.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using namespace kmme2e;

namespace
{

const std::string kInstance = "Nougat64";
const std::string kPackage = "com.example.editor";
constexpr int kPanelWidth = 260;
// The panel's Import button, from the panel's top left: the second button under the schemes'
// heading.
const QPoint kImportButton(165, 87);
// A user file of one scheme holding one Tap, bound to K, in the middle of the display.
const std::string kOneTapCfg
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine", "BuiltIn": false,)"
      R"( "Selected": true, "Images": [], "GameControls": [{"Type": "Tap", "X": 50, "Y": 50, "Key": "K"}]}],)"
      R"( "Strings": {}})";

class KmmEditorRun : public ::testing::Test
{
protected:
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    std::string userFile() const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg";
    }
    std::string defaultFile() const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/" + kPackage + ".cfg";
    }
    // A picture for a person to look at; nothing is compared.
    static void screenshot(const char* name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
    }
    // The saved user file's selected scheme's first control.
    QJsonObject savedControl() const
    {
        const QJsonObject root
            = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(userFile()))).object();
        for (const QJsonValue& scheme : root.value("ControlSchemes").toArray()) {
            const QJsonArray controls = scheme.toObject().value("GameControls").toArray();
            if (scheme.toObject().value("Selected").toBool() && !controls.isEmpty())
                return controls.first().toObject();
        }
        return {};
    }

    // Starts the player with the package's user file, shows the package and opens the editor
    // with a right click on the side bar's game-controls button; false (logged) when a step
    // did not happen.
    // The package's user file (and its default file, when given) as the player starts: they are
    // the files the player reads, and a change after it is another instance's store.
    bool startAndOpenEditor(const std::string& userFileText, const std::string& defaultFileText = "")
    {
        if (!env.prepareDemo())
            return false;
        std::filesystem::create_directories(std::filesystem::path(userFile()).parent_path());
        zqtest::writeFile(userFile(), userFileText);
        if (!defaultFileText.empty())
            zqtest::writeFile(defaultFile(), defaultFileText);
        env.showOn(kmme2e::desktop());
        player = env.start({ "--instance", QString::fromStdString(kInstance) });
        EXPECT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        EXPECT_TRUE(env.waitForLog("Initialization complete")) << env.log();
        // The guest's boot is answered on the GUI thread once the start-up ends, the key
        // mapping made anew: an app shown before that would be activated again mid-test.
        EXPECT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
        GuestControl guest(env);
        EXPECT_TRUE(guest.connected());
        EXPECT_EQ(
            guest.command("hcall onActivityDisplayed [\"" + kPackage + "\", \"Main\"]").rfind("ok", 0), 0u);
        EXPECT_NE(waitForLogAfter(env, 0, loaded()), std::string::npos) << env.log();
        inputWindow = visibleWindow("^plrNativeInputWindow$");
        EXPECT_FALSE(inputWindow.isEmpty());
        if (testing::Test::HasFailure())
            return false;

        // The side bar's game-controls button, the fourth of its column. The player window by its
        // title: a pointer resting over the side bar may have a tooltip, another window of the
        // player, up already.
        frame = visibleWindow(QString::fromStdString("^" + kInstance + "$"));
        EXPECT_FALSE(frame.isEmpty());
        const QRect before = geometry(frame);
        // The editor opens over the game.
        EXPECT_FALSE(screenWhen([&](const QImage& screen) { return gameShown(screen, before); }).isNull())
            << env.log();
        const size_t mark = logMark(env);
        move(QPoint(before.right() - 16, before.top() + 1 + 3 * 32 + 16));
        xdotool({ "click", "3" });
        editorId = visibleWindow("^Tallowmers Keymap Editor$");
        // Every test opens the editor, each in a ctest entry of its own that may run beside the
        // others: each its own picture.
        const std::string picture = std::string("kmm-editor-after-click-")
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        screenshot(picture.c_str());
        EXPECT_FALSE(editorId.isEmpty()) << env.log();
        EXPECT_NE(waitForLogAfter(env, mark, "Controls editor started for " + kPackage), std::string::npos)
            << env.log();
        // The player window moves beside the editor's panel; the editor follows it. Both moves are
        // the X server's to report.
        waitForWindowState([&] {
            editor = geometry(editorId);
            placed = geometry(frame);
            return editor == expectedEditor(placed);
        });
        EXPECT_EQ(editor, expectedEditor(placed)) << "the panel stands in place of the side bar";
        return !testing::Test::HasFailure();
    }
    // Over the player window, the panel in place of its side bar, inside the screen.
    static QRect expectedEditor(const QRect& player)
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        return QRect(player.topLeft(),
            QSize(std::min(player.width() - 32 + kPanelWidth, screen.right() + 1 - player.left()),
                player.height()));
    }
    static std::string loaded() { return "package " + kPackage + ": using cfg"; }
    QPoint panelAt() const { return QPoint(editor.right() + 1 - kPanelWidth, editor.top()); }
    // The middle of the game display: the player window less its top bar (33 pixels), its side
    // bar (32 and the border's 1) and its border (1).
    QPoint displayMiddle() const
    {
        return placed.topLeft() + QPoint(1 + (placed.width() - 34) / 2, 33 + (placed.height() - 34) / 2);
    }
    // Clicks Save, at the end of the panel (12 pixels of margin, a button 24 high); the log's
    // mark from just before the click.
    size_t clickSave()
    {
        move(panelAt() + QPoint(100, editor.height() - 24));
        const size_t mark = logMark(env);
        xdotool({ "click", "1" });
        return mark;
    }
    // Save: the file is written, the engine loads it and the editor starts again on the saved
    // configuration.
    bool save()
    {
        const size_t mark = waitForLogAfter(env, clickSave(), loaded());
        return mark != std::string::npos
            && waitForLogAfter(env, mark, "Controls editor started for " + kPackage) != std::string::npos;
    }

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
    QString inputWindow;
    QString frame;
    QString editorId;
    QRect editor;
    QRect placed;
};

} // namespace

TEST_F(KmmEditorRun, ATapDroppedFromThePaletteBoundToKAndSavedTouchesTheGuestThere)
{
    ASSERT_TRUE(startAndOpenEditor(
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine",)"
        R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": []}], "Strings": {}})"));
    screenshot("kmm-editor-open");
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());

    // Drag the palette's Tap tile onto the display, press K into its key box.
    const QPoint panel = panelAt();
    const QPoint tile = panel + QPoint(49, 288);
    const QPoint drop = editor.topLeft() + QPoint(300, 250);
    move(tile);
    xdotool({ "mousedown", "1" });
    for (int step = 1; step <= 10; ++step)
        move(tile + (drop - tile) * step / 10);
    xdotool({ "mouseup", "1" });
    screenshot("kmm-editor-dropped");
    xdotool({ "key", "k" });
    screenshot("kmm-editor-bound");
    // Save stays in reach at the bottom of the panel, however long the palette.
    ASSERT_TRUE(save()) << env.log();
    screenshot("kmm-editor-saved");

    // The user file holds the Tap on K where it was dropped.
    const QJsonObject tap = savedControl();
    ASSERT_EQ(tap.value("Type").toString(), "Tap") << zqtest::readFile(userFile()) << env.log();
    EXPECT_EQ(tap.value("Key").toString(), "K");
    const double x = tap.value("X").toDouble();
    const double y = tap.value("Y").toDouble();
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 50);
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 100);

    // The editor closed with its close button gives the activation back to the player window,
    // whose key mapping runs again; a K then touches the guest at the Tap's point.
    move(panel + QPoint(kPanelWidth - 17, 26));
    size_t mark = logMark(env);
    xdotool({ "click", "1" });
    mark = waitForLogAfter(env, mark, "Controls editor closed");
    ASSERT_NE(mark, std::string::npos) << env.log();
    ASSERT_NE(waitForLogAfter(env, mark, "Main window active: key mapping on"), std::string::npos)
        << env.log();
    ASSERT_EQ(guest.command("clear"), "ok");
    const uint64_t records = guest.inputRecordCount();
    IpcClient client;
    ipcClientInit(&client, env.socketPath(kInstance));
    plrMnsSyncKeyEventRpc(&client, 'K', true);
    EXPECT_TRUE(guest.waitForInputRecords(records + 1)) << env.log();
    const std::string expected
        = "[" + std::to_string(int(x * 32767 / 100)) + "," + std::to_string(int(y * 32767 / 100));
    const std::string touches = guest.command("touches");
    EXPECT_NE(touches.find(expected), std::string::npos) << touches << " expected " << expected << env.log();
    plrMnsSyncKeyEventRpc(&client, 'K', false);
}

// This desktop composites nothing, so the editor's see-through canvas cannot let the game show
// through: the game's picture lies under the canvas instead, dimmed by its tint like the game
// behind a see-through canvas.
TEST_F(KmmEditorRun, TheGamesPictureShowsUnderTheOpenedEditor)
{
    ASSERT_TRUE(startAndOpenEditor(
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine",)"
        R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": []}], "Strings": {}})"));
    // The game display: the player window less its top bar (33 pixels), its side bar (32 and the
    // border's 1) and its border (1).
    const QRect display(placed.topLeft() + QPoint(1, 33), placed.size() - QSize(34, 34));
    // The guest picture's yellow bar under the canvas's tint (red 8, green 10, blue 31 at 0.6).
    const QColor dimmedYellow(qRound(0.4 * 255 + 0.6 * 8), qRound(0.4 * 255 + 0.6 * 10), qRound(0.6 * 31));
    double black = 1;
    const QImage shown = screenWhen([&](const QImage& screen) {
        black = zqtest::blackShare(screen, display);
        return zqtest::countColour(screen, display, dimmedYellow) > display.width() * display.height() / 100;
    });
    (shown.isNull() ? zqtest::grabScreen() : shown)
        .save(QString(ZQ_TESTS_DIR) + "/kmm-editor-game-under.png");
    EXPECT_FALSE(shown.isNull()) << "near-black share of the display under the editor: " << black << "\n"
                                 << env.log();
}

// An import the user names that is a named pipe is refused at once: a pipe without a writer
// would hold the import's reader in its open, and with it the editor, which waits for the
// import, and the stop a signal asks for.
TEST_F(KmmEditorRun, AnImportOfANamedPipeIsRefusedAndAStopSignalStillEndsThePlayer)
{
    ASSERT_TRUE(startAndOpenEditor(
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine",)"
        R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": []}], "Strings": {}})"));
    const std::string pipe = env.dataDir() + "/pipe.cfg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    move(panelAt() + kImportButton);
    const size_t mark = logMark(env);
    xdotool({ "click", "1" });
    const QString dialog = visibleWindow("^Select files$");
    screenshot("kmm-editor-import-chooser");
    ASSERT_FALSE(dialog.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::typeAndEnter(dialog, QString::fromStdString(pipe))) << env.log();
    EXPECT_NE(waitForLogAfter(env, mark, "cannot be imported (not a key-mapping file)"), std::string::npos)
        << env.log();

    ::kill(pid_t(player->processId()), SIGTERM);
    // The hang bound: a busy machine's stop may take longer than a quiet one's.
    EXPECT_EQ(PlayerEnv::finish(*player), 0) << env.log();
}

// A right press on a control whose key box is not typing opens the control's settings (the
// palette's hint promises it); after the left click that starts typing, the right button is a
// binding like any key.
TEST_F(KmmEditorRun, ARightClickOnATapOpensItsSettingsAndBindsOnlyWhileTyping)
{
    ASSERT_TRUE(startAndOpenEditor(kOneTapCfg));
    const QPoint tap = displayMiddle();

    move(tap);
    xdotool({ "click", "3" });
    const QString settings = visibleWindow("^Tallowmers Tap settings$");
    screenshot("kmm-editor-tap-settings");
    ASSERT_FALSE(settings.isEmpty()) << "right click at " << tap.x() << "," << tap.y() << "\n" << env.log();
    ASSERT_TRUE(e2e::askToClose(settings));
    ASSERT_TRUE(waitUntilHidden("^Tallowmers Tap settings$"));

    move(tap);
    xdotool({ "click", "1" });
    xdotool({ "click", "3" });
    EXPECT_FALSE(isVisible("^Tallowmers Tap settings$"));
    screenshot("kmm-editor-tap-right-bound");
    ASSERT_TRUE(save()) << env.log();
    EXPECT_EQ(savedControl().value("Key").toString(), "MouseRButton") << zqtest::readFile(userFile());
}

// Save with the user files folder read-only: the player says the change was not saved, the
// editor stays open with it, and neither the user file nor the cloud's default file changes.
TEST_F(KmmEditorRun, ASaveIntoAReadOnlyUserFilesFolderFailsAndTouchesNoFile)
{
    ASSERT_TRUE(startAndOpenEditor(kOneTapCfg, kOneTapCfg));
    zqtest::ReadOnlyDir readOnly(std::filesystem::path(userFile()).parent_path().string());
    ASSERT_TRUE(readOnly.done()) << readOnly.why();

    // The Tap in the middle of the display takes the right button instead of K.
    move(displayMiddle());
    xdotool({ "click", "1" });
    xdotool({ "click", "3" });
    const size_t mark = clickSave();
    EXPECT_NE(
        waitForLogAfter(env, mark, "controls of " + kPackage + " could not be saved"), std::string::npos)
        << env.log();
    // The editor is told once the store's end is back on the GUI thread.
    EXPECT_NE(
        waitForLogAfter(env, mark, "the save of " + kPackage + " ended, not written"), std::string::npos)
        << env.log();
    screenshot("kmm-editor-save-refused");
    EXPECT_TRUE(isVisible("^Tallowmers Keymap Editor$"));
    EXPECT_EQ(zqtest::readFile(userFile()), kOneTapCfg);
    EXPECT_EQ(zqtest::readFile(defaultFile()), kOneTapCfg);
}

namespace
{

// A control in the editor, and its settings window: opened by a right press on the control; and
// what its hover "settings" button opens: that window, or for a few types a small choice popup
// named after its heading. The item's size places the button on its bottom-left corner.
struct SettingsCase {
    const char* control; // the control's JSON, less its place
    double x, y; // its place on the display, in percent
    const char* title; // the settings window's title
    const char* buttonTitle; // the title of what the hover button opens
    QSize item; // the editor item's size; empty for the D-pad of radius 4, which scales with the display
};

const SettingsCase kSettingsCases[] = {
    { R"("Type": "Tap", "Key": "K")", 20, 25, "Tap settings", "Tap settings", QSize(36, 36) },
    { R"("Type": "Pan", "KeyStartStop": "F1")", 50, 25, "Aim, pan & shoot settings",
        "Aim, pan & shoot settings", QSize(150, 48) },
    { R"("Type": "Script", "Key": "J", "Commands": [])", 80, 25, "Script settings", "Script settings",
        QSize(38, 38) },
    { R"("Type": "FreeLook", "Key": "V", "DeviceType": 1)", 35, 45, "Freelook settings", "Free look control",
        QSize(48, 48) },
    { R"("Type": "Dpad", "XRadius": 4, "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D")", 20,
        70, "Dpad settings", "Dpad settings", QSize() },
    { R"("Type": "MOBASkill", "XRadius": 3, "KeyActivate": "Q")", 50, 70, "MOBASkill settings",
        "Skill settings", QSize(72, 72) },
    { R"("Type": "TapRepeat", "Key": "R")", 80, 70, "Repeated Tap settings", "Trigger action on",
        QSize(48, 60) },
    // Opened under a control near the display's bottom, the window would run past the screen's.
    { R"("Type": "Tap", "Key": "L")", 50, 95, "Tap settings", "Tap settings", QSize(36, 36) },
};

} // namespace

// Each control's settings window is drawn on the screen when a right press on the control opens
// it, and so is what its hover "settings" button opens (the window, or the choice popup), titled,
// inside the screen and with no black frame round it.
TEST_F(KmmEditorRun, EachControlsSettingsWindowIsDrawnOnScreen)
{
    std::string controls;
    for (const SettingsCase& c : kSettingsCases)
        controls += std::string(controls.empty() ? "" : ", ") + "{" + c.control
            + ", \"X\": " + std::to_string(c.x) + ", \"Y\": " + std::to_string(c.y) + "}";
    ASSERT_TRUE(startAndOpenEditor(
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine", "BuiltIn": false,)"
        R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls + R"(]}], "Strings": {}})"));
    // The game display: the player window less its top bar (33 pixels), its side bar (32 and the
    // border's 1) and its border (1).
    const QRect display(placed.topLeft() + QPoint(1, 33), placed.size() - QSize(34, 34));
    const auto pointOf = [&](const SettingsCase& c) {
        return display.topLeft()
            + QPoint(int(display.width() * c.x / 100), int(display.height() * c.y / 100));
    };
    // Opens the window by press, checks it drawn over the editor, and closes it. (The editor's
    // dimmed canvas is opaque where no compositor runs: what is told apart is the editor.)
    const auto expectDrawn = [&](const char* shownTitle, const char* how,
                                 const std::function<void()>& press) {
        SCOPED_TRACE(std::string(shownTitle) + " from " + how);
        move(display.center());
        const QRect panel(panelAt(), QSize(kPanelWidth, editor.height()));
        const QImage before
            = screenWhen([&](const QImage& screen) { return zqtest::blackShare(screen, panel) < 0.5; });
        ASSERT_FALSE(before.isNull()) << "the editor is not drawn\n" << env.log();
        press();
        const QString title = QString("^Tallowmers %1$").arg(shownTitle);
        const QString window = visibleWindow(title);
        ASSERT_FALSE(window.isEmpty()) << env.log();
        QRect area;
        std::string why;
        const QImage shown = screenWhen([&](const QImage& screen) {
            area = geometry(window);
            return zqtest::drawnOver(before, screen, area, &why);
        });
        const QString name = QString("kmm-settings-%1-%2")
                                 .arg(shownTitle)
                                 .arg(how)
                                 .replace(QRegularExpression("[^A-Za-z-]+"), "-");
        (shown.isNull() ? zqtest::grabScreen() : shown).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
        EXPECT_FALSE(shown.isNull()) << why;
        if (!shown.isNull())
            EXPECT_LT(zqtest::blackFrameShare(shown, area, 4), 0.1);
        // The window has its sections' height before it shows, and is placed inside the screen's
        // available area by it.
        const QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(waitForWindowState([&] { return screenArea.contains(area = geometry(window)); }))
            << "window at " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
        ASSERT_TRUE(e2e::askToClose(window));
        ASSERT_TRUE(waitUntilHidden(title));
        // Where nothing composites, the editor paints the place the window left itself, once it
        // hears of it: until then the screen still shows the window there, and the next window,
        // opened at the same place with the same look, would change nothing on it.
        if (!shown.isNull())
            ASSERT_FALSE(screenWhen([&](const QImage& screen) {
                return zqtest::changedShare(shown, screen, area) > 0.5;
            }).isNull())
                << "the place of the closed window still shows it";
    };
    for (const SettingsCase& c : kSettingsCases) {
        const QPoint point = pointOf(c);
        ASSERT_NO_FATAL_FAILURE(expectDrawn(c.title, "right press", [&] {
            move(point);
            xdotool({ "click", "3" });
        }));
        // A D-pad is radius units of 26/1280 of the display's width wide.
        const int dpad = int(4 * 26.0 * display.width() / 1280);
        const QSize item = c.item.isEmpty() ? QSize(dpad, dpad) : c.item;
        ASSERT_NO_FATAL_FAILURE(expectDrawn(c.buttonTitle, "settings button", [&] {
            // The pointer over the item shows its hover buttons; the settings button is the
            // bottom-left one, 10 pixels wide.
            move(point);
            move(point + QPoint(-item.width() / 2 + 5, item.height() / 2 - 5));
            xdotool({ "click", "1" });
        }));
    }
}
