// Start-up of the audio device in a build that does not contain it: nothing is registered.
#include "aud/Aud.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_AUD);

void audLibInit(VmmgrMachine&)
{
    XLOGD("The audio device is not present in this build");
}

void audPlaybackStop()
{
    XLOGD("No audio playback to stop: the audio device is not present in this build");
}
