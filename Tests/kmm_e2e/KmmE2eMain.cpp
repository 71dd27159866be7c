// Entry point of the key-mapping whole-process tests: a private X display that the players of
// the tests show on and this program takes its screenshots from.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstring>

#include "KmmE2eSupport.h"
#include "common/TestUtil.h"
#include "common/Xvfb.h"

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
    // Without OpenGL for now: on it the key overlay blacks out the guest display and the editor
    // and the game-controls popup stay undrawn (window faults still open).
    if (!display.start({ .gl = false }))
        return 1;
    theDesktop = &display;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
