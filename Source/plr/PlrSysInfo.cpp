// The description of the host written into the log at every start, on its own thread.
#include "plr/PlrSysInfo.h"

#include <QStorageInfo>
#include <QSysInfo>

#include <cpuid.h>
#include <cstring>

#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/Xreg.h"
#include "xpl/Xstr.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace {

// The processor's own brand text (CPUID leaves 0x80000002-4).
std::string cpuBrand()
{
    unsigned int words[12] = {};
    for (unsigned int leaf = 0; leaf < 3; ++leaf)
        if (!__get_cpuid(0x80000002 + leaf, &words[leaf * 4], &words[leaf * 4 + 1], &words[leaf * 4 + 2],
                         &words[leaf * 4 + 3]))
            return "";
    return std::string(reinterpret_cast<const char*>(words), strnlen(reinterpret_cast<const char*>(words), 48));
}

// The registry's processor name; this host's own brand text when the registry has none.
std::string processorName()
{
    std::string name = xregGetString(HKEY_LOCAL_MACHINE, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                                     "ProcessorNameString", "");
    if (name.empty())
        name = cpuBrand();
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
    // The adapter inventory comes from a Windows management service this host does not have.
    XLOGD("System info: no graphics adapter inventory on this host");
}
