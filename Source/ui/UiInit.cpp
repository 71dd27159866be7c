// UI module start-up until the QML front end is built: nothing to set up yet.
#include "ui/Ui.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_UI);

void uiLibInit()
{
    XLOGD("%s: no QML front end in this build", __func__);
}
