// Test support of the guest-call service: request packing, a configuration, the worker.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/TestUtil.h"

namespace hcalltest
{

// Packs a request the way the guest's driver does; raw() writes any word the guest likes.
class Request
{
public:
    explicit Request(int32_t op, uint32_t reserved = 0);
    Request& i32(int32_t value);
    Request& flag(uint8_t firstByte);
    Request& str(const std::string& text); // count = length + 1, then the text and its NUL
    Request& out(uint32_t size);
    Request& raw(const std::vector<uint8_t>& bytes);
    Request& u32(uint32_t value);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Bytes from a hex text ("0A 00 ..."; blanks, line ends and # comments are ignored).
std::vector<uint8_t> fromHex(const std::string& text);
int32_t readI32(const std::vector<uint8_t>& bytes, size_t at);

// A tallowmers.conf with the instance Pie64, loaded and selected for the test's lifetime.
class ConfScope
{
public:
    ConfScope();
    const std::string& path() const { return path_; }

private:
    zqtest::TempDir dir_;
    std::string path_;
};

// What the game rules answer to the guest's launch check (call 23).
void setLaunchAllowed(bool allowed);
// The package the last launch check asked about.
std::string lastLaunchPackage();

// Starts the guest-call service once for the test program.
void startService();
// Returns when every task queued so far has run (false after 5 s).
bool drainWorker();

} // namespace hcalltest
