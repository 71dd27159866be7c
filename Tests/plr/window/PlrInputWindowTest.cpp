// The input window's procedure fed with messages: what reaches the macro tap, Esc and Alt+F4,
// mouse capture and positions, raw input, the resize band, text commands and drops.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>

#include "PlrWindowTestEnv.h"
#include "UiTestEnv.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "plr/core/PlrContext.h"
#include "plr/window/input/PlrDrop.h"
#include "plr/window/input/PlrIme.h"
#include "plr/window/input/PlrInputWindow.h"
#include "plr/window/input/PlrUiFilter.h"
#include "ui/UiFakeFileChooser.h"
#include "ui/host/UiHost.h"
#include "ui/input/UiMsgTranslator.h"

namespace
{

// Key codes for the wParam of key messages. The tap recorder reports the same numbers, so the
// tests compare against these constants directly.
constexpr uint32_t VK_BACK = 0x08, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_A = 0x41, VK_F4 = 0x73;

// Runs each test on a real 800x500 main window with an 800x450 input window inside it. The tests
// do not wait for the window system to deliver input: they call plrInputWindowProc themselves, so
// what the tap recorded can be checked as soon as the call returns.
class InputWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(imapLibInitForTests(), 0);
        main.window()->resize(800, 500);
        main.window()->show();
        // The main window has to be on screen before its winId() is used as the parent of the
        // input window.
        ASSERT_TRUE(uitest::waitFor([&] { return main.window()->isExposed(); }));
        ASSERT_EQ(plrCreateInputWindow(main.window()->winId(), 0, 0, 800, 450), 0);
        plrShowInputWindow();
        hwnd = plrGetInputWindowHandle();
        ASSERT_NE(hwnd, 0u);
        // The window system applies the geometry in its own time. The rect is cached below and
        // added to every client position in mouse(), so reading it before it settles would shift
        // the screen positions of all later messages.
        ASSERT_TRUE(uitest::waitFor([] { return plrInputWindowScreenRect().size() == QSize(800, 450); }));
        rect = plrInputWindowScreenRect();
    }
    void TearDown() override
    {
        PlrMainContext& ctx = plrCtx();
        // plrCtx() is shared by all the tests in the process, so whatever a test changed here has
        // to be put back or the next one starts with it.
        ctx.gui.fullscreen = ctx.gui.mouseCursorLocked = ctx.gui.imeComposing = false;
        // The candidate window test expects 0.3 as its starting value, while the left click test
        // leaves 0.25 behind.
        ctx.gui.imeCandidateX = 0.3;
        ctx.gui.imeCandidateY = 0.7;
        setState(Initializing);
        plrInputWindowLetGo(); // no button left held for the next test
        imapLibFini();
        // The key flags belong to the host, not to the fixture. The Alt+F4 test ends with Alt
        // still down, which would turn the next test's typing into a modified key press.
        uiHostSetKeyDown(VK_CONTROL, false);
        uiHostSetKeyDown(VK_MENU, false);
    }

    static int imapLibInitForTests()
    {
        // Set before imapLibInit, which gets a 1600x900 area and the input window's own 800x450
        // one, a factor of two between them.
        imapSetTimerThreadEnabled(false);
        return imapLibInit(&plrCtx().start.input, 1600, 900, 0, 0, 800, 450);
    }
    static void setState(PlrState state)
    {
        // plrSetState is called with stateLock held; the helper takes the lock so that the tests
        // need not.
        std::lock_guard lock(plrCtx().locked.stateLock);
        plrSetState(state);
    }

    // Builds a message for the input window. The screen point ptX and ptY keeps its default here;
    // mouse() fills it in.
    UiMsg msg(uint32_t id, uintptr_t wParam = 0, intptr_t lParam = 0) const
    {
        UiMsg m;
        m.hwnd = hwnd;
        m.message = id;
        m.wParam = wParam;
        m.lParam = lParam;
        return m;
    }
    // Gives the position twice, as a real message does: relative to the window in lParam and on
    // the screen in ptX and ptY. With the window at (30, 40), client (100, 100) becomes screen
    // (130, 140). Negative client positions are allowed, for a pointer left of or above the
    // window.
    UiMsg mouse(uint32_t id, int x, int y, uintptr_t flags = 0) const
    {
        UiMsg m = msg(id, flags, uiMakeLParam(x, y));
        m.ptX = rect.left() + x;
        m.ptY = rect.top() + y;
        return m;
    }
    void key(uint32_t vk, bool down) { plrInputWindowProc(msg(down ? WM_KEYDOWN : WM_KEYUP, vk)); }
    // Sends one WM_CHAR for each UTF-16 unit, so a character outside the basic plane arrives as
    // two messages: U+1F600 comes as 0xD83D and then 0xDE00.
    void chars(const std::u16string& text)
    {
        for (char16_t unit : text)
            plrInputWindowProc(msg(WM_CHAR, unit));
    }

    // Declared first and so destroyed last: the recorder goes before the windows do, and both go
    // after TearDown has closed the mapping library.
    plrtest::WindowFixture main;
    plrtest::TapRecorder taps;
    UiHwnd hwnd = 0;
    QRect rect;
};

// The main window hands its focus on to the input window unless a modal window keeps it from the
// main window, one of the whole application or one the main window owns: that one gets the focus.
// A modal window of another window leaves the hand-over alone.
TEST_F(InputWindow, TheFocusHandOverLeavesTheFocusToAModalWindowOverTheMainWindow)
{
    // A window unrelated to the main one. It holds the focus before each hand-over and is the
    // owner in the cases where the main window is not.
    QWindow other;
    other.resize(100, 50);
    other.show();
    // The owner matters only for window modality, which blocks the owner's side alone. Application
    // modality blocks the main window whoever owns the modal window, which is why the second case
    // keeps the focus without being owned by it.
    const struct {
        const char* name;
        Qt::WindowModality modality;
        bool ownedByMain;
        bool keepsFocus;
    } cases[] = {
        { "not modal", Qt::NonModal, true, false },
        { "modal for the application, owned by another window", Qt::ApplicationModal, false, true },
        { "modal for the main window", Qt::WindowModal, true, true },
        { "modal for another window", Qt::WindowModal, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass only, so a modal window of one case is gone before the next case
        // starts.
        QWindow modal;
        modal.setModality(c.modality);
        modal.setTransientParent(c.ownedByMain ? main.window() : &other);
        modal.resize(100, 50);
        modal.show();
        ASSERT_TRUE(uitest::waitFor([&] { return modal.isExposed(); }));
        // Showing the modal window may already have given it the focus. Moving the focus away
        // first makes sure that where it ends up is the work of plrSetInputWindowFocus().
        other.requestActivate();
        ASSERT_TRUE(uitest::waitFor([&] { return QGuiApplication::focusWindow() == &other; }));
        plrSetInputWindowFocus();
        const auto focused = [] { return QGuiApplication::focusWindow(); };
        // The focus moves asynchronously and there may be no focus window for a moment, hence the
        // wait and the null check before winId().
        EXPECT_TRUE(uitest::waitFor([&] {
            return c.keepsFocus ? focused() == &modal : focused() && focused()->winId() == hwnd;
        })) << (focused() ? focused()->title().toStdString() : "no window")
            << " has the focus";
    }
}

// ---- A modal window over the main window ------------------------------------------------

// The window system's messages around a modal question arrive in any order: the focus handed to
// the main window or to the input window, the main window activated under the question (a click
// beside it, a focus set on a child window) or left. From the question's blocking (WM_ENABLE
// off) to its answer (WM_ENABLE on) none of the user's input reaches the tap, whatever came
// before it, and key mapping stays paused; once answered, mapping comes back with the window's
// activation, in either order.
class ModalQuestion : public InputWindow
{
protected:
    void SetUp() override
    {
        InputWindow::SetUp();
        // toMain() addresses its messages to this handle, so it must be set before the first of
        // them.
        plrCtx().objects.mainWindowHandle = main.window()->winId();
        toMain(WM_ACTIVATE, WA_ACTIVE);
        // Mapping must be running before the question comes, or the checks that it is paused would
        // pass without anything having paused it.
        imapSetState(2);
    }
    void TearDown() override
    {
        // Unblocks the main window in case the test ended under a question. This has to come
        // before the handle is cleared, because toMain() reads the handle from the context.
        toMain(WM_ENABLE, 1);
        plrCtx().objects.mainWindowHandle = 0;
        InputWindow::TearDown();
    }

    void toMain(uint32_t id, uintptr_t wParam = 0)
    {
        UiMsg m = msg(id, wParam);
        m.hwnd = plrCtx().objects.mainWindowHandle;
        plrFilterMainWindowMessage(m);
    }
    // Every kind of the user's input, at the input window and through the main window's keys.
    void everyInput()
    {
        // Each press is followed by its release, so no button is held when this returns and it can
        // be called again and again from the same starting point.
        plrInputWindowProc(mouse(WM_MOUSEMOVE, 100, 100));
        plrInputWindowProc(mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON));
        plrInputWindowProc(mouse(WM_MOUSEMOVE, 120, 100, MK_LBUTTON));
        plrInputWindowProc(mouse(WM_LBUTTONUP, 120, 100));
        plrInputWindowProc(mouse(WM_RBUTTONDOWN, 100, 100, MK_RBUTTON));
        plrInputWindowProc(mouse(WM_RBUTTONUP, 100, 100));
        // Wheel messages carry the screen position in lParam, unlike the other mouse messages, so
        // the window's origin is added: this is (5, 5) inside the window. The high word of wParam
        // is the wheel step.
        plrInputWindowProc(
            msg(WM_MOUSEWHEEL, uintptr_t(120) << 16, uiMakeLParam(rect.left() + 5, rect.top() + 5)));
        key(VK_A, true);
        key(VK_A, false);
        chars(u"a");
        // The same key once more, now as if the main window had the focus: it goes through the
        // main window's filter instead of the input window's procedure.
        UiMsg viaMain = msg(WM_KEYDOWN, VK_A);
        viaMain.hwnd = plrCtx().objects.mainWindowHandle;
        plrFilterMainWindowMessage(viaMain);
        viaMain.message = WM_KEYUP;
        plrFilterMainWindowMessage(viaMain);
    }
    bool nothingReached()
    {
        // All three lists are read under one lock, so the answer holds for a single moment.
        std::lock_guard lock(taps.mutex);
        return taps.keys.empty() && taps.mice.empty() && taps.texts.empty();
    }
    // Drops what was recorded so far, so that the next check sees only the input sent after it.
    void forget()
    {
        std::lock_guard lock(taps.mutex);
        taps.keys.clear();
        taps.mice.clear();
        taps.texts.clear();
    }
};

// Runs the whole question, from block to answer, once for each of the 24 orders in which the four
// events can come. All kinds of input are tried right after the block and again after each event,
// since a single event that lifted the pause early would be enough to let input through.
TEST_F(ModalQuestion, NoInputReachesTheGuestUntilTheQuestionIsAnsweredWhateverTheFocusDoes)
{
    setState(Ready);
    imapSetState(3); // a guest text field: typed text goes on as text
    struct Event {
        const char* name;
        uint32_t id;
        uintptr_t wParam;
    };
    const std::vector<Event> events = {
        { "inactive", WM_ACTIVATE, WA_INACTIVE },
        { "active", WM_ACTIVATE, WA_ACTIVE },
        { "click-active", WM_ACTIVATE, WA_CLICKACTIVE },
        { "focus", WM_SETFOCUS, 0 },
    };
    // Has to start sorted: std::next_permutation returns false once it wraps round to the sorted
    // order, so starting elsewhere would skip the orders before it.
    std::vector<size_t> order = { 0, 1, 2, 3 };
    do {
        std::string trace;
        for (size_t i : order)
            trace += std::string(" ") + events[i].name;
        SCOPED_TRACE("blocked, then" + trace);
        forget();
        toMain(WM_ENABLE, 0);
        everyInput();
        EXPECT_TRUE(nothingReached()) << "right after the question showed";
        for (size_t i : order) {
            toMain(events[i].id, events[i].wParam);
            // The hand-over of the focus is tried after each event too, because it must not reopen
            // the way for input while the question is up.
            plrSetInputWindowFocus();
            everyInput();
            EXPECT_TRUE(nothingReached()) << "after " << events[i].name;
            EXPECT_EQ(imapGetState(), IMAP_STATE_OFF) << "key mapping runs after " << events[i].name;
        }
        // The answer: the question hides, then the window system moves the focus back, in either
        // order with the unblocking. Mapping resumes only once both allow it.
        bool activeLast = true;
        // The last activation message in the order decides; WM_SETFOCUS does not count. With
        // "active, click-active, inactive, focus" the window ends up inactive, so unblocking alone
        // must not resume the mapping. With "inactive, focus, active, click-active" it ends up
        // active and unblocking is enough. The initial true never survives, as each order contains
        // activations.
        for (size_t i : order)
            if (events[i].id == WM_ACTIVATE)
                activeLast = events[i].wParam != WA_INACTIVE;
        toMain(WM_ENABLE, 1);
        EXPECT_EQ(imapGetState() != IMAP_STATE_OFF, activeLast);
        // Leaving and entering again brings every order to the same end, an active and unblocked
        // window, so mapping must run now and the next pass starts from a known state.
        toMain(WM_ACTIVATE, WA_INACTIVE);
        toMain(WM_ACTIVATE, WA_ACTIVE);
        EXPECT_NE(imapGetState(), IMAP_STATE_OFF);
        forget();
        everyInput();
        // Taken only after everyInput() and held to the end of this pass. It is released before
        // the loop condition runs, so forget() can take the mutex in the next pass.
        std::lock_guard lock(taps.mutex);
        EXPECT_FALSE(taps.mice.empty()) << "a click after the answer reaches the guest";
        EXPECT_FALSE(taps.keys.empty());
    } while (std::next_permutation(order.begin(), order.end()));
}

// The window system's side: a modal window blocks the main window the moment it shows, before
// any of its mapping or focus events, and lets it go when it hides or is destroyed shown.
TEST_F(ModalQuestion, AModalWindowBlocksTheMainWindowFromItsShowToItsHide)
{
    // Here the messages come from the window system itself: showing and hiding a real modal window
    // has to block and unblock the main window through this filter, without toMain().
    PlrNativeEventFilter filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    // Both ways for a question to end. The second pass also depends on the first one having
    // unblocked the main window.
    for (const bool destroyed : { false, true }) {
        SCOPED_TRACE(destroyed ? "destroyed while shown" : "hidden");
        auto question = std::make_unique<QWindow>();
        question->setModality(Qt::ApplicationModal);
        question->setTransientParent(main.window());
        question->resize(200, 100);
        question->show();
        // Checked without waiting for exposure or focus, since the block must already be in place
        // when show() returns. Input arriving in that gap would otherwise still go to the guest.
        EXPECT_TRUE(plrMainWindowBlocked());
        EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
        plrInputWindowProc(mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON));
        plrInputWindowProc(mouse(WM_LBUTTONUP, 100, 100));
        EXPECT_TRUE(nothingReached());
        if (destroyed)
            question.reset();
        else
            question->hide();
        EXPECT_FALSE(plrMainWindowBlocked());
    }
    QCoreApplication::instance()->removeNativeEventFilter(&filter);
}

// Keys typed on the boot screen are held for the guest; those typed while a question is up
// are not: they were the question's.
TEST_F(ModalQuestion, KeysHeldForTheGuestSkipThoseTypedUnderTheQuestion)
{
    // Finds the QWindow behind the native handle. handle() is tested first because winId() creates
    // a native window for a QWindow that has none yet, which a mere search should not do.
    QWindow* input = nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == hwnd)
            input = w;
    ASSERT_TRUE(input);
    // With the input window hidden, a key typed at the main window is one that would be kept for
    // later instead of being passed on.
    input->hide();
    toMain(WM_ENABLE, 0);
    UiMsg typed = msg(WM_KEYDOWN, VK_A);
    typed.hwnd = plrCtx().objects.mainWindowHandle;
    EXPECT_TRUE(plrFilterMainWindowMessage(typed)) << "taken, and dropped";
    toMain(WM_ENABLE, 1);
    // Sent after the unblocking, so a block still in force cannot be what stops the key. Had the
    // key been queued under the question, it would show up in the tap here.
    plrInputWindowSendHeldKeys();
    EXPECT_TRUE(nothingReached());
}

// A button held on the game when the question comes is let go where the pointer was last, as
// the user would have: the guest lifts its touch, and the next click is a press of its own. A
// button already released is not released again, and the user's own release under the question
// reaches nothing.
TEST_F(ModalQuestion, ButtonsHeldWhenTheQuestionComesAreLetGoWhereThePointerWas)
{
    setState(Ready);
    // Sets up four different situations: left pressed at (100, 100) and dragged, right pressed at
    // (150, 120), the second extra button pressed and released at (160, 130). When the question
    // comes, left and right are held and the pointer was last seen at (160, 130).
    plrInputWindowProc(mouse(WM_LBUTTONDOWN, 100, 100, MK_LBUTTON));
    plrInputWindowProc(mouse(WM_MOUSEMOVE, 150, 120, MK_LBUTTON));
    plrInputWindowProc(mouse(WM_RBUTTONDOWN, 150, 120, MK_LBUTTON | MK_RBUTTON));
    plrInputWindowProc(mouse(WM_XBUTTONDOWN, 160, 130, uintptr_t(XBUTTON2) << 16 | MK_XBUTTON2));
    // The high word says which button changed, the low word which ones are held. Only the left one
    // is named here, yet the right one must be released too: what counts is the presses and
    // releases seen, not the flags of the last message.
    plrInputWindowProc(mouse(WM_XBUTTONUP, 160, 130, uintptr_t(XBUTTON2) << 16 | MK_LBUTTON));
    forget();
    toMain(WM_ENABLE, 0);
    {
        std::lock_guard lock(taps.mutex);
        // Exactly two releases: none for the extra button, which was let go before the question.
        ASSERT_EQ(taps.mice.size(), 2u);
        EXPECT_EQ(taps.mice[0].message, int(WM_LBUTTONUP));
        EXPECT_EQ(taps.mice[1].message, int(WM_RBUTTONUP));
        // Both releases carry the last pointer position, not the places where the buttons were
        // pressed.
        for (const auto& release : taps.mice) {
            EXPECT_EQ(release.x, 160);
            EXPECT_EQ(release.y, 130);
        }
    }
    // The mouse capture ends with the held buttons, so the question can get the mouse.
    EXPECT_EQ(uiHostGetCapture(), 0u);
    EXPECT_TRUE(imapGuestInputHeld());
    forget();
    // The user's real release arrives late, under the question. Blocking a second time then shows
    // that no button is still remembered as held: a leftover would be released again and reach the
    // tap.
    plrInputWindowProc(mouse(WM_LBUTTONUP, 170, 130));
    toMain(WM_ENABLE, 1);
    EXPECT_FALSE(imapGuestInputHeld());
    toMain(WM_ENABLE, 0);
    EXPECT_TRUE(nothingReached());
}

// A file dropped on the game under a question is not taken: the window system releases it.
TEST_F(ModalQuestion, ADropUnderTheQuestionIsLeftToTheWindowSystem)
{
    toMain(WM_ENABLE, 0);
    // The handle belongs to whoever takes the drop. A false return leaves it with the caller, so
    // the file count is still 1, and the test has to finish the drop itself.
    UiDrop drop = uiMakeDrop({ "/nonexistent/Game.apk" });
    EXPECT_FALSE(plrInputWindowProc(msg(WM_DROPFILES, drop)));
    EXPECT_EQ(uiDragQueryFileCount(drop), 1u) << "not released by the window";
    uiDragFinish(drop);
}

// While text is edited, in state 3, Backspace and Enter reach the guest as text commands made from
// their WM_CHAR, with dl=1 and en=1. Passing the keys on as well would hand the guest the same
// edit twice. In state 2 there are no text commands and the keys are the only way.
TEST_F(InputWindow, KeysGoToTheTapExceptBackspaceAndEnterWhileEditingText)
{
    struct Case {
        int state;
        uint32_t vk;
        bool forwarded;
    };
    // clang-format off
    const Case cases[] = {
        { 2, VK_A, true }, { 2, VK_BACK, true }, { 2, VK_RETURN, true },
        { 3, VK_A, true }, { 3, VK_BACK, false }, { 3, VK_RETURN, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        imapSetState(c.state);
        taps.keys.clear();
        key(c.vk, true);
        key(c.vk, false);
        std::vector<std::pair<int, bool>> expected;
        if (c.forwarded)
            expected = { { int(c.vk), true }, { int(c.vk), false } };
        EXPECT_EQ(taps.keys, expected) << "state " << c.state << " key " << c.vk;
    }
}

// Esc is decided in steps: full screen with its setting on takes it first, then a locked cursor
// with its setting on, and otherwise the guest gets it. In the fourth case the cursor is locked
// but its setting is off, so the press is forwarded and the lock stays. In the fifth the cursor
// setting is on, but there is no lock to undo, so the press is forwarded as well.
TEST_F(InputWindow, EscapeLeavesFullScreenOrUnlocksTheCursorBeforeTheGuestSeesIt)
{
    setState(Ready);
    PlrMainContext& ctx = plrCtx();
    struct Case {
        bool fullscreen, locked, escFullscreen, escCursor;
        bool downForwarded;
        const char* backendCall; // "" for none
        bool lockedAfter;
    };
    // clang-format off
    const Case cases[] = {
        { true, false, true, true, false, "onFullscreenClicked", false },
        { true, true, true, true, false, "onFullscreenClicked", true }, // full screen first, lock kept
        { false, true, true, true, false, "", false },
        { false, true, true, false, true, "", true },
        { true, false, false, true, true, "", false },
        { false, false, true, true, true, "", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        // TearDown does not restore these settings, so a test that depends on one has to set it
        // itself, as the next test does.
        confSetBool("wyr.enable_esc_fullscreen", c.escFullscreen);
        confSetBool("wyr.enable_esc_mousecursor", c.escCursor);
        ctx.gui.fullscreen = c.fullscreen;
        ctx.gui.mouseCursorLocked = c.locked;
        main.backend().calls.clear();
        taps.keys.clear();
        key(VK_ESCAPE, true);
        key(VK_ESCAPE, false);
        std::vector<std::pair<int, bool>> expected;
        if (c.downForwarded)
            expected.push_back({ int(VK_ESCAPE), true });
        // The release is expected even when the press was taken, so a guest that saw an earlier
        // press never ends up with Esc stuck down.
        expected.push_back({ int(VK_ESCAPE), false });
        SCOPED_TRACE(testing::Message() << "fullscreen " << c.fullscreen << " locked " << c.locked);
        EXPECT_EQ(taps.keys, expected) << "the release always reaches the guest";
        // The whole call list is compared, so a second full-screen call would fail as well as a
        // missing one.
        EXPECT_EQ(main.backend().calls.join(","), c.backendCall);
        EXPECT_EQ(ctx.gui.mouseCursorLocked, c.lockedAfter);
    }
}

TEST_F(InputWindow, EscapeInFullScreenIsTakenEvenBeforeTheGuestIsReady)
{
    // The state is not set here: TearDown leaves Initializing behind for every following test.
    confSetBool("wyr.enable_esc_fullscreen", true);
    plrCtx().gui.fullscreen = true;
    key(VK_ESCAPE, true);
    EXPECT_TRUE(taps.keys.empty());
    EXPECT_TRUE(main.backend().calls.isEmpty()) << "full screen is left only when Ready";
}

TEST_F(InputWindow, AltF4AsksBeforeClosingAndOtherSystemKeysGoToTheGuest)
{
    // Alt+F4 arrives as a WM_SYSKEYDOWN for F4 while the host reports Alt as down; the message
    // itself names only F4.
    uiHostSetKeyDown(VK_MENU, true);
    plrInputWindowProc(msg(WM_SYSKEYDOWN, VK_F4));
    // The only effect is the call that opens the question. Nothing is closed, and F4 does not
    // reach the guest.
    EXPECT_EQ(main.qmlCalls(), QStringList { "fShowClosePlrMsg()" });
    EXPECT_TRUE(taps.keys.empty());
    // System key messages are recorded like ordinary ones, a plain press and release of A.
    plrInputWindowProc(msg(WM_SYSKEYDOWN, VK_A));
    plrInputWindowProc(msg(WM_SYSKEYUP, VK_A));
    std::vector<std::pair<int, bool>> expected = { { int(VK_A), true }, { int(VK_A), false } };
    EXPECT_EQ(taps.keys, expected);
}

// For moves and the three main buttons the tap's code is the message number itself, such as 512
// for WM_MOUSEMOVE. The extra buttons share one pair of messages, so they get codes of their own
// from the button in the high word: 1 and 2 for the first button's release and press, 3 and 4 for
// the second's.
TEST_F(InputWindow, MouseMessagesCarryPixelsPercentAndTheTapsCodes)
{
    struct Case {
        uint32_t id;
        uintptr_t wParam;
        int code;
    };
    // clang-format off
    const Case cases[] = {
        { WM_MOUSEMOVE, 0, 512 },
        { WM_LBUTTONDOWN, MK_LBUTTON, 513 },
        { WM_LBUTTONUP, 0, 514 },
        { WM_RBUTTONDOWN, MK_RBUTTON, 516 },
        { WM_RBUTTONUP, 0, 517 },
        { WM_MBUTTONDOWN, MK_MBUTTON, 519 },
        { WM_MBUTTONUP, 0, 520 },
        { WM_XBUTTONUP, XBUTTON1 << 16, 1 },
        { WM_XBUTTONDOWN, XBUTTON1 << 16, 2 },
        { WM_XBUTTONUP, XBUTTON2 << 16, 3 },
        { WM_XBUTTONDOWN, XBUTTON2 << 16, 4 },
    };
    // clang-format on
    for (const Case& c : cases) {
        taps.mice.clear();
        // The middle of the 800x450 window, so both percentages come out as 50: 400 / 800 and 225
        // / 450.
        plrInputWindowProc(mouse(c.id, 400, 225, c.wParam));
        ASSERT_EQ(taps.mice.size(), 1u) << c.id;
        EXPECT_EQ(taps.mice[0].message, c.code);
        EXPECT_EQ(taps.mice[0].x, 400);
        EXPECT_EQ(taps.mice[0].y, 225);
        EXPECT_FLOAT_EQ(taps.mice[0].xPercent, 50.0f);
        EXPECT_FLOAT_EQ(taps.mice[0].yPercent, 50.0f);
    }
    taps.mice.clear();
    plrInputWindowProc(mouse(WM_XBUTTONDOWN, 1, 1, 3u << 16));
    EXPECT_TRUE(taps.mice.empty()) << "a third extra button is not passed on";
    // lParam packs each coordinate into 16 bits, so -5 travels as 0xFFFB. Read back without its
    // sign it would be 65531, far to the right of the window.
    plrInputWindowProc(mouse(WM_MOUSEMOVE, -5, -7));
    ASSERT_EQ(taps.mice.size(), 1u);
    EXPECT_EQ(taps.mice[0].x, -5) << "client positions are signed";
    EXPECT_EQ(taps.mice[0].y, -7);
}

// The capture depends on the flags in wParam, not on the release message: as long as any flag is
// set it stays, and the first message with none ends it. It keeps a drag coming to this window
// after the pointer has left it.
TEST_F(InputWindow, TheCaptureLastsUntilAMessageComesWithNothingHeld)
{
    plrInputWindowProc(mouse(WM_LBUTTONDOWN, 10, 10, MK_LBUTTON));
    EXPECT_EQ(uiHostGetCapture(), hwnd);
    plrInputWindowProc(mouse(WM_MOUSEMOVE, 20, 20, MK_LBUTTON));
    EXPECT_EQ(uiHostGetCapture(), hwnd) << "moving with the button held keeps it";
    // The left button is no longer among the flags here, only Shift.
    plrInputWindowProc(mouse(WM_MOUSEMOVE, 20, 20, MK_SHIFT));
    EXPECT_EQ(uiHostGetCapture(), hwnd) << "Shift counts as held";
    plrInputWindowProc(mouse(WM_MOUSEMOVE, 30, 30, 0));
    EXPECT_EQ(uiHostGetCapture(), 0u);
}

// The position is stored as a fraction of the window, so it survives a resize: 200 / 800 is 0.25,
// and 100 plus 20 over 450 is about 0.267.
TEST_F(InputWindow, ALeftClickIsWhereTheCandidateWindowGoesLater)
{
    plrInputWindowProc(mouse(WM_LBUTTONDOWN, 200, 100, MK_LBUTTON));
    EXPECT_DOUBLE_EQ(plrCtx().gui.imeCandidateX, 0.25);
    EXPECT_DOUBLE_EQ(plrCtx().gui.imeCandidateY, 120.0 / 450.0) << "20 pixels below the click";
}

TEST_F(InputWindow, TheWheelIsPassedAtItsPositionInTheWindow)
{
    // The step goes through uint16_t so that -120 fills only the high word, as 0xFF88. Widened
    // directly, its sign bits would run on above bit 31. The position is on the screen, so the
    // tap's (80, 45) shows that the window's origin was subtracted again.
    UiMsg wheel = msg(
        WM_MOUSEWHEEL, uintptr_t(uint16_t(-120)) << 16, uiMakeLParam(rect.left() + 80, rect.top() + 45));
    EXPECT_FALSE(plrInputWindowProc(wheel)) << "and goes on to the default processing";
    ASSERT_EQ(taps.mice.size(), 1u);
    EXPECT_EQ(taps.mice[0].message, 522);
    EXPECT_EQ(taps.mice[0].x, 80);
    EXPECT_EQ(taps.mice[0].y, 45);
    EXPECT_FLOAT_EQ(taps.mice[0].xPercent, 10.0f);
    EXPECT_EQ(taps.mice[0].wheel, -120);
}

// WM_INPUT counts as handled whatever the record holds. Only a record of exactly 48 bytes is a
// mouse record, so the sizes include the neighbours 47 and 49.
TEST_F(InputWindow, RawInputTakesOnlyMouseRecords)
{
    uint8_t record[48] = {};
    int32_t dx = 7, dy = -3;
    // The movement sits at bytes 36 and 40 of the record. It is copied in because a byte array
    // need not be aligned for an int32_t.
    std::memcpy(record + 24 + 12, &dx, 4);
    std::memcpy(record + 24 + 16, &dy, 4);
    for (uint32_t size : { 0u, 24u, 47u, 49u, 64u }) {
        PlrRawInput raw { record, size };
        EXPECT_TRUE(plrInputWindowProc(msg(WM_INPUT, 0, reinterpret_cast<intptr_t>(&raw)))) << size;
    }
    PlrRawInput raw { record, 48 };
    EXPECT_TRUE(plrInputWindowProc(msg(WM_INPUT, 0, reinterpret_cast<intptr_t>(&raw))));
    EXPECT_TRUE(plrInputWindowProc(msg(WM_INPUT, 0, 0))) << "no record at all is ignored too";
}

// HTTRANSPARENT hands the hit on to the window beneath, so the main window can be resized by its
// edges although the input window covers them. In full screen or with the cursor locked there is
// nothing to resize, and the band is off.
TEST_F(InputWindow, TheResizeBandOfTheMainWindowSeesThrough)
{
    PlrMainContext& ctx = plrCtx();
    ctx.gui.resizeBorder = 6;
    // The band is measured from the main window's edges, not the input window's.
    QRect parent = plrInputWindowParentRect();
    // Left plus width is the first column outside the window; QRect::right() would be one less.
    // With a band of 6, the columns right - 6 to right - 1 see through, while right - 7 and right
    // do not.
    int right = parent.left() + parent.width(), bottom = parent.top() + parent.height();
    int midX = parent.left() + parent.width() / 2, midY = parent.top() + parent.height() / 2;
    struct Case {
        int x, y;
        bool fullscreen, locked;
        int expected;
    };
    // clang-format off
    const Case cases[] = {
        { right - 3, midY, false, false, HTTRANSPARENT },
        { right - 6, midY, false, false, HTTRANSPARENT },
        { right - 7, midY, false, false, 0 },
        { right, midY, false, false, 0 }, // the right edge is outside the window
        { parent.left(), midY, false, false, HTTRANSPARENT },
        { midX, bottom - 1, false, false, HTTRANSPARENT },
        { midX, parent.top() + 5, false, false, HTTRANSPARENT },
        { midX, midY, false, false, 0 },
        { right - 3, midY, true, false, 0 },
        { right - 3, midY, false, true, 0 },
    };
    // clang-format on
    for (const Case& c : cases) {
        ctx.gui.fullscreen = c.fullscreen;
        ctx.gui.mouseCursorLocked = c.locked;
        EXPECT_EQ(plrInputWindowHitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

// A text command holds the text between "s_" and "_e", followed by flags for delete, enter and
// composition. Backspace and Enter become commands with empty text and their flag set.
TEST_F(InputWindow, TypedTextBecomesTextCommandsInTheTextEditingStateOnly)
{
    imapSetState(3);
    chars(u"a\u00e9");
    chars(u"\b\r\t\x1b");
    // Arrives as two WM_CHAR messages. The first half has to be kept until the second comes, since
    // neither can be written as UTF-8 alone.
    chars(u"\U0001F600");
    // clang-format off
    std::vector<std::string> expected = {
        "s_a_e dl=0 en=0 cp=0", "s_\xc3\xa9_e dl=0 en=0 cp=0", "s__e dl=1 en=0 cp=0", "s__e dl=0 en=1 cp=0",
        "s_\xf0\x9f\x98\x80_e dl=0 en=0 cp=0",
    };
    // clang-format on
    EXPECT_EQ(taps.texts, expected) << "Tab and Esc are keys only; a surrogate pair arrives whole";

    taps.texts.clear();
    uiHostSetKeyDown(VK_CONTROL, true);
    chars(u"c");
    EXPECT_TRUE(taps.texts.empty()) << "Ctrl+C is a command";
    // Ctrl and Alt together are how AltGr looks to the window, and on many keyboard layouts it
    // types characters such as @. Only Ctrl without Alt marks a command.
    uiHostSetKeyDown(VK_MENU, true);
    chars(u"@");
    EXPECT_EQ(taps.texts, std::vector<std::string> { "s_@_e dl=0 en=0 cp=0" }) << "AltGr types";

    taps.texts.clear();
    // The modifiers are released first, so the state alone can be the reason why nothing is sent.
    uiHostSetKeyDown(VK_CONTROL, false);
    uiHostSetKeyDown(VK_MENU, false);
    imapSetState(2);
    chars(u"a");
    EXPECT_TRUE(taps.texts.empty());
}

// Starting a composition sends an empty text with cp=1 ahead of the first preedit. Committing
// sends the result with cp=0 and then an empty text that closes it, so three input method events
// make five commands.
TEST_F(InputWindow, ACompositionSendsStartTextResultAndEndInOrder)
{
    imapSetState(3);
    QWindow* window = nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->handle() && w->winId() == hwnd)
            window = w;
    ASSERT_NE(window, nullptr);
    // sendEvent delivers the event before it returns, so the commands are recorded in the order of
    // the calls.
    auto send = [window](const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QCoreApplication::sendEvent(window, &event);
    };
    send("n", "");
    send("ni", "");
    chars(u"x"); // a character during a composition is the input method's, not text
    // An empty preedit together with a commit string ends the composition. The three bytes are one
    // character.
    send("", QString::fromUtf8("\xe4\xbd\xa0"));
    // clang-format off
    std::vector<std::string> expected = {
        "s__e dl=0 en=0 cp=1", "s_n_e dl=0 en=0 cp=1", "s_ni_e dl=0 en=0 cp=1",
        "s_\xe4\xbd\xa0_e dl=0 en=0 cp=0", "s__e dl=0 en=0 cp=0",
    };
    // clang-format on
    EXPECT_EQ(taps.texts, expected);
    EXPECT_FALSE(plrCtx().gui.imeComposing);
}

// The guest's cursor is scaled from its frame to the 800x450 window, and the expected values fit a
// shift of 40 guest pixels to the right: (760 + 40) * 800 / 1600 is 400, and 450 * 450 / 900 is
// 225.
TEST_F(InputWindow, TheCandidateWindowFollowsTheGuestCursorOrTheLastClick)
{
    PlrMainContext& ctx = plrCtx();
    ctx.start.fbWidth = 1600;
    ctx.start.fbHeight = 900;
    ctx.gui.fbAspect = 1600.0f / 900.0f;
    plrImeMoveCandidateWindow(hwnd, 760, 450);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateX, 0.3) << "nothing while no composition runs";
    ctx.gui.imeComposing = true;
    plrImeMoveCandidateWindow(hwnd, 760, 450);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateX, 400.0 / 800.0);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateY, 225.0 / 450.0);
    // Turned, the frame counts as 900 wide and 1600 high: (185 + 40) * 800 / 900 is 200, and 1200
    // * 450 / 1600 is 337.5, cut to 337.
    ctx.gui.fbAspect = 900.0f / 1600.0f; // portrait: the guest's frame is turned
    plrImeMoveCandidateWindow(hwnd, 185, 1200);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateX, 200.0 / 800.0);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateY, 337.0 / 450.0) << "truncated to whole pixels";
    // A negative position means there is no guest cursor to follow, so the stored values are left
    // alone.
    plrImeMoveCandidateWindow(hwnd, -1, -1);
    EXPECT_DOUBLE_EQ(ctx.gui.imeCandidateX, 200.0 / 800.0) << "the last click stays where it was";
    ctx.start.fbWidth = ctx.start.fbHeight = 0;
    plrImeMoveCandidateWindow(hwnd, 10, 10); // no display size yet: nothing, and no division by zero
}

// Dropped names: packages are installed as they come, other regular files imported in one
// call at the end, a folder stops the drop.
class Drops : public testing::Test
{
protected:
    void SetUp() override
    {
        // The actions are replaced for the whole process by ones that write a line each, so a test
        // can compare what was called, in which order and with which files. Only the file names
        // are recorded, as the temporary directory differs from run to run.
        previous = plrSetDropActions({
            [this](const std::string& path) {
                record("install " + std::filesystem::path(path).filename().string());
            },
            [this](const std::vector<std::string>& paths) {
                std::string line = "import";
                for (const std::string& p : paths)
                    line += " " + std::filesystem::path(p).filename().string();
                record(line);
            },
            [this] { record("folder toast"); },
        });
        for (const char* name : { "a.txt", "b.png", "Game.APK", "Other.xapk", ".apk", "\xff\xfe.txt" })
            zqtest::writeFile(dir.file(name), "x");
        std::filesystem::create_directory(dir.file("folder"));
    }
    // The recording actions hold a pointer to this fixture, so they must be gone before it is.
    void TearDown() override { plrSetDropActions(previous); }

    void record(const std::string& line)
    {
        // A drop on the window may run the actions on another thread than the one reading the
        // lines.
        std::lock_guard lock(mutex);
        lines.push_back(line);
    }
    // Runs the drop's thread function on the calling thread, so all lines are there when it
    // returns. Names that were not created, such as gone.txt, are passed on as paths to nothing.
    // The handle is the function's to release, and the lines are emptied for the next call.
    std::vector<std::string> drop(std::initializer_list<const char*> names)
    {
        std::vector<std::string> paths;
        for (const char* name : names)
            paths.push_back(dir.file(name));
        UiDrop handle = uiMakeDrop(paths);
        plrDropFilesThread(handle);
        EXPECT_EQ(uiDragQueryFileCount(handle), 0u) << "the drop is released";
        std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

    zqtest::TempDir dir;
    PlrDropActions previous;
    std::mutex mutex;
    std::vector<std::string> lines;
};

TEST_F(Drops, PackagesInstallAndOtherFilesImportInOneCall)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(drop({ "Game.APK" }), V { "install Game.APK" });
    // The package is named last but installed first: the other files are only collected until the
    // whole list has been gone through.
    EXPECT_EQ(drop({ "a.txt", "b.png", "Other.xapk" }), (V { "install Other.xapk", "import a.txt b.png" }));
    EXPECT_EQ(drop({ ".apk" }), V { "import .apk" }) << "a name that is only an extension is no package";
    // The folder ends the drop before the collected files are imported, so a.txt is given up and
    // b.png is never reached. In the next line Game.APK was installed on the spot, so the folder
    // can only stop what follows it.
    EXPECT_EQ(drop({ "a.txt", "folder", "b.png" }), V { "folder toast" });
    EXPECT_EQ(drop({ "Game.APK", "folder", "Other.xapk" }), (V { "install Game.APK", "folder toast" }));
    EXPECT_EQ(drop({ "gone.txt", "a.txt" }), V { "import a.txt" }) << "only regular files are imported";
    // With nothing collected, import is not called with an empty list.
    EXPECT_TRUE(drop({}).empty());
}

// A name whose bytes are not UTF-8 arrives as the percent-encoded bytes of a URL and is
// imported under those bytes, not under U+FFFD in their place (a name no file has).
TEST_F(Drops, FilesDroppedOnTheMainWindowOverTheInputWindowAreTakenByIt)
{
    plrtest::WindowFixture main;
    main.window()->resize(800, 500);
    main.window()->show();
    ASSERT_TRUE(uitest::waitFor([&] { return main.window()->isExposed(); }));
    // Placed 40 pixels down, so the drop point (100, 100) of the main window lies over the input
    // window.
    ASSERT_EQ(plrCreateInputWindow(main.window()->winId(), 0, 40, 800, 450), 0);
    QMimeData files;
    // Paths that are valid UTF-8 can go through QString. The last name cannot, as the conversion
    // would replace its bytes, so its URL is built from the raw bytes.
    files.setUrls({ QUrl::fromLocalFile(QString::fromStdString(dir.file("Game.APK"))),
        QUrl::fromLocalFile(QString::fromStdString(dir.file("a.txt"))),
        QUrl::fromLocalFile(QString::fromStdString(dir.file("b.png"))),
        UiFakeFileChooser::urlOf(dir.file("\xff\xfe.txt")) });
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.window(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "a hidden input window takes no drops";

    plrShowInputWindow(); // takes drops at once
    // A fresh event, because whether it was accepted is stored in the event itself.
    QDragEnterEvent again(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.window(), &again);
    EXPECT_TRUE(again.isAccepted());

    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main.window(), &drop);
    // The drop is worked off in the background. Two lines are the full result here, one install
    // and one import, so the wait ends when both have been recorded.
    ASSERT_TRUE(uitest::waitFor([&] {
        std::lock_guard lock(mutex);
        return lines.size() >= 2;
    }));
    std::lock_guard lock(mutex);
    EXPECT_EQ(lines, (std::vector<std::string> { "install Game.APK", "import a.txt b.png \xff\xfe.txt" }));
}

// Only the last extension of the last path component counts: g.apk.txt is a text file, and the dot
// in the folder d.apk says nothing about the file readme. Something must also stand before the
// dot, which rules out .apk itself.
TEST_F(Drops, PackageNamesAreMatchedByTheirLastExtensionInAnyCase)
{
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        { "/d/Game.apk", true }, { "/d/g.XAPK", true }, { "/d/g.apk.txt", false }, { "/d/g.apkx", false },
        { "/d.apk/readme", false }, { "/d/.apk", false }, { "/d/..", false }, { "/d/apk", false },
    };
    // clang-format on
    for (auto [name, package] : cases)
        EXPECT_EQ(plrIsPackageFileName(name), package) << name;
}

} // namespace
