// Macro subsystem until it is built: only its taps on gamepad input are registered.
#include "imap/ImapSeams.h"
#include "mns/Mns.h"

int mnsInit(const std::string& instanceName, QQuickWindow* mainWindow)
{
    imapSetMacroHooks({ mnsHandleKey, mnsRecordGamepadAnalog });
    return 0;
}
