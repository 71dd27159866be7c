// The registry and runtime directory every in-process utility test sees, installed before
// the first test runs: the directories are read once per process.
#include "UtlTestRegistry.h"

#include <QJsonDocument>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

#include "common/TestUtil.h"

namespace utltest
{

namespace
{

class ProcessRegistry : public testing::Environment
{
public:
    void SetUp() override
    {
        dir_ = std::make_unique<zqtest::TempDir>();
        std::string path = dir_->file("registry.json");
        writeRegistry(path,
            {
                { kProductKey,
                    QJsonObject { { "UserDefinedDir", QString::fromStdString(processDataDir()) },
                        { "InstallDir", QString::fromStdString(zqtest::binDir()) } } },
                { "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                    QJsonObject { { "CurrentMajorVersionNumber", 10 }, { "CurrentMinorVersionNumber", 0 } } },
            });
        setenv("WYR_REGISTRY_FILE", path.c_str(), 1);
        // Named mutexes of this program stay apart from those of test programs running
        // beside it.
        std::string runtime = dir_->file("runtime");
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }

private:
    std::unique_ptr<zqtest::TempDir> dir_;
};

[[maybe_unused]] testing::Environment* const processRegistry
    = testing::AddGlobalTestEnvironment(new ProcessRegistry);

} // namespace

void writeRegistry(const std::string& path, const QJsonObject& keys)
{
    zqtest::writeFile(path, QJsonDocument(keys).toJson().toStdString());
}

std::string processDataDir()
{
    return "/srv/zq-test/Data";
}

} // namespace utltest
