// The controls editor's memory over many openings: the editor window of the product (its QML,
// the backend its QML calls, a package of 100 controls of every type made active as the player
// makes it)
// opened over a player window and closed again as the user does, 100 times, beside a baseline
// that opens and closes a bare QML window holding 100 bare items in the same way, the two taking
// turns in blocks of 10 openings in one process (offscreen, software Qt Quick). The process's
// resident memory is read after every block: the growth of each block goes to its side, and the
// two curves (megabytes after each 10 openings) are printed. Goal: the editor levels off, at
// most 4 MB more over its last 50 openings.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>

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
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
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

// A scheme of 100 controls, every type the editor shows in turn, spread over the display.
std::string hundredControls()
{
    std::string controls;
    for (int c = 0; c < kControls; ++c) {
        QString record = QString::fromLatin1(kEveryType[size_t(c) % std::size(kEveryType)]);
        record.replace("{x}", QString::number(5 + c % 10 * 9))
            .replace("{y}", QString::number(5 + c / 10 * 9));
        controls += (c ? ", " : "") + record.toStdString();
    }
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default", "BuiltIn": false,)"
           R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls + R"(]}], "Strings": {}})";
}

// The bare side: a QML window of the editor's size with as many bare items as the editor has
// controls, made at each opening and deleted at each close.
const char* const kBareWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 1280; height: 720
    color: "#20242f"
    Repeater {
        id: items
        model: 0
        Rectangle { x: index % 10 * 90; y: Math.floor(index / 10) * 60; width: 40; height: 40; radius: 4; color: "#6070a0" }
    }
    function fOpen() { items.model = 100; show() }
    onClosing: items.model = 0
}
)";

struct Rig {
    Rig()
        : scratch("kmm-editor-memory")
    {
        const std::string data = scratch.path().string();
        std::ofstream(scratch.file("registry.json"))
            << "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"UserDefinedDir\": \"" << data
            << "\", \"InstallDir\": \"" << data << "\"}}\n";
        setenv("WYR_REGISTRY_FILE", scratch.file("registry.json").c_str(), 1);
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        uiLibInit();
        confInit("", false);
        kmmUiInit();
        imapSetTimerThreadEnabled(false);
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
        uiSetContextProperty(QStringLiteral("kmmBackend"), &backend);
        player = new QQuickWindow();
        player->setGeometry(0, 0, 1280 + 40, 720);
        player->show();
        kmmInit(player, [] {});
        const std::filesystem::path userFile
            = scratch.path() / "Engine/UserData/InputMapper/UserFiles" / (std::string(kPackage) + ".cfg");
        std::filesystem::create_directories(userFile.parent_path());
        std::ofstream(userFile) << hundredControls();
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
        settle();
        editor = make("qrc:/KmmEditorWindow.qml", QByteArray());
        if (editor)
            editor->setProperty("pSidebarWidth", 40);
        bare = make(QString(), kBareWindow);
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

    // A window from a QML file or text, a child of the player window as the player makes its own.
    QQuickWindow* make(const QString& url, const QByteArray& text)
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
        object->setParent(player);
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

double residentMb()
{
    return zqbench::residentMb(long(getpid()));
}

void BM_KmmEditorMemoryOver100OpeningsBesideBareWindow(benchmark::State& state)
{
    Rig rig;
    if (!rig.editor || !rig.bare || !kmmGetActiveCfg()) {
        state.SkipWithError("the editor window, the bare window or the active configuration was not made");
        return;
    }
    // Megabytes each side added, summed over its blocks: index n after n blocks of openings.
    std::vector<double> editorMb { 0 }, bareMb { 0 };
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            // The first of a pair moves each block, so that neither side always follows the other.
            const bool editorFirst = block % 2 == 0;
            for (int side = 0; side < 2; ++side) {
                const bool isEditor = (side == 0) == editorFirst;
                QQuickWindow* window = isEditor ? rig.editor.data() : rig.bare.data();
                const double before = residentMb();
                for (int i = 0; i < kBlock; ++i)
                    rig.openAndClose(window);
                std::vector<double>& curve = isEditor ? editorMb : bareMb;
                curve.push_back(curve.back() + residentMb() - before);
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
    std::fprintf(stderr, "MB added after n openings, editor (bare window):%s\n", line.c_str());
    const size_t half = editorMb.size() / 2;
    state.counters["editor_growth_mb"] = editorMb.back();
    state.counters["bare_growth_mb"] = bareMb.back();
    state.counters["bare_growth_second_half_mb"] = bareMb.back() - bareMb[half];
    state.counters["resident_mb"] = residentMb();
    // Openings after the first half add nothing lasting: the editor levels off.
    zqbench::goalAtMost(state, "editor_growth_second_half_mb", editorMb.back() - editorMb[half], 4);
    zqbench::reportLoad(state);
}

} // namespace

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
