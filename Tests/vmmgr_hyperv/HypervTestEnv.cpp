// The installation of the Hyper-V back-end tests, set up once per process.
#include "HypervTestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "utl/Utl.h"
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"
#include "xpl/Xerr.h"

namespace fs = std::filesystem;

namespace hypervtest
{

namespace
{

std::unique_ptr<zqtest::TempDir> root;

std::string recordsDir()
{
    return root->file("records");
}

class HypervEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        root = std::make_unique<zqtest::TempDir>();
        // Serial pipes are named after instances: test processes running side by side each
        // keep theirs in a runtime directory of their own.
        fs::create_directories(root->file("runtime"));
        chmod(root->file("runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", root->file("runtime").c_str(), 1);
        fs::create_directories(engineDir() + "/UserData/SharedFolder");
        fs::create_directories(recordsDir());
        zqtest::installProductRegistry(root->file("registry.json"), dataDir(), zqtest::binDir());
        setenv("WYR_STANDIN_RECORDS", recordsDir().c_str(), 1);
        setenv("WYR_GUEST_OPTIONS", "no-plugins", 1);
        setenv("WYR_VBOX_HOME", root->file("vbox").c_str(), 1);
        unsetenv("WYR_GUEST_CONTROL");
        unsetenv("WYR_HCS_FAIL");
        fs::copy_file(zqtest::binDir() + "/HypervVm.json", engineDir() + "/HypervVm.json");
        zqtest::writeFile(dataDir() + "/tallowmers.conf", "");
        ASSERT_EQ(confInit(dataDir() + "/tallowmers.conf", false), 0);
        vmmgrHypervBindPlatform();
        ASSERT_TRUE(vmmgrHypervPlatformLoaded());
    }

    void TearDown() override { root.reset(); }
};

[[maybe_unused]] testing::Environment* const environment
    = testing::AddGlobalTestEnvironment(new HypervEnvironment);

int32_t testRead(void*, int64_t offset, void* value, uint32_t size)
{
    if (offset == TestPciDevice::refusedOffset || offset < 0 || offset + size > 4096)
        return XERR_INVAL;
    std::memcpy(value, TestPciDevice::registers + offset, size);
    return 0;
}

int32_t testWrite(void*, int64_t offset, void* value, uint32_t size)
{
    if (offset == TestPciDevice::refusedOffset || offset < 0 || offset + size > 4096)
        return XERR_INVAL;
    std::memcpy(TestPciDevice::registers + offset, value, size);
    return 0;
}

void testTeardown(void*)
{
    ++TestPciDevice::teardowns;
}

} // namespace

uint8_t TestPciDevice::registers[4096];
int TestPciDevice::teardowns = 0;
int64_t TestPciDevice::refusedOffset = -1;

VmmgrDevice TestPciDevice::record(uint32_t barIndex, uint64_t barSize)
{
    VmmgrDevice device;
    device.type = VMMGR_DEVICE_PCI;
    device.name = "testpci";
    device.description = "Test PCI device";
    device.pciConfig[0] = kVendor & 0xFF;
    device.pciConfig[1] = kVendor >> 8;
    device.pciConfig[2] = kDevice & 0xFF;
    device.pciConfig[3] = kDevice >> 8;
    device.bars.push_back({ barIndex, true, barSize, nullptr, nullptr });
    device.pciReadFn = testRead;
    device.pciWriteFn = testWrite;
    device.teardownFn = testTeardown;
    return device;
}

VmmgrDevice portDevice()
{
    VmmgrDevice device;
    device.type = VMMGR_DEVICE_PORT_IO;
    device.name = "testport";
    device.ioPortBase = 0x3F8;
    device.ioPortCount = 8;
    return device;
}

std::string dataDir()
{
    return root->file("data");
}

std::string engineDir()
{
    return dataDir() + "/Engine";
}

std::string instanceDir(const std::string& instance)
{
    return engineDir() + "/" + instance;
}

std::string documentText(const std::string& instance)
{
    return zqtest::readFile(instanceDir(instance) + "/HypervVm.json");
}

void writeDocument(const std::string& instance, const std::string& text)
{
    zqtest::writeFile(instanceDir(instance) + "/HypervVm.json", text);
}

void setMember(const std::string& instance, const std::vector<std::string>& path, const std::string& json)
{
    boost::json::value document = boost::json::parse(documentText(instance));
    boost::json::value* at = &document;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        at = &at->as_object().at(path[i]);
    at->as_object()[path.back()] = boost::json::parse(json);
    writeDocument(instance, boost::json::serialize(document));
}

void makeInstance(const std::string& instance)
{
    std::string image = vmmgrHypervImageName(instance);
    fs::create_directories(instanceDir(image));
    fs::create_directories(instanceDir(instance));
    for (const char* file : { "bzImage_hyperv", "initrd_hyperv.img", "Root.vhd" })
        zqtest::writeFile(instanceDir(image) + "/" + file, "image");
    zqtest::writeFile(instanceDir(instance) + "/Data.vhd", "data");
    fs::remove(instanceDir(instance) + "/HypervVm.json");
    fs::copy_file(engineDir() + "/HypervVm.json", instanceDir(instance) + "/HypervVm.json");
    setMember(instance, { "HcnNetwork", "ID" }, "\"" + utlUuidToString(utlGenerateUuid()) + "\"");
    setMember(instance,
        { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters", "default", "EndpointId" },
        "\"" + utlUuidToString(utlGenerateUuid()) + "\"");
    selectInstance(instance);
}

void selectInstance(const std::string& instance)
{
    const std::string prefix = "wyr.instance." + instance + ".";
    std::ofstream conf(dataDir() + "/tallowmers.conf", std::ios::app);
    conf << prefix << "cpus=\"2\"\n" << prefix << "ram=\"1024\"\n" << prefix << "adb_port=\"5555\"\n";
    conf.close();
    ASSERT_EQ(confReload(), 0);
    ASSERT_EQ(confSetCurrentInstance(instance), 0);
}

zqtest::StandinFiles standin()
{
    return zqtest::StandinFiles(recordsDir(), "HostCompute");
}

std::vector<std::vector<std::string>> records()
{
    return standin().records();
}

std::vector<std::vector<std::string>> records(const std::string& op)
{
    return standin().records(op);
}

std::string recordText()
{
    return standin().recordText();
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

} // namespace hypervtest
