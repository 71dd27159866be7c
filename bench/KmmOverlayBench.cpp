// The key overlay's rebuild beside its floor, interleaved in one run: rebuilding the overlay of a
// scheme of 100 Tap controls (the engine's placements and the bindings taken under the engine
// lock, the 100 pills made and placed outside it), beside creating and parenting 100 bare QML
// items from a trivial component. The time the rebuild holds the engine lock is reported too.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include "BenchSupport.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "kmm/Kmm.h"
#include "kmm/overlay/KmmOverlay.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

using zqbench::Clock;
using zqbench::elapsedNs;

// The layout below puts ten controls on a row, so 100 of them fill ten rows; a larger count would
// push Y past 100.
constexpr int kControls = 100;
// Names both the file the rig writes and the package it activates, so the two have to agree.
constexpr char kPackage[] = "com.example.bench";

// Builds the package's JSON text with the controls on a 10 by 10 grid, X and Y running from 5 to
// 95 in steps of 10. Control 37, for instance, gets X 75, Y 35 and key F2. Only F1 to F12 are
// used, so several controls share each key.
QByteArray hundredTaps()
{
    QByteArray controls;
    for (int i = 0; i < kControls; ++i) {
        if (i)
            controls += ", ";
        controls += R"({"Type": "Tap", "X": )" + QByteArray::number(i % 10 * 10 + 5) + R"(, "Y": )"
            + QByteArray::number(i / 10 * 10 + 5) + R"(, "ShowOnOverlay": true, "Key": "F)"
            + QByteArray::number(i % 12 + 1) + R"(", "Key_alt1": ""})";
    }
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default", "BuiltIn": true,)"
           R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls + R"(]}], "Strings": {}})";
}

struct Rig {
    Rig()
        : scratch("kmm-overlay")
    {
        // Qt picks its platform plugin while the application object is constructed, so this has to
        // be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        const std::string data = scratch.path().string();
        std::FILE* registry = std::fopen(scratch.file("registry.json").c_str(), "w");
        // Four backslashes here become two in the file, which a JSON reader takes as one.
        std::fprintf(registry,
            "{\"HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Tallowmers_qim\": {\"UserDefinedDir\": \"%s\", "
            "\"InstallDir\": "
            "\"%s\"}}\n",
            data.c_str(), data.c_str());
        std::fclose(registry);
        setenv("WYR_REGISTRY_FILE", scratch.file("registry.json").c_str(), 1);
        // QGuiApplication keeps references to argc and argv, so they must live as long as it does;
        // locals of the constructor would dangle.
        static int argc = 1;
        static char name[] = "KmmOverlayBench";
        static char* argv[] = { name, nullptr };
        app = new QGuiApplication(argc, argv);
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        uiLibInit();
        confInit("", false);
        kmmUiInit();
        imapSetTimerThreadEnabled(false);
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
        player = new QQuickWindow();
        player->setGeometry(0, 0, 1280, 720);
        player->show();
        kmmInit(player, [] {});
        QCoreApplication::processEvents();
        kmmOverlaySetGeometry(0, 0, 1280, 720);
        const std::string userFile = data + "/Engine/UserData/InputMapper/UserFiles/" + kPackage + ".cfg";
        std::filesystem::create_directories(std::filesystem::path(userFile).parent_path());
        std::FILE* cfg = std::fopen(userFile.c_str(), "w");
        const QByteArray text = hundredTaps();
        std::fwrite(text.constData(), 1, size_t(text.size()), cfg);
        // Closing flushes the text to disk before the package is activated below.
        std::fclose(cfg);
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
        QCoreApplication::processEvents();
        // Prepared once here, so the timed loop pays for creating items and not for compiling the
        // QML.
        bare = new QQmlComponent(uiGetQmlEngine());
        bare->setData("import QtQuick 2.15\nItem { width: 27; height: 27 }\n", QUrl());
        baseline = new QQuickWindow();
        baseline->setGeometry(0, 0, 1280, 720);
    }
    zqbench::ScratchDir scratch;
    QGuiApplication* app = nullptr;
    QQuickWindow* player = nullptr;
    QQuickWindow* baseline = nullptr;
    QQmlComponent* bare = nullptr;
};

// Built on the first call and shared by all repetitions, since a process can have only one
// application object.
Rig& rig()
{
    static Rig r;
    return r;
}

// The timing around this call covers creating, parenting and placing the items and queuing their
// deletion; the deletion itself runs when the caller sends the deferred events.
void bareItems()
{
    Rig& r = rig();
    std::vector<QQuickItem*> items;
    for (int i = 0; i < kControls; ++i) {
        auto* item = qobject_cast<QQuickItem*>(r.bare->create());
        item->setParentItem(r.baseline->contentItem());
        item->setPosition(QPointF(i * 10, i * 5));
        items.push_back(item);
    }
    for (QQuickItem* item : items)
        item->deleteLater();
}

void BM_KmmOverlayRebuildBesideBareItems(benchmark::State& state)
{
    // Builds the rig before the loop, so its setup falls in no sample.
    rig();
    zqbench::Samples rebuildNs, bareNs, lockNs;
    for (auto _ : state) {
        auto start = Clock::now();
        kmmOverlayRebuildNow();
        rebuildNs.add(elapsedNs(start));
        lockNs.add(double(kmmOverlayLockHeldNs()));
        // Deletions the rebuild queued are carried out here, between the two timings, so they are
        // not charged to the bare items.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        start = Clock::now();
        bareItems();
        bareNs.add(elapsedNs(start));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Checked once, on what the last rebuild left.
    if (kmmOverlayShownItems().size() != size_t(kControls))
        state.SkipWithError("the overlay did not show the 100 pills");
    rebuildNs.report(state, "rebuild");
    bareNs.report(state, "bare_items");
    lockNs.report(state, "lock_held");
    state.counters["ratio_p50"] = zqbench::ratio(rebuildNs.percentile(0.5), bareNs.percentile(0.5));
    // A key or a tick may wait for the engine lock no longer than 1 ms.
    zqbench::goalAtMost(state, "lock_held_max_ms", lockNs.percentile(1.0) / 1e6, 1);
    zqbench::reportLoad(state);
}

} // namespace

// Each repetition starts with empty samples but reuses the same rig.
BENCHMARK(BM_KmmOverlayRebuildBesideBareItems)
    ->Iterations(zqbench::sized(30, 2))
    ->Repetitions(3)
    ->UseRealTime();
