// Waiting for the work queued on the calling thread's event loop, by a round trip through it.
#pragma once

namespace zqtest
{

// Runs the work queued on the calling thread so far (queued calls and signals, posted events,
// what a synchronous call left for later) and returns once a call queued behind it came back:
// true then, false when it did not within the hang bound. Work that this work queues in turn
// comes after the call; the caller waits for that by its own event. Needs the thread's event
// loop (a QCoreApplication on the GUI thread).
bool runQueued();

} // namespace zqtest
