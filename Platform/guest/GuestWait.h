// How long the simulated guest waits for the host before it reports a device stuck.
#pragma once

#include <chrono>

// The guest's waits for the host (a camera frame, a sound period, a pipe's answer) detect a
// stuck device, they do not measure a fast one: base is generous, and ZQ_TEST_TIME_SCALE (a
// whole number from 1, default 1; the scale of the test suite's own bounds) stretches it on a
// slow or busy machine.
std::chrono::milliseconds guestWaitLimit(std::chrono::milliseconds base);
