// A scripted sound system for the audio engine tests: records every call, keeps the buffers
// it is handed until the test returns them, and fails where the test says.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "aud/AudWave.h"

class FakeWave : public AudWave
{
public:
    struct Device : AudWaveDevice {
        int number = 0; // in opening order, from 1
        bool output = true;
        int id = 0;
        AudWaveFormat format;
        AudWaveCallback callback = nullptr;
        uintptr_t instance = 0;
        std::deque<AudWaveHeader*> queue;
        bool open = true;
    };

    uint32_t outDevices = 2;
    uint32_t inDevices = 2;
    std::map<int, uint32_t> queueFailures; // device id -> result of outWrite / inAddBuffer
    std::map<int, uint32_t> openFailures; // device id -> result of outOpen / inOpen

    // Calls in order, e.g. "outOpen #1 id 1 48000/16/2", "outWrite #1 0x1000".
    std::vector<std::string> calls();
    void clearCalls();
    int count(const std::string& prefix);
    // Ring offsets are reported relative to base.
    void setRingBase(const uint8_t* base) { base_ = base; }
    // Returns every queued buffer of the device (0: of all devices) as done.
    void complete(int number = 0);
    size_t queued(int number = 0);
    // Makes the next outGetNumDevs block until release() (holds up the command thread).
    void holdNextDeviceCount();
    void waitUntilHeld();
    void release();

    uint32_t outGetNumDevs() override;
    uint32_t inGetNumDevs() override { return inDevices; }
    uint32_t outGetDevCaps(int, std::string*) override { return 0; }
    uint32_t inGetDevCaps(int, std::string*) override { return 0; }
    uint32_t outOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return open(true, h, id, f, cb, i);
    }
    uint32_t inOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return open(false, h, id, f, cb, i);
    }
    uint32_t outPrepareHeader(AudWaveHandle, AudWaveHeader* header) override { return 0; }
    uint32_t inPrepareHeader(AudWaveHandle, AudWaveHeader* header) override { return 0; }
    uint32_t outWrite(AudWaveHandle h, AudWaveHeader* header) override
    {
        return queue("outWrite", h, header);
    }
    uint32_t inAddBuffer(AudWaveHandle h, AudWaveHeader* header) override
    {
        return queue("inAddBuffer", h, header);
    }
    uint32_t outReset(AudWaveHandle h) override { return reset("outReset", h); }
    uint32_t inReset(AudWaveHandle h) override { return reset("inReset", h); }
    uint32_t outClose(AudWaveHandle h) override { return close("outClose", h); }
    uint32_t inClose(AudWaveHandle h) override { return close("inClose", h); }
    uint32_t inStart(AudWaveHandle h) override;
    uint32_t outSetVolume(AudWaveHandle, uint32_t) override { return 0; }
    uint32_t outGetVolume(AudWaveHandle, uint32_t* v) override
    {
        *v = 0xFFFFFFFF;
        return 0;
    }

private:
    uint32_t open(
        bool output, AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i);
    uint32_t queue(const char* what, AudWaveHandle h, AudWaveHeader* header);
    uint32_t reset(const char* what, AudWaveHandle h);
    uint32_t close(const char* what, AudWaveHandle h);
    void record(const std::string& call);
    static void finish(Device& d, AudWaveHeader* header);

    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> calls_;
    std::vector<std::unique_ptr<Device>> devices_;
    const uint8_t* base_ = nullptr;
    bool holdNext_ = false;
    bool held_ = false;
};
