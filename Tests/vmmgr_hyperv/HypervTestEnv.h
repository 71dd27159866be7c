// The installation every Hyper-V back-end test runs in (the machine back ends' installation with
// a private runtime directory for the serial pipes and the platform stand-ins bound), instances
// made from the installed template, and a test PCI device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/VmmgrMachineTestEnv.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

namespace hypervtest
{

using vmmgrtest::clearFaults;
using vmmgrtest::clearRecords;
using vmmgrtest::dataDir;
using vmmgrtest::instanceDir;
using vmmgrtest::records;
using vmmgrtest::recordText;
using vmmgrtest::selectInstance;
using vmmgrtest::setFaults;

// <data directory>/Engine, where the installed template lies.
std::string engineDir();

// Makes Engine/<instance>/HypervVm.json from the installed template (the image's kernel, RAM
// disk and disks beside it) with a network and an endpoint id of its own, and selects the
// instance in the configuration (cpus 2, ram 1024).
void makeInstance(const std::string& instance);
// The instance's document text, and the text written back.
std::string documentText(const std::string& instance);
void writeDocument(const std::string& instance, const std::string& text);
// Edits the instance's document with a JSON member path and a new JSON value text.
void setMember(const std::string& instance, const std::vector<std::string>& path, const std::string& json);

// A PCI device that answers its register BAR from a 4096-byte array and counts its teardowns.
struct TestPciDevice {
    static constexpr uint16_t kVendor = 0x1AF4;
    static constexpr uint16_t kDevice = 0x10F0;
    // A device record with one register BAR (index barIndex, size barSize).
    static VmmgrDevice record(uint32_t barIndex = 0, uint64_t barSize = 4096);
    static uint8_t registers[4096];
    static int teardowns;
    // A read or write the device refuses (returns 22) when at this offset.
    static int64_t refusedOffset;
};

// A port-I/O device record (the UART's shape).
VmmgrDevice portDevice();

} // namespace hypervtest
