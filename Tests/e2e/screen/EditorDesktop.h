// The controls editor's tests on the desktop: the example game shown with its overlay, and the
// editor's panel and canvas tint as the screen shows them.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "common/TestUtil.h"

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

    // Before the start: has the player load the QML probe, which runs each new line of the file
    // probe-commands.txt beside it and logs "probe done: <line>". The probe's item (id probe, with
    // the properties pRoot and last) gets its shared functions where it says PROBE_FUNCTIONS:
    // first(under, holds), the first item below and with under that holds(item), breadth first;
    // command(), the command file's line when it is new and the probe has its root, else "".
    void installCommandProbe(const char* probeQml)
    {
        static const std::string functions = R"(    function first(under, holds) {
        var queue = under ? [under] : []
        while (queue.length > 0) {
            var item = queue.shift()
            if (holds(item))
                return item
            for (var i = 0; i < item.children.length; ++i)
                queue.push(item.children[i])
        }
        return null
    }
    function command() {
        if (!probe.pRoot)
            return ""
        var xhr = new XMLHttpRequest()
        xhr.open("GET", Qt.resolvedUrl("probe-commands.txt"), false)
        xhr.send()
        var text = xhr.responseText.trim()
        return text === probe.last ? "" : text
    })";
        std::string text = probeQml;
        const std::string token = "PROBE_FUNCTIONS";
        if (const size_t at = text.find(token); at != std::string::npos)
            text.replace(at, token.size(), functions);
        commands_ = env.dataDir() + "/probe-commands.txt";
        zqtest::writeFile(commands_, "");
        const std::string probe = env.dataDir() + "/probe.qml";
        zqtest::writeFile(probe, text);
        env.setEnv("WYR_QML_PROBE", QString::fromStdString(probe));
        env.setEnv("QML_XHR_ALLOW_FILE_READ", "1");
    }
    // Has the probe run line (numbered n, so each line differs from the last).
    bool run(int n, const std::string& line)
    {
        const std::string command = std::to_string(n) + " " + line;
        zqtest::replaceFile(commands_, command);
        return env.waitForLog("probe done: " + command);
    }

    // The player window's id.
    QString playerWindow;

private:
    std::string commands_;
};

} // namespace e2e
