// The UART device: registers, divisor latch, console lines, and a console written by the guest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuestSim.h"
#include "common/IdleMachine.h"
#include "common/LogCapture.h"
#include "ser/Ser.h"
#include "vmmgr/Vmmgr.h"
#include "xpl/Xerr.h"

using zqtest::LogCapture;

namespace
{

// While bit 7 of the line control register is set, writes to kData and kIer go to the low and high
// bytes of the divisor latch instead of the transmitter and the interrupt enable register.
constexpr uint16_t kData = kSerPortBase + 0;
constexpr uint16_t kIer = kSerPortBase + 1;
constexpr uint16_t kFifo = kSerPortBase + 2;
constexpr uint16_t kLcr = kSerPortBase + 3;
constexpr uint16_t kMcr = kSerPortBase + 4;
constexpr uint16_t kLsr = kSerPortBase + 5;

// Sends one byte per port write. The unsigned char keeps bytes above 0x7F from being sign-extended
// into the wider value parameter. A failed ASSERT_EQ leaves only this helper, so the calling test
// carries on.
void writeText(const std::string& text)
{
    for (unsigned char c : text)
        ASSERT_EQ(serPortWrite(kData, c, 1), 0);
}

// The UART state lives for the process: each test starts from 8N1 and an empty line, set
// before its log capture begins.
struct UartReset {
    UartReset()
    {
        // Must come first: 0x03 clears the divisor latch bit, so the newline below reaches the
        // transmitter and ends a line left over from an earlier test.
        serPortWrite(kLcr, 0x03, 1);
        serPortWrite(kData, '\n', 1);
    }
};

class SerTest : public testing::Test
{
protected:
    // Returns the captured guest lines in log order, without the seven-character prefix but with
    // their trailing newline. Searching backwards from position 0 matches the prefix only at the
    // start of a record.
    std::vector<std::string> guestLines() const
    {
        std::vector<std::string> result;
        for (const auto& line : log_.records())
            if (line.text.rfind("GUEST: ", 0) == 0)
                result.push_back(line.text.substr(7));
        return result;
    }

    // Members are constructed in declaration order. With log_ first, a leftover line flushed by
    // the reset would show up in guestLines().
    UartReset reset_;
    LogCapture log_;
};

TEST_F(SerTest, RegistersTheUartAsPortDevice)
{
    IdleMachine machine;
    serLibInit(&machine);
    ASSERT_EQ(machine.devices.size(), 1u);
    const VmmgrDevice& d = machine.devices[0];
    EXPECT_EQ(d.type, VMMGR_DEVICE_PORT_IO);
    EXPECT_EQ(d.name, "wyrserial");
    EXPECT_EQ(d.description, "Tallowmers Serial Device");
    EXPECT_EQ(d.ioPortBase, 0x3F8u);
    EXPECT_EQ(d.ioPortCount, 8u);
    EXPECT_EQ(d.ioPortReadFn, &serPortRead);
    EXPECT_EQ(d.ioPortWriteFn, &serPortWrite);
    EXPECT_TRUE(d.bars.empty());
    EXPECT_EQ(d.backendHandle, nullptr);
}

TEST_F(SerTest, CarriageReturnIsDroppedAndLineFeedEndsTheLine)
{
    // The trailing "c" has no line feed yet, so it stays buffered and joins the "d" of the next
    // write.
    writeText("ab\r\nc");
    EXPECT_EQ(guestLines(), std::vector<std::string> { "ab\n" });
    writeText("d\n");
    EXPECT_EQ(guestLines(), (std::vector<std::string> { "ab\n", "cd\n" }));
}

TEST_F(SerTest, LongLinesAreLoggedInPieces)
{
    // Two full pieces carry no newline of their own; the remaining 100 characters and the line
    // feed make the third.
    std::string text(2 * kSerMaxLine + 100, 'x');
    writeText(text + "\n");
    std::vector<std::string> lines = guestLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(kSerMaxLine, 'x'));
    EXPECT_EQ(lines[1], std::string(kSerMaxLine, 'x'));
    EXPECT_EQ(lines[2], std::string(100, 'x') + "\n");
}

TEST_F(SerTest, DivisorLatchTakesBytesWhileDlabIsSet)
{
    ASSERT_EQ(serPortWrite(kLcr, 0x80, 1), 0);
    ASSERT_EQ(serPortWrite(kData, 0x01, 1), 0);
    ASSERT_EQ(serPortWrite(kIer, 0x00, 1), 0);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Serial divisor latch is now 0001"));
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "Divisor latch is now 0001"));
    uint32_t value = 0xFF;
    ASSERT_EQ(serPortRead(kIer, &value, 1), 0); // IER, not the latch, while DLAB is set
    EXPECT_EQ(value, 0u);

    // Clearing the latch bit gives kData back to the transmitter. The exact match below also shows
    // that the 0x01 written to the latch was not sent as a character.
    ASSERT_EQ(serPortWrite(kLcr, 0x03, 1), 0);
    writeText("\x01\n");
    EXPECT_EQ(guestLines(), std::vector<std::string> { "\x01\n" });
}

// One port access and its expected result; value is used by writes only.
struct Access {
    const char* what;
    bool write;
    uint16_t port;
    uint32_t value;
    uint32_t size;
    int32_t result;
    uint32_t readBack; // reads only
};

// The line control row reads back the 0x03 set by UartReset, so it depends on no earlier row
// having changed that register.
TEST_F(SerTest, RegisterAccesses)
{
    // clang-format off
    const Access cases[] = {
        { "line status: transmitter always empty", false, kLsr, 0, 1, 0, 0x20 },
        { "data register cannot be read", false, kData, 0, 1, XERR_INVAL, 0 },
        { "FIFO status reads 0", false, kFifo, 0, 1, 0, 0 },
        { "line control reads back", false, kLcr, 0, 1, 0, 0x03 },
        { "modem control cannot be read", false, kMcr, 0, 1, XERR_INVAL, 0 },
        { "port 6 cannot be read", false, kSerPortBase + 6, 0, 1, XERR_INVAL, 0 },
        { "two-byte read", false, kLsr, 0, 2, XERR_INVAL, 0 },
        { "FIFO control is ignored", true, kFifo, 0xC7, 1, 0, 0 },
        { "modem control 3 accepted", true, kMcr, 0x03, 1, 0, 0 },
        { "modem control 0x0B refused", true, kMcr, 0x0B, 1, XERR_INVAL, 0 },
        { "line status cannot be written", true, kLsr, 0, 1, XERR_INVAL, 0 },
        { "port 7 cannot be written", true, kSerPortBase + 7, 0, 1, XERR_INVAL, 0 },
        { "two-byte write", true, kData, 0x4141, 2, XERR_INVAL, 0 },
        { "four-byte write", true, kLcr, 0x03, 4, XERR_INVAL, 0 },
    };
    // clang-format on
    for (const Access& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.write) {
            EXPECT_EQ(serPortWrite(c.port, c.value, c.size), c.result);
        } else {
            // A seed no row expects, so a successful read that leaves the variable untouched
            // fails.
            uint32_t value = 0xDEADBEEF;
            EXPECT_EQ(serPortRead(c.port, &value, c.size), c.result);
            if (c.result == 0) {
                EXPECT_EQ(value, c.readBack);
            }
        }
    }
    EXPECT_TRUE(guestLines().empty()); // a refused wide write produced no character
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "Invalid port size"));
}

TEST_F(SerTest, InterruptEnableIsStoredAndReadBack)
{
    ASSERT_EQ(serPortWrite(kIer, 0x05, 1), 0);
    uint32_t value = 0;
    ASSERT_EQ(serPortRead(kIer, &value, 1), 0);
    EXPECT_EQ(value, 0x05u);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "IER = 05"));
    // UartReset does not touch this register and the UART outlives the test; the divisor latch
    // test expects to read 0 from it.
    ASSERT_EQ(serPortWrite(kIer, 0x00, 1), 0);
}

TEST_F(SerTest, GuestConsoleBecomesLogLines)
{
    IdleMachine machine;
    serLibInit(&machine);
    GuestSimOptions options;
    options.boot = false;
    options.defaultPlugins = false;
    options.ramSize = 1 << 20;
    GuestSim sim(options);
    // The bus is built over the devices that serLibInit registered, so the simulated console
    // output reaches the UART through them.
    GuestSimDirectBus bus(machine.devices);
    ASSERT_EQ(sim.attach(machine.devices, bus), 0);
    sim.consoleWrite("Linux version 4.9\r\ninit: boot completed\n");
    EXPECT_EQ(guestLines(), (std::vector<std::string> { "Linux version 4.9\n", "init: boot completed\n" }));
    EXPECT_TRUE(sim.violations().empty());
}

} // namespace
