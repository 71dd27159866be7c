// The default scenario, Android-like: console lines, the messaging driver, then each plug-in's
// boot stage; and the console writer it uses.
#include "GuestSim.h"

#include <chrono>
#include <thread>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr uint16_t kUartData = 0x3F8;
constexpr uint16_t kUartLineStatus = 0x3FD;
constexpr uint32_t kTransmitEmpty = 0x20;
// Polls of the line status before a character is given up on.
constexpr int kTransmitPolls = 1000;
constexpr size_t kConsoleKeep = 512;
// The steps of a configured boot time, so a power-off is not kept waiting.
constexpr uint32_t kBootStepMs = 20;

} // namespace

void GuestSim::bootLoop()
{
    setStage(GuestSimStage::Console);
    consoleWrite("Linux version 4.9.0-guestsim (build@wyr) #1 SMP PREEMPT\n");
    consoleWrite("Command line: console=ttyS0 androidboot.hardware=wyr\n");
    for (const GuestSimDevice& d : devices_) {
        if (d.type == VMMGR_DEVICE_PCI)
            consoleWrite(xstrFmt("pci {}: {} {} {}\n", d.index, d.name, d.vendorId, d.deviceId));
    }
    setStage(GuestSimStage::Drivers);
    if (vmsgProbe() != 0)
        consoleWrite("wyrvmsg: probe failed\n");
    consoleWrite("init: starting service 'zygote'...\n");
    setStage(GuestSimStage::Services);
    // A boot that takes its time, so the player's boot screen is seen as on a device.
    for (uint32_t waited = 0; waited < options_.bootMs && running_.load(); waited += kBootStepMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(kBootStepMs));
    while (options_.holdBoot && !bootReleased.load() && running_.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(kBootStepMs));
    if (!running_.load())
        return;
    for (auto& plugin : plugins_) {
        if (!running_.load())
            return;
        plugin->boot(*this);
    }
    consoleWrite("init: boot completed\n");
    setStage(GuestSimStage::Booted);
}

void GuestSim::consoleWrite(const std::string& text)
{
    if (hasUart_) {
        for (const char c : text) {
            int polls = 0;
            uint32_t status = 0;
            while (polls++ < kTransmitPolls
                && (bus_->portRead(kUartLineStatus, &status, 1) != 0 || !(status & kTransmitEmpty))) { }
            if (!(status & kTransmitEmpty)) {
                violation("serial: transmit holding register never empty");
                break;
            }
            if (bus_->portWrite(kUartData, uint8_t(c), 1) != 0) {
                violation("serial: character refused");
                break;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(consoleMutex_);
        if (console_.size() >= kConsoleKeep)
            console_.erase(console_.begin());
        console_.push_back(text);
    }
    if (consoleHook_)
        consoleHook_(text);
}

void GuestSim::setConsoleHook(std::function<void(const std::string& text)> hook)
{
    consoleHook_ = std::move(hook);
}

std::vector<std::string> GuestSim::consoleLines() const
{
    std::lock_guard<std::mutex> lock(consoleMutex_);
    return console_;
}
