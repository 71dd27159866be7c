// GenericSwipe: loading and behaviour.
#include "imap/ctl/ImapGenericSwipe.h"

#include <atomic>
#include <cstdio>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapMotion.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Lets keys steer a single touch in small steps while pairs of mouse clicks are recorded against
// its position. Activate puts the touch down at the centre and opens recording; handleMouse then
// stores how far the touch was from the centre together with the offset between the two clicks.
// Deactivate lifts the touch, logs the records as text and clears them for the next session.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Equals the initial value of step in the class, and is restored when the mode is switched off.
constexpr double kStartStep = 0.5;
// Clicks come in pairs across every GenericSwipe of the process: the first of a pair is the
// hero's position, the second the target's.
std::atomic<int32_t> g_clicks { 0 };

// The rows must stay in the order of enum Key, since the loader uses the same index for the name
// and the code.
const char* const kKeyNames[][2] = {
    { "Activate", "Activate_alt1" },
    { "Deactivate", "Deactivate_alt1" },
    { "Left", "Left_alt1" },
    { "Right", "Right_alt1" },
    { "Up", "Up_alt1" },
    { "Down", "Down_alt1" },
    { "Diff1", "Diff1_alt1" },
    { "Diff2", "Diff2_alt1" },
    { "Diff3", "Diff3_alt1" },
};

void appendNumber(std::string& text, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f,", value);
    text += buffer;
}

} // namespace

bool ImapGenericSwipePrimitive::held(Key which) const
{
    return imapCodeHeld(codes[which][0]) || imapCodeHeld(codes[which][1]);
}

// Writes two counts, then four numbers per record. The counts say how many records share the first
// one's touchDX and touchDY, itself included. A single record 1.5, 0, 10, -2 gives
// [1.0,1.0,1.5,0.0,10.0,-2.0]; with no records the result is [0.0,0.0].
std::string ImapGenericSwipePrimitive::calibrationText() const
{
    int sameX = 0, sameY = 0;
    for (const Record& record : records) {
        sameX += record.touchDX == records.front().touchDX;
        sameY += record.touchDY == records.front().touchDY;
    }
    std::string text = "\"ExtraData\": [";
    appendNumber(text, sameX);
    appendNumber(text, sameY);
    for (const Record& record : records) {
        for (double value : { record.touchDX, record.touchDY, record.clickDX, record.clickDY })
            appendNumber(text, value);
    }
    // The last number left a trailing comma, which the closing bracket replaces.
    text.back() = ']';
    return text;
}

// The code only decides whether the event belongs to this control; what happens next depends on
// which keys are held at that moment.
int ImapGenericSwipePrimitive::handleKey(ImapKeyCode code, int32_t)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    ImapContext& ctx = imapCtx();
    if (held(Activate) && swipeActive == 0) {
        currentX = x;
        currentY = y;
        imapTouchAt(touchSlot, currentX, currentY);
        ctx.mouseTouch = false;
        swipeActive = 1;
    }
    if (held(Deactivate) && swipeActive == 1) {
        imapTouchLift(touchSlot);
        ctx.mouseTouch = true;
        swipeActive = 0;
        XLOGI("Generic Swipe Data ->");
        XLOGI("%s", calibrationText().c_str());
        step = kStartStep;
        records.clear();
    }
    if (held(Diff1))
        step = 1;
    if (held(Diff2))
        step = 1.5;
    if (held(Diff3))
        step = 2;
    // One direction applies per event, in the order left, right, up, down, so there are no
    // diagonal steps.
    if (held(Left))
        currentX -= step;
    else if (held(Right))
        currentX += step;
    else if (held(Up))
        currentY -= step;
    else if (held(Down))
        currentY += step;
    else
        return 0;
    if (touchSlot >= 0 && touchSlot < kImapTouchSlots)
        imapTouchMove(touchSlot, currentX, currentY);
    return 0;
}

int ImapGenericSwipePrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t)
{
    double px = 0, py = 0;
    if (message != IMAP_MOUSE_LEFT_DOWN || swipeActive != 1 || !imapGlPercent(mx, my, &px, &py))
        return 0;
    // The counter advances only for left clicks made while the mode is on and whose position could
    // be converted, so other clicks do not upset the pairing.
    const int32_t count = g_clicks.fetch_add(1);
    if (count % 2 == 0) {
        heroX = px;
        heroY = py;
        XLOGD("count %d, HeroX %f  HeroY %f", count + 1, heroX, heroY);
    } else {
        // With the centre at 50, 50, the touch at 53, 49, the hero at 50, 45 and the target at 60,
        // 40, this stores 3, -1, 10, -5.
        records.push_back({ currentX - x, currentY - y, px - heroX, py - heroY });
    }
    return 0;
}

int imapGenericSwipeLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto swipe = std::make_unique<ImapGenericSwipePrimitive>();
    const ImapCfgRead r(control, index, swipe.get());
    int err = 0;
    if ((err = r.number("X", swipe->x)) != 0 || (err = r.number("Y", swipe->y)) != 0)
        return err;
    for (int k = 0; k < ImapGenericSwipePrimitive::KeyCount; ++k) {
        for (int alt = 0; alt < 2; ++alt) {
            if ((err = r.keyCode(kKeyNames[k][alt], swipe->codes[k][alt])) != 0)
                return err;
        }
    }
    out = std::move(swipe);
    return 0;
}
