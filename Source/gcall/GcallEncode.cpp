// The host-to-guest encoders: one message each, written straight into the guest's buffer.
#include <cstring>

#include "gcall/Gcall.h"
#include "gcall/GcallService.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Each public encoder lists its arguments in wire order and passes them with an opcode to
// gcallSendMessage. That checks the texts and the total size, takes the guest's buffer, has
// gcallEncode fill it and completes the request with gcallSend. The checks come first because a
// taken buffer must be sent. The calls run on the caller's thread and may wait for the guest; the
// file keeps no message state of its own.
XLOG_MODULE(XLOG_MOD_GCALL);

// A text costs its length plus 5 bytes, for the count and the NUL; other kinds cost 4. Texts "ab"
// and "c" give 8 + 7 + 6 = 21. gcallEncode must write exactly this many bytes, so a new argument
// kind has to be added in both places.
uint64_t gcallMessageSize(std::initializer_list<GcallArg> args)
{
    uint64_t size = GCALL_HEADER_SIZE;
    for (const GcallArg& arg : args)
        size += arg.kind == GcallArg::Str ? 4 + uint64_t { arg.str.size() } + 1 : 4;
    return size;
}

namespace
{

uint8_t* putU32(uint8_t* at, uint32_t value)
{
    // Copied bytewise because texts are not padded: after a first text "ab" the next argument
    // starts at offset 15, which is unaligned. The bytes go out in host order, so the
    // little-endian layout relies on a little-endian host.
    memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

} // namespace

size_t gcallEncode(GcallOp op, std::initializer_list<GcallArg> args, uint8_t* out, size_t capacity)
{
    uint64_t size = gcallMessageSize(args);
    // Checked before the first write, so a message that does not fit leaves out untouched.
    if (size > capacity)
        return 0;
    uint8_t* at = putU32(out, op);
    at = putU32(at, static_cast<uint32_t>(size));
    for (const GcallArg& arg : args) {
        switch (arg.kind) {
        case GcallArg::I32:
        case GcallArg::Bool: // the slot's first byte is 1 or 0, the others 0
            at = putU32(at, static_cast<uint32_t>(arg.i32));
            break;
        case GcallArg::Str:
            // The count includes the NUL: "ab" is written as 3, then a, b and 0.
            at = putU32(at, static_cast<uint32_t>(arg.str.size() + 1));
            memcpy(at, arg.str.data(), arg.str.size());
            at += arg.str.size();
            *at++ = 0;
            break;
        }
    }
    return static_cast<size_t>(size);
}

namespace
{

// Checks, takes the guest's buffer, writes and completes. Whatever would not reach the guest
// intact (too long, a NUL inside a text) is refused before the buffer is taken.
int gcallSendMessage(GcallOp op, std::initializer_list<GcallArg> args)
{
    // The views point into the caller's strings, which stay alive because everything here finishes
    // before the encoder returns.
    for (const GcallArg& arg : args) {
        if (arg.kind == GcallArg::Str && memchr(arg.str.data(), 0, arg.str.size())) {
            XLOGE("%s: message %u: a text holds a NUL, refused", __func__, static_cast<unsigned>(op));
            return XERR_INVAL;
        }
    }
    uint64_t size = gcallMessageSize(args);
    // A message with a single text can carry 4096 - 8 - 4 - 1 = 4083 bytes of it. Passing this
    // test also makes the narrowing casts of size below lossless.
    if (size > GCALL_MAX_MESSAGE) {
        XLOGE("%s: message %u of %llu bytes is larger than %u bytes, refused", __func__,
            static_cast<unsigned>(op), static_cast<unsigned long long>(size), GCALL_MAX_MESSAGE);
        return XERR_FBIG;
    }
    uint8_t* buffer;
    // On an error no buffer was taken, so returning at once owes nothing to gcallSend. After
    // success there must be no early return before it.
    int err = gcallTakeBuffer(static_cast<uint32_t>(size), &buffer);
    if (err != 0)
        return err;
    // The result is not checked: size is already known to be within the capacity passed here, so
    // the encoder cannot return 0.
    gcallEncode(op, args, buffer, GCALL_MAX_MESSAGE);
    err = gcallSend(buffer, static_cast<uint32_t>(size));
    if (err != 0)
        XLOGE("%s: completing message %u failed: err = %d [%s]", __func__, static_cast<unsigned>(op), err,
            xerrToString(err).c_str());
    return err;
}

using A = GcallArg;

} // namespace

// The order in the braces is the order on the wire, so swapping the two texts would still encode
// without an error.
int gcallSetDeviceProfileRpc(const std::string& pcode, const std::string& caSelector)
{
    XLOGI("%s(%s, %s)\n", __func__, pcode.c_str(), caSelector.c_str());
    int err = gcallSendMessage(GCALL_OP_SET_DEVICE_PROFILE, { A::text(pcode), A::text(caSelector) });
    XLOGD("returning from %s(%s, %s)\n", __func__, pcode.c_str(), caSelector.c_str());
    return err;
}

int gcallSetLocaleRpc(const std::string& locale)
{
    XLOGI("%s(%s)\n", __func__, locale.c_str());
    int err = gcallSendMessage(GCALL_OP_SET_LOCALE, { A::text(locale) });
    XLOGD("returning from %s(%s)\n", __func__, locale.c_str());
    return err;
}

int gcallRootDeviceRpc(bool enable)
{
    XLOGI("%s(%d)\n", __func__, enable);
    int err = gcallSendMessage(GCALL_OP_ROOT_DEVICE, { A::boolean(enable) });
    XLOGD("returning from %s(%d)\n", __func__, enable);
    return err;
}

int gcallEnableInputDebuggingRpc(bool showTouchPoints, bool showPointerLocation)
{
    XLOGI("%s(%d, %d)\n", __func__, showTouchPoints, showPointerLocation);
    // Two 4-byte slots, 16 bytes in all, with touch points first.
    int err = gcallSendMessage(
        GCALL_OP_ENABLE_INPUT_DEBUGGING, { A::boolean(showTouchPoints), A::boolean(showPointerLocation) });
    XLOGD("returning from %s(%d, %d)\n", __func__, showTouchPoints, showPointerLocation);
    return err;
}

int gcallSetPreferredOrientationRpc(int32_t orientation)
{
    XLOGI("%s(%d)\n", __func__, orientation);
    // The value goes out as given; no range is checked on this side.
    int err = gcallSendMessage(GCALL_OP_SET_PREFERRED_ORIENTATION, { A::integer(orientation) });
    XLOGD("returning from %s(%d)\n", __func__, orientation);
    return err;
}

int gcallSetMaxFpsRpc(int32_t fps)
{
    XLOGI("%s(%d)\n", __func__, fps);
    int err = gcallSendMessage(GCALL_OP_SET_MAX_FPS, { A::integer(fps) });
    XLOGD("returning from %s(%d)\n", __func__, fps);
    return err;
}

int gcallInstallApkRpc(const std::string& apkFileName)
{
    XLOGI("%s(%s)\n", __func__, apkFileName.c_str());
    // Carries the name alone, not the file's contents, so the size limit applies to the name.
    int err = gcallSendMessage(GCALL_OP_INSTALL_APK, { A::text(apkFileName) });
    XLOGD("returning from %s(%s)\n", __func__, apkFileName.c_str());
    return err;
}

int gcallUninstallAppRpc(const std::string& package)
{
    XLOGI("%s(%s)\n", __func__, package.c_str());
    int err = gcallSendMessage(GCALL_OP_UNINSTALL_APP, { A::text(package) });
    XLOGD("returning from %s(%s)\n", __func__, package.c_str());
    return err;
}

int gcallTakeScreenshotRpc()
{
    XLOGI("%s()\n", __func__);
    // No arguments: the message is the bare 8-byte header, with a total length of 8.
    int err = gcallSendMessage(GCALL_OP_TAKE_SCREENSHOT, {});
    XLOGD("returning from %s()\n", __func__);
    return err;
}

int gcallLaunchActivityRpc(const std::string& package, const std::string& activity)
{
    XLOGI("%s(%s, %s)\n", __func__, package.c_str(), activity.c_str());
    int err = gcallSendMessage(GCALL_OP_LAUNCH_ACTIVITY, { A::text(package), A::text(activity) });
    XLOGD("returning from %s(%s, %s)\n", __func__, package.c_str(), activity.c_str());
    return err;
}

int gcallLaunchUrlRpc(const std::string& url)
{
    XLOGI("%s(%s)\n", __func__, url.c_str());
    // A URL longer than 4083 bytes is refused with XERR_FBIG, not cut.
    int err = gcallSendMessage(GCALL_OP_LAUNCH_URL, { A::text(url) });
    XLOGD("returning from %s(%s)\n", __func__, url.c_str());
    return err;
}

int gcallImportFilesRpc(const std::string& folder)
{
    XLOGI("%s(%s)\n", __func__, folder.c_str());
    int err = gcallSendMessage(GCALL_OP_IMPORT_FILES, { A::text(folder) });
    XLOGD("returning from %s(%s)\n", __func__, folder.c_str());
    return err;
}

int gcallEnableAdbRpc(bool enable)
{
    XLOGI("%s(%d)\n", __func__, enable);
    int err = gcallSendMessage(GCALL_OP_ENABLE_ADB, { A::boolean(enable) });
    XLOGD("returning from %s(%d)\n", __func__, enable);
    return err;
}

int gcallSetClipboardTextRpc(const std::string& text)
{
    // Unlike the other encoders, logs just the function name. The error lines in gcallSendMessage
    // keep to this too: they print the opcode, size or error, not the argument.
    XLOGI("%s\n", __func__);
    int err = gcallSendMessage(GCALL_OP_SET_CLIPBOARD_TEXT, { A::text(text) });
    XLOGD("returning from %s\n", __func__);
    return err;
}

int gcallClearAppDataRpc(const std::string& packageList)
{
    XLOGI("%s(%s)\n", __func__, packageList.c_str());
    // The list travels as one text, exactly as the caller formatted it; nothing here splits or
    // checks it.
    int err = gcallSendMessage(GCALL_OP_CLEAR_APP_DATA, { A::text(packageList) });
    XLOGD("returning from %s(%s)\n", __func__, packageList.c_str());
    return err;
}

int gcallLaunchAppStoreRpc(const std::string& store, const std::string& package)
{
    XLOGI("%s(%s, %s)\n", __func__, store.c_str(), package.c_str());
    int err = gcallSendMessage(GCALL_OP_LAUNCH_APP_STORE, { A::text(store), A::text(package) });
    XLOGD("returning from %s(%s, %s)\n", __func__, store.c_str(), package.c_str());
    return err;
}

int gcallSendAccelerometerDataRpc(int32_t x, int32_t y, int32_t z)
{
    XLOGI("%s(%d, %d, %d)\n", __func__, x, y, z);
    // Three integers, 20 bytes in all. Each sample is a message of its own and takes one pending
    // guest request.
    int err
        = gcallSendMessage(GCALL_OP_SEND_ACCELEROMETER_DATA, { A::integer(x), A::integer(y), A::integer(z) });
    XLOGD("returning from %s(%d, %d, %d)\n", __func__, x, y, z);
    return err;
}

int gcallSynchronizeTimeRpc()
{
    XLOGI("%s()\n", __func__);
    int err = gcallSendMessage(GCALL_OP_SYNCHRONIZE_TIME, {});
    XLOGD("returning from %s()\n", __func__);
    return err;
}

int gcallSetVolumeRpc(bool mute, int32_t volume)
{
    XLOGI("%s(%d, %d)\n", __func__, mute, volume);
    // Mute and volume are separate slots, so the volume is sent even when mute is set.
    int err = gcallSendMessage(GCALL_OP_SET_VOLUME, { A::boolean(mute), A::integer(volume) });
    XLOGD("returning from %s(%d, %d)\n", __func__, mute, volume);
    return err;
}

int gcallLaunchAppStoreSearchRpc(const std::string& store, const std::string& query)
{
    XLOGI("%s(%s, %s)\n", __func__, store.c_str(), query.c_str());
    // Both texts share one message: together they may hold 4096 - 8 - 2 * 5 = 4078 bytes.
    int err = gcallSendMessage(GCALL_OP_LAUNCH_APP_STORE_SEARCH, { A::text(store), A::text(query) });
    XLOGD("returning from %s(%s, %s)\n", __func__, store.c_str(), query.c_str());
    return err;
}
