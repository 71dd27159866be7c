// The player window under openbox with the guest display drawn by the render library's
// stand-in: the boot screen's promotion, every popup above the display, real clicks and double
// clicks, the window states and rotation. Pictures are of the screen as the X server shows it,
// against references in Tests/fixtures/plrui ("wm-" names; ZQ_UPDATE_UI_REFERENCES=1 writes
// them, look at them before committing). The tests run in this order on one window.
#include <gtest/gtest.h>

#include <QProcess>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QStyleHints>

#include <functional>

#include "PlrUiTestEnv.h"
#include "PlrUiWmEnv.h"
#include "common/screen/Screen.h"
#include "conf/Conf.h"
#include "plr/backend/PlrBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrGeometry.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrInputWindow.h"
#include "ui/UiTestEnv.h"
#include "ui/items/UiToolTip.h"

namespace
{

QQuickWindow* mainWindow()
{
    return plrtest::mainWindow();
}

QQuickItem* item(const char* objectName)
{
    return qobject_cast<QQuickItem*>(plrtest::child(objectName));
}

// The item of that object name in a window's scene.
QQuickItem* findItem(QQuickItem* under, const QString& objectName)
{
    if (!under)
        return nullptr;
    if (under->objectName() == objectName)
        return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    return nullptr;
}

QQuickItem* findItem(QWindow* window, const QString& objectName)
{
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? findItem(quick->contentItem(), objectName) : nullptr;
}

QRect displayRect()
{
    return plrInputWindowScreenRect();
}

// Waits until every window is drawn and the window manager has placed them.
void settleWindows()
{
    ASSERT_FALSE(plrwm::stillScreen(QGuiApplication::primaryScreen()->geometry()).isNull())
        << "the screen never came to rest";
}

QWindow* waitForWindow(const char* objectName)
{
    QWindow* found = nullptr;
    const bool shown
        = uitest::waitFor([&] { return (found = plrwm::topLevelWindow(objectName)) && found->isExposed(); });
    return shown ? found : nullptr;
}

void expectScreen(const QRect& rect, const char* name)
{
    const QImage screen = plrwm::stillScreen(rect);
    ASSERT_FALSE(screen.isNull()) << "the screen never came to rest";
    QString problem = plrwm::matches(screen, name);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
}

QRect windowArea()
{
    // The main window and a margin round it, where popups may stand.
    return mainWindow()
        ->frameGeometry()
        .adjusted(-40, -8, 8, 40)
        .intersected(QGuiApplication::primaryScreen()->geometry());
}

// A popup window that covers part of the guest display shows there: the picture of the
// display's part that the popup covers is the popup's own picture.
void expectAboveDisplay(QWindow* popup, const char* name)
{
    ASSERT_TRUE(popup);
    // The content, without the glow round it (black where the screen does not composite).
    const int glow = popup->property("shadowThickness").toInt();
    const QRect overlap = popup->geometry().adjusted(glow, glow, -glow, -glow).intersected(displayRect());
    ASSERT_FALSE(overlap.isEmpty()) << "the popup does not cover the display";
    expectScreen(windowArea(), name);
    auto* quick = qobject_cast<QQuickWindow*>(popup);
    ASSERT_TRUE(quick);
    // The popup's own picture as a screen without compositing shows it: over black.
    QImage own = quick->grabWindow();
    QImage flat(own.size(), QImage::Format_RGB32);
    flat.fill(Qt::black);
    QPainter painter(&flat);
    painter.drawImage(0, 0, own);
    painter.end();
    QImage seen = plrwm::grabScreen(overlap);
    QImage ownPart
        = flat.copy(overlap.translated(-popup->geometry().topLeft())).convertToFormat(seen.format());
    EXPECT_LE(uitest::differingShare(seen, ownPart, 24), 0.02) << name;
}

void closeWindow(QWindow* window)
{
    if (window)
        window->close();
    uitest::waitFor([&] { return !window || !window->isVisible(); });
    settleWindows();
}

QString promotionImage()
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 40));
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 200, 120), QColor(250, 220, 60));
    painter.end();
    const QString path = QString::fromStdString(::testing::TempDir()) + "/promotion.png";
    image.save(path);
    return path;
}

TEST(PlrWindowUnderWm, BootScreenShowsThePromotionAndItsButtonRunsIt)
{
    QQuickWindow* window = mainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(uitest::waitFor([&] { return window->isExposed(); }));
    QObject* boot = plrtest::child("bootProgressBar");
    ASSERT_TRUE(boot);
    boot->setProperty("pExpectedMs", 1e12);
    boot->setProperty("pProgress", 42);
    boot->setProperty("pTipIndex", 0);
    QMetaObject::invokeMethod(window, "fChangeBootPromotion", Q_ARG(QVariant, promotionImage()),
        Q_ARG(QVariant, QString("Play now")), Q_ARG(QVariant, QString("See you after the boot")));
    expectScreen(window->frameGeometry(), "wm-boot-promotion");
    QQuickItem* button = item("promotionButton");
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    plrwm::click(plrwm::globalRect(button).center());
    EXPECT_TRUE(uitest::waitFor([&] { return boot->property("pPromotionClicked").toBool(); }));
    expectScreen(window->frameGeometry(), "wm-boot-promotion-clicked");
}

TEST(PlrWindowUnderWm, AfterTheBootTheDisplayShows)
{
    QMetaObject::invokeMethod(mainWindow(), "fUiHideBootProgressBar");
    ASSERT_TRUE(uitest::waitFor([] { return displayRect().width() > 0; }));
    expectScreen(mainWindow()->frameGeometry(), "wm-booted");
}

TEST(PlrWindowUnderWm, TheThreeMenusShowAboveTheGuestDisplay)
{
    QQuickItem* help = item("helpButton");
    QQuickItem* menu = item("menuButton");
    QQuickItem* more = item("moreButton");
    ASSERT_TRUE(help && menu && more);
    ASSERT_TRUE(more->isVisible()) << "the side bar shows all its elements: no more button to test";

    const struct {
        QQuickItem* button;
        const char* window;
        const char* picture;
        // clang-format off
    } cases[] = {
        { help, "menuWindow", "wm-menu-help" },
        { menu, "menuWindow", "wm-menu-main" },
        { more, "sidebarMoreMenu", "wm-menu-more" },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        plrwm::click(plrwm::globalRect(c.button).center());
        QWindow* popup = waitForWindow(c.window);
        expectAboveDisplay(popup, c.picture);
        // A press elsewhere (on the guest display) closes it.
        plrwm::click(displayRect().center());
        EXPECT_TRUE(uitest::waitFor([&] { return plrwm::topLevelWindow(c.window) == nullptr; }));
        settleWindows();
    }
}

TEST(PlrWindowUnderWm, AMenuEntryClickedRunsItsAction)
{
    ASSERT_FALSE(confGetInstanceBool("pin_to_top"));
    QQuickItem* menu = item("menuButton");
    for (bool expected : { true, false }) {
        plrwm::click(plrwm::globalRect(menu).center());
        QWindow* popup = waitForWindow("menuWindow");
        ASSERT_TRUE(popup);
        QQuickItem* pin = findItem(popup, "menuEntry1");
        ASSERT_TRUE(pin);
        if (expected)
            expectAboveDisplay(popup, "wm-menu-main-unpinned");
        plrwm::click(plrwm::globalRect(pin).center());
        EXPECT_TRUE(uitest::waitFor([&] { return confGetInstanceBool("pin_to_top") == expected; }));
        EXPECT_TRUE(uitest::waitFor([&] { return plrwm::topLevelWindow("menuWindow") == nullptr; }));
        EXPECT_EQ(bool(mainWindow()->flags() & Qt::WindowStaysOnTopHint), expected);
    }
}

// Escape closes an open menu, wherever the window system left the keyboard focus; the guest
// does not get it.
TEST(PlrWindowUnderWm, EscapeClosesAnOpenMenu)
{
    QQuickItem* menu = item("menuButton");
    ASSERT_TRUE(menu);
    plrwm::click(plrwm::globalRect(menu).center());
    ASSERT_TRUE(waitForWindow("menuWindow"));
    settleWindows();
    QProcess::execute("xdotool", { "key", "Escape" });
    EXPECT_TRUE(uitest::waitFor([&] { return plrwm::topLevelWindow("menuWindow") == nullptr; }));
}

TEST(PlrWindowUnderWm, TheEcoModePopupShowsWholeFramesPerSecond)
{
    plrCtx().objects.plrBackend->setEcoModeMaxFps(5);
    QObject* sidebar = plrtest::child("sidebar");
    QMetaObject::invokeMethod(sidebar, "fOpenEcoModePopup");
    QWindow* popup = waitForWindow("ecoModePopup");
    ASSERT_TRUE(popup);
    QQuickItem* box = findItem(popup, "ecoFpsBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("displayText").toString(), "5");
    expectAboveDisplay(popup, "wm-eco-mode-5fps");
    // The up arrow, clicked: one frame per second more.
    auto* up = box->property("up").value<QObject*>();
    ASSERT_TRUE(up);
    auto* arrow = up->property("indicator").value<QQuickItem*>();
    ASSERT_TRUE(arrow);
    plrwm::click(plrwm::globalRect(arrow).center());
    EXPECT_TRUE(uitest::waitFor([&] { return box->property("displayText").toString() == "6"; }));
    EXPECT_EQ(box->property("realValue").toInt(), 6);
    // Closed with eco mode off, nothing is stored.
    closeWindow(popup);
    EXPECT_EQ(plrCtx().objects.plrBackend->getEcoModeMaxFps(), 5);
}

// A second press on a side bar element closes its open popup, as does a press on a menu's
// button: the popup goes with the lost activation and the click opens nothing.
TEST(PlrWindowUnderWm, ASecondPressOnTheOpenerClosesThePopup)
{
    // The side bar's elements are repeater items: found in the item tree.
    QQuickItem* volume = nullptr;
    std::function<void(QQuickItem*)> search = [&](QQuickItem* under) {
        if (under->property("pElementId").toString() == "volume")
            volume = under;
        for (QQuickItem* child : under->childItems())
            search(child);
    };
    search(item("sidebar"));
    const struct {
        QQuickItem* opener;
        const char* window;
    } cases[] = { { volume, "volumePopup" }, { item("helpButton"), "menuWindow" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(c.opener);
        plrwm::click(plrwm::globalRect(c.opener).center());
        ASSERT_TRUE(waitForWindow(c.window));
        // A second press, not a double click.
        uitest::settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        plrwm::click(plrwm::globalRect(c.opener).center());
        EXPECT_TRUE(uitest::waitFor([&] {
            return plrwm::topLevelWindow(c.window) == nullptr && !c.opener->property("pressed").toBool()
                && !c.opener->property("pPopupClosedByPress").toBool();
        }));
        // The click has been handled: nothing opened again, also not by work it queued.
        ASSERT_TRUE(zqtest::runQueued());
        EXPECT_EQ(plrwm::topLevelWindow(c.window), nullptr);
        plrwm::moveTo(displayRect().center());
    }
}

TEST(PlrWindowUnderWm, TooltipsLieInsideTheWindow)
{
    QQuickWindow* window = mainWindow();
    const QRect frame = window->geometry();
    // The side bar's first button at the window's right edge, and the top bar's help button.
    for (const char* name : { "helpButton", "moreButton" }) {
        SCOPED_TRACE(name);
        QQuickItem* button = item(name);
        ASSERT_TRUE(button);
        plrwm::moveTo(plrwm::globalRect(button).center());
        QWindow* tip = nullptr;
        ASSERT_TRUE(uitest::waitFor([&] { return (tip = uiToolTipWindow()) && tip->isExposed(); }));
        EXPECT_TRUE(frame.contains(tip->geometry()))
            << "tooltip at " << tip->geometry().x() << "," << tip->geometry().y();
        plrwm::moveTo(displayRect().center());
        uitest::waitFor([] { return uiToolTipWindow() == nullptr; });
    }
}

TEST(PlrWindowUnderWm, ADoubleClickOnTheTopBarMaximizesAndRestores)
{
    QQuickWindow* window = mainWindow();
    const QRect normal = window->geometry();
    QQuickItem* topbar = item("topbar");
    ASSERT_TRUE(topbar);
    // The empty middle of the bar.
    const QPoint empty = plrwm::globalRect(topbar).center();
    plrwm::click(empty, 2);
    EXPECT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::Maximized; }));
    EXPECT_TRUE(plrCtx().gui.windowMaximized);
    settleWindows();
    plrwm::click(plrwm::globalRect(topbar).center(), 2);
    EXPECT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::Windowed; }));
    EXPECT_TRUE(uitest::waitFor([&] { return window->geometry() == normal; }));
    EXPECT_FALSE(plrCtx().gui.windowMaximized);
}

TEST(PlrWindowUnderWm, FullScreenFromMaximizedFitsTheDisplayToTheScreen)
{
    QQuickWindow* window = mainWindow();
    const QRect normal = window->geometry();
    PlrBackend* backend = plrCtx().objects.plrBackend;
    backend->onMaximizeClicked();
    ASSERT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::Maximized; }));
    settleWindows();
    backend->onFullscreenClicked();
    ASSERT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::FullScreen; }));
    // 1280 x 1024 with a 16:9 guest: the full width, letter-boxed in the middle.
    const QRect expected(0, (1024 - 720) / 2, 1280, 720);
    EXPECT_TRUE(uitest::waitFor([&] { return displayRect() == expected; }))
        << displayRect().x() << "," << displayRect().y() << " " << displayRect().width() << "x"
        << displayRect().height();
    if (QWindow* hint = plrwm::topLevelWindow("fullscreenHint"))
        closeWindow(hint);
    expectScreen(QGuiApplication::primaryScreen()->geometry(), "wm-fullscreen-from-maximized");
    backend->onFullscreenClicked();
    EXPECT_TRUE(uitest::waitFor([&] { return window->visibility() == QWindow::Maximized; }));
    backend->onRestoreClicked();
    // The visibility follows the request at once; the window manager's answer is the window
    // back at its size, and the tests after this one start from there.
    const auto restored
        = [&] { return window->visibility() == QWindow::Windowed && window->geometry() == normal; };
    EXPECT_TRUE(uitest::waitFor(restored)) << window->width() << "x" << window->height();
    settleWindows();
}

// The full-screen hint in a window wide enough for it takes one line: its width is that of
// its words as they are laid out, not a first measure that fell short.
TEST(PlrWindowUnderWm, TheFullScreenHintTakesOneLineWhereItFits)
{
    QMetaObject::invokeMethod(
        mainWindow(), "fShowHint", Q_ARG(QVariant, QVariant(QString("Press {F11} to exit fullscreen"))));
    QWindow* hint = waitForWindow("fullscreenHint");
    ASSERT_TRUE(hint);
    settleWindows();
    EXPECT_EQ(hint->height(), 48) << hint->width() << "x" << hint->height();
    expectScreen(hint->geometry(), "wm-fullscreen-hint");
    closeWindow(hint);
}

TEST(PlrWindowUnderWm, TheDisplayIsDrawnAgainWhenADialogOverItCloses)
{
    settleWindows();
    const QRect display = displayRect();
    const QImage before = plrwm::grabScreen(display);
    const QList<QWindow*> earlier = QGuiApplication::topLevelWindows();
    QMetaObject::invokeMethod(plrtest::child("topbar"), "fShowClosePlrMsg");
    QWindow* dialog = nullptr;
    ASSERT_TRUE(uitest::waitFor([&] {
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (!earlier.contains(w) && w->isExposed())
                dialog = w;
        return dialog != nullptr;
    }));
    settleWindows();
    ASSERT_FALSE(dialog->geometry().intersected(display).isEmpty());
    ASSERT_GT(uitest::differingShare(plrwm::grabScreen(display), before, 24), 0.01)
        << "the dialog is not seen";
    closeWindow(dialog);
    // The screen shows the display as it was once the redraw has reached it; the X server tells
    // nothing of it, so the screen is looked at until then (the bound only ends a hang).
    double differing = 1;
    EXPECT_TRUE(uitest::waitFor([&] {
        differing = uitest::differingShare(plrwm::grabScreen(display), before, 24);
        return differing <= 0.005;
    })) << differing;
}

// The windows' places as the screen shows them: Qt's own idea of a window's place can stay
// behind where the window manager put it (a place read while the window manager was still
// framing the window, and no later word from it).
TEST(PlrWindowUnderWm, FourRotationsLeaveTheWindowWhereItWas)
{
    QQuickWindow* window = mainWindow();
    const auto onScreen = [](const QWindow* w) { return zqtest::windowOnScreen(w->winId()); };
    const QRect start = onScreen(window);
    const QPoint centre = start.center();
    for (int orientation : { 1, 2, 3, 0 }) {
        SCOPED_TRACE(orientation);
        plrApplyOrientation(orientation);
        const bool portrait = orientation % 2 == 1;
        ASSERT_TRUE(uitest::waitFor([&] { return (window->width() < window->height()) == portrait; }));
        settleWindows();
        EXPECT_LE(std::abs(onScreen(window).center().x() - centre.x()), 1);
        if (portrait) {
            // The cursor-lock hint of a portrait window stays inside it.
            QMetaObject::invokeMethod(window, "fUiEnableMouseCursorLock", Q_ARG(QVariant, true));
            QWindow* hint = waitForWindow("fullscreenHint");
            ASSERT_TRUE(hint);
            settleWindows();
            const QRect shown = onScreen(hint), around = onScreen(window);
            EXPECT_TRUE(around.contains(shown))
                << shown.x() << " " << shown.width() << " in " << around.x() << " " << around.width();
            if (orientation == 1)
                expectScreen(windowArea(), "wm-portrait-cursor-lock-hint");
            QMetaObject::invokeMethod(window, "fUiEnableMouseCursorLock", Q_ARG(QVariant, false));
            uitest::waitFor([] { return plrwm::topLevelWindow("fullscreenHint") == nullptr; });
        }
    }
    EXPECT_EQ(onScreen(window), start);
}

} // namespace
