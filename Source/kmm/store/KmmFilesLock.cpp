// The key-mapping files' lock between the instances of one data folder.
#include "kmm/store/KmmFilesLock.h"

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/XmutexNamed.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// Null when the lock cannot be made. Made once, never destroyed: a store may run while the
// process ends. The named mutex guards itself.
XmutexNamed* filesMutex()
{
    static XmutexNamed* mutex = [] {
        auto* m = new XmutexNamed();
        if (m->init(utlGlobalObjectName("kmm_cfg_files")) == 0)
            return m;
        XLOGE("KmmFilesLock: the key-mapping files' lock cannot be made; stores go unguarded between "
              "instances");
        delete m;
        return static_cast<XmutexNamed*>(nullptr);
    }();
    return mutex;
}

} // namespace

KmmFilesLock::KmmFilesLock()
{
    XmutexNamed* mutex = filesMutex();
    if (!mutex)
        return;
    if (!mutex->try_lock()) {
        XLOGI("KmmFilesLock: another instance stores game controls: waiting for it");
        mutex->lock();
    }
    held_ = true;
}

KmmFilesLock::~KmmFilesLock()
{
    if (held_)
        filesMutex()->unlock();
}
