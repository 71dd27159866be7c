// The controls editor of the real player under openbox without a compositor, judged on the
// screen: the game's picture its canvas lies on holds no key of the overlay and is taken again as
// the scheme changes, the import window opens above the editor, which stays above the player
// window, and a player stopped with the editor open starts again at its own size.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <string>

#include "E2eHarness.h"
#include "EditorDesktop.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"

using e2e::GuestControl;
using e2e::tinted;
using e2e::xdotool;

namespace
{

// A Tap on Space, its key drawn on the overlay with its corner at (30, 60) percent of the display;
// a second scheme to switch to.
constexpr char kCfg[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default",)"
      R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 30, "Y": 60, "ShowOnOverlay": true, "Key": "Space", "Key_alt1": ""}]},)"
      R"( {"Name": "Other", "BuiltIn": false, "Selected": false, "Images": [], "GameControls": []}],)"
      R"( "Strings": {}})";
// A file of one scheme of another name to import.
constexpr char kImported[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Imported",)"
      R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 70, "Y": 40, "Key": "K"}]}], "Strings": {}})";
// The panel's Import button and its scheme box, from the panel's top left corner.
const QPoint kImportButton(167, 86);
const QPoint kSchemeBox(100, 154);
// The guest's plain ground.
const QColor kGround(30, 36, 48);

// The probe runs each new line of probe-commands.txt beside it and logs "probe done: <line>":
// "<n> scheme-row <i>" logs "probe at <n>: <x> <y>", the middle of row i of the editor's scheme
// list on the screen, once the list is open and its rows laid out one below the other (a click
// made before would land on a list not yet there).
const char* const kProbe = R"(import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
PROBE_FUNCTIONS
    function editor() {
        var bar = first(probe.pRoot.contentItem, function(item) { return item.pControlsEditorWindow !== undefined })
        var window = bar ? bar.pControlsEditorWindow : null
        return window && window.visible ? window : null
    }
    function schemeRow(window, i) {
        var box = first(window.contentItem, function(item) {
            return item.editingRow !== undefined && item.pEditor !== undefined })
        if (!box || !box.open || !box.children[1].visible)
            return null
        var column = box.children[1].children[0]
        var rows = []
        for (var c = 0; c < column.children.length; ++c)
            if (column.children[c].builtIn !== undefined)
                rows.push(column.children[c])
        if (i >= rows.length || rows[i].height <= 0)
            return null
        for (var r = 1; r <= i; ++r)
            if (rows[r].y < rows[r - 1].y + rows[r - 1].height)
                return null
        return rows[i].mapToGlobal(rows[i].width / 2, rows[i].height / 2)
    }
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            var text = probe.command()
            if (text === "")
                return
            var window = probe.editor()
            var parts = text.split(" ")
            var point = window && parts[1] === "scheme-row" ? probe.schemeRow(window, Number(parts[2])) : null
            if (!point)
                return // asked again on the next tick
            console.info("probe at " + parts[0] + ": " + Math.round(point.x) + " " + Math.round(point.y))
            probe.last = text
            console.info("probe done: " + text)
        }
    }
})";

class PlayerEditorWindows : public e2e::EditorDesktop
{
protected:
    void beforeStart() override
    {
        env.writeUserCfg(e2e::kExampleGame, kCfg);
        installCommandProbe(kProbe);
    }

    // The display as the X server has the input window.
    QRect display() const { return e2e::windowGeometry(inputWindow); }

    // Opens the editor with a right click on the side bar's game-controls element (right of the
    // display, below the top bar) once the overlay's key shows on the game; the editor's place
    // once it stands over the player window, which has moved beside its panel, and is drawn.
    bool openEditor()
    {
        const QRect before = display();
        const QImage withKeys = e2e::screenWhen([&](const QImage& screen) {
            return e2e::gameShown(screen, before) && zqtest::countColour(screen, before, kGround) > 0;
        });
        EXPECT_FALSE(withKeys.isNull()) << env.log();
        xdotool({ "mousemove", QString::number(before.right() + 16), QString::number(before.top() + 80) });
        xdotool({ "click", "3" });
        editorId = e2e::waitForVisibleWindow({ "--name", "^Tallowmers Keymap Editor$" });
        EXPECT_FALSE(editorId.isEmpty()) << env.log();
        if (testing::Test::HasFailure())
            return false;
        editor = {};
        const QImage drawn = e2e::screenWhen([&](const QImage& screen) {
            const QRect placed = e2e::windowGeometry(playerWindow);
            editor = e2e::windowGeometry(editorId);
            return editor.topLeft() == placed.topLeft() && zqtest::blackShare(screen, panel()) < 0.5
                && zqtest::countColour(screen, canvasDisplay(), tinted(Qt::yellow)) > 0;
        });
        EXPECT_FALSE(drawn.isNull()) << env.log();
        return !drawn.isNull();
    }
    QRect panel() const { return e2e::editorPanel(editor); }
    // The display under the editor's canvas: the player window less its top bar (33 pixels), its
    // border (1) and its side bar (32 and the border's 1).
    QRect canvasDisplay() const
    {
        const QRect placed = e2e::windowGeometry(playerWindow);
        return QRect(placed.topLeft() + QPoint(1, 33), placed.size() - QSize(34, 34));
    }

    void clickPanel(const QPoint& at)
    {
        xdotool({ "mousemove", QString::number(panel().left() + at.x()),
            QString::number(panel().top() + at.y()) });
        xdotool({ "click", "1" });
    }

    // Opens the panel's scheme box and clicks row i of its list once the list shows, laid out.
    bool pickScheme(int i)
    {
        clickPanel(kSchemeBox);
        const int n = ++probeLine_;
        if (!run(n, "scheme-row " + std::to_string(i)))
            return false;
        const QRegularExpressionMatch at
            = QRegularExpression(QString("probe at %1: (-?\\d+) (-?\\d+)").arg(n))
                  .match(QString::fromStdString(env.log()));
        if (!at.hasMatch())
            return false;
        xdotool({ "mousemove", at.captured(1), at.captured(2) });
        xdotool({ "click", "1" });
        return true;
    }

    QString editorId;
    QRect editor;

private:
    int probeLine_ = 0;
};

// Where no compositor runs, the canvas lies on the game's picture taken as the editor opened:
// the overlay's key is not in it (the editor draws its own items), so round the Tap's corner the
// picture is the guest's plain ground under the tint.
TEST_F(PlayerEditorWindows, TheEditorsGroundIsTheGameWithoutTheOverlaysKeys)
{
    ASSERT_TRUE(openEditor());
    const QRect d = canvasDisplay();
    // The overlay draws the pill for Space right of and below the Tap's point; the editor's own
    // item is centred on the point, 44 pixels wide, so the box keeps right of it.
    const QPoint corner(d.left() + d.width() * 30 / 100, d.top() + d.height() * 60 / 100);
    const QRect pill(corner + QPoint(26, 6), QSize(24, 12));
    const QImage screen = zqtest::grabScreen();
    screen.save(QString(ZQ_TESTS_DIR) + "/editor-ground.png");
    const int plain = zqtest::countColour(screen, pill, tinted(kGround));
    EXPECT_EQ(plain, pill.width() * pill.height())
        << "the box " << pill.x() << "," << pill.y() << " " << pill.width() << "x" << pill.height()
        << " is not all the tinted ground";
}

// The import window opens above the editor, which stays above the player window: the canvas
// keeps the tinted game, and the panel is the panel it was.
TEST_F(PlayerEditorWindows, TheImportWindowOpensAboveTheEditorAboveThePlayerWindow)
{
    const std::string file = env.dataDir() + "/imported.cfg";
    zqtest::writeFile(file, kImported);
    ASSERT_TRUE(openEditor());
    const QImage before = zqtest::grabScreen();
    // The panel's Import button, beside Update controls.
    clickPanel(kImportButton);
    const QString chooser = e2e::waitForVisibleWindow({ "--name", "^Select files$" });
    ASSERT_FALSE(chooser.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::typeAndEnter(chooser, QString::fromStdString(file))) << env.log();
    const QString importId = e2e::waitForVisibleWindow({ "--name", "^Schemes Import Window$" });
    ASSERT_FALSE(importId.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Select files$" }));
    // The window's body, inside the margin it may keep round it.
    QRect import;
    const QImage shown = e2e::screenWhen([&](const QImage& screen) {
        import = e2e::windowGeometry(importId);
        std::string why;
        return zqtest::drawnOver(before, screen, import.adjusted(10, 10, -10, -10), &why);
    });
    (shown.isNull() ? zqtest::grabScreen() : shown).save(QString(ZQ_TESTS_DIR) + "/editor-import.png");
    ASSERT_FALSE(shown.isNull()) << env.log();
    // Left of the import window the canvas shows the tinted game, not the player's bright one.
    const QRect d = canvasDisplay();
    const QRect left(d.left(), d.top(), import.left() - d.left(), d.height());
    EXPECT_GT(zqtest::countColour(shown, left, tinted(Qt::yellow)), left.width() * left.height() / 100);
    EXPECT_EQ(zqtest::countColour(shown, left, Qt::yellow), 0);
}

// A scheme chosen in the panel takes the game's picture again: the canvas then shows the game as
// it is (a render pipe opened meanwhile is named in the guest's text), not the editor over it,
// and the editor is back in its place.
TEST_F(PlayerEditorWindows, ASchemeSwitchTakesTheGamesPictureAgain)
{
    ASSERT_TRUE(openEditor());
    const QRect d = canvasDisplay();
    const int textBefore = zqtest::countColour(zqtest::grabScreen(), d, tinted(Qt::white));
    GuestControl guest(env);
    ASSERT_EQ(guest.command("pipe open 7 a-pipe-the-game-opened-while-the-editor-was-open"),
        "ok pipe 7 open as a-pipe-the-game-opened-while-the-editor-was-open");
    // Echoed once the stand-in has the pipe in the state it draws.
    ASSERT_EQ(guest.command("pipe echo 7 16"), "ok pipe 7 echoed 16 bytes");
    EXPECT_EQ(zqtest::countColour(zqtest::grabScreen(), d, tinted(Qt::white)), textBefore)
        << "the picture taken as the editor opened";
    ASSERT_TRUE(pickScheme(1)) << env.log();
    const QImage after = e2e::screenWhen([&](const QImage& screen) {
        return zqtest::countColour(screen, d, tinted(Qt::white)) > textBefore + 200
            && e2e::windowGeometry(editorId).topLeft() == e2e::windowGeometry(playerWindow).topLeft();
    });
    (after.isNull() ? zqtest::grabScreen() : after)
        .save(QString(ZQ_TESTS_DIR) + "/editor-ground-switched.png");
    ASSERT_FALSE(after.isNull()) << env.log();
    // The game under the tint, once: neither the player's bright picture nor the editor's own.
    EXPECT_GT(zqtest::countColour(after, d, tinted(Qt::yellow)), d.width() * d.height() / 100);
    EXPECT_EQ(zqtest::countColour(after, d, Qt::yellow), 0);
    EXPECT_EQ(zqtest::countColour(after, d, tinted(tinted(Qt::yellow))), 0);
    EXPECT_LT(zqtest::blackShare(after, panel()), 0.5) << "the panel is drawn";
}

// The player window grows beside the editor's panel; stopped with the editor open, the player
// keeps the place and size it had before and comes back with them at the next start.
TEST_F(PlayerEditorWindows, APlayerStoppedWithTheEditorOpenStartsAtItsOwnSize)
{
    const QRect own = e2e::windowGeometry(playerWindow);
    ASSERT_TRUE(openEditor());
    ASSERT_NE(e2e::windowGeometry(playerWindow).size(), own.size()) << "the editor made room beside it";
    env.requestShutdown();
    ASSERT_EQ(e2e::PlayerEnv::finish(*player), 0) << env.log();
    // The display's place and height, relative to the available area (the whole screen here).
    const std::string saved
        = "gl_win_x:" + std::to_string(own.x() + 1) + " gl_win_height:" + std::to_string(own.height() - 34);
    EXPECT_NE(e2e::findIn(env.log(), saved), std::string::npos) << saved << "\n" << env.log();

    static const QRegularExpression booted("GUEST: init: boot completed");
    const int boots = QString::fromStdString(env.log()).count(booted);
    player = env.start({ "--instance", "Nougat64" });
    ASSERT_TRUE(env.waitUntilLog([&](const std::string& log) {
        return QString::fromStdString(log).count(booted) > boots;
    })) << env.log();
    // The window is placed before it shows, and the input window shows after it.
    ASSERT_FALSE(e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" }).isEmpty()) << env.log();
    const QString again = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
    ASSERT_FALSE(again.isEmpty()) << env.log();
    EXPECT_EQ(e2e::windowGeometry(again), own);
}

} // namespace
