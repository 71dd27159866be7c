// The host-to-guest call service "gcal": message layout, the guest buffer and the encoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

struct VmsgDevice;

// The guest's driver keeps one request pending on "gcal"; a message is written into that
// request's response area and the request is completed. Layout, little-endian:
//   0  u32 opcode, 1000 to 1019
//   4  u32 total length, these 8 bytes included; never more than GCALL_MAX_MESSAGE
//   8  the arguments back to back, no padding:
//        i32   4 bytes
//        bool  4-byte slot: 1 or 0, then three zero bytes
//        str   u32 count (text length + 1), the text, its NUL
constexpr uint32_t GCALL_SERVICE_ID = 0x6C616367; // "gcal"
constexpr uint32_t GCALL_CHANNEL_COUNT = 1;
constexpr uint32_t GCALL_REQUEST_SIZE = 4096;
constexpr uint32_t GCALL_RESPONSE_SIZE = 4096;
constexpr uint32_t GCALL_MAX_MESSAGE = GCALL_RESPONSE_SIZE;
constexpr uint32_t GCALL_HEADER_SIZE = 8;
// How long an encoder waits for the guest to post its next request before it gives up.
constexpr int GCALL_BUFFER_WAIT_MS = 2000;

enum GcallOp : uint32_t {
    GCALL_OP_SET_DEVICE_PROFILE = 1000,
    GCALL_OP_SET_LOCALE = 1001,
    GCALL_OP_ROOT_DEVICE = 1002,
    GCALL_OP_ENABLE_INPUT_DEBUGGING = 1003,
    GCALL_OP_SET_PREFERRED_ORIENTATION = 1004,
    GCALL_OP_SET_MAX_FPS = 1005,
    GCALL_OP_INSTALL_APK = 1006,
    GCALL_OP_UNINSTALL_APP = 1007,
    GCALL_OP_TAKE_SCREENSHOT = 1008,
    GCALL_OP_LAUNCH_ACTIVITY = 1009,
    GCALL_OP_LAUNCH_URL = 1010,
    GCALL_OP_IMPORT_FILES = 1011,
    GCALL_OP_ENABLE_ADB = 1012,
    GCALL_OP_SET_CLIPBOARD_TEXT = 1013,
    GCALL_OP_CLEAR_APP_DATA = 1014,
    GCALL_OP_LAUNCH_APP_STORE = 1015,
    GCALL_OP_SEND_ACCELEROMETER_DATA = 1016,
    GCALL_OP_SYNCHRONIZE_TIME = 1017,
    GCALL_OP_SET_VOLUME = 1018,
    GCALL_OP_LAUNCH_APP_STORE_SEARCH = 1019,
};

// One argument of a message.
struct GcallArg {
    enum Kind { I32, Bool, Str } kind;
    int32_t i32 = 0;
    std::string_view str;

    static GcallArg integer(int32_t value) { return { I32, value, {} }; }
    static GcallArg boolean(bool value) { return { Bool, value ? 1 : 0, {} }; }
    static GcallArg text(std::string_view value) { return { Str, 0, value }; }
};

// Bytes the message needs (may exceed GCALL_MAX_MESSAGE; computed without overflow).
uint64_t gcallMessageSize(std::initializer_list<GcallArg> args);
// Writes the message into out (capacity bytes); its size, or 0 when it does not fit.
size_t gcallEncode(GcallOp op, std::initializer_list<GcallArg> args, uint8_t* out, size_t capacity);

// Registers "gcal" with the messaging device; 0. Once per device, before it builds its
// channels; host-to-guest messages complete on that device from then on.
int gcallInit(VmsgDevice& device);

// Messaging-device callbacks: device-callback thread, device lock held; they only take the
// gcall mutex briefly.
void gcallOnChannelConnect(int32_t cid);
// The guest let the channel go or the device was torn down: its pending request is void and
// every message fails with XERR_NOTCONN until it connects again.
void gcallOnChannelDisconnect(int32_t cid);
// Keeps the guest's request pending (1) and offers its response area to the encoders.
int32_t gcallOnGuestBuffer(
    int32_t cid, uint8_t* request, uint32_t requestLength, uint8_t* response, uint32_t* responseLength);

// Takes the guest's pending request for a message of size bytes and returns the buffer to
// build it in: null (logged) for a size above GCALL_MAX_MESSAGE, when no guest driver is
// connected, or when the guest posted no request within GCALL_BUFFER_WAIT_MS (after one such
// wait, at once until the guest posts again). Every non-null result must go to gcallSend.
uint8_t* gcallGetEncBuffer(uint32_t size);
// Copies the message into the guest's response area and completes its pending request; 0 or
// the messaging device's error. When the guest did not take the interrupt in time, its
// request stays pending and the next message uses it.
int gcallSend(uint8_t* buffer, uint32_t size);

// Sends from a worker thread of the service, so that a thread that must not wait for the
// guest (the IPC server thread, the GUI thread) only queues: send runs there later, in the
// order posted, and its error is logged with `what`. False (logged) when GCALL_QUEUE_MAX
// messages already wait or the queue is stopped.
constexpr size_t GCALL_QUEUE_MAX = 64;
bool gcallPost(const std::string& what, std::function<int()> send);
// How long a message posted with gcallPostAwaitingGuest waits for the guest's driver to connect
// "gcal" (a cold boot of the instance included).
constexpr int GCALL_CONNECT_WAIT_MS = 120000;
// Like gcallPost, for a command that may arrive while the instance still boots (one handed over
// by a second start): the worker keeps it, and what was posted after it, until the guest has
// connected "gcal", then sends it. A guest that does not connect within GCALL_CONNECT_WAIT_MS, or
// a stop before it did, refuses it with a log line.
bool gcallPostAwaitingGuest(const std::string& what, std::function<int()> send);
// Drops what still waits (logged), lets the message being sent finish and ends the worker.
// The player's teardown calls it; later posts are refused until gcallInit.
void gcallQueueStop();
// Lets a queue stopped by gcallQueueStop take messages again and starts its worker (gcallInit
// calls it).
void gcallQueueRestart();

// The encoders. Any thread except the device-callback thread (completing the request takes
// the messaging device's lock). Each returns 0 once the guest has the message; XERR_FBIG for
// a message above GCALL_MAX_MESSAGE (refused before anything is written), XERR_NOTCONN or
// XERR_TIMEDOUT when the guest has no request pending.
int gcallSetDeviceProfileRpc(const std::string& pcode, const std::string& caSelector);
int gcallSetLocaleRpc(const std::string& locale);
int gcallRootDeviceRpc(bool enable);
int gcallEnableInputDebuggingRpc(bool showTouchPoints, bool showPointerLocation);
int gcallSetPreferredOrientationRpc(int32_t orientation);
int gcallSetMaxFpsRpc(int32_t fps);
int gcallInstallApkRpc(const std::string& apkFileName);
int gcallUninstallAppRpc(const std::string& package);
int gcallTakeScreenshotRpc();
int gcallLaunchActivityRpc(const std::string& package, const std::string& activity);
int gcallLaunchUrlRpc(const std::string& url);
int gcallImportFilesRpc(const std::string& folder);
int gcallEnableAdbRpc(bool enable);
// The text is never logged.
int gcallSetClipboardTextRpc(const std::string& text);
int gcallClearAppDataRpc(const std::string& packageList);
int gcallLaunchAppStoreRpc(const std::string& store, const std::string& package);
int gcallSendAccelerometerDataRpc(int32_t x, int32_t y, int32_t z);
int gcallSynchronizeTimeRpc();
int gcallSetVolumeRpc(bool mute, int32_t volume);
int gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query);
