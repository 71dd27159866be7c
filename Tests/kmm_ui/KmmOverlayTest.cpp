// The key overlay with its QML items: where each control's pill lands, what each control type
// shows, the user's switch and opacity, re-placing on resize, and coalesced rebuilds.
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>

#include <filesystem>

#include "KmmTestSupport.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/overlay/KmmOverlay.h"
#include "xpl/Xlog.h"

namespace
{

using kmmtest::writeBytes;

constexpr char kPackage[] = "com.example.game";

QByteArray control(const char* type, double x, double y, const QByteArray& rest)
{
    return QByteArray(R"({"Type": ")") + type + R"(", "X": )" + QByteArray::number(x) + R"(, "Y": )"
        + QByteArray::number(y) + R"(, "ShowOnOverlay": true)" + (rest.isEmpty() ? "" : ", " + rest) + "}";
}

QByteArray file(const QList<QByteArray>& controls)
{
    return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Name": "Default", "BuiltIn": true,)"
           R"( "Selected": true, "Images": [], "GameControls": [)"
        + controls.join(", ") + R"(]}], "Strings": {}})";
}

class KmmOverlay : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        kmmtest::KmmTest::SetUp();
        confSetBool("wyr.key_controls_overlay_enabled", true);
        confSetI32("wyr.key_controls_overlay_opacity", 80);
        player_ = std::make_unique<QQuickWindow>();
        player_->setGeometry(100, 100, 1000, 600);
        player_->show();
        kmmInit(player_.get(), [this] { ++relayouts_; });
        QCoreApplication::processEvents();
        ASSERT_TRUE(kmmOverlayWindowObject());
        kmmOverlaySetGeometry(100, 100, 1000, 600);
    }
    void TearDown() override
    {
        kmmOverlayReset();
        player_.reset();
        // Outside an event loop deferred deletions wait for an explicit delivery.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kmmtest::KmmTest::TearDown();
    }
    void show(const QByteArray& cfg)
    {
        writeBytes(kmmUserCfgPath(kPackage), cfg);
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
        QCoreApplication::processEvents();
    }
    static std::vector<QPointF> positions()
    {
        std::vector<QPointF> shown;
        for (const KmmOverlayShownItem& item : kmmOverlayShownItems())
            shown.push_back(item.position);
        std::sort(shown.begin(), shown.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        return shown;
    }
    static QStringList itemTypes()
    {
        QStringList types;
        for (const KmmOverlayShownItem& item : kmmOverlayShownItems()) {
            QString name = QString::fromLatin1(item.item->metaObject()->className());
            types << name.left(name.indexOf("_QML")) + ":" + item.item->property("pKeyText").toString();
        }
        types.sort();
        return types;
    }

    std::unique_ptr<QQuickWindow> player_;
    int relayouts_ = 0;
};

TEST_F(KmmOverlay, PillsLandWhereThePlacementRuleSays)
{
    struct Case {
        const char* what;
        const char* offsets;
        double x, y;
        QPointF expected;
    };
    // clang-format off
    const Case cases[] = {
        { "no offsets: the corner on the point", R"("XOverlayOffset": "", "YOverlayOffset": "")", 50, 50,
            { 500, 300 } },
        { "offsets 0, 5: centred on the shifted point", R"("XOverlayOffset": "0", "YOverlayOffset": "5")", 50,
            50, { 486.5, 316.5 } },
        { "at 99, 99: clamped into the window", R"("XOverlayOffset": "", "YOverlayOffset": "")", 99, 99,
            { 973, 573 } },
        { "offsets that are no finite number count as 0",
            R"("XOverlayOffset": "inf", "YOverlayOffset": "nan")", 50, 50, { 500, 300 } },
    };
    // clang-format on
    for (const Case& c : cases) {
        show(file({ control("Tap", c.x, c.y, QByteArray(R"("Key": "A", "Key_alt1": "", )") + c.offsets) }));
        ASSERT_EQ(positions().size(), 1u) << c.what;
        EXPECT_EQ(positions()[0], c.expected) << c.what;
        EXPECT_TRUE(kmmOverlayIsVisible()) << c.what;
        kmmLibFini();
        kmmSetKeyMappingEnabled(true);
    }
    // The front end lays the display out once, the first time the overlay has items.
    EXPECT_EQ(relayouts_, 1);
}

TEST_F(KmmOverlay, EachControlTypeShowsItsItems)
{
    show(file({ control("Tap", 10, 10, R"("Key": "A", "Key_alt1": "GamepadY")"),
        control("Dpad", 30, 70,
            R"("KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D", "KeyUp_alt1": "",)"
            R"( "KeyDown_alt1": "", "KeyLeft_alt1": "", "KeyRight_alt1": "")"),
        control("Pan", 50, 50,
            R"("KeyStartStop": "F1", "KeyStartStop_alt1": "", "KeyLookAround": "Alt", "KeyLookAround_alt1": "",)"
            R"( "LookAroundX": 70, "LookAroundY": 30,)"
            R"( "LButtonX": 80, "LButtonY": 85, "IsLookAroundEnabled": true, "IsShootOnClickEnabled": true)"),
        control("MOBASkill", 60, 60, R"("KeyActivate": "Q", "KeyActivate_alt1": "")"),
        control("Tap", 20, 20, R"("Key": "", "Key_alt1": "")") }));
    EXPECT_EQ(itemTypes(),
        QStringList({ "KmmOverlayDpad:", "KmmOverlayItem:A", "KmmOverlayItem:Alt",
            "KmmOverlayItem:MouseLButton", "KmmOverlayItem:Q" }))
        << itemTypes().join(" ").toStdString();

    // With the package's gamepad controls chosen, the gamepad bindings show.
    kmmSetGamepadControlsSelected(kPackage, true);
    imapReloadCfg(kPackage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(itemTypes().contains("KmmOverlayItem:Y")) << itemTypes().join(" ").toStdString();
}

TEST_F(KmmOverlay, TheUserSwitchIsStoredAndHoldsAcrossRebuilds)
{
    zqtest::TempDir dir;
    kmmtest::ConfFileAt conf(dir.file("tallowmers.conf"));
    ASSERT_TRUE(conf.loaded);
    confSetBool("wyr.key_controls_overlay_enabled", true);
    show(file({ control("Tap", 10, 10, R"("Key": "A", "Key_alt1": "")") }));
    ASSERT_TRUE(kmmOverlayIsVisible());
    kmmToggleOverlayVisibility(false, true);
    EXPECT_FALSE(kmmOverlayIsVisible());
    EXPECT_FALSE(confGetBool("wyr.key_controls_overlay_enabled"));
    imapReloadCfg(kPackage);
    QCoreApplication::processEvents();
    EXPECT_FALSE(kmmOverlayIsVisible());
    kmmToggleOverlayVisibility(true, false);
    EXPECT_TRUE(kmmOverlayIsVisible());
    EXPECT_FALSE(confGetBool("wyr.key_controls_overlay_enabled"));
}

// The switch the user stores (Ctrl+Shift+F6, the game-controls popup) on a disk that cannot take
// it: the overlay stays as the file has it, and with room again the same switch is stored.
TEST_F(KmmOverlay, ASwitchTheDiskCannotTakeLeavesTheOverlayAsTheFileHasIt)
{
    kmmtest::ConfOnFullDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded());
    confSetBool("wyr.key_controls_overlay_enabled", true);
    ASSERT_EQ(confCommit(), 0);
    show(file({ control("Tap", 10, 10, R"("Key": "A", "Key_alt1": "")") }));
    ASSERT_TRUE(kmmOverlayIsVisible());
    ASSERT_TRUE(conf.disk.fill());

    EXPECT_NE(kmmToggleOverlayVisibility(false, true), 0);
    EXPECT_TRUE(kmmOverlayIsVisible());
    EXPECT_TRUE(confGetBool("wyr.key_controls_overlay_enabled"));
    EXPECT_FALSE(confIsModified());
    // A rebuild follows the user's switch, which is still on.
    imapReloadCfg(kPackage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(kmmOverlayIsVisible());

    conf.disk.free();
    EXPECT_EQ(kmmToggleOverlayVisibility(false, true), 0);
    EXPECT_FALSE(kmmOverlayIsVisible());
    EXPECT_NE(zqtest::readFile(conf.path).find("wyr.key_controls_overlay_enabled=\"0\""), std::string::npos);
}

// The opacity the user lets go of on a disk that cannot take it: the items show the stored one
// again; with room the same opacity is stored and shown.
TEST_F(KmmOverlay, AnOpacityTheDiskCannotTakeGoesBackToTheStoredOne)
{
    kmmtest::ConfOnFullDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    ASSERT_TRUE(conf.loaded());
    confSetI32("wyr.key_controls_overlay_opacity", 80);
    ASSERT_EQ(confCommit(), 0);
    show(file({ control("Tap", 10, 10, R"("Key": "A", "Key_alt1": "")") }));
    auto opacities = [] {
        std::vector<double> shown;
        for (const KmmOverlayShownItem& item : kmmOverlayShownItems())
            shown.push_back(item.item->property("controlOpacity").toDouble());
        return shown;
    };
    ASSERT_EQ(opacities(), std::vector<double>({ 0.8 }));
    // The slider moves the items as it goes, and stores its value as it is let go.
    kmmOverlaySetOpacity(40);
    ASSERT_EQ(opacities(), std::vector<double>({ 0.4 }));
    ASSERT_TRUE(conf.disk.fill());
    EXPECT_NE(kmmStoreOverlayOpacity(40), 0);
    EXPECT_EQ(opacities(), std::vector<double>({ 0.8 }));
    EXPECT_EQ(confGetI32("wyr.key_controls_overlay_opacity"), 80);

    conf.disk.free();
    EXPECT_EQ(kmmStoreOverlayOpacity(40), 0);
    EXPECT_EQ(opacities(), std::vector<double>({ 0.4 }));
    EXPECT_NE(zqtest::readFile(conf.path).find("wyr.key_controls_overlay_opacity=\"40\""), std::string::npos);
}

TEST_F(KmmOverlay, OpacityAndResize)
{
    show(file({ control("Tap", 50, 50, R"("Key": "A", "Key_alt1": "")") }));
    kmmOverlaySetOpacity(40);
    for (const KmmOverlayShownItem& item : kmmOverlayShownItems())
        EXPECT_DOUBLE_EQ(item.item->property("controlOpacity").toDouble(), 0.4);
    kmmOverlaySetGeometry(100, 100, 500, 300);
    // Corner-anchored pills stay corner-anchored at the same percent.
    ASSERT_EQ(positions().size(), 1u);
    EXPECT_EQ(positions()[0], QPointF(250, 150));
    // A display of no size divides nothing: the pill is clamped against the window's edge.
    kmmOverlaySetGeometry(100, 100, 0, 0);
    auto* window = qobject_cast<QQuickWindow*>(kmmOverlayWindowObject());
    EXPECT_EQ(positions()[0], QPointF(window->width() - 27, window->height() - 27));
}

// Without a compositor every pixel of the window's shape hides the game: the shape holds what the
// items draw (a pill, a picture key's pill and picture, a round picture's opaque pixels) and none
// of the see-through corners of their boxes.
TEST_F(KmmOverlay, TheWindowsShapeHoldsWhatTheItemsDrawAndNotTheirCorners)
{
    show(file({ control("Tap", 20, 20, R"("Key": "A", "Key_alt1": "")"),
        control("Tap", 40, 20, R"("Key": "Up", "Key_alt1": "")"),
        control("MOBADpad", 60, 60,
            R"("XRadius": 7, "IsCancelSkillEnabled": false, "KeyMove": "MouseLButton", "KeyCancel": "")") }));
    ASSERT_EQ(itemTypes(), QStringList({ "KmmOverlayItem:A", "KmmOverlayItem:Up", "KmmOverlayMOBADpad:" }))
        << itemTypes().join(" ").toStdString();
    const QRegion shape = qobject_cast<QWindow*>(kmmOverlayWindowObject())->mask();
    for (const KmmOverlayShownItem& shown : kmmOverlayShownItems()) {
        const QRect box = shown.item->mapRectToScene(shown.item->boundingRect()).toAlignedRect();
        SCOPED_TRACE(shown.item->metaObject()->className());
        EXPECT_TRUE(shape.contains(box.center()));
        for (const QPoint corner : { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() })
            EXPECT_FALSE(shape.contains(corner)) << corner.x() << "," << corner.y();
    }
}

TEST_F(KmmOverlay, AStormOfSelectionsQueuesOneRebuild)
{
    show(file({ control("Tap", 50, 50, R"("Key": "A", "Key_alt1": "")") }));
    log_.clear();
    for (int i = 0; i < 100; ++i)
        kmmRequestOverlayRefresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(log_.count("key overlay rebuilt"), 1) << log_.text();
    EXPECT_EQ(positions().size(), 1u);
}

} // namespace
