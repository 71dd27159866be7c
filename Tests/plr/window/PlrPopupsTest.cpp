// Popups: every request becomes a modal dialog with its buttons; the button the user presses
// (or the close button, or the hyperlink) runs its own action and nothing else.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
// The player links Qt Widgets, but the tests run a QGuiApplication: QTest must not take qApp
// for a QApplication.
#undef QT_WIDGETS_LIB
#include <QtTest/QTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include "PlrWindowTestEnv.h"
#include "UiTestEnv.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrPopups.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// Walks from the theme's "buttons" object to its "colors" and then to the named colour. The tests
// compare the returned pointer with a button's pColor, so a button must hold the theme's own
// colour object; another object with an equal colour would fail.
QObject* themeColor(const char* name)
{
    // value<QObject*>() gives null when the property is missing or holds no object, so each step
    // is checked before the next one reads from it.
    QObject* colors = uiGetTheme()->property("buttons").value<QObject*>();
    colors = colors ? colors->property("colors").value<QObject*>() : nullptr;
    return colors ? colors->property(name).value<QObject*>() : nullptr;
}

// Drives one shown dialog with real clicks.
class Dialog
{
public:
    explicit Dialog(UiDialogWindow* window)
        : window_(window)
    {
    }
    // Call this before buttons() or click(): it waits for the window to be exposed, for the
    // "dialogButtons" item to exist and for one frame after that. The null test comes first
    // because the lambda dereferences window_.
    bool ready()
    {
        // A swapped frame has the buttons' row laid out (they are sorted by their places).
        return window_ && uitest::waitFor([&] { return window_->isExposed() && item("dialogButtons"); })
            && uitest::waitForFrameSwap(window_);
    }
    QQuickItem* item(const char* name) const
    {
        return window_ ? window_->findChild<QQuickItem*>(name) : nullptr;
    }
    // The buttons in the order of the request (the first stands rightmost).
    std::vector<QQuickItem*> buttons() const
    {
        // The row's content item can hold children that are not buttons, so only children that
        // have a pSize property are taken.
        std::vector<QQuickItem*> found;
        auto* list = item("dialogButtons");
        auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        for (QQuickItem* child : content ? content->childItems() : QList<QQuickItem*>())
            if (child->property("pSize").isValid())
                found.push_back(child);
        // The order of the children need not be their order on screen, so the places decide:
        // buttons at x = 300 and x = 180 come out as 300, 180, which puts the request's first
        // button at index 0.
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() > b->x(); });
        return found;
    }
    void click(QQuickItem* target)
    {
        // The click needs a position in the window, while the item knows only its own coordinates.
        // An unscaled 100 x 40 item placed at (20, 10) in the scene is clicked at (70, 30).
        QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    bool gone()
    {
        // The pointer turns null only when the window object is destroyed, so a dialog that is
        // merely hidden does not count as gone.
        return uitest::waitFor([&] { return window_.isNull(); });
    }
    UiDialogWindow* window() const { return window_; }

private:
    // A dialog is deleted after a button is pressed while the driver still exists. A raw pointer
    // would dangle then; this one becomes null, which ready(), item() and gone() test for.
    QPointer<UiDialogWindow> window_;
};

// Counts of what ran.
struct Ran {
    // One counter per action, so that a test can tell an action that did not run from one that ran
    // in place of another.
    int first = 0, second = 0, close = 0, link = 0;
};

class Popups : public testing::Test
{
protected:
    // Runs before the member main is destroyed, so dialogs left open by a test, such as the
    // hyperlink one, are deleted while their parent window still lives.
    void TearDown() override
    {
        for (UiDialogWindow* dialog : uitest::shownDialogs())
            delete dialog;
        // The player context outlives the test, so a flag left set would make the next test's
        // popups answer without a dialog.
        plrCtx().shared.hidden = false;
    }

    // Each of the four actions raises its own counter. They capture ran by reference, so ran must
    // live for as long as an action can still run.
    void showTwo(Ran& ran)
    {
        plrShowTwoButtonPopup(
            0, "Unexpected shutdown", "Please send a problem report.", "", "Okay", [&ran] { ++ran.first; },
            "Report problem", [&ran] { ++ran.second; }, [&ran] { ++ran.close; }, "Read more",
            [&ran] { ++ran.link; });
    }

    plrtest::WindowFixture main;
};

TEST_F(Popups, OnTheGuiThreadTheDialogIsShownBeforeTheCallReturns)
{
    Ran ran;
    plrShowPopup(
        2, "Incompatible settings", "Review the FAQ to go on.", "ErrorLarge", "Review the FAQ",
        [&ran] { ++ran.first; }, [&ran] { ++ran.close; }, "", nullptr);
    // Read without turning the event loop after the call, so a dialog that was only queued would
    // not be found here.
    auto dialogs = uitest::shownDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    UiDialogWindow* dialog = dialogs[0];
    EXPECT_EQ(dialog->title(), "Incompatible settings");
    EXPECT_EQ(dialog->description(), "Review the FAQ to go on.");
    EXPECT_EQ(dialog->dialogImageSource(), "ErrorLarge");
    EXPECT_EQ(dialog->dialogType(), 2);
    EXPECT_EQ(dialog->transientParent(), main.window());
    EXPECT_EQ(dialog->modality(), Qt::ApplicationModal);

    Dialog driver(dialog);
    ASSERT_TRUE(driver.ready());
    auto buttons = driver.buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->property("text").toString(), "Review the FAQ");
    EXPECT_EQ(buttons[0]->property("pColor").value<QObject*>(), themeColor("accent"));
    driver.click(buttons[0]);
    // Read straight after the click without waiting, so the action must have run by the time the
    // click returns.
    EXPECT_EQ(ran.first, 1);
    EXPECT_EQ(ran.close, 0) << "a button runs its own action only";
    EXPECT_TRUE(driver.gone()) << "the dialog closes and is deleted";
}

TEST_F(Popups, EachOfTwoButtonsRunsItsOwnActionAndTheCloseButtonTheCloseAction)
{
    struct Case {
        const char* press; // "first", "second" or "close"
        int first, second, close;
    };
    // Each row expects exactly one counter to be 1: pressing "second" must give first 0, second 1
    // and close 0. The link counter is checked against 0 for every row.
    const Case cases[] = { { "first", 1, 0, 0 }, { "second", 0, 1, 0 }, { "close", 0, 0, 1 } };
    for (const Case& c : cases) {
        Ran ran;
        showTwo(ran);
        auto dialogs = uitest::shownDialogs();
        ASSERT_EQ(dialogs.size(), 1u) << c.press;
        Dialog driver(dialogs[0]);
        ASSERT_TRUE(driver.ready()) << c.press;
        auto buttons = driver.buttons();
        ASSERT_EQ(buttons.size(), 2u) << c.press;
        EXPECT_EQ(buttons[0]->property("text").toString(), "Okay");
        EXPECT_EQ(buttons[0]->property("pColor").value<QObject*>(), themeColor("accent"));
        EXPECT_EQ(buttons[1]->property("text").toString(), "Report problem");
        EXPECT_EQ(buttons[1]->property("pColor").value<QObject*>(), themeColor("secondary"));
        // Wrapped in std::string because == on two const char pointers would compare addresses
        // instead of text.
        if (std::string(c.press) == "first")
            driver.click(buttons[0]);
        else if (std::string(c.press) == "second")
            driver.click(buttons[1]);
        else
            driver.click(driver.item("dialogCloseButton"));
        // The next round asserts that exactly one dialog is shown, so this one has to be destroyed
        // before the loop goes on.
        EXPECT_TRUE(driver.gone()) << c.press;
        EXPECT_EQ(ran.first, c.first) << c.press;
        EXPECT_EQ(ran.second, c.second) << c.press;
        EXPECT_EQ(ran.close, c.close) << c.press;
        EXPECT_EQ(ran.link, 0) << c.press;
    }
}

TEST_F(Popups, TheHyperlinkRunsItsActionAndLeavesTheDialogOpen)
{
    Ran ran;
    showTwo(ran);
    Dialog driver(uitest::shownDialogs().at(0));
    ASSERT_TRUE(driver.ready());
    // The second click proves that the dialog still answers after the first one, hence a count of
    // 2.
    driver.click(driver.item("dialogHyperlink"));
    driver.click(driver.item("dialogHyperlink"));
    EXPECT_EQ(ran.link, 2);
    EXPECT_TRUE(driver.window()->isVisible());
    // The counters only ever grow, so a sum of 0 means that none of the three actions ran.
    EXPECT_EQ(ran.first + ran.second + ran.close, 0);
}

TEST_F(Popups, FromAnotherThreadTheDialogShowsOnTheNextTurnOfTheEventLoop)
{
    Ran ran;
    // The GUI thread waits in join() and runs no events, so a call that waited for the dialog to
    // be built would never return. The join also makes sure the request is complete before the
    // checks.
    std::thread([this, &ran] { showTwo(ran); }).join();
    EXPECT_TRUE(uitest::shownDialogs().empty()) << "queued, not built on the calling thread";
    ASSERT_TRUE(uitest::waitFor([] { return !uitest::shownDialogs().empty(); }));
    Dialog driver(uitest::shownDialogs().at(0));
    ASSERT_TRUE(driver.ready());
    driver.click(driver.buttons().at(1));
    EXPECT_EQ(ran.second, 1);
}

TEST_F(Popups, AHiddenPlayerAnswersWithTheCloseActionOnTheCallingThread)
{
    // Set before the thread starts, so that the thread is certain to see it.
    plrCtx().shared.hidden = true;
    Ran ran;
    // Starts as the id that stands for no thread, so the comparison below fails if the close
    // action never runs.
    std::thread::id closedOn;
    std::thread caller([&] {
        plrShowPopup(
            0, "", "Cannot start.", "", "Okay", [&ran] { ++ran.first; },
            [&] {
                // Written on the caller's thread and read here only after join(), so a plain int
                // needs no lock.
                ++ran.close;
                closedOn = std::this_thread::get_id();
            },
            "", nullptr);
    });
    // Must be taken before join(): a joined std::thread returns the id of no thread, which would
    // equal an untouched closedOn and hide a missing close action.
    std::thread::id callerId = caller.get_id();
    caller.join();
    EXPECT_EQ(ran.close, 1);
    EXPECT_EQ(closedOn, callerId);
    ASSERT_TRUE(zqtest::runQueued()); // a dialog the call queued would be open now
    EXPECT_TRUE(uitest::shownDialogs().empty());
    EXPECT_EQ(ran.first, 0);
}

TEST_F(Popups, EmptyActionsOnlyCloseTheDialog)
{
    // All four actions are null, so the clicks below show that an empty action is skipped and not
    // called.
    plrShowTwoButtonPopup(1, "Title", "Text", "", "One", nullptr, "Two", nullptr, nullptr, "Link", nullptr);
    Dialog driver(uitest::shownDialogs().at(0));
    ASSERT_TRUE(driver.ready());
    // The link comes first because the button closes the dialog, after which item() has nothing to
    // find.
    driver.click(driver.item("dialogHyperlink"));
    driver.click(driver.buttons().at(0));
    EXPECT_TRUE(driver.gone());
}

TEST_F(Popups, RuleButtonsTakeTheirColoursAndPassTheDoNotShowAgainState)
{
    EXPECT_STREQ(plrRuleButtonThemeColor("Blue"), "accent");
    EXPECT_STREQ(plrRuleButtonThemeColor("White"), "secondary");
    EXPECT_STREQ(plrRuleButtonThemeColor("Red"), "danger");
    EXPECT_STREQ(plrRuleButtonThemeColor("red"), "accent") << "names match exactly";
    EXPECT_STREQ(plrRuleButtonThemeColor(""), "accent");

    for (bool option : { true, false }) {
        std::vector<std::pair<int, bool>> pressed;
        PlrRulePopupRequest request;
        request.package = "com.example.missing";
        request.header = "Not supported";
        request.message = "This game cannot run here.";
        request.messageType = "Error";
        request.dontShowOption = option;
        const char* colours[] = { "Blue", "White", "Red" };
        // The index is captured by value because the loop variable is gone when the button is
        // pressed; the pair then tells which button ran and with which state of the box.
        for (int i = 0; i < 3; ++i)
            request.buttons.push_back({ colours[i], QString("B%1").arg(i),
                [&pressed, i](bool dontShow) { pressed.emplace_back(i, dontShow); } });
        Dialog driver(plrShowRulePopupDialog(request));
        ASSERT_TRUE(driver.ready());
        UiDialogWindow* dialog = driver.window();
        EXPECT_EQ(dialog->title(), "Not supported")
            << "a package the app cache lacks: the header is the title";
        EXPECT_EQ(dialog->subtitle(), "This game cannot run here.");
        EXPECT_EQ(dialog->description(), "");
        EXPECT_EQ(dialog->dialogImageSource(), "ErrorLarge");
        // The text is empty exactly when the option is off: with option true, isEmpty() and
        // !option are both false.
        EXPECT_EQ(dialog->checkBoxText().isEmpty(), !option);
        auto buttons = driver.buttons();
        ASSERT_EQ(buttons.size(), 3u);
        const char* expected[] = { "accent", "secondary", "danger" };
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(buttons[i]->property("pColor").value<QObject*>(), themeColor(expected[i])) << i;
        // Ticked only in the round that has the box, so button 2 records (2, true) in the first
        // round and (2, false) in the second.
        if (option)
            driver.click(driver.item("dialogCheckBox"));
        driver.click(buttons[2]);
        EXPECT_TRUE(driver.gone());
        ASSERT_EQ(pressed.size(), 1u);
        EXPECT_EQ(pressed[0].first, 2);
        EXPECT_EQ(pressed[0].second, option) << "the box's state, false without the option";
    }
}

TEST_F(Popups, RuleCloseButtonRunsNoRuleAction)
{
    // A rule request is given no close action here, so closing must leave this counter at 0
    // instead of falling back to the only button's action.
    int ran = 0;
    PlrRulePopupRequest request;
    request.header = "Info";
    request.messageType = "Info";
    request.buttons.push_back({ "Blue", "Okay", [&ran](bool) { ++ran; } });
    plrShowRulePopup(request);
    Dialog driver(uitest::shownDialogs().at(0));
    ASSERT_TRUE(driver.ready());
    EXPECT_EQ(driver.window()->dialogImageSource(), "Info");
    driver.click(driver.item("dialogCloseButton"));
    EXPECT_TRUE(driver.gone());
    EXPECT_EQ(ran, 0);
}

} // namespace
