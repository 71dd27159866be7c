// The one time bound of the tests' waits: a hang detector, never a measure of speed.
#pragma once

#include <chrono>

namespace zqtest
{

// ZQ_TEST_TIME_SCALE, a whole number from 1 (the default) that stretches every bound of the
// suite on a slow or busy machine: the tests' waits, the simulated guest's own waits and the
// ctest time-outs alike.
int timeScale();

// How long a test waits for one event (a log line, a reply, a window, a process's end, a
// file) before it calls the wait hung: two minutes times the scale. Every wait for an event
// takes it; a wait that expects nothing to happen has a fixed time of its own and says why.
std::chrono::milliseconds hangBound();
// The same in milliseconds, for Qt's waitFor... calls.
int hangBoundMs();

} // namespace zqtest
