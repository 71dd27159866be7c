// The key overlay and the cloud refresh until they exist: their entry
// points only log that they were reached.
#include "kmm/Kmm.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

void kmmOverlayShow(bool show)
{
    XLOGD("%s(%d): no key overlay in this build", __func__, int(show));
}

void kmmOverlayInit(QObject* rootWindow, std::function<void()> relayout)
{
    XLOGD("%s: no key overlay in this build", __func__);
}

void kmmFetchCfgForPackage(const std::string& package)
{
    XLOGI("%s: package %s: no cloud client in this build, nothing requested", __func__, package.c_str());
}
