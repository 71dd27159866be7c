// The controls editor in the real player on a private X display, driven by real input: a right
// click on the side bar's game-controls button opens it beside the game; a Tap dragged from the
// palette onto the display, bound to K by pressing K and saved lands in the package's user file,
// and once the editor is closed a K touches the guest there.
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "KmmE2eSupport.h"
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

class KmmEditorRun : public ::testing::Test
{
protected:
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    std::string userFile() const
    {
        return env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg";
    }
    // A picture for a person to look at; nothing is compared.
    static void screenshot(const char* name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
    }
    // Ten wheel steps over the editor's panel. The panel scrolls with an animation of its own that
    // ends within half a second and that the player reports nowhere: a click made before it ends
    // only stops it. This is the one wait of the test without an event to wait for.
    static void scrollPanel(const QPoint& panel, bool down)
    {
        move(panel + QPoint(130, 300));
        for (int i = 0; i < 10; ++i)
            xdotool({ "click", down ? "5" : "4" });
        std::this_thread::sleep_for(500ms);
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

    PlayerEnv env;
    std::unique_ptr<QProcess> player;
};

} // namespace

TEST_F(KmmEditorRun, ATapDroppedFromThePaletteBoundToKAndSavedTouchesTheGuestThere)
{
    ASSERT_TRUE(env.prepareDemo());
    std::filesystem::create_directories(std::filesystem::path(userFile()).parent_path());
    zqtest::writeFile(userFile(),
        R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine",)"
        R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": []}], "Strings": {}})");
    env.setEnv("DISPLAY", qgetenv("DISPLAY"));
    env.setEnv("QT_QPA_PLATFORM", "xcb");
    player = env.start({ "--instance", QString::fromStdString(kInstance) });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete")) << env.log();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_EQ(guest.command("hcall onActivityDisplayed [\"" + kPackage + "\", \"Main\"]").rfind("ok", 0), 0u);
    const std::string loaded = "package " + kPackage + ": using cfg";
    ASSERT_NE(waitForLogAfter(env, 0, loaded), std::string::npos) << env.log();
    ASSERT_FALSE(visibleWindow("^plrNativeInputWindow$").isEmpty());

    // The side bar's game-controls button, the fourth of its column.
    const QString frame = xdotool({ "search", "--onlyvisible", "--class", "ZQ-Player" }).section('\n', 0, 0);
    const QRect before = geometry(frame);
    size_t mark = logMark(env);
    move(QPoint(before.right() - 16, before.top() + 1 + 3 * 32 + 16));
    xdotool({ "click", "3" });
    const QString editorId = visibleWindow("^Tallowmers Keymap Editor$");
    screenshot("kmm-editor-after-click");
    ASSERT_FALSE(editorId.isEmpty()) << env.log();
    ASSERT_NE(waitForLogAfter(env, mark, "Controls editor started for " + kPackage), std::string::npos)
        << env.log();
    // The player window moves beside the editor's panel; the editor follows it. Both moves are
    // the X server's to report.
    QRect editor, placed;
    waitForWindowState([&] {
        editor = geometry(editorId);
        placed = geometry(frame);
        return editor == QRect(placed.topLeft(), QSize(placed.width() - 32 + kPanelWidth, placed.height()));
    });
    EXPECT_EQ(editor, QRect(placed.topLeft(), QSize(placed.width() - 32 + kPanelWidth, placed.height())))
        << "the panel stands in place of the side bar";
    screenshot("kmm-editor-open");

    // Drag the palette's Tap tile onto the display, press K into its key box.
    const QPoint panel(editor.right() + 1 - kPanelWidth, editor.top());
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
    // Save, at the end of the panel (12 pixels of margin, a button 24 high). The file is written,
    // the engine loads it and the editor starts again on the saved configuration.
    scrollPanel(panel, true);
    screenshot("kmm-editor-scrolled");
    move(panel + QPoint(100, editor.height() - 24));
    mark = logMark(env);
    xdotool({ "click", "1" });
    mark = waitForLogAfter(env, mark, loaded);
    ASSERT_NE(mark, std::string::npos) << env.log();
    ASSERT_NE(waitForLogAfter(env, mark, "Controls editor started for " + kPackage), std::string::npos)
        << env.log();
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
    scrollPanel(panel, false);
    move(panel + QPoint(kPanelWidth - 17, 26));
    mark = logMark(env);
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
