// The instance settings a machine is built from, each checked against what a machine can be given.
#pragma once

#include <cstdint>

// A setting of the current instance with its valid range and the value used instead of one
// outside it.
struct VmmgrSettingRange {
    const char* key;
    int32_t min;
    int32_t max;
    int32_t fallback;
};

// Processors and memory (MB) of the machine, and the first of the ten host ports tried for adb.
inline constexpr VmmgrSettingRange kVmmgrCpus { "cpus", 1, 8, 2 };
inline constexpr VmmgrSettingRange kVmmgrRamMb { "ram", 600, 65536, 2048 };
inline constexpr VmmgrSettingRange kVmmgrAdbPort { "adb_port", 1024, 65535 - 9, 5555 };

// The setting's value; one outside its range (a hand-edited file, a value from an older
// version or another program) is logged and the fallback is used for this start. The stored
// value is left as it is. Any thread, with an instance selected in the configuration store.
int32_t vmmgrInstanceSetting(const VmmgrSettingRange& range);
