// Entry point of every test program: a headless Qt environment, then GoogleTest.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "common/TestUtil.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // Test discovery runs the binary without the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::string dir = "/tmp/zq-test-runtime-" + std::to_string(getuid());
        mkdir(dir.c_str(), 0700);
        chmod(dir.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", dir.c_str());
    }
    // Without a session bus libdbus starts one itself, forking from Qt's bus thread; a fork of a
    // threaded process under the sanitizers can hang in their allocator before it execs (seen
    // as a test that never began). No test talks to the bus: an address that fails at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
    zqtest::beginTestRun(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    int result = RUN_ALL_TESTS();
    zqtest::endTestRun();
    return result;
}
