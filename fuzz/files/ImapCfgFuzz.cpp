// Fuzzes the key-mapping file reader of the input mapper: any bytes as a package's .cfg, then
// loaded, its controls pressed and ticked, its images reported as found, and unloaded.
#include <jansson.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/load/ImapLoad.h"
#include "xpl/Xpl.h"

namespace
{

int64_t g_now = 0;
int64_t fakeNow()
{
    return g_now;
}

// One engine per fuzzer process: no timer thread (ticks are driven here), no guest.
struct Engine {
    Engine()
    {
        // Errors only, and nowhere to be seen.
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        imapSetClock(fakeNow);
        imapSetTimerThreadEnabled(false);
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
    }
};

void driveControls()
{
    ImapContext& ctx = imapCtx();
    std::vector<ImapKeyCode> keys;
    for (size_t i = 0; i < ctx.primitives.size() && i < 16; ++i) {
        for (ImapKeyCode code : ctx.primitives[i]->keys)
            keys.push_back(code);
        for (ImapKeyCode code : ctx.primitives[i]->keysAlt1)
            keys.push_back(code);
    }
    if (keys.size() > 32)
        keys.resize(32);
    for (ImapKeyCode code : keys)
        imapHandleKey(code, 1);
    for (int tick = 0; tick < 4; ++tick) {
        g_now += 16000;
        imapTimerTick();
    }
    // The pointer, the wheel, raw motion and a stick reach the controls that follow them.
    for (int message : { 512, 516, 513, 512, 522, 514, 517 })
        imapHandleMouse(message, 1279, 5, message == 522 ? -120 : 0);
    ImapRawMouse raw;
    raw.lastX = 3000;
    raw.lastY = -40;
    imapHandleRawInput(&raw);
    ImapAnalog analog;
    analog.leftX = analog.rightY = 1;
    ImapHandleGamepadAnalog(analog);
    for (int tick = 0; tick < 4; ++tick) {
        g_now += 16000;
        imapTimerTick();
    }
    for (ImapKeyCode code : keys)
        imapHandleKey(code, 0);
    std::vector<const char*> ids;
    for (ImgdImage* image : ctx.images)
        ids.push_back(image->imageId);
    imapSetTags(nullptr, ids.data(), int(ids.size()));
    imapSetTags(nullptr, ids.data(), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine engine;
    json_t* root = json_loadb(reinterpret_cast<const char*>(data), size, 0, nullptr);
    if (!root)
        return 0;
    imapLock();
    imapUnloadCfg();
    imapLoadCfgFromJson(root);
    driveControls();
    imapUnloadCfg();
    imapUnlock();
    json_decref(root);
    return 0;
}
