// Entry point of the player window tests: a private runtime directory, registry and data
// directory, a private Xvfb display, the UI module, and the player window brought up once.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstring>

#include "PlrUiTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "plr/window/PlrFrontEnd.h"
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
    zqtest::writeFile(env.confPath(), plrtest::kConfiguration);
    uitest::Xvfb display;
    // In-process windows keep the server without OpenGL: this program's leak check needs the
    // slow unwinder, which deadlocks with the GL driver's JIT.
    if (!display.start({ .gl = false }))
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The settings window lists sound devices: the null device's, so no test reaches the host's
    // sound system, whose plug-ins go away while the program ends.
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
        result = RUN_ALL_TESTS();
    }
    // The application is gone, and the QML engine and every window with it: no QML warning
    // may have been printed on the way, the windows' closing included.
    if (uitest::qmlWarnings(log) != 0)
        result = 1;
    return result;
}
