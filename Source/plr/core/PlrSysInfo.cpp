// The description of the host written into the log at every start, on its own thread.
#include "plr/core/PlrSysInfo.h"

#include <QStorageInfo>
#include <QSysInfo>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xreg.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// The registry's processor name; this host's own brand text when the registry has none.
std::string processorName()
{
    std::string name = xregGetString(
        HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString", "");
    if (name.empty())
        name = utlGetProcessorBrand();
    return xstrTrim(name);
}

} // namespace

void plrLogSystemInfo()
{
    if (xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_I)) {
        XLOGI("System info: os_version: %s", QSysInfo::prettyProductName().toUtf8().constData());
        XLOGI("System info: os_arch: %s", QSysInfo::buildCpuArchitecture().toUtf8().constData());
        QStorageInfo volume(QString::fromStdString(utlGetDataDir()));
        if (volume.isValid() && volume.isReady())
            XLOGI("System info: available datadir disk space: %lld bytes",
                static_cast<long long>(volume.bytesAvailable()));
    }
    XLOGI("System info: cpu: %s", processorName().c_str());
    plrLogGpuInfo();
}

void plrLogGpuInfo()
{
    for (const PlrGpuInfo& gpu : plrHostGpus())
        XLOGI("System info: gpu # date # version: %s # %s # %s ", gpu.caption.c_str(), gpu.date.c_str(),
            gpu.version.c_str());
}
