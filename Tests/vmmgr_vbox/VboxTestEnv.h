// The installation every VirtualBox-derived back-end test runs in: one data directory (its
// name needs XML escaping), the build's bin directory as install directory, the stand-ins'
// records and faults, and helpers to make instances.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vboxtest
{

// <data directory>/Engine/<instance>.
std::string instanceDir(const std::string& instance);
// The data directory as the registry names it.
std::string dataDir();

// Makes a new instance from the installed template with a data disk of diskBytes bytes and
// conf values cpus 2, ram 1024, adb_port 5555; selects it as the current instance.
void makeInstance(const std::string& instance, size_t diskBytes = 3 * 1024 * 512);
void selectInstance(const std::string& instance);

// The hypervisor stand-in's record lines since the last clearRecords, split at tabs.
std::vector<std::vector<std::string>> records();
// The record lines whose first field is op.
std::vector<std::vector<std::string>> records(const std::string& op);
void clearRecords();
// Injects stand-in faults ("step" or "step=value", comma separated) until clearFaults.
void setFaults(const std::string& faults);
void clearFaults();

// Every file below dir with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir);
// Polls until done() or the timeout.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout);

} // namespace vboxtest
