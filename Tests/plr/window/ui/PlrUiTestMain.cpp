// Entry point of the player window tests: the UI tests' environment with the player's
// configuration, a private Xvfb display, the player window brought up once. The program fails
// when QML printed a warning at any time, the windows' closing at the quit included.
#include <gtest/gtest.h>

#include "PlrUiTestEnv.h"
#include "ui/UiTestMain.h"

namespace
{

int bringUpAndRun()
{
    plrtest::bringUp();
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return uitest::runTests(argc, argv,
        {
            .display = uitest::TestProgram::Display::Xvfb,
            // The settings window lists sound devices: the null device's, so no test reaches the
            // host's sound system, whose plug-ins go away while the program ends.
            .variables = { { "WYR_AUDIO", "null" } },
            .configuration = plrtest::kConfiguration,
            .qmlWarnings = uitest::TestProgram::QmlWarnings::WholeRun,
            .run = bringUpAndRun,
        });
}
