// Entry point of the UI test programs: a private runtime directory, registry and data
// directory, a GUI application (on a private Xvfb display for the X11 program), the UI module.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "UiTestEnv.h"
#include "ui/Ui.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (listing)
        return RUN_ALL_TESTS();

    uitest::Environment env;
#ifdef ZQ_UI_TEST_X11
    uitest::Xvfb display;
    // In-process windows keep the server without OpenGL: this program's leak check needs the
    // slow unwinder, which deadlocks with the GL driver's JIT.
    if (!display.start({ .gl = false }))
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int result = 0;
    std::unique_ptr<zqtest::LogCapture> quitting;
    {
        QGuiApplication app(argc, argv);
        uiLibInit();
        // One font for every platform, so pictures match between offscreen and X11.
        QFont font("Rubik");
        font.setPixelSize(13);
        QGuiApplication::setFont(font);
        env.loadConfiguration();
        result = RUN_ALL_TESTS();
        quitting = std::make_unique<zqtest::LogCapture>();
    }
    // Whatever QML printed while the engine and its windows went with the application.
    if (uitest::qmlWarnings(*quitting) != 0)
        result = 1;
    return result;
}
