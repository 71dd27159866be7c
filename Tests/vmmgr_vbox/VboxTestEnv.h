// The installation every VirtualBox-derived back-end test runs in (the machine back ends'
// installation, with a data directory whose name needs XML escaping), and helpers to make
// instances and watch their files.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "vmmgr/VmmgrMachineTestEnv.h"

namespace vboxtest
{

using vmmgrtest::clearFaults;
using vmmgrtest::clearRecords;
using vmmgrtest::dataDir;
using vmmgrtest::instanceDir;
using vmmgrtest::records;
using vmmgrtest::selectInstance;
using vmmgrtest::setFaults;

// Makes a new instance from the installed template with a data disk of diskBytes bytes and
// conf values cpus 2, ram 1024, adb_port 5555; selects it as the current instance.
void makeInstance(const std::string& instance, size_t diskBytes = 3 * 1024 * 512);

// Every file below dir with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir);
// Polls until done() or the timeout.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout);

} // namespace vboxtest
