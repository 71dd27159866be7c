// MOBASkill: a key puts a touch on a skill button and drags it toward where the pointer lies
// as seen from the character; the skill is cast on the key's release or a left click by cast
// mode, or dragged to the cancel area. Record, loader and behaviour; engine lock held.
#pragma once

#include <jansson.h>

#include "imap/ImapPrimitive.h"
#include "imap/aim/ImapSpline.h"

class ImapMobaSkillPrimitive : public ImapPrimitive
{
public:
    ImapMobaSkillPrimitive()
        : ImapPrimitive(IMAP_PRIM_MOBA_SKILL)
    {
    }

    ImapKeyField activate, cancel, autocast;
    int32_t autocastEnabled = 0;
    double originX = 50, originY = 50;
    double yAxisRatio = 0;
    double x = 80, y = 60;
    double xRadius = 8;
    double speed = 200;
    double cancelX = 80, cancelY = 20;
    double cancelSpeed = 200;
    double deadZoneRadius = 0;
    int32_t noCancelOnSwitch = 0;
    int32_t noCancelTimeMs = 0;
    bool advancedMode = false;
    bool autoAttack = false;
    bool stopMobaDpad = false;
    int32_t minSkillTimeMs = 0;
    double minSwipeRadius = 0;
    int32_t minSkillHoldTimeMs = 0;
    int32_t gamepadStick = 0;
    ImapCoordExpr xExpr, yExpr, cancelXExpr, cancelYExpr, originXExpr, originYExpr;
    std::string xOverlayOffset, yOverlayOffset, cancelXOverlayOffset, cancelYOverlayOffset;
    ImapExprTree cancelShowOnOverlay;
    std::vector<float> extraData;
    ImapBicubicGrid grid; // empty without a usable calibration

    // 0 idle, 1 dragging to the aim, 2 aiming with the pointer, 3 dragging then casting,
    // 4 cancelling, 5 waiting for exclusivity, 6 aiming with the stick.
    int32_t skillState = 0;
    int32_t touchSlot = -1;
    int32_t castMode = 2;
    int64_t startUs = 0;
    double touchX = 0, touchY = 0;
    double aimX = 0, aimY = 0;
    double cancelPointX = 0, cancelPointY = 0;
    ImapMobaSkillPrimitive* queued = nullptr;
    bool deadZone = false;
    double placedOriginX = 50, placedOriginY = 50;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    bool takesGamepadAnalog() const override { return gamepadStick != 0; }
    int handleGamepadAnalog(const ImapAnalog& analog) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void unload() override;
    void coordPairs(std::vector<ImapCoordPair>& pairs) override;
    void completePlacement(ImapControlPlacement& placement) override;

    // The aim point (percent) for a pointer at window pixels.
    void skillCoords(double px, double py, bool clamp, double* outX, double* outY);
    void trigger();
    void start();
    void end();
    // end, and the pointer is no longer captured by this skill.
    void release();
    void cancelStep(int32_t elapsedMs);
    // The touch follows the cursor again (the origin moved).
    void reaim();
};

void ImapMOBASKillActivate(ImapPrimitive* primitive, bool active);
void ImapMOBASkillImgDetect(ImapPrimitive* primitive, const char* const* names, int count);
int imapMobaSkillLoad(json_t* control, int64_t index, ImapPrimitivePtr& out);
