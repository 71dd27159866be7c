// Real keys and clicks on an X server (injected with XTest) reach the UI callbacks the same way
// the message tables say; the keyboard layout is read from the server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <memory>
#include <vector>

#include "UiCallbackRecorder.h"
#include "UiTestEnv.h"
#include "ui/Ui.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// Injects input through a connection of its own, as another client (like xdotool) would.
class Injector
{
public:
    // A null name makes Xlib take the display from the DISPLAY environment variable. If the
    // connection fails, display_ stays null, and since the injecting methods pass it to Xlib
    // unchecked, ok() has to be asked before the first of them is called.
    Injector()
        : display_(XOpenDisplay(nullptr))
    {
    }
    ~Injector()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }

    // The symbol is turned into the keycode of the key that carries it, so sym chooses a key and
    // not a character: with Shift held, XK_2 still presses the digit key. Xlib buffers requests,
    // and without the flush the event could stay in this connection's buffer while the test waits
    // on Qt's connection.
    void key(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, sym), down, CurrentTime);
        XFlush(display_);
    }
    void tap(KeySym sym)
    {
        key(sym, true);
        key(sym, false);
    }
    void moveTo(int x, int y)
    {
        // Screen -1 means the screen the pointer is on. The coordinates count from the root
        // window's corner, so callers add the window's origin.
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XFlush(display_);
    }
    void button(unsigned number, bool down)
    {
        XTestFakeButtonEvent(display_, number, down, CurrentTime);
        XFlush(display_);
    }

private:
    Display* display_;
};

class X11Input : public testing::Test
{
protected:
    void SetUp() override
    {
        uitest::recordCallbacks();
        ASSERT_TRUE(inject.ok());
        window.setGeometry(100, 120, 320, 200);
        window.show();
        window.requestActivate();
        // The server maps and activates the window asynchronously; keys injected earlier would go
        // to whichever window had the focus.
        ASSERT_TRUE(uitest::waitFor([&] { return window.isExposed() && window.isActive(); }));
        ASSERT_TRUE(zqtest::runQueued()); // the activation's own events
    }

    // Injected input travels through the server and comes back as events later, so the tests wait
    // for a number of recorded calls instead of reading the recorder at once.
    template <class Done> bool arrive(Done done) { return uitest::waitFor(done); }

    QWindow window;
    Injector inject;
};

TEST_F(X11Input, TypedKeysReachTheKeyCallback)
{
    EXPECT_FALSE(uitest::calls().activations.empty() || !uitest::calls().activations.back())
        << "the window was activated";
    uitest::calls().keys.clear();
    inject.tap(XK_a);
    ASSERT_TRUE(arrive([] { return uitest::calls().keys.size() >= 2; }));
    EXPECT_EQ(uitest::calls().keys[0].action, 1);
    EXPECT_EQ(uitest::calls().keys[0].keyIndex, 45u);
    EXPECT_FALSE(uitest::calls().keys[0].repeat);
    EXPECT_EQ(uitest::calls().keys[1].action, 2);
    EXPECT_EQ(uitest::calls().keys[1].keyIndex, 45u);

    uitest::calls().keys.clear();
    inject.key(XK_Control_L, true);
    inject.key(XK_Shift_L, true);
    inject.tap(XK_2);
    inject.key(XK_Shift_L, false);
    inject.key(XK_Control_L, false);
    // Six calls in the order of injection: Ctrl down, Shift down, 2 down, 2 up, Shift up, Ctrl up.
    // Index 2 is therefore the press of the digit, whose key index is 35 for 0 plus 2, so 37.
    ASSERT_TRUE(arrive([] { return uitest::calls().keys.size() >= 6; }));
    const uitest::KeyCall& two = uitest::calls().keys[2];
    EXPECT_EQ(two.action, 1);
    EXPECT_EQ(two.keyIndex, 37u) << "the digit key, whatever the shifted symbol";
    EXPECT_TRUE(two.ctrl);
    EXPECT_TRUE(two.shift);
    EXPECT_FALSE(two.alt);
    EXPECT_EQ(uitest::calls().keys[0].keyIndex, 6u) << "Ctrl";
    EXPECT_TRUE(uitest::calls().keys[0].ctrl) << "a modifier's own press already shows it held";

    uitest::calls().keys.clear();
    inject.key(XK_Super_R, true);
    inject.tap(XK_l);
    inject.key(XK_Super_R, false);
    ASSERT_TRUE(arrive([] { return uitest::calls().keys.size() >= 4; }));
    EXPECT_EQ(uitest::calls().keys[0].keyIndex, 71u) << "the right Windows key is WinCmd too";
    EXPECT_EQ(uitest::calls().keys[1].keyIndex, 56u);
    EXPECT_TRUE(uitest::calls().keys[1].win);

    uitest::calls().keys.clear();
    inject.key(XK_Alt_L, true);
    inject.tap(XK_F4);
    inject.key(XK_Alt_L, false);
    ASSERT_TRUE(arrive([] { return uitest::calls().keys.size() >= 4; }));
    // F1 is 90, so F4 is 93; the call at index 0 is the press of Alt.
    EXPECT_EQ(uitest::calls().keys[1].keyIndex, 93u);
    EXPECT_TRUE(uitest::calls().keys[1].alt);
}

TEST_F(X11Input, ClicksAndMovesReachTheMouseCallbackInClientPixels)
{
    QPoint origin = window.mapToGlobal(QPoint(0, 0));
    inject.moveTo(origin.x() + 30, origin.y() + 40);
    ASSERT_TRUE(arrive([] { return !uitest::calls().mice.empty(); }));
    EXPECT_EQ(uitest::calls().mice.back().event, 3);
    EXPECT_EQ(uitest::calls().mice.back().x, 30);
    EXPECT_EQ(uitest::calls().mice.back().y, 40);

    struct Click {
        unsigned button;
        int down, up;
    };
    // X button numbers with the event codes expected for press and release. Numbers 4 to 7 are
    // left out because X uses them for the wheel.
    const Click clicks[] = { { 1, 4, 5 }, { 2, 6, 7 }, { 3, 8, 9 }, { 8, 10, 11 }, { 9, 12, 13 } };
    for (const Click& click : clicks) {
        uitest::calls().mice.clear();
        inject.button(click.button, true);
        inject.button(click.button, false);
        ASSERT_TRUE(arrive([] { return uitest::calls().mice.size() >= 2; })) << "button " << click.button;
        EXPECT_EQ(uitest::calls().mice[0].event, click.down) << "button " << click.button;
        EXPECT_EQ(uitest::calls().mice[1].event, click.up) << "button " << click.button;
        EXPECT_EQ(uitest::calls().mice[0].x, 30);
        EXPECT_EQ(uitest::calls().mice[0].y, 40);
        // An extra button's release names the button in its wParam, so only the next plain
        // move ends the capture.
        if (click.button < 8)
            EXPECT_EQ(uiHostGetCapture(), 0u) << "released with nothing held";
        else
            EXPECT_EQ(uiHostGetCapture(), window.winId());
    }
    inject.moveTo(origin.x() + 31, origin.y() + 40);
    ASSERT_TRUE(arrive([] { return uitest::calls().mice.back().event == 3; }));
    EXPECT_EQ(uiHostGetCapture(), 0u);

    // Dragging out of the window keeps reporting, left and above as negative coordinates.
    uitest::calls().mice.clear();
    inject.button(1, true);
    // With the window at 100,120 this is the screen point 80,110: outside the window but still on
    // the screen. The held button keeps the pointer's events coming to the window.
    inject.moveTo(origin.x() - 20, origin.y() - 10);
    ASSERT_TRUE(arrive([] { return uitest::calls().mice.size() >= 2; }));
    EXPECT_EQ(uitest::calls().mice.back().event, 3);
    EXPECT_EQ(uitest::calls().mice.back().x, -20);
    EXPECT_EQ(uitest::calls().mice.back().y, -10);
    EXPECT_EQ(uiHostGetCapture(), window.winId());
    inject.button(1, false);
    ASSERT_TRUE(arrive([] { return uitest::calls().mice.back().event == 5; }));
    EXPECT_EQ(uiHostGetCapture(), 0u);
}

TEST(X11Layout, TheServersLayoutNamesThePunctuationKeysAtEveryCall)
{
    // QProcess::execute waits for the program and returns its exit code, or a negative number when
    // it could not start or crashed, so just 0 counts as switched.
    auto setLayout = [](const char* layout) {
        return QProcess::execute("setxkbmap", { "-display", qgetenv("DISPLAY"), layout }) == 0;
    };
    ASSERT_TRUE(setLayout("us"));
    EXPECT_EQ(uiGetKeyDisplayName(116), ";");
    EXPECT_EQ(uiGetKeyDisplayName(122), "`");
    ASSERT_TRUE(setLayout("de"));
    EXPECT_EQ(uiGetKeyDisplayName(116), "\u00F6") << "a layout switch shows at once";
    EXPECT_EQ(uiGetKeyDisplayName(122), "^");
    // A German keyboard has Z where the US one has Y, so a lookup by US position would give y
    // here.
    EXPECT_EQ(uiGetLayoutText('Z'), "z");
    // The layout belongs to the server and outlasts this test, so it is put back for whatever uses
    // the display next.
    ASSERT_TRUE(setLayout("us"));
}

} // namespace
