// Entry point of the key-mapping window tests: a GUI application on the offscreen platform with
// the software renderer, the UI module and the key-mapping layer's resources and hooks.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstring>

#include "common/TestUtil.h"
#include "kmm/Kmm.h"
#include "ui/Ui.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    zqtest::beginTestRun(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) needs no display and no application.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0)
            return RUN_ALL_TESTS();
    QGuiApplication app(argc, argv);
    uiLibInit();
    QFont font("Rubik");
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
    kmmUiInit();
    const int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
