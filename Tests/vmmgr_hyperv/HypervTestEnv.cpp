// The Hyper-V back end's part of the tests' installation, its instances and test devices.
#include "HypervTestEnv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "common/TestUtil.h"
#include "utl/Utl.h"
#include "vmmgr/hyperv/VmmgrHypervPlatform.h"
#include "xpl/Xerr.h"

namespace fs = std::filesystem;

namespace hypervtest
{

namespace
{

// The platform stand-ins bound, with the installed template in the engine directory.
void setUpHyperv()
{
    // Creating the nested folder also creates the engine directory that the copy below needs.
    fs::create_directories(engineDir() + "/UserData/SharedFolder");
    // copy_file without options fails on an existing target, so the engine directory must not hold
    // a template yet.
    fs::copy_file(zqtest::binDir() + "/HypervVm.json", engineDir() + "/HypervVm.json");
    vmmgrHypervBindPlatform();
    ASSERT_TRUE(vmmgrHypervPlatformLoaded());
}

const vmmgrtest::MachineBackend kHyperv {
    .dataDirName = "data",
    .standin = "HostCompute",
    .faultVariable = "WYR_HCS_FAIL",
    .ownRuntimeDir = true,
    .statusAdbPort = 0,
    .setUp = setUpHyperv,
};

// The initialiser registers the environment before any test runs; the variable itself is not read.
[[maybe_unused]] testing::Environment* const environment = vmmgrtest::addMachineEnvironment(kHyperv);

// Serves an access only if it lies wholly within the 4096 bytes: 4 bytes at offset 4092 end at
// 4096 and pass, at 4093 they are refused. refusedOffset is compared with the start of the access
// only.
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
// No permitted offset is negative, so -1 refuses nothing extra.
int64_t TestPciDevice::refusedOffset = -1;

VmmgrDevice TestPciDevice::record(uint32_t barIndex, uint64_t barSize)
{
    VmmgrDevice device;
    device.type = VMMGR_DEVICE_PCI;
    device.name = "testpci";
    device.description = "Test PCI device";
    // PCI configuration space is little-endian: vendor 0x1AF4 is stored as F4 1A, device 0x10F0 as
    // F0 10.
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

std::string engineDir()
{
    return dataDir() + "/Engine";
}

std::string documentText(const std::string& instance)
{
    return zqtest::readFile(instanceDir(instance) + "/HypervVm.json");
}

void writeDocument(const std::string& instance, const std::string& text)
{
    zqtest::writeFile(instanceDir(instance) + "/HypervVm.json", text);
}

// Parses the document, replaces one value and writes the whole text back. The path must not be
// empty. Every name but the last has to exist, or at() throws; the last is added if missing. For {
// "HcnNetwork", "ID" } the loop steps down once and the assignment sets ID.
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
    // Removed first because copy_file refuses an existing target; a missing file is no error. This
    // lets a test make the same instance again and start from a clean template.
    fs::remove(instanceDir(instance) + "/HypervVm.json");
    fs::copy_file(engineDir() + "/HypervVm.json", instanceDir(instance) + "/HypervVm.json");
    // setMember takes JSON text, so the id carries its own quotes. A new id also means that no
    // network from an earlier instance is found under it.
    setMember(instance, { "HcnNetwork", "ID" }, "\"" + utlUuidToString(utlGenerateUuid()) + "\"");
    setMember(instance,
        { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters", "default", "EndpointId" },
        "\"" + utlUuidToString(utlGenerateUuid()) + "\"");
    selectInstance(instance);
}

} // namespace hypervtest
