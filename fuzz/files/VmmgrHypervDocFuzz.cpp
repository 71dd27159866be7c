// The Hyper-V back end's readers of platform and file JSON: the VM document (every member the
// start reads or writes, then the document written back, which must read as the same value)
// and the endpoint properties. The first byte picks the reader.
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

#include <unistd.h>

#include <boost/json/parse.hpp>

#include "common/QuietLog.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xlog.h"

namespace
{

std::string registryPath()
{
    static const std::string path = "/tmp/zq-hypervdocfuzz-registry-" + std::to_string(getpid()) + ".json";
    return path;
}

// The document names paths in the data directory: a registry that names one.
void installRegistry()
{
    std::string path = registryPath();
    std::atexit([] { std::remove(registryPath().c_str()); });
    QJsonObject product { { "UserDefinedDir", "/tmp/zq-hypervdocfuzz" }, { "InstallDir", "/tmp" } };
    std::ofstream(path) << QJsonDocument(
        QJsonObject { { "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim", product } })
                               .toJson()
                               .toStdString();
    setenv("WYR_REGISTRY_FILE", path.c_str(), 1);
}

void readDocument(const std::string& text)
{
    VmmgrHypervDocument document = VmmgrHypervDocument::parse(text);
    try {
        vmmgrHypervEmulatorIds(document.root());
    } catch (const std::exception&) {
    }
    try {
        vmmgrHypervSerialPipe(document.root());
    } catch (const std::exception&) {
    }
    try {
        vmmgrHypervFillDocument(document.root(), "Nougat64_1", 2, 1024);
    } catch (const std::exception&) {
    }
    std::string written = document.text();
    if (boost::json::parse(written) != document.root())
        __builtin_trap(); // a rewrite changed a value
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool once = [] {
        xlogLibInit(&zqtest::silentLogger(), "");
        installRegistry();
        return true;
    }();
    (void)once;
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        if (data[0] & 1)
            vmmgrHypervReadEndpoint(text);
        else
            readDocument(text);
    } catch (const std::exception&) {
        // Refused input is the expected answer to most of it.
    }
    return 0;
}
