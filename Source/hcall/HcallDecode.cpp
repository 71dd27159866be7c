// The hcal decoder: checks a guest request against the real areas, then runs its handler.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_HCALL);

namespace
{

constexpr const char* kCallNames[] = {
    nullptr,
    "hcallGetProps",
    "hcallInitInputDebuggingStatus",
    "hcallInitImeStatus",
    "hcallInitVolume",
    "hcallGetTimeInfo",
    "hcallSyncInstalledApps",
    "hcallOnOrientationChanged",
    "hcallOnImeChanged",
    "hcallOnTextEditModeChanged",
    "hcallOnActivityDisplayed",
    "hcallOnScreenshotSaved",
    "hcallOnLocaleChanged",
    "hcallOnAppInstalled",
    "hcallOnAppUninstalled",
    "hcallExportFiles",
    "hcallStartImportFiles",
    "hcallSetClipboardText",
    "hcallOnVolumeChanged",
    "hcallOnGoogleLoginCompleted",
    "hcallOnTallowmersLoginCompleted",
    "hcallSetAppConfigDbParams",
    "hcallGoogleAccountListUpdated",
    "hcallIsAppLaunchAllowed",
    "hcallOnCursorLocationChanged",
    "hcallOpenUrl",
    "hcallCreateDesktopShortcut",
    "hcallSetGoogleAdId",
    "hcallLaunchQyv",
    "hcallOnSetDeviceProfileCompleted",
    "hcallOnSetLocaleCompleted",
    "hcallOnRootDeviceCompleted",
    "hcallOnEnableInputDebuggingCompleted",
    "hcallOnInstallApkCompleted",
    "hcallOnUninstallAppCompleted",
    "hcallOnLaunchActivityCompleted",
    "hcallOnEnableAdbCompleted",
    "hcallOnClearAppDataCompleted",
    "hcallOnImportFilesCompleted",
};
constexpr int32_t kLastOp = HCALL_OP_ON_IMPORT_FILES_COMPLETED;
static_assert(sizeof(kCallNames) / sizeof(kCallNames[0]) == kLastOp + 1);

// Walks one request's arguments in order. Every count and size the guest wrote is checked,
// as unsigned, against what is left of the real areas; after the first bad one every read
// answers a harmless value and the request is refused in begin(). Nothing is allocated:
// strings and out areas are handed on as pointers into the guest's areas.
class HcallArgs
{
public:
    HcallArgs(
        int32_t op, const uint8_t* request, uint32_t requestLen, uint8_t* response, uint32_t responseLen)
        : call_(kCallNames[op])
        , req_(request)
        , reqLen_(requestLen)
        , resp_(response)
        , respLen_(responseLen)
        , logArgs_(xlogGetLogger()->isEnabled(kXlogModule, XLOG_LEVEL_D))
    {
    }

    int32_t i32()
    {
        const uint8_t* slot = take4();
        if (!slot)
            return 0;
        int32_t value;
        memcpy(&value, slot, sizeof value);
        note("%d", value);
        return value;
    }

    // A bool travels in a 4-byte slot of which only the first byte counts.
    bool flag()
    {
        const uint8_t* slot = take4();
        if (!slot)
            return false;
        note("%d", slot[0] != 0);
        return slot[0] != 0;
    }

    const char* str()
    {
        uint32_t count = u32();
        if (bad_)
            return "";
        if (count > reqLen_ - pos_) {
            refuse("string of %u bytes runs past the request area", count);
            return "";
        }
        const uint8_t* text = req_ + pos_;
        if (count == 0 || !memchr(text, 0, count)) {
            refuse("string of %u bytes holds no NUL", count);
            return "";
        }
        pos_ += count;
        note("%p(%u)", static_cast<const void*>(text), count);
        return reinterpret_cast<const char*>(text);
    }

    // An out area: its size travels in the request, the area follows the previous one in
    // the response.
    uint8_t* out(uint32_t& size)
    {
        size = u32();
        if (!bad_ && size > respLen_ - outEnd_)
            refuse("out area of %u bytes runs past the response area", size);
        if (bad_) {
            size = 0;
            return nullptr;
        }
        uint8_t* area = resp_ + outEnd_;
        outEnd_ += size;
        note("%p(%u)", static_cast<void*>(area), size);
        return area;
    }

    void require(bool condition, const char* why)
    {
        if (!condition)
            refuse("%s", why);
    }

    // Checks that the result fits behind the out areas, then logs the call. False (after
    // the refusal's E line) when any argument was bad: the response stays untouched.
    bool begin(uint32_t resultSize)
    {
        if (!bad_ && resultSize > respLen_ - outEnd_)
            refuse("no room for the result after %u bytes of out areas", outEnd_);
        if (bad_) {
            XLOGE("%s: invalid request %s: %s", "hcallDecode", call_, why_);
            return false;
        }
        XLOGD("%s (%s)\n", call_, args_);
        return true;
    }

    bool end(int32_t result)
    {
        memcpy(resp_ + outEnd_, &result, sizeof result);
        XLOGD("%s returning (%d)\n", call_, result);
        return true;
    }

    // Call 23 answers one byte at offset 0 and leaves the three after it alone.
    bool endByte(bool allowed)
    {
        resp_[0] = allowed ? 1 : 0;
        XLOGD("%s returning (%d)\n", call_, resp_[0]);
        return true;
    }

private:
    const uint8_t* take4()
    {
        if (bad_)
            return nullptr;
        if (reqLen_ - pos_ < 4) {
            refuse("argument at offset %u runs past the request area", pos_);
            return nullptr;
        }
        const uint8_t* slot = req_ + pos_;
        pos_ += 4;
        return slot;
    }

    uint32_t u32()
    {
        const uint8_t* slot = take4();
        uint32_t value = 0;
        if (slot)
            memcpy(&value, slot, sizeof value);
        return value;
    }

    void refuse(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (bad_)
            return;
        bad_ = true;
        va_list args;
        va_start(args, format);
        vsnprintf(why_, sizeof why_, format, args);
        va_end(args);
    }

    void note(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        if (!logArgs_ || argsLen_ >= sizeof args_ - 1)
            return;
        if (argsLen_ > 0)
            argsLen_ += snprintf(args_ + argsLen_, sizeof args_ - argsLen_, ", ");
        if (argsLen_ >= sizeof args_ - 1)
            return;
        va_list args;
        va_start(args, format);
        int written = vsnprintf(args_ + argsLen_, sizeof args_ - argsLen_, format, args);
        va_end(args);
        if (written > 0)
            argsLen_ += static_cast<size_t>(written);
    }

    const char* call_;
    const uint8_t* req_;
    uint32_t reqLen_;
    uint8_t* resp_;
    uint32_t respLen_;
    uint32_t pos_ = HCALL_HEADER_SIZE;
    uint32_t outEnd_ = 0;
    bool bad_ = false;
    bool logArgs_;
    char why_[96] = "";
    char args_[320] = "";
    size_t argsLen_ = 0;
};

// The i32 sizes the guest passes beside an out area never exceed that area.
int32_t capToArea(int32_t size, uint32_t areaSize)
{
    if (size < 0)
        return 0;
    return static_cast<uint32_t>(size) > areaSize ? static_cast<int32_t>(areaSize) : size;
}

// Decodes the arguments of op, runs its handler and stores its outputs and result.
bool hcallDispatch(int32_t op, HcallArgs& a)
{
    constexpr uint32_t kI32 = sizeof(int32_t);
    switch (op) {
    case HCALL_OP_GET_PROPS: {
        uint32_t dataSize, lengthSize;
        uint8_t* data = a.out(dataSize);
        int32_t len = a.i32();
        uint8_t* lengthArea = a.out(lengthSize);
        a.require(lengthSize >= sizeof(int32_t), "length area smaller than an i32");
        if (!a.begin(kI32))
            return false;
        int32_t length = 0;
        int32_t result = hcallGetPropsClbk(reinterpret_cast<char*>(data), capToArea(len, dataSize), length);
        memcpy(lengthArea, &length, sizeof length);
        return a.end(result);
    }
    case HCALL_OP_INIT_INPUT_DEBUGGING_STATUS: {
        bool showTouches = a.flag(), showPointerLocation = a.flag();
        return a.begin(kI32) && a.end(hcallInitInputDebuggingStatusClbk(showTouches, showPointerLocation));
    }
    case HCALL_OP_INIT_IME_STATUS: {
        const char* imeName = a.str();
        return a.begin(kI32) && a.end(hcallInitImeStatusClbk(imeName));
    }
    case HCALL_OP_INIT_VOLUME: {
        bool mute = a.flag();
        int32_t volume = a.i32(), maxVolume = a.i32();
        return a.begin(kI32) && a.end(hcallInitVolumeClbk(mute, volume, maxVolume));
    }
    case HCALL_OP_GET_TIME_INFO: {
        uint32_t timeSize, tzSize;
        uint8_t* timeArea = a.out(timeSize);
        uint8_t* tzbuf = a.out(tzSize);
        int32_t tzlen = a.i32();
        a.require(timeSize >= sizeof(int64_t), "time area smaller than an i64");
        if (!a.begin(kI32))
            return false;
        int64_t msecs = 0;
        int32_t result
            = hcallGetTimeInfoClbk(msecs, reinterpret_cast<char*>(tzbuf), capToArea(tzlen, tzSize));
        memcpy(timeArea, &msecs, sizeof msecs);
        return a.end(result);
    }
    case HCALL_OP_SYNC_INSTALLED_APPS: {
        const char* jsonData = a.str();
        return a.begin(kI32) && a.end(hcallSyncInstalledAppsClbk(jsonData));
    }
    case HCALL_OP_ON_ORIENTATION_CHANGED: {
        int32_t orientation = a.i32();
        return a.begin(kI32) && a.end(hcallOnOrientationChangedClbk(orientation));
    }
    case HCALL_OP_ON_IME_CHANGED: {
        const char* imeName = a.str();
        return a.begin(kI32) && a.end(hcallOnImeChangedClbk(imeName));
    }
    case HCALL_OP_ON_TEXT_EDIT_MODE_CHANGED: {
        bool isTextEditMode = a.flag();
        return a.begin(kI32) && a.end(hcallOnTextEditModeChangedClbk(isTextEditMode));
    }
    case HCALL_OP_ON_ACTIVITY_DISPLAYED: {
        const char* package = a.str();
        const char* activity = a.str();
        return a.begin(kI32) && a.end(hcallOnActivityDisplayedClbk(package, activity));
    }
    case HCALL_OP_ON_SCREENSHOT_SAVED: {
        const char* filename = a.str();
        return a.begin(kI32) && a.end(hcallOnScreenshotSavedClbk(filename));
    }
    case HCALL_OP_ON_LOCALE_CHANGED: {
        const char* locale = a.str();
        return a.begin(kI32) && a.end(hcallOnLocaleChangedClbk(locale));
    }
    case HCALL_OP_ON_APP_INSTALLED: {
        const char* package = a.str();
        const char* activity = a.str();
        const char* appLabel = a.str();
        int32_t versionCode = a.i32();
        const char* versionName = a.str();
        const char* iconFileName = a.str();
        const char* source = a.str();
        bool isUpdate = a.flag();
        return a.begin(kI32)
            && a.end(hcallOnAppInstalledClbk(
                package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate));
    }
    case HCALL_OP_ON_APP_UNINSTALLED: {
        const char* package = a.str();
        return a.begin(kI32) && a.end(hcallOnAppUninstalledClbk(package));
    }
    case HCALL_OP_EXPORT_FILES: {
        const char* folder = a.str();
        return a.begin(kI32) && a.end(hcallExportFilesClbk(folder));
    }
    case HCALL_OP_START_IMPORT_FILES:
        return a.begin(kI32) && a.end(hcallStartImportFilesClbk());
    case HCALL_OP_SET_CLIPBOARD_TEXT: {
        const char* text = a.str();
        return a.begin(kI32) && a.end(hcallSetClipboardTextClbk(text));
    }
    case HCALL_OP_ON_VOLUME_CHANGED: {
        bool mute = a.flag();
        int32_t volume = a.i32();
        return a.begin(kI32) && a.end(hcallOnVolumeChangedClbk(mute, volume));
    }
    case HCALL_OP_ON_GOOGLE_LOGIN_COMPLETED: {
        const char* emailId = a.str();
        return a.begin(kI32) && a.end(hcallOnGoogleLoginCompletedClbk(emailId));
    }
    case HCALL_OP_ON_TALLOWMERS_LOGIN_COMPLETED: {
        const char* emailId = a.str();
        return a.begin(kI32) && a.end(hcallOnTallowmersLoginCompletedClbk(emailId));
    }
    case HCALL_OP_SET_APP_CONFIG_DB_PARAMS: {
        const char* package = a.str();
        bool macrosDisabled = a.flag(), showFeedbackPopup = a.flag();
        const char* mouseCursorStyle = a.str();
        bool nativeGamepad = a.flag();
        return a.begin(kI32)
            && a.end(hcallSetAppConfigDbParamsClbk(
                package, macrosDisabled, showFeedbackPopup, mouseCursorStyle, nativeGamepad));
    }
    case HCALL_OP_GOOGLE_ACCOUNT_LIST_UPDATED: {
        const char* emailId = a.str();
        int32_t action = a.i32();
        return a.begin(kI32) && a.end(hcallGoogleAccountListUpdatedClbk(emailId, action));
    }
    case HCALL_OP_IS_APP_LAUNCH_ALLOWED: {
        const char* package = a.str();
        return a.begin(1) && a.endByte(hcallIsAppLaunchAllowedClbk(package));
    }
    case HCALL_OP_ON_CURSOR_LOCATION_CHANGED: {
        int32_t x = a.i32(), y = a.i32();
        return a.begin(kI32) && a.end(hcallOnCursorLocationChangedClbk(x, y));
    }
    case HCALL_OP_OPEN_URL: {
        const char* url = a.str();
        return a.begin(kI32) && a.end(hcallOpenUrlClbk(url));
    }
    case HCALL_OP_CREATE_DESKTOP_SHORTCUT: {
        const char* package = a.str();
        return a.begin(kI32) && a.end(hcallCreateDesktopShortcutClbk(package));
    }
    case HCALL_OP_SET_GOOGLE_AD_ID: {
        const char* googleAdId = a.str();
        return a.begin(kI32) && a.end(hcallSetGoogleAdIdClbk(googleAdId));
    }
    case HCALL_OP_LAUNCH_QYV:
        return a.begin(kI32) && a.end(hcallLaunchQyvClbk());
    case HCALL_OP_ON_SET_DEVICE_PROFILE_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnSetDeviceProfileCompletedClbk(status));
    }
    case HCALL_OP_ON_SET_LOCALE_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnSetLocaleCompletedClbk(status));
    }
    case HCALL_OP_ON_ROOT_DEVICE_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnRootDeviceCompletedClbk(status));
    }
    case HCALL_OP_ON_ENABLE_INPUT_DEBUGGING_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnEnableInputDebuggingCompletedClbk(status));
    }
    case HCALL_OP_ON_INSTALL_APK_COMPLETED: {
        int32_t status = a.i32();
        const char* apkFileName = a.str();
        return a.begin(kI32) && a.end(hcallOnInstallApkCompletedClbk(status, apkFileName));
    }
    case HCALL_OP_ON_UNINSTALL_APP_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnUninstallAppCompletedClbk(status));
    }
    case HCALL_OP_ON_LAUNCH_ACTIVITY_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnLaunchActivityCompletedClbk(status));
    }
    case HCALL_OP_ON_ENABLE_ADB_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnEnableAdbCompletedClbk(status));
    }
    case HCALL_OP_ON_CLEAR_APP_DATA_COMPLETED: {
        int32_t status = a.i32();
        return a.begin(kI32) && a.end(hcallOnClearAppDataCompletedClbk(status));
    }
    case HCALL_OP_ON_IMPORT_FILES_COMPLETED: {
        int32_t status = a.i32();
        const char* folder = a.str();
        return a.begin(kI32) && a.end(hcallOnImportFilesCompletedClbk(status, folder));
    }
    }
    return false; // unreachable: the opcode was checked by the caller
}

} // namespace

bool hcallDecode(const uint8_t* request, uint32_t requestLen, uint8_t* response, uint32_t responseLen)
{
    if (requestLen < HCALL_HEADER_SIZE) {
        XLOGE("%s: invalid bufferLen: %d", __func__, static_cast<int>(requestLen));
        return false;
    }
    int32_t op;
    memcpy(&op, request, sizeof op);
    if (op < HCALL_OP_GET_PROPS || op > kLastOp) {
        XLOGE("%s: invalid opcode: %d", __func__, op);
        return false;
    }
    HcallArgs args(op, request, requestLen, response, responseLen);
    return hcallDispatch(op, args);
}
