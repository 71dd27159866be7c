// Opening the controls editor on a scheme of 100 controls (the editing copy taken, the control
// properties loaded and one QML item made per control, over the event loop's turns it takes) beside making
// 100 bare QML items in the same window, interleaved in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

#include "BenchSupport.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;

constexpr int kControls = 100;

// A scheme as games have them: mostly taps, some pads, repeated taps and scripts.
std::shared_ptr<KmmCfg> makeCfg()
{
    auto cfg = std::make_shared<KmmCfg>();
    auto scheme = std::make_shared<KmmScheme>();
    scheme->Name = "Default";
    scheme->Selected = true;
    for (int c = 0; c < kControls; ++c) {
        const int type = c % 10 < 6 ? KMM_CONTROL_TAP
            : c % 10 < 8            ? KMM_CONTROL_DPAD
            : c % 10 < 9            ? KMM_CONTROL_TAP_REPEAT
                                    : KMM_CONTROL_SCRIPT;
        KmmControl* control = kmmNewControl(type, cfg);
        control->setProperty("x", 1 + c * 0.9);
        control->setProperty("y", 1 + (c % 10) * 9.0);
        scheme->GameControls.push_back(control);
    }
    cfg->schemes.push_back(scheme);
    cfg->selected = scheme;
    return cfg;
}

struct Rig {
    Rig()
    {
        xplLibInit(nullptr, "/dev/null");
        uiLibInit();
        xlogSetLevels("*:E");
        window.setObjectName("controlsEditorWin");
        static_cast<QObject*>(&window)->setParent(&root);
        window.resize(1280, 720);
        kmmEditorInit(&root);
        kmmEditor().window = &window;
        cfg = makeCfg();
        bareItem = new QQmlComponent(uiGetQmlEngine(), &root);
        bareItem->setData("import QtQuick 2.15\nItem { width: 36; height: 36 }", QUrl());
    }
    QObject root;
    QQuickWindow window;
    std::shared_ptr<KmmCfg> cfg;
    QQmlComponent* bareItem = nullptr;
};

// Made on first use and ended by main while the application object still lives: a window
// outliving it crashes at the program's exit.
std::unique_ptr<Rig>& rigSlot()
{
    static std::unique_ptr<Rig> slot;
    return slot;
}

// Lets the event loop delete what the last step scheduled, outside the timing.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_KmmEditorOpen100ControlsBesideBareItems(benchmark::State& state)
{
    if (!rigSlot())
        rigSlot() = std::make_unique<Rig>();
    Rig& rig = *rigSlot();
    zqbench::Samples editorNs, bareNs;
    std::vector<QQuickItem*> bare;
    for (auto _ : state) {
        auto start = Clock::now();
        kmmEditor().cfg = rig.cfg->clone();
        kmmEditorLoadControlProps();
        // Items past the first turn's are made in the turns of the event loop that follow.
        for (int turn = 0; turn < 10 && kmmEditor().controlItems.size() < kControls; ++turn)
            QCoreApplication::processEvents();
        editorNs.add(elapsedNs(start));
        if (kmmEditor().controlItems.size() != kControls)
            state.SkipWithError("not every control got an item");
        kmmEditorDeleteAllVisualItems();
        kmmEditorDropCfg();
        settle();

        start = Clock::now();
        for (int i = 0; i < kControls; ++i) {
            auto* item = qobject_cast<QQuickItem*>(rig.bareItem->create());
            item->setParentItem(rig.window.contentItem());
            bare.push_back(item);
        }
        bareNs.add(elapsedNs(start));
        for (QQuickItem* item : bare)
            item->deleteLater();
        bare.clear();
        settle();
    }
    editorNs.report(state, "editor_open");
    bareNs.report(state, "bare_items");
    state.counters["ratio_p50"] = zqbench::ratio(editorNs.percentile(0.5), bareNs.percentile(0.5));
    // Opening the editor on a large scheme fits a frame budget of 100 ms.
    zqbench::goalAtMost(state, "editor_open_p50_ms", editorNs.percentile(0.5) / 1e6, 100);
    zqbench::reportLoad(state);
}

} // namespace

BENCHMARK(BM_KmmEditorOpen100ControlsBesideBareItems)
    ->Iterations(zqbench::sized(20, 2))
    ->Repetitions(3)
    ->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    const int result = zqbench::runBenchmarks(argc, argv);
    rigSlot().reset();
    return result;
}
