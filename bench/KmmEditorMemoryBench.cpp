// The controls editor's memory over many openings: the editor window of the product (its QML,
// the backend its QML calls, a package of 100 controls of every type made active as the player
// makes it)
// opened over a player window and closed again as the user does, 100 times, beside a baseline
// that opens and closes a bare QML window holding 100 bare items in the same way, the two taking
// turns in blocks of 10 openings in one process (offscreen, software Qt Quick). The player
// window is one the QML engine made, as the player's own is. The process's resident memory is
// read after every block and goes to the curve of the side that ran it; the two curves
// (megabytes above the start after each 10 openings) are printed, with the objects the player
// window holds after each block of the editor's. Goals: the editor levels off, at most 4 MB more
// over its last 50 openings, and its openings after the first 10 leave no object on the player
// window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "kmm/editor/KmmEditorState.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

constexpr int kControls = 100;
constexpr int kBlock = 10;
const int kBlocks = zqbench::sized(10, 2);
constexpr char kPackage[] = "com.example.bench";

// One record of every type the editor shows an item for (a Swipe pair shares one item), placed
// by {x} and {y} (percent).
const char* const kEveryType[] = {
    R"({"Type": "Tap", "X": {x}, "Y": {y}, "Key": "K", "Key_alt1": ""})",
    R"({"Type": "TapRepeat", "X": {x}, "Y": {y}, "Key": "R", "Key_alt1": "", "Count": 5, "Delay": 100})",
    R"({"Type": "Dpad", "X": {x}, "Y": {y}, "Radius": 4, "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D"})",
    (R"({"Type": "Pan", "X": {x}, "Y": {y}, "KeyStartStop": "F1", "KeyStartStop_alt1": "", "LookAroundX": 60,)"
     R"( "LookAroundY": 25, "KeyLookAround": "V", "KeyLookAround_alt1": "", "IsLookAroundEnabled": true})"),
    R"({"Type": "Zoom", "X1": {x}, "Y1": {y}, "X2": {x}, "Y2": 90, "KeyIn": "OemPlus", "KeyOut": "OemMinus"})",
    R"({"Type": "Rotate", "X": {x}, "Y": {y}, "XRadius": 3, "KeyClock": "X", "KeyAntiClock": "Z"})",
    R"({"Type": "Tilt", "X": {x}, "Y": {y}, "Radius": 3})",
    R"({"Type": "FreeLook", "X": {x}, "Y": {y}, "Key": "V", "DeviceType": 1})",
    R"({"Type": "Scroll", "X": {x}, "Y": {y}})",
    R"({"Type": "EdgeScroll", "X": {x}, "Y": {y}})",
    R"({"Type": "MOBADpad", "X": {x}, "Y": {y}, "Radius": 4, "OriginX": 35, "OriginY": 35})",
    R"({"Type": "MOBASkill", "X": {x}, "Y": {y}, "Radius": 3, "KeyActivate": "Q", "KeyActivate_alt1": ""})",
    R"({"Type": "Script", "X": {x}, "Y": {y}, "Key": "P", "Key_alt1": "", "Commands": ["wait 100"]})",
    R"({"Type": "Swipe", "X1": {x}, "Y1": {y}, "X2": {x}, "Y2": 2, "Key": "Up", "Key_alt1": ""})",
};

// controls controls, every type the editor shows in turn, spread over the display.
std::string controlRecords(int controls)
{
    std::string records;
    for (int c = 0; c < controls; ++c) {
        QString record = QString::fromLatin1(kEveryType[size_t(c) % std::size(kEveryType)]);
        record.replace("{x}", QString::number(5 + c % 16 * 5.5))
            .replace("{y}", QString::number(5 + c / 16 % 16 * 5.5));
        records += (c ? ", " : "") + record.toStdString();
    }
    return records;
}

// A package's file of `schemes` schemes of `controls` controls each, the first one selected.
std::string packageFile(int schemes, int controls)
{
    const std::string records = controlRecords(controls);
    std::string text = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)";
    for (int s = 0; s < schemes; ++s) {
        text += std::string(s ? ", " : "") + R"({"Name": "Scheme )" + std::to_string(s)
            + R"(", "BuiltIn": false, "Selected": )" + (s == 0 ? "true" : "false")
            + R"(, "Images": [], "GameControls": [)" + records + "]}";
    }
    return text + R"(], "Strings": {}})";
}

// The bare side: a QML window of the editor's size with as many bare items as the editor has
// controls, made at each opening and deleted at each close.
const char* const kBareWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    property int pItems: 100
    width: 1280; height: 720
    color: "#20242f"
    Repeater {
        id: items
        model: 0
        Rectangle { x: index % 16 * 70; y: Math.floor(index / 16) % 16 * 40; width: 40; height: 40; radius: 4; color: "#6070a0" }
    }
    function fOpen() { items.model = pItems; show() }
    onClosing: items.model = 0
}
)";

struct Rig {
    // The package's file holds `schemes` schemes of `controls` controls; the bare window as many
    // items as a scheme has controls.
    Rig(int schemes, int controls)
        : scratch("kmm-editor-memory")
    {
        scratch.useAsDataDir();
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        uiLibInit();
        confInit("", false);
        kmmUiInit();
        imapSetTimerThreadEnabled(false);
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
        uiSetContextProperty(QStringLiteral("kmmBackend"), &backend);
        // A window made by the QML engine, as the player's own window is: what QML reads of it
        // (its screen) is what the player's window gives.
        player = make(QString(), "import QtQuick.Window 2.15\nWindow {}", nullptr);
        if (!player)
            return;
        player->setGeometry(0, 0, 1280 + 40, 720);
        player->show();
        kmmInit(player, [] {});
        const std::filesystem::path userFile
            = scratch.path() / "Engine/UserData/InputMapper/UserFiles" / (std::string(kPackage) + ".cfg");
        std::filesystem::create_directories(userFile.parent_path());
        std::ofstream(userFile) << packageFile(schemes, controls);
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
        settle();
        editor = make("qrc:/KmmEditorWindow.qml", QByteArray(), player);
        if (editor)
            editor->setProperty("pSidebarWidth", 40);
        bare = make(QString(), kBareWindow, player);
        if (bare)
            bare->setProperty("pItems", controls);
    }
    ~Rig()
    {
        delete editor.data();
        delete bare.data();
        delete player;
        settle();
        kmmLibFini();
        imapLibFini();
    }

    // A window from a QML file or text, a child of parent (the player window, as the player
    // makes its own).
    static QQuickWindow* make(const QString& url, const QByteArray& text, QObject* parent)
    {
        QQmlComponent component(uiGetQmlEngine());
        if (text.isEmpty())
            component.loadUrl(QUrl(url));
        else
            component.setData(text, QUrl());
        QObject* object = component.create();
        if (!object) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(component.errorString()));
            return nullptr;
        }
        object->setParent(parent);
        return qobject_cast<QQuickWindow*>(object);
    }

    // Lets the event loop run what the last step queued: deferred deletions, the frames.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // One opening and close of window as the user makes them: opened over the player window,
    // drawn, closed by its close request.
    void openAndClose(QQuickWindow* window)
    {
        QMetaObject::invokeMethod(window, "fOpen", Q_ARG(QVariant, QVariant::fromValue<QObject*>(player)));
        settle();
        window->grabWindow();
        window->close();
        settle();
    }

    zqbench::ScratchDir scratch;
    KmmBackend backend;
    QQuickWindow* player = nullptr;
    QPointer<QQuickWindow> editor;
    QPointer<QQuickWindow> bare;
};

// The process's resident megabytes once the C library gave back its free pages: what the
// process holds, not what the allocator keeps for reuse, whose share moves from one reading to
// the next.
double residentMb()
{
    malloc_trim(0);
    return zqbench::residentMb(long(getpid()));
}

// The objects the player window holds, its windows' and their items' included.
int objectsOn(QObject* window)
{
    return int(window->findChildren<QObject*>().size());
}

void BM_KmmEditorMemoryOver100OpeningsBesideBareWindow(benchmark::State& state)
{
    Rig rig(1, kControls);
    if (!rig.editor || !rig.bare || !kmmGetActiveCfg()) {
        state.SkipWithError("the editor window, the bare window or the active configuration was not made");
        return;
    }
    // The process's resident megabytes above its start, read once each block of a side ended:
    // index n after n blocks of that side's openings. What one side's openings took may be given
    // back during the other's (the script engine's collections, the deferred deletions): each
    // side's figure is the process's, never a block's difference credited to the side that ran.
    const double start = residentMb();
    std::vector<double> editorMb { 0 }, bareMb { 0 };
    // The objects the player window holds after each block of the editor's openings.
    std::vector<int> objects;
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            // The first of a pair moves each block, so that neither side always follows the other.
            const bool editorFirst = block % 2 == 0;
            for (int side = 0; side < 2; ++side) {
                const bool isEditor = (side == 0) == editorFirst;
                QQuickWindow* window = isEditor ? rig.editor.data() : rig.bare.data();
                for (int i = 0; i < kBlock; ++i)
                    rig.openAndClose(window);
                (isEditor ? editorMb : bareMb).push_back(residentMb() - start);
                if (isEditor)
                    objects.push_back(objectsOn(rig.player));
            }
        }
    }
    if (!kmmEditorGetWindow() && kmmEditorGetEditingCfg()) {
        state.SkipWithError("the editor did not close");
        return;
    }
    std::string line;
    for (size_t n = 0; n < editorMb.size(); ++n)
        line += " " + std::to_string(n * kBlock) + ": "
            + std::to_string(std::lround(editorMb[n] * 10) / 10.0).substr(0, 5) + " ("
            + std::to_string(std::lround(bareMb[n] * 10) / 10.0).substr(0, 5) + ");";
    std::fprintf(stderr, "MB above the start after n openings, editor (bare window):%s\n", line.c_str());
    line.clear();
    for (size_t n = 0; n < objects.size(); ++n)
        line += " " + std::to_string((n + 1) * kBlock) + ": " + std::to_string(objects[n]) + ";";
    std::fprintf(stderr, "Objects on the player window after n openings of the editor:%s\n", line.c_str());
    const size_t half = editorMb.size() / 2;
    state.counters["editor_growth_mb"] = editorMb.back();
    state.counters["bare_growth_mb"] = bareMb.back();
    state.counters["bare_growth_second_half_mb"] = bareMb.back() - bareMb[half];
    state.counters["resident_mb"] = residentMb();
    // Openings after the first half add nothing lasting: the editor levels off.
    zqbench::goalAtMost(state, "editor_growth_second_half_mb", editorMb.back() - editorMb[half], 4);
    // Nothing an opening makes stays on the player window once the first made what stays.
    zqbench::goalAtMost(state, "player_objects_added_after_10", objects.back() - objects.front(), 0);
    zqbench::reportLoad(state);
}

// Opening the editor on a package of 8 schemes of 256 controls, the readers' limit of a scheme:
// the GUI thread's longest stall from the opening (fOpen: the editing copy, the first items, the
// window shown, then drawn) until every control has its item (the event loop's turns that make
// the rest, each one timed), and the whole time until then; beside the bare window with 256 items
// opened and drawn the same way, by turns.
void BM_KmmEditorOpen8x256BesideBareWindow(benchmark::State& state)
{
    constexpr int kSchemeControls = int(kImapMaxControlsPerScheme);
    Rig rig(8, kSchemeControls);
    if (!rig.editor || !rig.bare || !kmmGetActiveCfg() || kmmGetActiveCfg()->schemes.size() != 8) {
        state.SkipWithError("the editor window, the bare window or the active configuration was not made");
        return;
    }
    zqbench::Samples stallNs, allItemsNs, bareNs;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            QQuickWindow* window = side == 0 ? rig.editor.data() : rig.bare.data();
            const auto start = zqbench::Clock::now();
            QMetaObject::invokeMethod(
                window, "fOpen", Q_ARG(QVariant, QVariant::fromValue<QObject*>(rig.player)));
            window->grabWindow();
            if (side == 1) {
                bareNs.add(zqbench::elapsedNs(start));
                window->close();
                Rig::settle();
                continue;
            }
            double longest = zqbench::elapsedNs(start);
            for (int turn = 0; turn < 100 && kmmEditor().controlItems.size() < kSchemeControls; ++turn) {
                const auto turnStart = zqbench::Clock::now();
                QCoreApplication::processEvents();
                longest = std::max(longest, zqbench::elapsedNs(turnStart));
            }
            window->grabWindow();
            allItemsNs.add(zqbench::elapsedNs(start));
            stallNs.add(longest);
            if (kmmEditor().controlItems.size() != kSchemeControls)
                state.SkipWithError("not every control got its item");
            window->close();
            Rig::settle();
        }
    }
    stallNs.report(state, "editor_longest_stall");
    allItemsNs.report(state, "editor_all_items");
    bareNs.report(state, "bare_open");
    state.counters["all_items_ratio_p50"]
        = zqbench::ratio(allItemsNs.percentile(0.5), bareNs.percentile(0.5));
    // No stall of a second on the GUI thread while the editor opens at the scheme's limit.
    zqbench::goalAtMost(state, "editor_longest_stall_p50_ms", stallNs.percentile(0.5) / 1e6, 1000);
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_KmmEditorOpen8x256BesideBareWindow)
    ->Iterations(zqbench::sized(10, 2))
    ->Repetitions(3)
    ->UseRealTime();

BENCHMARK(BM_KmmEditorMemoryOver100OpeningsBesideBareWindow)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    return zqbench::runBenchmarks(argc, argv);
}
