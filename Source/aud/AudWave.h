// The host's sound devices as the audio engines call them: waveOut and waveIn shaped, with the
// results, buffer headers and callbacks the engines expect, and the multimedia thread hints.
//
// Implementations: the host's sound system through Qt Multimedia, and a null device that
// consumes and fills buffers in real time (a 1 kHz tone for capture) for hosts without sound
// devices and for tests. Callbacks run on the implementation's own threads and may not call
// back into the implementation; once a close has returned, no callback of that device runs
// any more (the engines free what its instance points to). Every call may come from any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Results: 0 done, else the WinMM error number.
enum AudMmResult : uint32_t {
    AUD_MMSYSERR_NOERROR = 0,
    AUD_MMSYSERR_ERROR = 1,
    AUD_MMSYSERR_BADDEVICEID = 2,
    AUD_MMSYSERR_ALLOCATED = 4,
    AUD_MMSYSERR_INVALHANDLE = 5,
    AUD_MMSYSERR_NODRIVER = 6,
    AUD_MMSYSERR_NOMEM = 7,
    AUD_MMSYSERR_INVALPARAM = 11,
    AUD_WAVERR_BADFORMAT = 32,
    AUD_WAVERR_STILLPLAYING = 33,
    AUD_WAVERR_UNPREPARED = 34,
    AUD_WAVERR_SYNC = 35,
};

// The system's default device of a direction.
constexpr int AUD_WAVE_MAPPER = -1;
constexpr uint16_t AUD_WAVE_FORMAT_PCM = 1;

struct AudWaveFormat {
    uint16_t formatTag = AUD_WAVE_FORMAT_PCM;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};

// Header flags.
constexpr uint32_t AUD_WHDR_DONE = 0x01;
constexpr uint32_t AUD_WHDR_PREPARED = 0x02;
constexpr uint32_t AUD_WHDR_INQUEUE = 0x10;

// One buffer handed to a device; the caller owns it until its done message.
struct AudWaveHeader {
    uint8_t* data = nullptr;
    uint32_t bufferLength = 0;
    uint32_t bytesRecorded = 0; // capture: bytes filled
    uintptr_t user = 0;
    uint32_t flags = 0;
    uint32_t loops = 0;
    AudWaveHeader* next = nullptr; // the implementation's
};

enum AudWaveMessage : uint32_t {
    AUD_WOM_OPEN = 0x3BB,
    AUD_WOM_CLOSE = 0x3BC,
    AUD_WOM_DONE = 0x3BD, // param1: the header played
    AUD_WIM_OPEN = 0x3BE,
    AUD_WIM_CLOSE = 0x3BF,
    AUD_WIM_DATA = 0x3C0, // param1: the header filled
};

// The devices of a direction as the host names them: full names (not cut like product names)
// in id order, and the name of the system's default device (empty when it has none).
struct AudDeviceList {
    std::vector<std::string> names;
    std::string defaultName;
    bool operator==(const AudDeviceList&) const = default;
};

// An open device; each implementation has its own kind.
struct AudWaveDevice {
    virtual ~AudWaveDevice() = default;
};
using AudWaveHandle = AudWaveDevice*;
using AudWaveCallback = void (*)(
    AudWaveHandle handle, uint32_t message, uintptr_t instance, uintptr_t param1, uintptr_t param2);

// The multimedia scheduling task a thread joins (opaque), and the task's priority level.
using AudMmTask = void*;
constexpr int AUD_AVRT_PRIORITY_NORMAL = 0;

class AudWave
{
public:
    virtual ~AudWave() = default;

    // Output. Device ids are 0 .. count-1, or AUD_WAVE_MAPPER.
    virtual uint32_t outGetNumDevs() = 0;
    // The device's product name, cut to 31 characters.
    virtual uint32_t outGetDevCaps(int deviceId, std::string* productName) = 0;
    virtual uint32_t outOpen(AudWaveHandle* handle, int deviceId, const AudWaveFormat& format,
        AudWaveCallback callback, uintptr_t instance)
        = 0;
    virtual uint32_t outPrepareHeader(AudWaveHandle handle, AudWaveHeader* header) = 0;
    // Queues a prepared buffer; AUD_WOM_DONE follows once it has been played.
    virtual uint32_t outWrite(AudWaveHandle handle, AudWaveHeader* header) = 0;
    // Stops and returns every queued buffer (each with its done message).
    virtual uint32_t outReset(AudWaveHandle handle) = 0;
    virtual uint32_t outClose(AudWaveHandle handle) = 0;
    // Low 16 bits left, high 16 bits right channel.
    virtual uint32_t outSetVolume(AudWaveHandle handle, uint32_t volume) = 0;
    virtual uint32_t outGetVolume(AudWaveHandle handle, uint32_t* volume) = 0;

    // Input.
    virtual uint32_t inGetNumDevs() = 0;
    virtual uint32_t inGetDevCaps(int deviceId, std::string* productName) = 0;
    virtual uint32_t inOpen(AudWaveHandle* handle, int deviceId, const AudWaveFormat& format,
        AudWaveCallback callback, uintptr_t instance)
        = 0;
    virtual uint32_t inPrepareHeader(AudWaveHandle handle, AudWaveHeader* header) = 0;
    // Queues a buffer to fill; AUD_WIM_DATA follows once it is full (or returned by a reset).
    virtual uint32_t inAddBuffer(AudWaveHandle handle, AudWaveHeader* header) = 0;
    virtual uint32_t inStart(AudWaveHandle handle) = 0;
    virtual uint32_t inReset(AudWaveHandle handle) = 0;
    virtual uint32_t inClose(AudWaveHandle handle) = 0;

    // The device lists shown to the user. By default built from the product names.
    virtual AudDeviceList outDeviceList();
    virtual AudDeviceList inDeviceList();
};

// Joins the calling thread to a multimedia task ("Audio", "Playback", "Capture"): the task, or
// null with *error set. Where the host refuses real-time hints the call changes nothing and
// succeeds.
AudMmTask audAvSetMmThreadCharacteristics(const char* task, int* error);
bool audAvSetMmThreadPriority(AudMmTask task, int priority, int* error);

// What the null device offers and how it fails, for tests and hosts without sound devices.
struct AudNullOptions {
    uint32_t outDevices = 1;
    uint32_t inDevices = 1;
    // Device names in id order; when given they set the device count. The product names are
    // these cut to 31 characters.
    std::vector<std::string> outNames;
    std::vector<std::string> inNames;
    // The id of the system's default device of each direction.
    uint32_t outDefault = 0;
    uint32_t inDefault = 0;
    std::map<int, uint32_t> openFailures; // device id -> the result of opening it
    std::map<int, uint32_t> queueFailures; // device id -> the result of outWrite / inAddBuffer
    // Buffers take their playing time; false: they come back at once.
    bool realTime = true;
    // Capture records silence instead of the tone.
    bool silentCapture = false;
    // The clock buffers are timed on, microseconds (null: the steady clock). Re-read at least
    // every 10 ms, so a test clock may jump.
    int64_t (*clock)() = nullptr;
};

std::unique_ptr<AudWave> audWaveNewNull(const AudNullOptions& options = {});
// The host's sound system (Qt Multimedia); reports no devices where the host has none. Defined
// in the library "ZQ-AudQt.dll", whose entry "audQtWaveCreate" (taking the process's logger)
// audWave loads at its first use.
std::unique_ptr<AudWave> audWaveNewQt();
// Changes the options of a device made by audWaveNewNull (devices already open keep theirs).
void audWaveNullConfigure(AudWave& nullDevice, const AudNullOptions& options);
// The sample the null device records at frame index frame of a capture (every channel
// alike): a 1 kHz sine at a quarter of full scale, 8-bit samples unsigned, others signed.
int32_t audNullToneSample(uint64_t frame, uint32_t rate, uint32_t bits);

// The process's sound devices, shared by every audio device of the process (the host has one
// sound system): the host's (Qt Multimedia) for each direction where it has devices, the null
// device for a direction without, or the null device alone when $WYR_AUDIO is "null". Chosen
// at the first call.
AudWave& audWave();
// Test seam: replaces the process's sound devices (null: the choice above again). The
// replacement must outlive its use.
void audWaveSet(AudWave* wave);
// The device a direction falls back to where the chosen one cannot be opened or fails its
// writes: the null device, playing into nothing and recording silence on its own clock, so
// the guest's periods and interrupts go on. Test seam: audWaveSetStandIn replaces it (null:
// the null device again); the replacement must outlive its use.
AudWave& audWaveStandIn();
void audWaveSetStandIn(AudWave* wave);
// From the application's aboutToQuit on, a first use of audWave gets the null device: the
// host's sound system is not started while the application goes away.
void audWaveWatchApplicationExit();
