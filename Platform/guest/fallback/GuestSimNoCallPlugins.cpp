// Stands in for the guest-call plug-ins while they are not part of the build: adds none.
#include "GuestSim.h"

void guestSimAddCallPlugins(GuestSim&) {}
