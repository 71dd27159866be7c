// Entry point of the window-manager tests: the UI tests' environment with the player's
// configuration, a private Xvfb display managed by openbox, the player window brought up once
// with the render library's stand-in drawing the guest display. The program fails when QML
// printed a warning at any time, the window's closing at the quit included.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PlrUiTestEnv.h"
#include "gr/Gr.h"
#include "plr/core/PlrContext.h"
#include "plr/window/input/PlrInputWindow.h"
#include "ui/UiTestMain.h"

namespace
{

int bringUpAndRun()
{
    plrtest::bringUp();
    grSetLibraryDir(ZQ_BIN_DIR_DEFAULT);
    PlrMainContext& ctx = plrCtx();
    if (grLibInit(plrGetInputWindowHandle(), 0, 0, ctx.start.fbWidth, ctx.start.fbHeight,
            ctx.start.instanceName, "plus", grGetHooks())
        != 0) {
        std::fprintf(stderr, "the render library did not start\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return uitest::runTests(argc, argv,
        {
            .display = uitest::TestProgram::Display::ManagedXvfb,
            .variables = { { "QT_QUICK_BACKEND", "software" }, { "WYR_AUDIO", "null" } },
            .configuration = std::string(plrtest::kConfiguration)
                + "wyr.instance.Nougat64.graphics_engine=\"pga\"\n"
                + "wyr.shortcut.toggle_mouse_cursor_lock=\"Ctrl + Shift + F8\"\n",
            .qmlWarnings = uitest::TestProgram::QmlWarnings::WholeRun,
            .run = bringUpAndRun,
        });
}
