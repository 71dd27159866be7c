// A bordered window on the software scene graph at the scales a user's screen gives, as the X
// server shows it: with UiWindowEdges over it, its last column and row are its border like its
// first ones, also after a resize.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <X11/Xlib.h>

#include <memory>

#include "UiTestEnv.h"
#include "common/HangBound.h"
#include "common/screen/Screen.h"

namespace
{

const QColor kBorder(55, 58, 88);
const QColor kContent(27, 30, 56);

const QByteArray kWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import UiWindowEdges 1.0
Window {
    flags: Qt.Window | Qt.FramelessWindowHint
    color: "#1b1e38"
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "#373a58"
    }
    UiWindowEdges {
        anchors.fill: parent
        color: "#373a58"
    }
}
)";

// The primary screen's scale for the scope of a test.
class ScreenScale
{
public:
    explicit ScreenScale(double factor)
    {
        QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), factor);
    }
    ~ScreenScale() { QHighDpiScaling::setScreenFactor(QGuiApplication::primaryScreen(), 1.0); }
};

// Every request the application's X connection sent is done: a grab through another connection
// then shows the frame it flushed.
void syncWithTheXServer()
{
    auto* display = static_cast<Display*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("display"));
    ASSERT_TRUE(display);
    XSync(display, False);
}

// The screen once a frame of the window and the next one show its area alike: after a resize
// the first frames may be drawn before the scene took the new size. Null after the hang bound.
QImage restingScreen(QQuickWindow* window, const QRect& frame)
{
    QElapsedTimer hang;
    hang.start();
    QImage last;
    while (hang.elapsed() < zqtest::hangBoundMs()) {
        if (!uitest::waitForFrameSwap(window))
            return {};
        syncWithTheXServer();
        QImage screen = zqtest::grabScreen();
        if (!last.isNull() && screen.copy(frame) == last.copy(frame))
            return screen;
        last = std::move(screen);
    }
    return {};
}

// What is wrong with the window's edges on the screen (its device pixels): empty when each of
// its first and last columns and rows is the border all along, and its middle is its ground.
std::string edgeFaults(QQuickWindow* window)
{
    const QRect frame = window->handle()->geometry();
    const QImage screen = restingScreen(window, frame);
    if (screen.isNull())
        return "no frame, or no two frames alike on the screen";
    const struct {
        const char* name;
        QRect line;
    } edges[] = {
        { "left", QRect(frame.left(), frame.top(), 1, frame.height()) },
        { "top", QRect(frame.left(), frame.top(), frame.width(), 1) },
        { "right", QRect(frame.right(), frame.top(), 1, frame.height()) },
        { "bottom", QRect(frame.left(), frame.bottom(), frame.width(), 1) },
    };
    std::string faults;
    for (const auto& edge : edges) {
        const int border = zqtest::countColour(screen, edge.line, kBorder);
        const int length = edge.line.width() * edge.line.height();
        if (border != length)
            faults += std::string(edge.name) + " edge: " + std::to_string(length - border) + " of "
                + std::to_string(length) + " pixels not the border; ";
    }
    if (zqtest::countColour(screen, QRect(frame.center(), QSize(1, 1)), kContent) != 1)
        faults += "middle not the ground";
    return faults.empty()
        ? faults
        : faults + " (window " + std::to_string(frame.width()) + "x" + std::to_string(frame.height())
            + " device pixels at " + std::to_string(window->devicePixelRatio()) + ")";
}

// Scales with a size (logical pixels) whose device size goes on beyond its whole logical pixels
// at the right and the bottom (by up to two device pixels at 175 percent), and a second such
// size it is resized to; and whole pixels, where the scene graph draws every edge itself.
struct Case {
    const char* name;
    double scale;
    QSize size, resized;
};
const Case kCases[] = {
    // Xvfb at 100 dots per inch, and the player's first-start size on its 800x600 screen.
    { "100 dpi", 100.1 / 96, QSize(614, 360), QSize(651, 383) },
    { "125 percent", 1.25, QSize(613, 359), QSize(701, 419) },
    { "175 percent", 1.75, QSize(611, 359), QSize(699, 417) },
    { "whole pixels", 1.0, QSize(614, 360), QSize(651, 383) },
};

TEST(UiWindowEdges, TheLastColumnAndRowAreTheBorderAtEveryScaleAndAfterAResize)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ScreenScale scale(c.scale);
        QString errors;
        std::unique_ptr<QObject> object(uitest::create("qrc:/edges.qml", {}, &errors, kWindow));
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        ASSERT_TRUE(window) << errors.toStdString();
        ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        window->setGeometry(QRect(QPoint(20, 20), c.size));
        window->show();
        ASSERT_TRUE(uitest::waitFor([&] { return window->isExposed(); }));
        EXPECT_EQ(edgeFaults(window), "");

        window->resize(c.resized);
        // The native window takes the size at once; the scene draws at it once the window system's
        // answer reached the window (its own size changed): a frame drawn before is the old size.
        ASSERT_TRUE(uitest::waitFor([&] {
            return window->handle()->geometry().size() == c.resized * c.scale && window->size() != c.size;
        }));
        EXPECT_EQ(edgeFaults(window), "") << "resized";
    }
}

} // namespace
