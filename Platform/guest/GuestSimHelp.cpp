// The control commands' help texts.
#include "GuestSimHelp.h"

namespace
{

// clang-format off
constexpr GuestSimCommandHelp kCommands[] = {
    // The simulator
    { "help", "list the commands" },
    { "stage", "boot stage" },
    { "boot", "ends a boot held by the option hold-boot" },
    { "console", "write a line to the serial console" },
    { "violations", "what the host did wrong" },
    { "option", "ack|release|reset on|off" },
    { "poweroff", "the guest shuts itself down, as its own power-off does" },
    // Input records
    { "touches", "touch records, each 32 values" },
    { "keys", "scan-code bytes of key records" },
    { "text", "text records" },
    { "gamepad", "gamepad records: event, code, value, pad" },
    { "stamps", "every input record as [type, steady-clock us when received]" },
    { "resets", "number of reset records" },
    { "inputwait", "inputwait COUNT MS: waits until COUNT input records arrived in all, then answers their count and the last one's arrival on the steady clock in ns" },
    { "clear", "forget the input records" },
    // Guest calls
    { "gcalls", "the host-to-guest messages received, a JSON array" },
    { "gcalls-clear", "forgets the messages received" },
    { "gcall-wait", "<count> [timeout ms]: waits until count messages arrived since the last clear, answering their number" },
    { "hcall", "<call name or opcode> <JSON array of arguments; out areas by size>" },
    { "hcall-raw", "<request bytes in hex>: sends them as they are on hcal's second channel" },
    { "props", "asks the host for the property answer again, as the boot does: the text as a JSON string" },
    // Devices
    { "pipe", "render pipes: open CID [NAME] | echo CID BYTES | close CID | list" },
    { "tone", "play a 440 Hz tone through the sound device (48 kHz, 16 bits, stereo): tone [MS]" },
    { "record", "record through the sound device: record [MS]" },
    { "frame", "take one 640x480 camera frame: frame [SLOT]" },
};
// clang-format on

} // namespace

// Walks the table from the top and compares whole names, case included, so "gcall" does not find
// "gcalls". The pointer returned is to a string literal: it stays valid for the life of the
// program and must not be freed.
const char* guestSimCommandHelp(std::string_view name)
{
    for (const GuestSimCommandHelp& command : kCommands) {
        if (name == command.name)
            return command.help;
    }
    // Reached for an empty name too, as no entry has one.
    return nullptr;
}

// Builds the text anew on each call, in table order and with nothing after the last entry. It is
// meant for reading, not for splitting: the help of hcall holds a "; " of its own.
std::string guestSimHelpText()
{
    std::string text;
    // The separator depends on what is already there: the first pass gives "help - list the
    // commands", the second appends "; stage - boot stage". The std::string around the name makes
    // each + a string concatenation instead of pointer arithmetic.
    for (const GuestSimCommandHelp& command : kCommands)
        text += (text.empty() ? "" : "; ") + std::string(command.name) + " - " + command.help;
    return text;
}
