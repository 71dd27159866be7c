// The settings window on the desktop while the language changes: the guest confirms the new
// language and the open window speaks it with its page still drawn on the screen.
#include <gtest/gtest.h>

#include "DesktopPlayer.h"
#include "common/screen/Screen.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using e2e::xdotool;

namespace
{

using PlayerSettingsLanguage = e2e::DesktopPlayer;

TEST_F(PlayerSettingsLanguage, ALanguageChangeKeepsTheOpenSettingsPageDrawn)
{
    const QImage before = zqtest::grabScreen();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "ctrl+shift+i" });
    const QString window = e2e::waitForVisibleWindow({ "--name", "^Settings$" });
    ASSERT_FALSE(window.isEmpty()) << env.log();
    const QRect frame = e2e::windowGeometry(window);
    // The first page's body: right of the tab column, below the header, inside the shadow.
    const QRect body(frame.x() + 260, frame.y() + 120, std::min(400, frame.width() - 300), 160);
    const QRect title(frame.x() + 20, frame.y() + 12, 240, 40);
    std::string why;
    const QImage opened
        = e2e::screenWhen([&](const QImage& s) { return zqtest::drawn(before, s, body, &why); });
    ASSERT_FALSE(opened.isNull()) << why;

    // What the launcher sends when the user picks another language; the guest confirms it.
    IpcClient client;
    ipcClientInit(&client, env.socketPath());
    plrLocaleChangedRpc(&client, "de-DE");
    ASSERT_TRUE(env.waitForLog("setting locale : de-DE")) << env.log();
    // The title shows the new language, and the page is still there.
    const QImage after = e2e::screenWhen([&](const QImage& s) {
        return s.copy(title) != opened.copy(title) && zqtest::drawn(before, s, body, &why);
    });
    EXPECT_FALSE(after.isNull()) << "the page is not drawn after the change: " << why;
    EXPECT_EQ(env.log().find("attempted to evaluate a function in an invalid context"), std::string::npos);
}

} // namespace
