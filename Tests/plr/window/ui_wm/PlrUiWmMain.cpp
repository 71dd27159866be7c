// Entry point of the window-manager tests: a private runtime directory, registry and data
// directory, a private Xvfb display managed by openbox, the player window brought up once with
// the render library's stand-in drawing the guest display. The program fails when QML printed a
// warning at any time, the window's closing at the quit included.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "PlrUiTestEnv.h"
#include "PlrUiWmEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "gr/Gr.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrFrontEnd.h"
#include "plr/window/PlrInputWindow.h"
#include "ui/Ui.h"
#include "ui/UiTestEnv.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (listing)
        return RUN_ALL_TESTS();

    zqtest::LogCapture log;
    uitest::Environment env;
    zqtest::writeFile(env.confPath(),
        std::string(plrtest::kConfiguration) + "wyr.instance.Nougat64.graphics_engine=\"pga\"\n"
            + "wyr.shortcut.toggle_mouse_cursor_lock=\"Ctrl + Shift + F8\"\n");
    uitest::Xvfb display;
    // In-process windows keep the server without OpenGL: this program's leak check needs the
    // slow unwinder, which deadlocks with the GL driver's JIT.
    if (!display.start({ .gl = false }) || !display.startWindowManager())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("WYR_AUDIO", "null");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        uiLibInit();
        QFont font("Rubik");
        font.setPixelSize(13);
        QGuiApplication::setFont(font);
        env.loadConfiguration();
        plrtest::bringUp();
        grSetLibraryDir(ZQ_BIN_DIR_DEFAULT);
        PlrMainContext& ctx = plrCtx();
        if (grLibInit(plrGetInputWindowHandle(), 0, 0, ctx.start.fbWidth, ctx.start.fbHeight,
                ctx.start.instanceName, "plus", grGetHooks())
            != 0) {
            std::fprintf(stderr, "the render library did not start\n");
            return 1;
        }
        result = RUN_ALL_TESTS();
    }
    // The application is gone: the QML engine and every window with it.
    if (uitest::qmlWarnings(log) != 0)
        result = 1;
    return result;
}
