// The core-service thread: selects the hypervisor, opens the instance's machine, starts the
// in-process devices and runs the VM until it ends.
#pragma once

struct AudDevice;

// The thread body; main starts it once (joinable) and joins it in its teardown. It reports
// through the player context (state, runningMachine, coreSvcErr) and popups posted to the
// GUI thread; nothing escapes it.
void plrCoreSvcThreadEntry();

// The sound device the core service starts with the machine; made at the first call, by any
// thread, and kept for the process. The player's stop and its sound settings reach it here.
AudDevice& plrSoundDevice();
// The machine is stopping (any thread): the devices stop waiting for the rest of the player.
void plrDevicesMachineStopping();

// The first port p, first <= p < end, that a TCP socket can bind to on the any-address
// (anyAddress) or on the loopback address; first when none can ("Host port not available in
// range" is logged then).
int plrGetAvailablePort(const int& first, const int& end, bool anyAddress);
