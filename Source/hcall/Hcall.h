// The guest-to-host call service "hcal": registration, request layout, the decoder and the
// sink through which the guest's calls reach the player.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct VmsgDevice;

// Request area, little-endian (the guest driver packs it this way):
//   0  i32 opcode, 1 to 38
//   4  reserved, never read
//   8  the call's arguments back to back, no padding:
//        i32 / bool  4 bytes (a bool is its first byte)
//        string      u32 count n, then n bytes holding the text and its NUL
//        out area    u32 size; the area itself lies in the response area
// Response area: the call's out areas in argument order from offset 0, then the i32
// result; call 23 answers a single byte at offset 0 instead.
constexpr uint32_t HCALL_SERVICE_ID = 0x6C616368; // "hcal"
constexpr uint32_t HCALL_CHANNEL_COUNT = 2;
constexpr uint32_t HCALL_REQUEST_SIZE = 0x4000;
constexpr uint32_t HCALL_RESPONSE_SIZE = 0x4000;
constexpr uint32_t HCALL_HEADER_SIZE = 8;

enum HcallOp : int32_t {
    HCALL_OP_GET_PROPS = 1,
    HCALL_OP_INIT_INPUT_DEBUGGING_STATUS = 2,
    HCALL_OP_INIT_IME_STATUS = 3,
    HCALL_OP_INIT_VOLUME = 4,
    HCALL_OP_GET_TIME_INFO = 5,
    HCALL_OP_SYNC_INSTALLED_APPS = 6,
    HCALL_OP_ON_ORIENTATION_CHANGED = 7,
    HCALL_OP_ON_IME_CHANGED = 8,
    HCALL_OP_ON_TEXT_EDIT_MODE_CHANGED = 9,
    HCALL_OP_ON_ACTIVITY_DISPLAYED = 10,
    HCALL_OP_ON_SCREENSHOT_SAVED = 11,
    HCALL_OP_ON_LOCALE_CHANGED = 12,
    HCALL_OP_ON_APP_INSTALLED = 13,
    HCALL_OP_ON_APP_UNINSTALLED = 14,
    HCALL_OP_EXPORT_FILES = 15,
    HCALL_OP_START_IMPORT_FILES = 16,
    HCALL_OP_SET_CLIPBOARD_TEXT = 17,
    HCALL_OP_ON_VOLUME_CHANGED = 18,
    HCALL_OP_ON_GOOGLE_LOGIN_COMPLETED = 19,
    HCALL_OP_ON_TALLOWMERS_LOGIN_COMPLETED = 20,
    HCALL_OP_SET_APP_CONFIG_DB_PARAMS = 21,
    HCALL_OP_GOOGLE_ACCOUNT_LIST_UPDATED = 22,
    HCALL_OP_IS_APP_LAUNCH_ALLOWED = 23,
    HCALL_OP_ON_CURSOR_LOCATION_CHANGED = 24,
    HCALL_OP_OPEN_URL = 25,
    HCALL_OP_CREATE_DESKTOP_SHORTCUT = 26,
    HCALL_OP_SET_GOOGLE_AD_ID = 27,
    HCALL_OP_LAUNCH_QYV = 28,
    HCALL_OP_ON_SET_DEVICE_PROFILE_COMPLETED = 29,
    HCALL_OP_ON_SET_LOCALE_COMPLETED = 30,
    HCALL_OP_ON_ROOT_DEVICE_COMPLETED = 31,
    HCALL_OP_ON_ENABLE_INPUT_DEBUGGING_COMPLETED = 32,
    HCALL_OP_ON_INSTALL_APK_COMPLETED = 33,
    HCALL_OP_ON_UNINSTALL_APP_COMPLETED = 34,
    HCALL_OP_ON_LAUNCH_ACTIVITY_COMPLETED = 35,
    HCALL_OP_ON_ENABLE_ADB_COMPLETED = 36,
    HCALL_OP_ON_CLEAR_APP_DATA_COMPLETED = 37,
    HCALL_OP_ON_IMPORT_FILES_COMPLETED = 38,
};

// The player's reactions to the guest's calls, handed in at start with hcallSetSink. A member
// left empty does nothing and answers false or 0 (programs without a player).
struct HcallSink {
    // Device-callback thread, messaging-device lock held: these never send to the guest and
    // never wait for the GUI thread. Strings are copies the reaction may keep.
    //
    // data is the props area, len its usable size (never more than the area), length the
    // size the text needs including its NUL; the result goes back to the guest.
    std::function<int32_t(char* data, int32_t len, int32_t& length)> getProps;
    // tzbuf holds tzlen bytes (never more than the area).
    std::function<void(char* tzbuf, int32_t tzlen)> getTimeZone;
    std::function<bool(const std::string& package)> isAppLaunchAllowed;
    std::function<void(int32_t x, int32_t y)> onCursorLocationChanged;

    // Guest-call worker: may send to the guest and post to the GUI thread.
    std::function<void(bool showTouches, bool showPointerLocation)> initInputDebuggingStatus;
    std::function<void(const std::string& imeName)> onImeChanged; // also at the guest's start
    std::function<void(bool mute, int32_t volume, int32_t maxVolume)> initVolume;
    std::function<void(const std::string& jsonData)> syncInstalledApps;
    std::function<void(int32_t orientation)> onOrientationChanged;
    std::function<void(bool isTextEditMode)> onTextEditModeChanged;
    std::function<void(const std::string& package, const std::string& activity)> onActivityDisplayed;
    std::function<void(const std::string& filename)> onScreenshotSaved;
    std::function<void(const std::string& package, const std::string& activity, const std::string& appLabel,
        int32_t versionCode, const std::string& versionName, const std::string& iconFileName,
        const std::string& source, bool isUpdate)>
        onAppInstalled;
    // The desktop link of an app just installed, when the user wants one for every new app.
    std::function<void(
        const std::string& package, const std::string& appName, const std::string& iconFileName)>
        createInstalledAppShortcut;
    std::function<void(const std::string& package)> onAppUninstalled;
    std::function<void(const std::string& folder)> exportFiles;
    std::function<void()> startImportFiles;
    std::function<void(const std::string& text)> setClipboardText;
    std::function<void(bool mute, int32_t volume)> onVolumeChanged;
    std::function<void(const std::string& emailId)> onGoogleLoginCompleted;
    std::function<void(const std::string& package, bool macrosDisabled, bool showFeedbackPopup,
        const std::string& mouseCursorStyle, bool nativeGamepad)>
        setAppConfigDbParams;
    std::function<void(const std::string& emailId, int32_t action)> googleAccountListUpdated;
    std::function<void(const std::string& package)> createDesktopShortcut;
    std::function<void()> launchQyv;
    std::function<void(int32_t status)> onSetDeviceProfileCompleted;
    std::function<void(int32_t status)> onSetLocaleCompleted;
    std::function<void(int32_t status)> onRootDeviceCompleted;
    std::function<void(int32_t status)> onEnableInputDebuggingCompleted;
    std::function<void(int32_t status, const std::string& apkFileName)> onInstallApkCompleted;
    std::function<void(int32_t status)> onEnableAdbCompleted;
    std::function<void(int32_t status)> onClearAppDataCompleted;
    std::function<void(int32_t status, const std::string& folder)> onImportFilesCompleted;
};

// Replaces the sink for the calls that follow (tasks already queued use the new one too);
// returns the previous one. The player hands its sink in before hcallServiceStart.
HcallSink hcallSetSink(HcallSink sink);

// Starts the one-worker guest-call task pool and registers "hcal" with the messaging
// device. Called once by the core-service thread before the device builds its channels.
int hcallServiceStart(VmsgDevice& device);
// Refuses further guest work, runs what is queued (pending configuration saves included) and
// ends the worker. The player's teardown calls it once the VM is gone, before anything the
// tasks use is destroyed. A later hcallServiceStart starts a new worker.
void hcallServiceStop();

// Most guest calls that may wait for the worker; later ones are dropped (logged) until it
// catches up.
constexpr size_t HCALL_QUEUE_MAX = 256;

// Messaging-device callbacks: device-callback thread, device lock held. They never send,
// complete or acquire on the messaging device.
void hcallOnChannelConnect(int32_t cid);
// Decodes the requestLength bytes the guest wrote and answers at once: 0 done, 2 for a
// request the decoder refused.
int32_t hcallOnChannelRequest(
    int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response, uint32_t* responseLength);

// Decodes one request of requestLen bytes, runs its handler and writes the handler's
// outputs and result into the response area of responseLen bytes. Every count and size the
// guest sent is checked against those two areas first; a request that does not fit is
// logged, leaves the response untouched and answers false.
bool hcallDecode(const uint8_t* request, uint32_t requestLen, uint8_t* response, uint32_t responseLen);
