// Start-ups that fail: a hidden player ends on its own, and what a failed start leaves behind.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <filesystem>
#include <functional>
#include <sstream>

#include "E2eHarness.h"
#include "common/disk/ReadOnlyDir.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;
using e2e::hostExit;
using e2e::PlayerEnv;

namespace
{

void replaceInConf(PlayerEnv& env, const std::string& from, const std::string& to)
{
    std::string path = env.dataDir() + "/tallowmers.conf";
    std::string conf = zqtest::readFile(path);
    size_t at = conf.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    conf.replace(at, from.size(), to);
    zqtest::writeFile(path, conf);
}

// The configuration without a line of the instance.
void dropInstanceFromConf(PlayerEnv& env)
{
    std::string path = env.dataDir() + "/tallowmers.conf";
    std::istringstream in(zqtest::readFile(path));
    std::string kept, line;
    while (std::getline(in, line))
        if (line.rfind("wyr.instance.Nougat64.", 0) != 0)
            kept += line + "\n";
    zqtest::writeFile(path, kept);
}

// The lock files whose name holds text.
std::vector<std::string> lockFiles(const PlayerEnv& env, const std::string& text)
{
    std::vector<std::string> files;
    std::string dir = env.environment().value("XDG_RUNTIME_DIR").toStdString() + "/tallowmers";
    if (std::filesystem::exists(dir))
        for (auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".lock"
                && entry.path().filename().string().find(text) != std::string::npos)
                files.push_back(entry.path().filename().string());
    return files;
}

// The screen of $DISPLAY, grabbed by the helper program; a null image when that failed.
QImage grabScreen(const std::string& png)
{
    QProcess grab;
    grab.start(QString(ZQ_TESTS_DIR) + "/e2e_ScreenGrab", { QString::fromStdString(png) });
    if (!grab.waitForFinished(zqtest::hangBoundMs()) || grab.exitCode() != 0)
        return QImage();
    return QImage(QString::fromStdString(png));
}

// The bounding box of the pixels of exactly that colour (the software scene graph paints a
// button's fill as given).
QRect areaOfColour(const QImage& image, QRgb colour)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                area |= QRect(x, y, 1, 1);
    return area;
}

constexpr QRgb kAccentButton = 0x1A90FF;

// Loaded in the player: once its boot screen stops, logs whether a shown text still says the
// player starts.
constexpr const char* kBootScreenProbe = R"(import QtQuick 2.15
Item {
    property var pRoot: null
    property var boot: null
    FIND_FUNCTION
    function saysStarting(item) {
        if (item.visible && item.text !== undefined && String(item.text).indexOf("Starting") === 0)
            return true
        for (var i = 0; i < item.children.length; ++i)
            if (saysStarting(item.children[i]))
                return true
        return false
    }
    onPRootChanged: boot = find(pRoot.contentItem, "bootProgressBar")
    Connections {
        target: boot
        function onPFailedChanged() {
            console.info("probe boot screen stopped: says it starts: " + saysStarting(boot))
        }
    }
}
)";

} // namespace

// Nobody can answer a hidden player's popup: it builds none, and the close action ends the
// start-up with the failure's code, also before the event loop runs.
TEST(PlayerFailingStart, HiddenStartsThatFailEndOnTheirOwnWithTheirCode)
{
    struct Case {
        const char* name;
        std::function<void(PlayerEnv&)> spoil;
        const char* instance;
        int exit;
        const char* logged;
    };
    // clang-format off
    const Case cases[] = {
        { "unknown instance", [](PlayerEnv&) {}, "Typo", hostExit(-1),
            "FATAL: setting configuration instance failed: err -1" },
        { "unreadable configuration",
            [](PlayerEnv& env) {
                zqtest::writeFile(env.dataDir() + "/tallowmers.conf", "wyr.no_such_key=\"1\"\n");
            },
            "Nougat64", 1000 & 0xFF, "FATAL: configuration init failed" },
        { "configuration without the instance", dropInstanceFromConf, "Nougat64", hostExit(-1),
            "FATAL: setting configuration instance failed: err -1" },
        { "unknown graphics engine",
            [](PlayerEnv& env) {
                replaceInConf(env, "wyr.instance.Nougat64.graphics_engine=\"pga\"",
                    "wyr.instance.Nougat64.graphics_engine=\"vulkan\"");
            },
            "Nougat64", hostExit(-1), "FATAL: graphics init failed" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerEnv env;
        ASSERT_TRUE(env.prepareDemo());
        // A dialog built anyway would wait for ever: nothing answers it here.
        env.setEnv("WYR_POPUP_ANSWER", "");
        c.spoil(env);
        EXPECT_EQ(env.run({ "--instance", c.instance, "--hidden" }), c.exit) << env.log();
        std::string log = env.log();
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("Player state : Exiting err: "), std::string::npos) << log;
    }
}

// A start that only looked (an instance nobody has) leaves none of the instance's lock files it
// made; the configuration's own lock is shared by every instance and stays.
TEST(PlayerFailingStart, AStartOfAnUnknownInstanceLeavesNoLockFile)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    EXPECT_EQ(env.run({ "--instance", "Typo" }), hostExit(-1)) << env.log();
    EXPECT_EQ(lockFiles(env, "Typo"), std::vector<std::string>()) << env.log();
}

// The failure popup comes before the main window: where no OpenGL context can be made (the
// offscreen platform) it comes up with the software scene graph instead of aborting.
TEST(PlayerFailingStart, WithoutOpenGlTheEarlyPopupUsesTheSoftwareSceneGraph)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    EXPECT_EQ(env.run({ "--instance", "Typo" }), hostExit(-1)) << env.log();
    std::string log = env.log();
    EXPECT_NE(
        log.find(
            "Qt Quick windows render with the software scene graph: no OpenGL context can be made on the "
            "platform 'offscreen'"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("Popup answered with 'first'"), std::string::npos) << log;
}

// On an X server whose OpenGL cannot be used a person sees the popup and clicks its button,
// which ends the player with the failure's code.
TEST(PlayerFailingStart, OnAnXServerWithoutOpenGlAClickOnThePopupEndsThePlayer)
{
    zqtest::Xvfb display;
    ASSERT_TRUE(display.start({ .gl = false }));
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    env.showOn(display);
    env.setEnv("WYR_POPUP_ANSWER", "");
    std::unique_ptr<QProcess> player = env.start({ "--instance", "Typo" });
    ASSERT_TRUE(env.waitForLog("Popup: title 'Cannot start Tallowmers'")) << env.log();

    // The popup is on the screen once its button is.
    std::string shot = std::string(ZQ_TESTS_DIR) + "/PlayerFailingStart-popup.png";
    QRect button;
    for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
         button.isEmpty() && std::chrono::steady_clock::now() < until;)
        button = areaOfColour(grabScreen(shot), kAccentButton);
    ASSERT_FALSE(button.isEmpty()) << "no popup button on the screen: " << shot << "\n" << env.log();
    EXPECT_FALSE(player->waitForFinished(0));

    e2e::xdotool({ "mousemove", QString::number(button.center().x()), QString::number(button.center().y()),
        "click", "1" });
    EXPECT_EQ(PlayerEnv::finish(*player), hostExit(-1)) << env.log();
    std::string log = env.log();
    EXPECT_NE(log.find("Qt Quick windows render with the software scene graph: the X server offers no GLX"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("Player state : Exiting err: -1"), std::string::npos) << log;
}

// An instance folder that takes no write (the hypervisor keeps the machine's lock there): the
// popup names the folder instead of asking for a problem report, and the boot screen behind it
// stops saying the player starts. Without root the folder loses its write bits; root, whom they
// do not stop, needs a read-only mount.
TEST(PlayerFailingStart, AnInstanceFolderThatTakesNoWriteIsNamedAndTheBootScreenStops)
{
    PlayerEnv env;
    ASSERT_TRUE(env.prepareDemo());
    zqtest::TempDir probeDir;
    zqtest::writeFile(probeDir.file("BootProbe.qml"), e2e::withQmlFind(kBootScreenProbe));
    env.setEnv("WYR_QML_PROBE", QString::fromStdString(probeDir.file("BootProbe.qml")));
    const std::string folder = env.dataDir() + "/Engine/Nougat64";
    zqtest::ReadOnlyDir readOnly(folder);
    if (!readOnly.done())
        GTEST_SKIP() << readOnly.why();

    EXPECT_EQ(env.run({ "--instance", "Nougat64" }), hostExit(-1)) << env.log();
    const std::string log = env.log();
    // The log writes the line break as "\n" and the directional marks round the folder, which
    // keep it in its order inside a right-to-left sentence, as "\u2066" and "\u2069".
    EXPECT_NE(log.find("Popup: title 'Cannot start Tallowmers', text 'The folder cannot be written:\\n\\u2066"
                  + folder + "\\u2069'"),
        std::string::npos)
        << log;
    EXPECT_EQ(log.find("Please send a problem report"), std::string::npos) << log;
    EXPECT_NE(log.find("probe boot screen stopped: says it starts: false"), std::string::npos) << log;
}
