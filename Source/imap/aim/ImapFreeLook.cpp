// FreeLook: loading and behaviour.
#include "imap/aim/ImapFreeLook.h"

#include "imap/ImapCfgRead.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapMotion.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Steers one touch across the look area, from the mouse when deviceType is 1 and from four
// direction keys when it is 0. Key events start and end the look through lookState; in between,
// handleMouse moves the touch in mouse mode and handleTimer in key mode. Either may find the look
// in state 3, waiting for exclusivity, and then completes the start itself. A point beyond the
// screen goes through recentre, which lifts the touch and begins again at (x, y), at once or after
// delayMs.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Exactly 0 and 100 still count as on the screen.
bool outside(double v)
{
    return v < 0 || v > 100;
}

} // namespace

int ImapFreeLookPrimitive::handleKey(ImapKeyCode code, int32_t)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    if (deviceType == 1)
        mouseLookKey(code);
    else if (deviceType == 0)
        keyLookKey(code);
    return 0;
}

void ImapFreeLookPrimitive::mouseLookKey(ImapKeyCode code)
{
    // The whole combination must be down to start a look, but one of its keys going up is enough
    // to end it.
    if (!ImapKeyInList(this, key, code))
        return;
    if (ImapAreKeysPressed(this, key, code)) {
        // Already looking: the combination is still held, nothing to start again.
        if (lookState == 0)
            startMouseLook(code);
    } else if (ImapOneKeyUp(this, key, code) && lookState != 0) {
        endMouseLook();
    }
}

void ImapFreeLookPrimitive::startMouseLook(ImapKeyCode code)
{
    ImapContext& ctx = imapCtx();
    releaseFlags = releaseMouseData = 0;
    // Remembers the button event that belongs to this key, so that endMouseLook can send it to the
    // host when the look is over.
    ImapMouseButtonToInputFlags(code, &releaseFlags, &releaseMouseData);
    // The ordinary mouse touch is switched off and lifted first, so it does not stay down beside
    // the look touch.
    ctx.mouseTouch = false;
    if (ctx.mouseTouchSlot >= 0)
        imapTouchLift(ctx.mouseTouchSlot);
    savedCursorX = int32_t(ctx.mouseX);
    savedCursorY = int32_t(ctx.mouseY);
    // The look point in window pixels: with glWidth 1280 and x 75 the anchor is 960. Mouse
    // positions are measured from here.
    anchorX = int32_t(ctx.glWidth * x / 100);
    anchorY = int32_t(ctx.glHeight * y / 100);
    currentX = x;
    currentY = y;
    carryX = carryY = 0;
    ctx.pointerX = anchorX;
    ctx.pointerY = anchorY;
    // With exclusivity the touch, raw input and hidden cursor all wait until handleMouse sees the
    // wait is done.
    if (exclusive) {
        imapExclusiveBegin(this);
        lookState = 3;
        return;
    }
    imapHostRawInput(true);
    imapHostShowCursor(false);
    imapTouchAt(touchSlot, x, y);
    lookState = 1;
}

void ImapFreeLookPrimitive::endMouseLook()
{
    ImapContext& ctx = imapCtx();
    imapHostRawInput(false);
    anchorX = savedCursorX;
    anchorY = savedCursorY;
    // The saved position is relative to the render window, so the window's offset is added to get
    // a host position.
    imapHostSetCursor(savedCursorX + ctx.glX, savedCursorY + ctx.glY);
    imapHostClipCursor(false);
    imapHostShowCursor(true);
    imapTouchLift(touchSlot);
    lookState = 0;
    ctx.mouseTouch = true;
    // Cleared after sending, so one look sends its button event at most once.
    if (releaseFlags != 0) {
        imapHostSendMouse(releaseFlags, releaseMouseData);
        releaseFlags = 0;
    }
}

// Any one direction starts the look and only the last one going up ends it. The direction itself
// is not used here: handleTimer reads the held keys on each tick.
void ImapFreeLookPrimitive::keyLookKey(ImapKeyCode code)
{
    const bool any = ImapAreKeysPressed(this, left, code) || ImapAreKeysPressed(this, right, code)
        || ImapAreKeysPressed(this, up, code) || ImapAreKeysPressed(this, down, code);
    if (any) {
        if (lookState != 0)
            return;
        currentX = x;
        currentY = y;
        if (exclusive) {
            imapExclusiveBegin(this);
            lookState = 3;
        } else {
            imapTouchAt(touchSlot, x, y);
            lookState = 1;
        }
    } else {
        imapTouchLift(touchSlot);
        lookState = 0;
    }
    // Published for other controls: EdgeScroll does not put its touch down while this is non-zero.
    imapCtx().freeLookState = lookState;
}

void ImapFreeLookPrimitive::touchAfterExclusivity()
{
    imapTouchAt(touchSlot, currentX, currentY);
    lookState = 1;
    imapExclusiveTake(this);
}

// With a delay it enters state 2 and returns false, and the caller must not move the touch.
// Without one it returns true with posX and posY replaced by the start point. The new slot is not
// taken until a point is written to it, so the caller has to write it straight away.
bool ImapFreeLookPrimitive::recentre(double& posX, double& posY)
{
    imapTouchLift(touchSlot);
    if (delayMs != 0) {
        lookState = 2;
        retouchUs = imapNowUs();
        return false;
    }
    // Put down again in this same step: the caller sets the point at once.
    touchSlot = ImapTPAlloc();
    posX = x;
    posY = y;
    return true;
}

int ImapFreeLookPrimitive::handleMouse(int32_t message, int32_t mx, int32_t my, int32_t)
{
    ImapContext& ctx = imapCtx();
    if (!ctx.initialized)
        return XERR_NOENT;
    if (deviceType != 1)
        return 0;
    if (lookState == 3) {
        if (imapExclusiveWaitDone(this)) {
            imapHostRawInput(true);
            imapHostShowCursor(false);
            touchAfterExclusivity();
        }
        return 0;
    }
    if ((lookState != 1 && lookState != 2) || message != IMAP_MOUSE_MOVE)
        return 0;
    if (lookState == 2) {
        // In mouse mode the touch goes down again on the first move after the delay, not when the
        // delay runs out.
        if (imapNowUs() < retouchUs + int64_t(delayMs) * 1000)
            return 0;
        // The pointer returns to the anchor here, so a carry from before the pause would shift the
        // new start.
        carryX = carryY = 0;
        lookState = 1;
        ctx.pointerX = anchorX;
        ctx.pointerY = anchorY;
        currentX = x;
        currentY = y;
        imapTouchAt(touchSlot, x, y);
        return 0;
    }
    if (ctx.glWidth <= 0 || ctx.glHeight <= 0)
        return 0;
    // Distance from the anchor as a share of the window, scaled by sensitivity and added to the
    // start point. With glWidth 1000, x 50 and sensitivity 0.3, a move of 100 pixels gives 0.1 *
    // 0.3 * 100 + 50 = 53.
    double posX = double(mx - anchorX) / ctx.glWidth * sensitivity * 100 + x + carryX;
    double posY = double(my - anchorY) / ctx.glHeight * sensitivity * 100 + y + carryY;
    if (outside(posX) || outside(posY)) {
        // The distance already looked is carried, so the next move goes on from there.
        carryX -= currentX - x;
        // If the touch last stood at 99 and y is 50, carryY drops by 49 and the same mouse
        // position then maps to about 50 again.
        carryY -= currentY - y;
        if (!recentre(posX, posY))
            return 0;
    }
    currentX = posX;
    currentY = posY;
    imapTouchMove(touchSlot, posX, posY);
    return 0;
}

void ImapFreeLookPrimitive::handleTimer(int32_t elapsedMs)
{
    if (deviceType != 0 || lookState == 0)
        return;
    const int64_t now = imapNowUs();
    lastActivityUs = now;
    if (lookState == 3) {
        if (imapExclusiveWaitDone(this))
            touchAfterExclusivity();
        return;
    }
    if (lookState == 2) {
        if (now < retouchUs + int64_t(delayMs) * 1000)
            return;
        currentX = x;
        currentY = y;
        lookState = 1;
        // The touch goes down again in this step (or is lifted at once, unseen, beyond an edge).
        touchSlot = ImapTPAlloc();
    }
    // Speed is percent per second: 50 over a 16 ms tick is 0.8 percent.
    const double step = speed * elapsedMs / 1000;
    // Opposite keys cancel out, leaving the touch where it is on that axis.
    const int dx = int(imapFieldHeld(right)) - int(imapFieldHeld(left));
    const int dy = int(imapFieldHeld(down)) - int(imapFieldHeld(up));
    double posX = currentX + dx * step;
    double posY = currentY + dy * step * imapAspect();
    if ((outside(posX) || outside(posY)) && !recentre(posX, posY))
        return;
    currentX = posX;
    currentY = posY;
    imapTouchMove(touchSlot, posX, posY);
}

void ImapFreeLookPrimitive::exclusiveReset()
{
    imapTouchLift(touchSlot);
    lookState = 0;
}

void ImapFreeLookPrimitive::coordPairs(std::vector<ImapCoordPair>& pairs)
{
    // The pairs hold addresses inside this record, so they are valid only as long as it lives.
    pairs.push_back({ &x, &y, &xExpr, &yExpr, IMAP_PLACE_POSITION });
}

int imapFreeLookLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto look = std::make_unique<ImapFreeLookPrimitive>();
    const ImapCfgRead r(control, index, look.get());
    int err = 0;
    if ((err = r.keyField("Key", look->key)) != 0 || (err = r.keyField("KeyLeft", look->left)) != 0
        || (err = r.keyField("KeyRight", look->right)) != 0 || (err = r.keyField("KeyUp", look->up)) != 0
        || (err = r.keyField("KeyDown", look->down)) != 0 || (err = imapReadWideX(r, look->x)) != 0
        || (err = r.number("Y", look->y)) != 0 || (err = r.number("Sensitivity", look->sensitivity)) != 0
        || (err = r.number("Speed", look->speed)) != 0)
        return err;
    r.integer("DeviceType", look->deviceType);
    r.integer("Delay", look->delayMs);
    if ((err = r.flag("MouseAcceleration", look->mouseAcceleration)) != 0
        || (err = r.text("XOverlayOffset", look->xOverlayOffset)) != 0
        || (err = r.text("YOverlayOffset", look->yOverlayOffset)) != 0
        || (err = r.position("XExpr", "YExpr", look->xExpr, look->yExpr)) != 0)
        return err;
    // One setting shared by the whole context: the FreeLook loaded last decides it, and one that
    // failed to load leaves it alone.
    imapCtx().mouseAcceleration = look->mouseAcceleration;
    out = std::move(look);
    return 0;
}
