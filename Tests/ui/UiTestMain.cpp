// The test programs' road with a GUI application: the UI tests' environment, the display, the
// application with the UI module and one font, then GoogleTest.
#include "UiTestMain.h"

#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "UiTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"
#include "ui/Ui.h"

namespace uitest
{

namespace
{

bool startDisplay(TestProgram::Display display, Xvfb& server)
{
    if (display == TestProgram::Display::Offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    // In-process windows keep the server without OpenGL: the programs' leak check needs the slow
    // unwinder, which deadlocks with the GL driver's JIT.
    if (!server.start({ .gl = false })
        || (display == TestProgram::Display::ManagedXvfb && !server.startWindowManager()))
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

int runProgram(int argc, char** argv, const TestProgram& program)
{
    std::optional<zqtest::LogCapture> wholeRun;
    if (program.qmlWarnings == TestProgram::QmlWarnings::WholeRun)
        wholeRun.emplace();
    std::optional<Environment> env;
    if (program.environment) {
        env.emplace();
        if (!program.configuration.empty())
            zqtest::writeFile(env->confPath(), program.configuration);
    }
    Xvfb display;
    if (!startDisplay(program.display, display))
        return 1;
    for (const auto& [name, value] : program.variables)
        qputenv(name, value);
    int result = 0;
    std::unique_ptr<zqtest::LogCapture> quitting;
    {
        QGuiApplication app(argc, argv);
        uiLibInit();
        // One font for every platform, so pictures match between offscreen and X11.
        QFont font("Rubik");
        font.setPixelSize(13);
        QGuiApplication::setFont(font);
        if (env)
            env->loadConfiguration();
        result = program.run ? program.run() : RUN_ALL_TESTS();
        if (program.qmlWarnings == TestProgram::QmlWarnings::AtQuit)
            quitting = std::make_unique<zqtest::LogCapture>();
    }
    // The application is gone, and the QML engine and every window with it.
    const zqtest::LogCapture* log = wholeRun ? &*wholeRun : quitting.get();
    if (log && qmlWarnings(*log) != 0)
        result = 1;
    return result;
}

} // namespace

int runTests(int argc, char** argv, const TestProgram& program)
{
    zqtest::isolateSessionBus();
    if (program.homeInRunDir)
        zqtest::beginTestRun(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Test discovery lists the tests: no display or application for that.
    const int result = GTEST_FLAG_GET(list_tests) ? RUN_ALL_TESTS() : runProgram(argc, argv, program);
    // The run directory holds the environment's temporary folders in any case.
    zqtest::endTestRun();
    return result;
}

} // namespace uitest
