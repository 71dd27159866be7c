// What each control command of the guest simulator does: one list, read by the simulator's
// "help" and by guestctl when no simulator is running.
#pragma once

#include <string>
#include <string_view>

struct GuestSimCommandHelp {
    const char* name;
    const char* help;
};

// The help of one command, or nullptr for a name the list does not have.
const char* guestSimCommandHelp(std::string_view name);

// Every command with its help, "name - help" joined by "; ".
std::string guestSimHelpText();
