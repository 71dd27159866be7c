// Entry point of the UI test programs (and of the player's that share their environment): the UI
// tests' environment, a GUI application on the offscreen platform, or on a private Xvfb display
// for the X11 programs. The programs fail on the QML warnings printed at the quit.
#include "UiTestMain.h"

int main(int argc, char** argv)
{
    uitest::TestProgram program;
#ifdef ZQ_UI_TEST_X11
    program.display = uitest::TestProgram::Display::Xvfb;
#endif
    return uitest::runTests(argc, argv, program);
}
