// MOBASkill: loading and behaviour.
#include "imap/aim/ImapMobaSkill.h"

#include <algorithm>
#include <cmath>

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapShared.h"
#include "imap/ImapTouch.h"
#include "imap/aim/ImapMobaDpad.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Casts a game skill by putting a touch on its button, dragging it toward the pointer or stick and
// lifting it. A key event leads through trigger and start to the dragging state; handleTimer
// slides the touch to the aim, handleMouse or handleGamepadAnalog keeps the aim current, and
// release lifts it. mobaSkillCapture in the shared context names the skill that holds the pointer,
// and mouseTouch stays off meanwhile. start does not set these two itself, so whoever calls it
// must do so right after.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Dragging slides to the aim on timer ticks, and aiming follows the mouse directly. Casting means
// the key is up and the touch lifts once it has arrived. Cancelling moves to the cancel point.
// Stick aiming slides like dragging but takes its aim from the gamepad.
enum : int32_t {
    kIdle = 0,
    kDragging = 1,
    kAiming = 2,
    kCasting = 3,
    kCancelling = 4,
    kExclusiveWait = 5,
    kStickAiming = 6,
};

// How long the touch rests on the skill's button after start before the timer begins to drag it.
constexpr int64_t kDragDelayUs = 20000;
constexpr double kArrived = 0.01;
// Bit of tweaks that lets the stick put the touch down and lift it without a key.
constexpr int32_t kStickTouch = 0x1;

// The knots of every spline of the calibration rise strictly and every value is finite.
bool usableCalibration(const ImapBicubicData& data)
{
    // Equal neighbours are refused too: 1, 2, 2 fails at the third knot. An empty list passes.
    const auto rising = [](const std::vector<double>& knots) {
        for (size_t i = 0; i < knots.size(); ++i) {
            if (!std::isfinite(knots[i]) || (i > 0 && !(knots[i] > knots[i - 1])))
                return false;
        }
        return true;
    };
    const auto finite = [](const std::vector<double>& values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    for (int i = 0; i < data.rows; ++i) {
        if (!rising(data.rowY[size_t(i)]) || !finite(data.rowX[size_t(i)]))
            return false;
    }
    for (int j = 0; j < data.columns; ++j) {
        if (!rising(data.columnY[size_t(j)]) || !finite(data.columnX[size_t(j)]))
            return false;
    }
    return true;
}

// The row splines through (first, third) values, the column splines through (second, fourth).
void buildCalibration(ImapMobaSkillPrimitive& skill)
{
    ImapBicubicData data;
    // A grid left empty is not an error: skillCoords then works from xRadius instead.
    if (!ImapReadBicubicData(skill.extraData.data(), int(skill.extraData.size()), &data))
        return;
    // All splines are checked before the first is added, so the grid is never filled with part of
    // a bad set.
    if (!usableCalibration(data)) {
        XLOGE("Bicubic data with values that are not finite or knots that do not rise: no calibration");
        return;
    }
    for (int i = 0; i < data.rows; ++i)
        ImapBicubicAddSpline(
            skill.grid, data.rowKeys[size_t(i)], data.rowY[size_t(i)], data.rowX[size_t(i)], true);
    for (int j = 0; j < data.columns; ++j)
        ImapBicubicAddSpline(
            skill.grid, data.columnKeys[size_t(j)], data.columnY[size_t(j)], data.columnX[size_t(j)], false);
}

// A member that is absent or not an array leaves out empty and succeeds. A single element that is
// not a number fails the load of the whole control.
int readExtraData(const ImapCfgRead& r, std::vector<float>& out)
{
    json_t* values = r.member("ExtraData");
    if (!json_is_array(values))
        return 0;
    out.reserve(json_array_size(values));
    for (size_t i = 0; i < json_array_size(values); ++i) {
        json_t* value = json_array_get(values, i);
        if (!json_is_number(value)) {
            IMAP_LOG_AS(XLOG_LEVEL_E, r.function(), "Unexpected json type %d in real array for index %d\n",
                int(json_typeof(value)), int(i));
            return XERR_INVAL;
        }
        out.push_back(float(json_number_value(value)));
    }
    return 0;
}

} // namespace

// Installed by the loader on skill records only, which is what makes the cast valid. Deactivating
// lifts a running skill and gives the pointer back; activating does nothing by itself.
void ImapMOBASKillActivate(ImapPrimitive* primitive, bool active)
{
    XLOGD("Got %s activate %d\n", "ImapMOBASKillActivate", int(active));
    auto* skill = static_cast<ImapMobaSkillPrimitive*>(primitive);
    if (!active && skill->skillState != kIdle)
        skill->release();
}

void ImapMOBASkillImgDetect(ImapPrimitive*, const char* const*, int)
{
    // The skill follows found images through its coordinate expressions (control selection).
}

// Maps a pointer in window pixels to a touch point in percent, by its distance from the origin.
// With a calibration grid the offset comes from the lookup, otherwise from xRadius. clamp, which
// only start passes as true, pushes an aim inside the dead zone out to its rim and sets deadZone
// for handleTimer. When the window has no size the result is the skill's own point.
void ImapMobaSkillPrimitive::skillCoords(double px, double py, bool clamp, double* outX, double* outY)
{
    const ImapContext& ctx = imapCtx();
    *outX = x;
    *outY = y;
    if (ctx.glWidth <= 0 || ctx.glHeight <= 0)
        return;
    const double w = ctx.glWidth, h = ctx.glHeight;
    double dx = px - originX / 100 * w;
    double dy = py - originY / 100 * h;
    if (!grid.rows.empty() && !grid.columns.empty()) {
        double ox = 0, oy = 0;
        // A failed lookup leaves the result at (x, y); the radius formula below is not used as a
        // fallback.
        if (ImapBicubicLookup(grid, dx * 100 / w, dy * 100 / h, &ox, &oy)) {
            *outX = x + ox;
            *outY = y + oy;
        }
        return;
    }
    // The offset in pixels. With w 1000 and xRadius 10, a pointer 500 pixels from the origin gives
    // 100, so half the window's width reaches the full radius.
    double o = 2 * dx * xRadius / 100, l = 2 * dy * xRadius / 100;
    const double s = o * o + l * l;
    const double length = std::hypot(dx, dy);
    // Early in a skill, an offset shorter than minSwipeRadius is stretched to that length in the
    // pointer's direction. With r 30, an offset of (12, 16) is 20 long and becomes (18, 24). This
    // relies on startUs having been set before the call.
    if (imapNowUs() - startUs < int64_t(minSkillHoldTimeMs) * 1000) {
        const double r = minSwipeRadius / 100 * w;
        if (s < r * r && length > 0) {
            o = dx * r / length;
            l = dy * r / length;
        }
    }
    double offsetX = 0, v = 0;
    if (!ctx.brawlFlag) {
        offsetX = o * 100 / w;
        // By default w / h evens out the axes. In a 1000 by 500 window with xRadius 10, 250 pixels
        // down gives l 50, which becomes 100 pixels or 20 percent, as long as the drag for 500
        // pixels sideways.
        v = yAxisRatio != 0 ? yAxisRatio : w / h;
    } else {
        // Here the sideways offset depends on height as well. With d 200 and o 50, an l of 50
        // gives 200 * 50 / 250 = 40 pixels, while an l of -50 gives about 67. The test on d + l
        // avoids a division by zero.
        const double d = 2 * w * xRadius / 100;
        offsetX = d + l != 0 ? d * o / (d + l) * 100 / w : 0;
        v = yAxisRatio != 0 ? (1 - dy / w) * yAxisRatio : w / h;
    }
    double offsetY = v * l * 100 / h;
    if (clamp) {
        const double r = deadZoneRadius / 100 * w;
        // s still holds the offset as it was before any stretching, so a stretched swipe can be
        // replaced here by one at the dead zone's radius.
        if (s < r * r && length > 0) {
            dx = dx * r / length;
            dy = dy * r / length;
            offsetX = dx * 100 / w;
            offsetY = dy * 100 / h;
            deadZone = true;
            XLOGD("OffsetXPX %lf, OffsetYPX %lf, offsetXPerc %lf, offsetYPerc %lf, xRadiusMinPx %lf\n", dx,
                dy, offsetX, offsetY, r);
        }
    }
    *outX = x + offsetX;
    *outY = y + offsetY;
}

void ImapMobaSkillPrimitive::start()
{
    ImapContext& ctx = imapCtx();
    if (ctx.mouseTouchSlot >= 0)
        imapTouchLift(ctx.mouseTouchSlot);
    // A touch of this skill that is still down is lifted first, so a restart is a new press.
    imapTouchLift(touchSlot);
    imapTouchAt(touchSlot, x, y);
    // Must come before skillCoords, which measures the minimum hold time from it.
    startUs = imapNowUs();
    touchX = x;
    touchY = y;
    aimX = x;
    aimY = y;
    // Cast modes 0 and 2 aim at the pointer at once, mode 1 only with the left button down.
    // Otherwise the aim stays on the button and nothing is dragged.
    if (castMode == 0 || castMode == 2 || (castMode == 1 && ctx.leftDown))
        skillCoords(ctx.mouseX, ctx.mouseY, true, &aimX, &aimY);
    skillState = kDragging;
    // Auto attacks leave this time alone, because trigger uses it to hold them back after a real
    // skill.
    if (!autoAttack)
        ctx.mobaLastSkillTime = startUs;
    queued = nullptr;
}

// Lifts and goes idle but leaves the pointer capture as it is, for callers that start another
// skill straight after. Others use release.
void ImapMobaSkillPrimitive::end()
{
    imapTouchLift(touchSlot);
    skillState = kIdle;
    queued = nullptr;
    deadZone = false;
    // Lets the next push of the stick begin a new aim. The range check guards the array index.
    if (gamepadStick >= 1 && gamepadStick <= 8)
        imapCtx().dpadReleased[size_t(gamepadStick)] = true;
}

// end plus handing the pointer back to the ordinary mouse touch.
void ImapMobaSkillPrimitive::release()
{
    end();
    ImapContext& ctx = imapCtx();
    // Only the skill holding the pointer gives it back.
    if (ctx.mobaSkillCapture == this || ctx.mobaSkillCapture == nullptr) {
        ctx.mobaSkillCapture = nullptr;
        ctx.mouseTouch = true;
    }
}

// Decides what happens to the skill that holds the pointer before this one may start. The press is
// dropped while that skill is protected by its no-cancel time; otherwise the skill is ended at
// once or sent to its cancel point with this one queued behind it.
void ImapMobaSkillPrimitive::trigger()
{
    ImapContext& ctx = imapCtx();
    const int64_t now = imapNowUs();
    auto* captured = static_cast<ImapMobaSkillPrimitive*>(ctx.mobaSkillCapture);
    if (autoAttack) {
        // An auto attack inside this time after the last real skill is dropped, not queued.
        if (now < ctx.mobaLastSkillTime + int64_t(noCancelTimeMs) * 1000)
            return;
        if (captured)
            captured->end();
    } else if (captured) {
        // The running skill's own noCancelTimeMs counts here, and auto attacks have no such
        // protection against a real skill.
        if (captured != this && now < captured->startUs + int64_t(captured->noCancelTimeMs) * 1000
            && !captured->autoAttack)
            return;
        // These are the settings of the new skill, not of the one being ended.
        const bool endAtOnce = (castMode == 1 && !ctx.leftDown) || castMode == 3 || noCancelOnSwitch != 0;
        if (endAtOnce || captured == this) {
            captured->end();
        } else {
            // The running skill is dragged to its cancel area; this one starts after it.
            captured->skillState = kCancelling;
            // The way to the cancel point is measured from the skill's button, not from where the
            // touch is now.
            captured->cancelPointX = captured->x;
            captured->cancelPointY = captured->y;
            captured->queued = this;
            return;
        }
    }
    start();
    ctx.mobaSkillCapture = this;
    ctx.mouseTouch = false;
}

void ImapMobaSkillPrimitive::cancelStep(int32_t elapsedMs)
{
    // Both coordinates at -1 mean there is no cancel area, and the touch is lifted where it is.
    if (cancelX == -1 && cancelY == -1) {
        release();
        return;
    }
    if (std::hypot(cancelX - cancelPointX, cancelY - cancelPointY) >= kArrived
        && imapStepWithin(cancelPointX, cancelPointY, cancelX, cancelY, cancelSpeed, elapsedMs)) {
        imapTouchMove(touchSlot, cancelPointX, cancelPointY);
        return;
    }
    // Read before release, which clears queued through end.
    ImapMobaSkillPrimitive* next = queued;
    release();
    if (next) {
        next->start();
        ImapContext& ctx = imapCtx();
        ctx.mobaSkillCapture = next;
        ctx.mouseTouch = false;
    }
}

int ImapMobaSkillPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    bool accepts = false;
    // Any free main or alternative key of the three fields is enough to go on.
    for (const ImapKeyField* field : { &activate, &cancel, &autocast })
        accepts = accepts || ImapSoleKeyFree(field->main, code, pressed)
            || ImapSoleKeyFree(field->alt1, code, pressed);
    if (!accepts)
        return 0;
    if (autoAttack)
        castMode = 3;
    const auto downIn = [&](const ImapKeyField& field) {
        return ImapKeyInList(this, field, code) && ImapAreKeysPressed(this, field, code);
    };
    if (downIn(autocast)) {
        // Worked out from autocastEnabled before it is flipped below. In advanced mode 1 gives
        // mode 1 and 0 gives mode 0; otherwise 1 gives 2 and 0 gives 1. These match the modes the
        // loader sets.
        castMode = (autocastEnabled ? 1 : 0) + (advancedMode ? 0 : 1);
        autocastEnabled = !autocastEnabled;
        if (autoAttack)
            castMode = 3;
    }
    ImapContext& ctx = imapCtx();
    switch (skillState) {
    case kDragging:
    case kAiming:
    case kStickAiming:
        if (ImapKeyInList(this, activate, code) && ImapOneKeyUp(this, activate, code)) {
            // In modes 1 and 3 letting go of the key lifts the touch at once. Mode 2 does nothing
            // on key up: there the left button going up ends the aim.
            if (castMode == 1 || castMode == 3) {
                release();
            } else if (castMode == 0) {
                // A stick aim is lifted straight away, while a mouse aim goes to casting so that
                // the timer can finish the slide first.
                if (skillState == kStickAiming)
                    release();
                else
                    skillState = kCasting;
                if (ctx.mobaDpadCapture && stopMobaDpad)
                    static_cast<ImapMobaDpadPrimitive*>(ctx.mobaDpadCapture)->stopRequested = true;
            }
        } else if (downIn(cancel)) {
            // A cancel key pressed inside the no-cancel time is ignored, not remembered.
            if (imapNowUs() > startUs + int64_t(noCancelTimeMs) * 1000) {
                cancelPointX = x;
                cancelPointY = y;
                skillState = kCancelling;
                queued = nullptr;
            }
        } else if (downIn(activate) && ctx.mobaSkillCapture && castMode == 2) {
            // In mode 2 a second press restarts the skill: whichever skill holds the pointer is
            // ended without its cancel drag.
            static_cast<ImapMobaSkillPrimitive*>(ctx.mobaSkillCapture)->end();
            start();
            ctx.mobaSkillCapture = this;
            ctx.mouseTouch = false;
        }
        break;
    case kIdle:
    // A press while the last cast is still finishing counts as well; trigger then ends that cast
    // and starts again.
    case kCasting:
        if (!downIn(activate))
            break;
        if (exclusive) {
            // trigger is called from handleTimer once the wait is over.
            imapExclusiveBegin(this);
            skillState = kExclusiveWait;
        } else {
            trigger();
        }
        break;
    default:
        break;
    }
    return 0;
}

int ImapMobaSkillPrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t)
{
    const ImapContext& ctx = imapCtx();
    if (skillState == kDragging) {
        // Only the aim changes here; the timer moves the touch toward it at the set speed.
        skillCoords(mx, my, false, &aimX, &aimY);
    } else if (skillState == kAiming) {
        if (message == IMAP_MOUSE_MOVE || message == IMAP_MOUSE_LEFT_DOWN) {
            // In mode 1 the touch follows the mouse only with the left button down, and letting go
            // of that button lifts it.
            if (castMode == 0 || castMode == 2 || (castMode == 1 && ctx.leftDown)) {
                skillCoords(mx, my, false, &aimX, &aimY);
                touchX = aimX;
                touchY = aimY;
                imapTouchMove(touchSlot, touchX, touchY);
            }
        } else if (message == IMAP_MOUSE_LEFT_UP) {
            release();
        }
    }
    return 0;
}

void ImapMobaSkillPrimitive::handleTimer(int32_t elapsedMs)
{
    const ImapContext& ctx = imapCtx();
    const int64_t now = imapNowUs();
    if (skillState == kExclusiveWait) {
        if (imapExclusiveWaitDone(this)) {
            trigger();
            skillState = kDragging;
            imapExclusiveTake(this);
        }
        return;
    }
    if (skillState == kIdle)
        return;
    lastActivityUs = now;
    if (skillState == kCancelling) {
        cancelStep(elapsedMs);
        return;
    }
    // Mode 3 leaves the touch resting on the button until the key goes up, and in the aiming state
    // handleMouse has already moved it.
    if (castMode == 3 || (skillState != kDragging && skillState != kCasting && skillState != kStickAiming))
        return;
    // Without the left button mode 1 has nothing to slide toward, so it goes straight to following
    // the mouse.
    if (castMode == 1 && !ctx.leftDown) {
        skillState = kAiming;
        return;
    }
    if (now - startUs < kDragDelayUs)
        return;
    bool arrived = std::hypot(aimX - touchX, aimY - touchY) < kArrived;
    if (!arrived) {
        double stepX = 0, stepY = 0, distance = 0;
        ImapStepToward(aimX, aimY, touchX, touchY, speed, elapsedMs, &stepX, &stepY, &distance);
        // Each axis stops at its aim: from 49 toward 50 a step of 2 gives 50. One axis passing its
        // aim is enough to count as arrived.
        const bool overX = std::fabs(stepX) > std::fabs(aimX - touchX);
        const bool overY = std::fabs(stepY) > std::fabs(aimY - touchY);
        touchX = overX ? aimX : touchX + stepX;
        touchY = overY ? aimY : touchY + stepY;
        imapTouchMove(touchSlot, touchX, touchY);
        if (!overX && !overY)
            return;
        arrived = true;
    }
    if (skillState == kDragging) {
        // The slide has only reached the dead zone's rim. It now goes on, still dragging, to the
        // pointer's real aim; clearing the flag makes this happen once.
        if (advancedMode && deadZone) {
            skillCoords(ctx.mouseX, ctx.mouseY, false, &aimX, &aimY);
            deadZone = false;
        } else {
            skillState = kAiming;
        }
        return;
    }
    if (skillState != kCasting)
        return;
    // With brawlFlag set, the touch stays down for at least minSkillTimeMs even when the key was
    // let go sooner.
    if (ctx.brawlFlag && now - startUs < int64_t(minSkillTimeMs) * 1000)
        return;
    release();
}

// Pushing the stick away from its centre begins a stick aim, and later events update it. The
// dpadReleased flag for the stick makes the beginning happen once per push. The touch itself is
// moved by handleTimer.
int ImapMobaSkillPrimitive::handleGamepadAnalog(const ImapAnalog& analog)
{
    if (gamepadStick == 0)
        return XERR_INVAL;
    int index = 0;
    double sx = 0, sy = 0;
    if (!imapStickOf(gamepadStick, analog, &index, &sx, &sy) || (skillState == kIdle && tweaks == 0))
        return 0;
    ImapContext& ctx = imapCtx();
    const bool moved = sx != 0 || sy != 0;
    if (moved && ctx.dpadReleased[size_t(index)] && (skillState == kAiming || (tweaks & kStickTouch))) {
        if (tweaks & kStickTouch) {
            touchX = x;
            touchY = y;
            imapTouchAt(touchSlot, x, y);
        }
        ctx.dpadReleased[size_t(index)] = false;
        aimX = x;
        aimY = y;
        skillState = kStickAiming;
        return 0;
    }
    if (!moved) {
        if (ctx.dpadReleased[size_t(index)])
            return 0;
        // With this bit a centred stick lifts the touch, and end sets the flag again. Without it
        // the aim just returns to the button below.
        if (tweaks & kStickTouch)
            release();
    }
    if (skillState != kStickAiming)
        return 0;
    // Orientations 1 and 3 swap the guest's sides.
    const bool upright = ctx.orientation == 0 || ctx.orientation == 2;
    const double w = upright ? ctx.guestWidth : ctx.guestHeight;
    const double h = upright ? ctx.guestHeight : ctx.guestWidth;
    // A full push reaches half of xRadius, kept on the screen: x 90 with radius 30 would be 105
    // and becomes 100. Pushing up has a positive sy, so y is reduced.
    aimX = std::clamp(x + xRadius * 0.5 * sx, 0.0, 100.0);
    aimY = std::clamp(y - xRadius * 0.5 * sy * (h > 0 ? w / h : 1), 0.0, 100.0);
    return 0;
}

void ImapMobaSkillPrimitive::exclusiveReset()
{
    // Only a running skill is cancelled: an idle one holds nothing to let go.
    if (skillState != kIdle)
        cancelStep(16);
}

void ImapMobaSkillPrimitive::unload()
{
    // The pointer does not own the queued skill, so it must not outlast the loaded records.
    queued = nullptr;
}

// Puts a running touch directly on the new aim instead of sliding it there.
void ImapMobaSkillPrimitive::reaim()
{
    const ImapContext& ctx = imapCtx();
    skillCoords(ctx.mouseX, ctx.mouseY, false, &aimX, &aimY);
    if (skillState != kIdle)
        imapTouchMove(touchSlot, aimX, aimY);
}

void ImapMobaSkillPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
    pairs.push_back({ &cancelX, &cancelY, &cancelXExpr, &cancelYExpr, IMAP_PLACE_CANCEL });
    pairs.push_back({ &originX, &originY, &originXExpr, &originYExpr, IMAP_PLACE_NONE });
}

void ImapMobaSkillPrimitive::completePlacement(ImapControlPlacement& placement)
{
    placement.cancelShown = ImapEvalCondition(cancelShowOnOverlay.get(), imapCtx().activeTags);
    // Coordinate expressions can move the origin, and the aim is measured from it. Comparing with
    // the last placed origin avoids a new aim on placements that did not move it; the loader sets
    // the first values.
    if (originX != placedOriginX || originY != placedOriginY) {
        placedOriginX = originX;
        placedOriginY = originY;
        reaim();
    }
}

// Reads the record, then derives what depends on several fields. The first failing read returns
// its error and leaves out untouched.
int imapMobaSkillLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto skill = std::make_unique<ImapMobaSkillPrimitive>();
    const ImapCfgRead r(control, index, skill.get());
    int err = 0;
    if ((err = imapReadWideX(r, skill->x)) != 0 || (err = r.number("Y", skill->y)) != 0
        || (err = r.number("XRadius", skill->xRadius)) != 0
        || (err = r.number("DeadZoneRadius", skill->deadZoneRadius)) != 0
        || (err = r.keyField("KeyActivate", skill->activate)) != 0
        || (err = r.keyField("KeyCancel", skill->cancel)) != 0
        || (err = r.keyField("KeyAutocastToggle", skill->autocast)) != 0
        || (err = r.number("CancelX", skill->cancelX)) != 0)
        return err;
    // "Both -1" means cancelling by lifting: that value is not a position to correct.
    if (skill->cancelX != -1)
        skill->cancelX = imapWideWindowX(skill->cancelX);
    if ((err = r.number("CancelY", skill->cancelY)) != 0
        || (err = r.number("CancelSpeed", skill->cancelSpeed)) != 0
        || (err = r.number("OriginX", skill->originX)) != 0
        || (err = r.number("OriginY", skill->originY)) != 0
        || (err = r.number("YAxisRatio", skill->yAxisRatio)) != 0
        || (err = r.number("Speed", skill->speed)) != 0
        || (err = r.analog("GamepadStick", skill->gamepadStick)) != 0)
        return err;
    r.integer("MinSkillTime", skill->minSkillTimeMs);
    if ((err = r.number("MinSwipeRadius", skill->minSwipeRadius)) != 0)
        return err;
    r.integer("MinSkillHoldTime", skill->minSkillHoldTimeMs);
    r.integer("NoCancelTime", skill->noCancelTimeMs);
    r.integer("NoCancelOnSwitch", skill->noCancelOnSwitch);
    bool autocastOn = false;
    ImapCoordExpr cancelShow;
    if ((err = r.flag("StopMOBADpad", skill->stopMobaDpad)) != 0
        || (err = r.flag("AutoAttack", skill->autoAttack)) != 0
        || (err = r.flag("AdvancedMode", skill->advancedMode)) != 0
        || (err = r.flag("AutocastEnabled", autocastOn)) != 0
        || (err = r.text("XOverlayOffset", skill->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", skill->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", skill->xExpr, skill->yExpr)) != 0
        || (err = r.text("CancelXOverlayOffset", skill->cancelXOverlayOffset)) != 0
        || (err = r.text("CancelYOverlayOffset", skill->cancelYOverlayOffset)) != 0
        || (err = r.position("CancelXExpr", "CancelYExpr", skill->cancelXExpr, skill->cancelYExpr)) != 0
        || (err = r.position("OriginXExpr", "OriginYExpr", skill->originXExpr, skill->originYExpr)) != 0
        || (err = r.expr("CancelShowOnOverlayExpr", cancelShow)) != 0
        || (err = readExtraData(r, skill->extraData)) != 0)
        return err;
    // The derived values must come after the reads above. Calibration data that cannot be used
    // does not reject the control.
    skill->autocastEnabled = autocastOn ? 1 : 0;
    skill->cancelShowOnOverlay = std::move(cancelShow.tree);
    if (!skill->extraData.empty())
        buildCalibration(*skill);
    skill->onActivate = ImapMOBASKillActivate;
    skill->onImageDetect = ImapMOBASkillImgDetect;
    // Advanced mode gives 0 with autocast and 1 without; otherwise it is 1 with autocast and 2
    // without.
    skill->castMode = skill->advancedMode ? (autocastOn ? 0 : 1) : (autocastOn ? 1 : 2);
    skill->placedOriginX = skill->originX;
    skill->placedOriginY = skill->originY;
    out = std::move(skill);
    return 0;
}
