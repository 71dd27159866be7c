// Fuzzes the macro file readers: any bytes as a macro file of either form, as an index record
// and as an events element. A macro read must write and read back to the same JSON.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "mns/MnsKv4.h"
#include "mns/MnsModel.h"
#include "xpl/Xlog.h"
#include "xpl/Xpl.h"

namespace
{

struct Quiet {
    Quiet()
    {
        // Errors only, and nowhere to be seen; a small event limit keeps every input quick.
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        mnsSetMaxEventsForTest(2000);
    }
};

// Qt 5.15's parser leaks the first value of a key an object repeats when that value is an object
// or an array; its allocations are Qt's, not the reader's.
QJsonObject parse(const uint8_t* data, size_t size)
{
    __lsan_disable();
    QJsonObject object
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), int(size))).object();
    __lsan_enable();
    return object;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Quiet quiet;
    const QJsonObject object = parse(data, size);
    if (std::unique_ptr<MnsMacro> macro = mnsLoadKv4Macro(object)) {
        for (const auto& event : macro->events)
            if (event->Timestamp < 0 || event->Timestamp > kMnsMaxTimestampMs)
                std::abort(); // a converted time line never leaves what playback can wait for
    }
    if (std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object)) {
        std::unique_ptr<MnsMacroInfo> again = mnsConvertJsonObjToMacroInfo(info->toJson());
        if (!again || again->toJson() != info->toJson())
            std::abort();
    }
    if (std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(object)) {
        std::unique_ptr<MnsInputEvent> again = mnsConvertJsonObjToEvent(event->toJson());
        if (again && again->toJson() != event->toJson())
            std::abort();
    }
    return 0;
}
