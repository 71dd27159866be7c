// The guest's render pipe driver: control area, slots, pipe commands and the host's interrupts.
//
// The driver speaks the half-duplex slot protocol of the device: it touches a pipe's slot only
// after the host raised the pipe's interrupt and before it answers with a command. To send it
// places bytes in the slot and answers with command 3 and their count; to receive it answers
// with command 4 and length 0, then reads the count the host writes into the entry's length
// word and the bytes at the start of the slot. A message larger than the slot goes in slot-sized
// chunks, one interrupt each. Messages a host answers (the echo) go one per exchange.
//
// Messages on the echo and display pipes: u32 total length (header included), then payload.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GuestSim.h"

class GuestHstDriver : public GuestSimPlugin
{
public:
    // The pipe the boot opens to show the guest's screen in the render library.
    static constexpr uint32_t kDisplayCid = 0;
    static constexpr const char* kDisplayName = "display";
    // The display message: length, kind 1, 16 touch slots (x, y), last key, input records.
    static constexpr uint32_t kDisplayMessageSize = 4 + 4 + 128 + 4 + 4;

    // displayPipe: open the display pipe at boot and keep it current.
    explicit GuestHstDriver(bool displayPipe = true)
        : displayPipe_(displayPipe)
    {
    }
    ~GuestHstDriver() override;

    std::string name() const override { return "wyrpgaipc"; }
    void attach(GuestSim& sim) override;
    void boot(GuestSim& sim) override;
    void detach(GuestSim& sim) override;

    // Finds the control area (mapped BAR, else an aperture through register 0x10). 0 or XERR.
    int probe();
    // Maps the slot when needed, opens the pipe and sends the 256-byte name block.
    int open(uint32_t cid, const std::string& connectionName);
    int send(uint32_t cid, const void* bytes, size_t size);
    // Receives exactly size bytes into out; chunks (optional) gets each count the host wrote.
    int receive(
        uint32_t cid, size_t size, std::vector<uint8_t>* out, std::vector<uint32_t>* chunks = nullptr);
    int close(uint32_t cid);
    // Sends a framed message of size bytes (header included) and checks the host's echo.
    int echo(uint32_t cid, uint32_t size, std::string* problem);
    // The guest side of the slot handshake, for tests of hostile guests: writes cmd and len
    // into the entry, the cid into register 0x00; the register result, and the result word.
    int32_t command(uint32_t cid, uint32_t cmd, uint32_t len, int32_t* result);
    // Waits (bounded) until the host raised the pipe's interrupt and takes that notice.
    bool waitForHost(uint32_t cid);
    // Acknowledges the interrupt by hand (when the simulator's acknowledge switch is off).
    void acknowledge();

    const GuestSimDevice* device() const { return device_; }
    uint8_t* controlArea() const { return control_; }
    uint8_t* slot(uint32_t cid);
    std::vector<uint32_t> openPipes() const;
    uint64_t interruptCount() const;

    // An echo message of size bytes: the header, then a pattern that depends on size.
    static std::vector<uint8_t> echoMessage(uint32_t size);
    // A display message: the touch array as the guest holds it, the last key (0: none) and the
    // number of input records that reached the guest.
    static std::vector<uint8_t> displayMessage(const int32_t touches[32], uint32_t lastKey, uint32_t records);

private:
    void onInterrupt();
    int mapSlot(uint32_t cid);
    void displayLoop();
    void addCommands(GuestSim& sim);
    GuestSimReply pipeCommand(const std::string& args);

    bool displayPipe_;
    GuestSim* sim_ = nullptr;
    const GuestSimDevice* device_ = nullptr;
    uint8_t* control_ = nullptr;
    uint8_t* bar1_ = nullptr;
    uint8_t* bar2_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<bool> hostWaiting_;
    std::vector<bool> open_;
    std::vector<uint8_t*> apertureSlots_;
    uint64_t interrupts_ = 0;
    bool stopping_ = false;
    std::atomic<bool> displayStopping_ { false }; // read by the display thread's input wait
    std::thread display_;
};
