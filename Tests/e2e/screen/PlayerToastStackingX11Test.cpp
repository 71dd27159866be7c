// A notice of the player (its toast) shown while the controls editor is open, in the middle of a
// drag from the editor's palette, on a full-HD desktop under openbox with and without a
// compositing manager: at every change the X server makes to the stacking of its windows until the
// notice is gone, the editor stays above the player window and the notice above the editor. The
// notice belongs to the editor, the window on top (a window manager stacks a window with the one
// it belongs to), and lies where it always lies: under the middle of the player window.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <vector>

#include "E2eHarness.h"
#include "EditorDesktop.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"
// Xlib's macros (Status among them) come after every Qt header.
#include "common/screen/XIgnoreErrors.h"
#include "common/screen/XRootWait.h"

#include <X11/Xutil.h>

using e2e::xdotool;

namespace
{

// One Tap, its key on the overlay, for the editor to show.
constexpr char kCfg[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default",)"
      R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 30, "Y": 60, "ShowOnOverlay": true, "Key": "Space"}]}], "Strings": {}})";

// The notice, which also names its window.
constexpr char kNotice[] = "Gamepad connected";

// The probe runs each new line of probe-commands.txt beside it and logs "probe done: <line>":
// "<n> tile" logs "probe tile <n>: <x> <y>", the middle of the editor palette's Tap tile in the
// editor window once the panel is laid out (the X server's place of the window is the test's: Qt's
// may lag behind);
// "<n> toast <text>" has the player window show its toast with the text.
const char* const kProbe = R"(import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
PROBE_FUNCTIONS
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            var text = probe.command()
            if (text === "")
                return
            var parts = text.split(" ")
            if (parts[1] === "tile") {
                var bar = probe.pRoot.sidebar
                var editor = bar ? bar.pControlsEditorWindow : null
                var tile = editor ? probe.first(editor.contentItem, function(item) { return item.objectName === "paletteTileTap" }) : null
                if (!tile)
                    return // asked again on the next tick
                var at = tile.mapToItem(null, tile.width / 2, tile.height / 2)
                if (at.x < 0 || at.x >= editor.width)
                    return // the panel is not laid out yet: asked again on the next tick
                console.info("probe tile " + parts[0] + ": " + Math.round(at.x) + " " + Math.round(at.y))
            } else if (parts[1] === "toast") {
                probe.pRoot.fShowToast(parts.slice(2).join(" "))
            }
            probe.last = text
            console.info("probe done: " + text)
        }
    }
}
)";

// The window a window belongs to (WM_TRANSIENT_FOR); 0 when none or when it is gone.
unsigned long transientFor(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const auto previous = XSetErrorHandler(zqtest::ignoreXError);
    Window owner = 0;
    if (XGetTransientForHint(display, window, &owner) == 0)
        owner = 0;
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return owner;
}

// Whether the window is mapped and all its ancestors are.
bool viewable(Display* display, unsigned long window)
{
    const auto previous = XSetErrorHandler(zqtest::ignoreXError);
    XWindowAttributes attributes;
    const bool shown
        = XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    XSync(display, False);
    XSetErrorHandler(previous);
    return shown;
}

class PlayerToastStacking : public e2e::EditorDesktop, public testing::WithParamInterface<zqtest::Desktop>
{
protected:
    zqtest::Xvfb::Options screen() const override { return { .width = 1920, .height = 1080 }; }
    zqtest::Desktop desktop() const override { return GetParam(); }
    void beforeStart() override
    {
        env.writeUserCfg(e2e::kExampleGame, kCfg);
        installCommandProbe(kProbe);
    }
    // The stacking of the player window, the editor and (while it shows) the notice, bottom up;
    // "" when it is as it should be.
    std::string wrongStacking(Display* display, unsigned long notice) const
    {
        const int player = zqtest::stackingPlace(playerWindow.toULong());
        const int editor = zqtest::stackingPlace(editorId.toULong());
        const int shown = notice && viewable(display, notice) ? zqtest::stackingPlace(notice) : -1;
        if (player >= 0 && player < editor && (!notice || shown < 0 || editor < shown))
            return "";
        return "player " + std::to_string(player) + ", editor " + std::to_string(editor) + ", notice "
            + std::to_string(shown);
    }
    // Right-clicks the side bar's game-controls element (right of the display, below the top bar)
    // once the game shows; true once the editor stands above the player window, at its top left
    // corner (the player window moves beside the editor's panel, and the editor follows it).
    bool openEditor()
    {
        const QRect display = e2e::windowGeometry(inputWindow);
        EXPECT_FALSE(e2e::screenWhen([&](const QImage& s) { return e2e::gameShown(s, display); }).isNull())
            << env.log();
        xdotool({ "mousemove", QString::number(display.right() + 16), QString::number(display.top() + 80) });
        xdotool({ "click", "3" });
        editorId = e2e::waitForVisibleWindow({ "--name", "^Tallowmers Keymap Editor$" });
        EXPECT_FALSE(editorId.isEmpty()) << env.log();
        return !editorId.isEmpty()
            && zqtest::waitOnRoot(
                nullptr, SubstructureNotifyMask,
                [&](Display* d) {
                    const QRect editor = zqtest::windowOnScreen(editorId.toULong());
                    return wrongStacking(d, 0).empty() && !editor.isNull()
                        && editor.topLeft() == zqtest::windowOnScreen(playerWindow.toULong()).topLeft();
                },
                zqtest::hangBound());
    }

    QString editorId;
};

} // namespace

// The notice comes while a Tap from the palette is dragged over the game; it shows above the
// editor, which stays above the player window at every change until the notice is gone.
TEST_P(PlayerToastStacking, ANoticeDuringAnEditorDragLeavesTheEditorOnTop)
{
    ASSERT_TRUE(openEditor()) << env.log();
    ASSERT_TRUE(run(1, "tile")) << env.log();
    const QRegularExpressionMatch tile
        = QRegularExpression("probe tile 1: (-?\\d+) (-?\\d+)").match(QString::fromStdString(env.log()));
    ASSERT_TRUE(tile.hasMatch()) << env.log();
    const QPoint press = zqtest::windowOnScreen(editorId.toULong()).topLeft()
        + QPoint(tile.captured(1).toInt(), tile.captured(2).toInt());
    ASSERT_TRUE(e2e::editorPanel(zqtest::windowOnScreen(editorId.toULong())).contains(press)) << env.log();
    const QRect display = e2e::windowGeometry(inputWindow);
    xdotool({ "mousemove", QString::number(press.x()), QString::number(press.y()) });
    xdotool({ "mousedown", "1" });
    xdotool({ "mousemove", QString::number(display.center().x()), QString::number(display.center().y()) });

    ASSERT_TRUE(run(2, std::string("toast ") + kNotice)) << env.log();
    const QString notice = e2e::waitForVisibleWindow({ "--name", QString("^%1$").arg(kNotice) });
    ASSERT_FALSE(notice.isEmpty()) << env.log();
    EXPECT_EQ(transientFor(notice.toULong()), editorId.toULong()) << "the notice belongs to the editor";
    // Under the middle of the player window less its side bar, at 85 % of its height.
    const QRect player = e2e::windowGeometry(playerWindow), shown = e2e::windowGeometry(notice);
    EXPECT_NEAR(shown.x() + shown.width() / 2.0, player.x() + player.width() / 2.0 - 32, 1.0);
    EXPECT_NEAR(shown.y(), player.y() + player.height() * 0.85, 1.0);

    std::vector<std::string> wrong;
    const bool gone = zqtest::waitOnRoot(
        nullptr, SubstructureNotifyMask,
        [&](Display* d) {
            const std::string stacking = wrongStacking(d, notice.toULong());
            if (!stacking.empty())
                wrong.push_back(stacking);
            return !viewable(d, notice.toULong());
        },
        zqtest::hangBound());
    xdotool({ "mouseup", "1" });
    ASSERT_TRUE(gone) << env.log();
    for (const std::string& stacking : wrong)
        ADD_FAILURE() << "stacked " << stacking;
    EXPECT_EQ(wrongStacking(nullptr, 0), "");
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerToastStacking, testing::ValuesIn(zqtest::kDesktops),
    [](const testing::TestParamInfo<zqtest::Desktop>& info) { return zqtest::desktopName(info.param); });
