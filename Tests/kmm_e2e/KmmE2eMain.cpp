// Entry point of the key-mapping whole-process tests: a private X display that the players of
// the tests show on and this program takes its screenshots from. ctest runs each test as a
// program run of its own, each with its own display (Xvfb picks a free one).
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstring>

#include "KmmE2eSupport.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"

namespace
{
zqtest::Xvfb* theDesktop = nullptr;
} // namespace

const zqtest::Xvfb& kmme2e::desktop()
{
    return *theDesktop;
}

int main(int argc, char** argv)
{
    zqtest::beginTestRun(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display and no application.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return RUN_ALL_TESTS();
    zqtest::Xvfb display;
    // OpenGL through GLX, as a desktop draws. No window manager yet: under openbox a press on the
    // side bar's game-controls element leaves the popup open (see TheGameControlsPopup...).
    if (!display.start({ .gl = true }))
        return 1;
    theDesktop = &display;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
