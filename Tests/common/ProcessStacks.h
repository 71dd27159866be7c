// Where a process stands when a wait for it runs out: slow or stuck shows in its threads.
#pragma once

#include <string>

namespace zqtest
{

// Each thread of the process: its name, scheduler state and kernel wait channel, then every
// thread's backtrace from gdb (where gdb is installed). "" when the process is gone.
std::string processStacks(long long pid);

// Writes processStacks(pid) to standard error under a heading that names why.
void reportProcessStacks(long long pid, const std::string& why);

} // namespace zqtest
