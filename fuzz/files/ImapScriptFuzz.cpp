// Fuzzes the script language: any bytes as the lines of a Script control's "Commands", checked
// as the editor does, loaded, and run through a press, mouse movement, ticks, a release, a frame
// signal and a switch-off.
#include <jansson.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/host/ImapGamepadBackend.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/lang/ImapScript.h"
#include "xpl/Xpl.h"

namespace
{

// Simulated time behind fakeNow, moved only by ticks(). It is not reset between inputs, so the
// engine's clock never runs backwards within a process.
int64_t g_now = 0;
int64_t fakeNow()
{
    return g_now;
}

// Built once per process through a function-local static. The fake clock, disabled timer thread
// and empty gamepad backend are set before imapLibInit, so ticks come from ticks() and not from
// real time.
struct Engine {
    Engine()
    {
        xplLibInit(nullptr, "/dev/null");
        xlogSetLevels("*:E");
        confInit("", false);
        confSetBool("wyr.enable_gamepad_detection", false);
        imapSetClock(fakeNow);
        imapSetTimerThreadEnabled(false);
        imapSetGamepadBackend(std::make_shared<ImapNoGamepads>());
        imapLibInit(nullptr, 1280, 720, 0, 0, 1280, 720);
    }
};

// Splits at each newline and keeps empty lines: "a\n" gives "a" and "", and empty text gives one
// empty line. json_stringn returns null for invalid UTF-8, and the append then fails, so such a
// line is dropped. The caller owns the array.
json_t* linesOf(const std::string& text)
{
    json_t* array = json_array();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        json_array_append_new(array, json_stringn(text.data() + start, end - start));
        start = end + 1;
    }
    return array;
}

void ticks(int n)
{
    for (int i = 0; i < n; ++i) {
        g_now += 16000;
        imapTimerTick();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine engine;
    static const int key = [] {
        int code = 0;
        ImapKeyNameToCode("F", &code);
        return code;
    }();
    json_t* commands = linesOf(std::string(reinterpret_cast<const char*>(data), size));
    int errorIndex = -1;
    // The check without a script and the real load must return the same result; a difference traps
    // below.
    const int valid = ImapScriptLoadCmds(commands, nullptr, true, &errorIndex);
    auto script = std::make_unique<ImapScriptPrimitive>();
    const int loaded = ImapScriptLoadCmds(commands, script.get(), false, nullptr);
    json_decref(commands);
    if (valid != loaded)
        __builtin_trap();
    if (loaded != 0)
        return 0;
    script->key.main = { key };
    script->keys = { key };
    // Ownership moves to ImapAddPrimitive, so this pointer serves the direct calls made before the
    // final unload.
    ImapScriptPrimitive* raw = script.get();
    imapLock();
    imapUnloadCfg();
    ImapAddPrimitive(std::move(script), true, false);
    imapUnlock();
    imapHandleKey(key, 1);
    ticks(3);
    imapHandleMouse(512, 320, 180, 0);
    ticks(3);
    imapHandleKey(key, 0);
    imapHandleMouse(512, 960, 540, 0);
    ticks(3);
    imapLock();
    ImapScriptHandleTimer(raw, 16, true);
    ImapScriptActivate(raw, false);
    imapUnloadCfg();
    imapUnlock();
    return 0;
}
