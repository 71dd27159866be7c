// The controls editor in the real player on a private X display, driven by real input: a right
// click on the side bar's game-controls button opens it beside the game; a Tap dragged from the
// palette onto the display, bound to K by pressing K and saved lands in the package's user file
// and a K then touches the guest there.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "E2eHarness.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;

namespace
{

const std::string kInstance = "Nougat64";
const std::string kPackage = "com.example.editor";
constexpr int kPanelWidth = 260;

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start("xdotool", arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class KmmEditorRun : public ::testing::Test
{
protected:
    void TearDown() override { env.shutDownIfRunning(player, kInstance); }

    std::string guest(const std::string& line)
    {
        GuestControl control(env);
        return control.connected() ? control.command(line) : "no control socket";
    }
    std::string userFile() const { return env.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg"; }
    QString visibleWindow(const QString& name)
    {
        QString id;
        for (int i = 0; i < 200 && id.isEmpty(); ++i) {
            id = xdotool({ "search", "--onlyvisible", "--name", name }).section('\n', 0, 0);
            if (id.isEmpty())
                std::this_thread::sleep_for(100ms);
        }
        return id;
    }
    QRect geometry(const QString& window)
    {
        QRect rect;
        for (const QString& line : xdotool({ "getwindowgeometry", "--shell", window }).split('\n')) {
            const int value = line.section('=', 1).toInt();
            if (line.startsWith("X="))
                rect.moveLeft(value);
            else if (line.startsWith("Y="))
                rect.moveTop(value);
            else if (line.startsWith("WIDTH="))
                rect.setWidth(value);
            else if (line.startsWith("HEIGHT="))
                rect.setHeight(value);
        }
        return rect;
    }
    void screenshot(const char* name)
    {
        std::this_thread::sleep_for(500ms);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(ZQ_TESTS_DIR) + "/" + name + ".png");
    }
    void move(const QPoint& at) { xdotool({ "mousemove", QString::number(at.x()), QString::number(at.y()) }); }
    // The saved user file's first control, once it exists.
    QJsonObject savedControl()
    {
        for (int i = 0; i < 100; ++i) {
            const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(userFile()))).object();
            for (const QJsonValue& scheme : root.value("ControlSchemes").toArray()) {
                const QJsonArray controls = scheme.toObject().value("GameControls").toArray();
                if (scheme.toObject().value("Selected").toBool() && !controls.isEmpty())
                    return controls.first().toObject();
            }
            std::this_thread::sleep_for(100ms);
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
    zqtest::writeFile(userFile(), R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Mine",)"
                                  R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": []}], "Strings": {}})");
    env.setEnv("DISPLAY", qgetenv("DISPLAY"));
    env.setEnv("QT_QPA_PLATFORM", "xcb");
    player = env.start({ "--instance", QString::fromStdString(kInstance) });
    ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed", 90s)) << env.log();
    ASSERT_TRUE(env.waitForLog("Initialization complete", 60s)) << env.log();
    ASSERT_EQ(guest("hcall onActivityDisplayed [\"" + kPackage + "\", \"Main\"]").rfind("ok", 0), 0u);
    ASSERT_TRUE(env.waitForLog("package " + kPackage + ": using cfg", 30s)) << env.log();
    ASSERT_FALSE(visibleWindow("^plrNativeInputWindow$").isEmpty());

    // The side bar's game-controls button, the fourth of its column.
    const QString frame = xdotool({ "search", "--onlyvisible", "--class", "ZQ-Player" }).section('\n', 0, 0);
    const QRect before = geometry(frame);
    move(QPoint(before.right() - 16, before.top() + 1 + 3 * 32 + 16));
    xdotool({ "click", "3" });
    const QString editorId = visibleWindow("^Tallowmers Keymap Editor$");
    screenshot("kmm-editor-after-click");
    ASSERT_FALSE(editorId.isEmpty()) << env.log();
    ASSERT_TRUE(env.waitForLog("Controls editor started for " + kPackage, 30s)) << env.log();
    // The player window moves beside the editor's panel; the editor follows it.
    QRect editor;
    for (int i = 0; i < 100; ++i) {
        editor = geometry(editorId);
        const QRect player = geometry(frame);
        if (editor.width() == player.width() - 32 + kPanelWidth && editor.topLeft() == player.topLeft())
            break;
        std::this_thread::sleep_for(100ms);
    }
    const QRect placed = geometry(frame);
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
    // Save, at the end of the panel (12 pixels of margin, a button 24 high).
    move(panel + QPoint(130, 300));
    for (int i = 0; i < 10; ++i)
        xdotool({ "click", "5" });
    screenshot("kmm-editor-scrolled");
    move(panel + QPoint(100, editor.height() - 24));
    screenshot("kmm-editor-on-save");
    xdotool({ "click", "1" });
    screenshot("kmm-editor-saved");

    // The user file holds the Tap on K where it was dropped, and a K touches the guest there.
    const QJsonObject tap = savedControl();
    ASSERT_EQ(tap.value("Type").toString(), "Tap") << zqtest::readFile(userFile()) << env.log();
    EXPECT_EQ(tap.value("Key").toString(), "K");
    const double x = tap.value("X").toDouble();
    const double y = tap.value("Y").toDouble();
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 50);
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 100);
    // The engine reloads the saved file; then the editor is closed with its close button.
    const std::string loaded = "package " + kPackage + ": using cfg";
    bool reloaded = false;
    for (int i = 0; i < 300 && !reloaded; ++i) {
        const std::string log = env.log();
        reloaded = e2e::findIn(log, loaded, e2e::findIn(log, loaded) + 1) != std::string::npos;
        if (!reloaded)
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(reloaded) << env.log();
    move(panel + QPoint(130, 300));
    for (int i = 0; i < 10; ++i)
        xdotool({ "click", "4" });
    std::this_thread::sleep_for(500ms);
    move(panel + QPoint(kPanelWidth - 17, 26));
    xdotool({ "click", "1" });
    ASSERT_TRUE(env.waitForLog("Controls editor closed", 30s)) << env.log();
    // Back in the game (no window manager gives the focus back here).
    xdotool({ "windowfocus", "--sync", frame });
    xdotool({ "windowfocus", "--sync", visibleWindow("^plrNativeInputWindow$") });
    ASSERT_EQ(guest("clear"), "ok");
    IpcClient client;
    ipcClientInit(&client, env.socketPath(kInstance));
    plrMnsSyncKeyEventRpc(&client, 'K', false);
    plrMnsSyncKeyEventRpc(&client, 'K', true);
    const std::string expected = "[" + std::to_string(int(x * 32767 / 100)) + "," + std::to_string(int(y * 32767 / 100));
    std::string touches;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while ((touches = guest("touches")).find(expected) == std::string::npos && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    EXPECT_NE(touches.find(expected), std::string::npos) << touches << " expected " << expected << env.log();
    plrMnsSyncKeyEventRpc(&client, 'K', false);
}
