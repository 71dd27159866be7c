// The host's display adapters as the statistics name them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CldDisplayAdapter {
    uint32_t vendorId;
    uint32_t deviceId;
    std::string description; // UTF-8
};

// The host's display adapters in the host's order; empty when it lists none.
std::vector<CldDisplayAdapter> cldHostDisplayAdapters();
