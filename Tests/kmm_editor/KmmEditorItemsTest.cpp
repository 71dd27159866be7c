// The editor's visual items: which controls get one, swipes grouped by their start point, the
// gamepad tab, gamepad keys, new controls with their defaults, and deleting controls.
#include <QDirIterator>
#include <QFile>
#include <QJSValue>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtMath>

#include <memory>
#include <set>
#include <thread>

#include "KmmEditorTestEnv.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "ui/Ui.h"

using namespace kmmtest;

namespace
{

class KmmEditorItems : public KmmEditorTest
{
protected:
    // Opens the editor on one user scheme holding the given controls (made with their defaults
    // and then adjusted by `setUp`).
    template <typename Setup> void openWith(const std::vector<int>& types, Setup setUp)
    {
        activate(cfgText({ { "Mine", false, true } }));
        auto cfg = kmmCloneActiveCfg();
        for (int type : types)
            cfg->selected->GameControls.push_back(kmmNewControl(type, cfg));
        setUp(*cfg->selected);
        ASSERT_EQ(kmmSetActiveCfg(cfg, false), 0);
        openEditor();
    }
    void openWith(const std::vector<int>& types)
    {
        openWith(types, [](KmmScheme&) {});
    }
    std::vector<KmmControl*> controls() const
    {
        return { editing().selected->GameControls.begin(), editing().selected->GameControls.end() };
    }
};

KmmControlSwipe* swipe(KmmControl* control)
{
    return static_cast<KmmControlSwipe*>(control);
}

void setSwipe(KmmControl* control, double x1, double y1, double x2, double y2)
{
    auto* s = swipe(control);
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
}

} // namespace

TEST_F(KmmEditorItems, EveryEditableControlGetsAnItemAndTheOthersStayInTheScheme)
{
    const std::vector<int> shown
        = { KMM_CONTROL_TAP, KMM_CONTROL_TAP_REPEAT, KMM_CONTROL_DPAD, KMM_CONTROL_PAN, KMM_CONTROL_ZOOM,
              KMM_CONTROL_MOBA_DPAD, KMM_CONTROL_MOBA_SKILL, KMM_CONTROL_ROTATE, KMM_CONTROL_TILT,
              KMM_CONTROL_FREE_LOOK, KMM_CONTROL_SCROLL, KMM_CONTROL_EDGE_SCROLL, KMM_CONTROL_SCRIPT };
    const std::vector<int> hidden = { KMM_CONTROL_STATE, KMM_CONTROL_MOUSE_ZOOM, KMM_CONTROL_ALIAS,
        KMM_CONTROL_SEND_ORIGINAL_KEYS, KMM_CONTROL_DONT_FORWARD_KEYS, KMM_CONTROL_CALLBACK };
    std::vector<int> all = shown;
    all.insert(all.end(), hidden.begin(), hidden.end());
    log_.clear();
    openWith(all);
    const auto list = controls();
    ASSERT_EQ(list.size(), all.size());
    for (size_t i = 0; i < list.size(); ++i) {
        QQuickItem* item = kmmEditorItemOf(list[i]);
        const bool expectItem = i < shown.size();
        EXPECT_EQ(item != nullptr, expectItem) << kmmControlTypeName(list[i]->type);
        if (item)
            EXPECT_EQ(item->property("pKmmControl").value<QObject*>(), list[i]);
    }
    EXPECT_FALSE(log_.has(XLOG_LEVEL_W, "qrc:/Kmm")) << "the items load without QML warnings";
    EXPECT_FALSE(log_.has(XLOG_LEVEL_E, "not ready"));

    kmmEditorSchemeChanged("Mine");
    ASSERT_TRUE(runSave(kmmEditorSave));
    const QByteArray saved = fileBytes(kmmUserCfgPath(kEditorPackage));
    for (const char* type : { "\"State\"", "\"MouseZoom\"", "\"Alias\"", "\"Callback\"" })
        EXPECT_TRUE(saved.contains(type)) << type;
}

// The type table names each type's editor item and palette tile: every item it names loads and
// makes controls of its row's type, the tiles keep one place each, and no item file asks for a
// type whose row does not name it.
TEST_F(KmmEditorItems, TheTypeTableAndTheEditorsItemsAndTilesNameEachOther)
{
    openWith({});
    QQmlEngine* engine = uiGetQmlEngine();
    ASSERT_TRUE(engine);
    std::set<int> places;
    size_t items = 0;
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        const char* name = kmmControlTypeName(format.type);
        if (!format.editor.item) {
            EXPECT_EQ(format.editor.paletteAt, 0) << name << " has a tile but no item";
            continue;
        }
        ++items;
        const QString file = QStringLiteral("qrc:/KmmEditor%1.qml").arg(format.editor.item);
        QQmlComponent component(engine, QUrl(file));
        std::unique_ptr<QObject> item(component.create());
        ASSERT_TRUE(item) << file.toStdString() << ": " << component.errorString().toStdString();
        EXPECT_EQ(item->property("pType").toString(), QLatin1String(name)) << file.toStdString();
        EXPECT_TRUE(places.insert(format.editor.paletteAt).second) << name << " shares its tile's place";
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/qrcAssets/%1.svg").arg(format.editor.image))) << name;
        EXPECT_FALSE(QString::fromUtf8(format.editor.label).isEmpty()) << name;
    }
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), int(places.size())) << "the tiles' places leave no gap";
    const QVariantList palette = kmmEditorPalette();
    ASSERT_EQ(size_t(palette.size()), items) << "every type with an item has its tile";
    EXPECT_EQ(palette.front().toMap().value("type"), "Tap");
    EXPECT_EQ(palette.back().toMap().value("type"), "Scroll");

    // The reverse: an item file that names a type is that type's row's item.
    static const QRegularExpression typeLine(
        QStringLiteral("^\\s*pType:\\s*\"(\\w+)\""), QRegularExpression::MultilineOption);
    QDirIterator files(QStringLiteral(":/"), { QStringLiteral("KmmEditor*.qml") }, QDir::Files);
    int named = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch match = typeLine.match(QString::fromUtf8(file.readAll()));
        if (!match.hasMatch())
            continue;
        ++named;
        const KmmTypeFormat* format = kmmTypeFormatNamed(match.captured(1));
        const QString item = files.fileName().mid(9).chopped(4);
        ASSERT_TRUE(format) << files.fileName().toStdString() << " names no type of the table";
        EXPECT_EQ(QString::fromLatin1(format->editor.item ? format->editor.item : ""), item)
            << files.fileName().toStdString() << " is not its type's item";
    }
    EXPECT_EQ(size_t(named), items);
}

TEST_F(KmmEditorItems, SwipesFromOneStartPointShareAnItemByDirection)
{
    openWith(
        { KMM_CONTROL_SWIPE, KMM_CONTROL_SWIPE, KMM_CONTROL_SWIPE, KMM_CONTROL_SWIPE, KMM_CONTROL_SWIPE },
        [](KmmScheme& scheme) {
            auto it = scheme.GameControls.begin();
            setSwipe(*it++, 50, 50, 50, 40); // up
            setSwipe(*it++, 60, 50, 70, 50); // right of another start
            setSwipe(*it++, 50, 50, 50, 45); // up again: replaces the first in the item
            setSwipe(*it++, 50, 50.001, 50, 60); // a start apart by a thousandth: its own group
            setSwipe(*it++, 50, 50, 49.996, 40); // x difference rounds to 0: up, replaces again
        });
    const auto list = controls();
    ASSERT_EQ(list.size(), 5u);
    QQuickItem* group = kmmEditorItemOf(list[4]);
    ASSERT_TRUE(group);
    EXPECT_EQ(kmmEditorItemOf(list[0]), nullptr) << "replaced by a later up swipe";
    EXPECT_EQ(kmmEditorItemOf(list[2]), nullptr);
    EXPECT_EQ(group->property("pKmmControlUp").value<QObject*>(), list[4]);
    EXPECT_NE(kmmEditorItemOf(list[1]), group);
    EXPECT_EQ(kmmEditorItemOf(list[1])->property("pKmmControlRight").value<QObject*>(), list[1]);
    EXPECT_NE(kmmEditorItemOf(list[3]), nullptr);
    EXPECT_NE(kmmEditorItemOf(list[3]), group);
    EXPECT_EQ(kmmEditorItemOf(list[3])->property("pKmmControlDown").value<QObject*>(), list[3]);
}

// Moving a swipe group writes its controls field by field, and its size passes through other
// values on the way: its image is drawn again only for the size it settles on, not for each.
TEST_F(KmmEditorItems, AMovedItemDrawsItsImageOnlyForTheSizeItSettlesOn)
{
    openWith({ KMM_CONTROL_SWIPE },
        [](KmmScheme& scheme) { setSwipe(*scheme.GameControls.begin(), 50, 50, 50, 40); });
    QQuickItem* group = kmmEditorItemOf(controls()[0]);
    ASSERT_TRUE(group);
    QQuickItem* image = nullptr;
    for (QQuickItem* child : group->childItems())
        if (child->property("asset").toString() == "EditorSwipe")
            image = child;
    ASSERT_TRUE(image);
    const QSize drawn(qCeil(group->width()), qCeil(group->height()));
    ASSERT_TRUE(waitUntil([&] { return image->property("sourceSize").toSize() == drawn; }));
    QSignalSpy drawnAgain(image, SIGNAL(sourceSizeChanged()));
    for (int step = 1; step <= 3; ++step) {
        group->property("fWritePoint").value<QJSValue>().call({ 50 - step * 5, 45 });
        // The step's rasters, if any, are queued behind its field writes.
        ASSERT_TRUE(waitForQueuedCalls());
    }
    EXPECT_EQ(qobject_cast<KmmControlSwipe*>(controls()[0])->x1, 35.0) << "the group moved";
    EXPECT_EQ(drawnAgain.count(), 0);
    EXPECT_EQ(image->property("sourceSize").toSize(), drawn);
}

TEST_F(KmmEditorItems, TheGamepadTabReloadsEveryItemAndGamepadKeysGoToTheFocusedItemFirst)
{
    openWith({ KMM_CONTROL_TAP });
    QQuickItem* item = kmmEditorItemOf(controls()[0]);
    ASSERT_TRUE(item);
    kmmEditorSetGamepadTabSelected(true);
    EXPECT_TRUE(item->property("pGamepadTab").toBool());
    EXPECT_TRUE(kmmEditorIsGamepadTabSelected());

    QQuickWindow focusedWindow;
    kmmEditorSetFocusedWindow(&focusedWindow);
    kmmEditorSetFocusedVisualItem(item);
    // The item's key box has no focus: the item takes nothing, the window is not asked.
    kmmEditorAssignGamepadKey("GamepadA");
    EXPECT_EQ(qobject_cast<KmmControlTap*>(controls()[0])->key[1], "");
    QMetaObject::invokeMethod(item, "fInEditableMode");
    kmmEditorAssignGamepadKey("GamepadA");
    EXPECT_EQ(qobject_cast<KmmControlTap*>(controls()[0])->key[1], "GamepadA");
}

TEST_F(KmmEditorItems, ADeletedControlLeavesTheSchemeAndIsFreedOnceItsItemIsGone)
{
    openWith({ KMM_CONTROL_TAP, KMM_CONTROL_DPAD });
    KmmControl* tap = controls()[0];
    QPointer<QObject> watched(tap);
    QPointer<QQuickItem> item(kmmEditorItemOf(tap));
    kmmEditorSetFocusedVisualItem(item.data());
    kmmEditorDeleteControl(tap);
    EXPECT_EQ(controls().size(), 1u);
    EXPECT_TRUE(watched) << "QML may still read it until its item is gone";
    EXPECT_TRUE(windowFlag("pEnableSave"));
    EXPECT_FALSE(kmmEditor().focusedVisualItem);
    EXPECT_TRUE(waitUntil([&] { return !item && !watched; })) << "the item went, and the control with it";
    kmmEditorDeleteControl(nullptr);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "not a control of the editor"));
}

// A scheme at the readers' limit gets its items over several turns of the event loop, never all
// in one: a control deleted or added between turns, a scheme switch and a close each leave the
// items of the scheme as it is then, and the turns of an earlier load make nothing.
TEST_F(KmmEditorItems, ALargeSchemesItemsComeOverSeveralTurnsOfTheEventLoop)
{
    std::vector<int> types(kImapMaxControlsPerScheme, KMM_CONTROL_TAP);
    types.back() = KMM_CONTROL_SWIPE;
    openWith(types);
    const size_t first = kmmEditor().controlItems.size();
    EXPECT_GT(first, 0u);
    EXPECT_LT(first, kImapMaxControlsPerScheme) << "the opening made every item in one turn";
    KmmControl* lastTap = controls()[kImapMaxControlsPerScheme - 2];
    EXPECT_EQ(kmmEditorItemOf(lastTap), nullptr);
    // Between turns: one control without an item yet goes, one new one comes without an item of
    // its own (the palette's brings its item).
    QPointer<QObject> deleted(lastTap);
    kmmEditorDeleteControl(lastTap);
    kmmEditorGetNewControl(nullptr, "Tap");
    ASSERT_EQ(controls().size(), kImapMaxControlsPerScheme);
    EXPECT_TRUE(waitUntil([&] { return kmmEditor().controlItems.size() == kImapMaxControlsPerScheme; }));
    EXPECT_TRUE(waitForQueuedCalls());
    EXPECT_EQ(kmmEditor().controlItems.size(), kImapMaxControlsPerScheme);
    EXPECT_FALSE(kmmEditor().controlItems.contains(static_cast<KmmControl*>(deleted.data())));
    for (KmmControl* control : controls())
        EXPECT_NE(kmmEditorItemOf(control), nullptr) << control->type;
    EXPECT_TRUE(waitUntil([&] { return !deleted; }));

    // Loaded again, then closed before its turns came: nothing is made after the close.
    kmmEditorLoadControlProps();
    closeEditor();
    EXPECT_TRUE(waitForQueuedCalls());
    EXPECT_TRUE(kmmEditor().controlItems.isEmpty());
}

TEST_F(KmmEditorItems, NewControlsCarryTheirTypesDefaults)
{
    struct Case {
        const char* type;
        int expected;
        const char* property;
        QVariant value;
    };
    // clang-format off
    const Case cases[] = {
        { "Tap", KMM_CONTROL_TAP, "x", 0.0 },
        { "TapRepeat", KMM_CONTROL_TAP_REPEAT, "count", 5 },
        { "Dpad", KMM_CONTROL_DPAD, "radius", 8.0 },
        { "Pan", KMM_CONTROL_PAN, "sensitivity", 1.0 },
        { "Zoom", KMM_CONTROL_ZOOM, "x1", -1.0 },
        { "MOBADpad", KMM_CONTROL_MOBA_DPAD, "keyMove", "MouseRButton" },
        { "MOBASkill", KMM_CONTROL_MOBA_SKILL, "originX", 50.0 },
        { "Rotate", KMM_CONTROL_ROTATE, "startingAngle", 90.0 },
        { "Tilt", KMM_CONTROL_TILT, "maxAngle", 20.0 },
        { "FreeLook", KMM_CONTROL_FREE_LOOK, "speed", 20.0 },
        { "Scroll", KMM_CONTROL_SCROLL, "speed", 100.0 },
        { "SwipeLeft", KMM_CONTROL_SWIPE, "speed", 200.0 },
        { "SwipeAnything", KMM_CONTROL_SWIPE, "hold", false },
        { "EdgeScroll", KMM_CONTROL_EDGE_SCROLL, "xActiveMargin", 3.0 },
        { "Script", KMM_CONTROL_SCRIPT, "y", 0.0 },
    };
    // clang-format on
    openWith({});
    for (const Case& c : cases) {
        kmmEditorGetNewControl(nullptr, c.type);
        ASSERT_FALSE(controls().empty()) << c.type;
        KmmControl* control = controls().back();
        EXPECT_EQ(control->type, c.expected) << c.type;
        EXPECT_EQ(control->property(c.property), c.value) << c.type;
        EXPECT_TRUE(control->ShowOnOverlay) << c.type;
        EXPECT_EQ(control->ExclusiveDelay, 200) << c.type;
    }
    const size_t before = controls().size();
    kmmEditorGetNewControl(nullptr, "tap");
    kmmEditorGetNewControl(nullptr, "Nothing");
    kmmEditorGetNewControl(nullptr, "Alias");
    kmmEditorGetNewControl(nullptr, "GenericSwipe");
    EXPECT_EQ(controls().size(), before)
        << "names are compared exactly; unknown ones and types without an editor item make nothing";
}

TEST_F(KmmEditorItems, ANewControlWithoutASchemeMakesTheSchemeCustomFirst)
{
    activate(cfgText({}));
    openEditor();
    clearCalls();
    kmmEditorGetNewControl(nullptr, "Tap");
    ASSERT_TRUE(editing().selected);
    EXPECT_EQ(editing().selected->Name, "Custom");
    EXPECT_EQ(editing().selected->GameControls.size(), 1u);
    EXPECT_TRUE(calls().contains("model:Custom:0:0")) << calls().join(";").toStdString();
    EXPECT_TRUE(editing().dirty);
}

TEST_F(KmmEditorItems, SubMarkersAreMadeOnlyForTheirTypesAndDeletedOnlyByThem)
{
    openWith({ KMM_CONTROL_PAN });
    const QVariant pan = QVariant::fromValue(static_cast<QObject*>(controls()[0]));
    QPointer<QQuickItem> eye = kmmEditorCreateVisualItem("PanLookAround", pan);
    ASSERT_TRUE(eye);
    EXPECT_TRUE(eye->property("pIsSubMarker").toBool());
    EXPECT_EQ(kmmEditorCreateVisualItem("Tap", pan), nullptr);
    const QPointer<QQuickItem> item = kmmEditorItemOf(controls()[0]);
    kmmEditorDeleteVisualItem(item.data());
    kmmEditorDeleteVisualItem(eye.data());
    // Deferred deletions run in order: once the sub-marker went, the control's item would have too.
    EXPECT_TRUE(waitUntil([&] { return eye.isNull(); }));
    EXPECT_TRUE(item) << "a control's item is not a sub-marker";
    EXPECT_EQ(kmmEditorItemOf(controls()[0]), item.data());
}

// Gamepad buttons come from the engine's thread: the combination reaches the focused item once
// the GUI thread runs.
TEST_F(KmmEditorItems, AGamepadComboFromTheEnginesThreadReachesTheFocusedItem)
{
    openWith({ KMM_CONTROL_TAP });
    QQuickItem* item = kmmEditorItemOf(controls()[0]);
    ASSERT_TRUE(item);
    kmmEditorSetGamepadTabSelected(true);
    QMetaObject::invokeMethod(item, "fInEditableMode");
    kmmEditorSetFocusedVisualItem(item);
    std::thread engine([] { kmmReportGamepadCombo("GamepadB"); });
    engine.join();
    EXPECT_EQ(qobject_cast<KmmControlTap*>(controls()[0])->key[1], "") << "not before the GUI thread runs";
    EXPECT_TRUE(waitUntil([&] { return qobject_cast<KmmControlTap*>(controls()[0])->key[1] == "GamepadB"; }));
}
