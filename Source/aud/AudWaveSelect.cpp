// Which sound devices the process uses: the host's where it has them, else the null device.
#include <QCoreApplication>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "aud/AudWave.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"

XLOG_MODULE(XLOG_MOD_AUD);

namespace
{

// Playback through one implementation, capture through another.
class AudWaveRouter final : public AudWave
{
public:
    // The lists shown to the user are the host's even where a direction plays into the null
    // device: a host without devices lists none.
    AudWaveRouter(AudWave& out, AudWave& in, AudWave& host)
        : out_(out)
        , in_(in)
        , host_(host)
    {
    }

    uint32_t outGetNumDevs() override { return out_.outGetNumDevs(); }
    uint32_t outGetDevCaps(int id, std::string* name) override { return out_.outGetDevCaps(id, name); }
    uint32_t outOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return out_.outOpen(h, id, f, cb, i);
    }
    uint32_t outPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return out_.outPrepareHeader(h, header);
    }
    uint32_t outWrite(AudWaveHandle h, AudWaveHeader* header) override { return out_.outWrite(h, header); }
    uint32_t outReset(AudWaveHandle h) override { return out_.outReset(h); }
    uint32_t outClose(AudWaveHandle h) override { return out_.outClose(h); }
    uint32_t outSetVolume(AudWaveHandle h, uint32_t v) override { return out_.outSetVolume(h, v); }
    uint32_t outGetVolume(AudWaveHandle h, uint32_t* v) override { return out_.outGetVolume(h, v); }

    uint32_t inGetNumDevs() override { return in_.inGetNumDevs(); }
    uint32_t inGetDevCaps(int id, std::string* name) override { return in_.inGetDevCaps(id, name); }
    uint32_t inOpen(
        AudWaveHandle* h, int id, const AudWaveFormat& f, AudWaveCallback cb, uintptr_t i) override
    {
        return in_.inOpen(h, id, f, cb, i);
    }
    uint32_t inPrepareHeader(AudWaveHandle h, AudWaveHeader* header) override
    {
        return in_.inPrepareHeader(h, header);
    }
    uint32_t inAddBuffer(AudWaveHandle h, AudWaveHeader* header) override
    {
        return in_.inAddBuffer(h, header);
    }
    uint32_t inStart(AudWaveHandle h) override { return in_.inStart(h); }
    uint32_t inReset(AudWaveHandle h) override { return in_.inReset(h); }
    uint32_t inClose(AudWaveHandle h) override { return in_.inClose(h); }
    AudDeviceList outDeviceList() override { return host_.outDeviceList(); }
    AudDeviceList inDeviceList() override { return host_.inDeviceList(); }

private:
    AudWave& out_;
    AudWave& in_;
    AudWave& host_;
};

struct AudWaveChoice {
    std::unique_ptr<AudWave> host;
    std::unique_ptr<AudWave> null;
    std::unique_ptr<AudWave> router;
    AudWave* chosen = nullptr;
};

// Process-wide by nature, unlike the audio devices' state (AudDevice): the host has one sound
// system, which every audio device of the process shares, and the stand-in plays into nothing
// of the host. So the choice and the replacements tests make stay with the process. Any thread.
std::atomic<AudWave*> g_override { nullptr };
std::atomic<AudWave*> g_standInOverride { nullptr };

constexpr char kQtSoundLibrary[] = "ZQ-AudQt.dll";

// The host's sound system from its library; a host without devices when it cannot be loaded.
std::unique_ptr<AudWave> loadQtWave()
{
    static Xlib library;
    using Create = AudWave* (*)(const XlogLogger*);
    Create create = nullptr;
    if (library.load(kQtSoundLibrary) == 0)
        create = reinterpret_cast<Create>(library.resolve("audQtWaveCreate"));
    if (!create) {
        XLOGW("Sound: %s could not be loaded, the host's devices are not used", kQtSoundLibrary);
        AudNullOptions none;
        none.outDevices = 0;
        none.inDevices = 0;
        return audWaveNewNull(none);
    }
    return std::unique_ptr<AudWave>(create(xlogGetLogger()));
}
std::atomic<bool> g_quitting { false };

AudWave& choose()
{
    // Never destroyed: the sound threads use it until the process ends.
    static AudWaveChoice& choice = *new AudWaveChoice;
    static std::once_flag once;
    std::call_once(once, [] {
        const char* wanted = std::getenv("WYR_AUDIO");
        choice.null = audWaveNewNull();
        if (wanted && std::strcmp(wanted, "null") == 0) {
            XLOGI("Sound: the null device ($WYR_AUDIO)");
            choice.chosen = choice.null.get();
            return;
        }
        if (g_quitting || QCoreApplication::closingDown()) {
            XLOGI("Sound: the null device (the application is closing)");
            choice.chosen = choice.null.get();
            return;
        }
        choice.host = loadQtWave();
        const bool out = choice.host->outGetNumDevs() > 0;
        const bool in = choice.host->inGetNumDevs() > 0;
        XLOGI("Sound: playback through %s, capture through %s",
            out ? "the host's devices" : "the null device", in ? "the host's devices" : "the null device");
        choice.router = std::make_unique<AudWaveRouter>(
            out ? *choice.host : *choice.null, in ? *choice.host : *choice.null, *choice.host);
        choice.chosen = choice.router.get();
    });
    return *choice.chosen;
}

} // namespace

AudWave& audWave()
{
    AudWave* wave = g_override.load();
    return wave ? *wave : choose();
}

void audWaveSet(AudWave* wave)
{
    g_override = wave;
}

AudWave& audWaveStandIn()
{
    if (AudWave* wave = g_standInOverride.load())
        return *wave;
    // Never destroyed: a direction may play into it until the process ends.
    static AudWave& standIn = []() -> AudWave& {
        AudNullOptions options;
        options.silentCapture = true;
        return *audWaveNewNull(options).release();
    }();
    return standIn;
}

void audWaveSetStandIn(AudWave* wave)
{
    g_standInOverride = wave;
}

void audWaveWatchApplicationExit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { g_quitting = true; });
    });
}
