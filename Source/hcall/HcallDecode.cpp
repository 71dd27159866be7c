// The hcal decoder: the table of the 38 guest calls and how a request reaches its row.
#include <chrono>
#include <cstring>

#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallCall.h"
#include "xpl/Xlog.h"

// Turns one guest request into a handler call. hcallDecode reads the opcode from the start of the
// request, picks the matching row of kCalls and lets that row's run function take the arguments
// from an HcallArgs over the two buffers. Most rows name their argument kinds and either a sink
// method or one of the small functions here, while two calls that fill guest areas are decoded by
// hand. The row index is plain arithmetic on the opcode, so the table must be gapless and in
// order, which is checked at compile time. False tells the channel callback that the request was
// not accepted.
XLOG_MODULE(XLOG_MOD_HCALL);

namespace
{

using namespace hcallcall;
// Size in bytes of an i32; both hand-written decoders pass it to begin before they hand their
// result to end.
constexpr uint32_t kI32 = sizeof(int32_t);

// Call 1: the property text and the length it needs go into the guest's two out areas.
bool runGetProps(HcallArgs& a, const HcallCall& call)
{
    // The three reads must stay in this order, since each takes the next argument of the request:
    // data area, len, length area.
    uint32_t dataSize, lengthSize;
    uint8_t* data = a.out(dataSize);
    int32_t len = a.i32();
    uint8_t* lengthArea = a.out(lengthSize);
    // The memcpy near the end writes four bytes whatever the guest declared, so the size has to be
    // settled before begin. Nothing is fetched or written when begin says no.
    a.require(lengthSize >= sizeof(int32_t), "length area smaller than an i32");
    if (!a.begin(kI32))
        return false;
    // From here on len is the value fitted to the data area, not the guest's raw number; both the
    // log line and the sink get the fitted one.
    len = hcallCapToArea(len, dataSize);
    XLOGI(call.logLine, handlerName(call).data(), len);
    // Sent before the properties are fetched, so the event goes out whatever getProps then
    // returns.
    cldSendEngineBootStats("kernel_boot_complete", "");
    // Starts at zero so that the guest gets a defined number even if the callee leaves length
    // alone.
    int32_t length = 0;
    int32_t result
        = invoke<&HcallSink::getProps>(*hcallCurrentSink(), reinterpret_cast<char*>(data), len, length);
    // Copied for a failed result too. memcpy is used because a guest area gives no promise of
    // int32_t alignment.
    memcpy(lengthArea, &length, sizeof length);
    return a.end(result);
}

// Call 5: the host's clock and time zone.
bool runGetTimeInfo(HcallArgs& a, const HcallCall& call)
{
    // As in runGetProps, the reads follow the argument order: time area, zone area, tzlen.
    uint32_t timeSize, tzSize;
    uint8_t* timeArea = a.out(timeSize);
    uint8_t* tzArea = a.out(tzSize);
    int32_t tzlen = a.i32();
    // The milliseconds go out as a full int64_t, so an area of 4 bytes, say, is turned down before
    // any work is done.
    a.require(timeSize >= sizeof(int64_t), "time area smaller than an i64");
    if (!a.begin(kI32))
        return false;
    // The fitted tzlen also serves as the print precision further down, which keeps the log from
    // reading beyond the zone area.
    tzlen = hcallCapToArea(tzlen, tzSize);
    XLOGI(call.logLine, handlerName(call).data(), tzlen);
    char* tzbuf = reinterpret_cast<char*>(tzArea);
    // The sink supplies only the zone text; the time is taken from the host clock right here. The
    // zone comes first so that the time spent on it does not make the clock value older.
    invoke<&HcallSink::getTimeZone>(*hcallCurrentSink(), tzbuf, tzlen);
    int64_t msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // The field need not hold a NUL when the guest gave too little room: print only its bytes.
    XLOGI("tzbuf = %.*s, msecsUTCFromEpoch = %ld", tzlen, tzbuf ? tzbuf : "", static_cast<long>(msecs));
    // Safe to copy whole because timeSize was checked against sizeof(int64_t) above.
    memcpy(timeArea, &msecs, sizeof msecs);
    // The result is 0 once begin has passed; what getTimeZone reports does not change it.
    return a.end(0);
}

// Call 13: the desktop link follows only after the install reaction has put the app (and its
// icon) into the app cache.
void appInstalled(const HcallSink& sink, const std::string& package, const std::string& activity,
    const std::string& appLabel, int32_t versionCode, const std::string& versionName,
    const std::string& iconFileName, const std::string& source, bool isUpdate)
{
    // Both steps run inside one handler call, so the work of another queued guest call cannot come
    // between them.
    invoke<&HcallSink::onAppInstalled>(
        sink, package, activity, appLabel, versionCode, versionName, iconFileName, source, isUpdate);
    // An update makes no link, and the setting is not even read for it. For a first install the
    // setting is looked up when the handler runs, not when the request arrives.
    if (!isUpdate && confGetBool("wyr.create_desktop_shortcuts"))
        invoke<&HcallSink::createInstalledAppShortcut>(sink, package, appLabel, iconFileName);
}

// Has no use for the sink, but takes it first like appInstalled so that it can stand in a call
// row.
void tallowmersLoginCompleted(const HcallSink&, const std::string& emailId)
{
    cldSendTallowmersLoginCompletedStats(emailId);
}

// Drops the bool from hcallOpenWebUrl: a refused address, for example one with the scheme file, is
// logged there and the guest is not told.
void openUrl(const HcallSink&, const std::string& url)
{
    hcallOpenWebUrl(url);
}

// A commit writes the file under a cross-process mutex: not under the device lock.
void saveGoogleAdId(const HcallSink&, const std::string& googleAdId)
{
    // The row runs on the spot, yet the file write does not: this only remembers the value and
    // makes sure one save is queued. Running it at once means a later value replaces an earlier
    // one before the worker gets to it.
    hcallQueueInstanceSave("android_google_ad_id", googleAdId);
}

// Calls whose answer is the work itself, such as the property text or the launch check, must be on
// the spot, because the request is answered before its callback returns. Work that may block or
// take long belongs on the worker.
constexpr HcallRuns kSpot = HcallRuns::OnTheSpot, kWorker = HcallRuns::OnWorker;
using S = HcallSink;

// One row per call, in opcode order: opcode, name, where it runs, its handler's log line; the
// decoder is the kinds after the handler.
// clang-format off
constexpr HcallCall kCalls[] = {
    byHand<I32>(HCALL_OP_GET_PROPS, "hcallGetProps", kSpot, "%s : len = %d", runGetProps),
    call<&S::initInputDebuggingStatus, Flag, Flag>(HCALL_OP_INIT_INPUT_DEBUGGING_STATUS,
        "hcallInitInputDebuggingStatus", kWorker, "%s : showTouches = %d showPointerLocation = %d"),
    call<&S::onImeChanged, Str>(HCALL_OP_INIT_IME_STATUS, "hcallInitImeStatus", kWorker, "%s : imeName = %s"),
    call<&S::initVolume, Flag, I32, I32>(HCALL_OP_INIT_VOLUME, "hcallInitVolume", kWorker,
        "%s : mute = %d, volume = %d, maxVolume = %d"),
    byHand<I32>(HCALL_OP_GET_TIME_INFO, "hcallGetTimeInfo", kSpot, "%s : tzlen = %d", runGetTimeInfo),
    call<&S::syncInstalledApps, Str>(HCALL_OP_SYNC_INSTALLED_APPS, "hcallSyncInstalledApps", kWorker,
        "%s : jsonData = %s"),
    call<&S::onOrientationChanged, I32>(HCALL_OP_ON_ORIENTATION_CHANGED, "hcallOnOrientationChanged", kWorker,
        "%s : orientation = %d"),
    call<&S::onImeChanged, Str>(HCALL_OP_ON_IME_CHANGED, "hcallOnImeChanged", kWorker, "%s : imeName = %s"),
    call<&S::onTextEditModeChanged, Flag>(HCALL_OP_ON_TEXT_EDIT_MODE_CHANGED, "hcallOnTextEditModeChanged",
        kWorker, "%s : isTextEditMode = %d"),
    call<&S::onActivityDisplayed, Str, Str>(HCALL_OP_ON_ACTIVITY_DISPLAYED, "hcallOnActivityDisplayed", kWorker,
        "%s : package = %s activity = %s"),
    call<&S::onScreenshotSaved, Str>(HCALL_OP_ON_SCREENSHOT_SAVED, "hcallOnScreenshotSaved", kWorker,
        "%s : filename = %s"),
    logged<Str>(HCALL_OP_ON_LOCALE_CHANGED, "hcallOnLocaleChanged", "%s : locale = %s"),
    call<appInstalled, Str, Str, Str, I32, Str, Str, Str, Flag>(HCALL_OP_ON_APP_INSTALLED, "hcallOnAppInstalled",
        kWorker, "%s : package = %s activity = %s, appLabel = %s, versionCode = %d, versionName = %s, "
        "iconFileName = %s, source = %s, isUpdate = %d"),
    call<&S::onAppUninstalled, Str>(HCALL_OP_ON_APP_UNINSTALLED, "hcallOnAppUninstalled", kWorker,
        "%s : package = %s"),
    call<&S::exportFiles, Str>(HCALL_OP_EXPORT_FILES, "hcallExportFiles", kWorker, "%s : folder = %s"),
    call<&S::startImportFiles>(HCALL_OP_START_IMPORT_FILES, "hcallStartImportFiles", kWorker, "%s called"),
    call<&S::setClipboardText, Secret>(HCALL_OP_SET_CLIPBOARD_TEXT, "hcallSetClipboardText", kWorker,
        "%s : is called"),
    call<&S::onVolumeChanged, Flag, I32>(HCALL_OP_ON_VOLUME_CHANGED, "hcallOnVolumeChanged", kWorker,
        "%s : mute = %d, volume = %d"),
    call<&S::onGoogleLoginCompleted, Email>(HCALL_OP_ON_GOOGLE_LOGIN_COMPLETED, "hcallOnGoogleLoginCompleted",
        kWorker, "%s : emailId = %s"),
    call<tallowmersLoginCompleted, Email>(HCALL_OP_ON_TALLOWMERS_LOGIN_COMPLETED,
        "hcallOnTallowmersLoginCompleted", kWorker, "%s : emailId = %s"),
    call<&S::setAppConfigDbParams, Str, Flag, Flag, Str, Flag>(HCALL_OP_SET_APP_CONFIG_DB_PARAMS,
        "hcallSetAppConfigDbParams", kWorker, "%s : package = %s, macrosDisabled = %d, showFeedbackPopup = %d, "
        "mouseCursorStyle = %s, nativeGamepad = %d"),
    call<&S::googleAccountListUpdated, Email, I32>(HCALL_OP_GOOGLE_ACCOUNT_LIST_UPDATED,
        "hcallGoogleAccountListUpdated", kWorker, "%s : emailId = %s, action = %d"),
    call<&S::isAppLaunchAllowed, Str>(HCALL_OP_IS_APP_LAUNCH_ALLOWED, "hcallIsAppLaunchAllowed", kSpot,
        "%s : package = %s"),
    call<&S::onCursorLocationChanged, I32, I32>(HCALL_OP_ON_CURSOR_LOCATION_CHANGED,
        "hcallOnCursorLocationChanged", kSpot, "%s : x = %d, y = %d"),
    call<openUrl, Str>(HCALL_OP_OPEN_URL, "hcallOpenUrl", kWorker, "%s : url = %s"),
    call<&S::createDesktopShortcut, Str>(HCALL_OP_CREATE_DESKTOP_SHORTCUT, "hcallCreateDesktopShortcut", kWorker,
        "%s : package = %s"),
    call<saveGoogleAdId, Email>(HCALL_OP_SET_GOOGLE_AD_ID, "hcallSetGoogleAdId", kSpot, "%s : googleAdId = %s"),
    // Reads the registry and starts a program: not under the device lock.
    call<&S::launchQyv>(HCALL_OP_LAUNCH_QYV, "hcallLaunchQyv", kWorker, "%s called"),
    call<&S::onSetDeviceProfileCompleted, I32>(HCALL_OP_ON_SET_DEVICE_PROFILE_COMPLETED,
        "hcallOnSetDeviceProfileCompleted", kWorker, "%s : status = %d"),
    call<&S::onSetLocaleCompleted, I32>(HCALL_OP_ON_SET_LOCALE_COMPLETED, "hcallOnSetLocaleCompleted", kWorker,
        "%s : status = %d"),
    call<&S::onRootDeviceCompleted, I32>(HCALL_OP_ON_ROOT_DEVICE_COMPLETED, "hcallOnRootDeviceCompleted",
        kWorker, "%s : status = %d"),
    call<&S::onEnableInputDebuggingCompleted, I32>(HCALL_OP_ON_ENABLE_INPUT_DEBUGGING_COMPLETED,
        "hcallOnEnableInputDebuggingCompleted", kWorker, "%s : status = %d"),
    call<&S::onInstallApkCompleted, I32, Str>(HCALL_OP_ON_INSTALL_APK_COMPLETED, "hcallOnInstallApkCompleted",
        kWorker, "%s : status = %d, apkFileName = %s"),
    logged<I32>(HCALL_OP_ON_UNINSTALL_APP_COMPLETED, "hcallOnUninstallAppCompleted", "%s : status = %d"),
    logged<I32>(HCALL_OP_ON_LAUNCH_ACTIVITY_COMPLETED, "hcallOnLaunchActivityCompleted", "%s : status = %d"),
    call<&S::onEnableAdbCompleted, I32>(HCALL_OP_ON_ENABLE_ADB_COMPLETED, "hcallOnEnableAdbCompleted", kWorker,
        "%s : status = %d"),
    call<&S::onClearAppDataCompleted, I32>(HCALL_OP_ON_CLEAR_APP_DATA_COMPLETED, "hcallOnClearAppDataCompleted",
        kWorker, "%s : status = %d"),
    call<&S::onImportFilesCompleted, I32, Str>(HCALL_OP_ON_IMPORT_FILES_COMPLETED, "hcallOnImportFilesCompleted",
        kWorker, "%s : status = %d folder = %s"),
};
// clang-format on

constexpr int32_t kLastOp = HCALL_OP_ON_IMPORT_FILES_COMPLETED;

// Walks the table at compile time with a counter that starts at the first opcode and goes up by
// one per row. A swapped, doubled or missing row breaks the match at that point.
consteval bool inOpcodeOrder()
{
    int32_t op = HCALL_OP_GET_PROPS;
    for (const HcallCall& c : kCalls) {
        // The increment happens on each comparison, so op names the opcode expected of the next
        // row.
        if (c.op != op++)
            return false;
    }
    // Catches rows missing at the end, which the loop cannot see: with opcodes 1 to 38 the counter
    // must finish at 39, and without the last row it would stop at 38.
    return op == kLastOp + 1;
}
// A new call needs its row at the right place and, if it becomes the last one, a new kLastOp;
// otherwise the build stops here.
static_assert(inOpcodeOrder(), "one row per opcode, in order");

} // namespace

// The caller has already bounded requestLen by the request area; the lower bound is checked here,
// and the arguments are read through HcallArgs.
bool hcallDecode(const uint8_t* request, uint32_t requestLen, uint8_t* response, uint32_t responseLen)
{
    // Must come before the opcode is read, or a short request would yield bytes left from an
    // earlier one.
    if (requestLen < HCALL_HEADER_SIZE) {
        XLOGE("%s: invalid bufferLen: %d", __func__, static_cast<int>(requestLen));
        return false;
    }
    // Signed on purpose of the range check: a negative opcode falls below the first one and is
    // refused.
    int32_t op;
    memcpy(&op, request, sizeof op);
    // op is signed, so a negative opcode falls under the lower bound; together the two bounds keep
    // the index below inside kCalls.
    if (op < HCALL_OP_GET_PROPS || op > kLastOp) {
        XLOGE("%s: invalid opcode: %d", __func__, op);
        return false;
    }
    // Opcode 25 less the first opcode 1 gives index 24, the hcallOpenUrl row.
    const HcallCall& call = kCalls[op - HCALL_OP_GET_PROPS];
    // Built on the stack for this one request, so it must not be kept by anything that runs later
    // on the worker.
    HcallArgs args(call.name, request, requestLen, response, responseLen);
    // The caller turns true into status 0 and false into 2.
    return call.run(args, call);
}
