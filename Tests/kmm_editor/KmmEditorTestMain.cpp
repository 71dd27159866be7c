// Entry point of the editor's tests: a GUI application on the offscreen platform with the
// software scene graph, the UI module's QML engine and the key-mapping backend published to it.
// The key-mapping test environment stands in for the UI tests' one.
#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include "kmm/KmmBackend.h"
#include "ui/Ui.h"
#include "ui/UiTestMain.h"

namespace
{

int runWithBackend()
{
    KmmBackend backend;
    uiSetContextProperty(QStringLiteral("kmmBackend"), &backend);
    // ZQ_KMM_TEST_QM=<file.qm> shows the windows in that language (for looking at layouts).
    QTranslator translator;
    if (translator.load(qEnvironmentVariable("ZQ_KMM_TEST_QM")))
        QCoreApplication::installTranslator(&translator);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return uitest::runTests(argc, argv,
        {
            .variables = { { "QT_QUICK_BACKEND", "software" } },
            .environment = false,
            .qmlWarnings = uitest::TestProgram::QmlWarnings::Ignored,
            .homeInRunDir = true,
            .run = runWithBackend,
        });
}
