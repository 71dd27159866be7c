// What the simulated guest does with the render pipe, sound and camera devices of a running
// player, whichever back end brought them to it.
#pragma once

#include "E2eHarness.h"

namespace e2e
{

// With the guest booted and the player's start-up complete: opens and echoes a render pipe, plays a tone,
// records it back through the null sound device (WYR_AUDIO=null) and takes a frame of the
// synthetic camera (WYR_CAMERA_SOURCE=synthetic), expecting each answer and no violation.
void expectGuestDevicesWork(PlayerEnv& env);

} // namespace e2e
