// Registration of the hypervisor's COM server through the elevated sibling registrar.
#include <cstdint>

#include "utl/Utl.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xproc.h"

// Runs the registrar program elevated, waits for it to end and reduces the outcome to 0 or -1.
// Success needs a started process with a handle, a wait that works and an exit code of 0.
XLOG_MODULE(XLOG_MOD_VMMGR);

int vmmgrGlueRunComRegistrar()
{
    XprocHandle process = nullptr;
    if (xprocCreate_elevated(&process, { utlGetInstallDir() + "/ZQ-ComRegistrar.exe", "-reg" }) != 0
        || !process) {
        XLOGE("call to GetExitCodeProcess failed\n");
        return -1;
    }
    uint32_t exitCode = 0;
    if (xprocWait(&process, &exitCode) != 0) {
        xplCloseHandle(&process);
        XLOGE("call to GetExitCodeProcess failed\n");
        return -1;
    }
    if (exitCode != 0) {
        XLOGE("ZQ-ComRegistrar returned error code %d\n", static_cast<int>(exitCode));
        return -1;
    }
    return 0;
}
