// A key held on the game of the real player, the X server repeating it as a desktop does (a
// release and a new press for every repeat): the guest holds it from its press to its release.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/screen/Xvfb.h"

using e2e::GuestControl;
using e2e::xdotool;

namespace
{

constexpr char kPackage[] = "com.example.hold";
constexpr char kCfg[] = R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [{"Selected": true,
  "Images": [], "GameControls": [{"Type": "Tap", "Key": "A", "X": 25, "Y": 75}]}]})";
// A slot's coordinates once its finger is lifted.
constexpr int kLifted = 0x7FFFFFFF;

size_t occurrences(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

class PlayerKeyHoldX11 : public e2e::DesktopPlayer
{
protected:
    // The reference desktop, its key repeat quick: a held key repeats after 100 ms, every 20 ms.
    zqtest::Xvfb::Options screen() const override
    {
        return { .width = 1920, .height = 1080, .repeatDelayMs = 100, .repeatIntervalMs = 20 };
    }
    void beforeStart() override
    {
        env.writeUserCfg(kPackage, kCfg);
        // The engine's own lines show every press that reaches it, a held key's repeats too.
        QFile file(QString::fromStdString(env.dataDir() + "/tallowmers.conf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        text.remove(QRegularExpression("^wyr\\.log_levels=.*\\n", QRegularExpression::MultilineOption));
        text += "wyr.log_levels=\"*:I IMAP:D\"\n";
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_GT(file.write(text.toUtf8()), 0);
    }

    // Holds the key on the game until the engine has had three repeats of it (whether it saw
    // them as repeats or as new presses), then lets it go; returns once the engine has the
    // release.
    void hold(const char* key, int code)
    {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x\n", code);
        const std::string pressed = std::string("Got key down (1) for key ") + hex,
                          repeated = std::string("Ignoring key down (1) event for key ") + hex,
                          released = std::string("Got key down (0) for key ") + hex;
        const size_t pressedBefore = occurrences(env.log(), pressed) + occurrences(env.log(), repeated);
        const size_t releasedBefore = occurrences(env.log(), released);
        xdotool({ "windowfocus", "--sync", inputWindow });
        xdotool({ "keydown", key });
        ASSERT_TRUE(env.waitUntilLog([&](const std::string& log) {
            return occurrences(log, pressed) + occurrences(log, repeated) >= pressedBefore + 4;
        })) << env.log();
        xdotool({ "keyup", key });
        ASSERT_TRUE(env.waitUntilLog([&](const std::string& log) {
            return occurrences(log, released) > releasedBefore;
        })) << env.log();
    }
};

// A Tap on A keeps its touch down for the whole hold; an unmapped key is one press and one
// release at the guest, whose own key repeat serves the hold.
TEST_F(PlayerKeyHoldX11, AHeldKeyIsHeldAtTheGuestFromItsPressToItsRelease)
{
    // The boot is answered once the start-up ends, the key mapping made anew: a package shown
    // before that would be activated again mid-test.
    ASSERT_TRUE(env.waitForLog("Initializing kmm ...")) << env.log();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_EQ(guest.command("hcall onActivityDisplayed [\"" + std::string(kPackage) + "\", \"Main\"]")
                  .rfind("ok", 0),
        0u);
    ASSERT_TRUE(env.waitForLog(std::string("package ") + kPackage + ": using cfg")) << env.log();
    ASSERT_EQ(guest.command("clear"), "ok");

    ASSERT_NO_FATAL_FAILURE(hold("a", 'A'));
    ASSERT_TRUE(guest.replyHolds("touches", "[" + std::to_string(kLifted) + ",")) << env.log();
    EXPECT_EQ(guest.command("touches"), e2e::pressAndLift(8191, 24575));
    EXPECT_EQ(guest.command("keys"), "ok []");

    ASSERT_EQ(guest.command("clear"), "ok");
    ASSERT_NO_FATAL_FAILURE(hold("b", 'B'));
    // B's scan code 0x30 pressed, 0xB0 released.
    ASSERT_TRUE(guest.replyHolds("keys", "176")) << env.log();
    EXPECT_EQ(guest.command("keys"), "ok [48,176]");
    EXPECT_EQ(guest.command("touches"), "ok []");
    EXPECT_EQ(guest.command("violations"), "ok []");
}

} // namespace
