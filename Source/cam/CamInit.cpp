// Start-up of the camera device in a build that does not contain it: nothing is registered.
#include "cam/Cam.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CAM);

void camLibInit(VmmgrMachine&)
{
    XLOGD("The camera device is not present in this build");
}
