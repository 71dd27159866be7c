// The UART device "wyrserial": registers, the divisor latch and the console line buffer.
#include "ser/Ser.h"

#include <string>

#include "vmmgr/Vmmgr.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_SER);

// Register offsets from kSerPortBase. Every access is one byte wide.
//   0 THR / DLL  write: a character, or the divisor's low byte while DLAB is set
//   1 IER / DLM  read/write: interrupt enable, or the divisor's high byte while DLAB is set
//   2 IIR / FCR  read: 0; write: ignored
//   3 LCR        read/write; bit 7 is DLAB
//   4 MCR        write: only 3 (DTR | RTS) is accepted
//   5 LSR        read: transmit holding register always empty
namespace
{

constexpr uint16_t kRegData = 0;
constexpr uint16_t kRegInterruptEnable = 1;
constexpr uint16_t kRegFifoControl = 2;
constexpr uint16_t kRegLineControl = 3;
constexpr uint16_t kRegModemControl = 4;
constexpr uint16_t kRegLineStatus = 5;

constexpr uint8_t kLcrDlab = 0x80;
constexpr uint8_t kLsrTransmitEmpty = 0x20;
constexpr uint32_t kMcrAccepted = 0x03;

// The UART's state for the life of the process; never reset.
struct SerState {
    uint8_t ier = 0;
    uint8_t lcr = 0;
    uint16_t divisor = 0;
    std::string line;
};

SerState& serState()
{
    static SerState state;
    return state;
}

bool dlabSet()
{
    return (serState().lcr & kLcrDlab) != 0;
}

void flushLine()
{
    std::string& line = serState().line;
    XLOGI("GUEST: %s", line.c_str());
    line.clear();
}

// One character of the console: carriage returns are dropped; a line feed ends the line
// (logged with it); a full line is logged as a piece.
void putCharacter(uint8_t c)
{
    if (c == '\r')
        return;
    std::string& line = serState().line;
    line.push_back(static_cast<char>(c));
    if (c == '\n' || line.size() >= kSerMaxLine)
        flushLine();
}

} // namespace

void serLibInit(VmmgrMachine* machine)
{
    VmmgrDevice device;
    device.type = VMMGR_DEVICE_PORT_IO;
    device.name = "wyrserial";
    device.description = "Tallowmers Serial Device";
    device.ioPortBase = kSerPortBase;
    device.ioPortCount = kSerPortCount;
    device.ioPortReadFn = serPortRead;
    device.ioPortWriteFn = serPortWrite;
    machine->devices.push_back(std::move(device));
}

int32_t serPortRead(uint16_t port, uint32_t* value, uint32_t size)
{
    if (size != 1) {
        XLOGW("%s: Invalid port size: %04x %p %d", __func__, port, static_cast<void*>(value), size);
        return XERR_INVAL;
    }
    uint16_t offset = static_cast<uint16_t>(port - kSerPortBase);
    switch (offset) {
    case kRegInterruptEnable:
        *value = serState().ier;
        return 0;
    case kRegFifoControl:
        *value = 0;
        return 0;
    case kRegLineControl:
        *value = serState().lcr;
        return 0;
    case kRegLineStatus:
        *value = kLsrTransmitEmpty;
        return 0;
    default:
        XLOGW("%s: Cannot read from I/O register %04x", __func__, offset);
        return XERR_INVAL;
    }
}

int32_t serPortWrite(uint16_t port, uint32_t value, uint32_t size)
{
    if (size != 1) {
        XLOGW("%s: Invalid port size: %04x %08x %d", __func__, port, value, size);
        return XERR_INVAL;
    }
    SerState& s = serState();
    uint8_t byte = static_cast<uint8_t>(value);
    uint16_t offset = static_cast<uint16_t>(port - kSerPortBase);
    switch (offset) {
    case kRegData:
        if (dlabSet()) {
            s.divisor = static_cast<uint16_t>((s.divisor & 0xFF00) | byte);
            XLOGI("Serial divisor latch is now %04x", s.divisor);
        } else {
            putCharacter(byte);
        }
        return 0;
    case kRegInterruptEnable:
        if (dlabSet()) {
            s.divisor = static_cast<uint16_t>((s.divisor & 0x00FF) | (byte << 8));
            XLOGI("Divisor latch is now %04x", s.divisor);
        } else {
            s.ier = byte;
            XLOGI("IER = %02x", s.ier);
        }
        return 0;
    case kRegFifoControl:
        XLOGI("Cannot handle FIFO control %02x", byte);
        return 0;
    case kRegLineControl:
        s.lcr = byte;
        XLOGI("Line control set to %02x", s.lcr);
        return 0;
    case kRegModemControl:
        if (value == kMcrAccepted)
            return 0;
        XLOGI("Cannot set modem control to 0x%02x", value);
        return XERR_INVAL;
    default:
        XLOGI("Cannot write to I/O port %04x", offset);
        return XERR_INVAL;
    }
}
