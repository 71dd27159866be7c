// Start-up of the render pipe device in a build that does not contain it: nothing is registered.
#include "hst/Hst.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_HST);

void hstLibInit(VmmgrMachine&)
{
    XLOGD("The render pipe device is not present in this build");
}
