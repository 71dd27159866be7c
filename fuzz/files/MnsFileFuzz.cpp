// Fuzzes the macro file readers: any bytes as a macro file of either form, as an index record
// and as an events element; and the object they hold, written out, as each file of the macro
// folder (the index, a macro's events, an imported macro file). A macro read must write and
// read back to the same JSON.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "mns/list/MnsKv4.h"
#include "mns/store/MnsModel.h"
#include "mns/store/MnsStore.h"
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
        char dir[] = "/tmp/mns-fuzz-XXXXXX";
        if (mkdtemp(dir))
            folder = dir;
        mnsSetMacroFolder(folder);
    }
    ~Quiet()
    {
        if (!folder.empty())
            std::filesystem::remove_all(folder);
    }
    std::string folder;
};

// The object as the file name of the macro folder holds it, in the layout the writer gives.
std::string put(const Quiet& quiet, const char* name, const QJsonObject& object)
{
    std::string path = quiet.folder + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << QJsonDocument(object).toJson().toStdString();
    return path;
}

void roundTrip(const MnsMacroInfo& info)
{
    std::unique_ptr<MnsMacroInfo> again = mnsConvertJsonObjToMacroInfo(info.toJson());
    if (!again || again->toJson() != info.toJson())
        std::abort();
}

// The file readers get the object written out again: a repeated key, which Qt's parser leaks
// on, is gone from it, so leak checking stays on for them.
void readAsFiles(const Quiet& quiet, const QJsonObject& object)
{
    if (quiet.folder.empty())
        return;
    put(quiet, "MetaData.json", object);
    for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
        roundTrip(*info);
    const std::string path = put(quiet, "Fuzz.json", object);
    mnsLoadMacroEvents("Fuzz");
    mnsConvertAllMacroFileVersions(path);
}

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
    if (std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object))
        roundTrip(*info);
    if (std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(object)) {
        std::unique_ptr<MnsInputEvent> again = mnsConvertJsonObjToEvent(event->toJson());
        if (again && again->toJson() != event->toJson())
            std::abort();
    }
    readAsFiles(quiet, object);
    return 0;
}
