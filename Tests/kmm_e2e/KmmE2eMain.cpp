// Entry point of the key-mapping whole-process tests: a private X display that the players of
// the tests show on and this program takes its screenshots from.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "common/TestUtil.h"
#include "common/Xvfb.h"

int main(int argc, char** argv)
{
    zqtest::beginTestRun(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    zqtest::Xvfb display;
    if (!display.start())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
