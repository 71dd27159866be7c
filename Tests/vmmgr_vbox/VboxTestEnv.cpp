// The installation of the VirtualBox-derived back-end tests, set up once per process: the
// directories are read from the registry once.
#include "VboxTestEnv.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "vmmgr/VmmgrBackends.h"

namespace fs = std::filesystem;

namespace vboxtest
{

namespace
{

std::unique_ptr<zqtest::TempDir> root;

std::string recordsDir()
{
    return root->file("records");
}

class VboxEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        root = std::make_unique<zqtest::TempDir>();
        fs::create_directories(dataDir());
        fs::create_directories(recordsDir());
        zqtest::installProductRegistry(root->file("registry.json"), dataDir(), zqtest::binDir());
        setenv("WYR_STANDIN_RECORDS", recordsDir().c_str(), 1);
        setenv("WYR_VBOX_HOME", root->file("vbox").c_str(), 1);
        setenv("WYR_GUEST_OPTIONS", "no-plugins", 1);
        unsetenv("WYR_GUEST_CONTROL");
        unsetenv("WYR_VBOX_FAIL");
        zqtest::writeFile(dataDir() + "/tallowmers.conf", "");
        ASSERT_EQ(confInit(dataDir() + "/tallowmers.conf", false), 0);
        ASSERT_EQ(vmmgrVboxInit(), 0);
    }

    void TearDown() override { root.reset(); }
};

[[maybe_unused]] testing::Environment* const environment
    = testing::AddGlobalTestEnvironment(new VboxEnvironment);

} // namespace

std::string dataDir()
{
    return root->file("data & <co>");
}

std::string instanceDir(const std::string& instance)
{
    return dataDir() + "/Engine/" + instance;
}

void selectInstance(const std::string& instance)
{
    const std::string prefix = "wyr.instance." + instance + ".";
    std::ofstream conf(dataDir() + "/tallowmers.conf", std::ios::app);
    conf << prefix << "cpus=\"2\"\n" << prefix << "ram=\"1024\"\n" << prefix << "adb_port=\"5555\"\n";
    conf.close();
    ASSERT_EQ(confReload(), 0);
    ASSERT_EQ(confSetCurrentInstance(instance), 0);
    confSetInstanceI32("status.adb_port", 5555);
}

void makeInstance(const std::string& instance, size_t diskBytes)
{
    fs::create_directories(instanceDir(instance));
    // Each image's template carries its own machine id; the hypervisor refuses a second
    // machine with the id of a registered one.
    std::string tpl = zqtest::readFile(zqtest::binDir() + "/Android.vorp.in");
    std::string templateId = "{6f1d2c3a-8e4b-4a57-9c0d-3b2e1f4a5c6d}";
    tpl.replace(tpl.find(templateId), templateId.size(),
        QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString());
    zqtest::writeFile(instanceDir(instance) + "/Android.vorp.in", tpl);
    std::string disk(diskBytes, '\0');
    for (size_t i = 0; i < disk.size(); ++i)
        disk[i] = static_cast<char>(i * 7 + instance.size());
    zqtest::writeFile(instanceDir(instance) + "/Data.vhd", disk);
    vmmgrVboxCreateInstanceForNewImage(instance);
    selectInstance(instance);
}

zqtest::StandinFiles standin()
{
    return zqtest::StandinFiles(recordsDir(), "VBoxCAPI");
}

std::vector<std::vector<std::string>> records()
{
    return standin().records();
}

std::vector<std::vector<std::string>> records(const std::string& op)
{
    return standin().records(op);
}

void clearRecords()
{
    standin().clearRecords();
}

void setFaults(const std::string& faults)
{
    standin().setFaults(faults);
}

void clearFaults()
{
    standin().clearFaults();
}

std::map<std::string, std::string> snapshot(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[entry.path().string()] = zqtest::readFile(entry.path().string());
    return files;
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // The stand-in records in another process and tells nobody: looked at again.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace vboxtest
