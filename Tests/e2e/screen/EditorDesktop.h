// The controls editor's tests on the desktop: the example game shown with its overlay, and the
// editor's panel and canvas tint as the screen shows them.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <QString>

#include "DesktopPlayer.h"
#include "E2eHarness.h"

namespace e2e
{

// The game whose controls the editor's tests edit.
inline constexpr char kExampleGame[] = "com.example.game";
// The editor's panel, right of its canvas.
inline constexpr int kEditorPanelWidth = 260;

// The colour c under the editor canvas's tint (8, 10, 31 at 0.6).
inline QColor tinted(const QColor& c)
{
    return QColor(qRound(0.4 * c.red() + 0.6 * 8), qRound(0.4 * c.green() + 0.6 * 10),
        qRound(0.4 * c.blue() + 0.6 * 31));
}

// The panel of the editor window at editor: its right side, all its height.
inline QRect editorPanel(const QRect& editor)
{
    return QRect(editor.right() + 1 - kEditorPanelWidth, editor.top(), kEditorPanelWidth, editor.height());
}

// A DesktopPlayer showing the example game, its overlay and the player window up.
class EditorDesktop : public DesktopPlayer
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DesktopPlayer::SetUp());
        ASSERT_TRUE(showApp(env, kExampleGame)) << env.log();
        ASSERT_FALSE(waitForVisibleWindow({ "--name", "^Tallowmers Keymap Overlay$" }).isEmpty())
            << env.log();
        playerWindow = waitForVisibleWindow({ "--name", "^Nougat64$" });
        ASSERT_FALSE(playerWindow.isEmpty()) << env.log();
    }

    // The player window's id.
    QString playerWindow;
};

} // namespace e2e
