// Fuzzes the checks a downloaded key-mapping configuration passes before it is stored: any bytes
// as the cloud's answer go through this layer's reader, the engine's reader and the script
// check. Whatever they accept must be one this layer reads and writes again.
#include <QByteArray>
#include <QJsonDocument>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kmm/Kmm.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

struct Quiet {
    Quiet()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Quiet quiet;
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    // Qt 5.15's parser leaks a repeated key's first value; those allocations are Qt's.
    __lsan_disable();
    const QString problem = kmmCheckDownloadedCfg(body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    __lsan_enable();
    if (!problem.isEmpty())
        return 0;
    std::shared_ptr<KmmCfg> cfg = kmmCfgFromJsonDoc(document);
    QByteArray text;
    if (!cfg || kmmCfgToJsonText(cfg, &text) != 0)
        abort();
    return 0;
}
