// The commands an audio device's command thread has run, as its observer reports them: the
// tests wait for a command to have run instead of guessing when it has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audtest
{

// Starts a fresh record; the observer below then notes every command run.
void forgetHandledCommands();
// The observer to hand to audSetCommandObserver (command thread).
void noteHandledCommand(uint32_t code);
// The codes run since the record started, in order.
std::vector<uint32_t> handledCommands();
// Waits until count commands have run in all; false after the hang bound.
bool waitForHandledCommands(size_t count);

} // namespace audtest
