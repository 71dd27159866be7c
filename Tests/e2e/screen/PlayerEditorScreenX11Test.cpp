// The controls editor of the real player on a full-HD desktop, judged in the screen's memory at
// every change the X server makes to it: as the editor opens, the player window grows beside its
// panel without a white area; a control's settings window opened near the screen's bottom lies
// inside the screen from its first picture on; every message of the editor, in every language,
// lies whole inside the editor and the screen, clear of the controls round it; the export window
// opens above the editor, which stays above the player window. On openbox with and without a
// compositing manager, at 96 and 100 dots per inch.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "E2eHarness.h"
#include "EditorDesktop.h"
#include "WindowClose.h"
#include "common/TestUtil.h"
#include "common/screen/Screen.h"
#include "common/screen/ScreenFrames.h"

using e2e::xdotool;

namespace
{

// The example's Tap on Space, low on the right of the display.
constexpr char kCfg[]
    = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default",)"
      R"( "BuiltIn": false, "Selected": true, "Images": [], "GameControls": [{"Type": "Tap",)"
      R"( "X": 80, "Y": 70, "ShowOnOverlay": true, "Key": "Space", "Key_alt1": ""}]}], "Strings": {}})";
// The player and the editor draw white only in small areas (the guest picture's white bar, texts):
// far less than this share of the screen. The window manager's frame showing through the grown
// player window covered a third of it.
constexpr double kWhiteAreaShare = 0.1;

std::string describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+"
        + std::to_string(r.y());
}

// The probe runs each new line of the file probe-commands.txt beside it, on the editor the side
// bar opened, and logs "probe done: <line>" after it:
// - "<n> messages" shows each text of probe-texts.json (beside it) in the editor's message at the
//   top and in the one at the panel's bottom, and logs for text i "probe top <i>: <toast> | <text>"
//   and "probe bottom <i>: ..." with the toast's rectangle and the one its text is drawn in
//   (x y width height, editor window coordinates); then "probe part <name>: <rectangle>" for
//   the panel's title row, the canvas's tab row and the Save and Reset buttons;
// - "<n> export <address>" exports the editor's schemes to the address through the backend, as
//   the export window does, then keeps the message it shows up, and logs "probe export: <toast> |
//   <text> | <text colour>|<message>";
// - "<n> where <object name>" logs "probe at <n>: <x> <y>", the global middle of that item of
//   the editor.
// Places and sizes are in the screen's pixels.
const char* const kProbe = R"(import QtQuick 2.15
Item {
    id: probe
    property var pRoot: null
    property string last: ""
    // The screen's pixels per the window's: what the probe logs is in the screen's pixels.
    property real scale: 1
PROBE_FUNCTIONS
    function find(under, name) { return first(under, function(item) { return item.objectName === name }) }
    function sidebar(under) { return first(under, function(item) { return item.pControlsEditorWindow !== undefined }) }
    function editor() {
        var bar = sidebar(probe.pRoot.contentItem)
        var window = bar ? bar.pControlsEditorWindow : null
        return window && window.visible ? window : null
    }
    function rect(item, x, y, w, h) {
        var p = item.mapToItem(null, x, y)
        return p.x * scale + " " + p.y * scale + " " + w * scale + " " + h * scale
    }
    function box(item) { return rect(item, 0, 0, item.width, item.height) }
    // Where a toast's text is drawn: centred in the text item, its painted size.
    function textBox(toast) {
        var t = find(toast, "toastText")
        return rect(t, (t.width - t.paintedWidth) / 2, (t.height - t.paintedHeight) / 2, t.paintedWidth, t.paintedHeight)
    }
    function read(name) {
        var xhr = new XMLHttpRequest()
        xhr.open("GET", Qt.resolvedUrl(name), false)
        xhr.send()
        return xhr.responseText
    }
    function messages(window) {
        var texts = JSON.parse(read("probe-texts.json"))
        var top = find(window.contentItem, "editorToast")
        var bottom = find(window.contentItem, "editorBottomToast")
        for (var i = 0; i < texts.length; ++i) {
            window.fShowErrorMessageToast(texts[i])
            console.info("probe top " + i + ": " + box(top) + " | " + textBox(top))
            bottom.fShow(texts[i], 2000)
            console.info("probe bottom " + i + ": " + box(bottom) + " | " + textBox(bottom))
        }
        top.fHide()
        bottom.fHide()
        var parts = ["editorHeader", "editorTabs", "saveButton", "resetButton"]
        for (var j = 0; j < parts.length; ++j)
            console.info("probe part " + parts[j] + ": " + box(find(window.contentItem, parts[j])))
    }
    function exportTo(window, address) {
        kmmBackend.onSchemesExport(address, window.schemeModel)
        var top = find(window.contentItem, "editorToast")
        var text = find(top, "toastText")
        // Kept up while the test looks at the screen.
        top.fShow(text.text, 600000)
        console.info("probe export: " + box(top) + " | " + textBox(top) + " | " + text.color + "|" + text.text)
    }
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            var text = probe.command()
            if (text === "")
                return
            var window = probe.editor()
            if (!window)
                return // asked again on the next tick
            probe.scale = window.screen.devicePixelRatio
            var parts = text.split(" ")
            if (parts[1] === "messages") {
                probe.messages(window)
            } else if (parts[1] === "export") {
                probe.exportTo(window, parts.slice(2).join(" "))
            } else if (parts[1] === "where") {
                var item = probe.find(window.contentItem, parts[2])
                if (!item)
                    return
                var point = item.mapToGlobal(item.width / 2, item.height / 2)
                console.info("probe at " + parts[0] + ": " + Math.round(point.x * probe.scale) + " " + Math.round(point.y * probe.scale))
            }
            probe.last = text
            console.info("probe done: " + text)
        }
    }
})";

// The messages the editor shows at its top (what native code hands it and its own scheme-name
// checks), and the one at its panel's bottom, as their source texts; the name check's message
// ends with the characters a name cannot hold.
const char* const kTopMessages[] = {
    "The game controls of this app are in a form the editor cannot read. They keep working, but "
    "changes made here cannot be saved.",
    "The game controls were changed while you edited them. Your changes were not saved: close the "
    "editor and open it again.",
    "Your changes could not be saved.",
    "Your changes could not be saved: the folder cannot be written.",
    "Your changes could not be saved: the disk is full.",
    "Your changes could not be saved: the game controls would be too large to load.",
    "Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.",
    "Your changes could not be saved: the scheme \"%1\" would hold %2 controls, and at most %3 can be "
    "loaded.",
    "Your changes could not be saved: control %1 of the scheme \"%2\" cannot be loaded.",
    "A scheme can hold at most %1 controls. Delete one before you add another.",
    "The game controls of an app can hold at most %1 control schemes. Delete one before you add another.",
    "The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick "
    "fewer, or delete schemes first.",
    "The schemes could not be exported: the file cannot be written there.",
    "Schemes exported successfully",
    "Schemes imported successfully",
    "An unexpected error has occurred while updating controls.",
    "There are currently no control schemes available for this app.",
    "CFG has been updated",
    "Error: Invalid scheme name",
    "Error: Scheme name cannot contain",
};
constexpr char kNameCharacters[] = "\n\\ / | ? * < > : \"";
const char* const kBottomMessages[] = { "Changes saved" };

// Each source text of context with every translation the language files of the product hold.
std::map<QString, QStringList> translations(const QString& context)
{
    std::map<QString, QStringList> found;
    for (const auto& entry : std::filesystem::directory_iterator(ZQ_I18N_DIR)) {
        QFile file(QString::fromStdString(entry.path().string()));
        if (entry.path().extension() != ".ts" || !file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString current, source;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                current = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") && current == context) {
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    found[source].append(text);
            }
        }
    }
    return found;
}

// A rectangle "x y width height" in a probe's line, its edges taken outward to whole pixels.
QRect rectIn(const QString& text)
{
    const QStringList v = text.split(' ', Qt::SkipEmptyParts);
    if (v.size() != 4)
        return {};
    const double x = v[0].toDouble(), y = v[1].toDouble();
    const int left = int(std::floor(x)), top = int(std::floor(y));
    return QRect(QPoint(left, top),
        QPoint(int(std::ceil(x + v[2].toDouble())) - 1, int(std::ceil(y + v[3].toDouble())) - 1));
}

using Profile = std::tuple<zqtest::Desktop, int>;

class PlayerEditorScreen : public e2e::EditorDesktop, public testing::WithParamInterface<Profile>
{
protected:
    zqtest::Xvfb::Options screen() const override
    {
        return { .dpi = std::get<1>(GetParam()), .width = 1920, .height = 1080 };
    }
    zqtest::Desktop desktop() const override { return std::get<0>(GetParam()); }
    void beforeStart() override
    {
        env.writeUserCfg(e2e::kExampleGame, kCfg);
        installCommandProbe(kProbe);
    }
    // The global middle of the editor's item of that object name, found by probe line n.
    QPoint where(int n, const std::string& name)
    {
        if (!run(n, "where " + name))
            return {};
        const QRegularExpressionMatch match
            = QRegularExpression(QString("probe at %1: (-?\\d+) (-?\\d+)").arg(n))
                  .match(QString::fromStdString(env.log()));
        return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint();
    }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EditorDesktop::SetUp());
        // On the test's own server, started above.
        frames = std::make_unique<zqtest::ScreenFrames>();
        ASSERT_TRUE(frames->ok());
    }
    // A picture for a person to look at, named for the profile.
    QString picture(const char* name) const
    {
        return QString("%1/%2-%3-%4dpi.png")
            .arg(ZQ_TESTS_DIR, name, zqtest::desktopName(desktop()))
            .arg(screen().dpi);
    }
    // The screen's area, all of it available (openbox keeps no panel).
    QRect screenArea() const { return QRect(0, 0, screen().width, screen().height); }

    // Right-clicks where the pointer is on the first picture of the screen, then hands shows every
    // picture once a window titled title (a pattern) is visible, its id in window, until shows
    // holds; false when the limit passes first. look gets every picture, the first too.
    bool rightClickAndWatch(const QString& title, QString& window,
        const std::function<bool(const QImage&)>& shows, const std::function<void(const QImage&)>& look = {})
    {
        bool clicked = false;
        return frames->watch([&](const QImage& shown) {
            if (look)
                look(shown);
            if (!clicked) {
                xdotool({ "click", "3" });
                clicked = true;
                return false;
            }
            if (window.isEmpty())
                window = xdotool({ "search", "--onlyvisible", "--name", title }).section('\n', 0, 0);
            return !window.isEmpty() && shows(shown);
        });
    }

    // Right-clicks the side bar's game-controls element (right of the display, below the top bar)
    // once the game shows, and hands look every picture of the screen from before the click until
    // the editor stands over the player window, which has moved beside its panel, with its panel
    // and the game under its canvas drawn; false (with a failure) when that does not come.
    bool openEditor(const std::function<void(const QImage&)>& look = {})
    {
        const QRect display = e2e::windowGeometry(inputWindow);
        EXPECT_FALSE(e2e::screenWhen([&](const QImage& s) { return e2e::gameShown(s, display); }).isNull())
            << env.log();
        xdotool({ "mousemove", QString::number(display.right() + 16), QString::number(display.top() + 80) });
        const bool opened = rightClickAndWatch(
            "^Tallowmers Keymap Editor$", editorId,
            [&](const QImage& shown) {
                editor = e2e::windowGeometry(editorId);
                const QRect placed = e2e::windowGeometry(playerWindow);
                const QRect canvas = editor.adjusted(0, 0, -e2e::kEditorPanelWidth, 0);
                return editor.topLeft() == placed.topLeft()
                    && zqtest::blackShare(shown, e2e::editorPanel(editor)) < 0.5
                    && zqtest::countColour(shown, canvas, e2e::tinted(Qt::yellow)) > 0
                    && zqtest::countColour(shown, canvas, Qt::yellow) == 0;
            },
            look);
        EXPECT_TRUE(opened) << env.log();
        return opened;
    }

    std::unique_ptr<zqtest::ScreenFrames> frames;
    QString editorId;
    QRect editor;
};

} // namespace

// The player window moves and grows beside the editor's panel: every picture the screen shows on
// the way has the player window's own ground, the game's or the editor where the window newly
// covers, never a white area.
TEST_P(PlayerEditorScreen, TheEditorOpensWithoutAWhiteArea)
{
    QImage worst;
    double worstShare = 0;
    ASSERT_TRUE(openEditor([&](const QImage& shown) {
        const double share
            = zqtest::countColour(shown, shown.rect(), Qt::white) / (double(shown.width()) * shown.height());
        if (share > worstShare) {
            worstShare = share;
            worst = shown;
        }
    }));
    zqtest::grabScreen().save(picture("editor-opened"));
    if (!worst.isNull())
        worst.save(picture("editor-opening-whitest"));
    EXPECT_LT(worstShare, kWhiteAreaShare)
        << "the screen was white in " << int(worstShare * 100) << " % of it";
}

// A right click on the example's Tap, low on the display, opens the Tap's settings under it: the
// window is moved up into the screen before it is first shown, so every picture of it lies inside
// the screen, its Delete button too.
TEST_P(PlayerEditorScreen, TheTapsSettingsWindowLiesInsideTheScreen)
{
    ASSERT_TRUE(openEditor());
    const QRect display = e2e::windowGeometry(inputWindow);
    const QImage before = zqtest::grabScreen();
    const QPoint tap(
        display.left() + display.width() * 80 / 100, display.top() + display.height() * 70 / 100);
    xdotool({ "mousemove", QString::number(tap.x()), QString::number(tap.y()) });
    QString settings;
    std::vector<QRect> outside;
    QRect area;
    const bool drawn = rightClickAndWatch("^Tallowmers Tap settings$", settings, [&](const QImage& shown) {
        area = e2e::windowGeometry(settings);
        if (!screenArea().contains(area))
            outside.push_back(area);
        std::string why;
        return zqtest::drawnOver(before, shown, area.intersected(screenArea()), &why);
    });
    zqtest::grabScreen().save(picture("editor-tap-settings"));
    ASSERT_TRUE(drawn) << "right click at " << tap.x() << "," << tap.y() << "\n" << env.log();
    for (const QRect& r : outside)
        ADD_FAILURE() << "the settings window was shown at " << describe(r);
    EXPECT_TRUE(screenArea().contains(area)) << describe(area);
    ASSERT_TRUE(e2e::askToClose(settings));
}

// Every message of the editor, in English and every language, shows whole: the toast at the top
// lies inside the canvas (the game) clear of its tab row and of the panel's title row, the one at
// the panel's bottom inside the panel clear of Save and Reset, each text inside its toast, and all
// of it inside the editor and the screen. A failed export, the real way in, shows its message on
// the screen with both ends of its text drawn.
TEST_P(PlayerEditorScreen, EveryMessageShowsWholeInsideTheEditorAndTheScreen)
{
    const std::map<QString, QStringList> translated = translations("KmmEditor");
    QJsonArray texts;
    std::vector<QString> shown;
    // Whether text i is one the panel's bottom shows.
    std::vector<bool> atBottom;
    auto add = [&](const QString& source, const QString& tail, bool bottom) {
        const auto it = translated.find(source);
        EXPECT_TRUE(it != translated.end()) << "no translation of " << source.toStdString();
        QStringList all = { source };
        if (it != translated.end())
            all += it->second;
        for (const QString& text : all) {
            texts.append(text + tail);
            shown.push_back(text + tail);
            atBottom.push_back(bottom);
        }
    };
    for (const char* source : kTopMessages)
        add(source,
            QString(source) == "Error: Scheme name cannot contain" ? QString(kNameCharacters) : QString(),
            false);
    for (const char* source : kBottomMessages)
        add(source, {}, true);
    zqtest::writeFile(env.dataDir() + "/probe-texts.json", QJsonDocument(texts).toJson().toStdString());
    ASSERT_TRUE(openEditor());
    ASSERT_TRUE(run(1, "messages")) << env.log();
    const QString log = QString::fromStdString(env.log());
    auto part = [&](const char* name) {
        const QRegularExpressionMatch m
            = QRegularExpression(QString("probe part %1: ([^\\n]*)").arg(name)).match(log);
        return m.hasMatch() ? rectIn(m.captured(1)) : QRect();
    };
    const QRect header = part("editorHeader"), tabs = part("editorTabs");
    const QRect save = part("saveButton"), reset = part("resetButton");
    ASSERT_FALSE(header.isEmpty() || tabs.isEmpty() || save.isEmpty() || reset.isEmpty()) << env.log();
    // Window coordinates of the editor as the X server has it.
    const QRect window(QPoint(0, 0), editor.size());
    const QRect panel(
        window.right() + 1 - e2e::kEditorPanelWidth, 0, e2e::kEditorPanelWidth, window.height());
    const QRect canvas = window.adjusted(0, 0, -e2e::kEditorPanelWidth, 0);
    const QRect screenInWindow = screenArea().translated(-editor.topLeft());
    int checked = 0;
    for (int i = 0; i < int(shown.size()); ++i) {
        for (const char* where : { "top", "bottom" }) {
            const bool top = std::string(where) == "top";
            const QRegularExpressionMatch m
                = QRegularExpression(QString("probe %1 %2: ([^|]*) \\| ([^\\n]*)").arg(where).arg(i))
                      .match(log);
            ASSERT_TRUE(m.hasMatch()) << where << " " << i << "\n" << env.log();
            const QRect toast = rectIn(m.captured(1)), text = rectIn(m.captured(2));
            const std::string what = std::string(where) + " message \"" + shown[i].toStdString()
                + "\": toast " + describe(toast) + ", text " + describe(text);
            EXPECT_TRUE(toast.contains(text)) << what;
            EXPECT_TRUE(window.contains(toast)) << what << " in an editor of " << describe(window);
            EXPECT_TRUE(screenInWindow.contains(toast)) << what;
            if (top) {
                EXPECT_TRUE(canvas.contains(toast)) << what;
                EXPECT_FALSE(toast.intersects(tabs)) << what << " covers the tabs " << describe(tabs);
                EXPECT_FALSE(toast.intersects(header))
                    << what << " covers the title row " << describe(header);
            } else if (atBottom[i]) {
                EXPECT_TRUE(panel.contains(toast)) << what;
                EXPECT_FALSE(toast.intersects(save) || toast.intersects(reset))
                    << what << " covers Save or Reset";
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * int(shown.size()));

    // The real way: a folder that cannot be, a file has its name.
    const std::string address = "file://" + env.dataDir() + "/probe.qml/schemes.cfg";
    ASSERT_TRUE(run(2, "export " + address)) << env.log();
    const QRegularExpressionMatch m
        = QRegularExpression("probe export: ([^|]*) \\| ([^|]*) \\| (#[0-9a-f]{6})\\|([^\\n]*)")
              .match(QString::fromStdString(env.log()));
    ASSERT_TRUE(m.hasMatch()) << env.log();
    EXPECT_EQ(
        m.captured(4).toStdString(), "The schemes could not be exported: the file cannot be written there.");
    const QRect toast = rectIn(m.captured(1)).translated(editor.topLeft());
    const QRect text = rectIn(m.captured(2)).translated(editor.topLeft());
    ASSERT_TRUE(screenArea().contains(toast) && editor.contains(toast)) << describe(toast);
    // The text's colour near both ends of its box: its first and its last words are on the screen.
    const QColor ink(m.captured(3));
    const QRect first(text.topLeft(), QSize(text.width() / 4, text.height()));
    const QRect last(QPoint(text.right() + 1 - text.width() / 4, text.top()), text.bottomRight());
    const bool drawn = frames->watch([&](const QImage& shot) {
        return zqtest::countColour(shot, first, ink) > 0 && zqtest::countColour(shot, last, ink) > 0;
    });
    zqtest::grabScreen().save(picture("editor-message"));
    EXPECT_TRUE(drawn) << "the text in " << describe(text) << " of colour " << ink.name().toStdString();
}

// The export window opens above the editor, which stays above the player window (the X server's
// stacking order says so, and the canvas shows the tinted game, not the player's bright one),
// also once the export window closed.
TEST_P(PlayerEditorScreen, TheExportWindowOpensAboveTheEditorAboveThePlayerWindow)
{
    ASSERT_TRUE(openEditor());
    const QPoint button = where(1, "exportButton");
    ASSERT_FALSE(button.isNull()) << env.log();
    const QImage before = zqtest::grabScreen();
    xdotool({ "mousemove", QString::number(button.x()), QString::number(button.y()) });
    xdotool({ "click", "1" });
    const QString exportId = e2e::waitForVisibleWindow({ "--name", "^Export schemes window$" });
    ASSERT_FALSE(exportId.isEmpty()) << env.log();
    const QString editorWindow = editorId, player = playerWindow;
    // Stacked as the window manager left it, in every picture until the export window is drawn.
    QRect exported;
    std::string stacking;
    const bool shownAbove = frames->watch([&](const QImage& shot) {
        exported = e2e::windowGeometry(exportId);
        const int p = zqtest::stackingPlace(player.toULong()),
                  e = zqtest::stackingPlace(editorWindow.toULong());
        const int x = zqtest::stackingPlace(exportId.toULong());
        stacking = "player " + std::to_string(p) + ", editor " + std::to_string(e) + ", export "
            + std::to_string(x);
        std::string why;
        return zqtest::drawnOver(before, shot, exported.adjusted(10, 10, -10, -10), &why) && p < e && e < x;
    });
    zqtest::grabScreen().save(picture("editor-export"));
    ASSERT_TRUE(shownAbove) << stacking << "\n" << env.log();
    const QRect display = e2e::windowGeometry(inputWindow);
    const QImage shot = zqtest::grabScreen();
    const QRect left(
        display.left(), display.top(), std::max(0, exported.left() - display.left()), display.height());
    EXPECT_GT(zqtest::countColour(shot, left, e2e::tinted(Qt::yellow)), left.width() * left.height() / 100);
    EXPECT_EQ(zqtest::countColour(shot, left, Qt::yellow), 0);

    ASSERT_TRUE(e2e::askToClose(exportId));
    ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", "^Export schemes window$" }));
    EXPECT_LT(zqtest::stackingPlace(player.toULong()), zqtest::stackingPlace(editorWindow.toULong()));
}

INSTANTIATE_TEST_SUITE_P(Desktops, PlayerEditorScreen,
    testing::Combine(testing::ValuesIn(zqtest::kDesktops), testing::Values(96, 100)),
    [](const testing::TestParamInfo<Profile>& info) {
        return std::string(zqtest::desktopName(std::get<0>(info.param))) + "At"
            + std::to_string(std::get<1>(info.param)) + "Dpi";
    });
