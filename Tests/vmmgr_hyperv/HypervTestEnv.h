// The installation every Hyper-V back-end test runs in: a data directory, the build's bin
// directory as install directory (the platform stand-ins bound from there), a private runtime
// directory for the serial pipes, the stand-ins' records and faults, and a test PCI device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

namespace hypervtest
{

std::string dataDir();
std::string engineDir();
std::string instanceDir(const std::string& instance);

// Makes Engine/<instance>/HypervVm.json from the installed template (the image's kernel, RAM
// disk and disks beside it) with a network and an endpoint id of its own, and selects the
// instance in the configuration (cpus 2, ram 1024).
void makeInstance(const std::string& instance);
// Selects the instance in the configuration (cpus 2, ram 1024).
void selectInstance(const std::string& instance);
// The instance's document text, and the text written back.
std::string documentText(const std::string& instance);
void writeDocument(const std::string& instance, const std::string& text);
// Edits the instance's document with a JSON member path and a new JSON value text.
void setMember(const std::string& instance, const std::vector<std::string>& path, const std::string& json);

// The stand-ins' record lines since clearRecords, split at tabs; those whose first field is op.
std::vector<std::vector<std::string>> records();
std::vector<std::vector<std::string>> records(const std::string& op);
std::string recordText();
void clearRecords();
// Injects stand-in faults ("step" or "step=HRESULT", comma separated) until clearFaults.
void setFaults(const std::string& faults);
void clearFaults();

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
