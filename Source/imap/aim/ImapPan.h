// Pan: relative mouse motion (or a stick) drags one touch around a centre, the camera of
// shooting games; the touch is lifted and put down again at the centre whenever it would leave
// its area. Keys start, stop, suspend and look around; the left button holds a fire touch.
// Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"
#include "imap/aim/ImapSpline.h"

class ImapPanPrimitive : public ImapPrimitive
{
public:
    ImapPanPrimitive()
        : ImapPrimitive(IMAP_PRIM_PAN)
    {
    }

    ImapKeyField startStop, suspend, lookAround;
    double x = 50, y = 50;
    double sensitivity = 0.3;
    double sensitivityRatioY = 1;
    double lButtonX = 70, lButtonY = 30;
    double lookAroundX = 50, lookAroundY = 50;
    bool autoDisable = false;
    bool mouseAcceleration = false;
    int32_t gamepadStick = 0;
    double gamepadSensitivity = 1;
    double deadzoneRadius = 14;
    double left = 250, right = 250, top = 1000, bottom = 1000;
    double speed = 10;
    int32_t activationTimeMs = 40;
    ImapCoordExpr xExpr, yExpr, lButtonXExpr, lButtonYExpr, lookAroundXExpr, lookAroundYExpr;
    std::string xOverlayOffset, yOverlayOffset, lButtonXOverlayOffset, lButtonYOverlayOffset;
    std::string lookAroundXOverlayOffset, lookAroundYOverlayOffset;
    ImapExprTree lookAroundShowOnOverlay, lButtonShowOnOverlay;
    bool imageDetectionOff = false;
    std::vector<double> curveX, curveY;
    ImapCubicSpline curve;

    int32_t panState = 0;
    int32_t startFlag = 0;
    double cx = 0, cy = 0;
    int32_t ax = 0, ay = 0;
    int32_t savedCursorX = 0, savedCursorY = 0;
    double carryX = 0, carryY = 0;
    double tx = 0, ty = 0;
    int32_t panSlot = -1, fireSlot = -1;
    int64_t lastRecentreUs = 0, lookPressUs = 0, lookReleaseUs = 0, lastMoveUs = 0;
    int64_t waitStartUs = 0, swipeStartUs = 0;
    bool previousImage = false;
    uint32_t releaseFlags = 0, releaseMouseData = 0;
    int32_t driftX = 0, driftY = 0;
    int64_t driftUs = 0;
    double motionX = 0, motionY = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    bool takesGamepadAnalog() const override { return gamepadStick != 0; }
    int handleGamepadAnalog(const ImapAnalog& analog) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override { stopAndForget(); }
    void leaveMapping() override { stopAndForget(); }
    void resetGamepad() override { stopAndForget(); }
    void engineDisable() override;
    void engineEnable() override;
    void unload() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;
    void completePlacement(ImapControlPlacement& placement) override;

    // "Tweaks" 0x20: the start/stop keys pan while held.
    bool holdToPan() const { return (tweaks & 0x20) != 0; }
    void start(int32_t state, int32_t flag);
    void stop(int32_t state, int32_t flag);
    // A pointer message at pointer units with the given sensitivity.
    int pointer(int32_t message, int32_t px, int32_t py, double sensitivityNow);

private:
    void stopAndForget();
    int32_t resumeState() const;
    void move(int32_t px, int32_t py, double sensitivityNow);
    bool needsRecentre(double nx, double ny, int32_t px, int32_t py, int64_t now);
    void motion(double t, double m, double* nx, double* ny) const;
};

void ImapPanActivate(ImapPrimitive* primitive, bool active);
// A script's "entershoot", "exitshoot" or "toggleshoot" on the first enabled Pan; takes the
// engine lock. Other keywords do nothing.
void ImapPanHandleCmd(const std::string& keyword);
void ImapPanImgDetect(ImapPrimitive* primitive, const char* const* names, int count);
int imapPanLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
