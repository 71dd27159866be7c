// The VirtualBox-derived back end's part of the tests' installation, its instances and a look
// at their files. The back end reads its directories from the registry once per process.
#include "VboxTestEnv.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "common/TestUtil.h"
#include "vmmgr/VmmgrBackends.h"

namespace fs = std::filesystem;

namespace vboxtest
{

namespace
{

void setUpVbox()
{
    ASSERT_EQ(vmmgrVboxInit(), 0);
}

const vmmgrtest::MachineBackend kVbox {
    .dataDirName = "data & <co>",
    .standin = "VBoxCAPI",
    .faultVariable = "WYR_VBOX_FAIL",
    .ownRuntimeDir = false,
    // The machine forwards the port the player chose and recorded.
    .statusAdbPort = 5555,
    .setUp = setUpVbox,
};

[[maybe_unused]] testing::Environment* const environment = vmmgrtest::addMachineEnvironment(kVbox);

} // namespace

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
