// The rule popup of a blocked launch on a real X server: its picture against a reference (in
// Tests/fixtures/grm; ZQ_UPDATE_UI_REFERENCES=1 writes it instead, look at it before
// committing), its button and check box pressed with the pointer as a user would, and
// "Do not show again" kept across a restart of the player.
#include "GrmRun.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <thread>

#include "common/Xvfb.h"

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

// The window's picture as the X server holds it.
QImage grab(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    QImage picture;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        XImage* image
            = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (image) {
            picture = QImage(image->width, image->height, QImage::Format_RGB32);
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x)
                    picture.setPixel(x, y, QRgb(XGetPixel(image, x, y) & 0xFFFFFF) | 0xFF000000u);
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return picture;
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
        // Without OpenGL: the popup is compared with a picture of the software scene graph (with
        // OpenGL its text smoothing differs, and its shadow margin is drawn black for now).
        ASSERT_TRUE(display.start({ .gl = false }));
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
            picture = grab(window.toULong());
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
    void click(const QString& window, int x, int y)
    {
        xdotool({ "mousemove", "--window", window, QString::number(x), QString::number(y) });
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

// Where the pointer presses, in the dialog's own coordinates (see the reference picture).
constexpr int kButtonX = 348, kButtonY = 158;
constexpr int kCheckBoxX = 111, kCheckBoxY = 121;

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
        ASSERT_TRUE(grab(window.toULong()).save(reference));
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
    ASSERT_NO_FATAL_FAILURE(expectDrawnAs(window, expected));

    // The button alone launches the app; the rule still stops the next launch.
    click(window, kButtonX, kButtonY);
    EXPECT_TRUE(popupGone());
    EXPECT_TRUE(guestLaunched(1));
    EXPECT_TRUE(refused(launchAnswer("com.blocked")));
    window = popupWindow();
    ASSERT_FALSE(window.isEmpty()) << env.log();
    ASSERT_NO_FATAL_FAILURE(expectDrawnAs(window, expected));

    // With "Do not show again" ticked the rule is ignored from then on, also after a restart.
    click(window, kCheckBoxX, kCheckBoxY);
    click(window, kButtonX, kButtonY);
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
