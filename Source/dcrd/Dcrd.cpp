// Discord rich presence: the SDK core, its callback thread and the activity of a package.
#include "dcrd/Dcrd.h"

#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>

#include "appc/Appc.h"
#include "conf/Conf.h"
#include "dcrd/DcrdSdk.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"
#include "xpl/proc/Xthr.h"
#include "xpl/time/Xtime.h"

// Turns the name of the package in front into activity texts and publishes them through one SDK
// core. dcrdInit reads the setting, creates the core and starts a detached thread, which pumps the
// core and also destroys it once it sees the setting off. Updates do nothing until dcrdInit has
// made a core. The lock covers the core pointer and the SDK calls, but not the thread's wait
// between pumps.
XLOG_MODULE(XLOG_MOD_DCRD);

namespace
{

constexpr char kSdkLibrary[] = "discord_game_sdk.dll";
constexpr char kPlayStore[] = "com.android.vending";
constexpr char kLogo[] = "vorp-logo";
constexpr char kProductText[] = "Tallowmers 5";
constexpr int64_t kPumpIntervalMs = 1000;

// dcrdStartTime and dcrdCore are guarded by dcrdLock.
std::recursive_mutex dcrdLock;
std::atomic<bool> dcrdEnabled { false }; // read by the callback thread without the lock
int64_t dcrdStartTime = 0;
DcrdSdkCore* dcrdCore = nullptr;

struct DcrdTexts {
    std::string details, state, largeImage, largeText, smallImage, smallText;
};

// Cuts at 127 bytes, never inside a UTF-8 character.
void copyText(char (&field)[kDcrdSdkTextSize], const std::string& text)
{
    // A text that fits skips the loop. With a three-byte character at bytes 126 to 128, n starts
    // at 127, a continuation byte, steps back to 126 and stops there, so 126 bytes are copied.
    size_t n = std::min(text.size(), static_cast<size_t>(kDcrdSdkTextSize - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// Empty when there is no app cache or it does not know the package; the activity then goes out
// without that text.
std::string appLabel(const std::string& package)
{
    AppcAppInfo app;
    AppcInstance* cache = appcGetInstance();
    if (cache && cache->getApp(package, app) == 0)
        return app.appLabel;
    return {};
}

DcrdTexts textsFor(const std::string& package)
{
    // Must come before the substring test below, which this package name would also match.
    if (package == kPlayStore)
        return { "Google Play Store", "Searching", kLogo, kProductText, "com_android_vending",
            "Google Play" };
    if (package.find("com.android") == std::string::npos
        && package.find("com.tallowmers") == std::string::npos) {
        std::string label = appLabel(package);
        // 32 hex digits, so the image key fits the SDK's text field whatever the length of the
        // package name.
        std::string digest
            = QCryptographicHash::hash(QByteArray::fromStdString(package), QCryptographicHash::Md5)
                  .toHex()
                  .toStdString();
        return { label, "Playing", digest, label, kLogo, kProductText };
    }
    return { "About to start a game", "In lobby", kLogo, kProductText, "", "" };
}

DcrdSdkCore* createCore()
{
    // From the install directory the registry names, beside the player.
    static Xlib library(utlGetInstallDir() + "/" + kSdkLibrary);
    auto create = reinterpret_cast<DcrdSdkCreateFn>(library.resolve("DiscordCreate"));
    if (!create)
        return nullptr;
    DcrdSdkCreateParams params { confGetI64("wyr.discord_application_id"), kDcrdSdkNoRequireDiscord };
    // Starts null because create's result is not looked at: a null core is what tells dcrdInit of
    // a failure.
    DcrdSdkCore* core = nullptr;
    create(kDcrdSdkVersion, &params, &core);
    return core;
}

void onUpdateDone(void*, int32_t result)
{
    if (result != kDcrdSdkResultOk)
        XLOGW("activity update failed");
}

struct RealClock : DcrdClock {
    int64_t wallMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    int64_t steadyMs() override { return xtimeSteadyUs() / 1000; }
    void waitUntil(int64_t dueMs) override { xtimeSleepMs(dueMs - steadyMs()); }
};

// No state of its own: any thread reads the clock through dcrdClock.
RealClock dcrdRealClock;
std::atomic<DcrdClock*> dcrdClock { &dcrdRealClock };

} // namespace

void dcrdInit()
{
    std::lock_guard lock(dcrdLock);
    // Stored even when nothing is started here: this is how a running callback thread learns of a
    // disable.
    dcrdEnabled = confGetBool("wyr.enable_discord_integration");
    // A core that is still there (its thread has not seen a disable yet) keeps serving.
    if (!dcrdEnabled || dcrdCore)
        return;
    XLOGI("Initializing dcrd..");
    // Taken once per core, so a change of package does not restart the played time.
    dcrdStartTime = dcrdClock.load()->wallMs();
    dcrdCore = createCore();
    if (!dcrdCore) {
        XLOGI("Failed to instantiate Discord!");
        return;
    }
    // The new thread blocks on dcrdLock until this function returns, so it finds the core set.
    xthrStart("dcrd-callback", dcrdCallbackThread).detach();
}

void dcrdUpdateActivity(const std::string& package)
{
    std::lock_guard lock(dcrdLock);
    if (!dcrdCore)
        return;
    XLOGI("Update activity for package %s", package.c_str());
    DcrdTexts texts = textsFor(package);
    DcrdSdkActivity activity;
    // Zeroes what is not filled below, such as the end time and the name.
    std::memset(&activity, 0, sizeof activity);
    activity.type = 0;
    copyText(activity.details, texts.details);
    copyText(activity.state, texts.state);
    activity.timestamps.start = dcrdStartTime;
    copyText(activity.assets.largeImage, texts.largeImage);
    copyText(activity.assets.largeText, texts.largeText);
    copyText(activity.assets.smallImage, texts.smallImage);
    copyText(activity.assets.smallText, texts.smallText);
    DcrdSdkActivityManager* manager = dcrdCore->getActivityManager(dcrdCore);
    manager->updateActivity(manager, &activity, nullptr, onUpdateDone);
}

void dcrdCallbackThread()
{
    for (;;) {
        DcrdClock* clock = dcrdClock.load();
        // Taken before the pump, so the pump's own time counts: started at 5000 and done at 5200,
        // it waits 800 ms more.
        const int64_t wakeMs = clock->steadyMs() + kPumpIntervalMs;
        {
            std::lock_guard lock(dcrdLock);
            // Read under the lock, so a re-enable that found this core never loses it.
            if (!dcrdEnabled) {
                DcrdSdkActivityManager* manager = dcrdCore->getActivityManager(dcrdCore);
                manager->clearActivity(manager, nullptr, nullptr);
                dcrdCore->destroy(dcrdCore);
                // Cleared under the same lock as the destroy, so the next dcrdInit builds a new
                // core and thread instead of reusing a dead one.
                dcrdCore = nullptr;
                return;
            }
            dcrdCore->runCallbacks(dcrdCore);
        }
        // Outside the lock, or updates from other threads would stall for up to a second.
        clock->waitUntil(wakeMs);
    }
}

void dcrdSetClock(DcrdClock* clock)
{
    dcrdClock = clock ? clock : &dcrdRealClock;
}

bool dcrdIsRunning()
{
    std::lock_guard lock(dcrdLock);
    return dcrdCore != nullptr;
}
