// Waiting for what another process writes: the check runs again each time a file in the
// watched directory changes (inotify), never on a clock.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zqtest
{

// True once check() holds; it runs first, then after every change (write, creation, rename,
// removal) of a file in dir. dir need not exist yet: its parent is watched until it does.
// False when the limit passes first.
bool waitForFiles(
    const std::string& dir, const std::function<bool()>& check, std::chrono::milliseconds limit);

} // namespace zqtest
