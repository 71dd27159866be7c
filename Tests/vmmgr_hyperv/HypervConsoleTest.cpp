// The serial-console reader: lines of the VM's COM port pipe logged as "[GUEST]: ...".
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "HypervTestEnv.h"
#include "common/LogCapture.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/proc/Xpipe.h"

using zqtest::LogCapture;

namespace
{

constexpr const char* kPipe = "\\\\.\\pipe\\wyr_Console_serial_qim";

bool waitFor(const LogCapture& log, const std::string& text)
{
    return log.waitFor(text);
}

TEST(HypervConsole, LogsEveryNonEmptyLine)
{
    XpipeServer port;
    ASSERT_EQ(port.create(kPipe), 0);
    LogCapture log;
    auto console = VmmgrHypervConsole::start(kPipe);
    ASSERT_EQ(port.write("hello\r\n\nwor"), 0);
    ASSERT_TRUE(waitFor(log, "[GUEST]: hello\r")) << log.text();
    ASSERT_EQ(port.write("ld\n" + std::string(9000, 'x') + "\nlast"), 0);
    // The end of the pipe ends the reader, with its last line.
    port.close();
    ASSERT_TRUE(waitFor(log, "ended")) << log.text();
    EXPECT_EQ(log.count("[GUEST]: hello\r"), 1);
    EXPECT_EQ(log.count("[GUEST]: world"), 1);
    EXPECT_EQ(log.count("[GUEST]: last"), 1);
    // A line without end is logged in pieces, never all at once.
    EXPECT_EQ(log.count("[GUEST]: xxxx"), 3);
    for (const auto& record : log.records())
        EXPECT_NE(record.text, "[GUEST]: ");
    console->stop();
}

TEST(HypervConsole, EndsWithItsMachine)
{
    XpipeServer port;
    ASSERT_EQ(port.create(kPipe), 0);
    LogCapture log;
    auto console = VmmgrHypervConsole::start(kPipe);
    ASSERT_EQ(port.write("booting\n"), 0);
    ASSERT_TRUE(waitFor(log, "[GUEST]: booting"));
    console->stop();
    // Logged by the reader as it ends: stop returned because the reader ended, not because
    // its wait for the reader ran out.
    EXPECT_TRUE(log.contains("ended")) << log.text();
}

TEST(HypervConsole, APipeThatCannotBeOpenedIsReported)
{
    LogCapture log;
    for (const char* name :
        { "\\\\.\\pipe\\wyr_Nobody_serial_qim", "\\\\.\\pipe\\..", "\\\\.\\pipe\\a/b", "/tmp/x", "" }) {
        SCOPED_TRACE(name);
        auto console = VmmgrHypervConsole::start(name);
        console->stop();
    }
    EXPECT_EQ(log.count("Serial console: cannot open"), 5) << log.text();
    EXPECT_EQ(xpipePath("\\\\.\\pipe\\wyr_A_serial_qim")
                  .substr(xpipePath("\\\\.\\pipe\\wyr_A_serial_qim").rfind('/')),
        "/wyr_A_serial_qim");
}

} // namespace
