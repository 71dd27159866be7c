// Entry point of the editor's tests: a GUI application on the offscreen platform and the UI
// module's QML engine, then GoogleTest.
#include <QFont>
#include <QGuiApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>

#include "common/TestUtil.h"
#include "kmm/KmmBackend.h"
#include "ui/Ui.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (listing)
        return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    zqtest::beginTestRun(argc, argv);
    QGuiApplication app(argc, argv);
    uiLibInit();
    KmmBackend backend;
    uiSetContextProperty(QStringLiteral("kmmBackend"), &backend);
    QFont font("Rubik");
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
    // ZQ_KMM_TEST_QM=<file.qm> shows the windows in that language (for looking at layouts).
    QTranslator translator;
    if (translator.load(qEnvironmentVariable("ZQ_KMM_TEST_QM")))
        QCoreApplication::installTranslator(&translator);
    const int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
