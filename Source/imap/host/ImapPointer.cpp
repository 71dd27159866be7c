// The pointer-speed curve and raw mouse input.
#include "imap/host/ImapPointer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Turns relative raw mouse records into a virtual pointer position and passes it on as mouse
// messages. imapReadPointerCurve loads the registry curve into the shared context, and
// ImapGetPointerFromMouseData looks each axis delta up in it while mouseAcceleration is on. With
// that switch on and no curve loaded, movements come out as 0, so the curve has to be read first.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

constexpr const char* kMouseKey = "Control Panel\\Mouse";
constexpr uint32_t kCurveBytes = 100;
constexpr int kRegBinary = 3;
constexpr int kWin32FileNotFound = 2;
constexpr int kWin32MoreData = 234;
constexpr uint16_t kWheelFlag = 0x400;

uint32_t u32At(const uint8_t* p)
{
    // Copied rather than cast because p need not be aligned for a uint32_t; the bytes are taken in
    // host order.
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// One axis of a raw movement, accelerated when the switch is on.
int32_t movement(int32_t delta, const char* axis)
{
    if (!imapCtx().mouseAcceleration)
        return delta;
    int32_t pointer = 0;
    ImapGetPointerFromMouseData(delta, &pointer);
    XLOGD("Mouse delta%s %d, pointer delta%s %d", axis, delta, axis, pointer);
    return pointer;
}

} // namespace

int ImapGetRegVal(XregRoot root, const std::string& subKey, const std::string& valueName, int* type,
    uint8_t* data, uint32_t* size)
{
    std::vector<uint8_t> bytes;
    const int err = xregGetBinary(root, subKey, valueName, &bytes);
    if (err == XERR_NOENT) {
        XLOGI("Could not open reg subkey %s\n", subKey.c_str());
        return XERR_NOENT;
    }
    // The Win32 number only reaches the log; the caller gets XERR_NOENT for a failed read and an
    // oversized value alike. Nothing is written to data or *size on either path.
    const int win32 = err != 0 ? kWin32FileNotFound : bytes.size() > *size ? kWin32MoreData : 0;
    if (win32 != 0) {
        XLOGE("Query for reg value %s failed with error %d\n", valueName.c_str(), win32);
        return XERR_NOENT;
    }
    std::memcpy(data, bytes.data(), bytes.size());
    *size = uint32_t(bytes.size());
    *type = kRegBinary;
    return 0;
}

int imapReadPointerCurve()
{
    uint8_t xs[kCurveBytes] = {};
    uint8_t ys[kCurveBytes] = {};
    uint32_t xSize = kCurveBytes;
    int type = 0;
    int err = ImapGetRegVal(HKEY_CURRENT_USER, kMouseKey, "SmoothMouseXCurve", &type, xs, &xSize);
    if (err != 0) {
        XLOGW("SmoothXCurve reg val failed with error %d", err);
        return err;
    }
    // The X length serves as the Y capacity, so a Y value longer than X is refused, while a
    // shorter one passes and the smaller size decides the number of points.
    uint32_t ySize = xSize;
    err = ImapGetRegVal(HKEY_CURRENT_USER, kMouseKey, "SmoothMouseYCurve", &type, ys, &ySize);
    if (err != 0) {
        XLOGW("Get Reg val failed with error %d", err);
        return err;
    }
    std::vector<ImapCurvePoint>& curve = imapCtx().inflectionPoints;
    // Reached only after both values were read; a failed read returns earlier and leaves the
    // present points alone.
    curve.clear();
    XLOGD("InflectionPoints ->");
    // A point takes 8 bytes in each value, of which the low four are read as 16.16 fixed point:
    // 98304 becomes 1.5. Trailing bytes short of 8 are ignored.
    const uint32_t entries = std::min(xSize, ySize) / 8;
    for (uint32_t i = 0; i < entries; ++i) {
        ImapCurvePoint point;
        point.x = u32At(xs + 8 * i) / 65536.0;
        point.y = u32At(ys + 8 * i) / 65536.0;
        XLOGD("%lf, %lf", point.x, point.y);
        // A vertical step (two points at one x) has no line; it contributes a flat one.
        if (!curve.empty() && point.x != curve.back().x) {
            // Each point holds the line that ends at it: from (1, 2) to (3, 6) the slope is 2 and
            // the intercept 0.
            point.slope = (point.y - curve.back().y) / (point.x - curve.back().x);
            point.intercept = point.y - point.slope * point.x;
        } else if (!curve.empty()) {
            point.intercept = point.y;
        }
        curve.push_back(point);
    }
    return 0;
}

// Finds the segment holding the speed and applies the line stored in its right-hand point. The
// sign is dropped for the lookup and put back at the end, so both directions move alike. With
// slope 2 and intercept 0, delta 7 gives v = 2, e = 4, 4 * 96 / 150 = 2.56 and so 3; delta -7
// gives -3.
int ImapGetPointerFromMouseData(int32_t delta, int32_t* pointer)
{
    *pointer = 0;
    const double v = std::fabs(delta / 3.5);
    const std::vector<ImapCurvePoint>& curve = imapCtx().inflectionPoints;
    // Written as i + 1 < size so that an empty curve does not wrap the unsigned size.
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        const ImapCurvePoint& q = curve[i + 1];
        if (!(curve[i].x < v && v <= q.x))
            continue;
        const double e = q.slope * v + q.intercept;
        // The curve comes from the user's registry: keep the result an int whatever it holds.
        const double magnitude = std::ceil(e * 96 / 150);
        const int32_t out = std::isfinite(magnitude) ? int32_t(std::clamp(magnitude, -1e9, 1e9)) : 0;
        *pointer = delta < 0 ? -out : out;
        XLOGD("MouseVirtVel %d, MousePhysVel %lf, Inflection Pt %lf, vPointerPhys %lf, vPointerVert %d",
            delta, v, q.x, e, *pointer);
        return 0;
    }
    return 0;
}

int imapHandleRawInput(const ImapRawMouse* record)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    ImapLockGuard lock(ctx.lock);
    if (!record) {
        XLOGE("Invalid buffer passed\n");
        return -1;
    }
    if (record->headerType != 0) {
        XLOGE("Not handling Raw input type %d\n", int(record->headerType));
        return 0;
    }
    XLOGD("Mouse: usFlags=%04x ulButtons=%04x usButtonFlags=%04x usButtonData=%04x ulRawButtons=%04x "
          "lLastX=%04x "
          "lLastY=%04x ExtraInformation=%04x\r\n",
        record->flags, record->buttonFlags, record->buttonFlags, record->buttonData, record->rawButtons,
        record->lastX, record->lastY, record->extraInformation);
    if (record->flags != 0) {
        XLOGE("Unexpected mouse flag %x - only expecting Relative raw mouse input\n", record->flags);
        return 0;
    }
    // Up bits are tested after down bits, so a record carrying both leaves that button released.
    const uint16_t buttons = record->buttonFlags;
    if (buttons & 0x1)
        ctx.leftDown = true;
    if (buttons & 0x2)
        ctx.leftDown = false;
    if (buttons & 0x10)
        ctx.middleDown = true;
    if (buttons & 0x20)
        ctx.middleDown = false;
    if (buttons & 0x4)
        ctx.rightDown = true;
    if (buttons & 0x8)
        ctx.rightDown = false;
    // The wheel amount is signed: 0xFF88 reads as -120.
    const int wheel = (buttons & kWheelFlag) ? int(int16_t(record->buttonData)) : 0;
    // The virtual pointer wraps like the unsigned arithmetic it stands for; it is never clamped here.
    ctx.pointerX = int32_t(uint32_t(ctx.pointerX) + uint32_t(movement(record->lastX, "X")));
    ctx.pointerY = int32_t(uint32_t(ctx.pointerY) + uint32_t(movement(record->lastY, "Y")));
    if (buttons == 0) {
        imapHandleMouse(IMAP_MOUSE_MOVE, ctx.pointerX, ctx.pointerY, wheel);
        return 0;
    }
    // Sends one message per set bit, lowest first, all with the same position and wheel amount; a
    // bit missing from rawButtonMessages goes out as message 0.
    for (int bit = 0; bit < 16; ++bit) {
        if (!(buttons & (1 << bit)))
            continue;
        const auto it = ctx.rawButtonMessages.find(1 << bit);
        imapHandleMouse(
            it != ctx.rawButtonMessages.end() ? it->second : 0, ctx.pointerX, ctx.pointerY, wheel);
    }
    return 0;
}
