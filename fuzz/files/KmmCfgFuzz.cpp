// Fuzzes the key-mapping layer's .cfg reader: any bytes as a file, read into the model. A
// configuration it reads must write, read back and write again to the same bytes, and so must
// its clone: nothing read may be lost or changed by a second save.
#include <QByteArray>
#include <QJsonDocument>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

struct Quiet {
    Quiet()
    {
        // Errors only, and nowhere to be seen.
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
    }
};

// Qt 5.15's parser leaks the first value of a key an object repeats when that value is an object
// or an array; its allocations are Qt's, not the reader's.
QJsonDocument parse(const QByteArray& bytes, QJsonParseError* error)
{
    __lsan_disable();
    QJsonDocument document = QJsonDocument::fromJson(bytes, error);
    __lsan_enable();
    return document;
}

QByteArray written(const std::shared_ptr<KmmCfg>& cfg)
{
    QByteArray text;
    // Every control the reader made has a known type: writing cannot fail.
    if (kmmCfgToJsonText(cfg, &text) != 0)
        abort();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Quiet quiet;
    QJsonParseError error;
    const QJsonDocument document
        = parse(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), &error);
    if (error.error != QJsonParseError::NoError)
        return 0;
    bool importable = false;
    std::shared_ptr<KmmCfg> cfg = kmmCfgFromJsonDoc(document, &importable);
    if (!cfg)
        return 0;
    const QByteArray first = written(cfg);
    std::shared_ptr<KmmCfg> again = kmmCfgFromJsonDoc(parse(first, &error));
    if (!again || written(again) != first || written(cfg->clone()) != first)
        abort();
    return 0;
}
