// The engine under test: a fake clock, no timer thread (ticks are called), a booted simulated
// guest whose input area receives what the engine sends, and the log.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GuestSim.h"
#include "ImapFakePads.h"
#include "common/LogCapture.h"
#include "imap/Imap.h"
#include "imap/key/ImapKeyOps.h"

struct InpService;

namespace imaptest
{

using Touch = std::array<int32_t, 32>;

// The fake engine clock (microseconds).
int64_t fakeNowUs();
void setNowUs(int64_t now);

// The guest shared by every test of the program (booted on first use).
GuestSim& guest();
// The input service wired to that guest: what the engine sends through (imapLibInit).
InpService* guestInput();
// The accelerometer readings (x, y, z) the guest received since the last call or the start of
// the test, once at least count messages arrived.
std::vector<std::array<int32_t, 3>> accelerometer(size_t count);
// The program's data directory (with a "/" at the end) and registry file.
std::string dataDir();
std::string registryFile();

// A lifted slot and a touch record with the given (slot, x, y) held, every other slot lifted.
Touch touchWith(std::initializer_list<std::array<int32_t, 3>> held);

// The same with the held points given in percent of the screen, converted as the engine does
// for orientation 0.
struct PercentTouch {
    int slot;
    double x;
    double y;
};
Touch touchAtPercent(std::initializer_list<PercentTouch> held);
// The last touch record of a list (all lifted when there is none).
Touch lastTouch(const std::vector<Touch>& records);

class ImapTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Every record that reached the guest since the last call (or the start of the test),
    // proven complete by a marker record sent behind them.
    std::vector<GuestInpRecord> records();
    // The touch records among them.
    std::vector<Touch> touches();
    // The scan-code bytes of the key records among them.
    std::vector<int> scanCodes();

    // The engine's view of a configuration text: parsed and loaded under the lock.
    int loadJson(const std::string& json);
    // The same for a fixture file (a path below Tests/fixtures), the log cleared first.
    int loadFixtureFile(const std::string& path);
    // A configuration with one selected scheme holding the given controls and images (JSON
    // array texts).
    static std::string scheme(const std::string& controls, const std::string& images = "[]");
    // Appends an enabled primitive (as a loaded control) and returns it.
    template <typename T> T* add(std::unique_ptr<T> primitive)
    {
        T* raw = primitive.get();
        imapLock();
        ImapAddPrimitive(std::move(primitive), true, false);
        imapUnlock();
        return raw;
    }
    // Advances the clock by 16 ms and runs one timer tick, n times.
    void tick(int n = 1);
    void advanceMs(int64_t ms);
    static int code(const char* name);
    void press(const char* name);
    void release(const char* name);

    zqtest::LogCapture log_;
    // The game controllers the engine reads (none plugged in at the start).
    std::shared_ptr<FakePads> pads_;
};

} // namespace imaptest
