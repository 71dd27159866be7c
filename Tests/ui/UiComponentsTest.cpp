// Behaviour of the component library that the rest of the front end relies on.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <vector>

#include "UiTestEnv.h"
#include "ui/Ui.h"

namespace
{

// Loads the QML text as a window and waits until it is exposed, so that a test can send it mouse
// events at once. A load error or a root that is no window gives null, and a window that never
// gets exposed is still returned. Both are recorded as failures without stopping the test, so
// callers must assert the pointer before they use it.
std::unique_ptr<QQuickWindow> window(const char* qml)
{
    QString errors;
    std::unique_ptr<QQuickWindow> root(
        qobject_cast<QQuickWindow*>(uitest::create("qrc:/ComponentProbe.qml", {}, &errors, qml)));
    EXPECT_TRUE(root) << errors.toStdString();
    if (root && !uitest::waitFor([&] { return root->isExposed(); }))
        ADD_FAILURE() << "not exposed";
    return root;
}

// Looks up a descendant by its objectName, at any depth but not root itself. The result is null
// when no object has that name or its type is not T. The tree keeps ownership, so the pointer is
// good for as long as root lives.
template <class T = QQuickItem> T* find(QObject* root, const char* name)
{
    return root->findChild<T*>(name);
}

// Walks the theme one property at a time: { "buttons", "sizes", "medium" } reads
// theme.buttons.sizes.medium. A step that is missing gives null, and the null is carried through
// the remaining names instead of being dereferenced.
QObject* themeEntry(std::initializer_list<const char*> path)
{
    QObject* object = uiGetTheme();
    for (const char* name : path)
        object = object ? object->property(name).value<QObject*>() : nullptr;
    return object;
}

// The duration given to fShow includes the fades, so the pause between them is what remains after
// 600 ms, and zero where nothing remains: 100 gives 0, and the default 3000 gives 2400.
TEST(Toast, ShowsAtLeastTheTimeOfItsTwoFades)
{
    auto root = window(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; width: 300; height: 100; UiToast { objectName: "toast" } })");
    ASSERT_TRUE(root);
    QQuickItem* toast = find(root.get(), "toast");
    // Matches on the class name because Qt has no public C++ type for a pause animation. Without
    // such an animation the answer is -1, which differs from both expected values; a 0 would look
    // like a fully used-up pause.
    auto pause = [&] {
        for (QObject* child : toast->findChildren<QObject*>())
            if (QByteArray(child->metaObject()->className()).contains("PauseAnimation"))
                return child->property("duration").toInt();
        return -1;
    };
    // Functions declared in QML take their untyped parameters as QVariant, so each argument has to
    // be wrapped as one or invokeMethod finds no matching method.
    QMetaObject::invokeMethod(toast, "fShow", Q_ARG(QVariant, "Saved"), Q_ARG(QVariant, 100));
    EXPECT_EQ(pause(), 0) << "100 ms is stretched to the 600 ms of the fades";
    // An empty QVariant arrives in the script as undefined, which stands for a duration left out.
    // The argument itself must still be passed, since invokeMethod matches the number of
    // parameters.
    QMetaObject::invokeMethod(toast, "fShow", Q_ARG(QVariant, "Saved"), Q_ARG(QVariant, QVariant()));
    EXPECT_EQ(pause(), 3000 - 600) << "3 seconds when no duration is given";
    EXPECT_TRUE(uitest::waitFor([&] { return toast->opacity() > 0.99; })) << "it fades in";
}

// A window's first frame may come seconds after it was shown (a busy machine, a software
// renderer): the toast window's two seconds start with that frame, so it never closes unseen. Its
// window is titled with what it says.
TEST(ToastPopup, ItsTimeStartsWithItsFirstFrame)
{
    // Made by a script, as the front end makes toasts: it owns them, and they destroy themselves.
    QString errors;
    std::unique_ptr<QObject> maker(uitest::create("qrc:/ToastMaker.qml", {}, &errors, R"(
import QtQuick 2.15
Item {
    function make() {
        return Qt.createComponent("qrc:/UiToastPopup.qml").createObject(null, { pToastMessage: "Saved" })
    }
})"));
    ASSERT_TRUE(maker) << errors.toStdString();
    QVariant made;
    QMetaObject::invokeMethod(maker.get(), "make", Q_RETURN_ARG(QVariant, made));
    // The toast deletes itself, so it is held by a QPointer, which turns null at that moment; the
    // last wait of this test relies on it.
    QPointer<QQuickWindow> toast = qobject_cast<QQuickWindow*>(made.value<QObject*>());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->title(), "Saved");
    QObject* timer = toast->property("pToastTimer").value<QObject*>();
    ASSERT_TRUE(timer);
    QMetaObject::invokeMethod(toast, "fShowMessage", Q_ARG(QVariant, 0));
    // Whenever the render thread swaps, this thread hears of it only from its event loop.
    EXPECT_FALSE(timer->property("running").toBool()) << "started before any frame";
    // The wait runs the event loop, which is what lets the news of the first frame arrive and
    // start the timer.
    EXPECT_TRUE(uitest::waitFor([&] { return timer->property("running").toBool(); }))
        << "no frame started it";
    EXPECT_TRUE(uitest::waitFor([&] { return toast.isNull(); })) << "it closes itself";
}

// A message wider than the toast may grow wraps inside it, a word too long for a line included;
// a short one keeps its own width on one line.
TEST(Toast, WrapsAMessageWiderThanItsLimitInsideIt)
{
    auto root = window(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; width: 600; height: 400; UiToast { objectName: "toast"; pMaxWidth: 200 } })");
    ASSERT_TRUE(root);
    QQuickItem* toast = find(root.get(), "toast");
    QQuickItem* text = find(root.get(), "toastText");
    ASSERT_TRUE(toast && text);
    // Shows a message and returns two rectangles in the toast's coordinates: the toast itself and
    // the area its text is painted in. The text is taken as centred in its item, so 100 painted
    // pixels in an item 180 wide start at (180 - 100) / 2 = 40. Measuring what is painted, not the
    // item, reveals text that spills out of an item that itself fits.
    auto show = [&](const QString& message) {
        QMetaObject::invokeMethod(toast, "fShow", Q_ARG(QVariant, message), Q_ARG(QVariant, 2000));
        const QRectF box = text->mapRectToItem(toast,
            QRectF((text->width() - text->property("paintedWidth").toReal()) / 2, 0,
                text->property("paintedWidth").toReal(), text->property("paintedHeight").toReal()));
        return std::make_pair(QRectF(0, 0, toast->width(), toast->height()), box);
    };
    const auto [shortToast, shortText] = show("Saved");
    EXPECT_LT(shortToast.width(), 200);
    // The one-line message is measured first because its height is the yardstick for the wrapped
    // ones.
    const qreal line = shortText.height();
    // The first message can break at its spaces. The second has none, so it fits only if a line
    // may also break inside a word.
    for (const char* message : { "The schemes could not be exported: the file cannot be written there.",
             "Averyveryverylongwordwithoutanyplacetobreakitthatisstillwiderthanthetoastisallowedtobe" }) {
        SCOPED_TRACE(message);
        const auto [shown, box] = show(message);
        EXPECT_LE(shown.width(), 200);
        EXPECT_TRUE(shown.contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        // One and a half lines separates one line from two without depending on exact font
        // metrics: with a line of 16 the limit is 24, and two lines take about 32.
        EXPECT_GT(box.height(), 1.5 * line) << "wrapped";
    }
}

TEST(WindowedPopup, ClosesWhenAnotherWindowTakesTheFocusUnlessToldNotTo)
{
    // Popups are made by scripts, which own them.
    QString errors;
    // The popup property keeps a reference to the popup made last. An object that a script creates
    // without a parent may be garbage collected once nothing refers to it, which would look like a
    // popup closing by itself.
    std::unique_ptr<QObject> maker(uitest::create("qrc:/PopupMaker.qml", {}, &errors, R"(
import QtQuick 2.15
Item {
    property var popup: null
    function make(flag) {
        popup = Qt.createComponent("qrc:/UiWindowedPopup.qml").createObject(null, { closeOnPressOutside: flag })
        return popup
    }
})"));
    ASSERT_TRUE(maker) << errors.toStdString();
    for (bool closeOnPressOutside : { true, false }) {
        QVariant made;
        QMetaObject::invokeMethod(
            maker.get(), "make", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, closeOnPressOutside));
        QPointer<QQuickWindow> popup = qobject_cast<QQuickWindow*>(made.value<QObject*>());
        ASSERT_TRUE(popup);
        // The spy has to exist before the popup can close. The signal is declared in QML and has
        // no C++ member to point to, hence the SIGNAL() string.
        QSignalSpy closed(popup.data(), SIGNAL(closePopup()));
        popup->show();
        // The popup must really have been active first; otherwise activating the other window
        // would take no focus away from it.
        ASSERT_TRUE(uitest::waitFor([&] { return popup->isActive(); }));
        QQuickWindow other;
        other.show();
        other.requestActivate();
        ASSERT_TRUE(uitest::waitFor([&] { return other.isActive(); }));
        if (closeOnPressOutside) {
            EXPECT_TRUE(uitest::waitFor([&] { return popup.isNull(); }))
                << "it destroys itself when it closes";
            // The popup is gone by now, but the spy keeps its own record of the signals, so the
            // count can still be read.
            EXPECT_EQ(closed.count(), 1);
        } else {
            ASSERT_TRUE(zqtest::runQueued()); // a close the activation queued has run
            // Fatal, because the lines below use the popup.
            ASSERT_FALSE(popup.isNull());
            EXPECT_TRUE(popup->isVisible());
            EXPECT_EQ(closed.count(), 0);
            // With the flag off, an explicit close still destroys the popup, and the test leaves
            // no window behind.
            popup->close();
            EXPECT_TRUE(uitest::waitFor([&] { return popup.isNull(); }));
        }
    }
}

// A popup asked to show past the screen's corner is kept on the screen that holds the point, and
// popups opened again and again over a window made in QML leave nothing on that window.
TEST(WindowedPopup, KeptOnItsScreenAndLeavesNothingOnTheWindowItOpensOver)
{
    QString errors;
    std::unique_ptr<QObject> owner(uitest::create("qrc:/PopupOwner.qml", {}, &errors, R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    id: owner
    visible: true; width: 300; height: 200
    function showPopup(x, y) {
        var popup = Qt.createComponent("qrc:/UiWindowedPopup.qml").createObject(null,
            { transientParent: owner, contentWidth: 120, contentHeight: 80 })
        popup.fShowAt(x, y)
        return popup
    }
})"));
    ASSERT_TRUE(owner) << errors.toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One object count per opening. The last is compared with the first, not with a count taken
    // before any popup, so what the first opening sets up once does not pass for a leak; growth
    // from one opening to the next does.
    std::vector<int> held;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        QVariant made;
        // QRect's right() and bottom() are the last pixels inside. On a screen of 1920x1080 at 0,0
        // the point is 1909,1069, so 120x80 of content placed there would end at 2028,1148, well
        // past the corner.
        QMetaObject::invokeMethod(owner.get(), "showPopup", Q_RETURN_ARG(QVariant, made),
            Q_ARG(QVariant, screen.right() - 10), Q_ARG(QVariant, screen.bottom() - 10));
        QPointer<QQuickWindow> popup = qobject_cast<QQuickWindow*>(made.value<QObject*>());
        ASSERT_TRUE(popup);
        EXPECT_TRUE(screen.contains(popup->geometry()))
            << popup->x() << "," << popup->y() << " " << popup->width() << "x" << popup->height();
        popup->close();
        // Counting has to wait until the popup is destroyed, or what it still holds on its owner
        // would be counted too.
        ASSERT_TRUE(uitest::waitFor([&] { return popup.isNull(); }));
        held.push_back(int(owner->findChildren<QObject*>().size()));
    }
    EXPECT_EQ(held.back(), held.front()) << "objects on the window after each opening";
}

// Two copies of one icon, 100 pixels apart, get the same click: 2,2 and 102,2 are both the point
// 2,2 within their icon. The first lets it through by default and the second, with
// pAllowClickThrough off, takes it, so the difference comes from that property. The click at 36,36
// hits the middle of the first icon.
TEST(ImageClickable, PressesOnTransparentPixelsPassThrough)
{
    auto root = window(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    visible: true; width: 200; height: 100
    property int presses: 0
    property int solidPresses: 0
    UiImageClickable { objectName: "through"; asset: "InfoIcon"; pImageWidth: 72; pImageHeight: 72
                       width: 72; height: 72; onPressed: presses++ }
    UiImageClickable { objectName: "solid"; x: 100; asset: "InfoIcon"; pImageWidth: 72; pImageHeight: 72
                       width: 72; height: 72; pAllowClickThrough: false; onPressed: solidPresses++ }
})");
    ASSERT_TRUE(root);
    QTest::mouseClick(root.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(root->property("presses").toInt(), 0) << "the corner of a round icon is see-through";
    QTest::mouseClick(root.get(), Qt::LeftButton, Qt::NoModifier, QPoint(36, 36));
    EXPECT_EQ(root->property("presses").toInt(), 1);
    QTest::mouseClick(root.get(), Qt::LeftButton, Qt::NoModifier, QPoint(102, 2));
    EXPECT_EQ(root->property("solidPresses").toInt(), 1);
}

TEST(Button, ColoursFollowPressAndTheThemeDefaults)
{
    auto root = window(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; width: 300; height: 100; UiButton { objectName: "button"; text: "Install" } })");
    ASSERT_TRUE(root);
    QQuickItem* button = find(root.get(), "button");
    // Compares object identity: a button that names no size or colour must refer to the theme's
    // own entries, not to equal copies.
    EXPECT_EQ(button->property("pSize").value<QObject*>(), themeEntry({ "buttons", "sizes", "medium" }));
    QObject* accent = themeEntry({ "buttons", "colors", "accent" });
    EXPECT_EQ(button->property("pColor").value<QObject*>(), accent);
    EXPECT_EQ(button->height(), 32);
    // Reads the colour afresh at each call, as it changes while the button is pressed.
    auto background = [&] {
        return button->property("background").value<QQuickItem*>()->property("color").value<QColor>();
    };
    EXPECT_EQ(background(), QColor("#1A90FF"));
    QTest::mousePress(root.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(background(), QColor("#057CEB")) << "the click colour while pressed";
    // Pairs the press, so that no mouse button is still down when the test ends.
    QTest::mouseRelease(root.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

// The underlying spin box counts in integers, so real values are scaled by ten to the power of
// decimalPlaces. With one place 2.5 is held as 25, and both the lower limit and the step of 0.5 as
// 5. One increase gives 25 + 5 = 30, which stands for 3.0.
TEST(SpinBox, HoldsRealValuesAtTheirDecimalPlaces)
{
    auto root = window(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window { visible: true; width: 300; height: 100
    UiSpinBox { objectName: "spin"; realFrom: 0.5; realTo: 4.0; realStepSize: 0.5; realValue: 2.5; decimalPlaces: 1 } })");
    ASSERT_TRUE(root);
    QQuickItem* spin = find(root.get(), "spin");
    EXPECT_EQ(spin->property("value").toInt(), 25);
    EXPECT_EQ(spin->property("from").toInt(), 5);
    EXPECT_EQ(spin->property("stepSize").toInt(), 5);
    EXPECT_EQ(spin->property("displayText").toString(), "2.5");
    QMetaObject::invokeMethod(spin, "increase");
    EXPECT_EQ(spin->property("value").toInt(), 30);
}

} // namespace
