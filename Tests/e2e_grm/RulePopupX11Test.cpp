// The rule popup of a blocked launch on a real X server: its picture against a reference (in
// Tests/fixtures/grm; ZQ_UPDATE_UI_REFERENCES=1 writes it instead, look at it before
// committing), its button and check box pressed with the pointer as a user would, and
// "Do not show again" kept across a restart of the player.
#include "GrmRun.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <thread>

#include "common/screen/Screen.h"
#include "common/screen/Xvfb.h"

using namespace std::chrono_literals;

namespace
{

const char kTexts[]
    = R"({"en-US": {"hdr": "Not on this machine", "msg": "This game needs more memory than this instance has.",
    "ok": "Play anyway"}})";
const char kRules[]
    = R"([{"pkgName": "com.blocked", "RuleSets": [{"description": "needs RAM", "ruleId": "ram-rule",
    "rules": [{"expressions": [{"contextJson": "\"wyr.instance.{instance}.ram\"", "leftOperand": "Conf",
    "rightOperand": "100000", "operator": "LessThan"}]}],
    "messageWindow": {"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Error",
    "dontShowOption": true, "buttons": [{"buttonColor": "Blue", "buttonStringKey": "ok",
    "actions": [{"actionType": "ContinueAnyway", "actionDictionary": {}}]}]}}]}])";

using e2e::xdotool;

// The window's part of the screen, as the user sees it.
QImage grab(const QString& window)
{
    return zqtest::grabScreen().copy(e2e::windowGeometry(window));
}

// The share of pixels of one size whose colours differ by more than tolerance in a channel.
double differingShare(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return 1.0;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            int most = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
            differing += most > tolerance;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

class RulePopupX11 : public grmrun::GrmRun
{
protected:
    void SetUp() override
    {
        // The desktop a user has: OpenGL through GLX and a window manager.
        ASSERT_TRUE(display.startDesktop());
        ASSERT_NO_FATAL_FAILURE(GrmRun::SetUp());
        env.showOn(display);
        env.setEnv("WYR_POPUP_ANSWER", ""); // pressed here with the pointer
        serveRules(kTexts, kRules);
    }

    // The rule popup's window once it is shown and drawn, or "" after the limit.
    QString popupWindow()
    {
        for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
             std::chrono::steady_clock::now() < until;) {
            QString found = xdotool({ "search", "--onlyvisible", "--name", "^Not on this machine$" });
            if (!found.isEmpty())
                return found.split('\n').first();
            // The X server tells this process nothing about another client's windows: looked up again.
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }
    bool popupGone()
    {
        for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
             std::chrono::steady_clock::now() < until;) {
            if (xdotool({ "search", "--onlyvisible", "--name", "^Not on this machine$" }).isEmpty())
                return true;
            // The X server tells this process nothing about another client's windows: looked up again.
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    // Waits until the window shows the expected picture: a loaded machine may take a while to
    // size and draw a new window.
    void expectDrawnAs(const QString& window, const QImage& expected)
    {
        QImage picture;
        double share = 1;
        for (auto until = std::chrono::steady_clock::now() + zqtest::hangBound();
             share > 0.005 && std::chrono::steady_clock::now() < until;) {
            picture = grab(window);
            share = differingShare(picture, expected, 24);
            // Nothing tells when the window's pixels are drawn: grabbed again.
            if (share > 0.005)
                std::this_thread::sleep_for(250ms);
        }
        const QString written = QString::fromStdString(::testing::TempDir()) + "/rule-popup.png";
        if (share > 0.005)
            picture.save(written);
        ASSERT_LE(share, 0.005) << "the popup does not look like its reference; written to "
                                << written.toStdString();
    }
    void click(const QString& window, const QPoint& at)
    {
        xdotool({ "mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()) });
        xdotool({ "click", "1" });
    }
    // Waits until the guest was asked to launch the package count times in all.
    bool guestLaunched(size_t count)
    {
        e2e::GuestControl guest(env);
        std::string calls;
        if (guest.waitUntilGcall([&] {
                calls = guest.command("gcalls");
                size_t seen = 0;
                for (size_t at = calls.find("com.blocked"); at != std::string::npos;
                     at = calls.find("com.blocked", at + 1))
                    ++seen;
                return seen >= count && calls.find("launchActivity") != std::string::npos;
            }))
            return true;
        ADD_FAILURE() << calls;
        return false;
    }

    zqtest::Xvfb display;
};

bool light(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) > 180;
}

// The blue button in the dialog's picture: the box of the pixels of its ground, the theme's
// accent (#1A90FF).
QRect buttonIn(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (std::abs(qRed(p) - 0x1A) <= 8 && std::abs(qGreen(p) - 0x90) <= 8
                && std::abs(qBlue(p) - 0xFF) <= 8)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The check box: the line of light pixels (its box and its text) nearest above the button, left
// of it; the box is its leftmost part.
QPoint checkBoxIn(const QImage& picture, const QRect& button)
{
    int bottom = -1, top = -1, left = picture.width();
    for (int y = button.top() - 1; y >= 0; --y) {
        int first = -1;
        for (int x = 0; x < button.left() && first < 0; ++x)
            if (light(picture.pixel(x, y)))
                first = x;
        if (first < 0) {
            if (bottom >= 0)
                break;
            continue;
        }
        if (bottom < 0)
            bottom = y;
        top = y;
        left = std::min(left, first);
    }
    return bottom < 0 ? QPoint() : QPoint(left + (bottom - top) / 2, (top + bottom) / 2);
}

TEST_F(RulePopupX11, ThePopupIsDrawnItsButtonLaunchesAndDoNotShowAgainIsKept)
{
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    EXPECT_TRUE(refused(launchAnswer("com.blocked")));
    QString window = popupWindow();
    ASSERT_FALSE(window.isEmpty()) << env.log();

    const QString reference = QString(ZQ_SOURCE_DIR) + "/Tests/fixtures/grm/rule-popup.png";
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
        // Only when a reference picture is made: the window has all the time it needs to draw.
        std::this_thread::sleep_for(3s);
        QDir().mkpath(QString(ZQ_SOURCE_DIR) + "/Tests/fixtures/grm");
        ASSERT_TRUE(grab(window).save(reference));
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectDrawnAs(window, expected));
    // The places to press, found in the dialog as drawn.
    const QRect button = buttonIn(expected);
    ASSERT_FALSE(button.isEmpty());
    const QPoint checkBox = checkBoxIn(expected, button);
    ASSERT_FALSE(checkBox.isNull());

    // The button alone launches the app; the rule still stops the next launch.
    click(window, button.center());
    EXPECT_TRUE(popupGone()) << "pressed at " << button.center().x() << "," << button.center().y();
    EXPECT_TRUE(guestLaunched(1));
    EXPECT_TRUE(refused(launchAnswer("com.blocked")));
    window = popupWindow();
    ASSERT_FALSE(window.isEmpty()) << env.log();
    ASSERT_NO_FATAL_FAILURE(expectDrawnAs(window, expected));

    // With "Do not show again" ticked the rule is ignored from then on, also after a restart.
    click(window, checkBox);
    click(window, button.center());
    EXPECT_TRUE(popupGone());
    EXPECT_TRUE(guestLaunched(2));
    EXPECT_NE(conf().find("grm_ignored_rules=\"ram-rule\""), std::string::npos) << conf();
    EXPECT_TRUE(allowed(launchAnswer("com.blocked")));
    EXPECT_EQ(logCount("Game rule popup for com.blocked"), 2u) << env.log();

    env.requestShutdown(grmrun::kInstance);
    EXPECT_EQ(e2e::PlayerEnv::finish(*player), 0);
    ASSERT_NO_FATAL_FAILURE(startPlayer());
    EXPECT_TRUE(allowed(launchAnswer("com.blocked")));
    // A deliberate pause: a popup that wrongly comes is shown by the GUI thread on its own time,
    // and no later event of the player is ordered after it.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(xdotool({ "search", "--onlyvisible", "--name", "^Not on this machine$" }).isEmpty());
}

} // namespace
