// The control classes: type names, constructors with their defaults, and the property writes.
#include "kmm/KmmControls.h"

namespace
{

struct TypeName {
    KmmControlType type;
    const char* name;
};

constexpr TypeName kTypeNames[] = {
    { KMM_CONTROL_ALIAS, "Alias" },
    { KMM_CONTROL_TAP, "Tap" },
    { KMM_CONTROL_TAP_REPEAT, "TapRepeat" },
    { KMM_CONTROL_DPAD, "Dpad" },
    { KMM_CONTROL_SWIPE, "Swipe" },
    { KMM_CONTROL_SCROLL, "Scroll" },
    { KMM_CONTROL_PAN, "Pan" },
    { KMM_CONTROL_ROTATE, "Rotate" },
    { KMM_CONTROL_ZOOM, "Zoom" },
    { KMM_CONTROL_MOUSE_ZOOM, "MouseZoom" },
    { KMM_CONTROL_TILT, "Tilt" },
    { KMM_CONTROL_MOBA_DPAD, "MOBADpad" },
    { KMM_CONTROL_MOBA_SKILL, "MOBASkill" },
    { KMM_CONTROL_SEND_ORIGINAL_KEYS, "SendOriginalKeys" },
    { KMM_CONTROL_DONT_FORWARD_KEYS, "DontForwardKeys" },
    { KMM_CONTROL_FREE_LOOK, "FreeLook" },
    { KMM_CONTROL_STATE, "State" },
    { KMM_CONTROL_SCRIPT, "Script" },
    { KMM_CONTROL_EDGE_SCROLL, "EdgeScroll" },
    { KMM_CONTROL_CALLBACK, "Callback" },
};

} // namespace

const char* kmmControlTypeName(int type)
{
    for (const TypeName& row : kTypeNames) {
        if (row.type == type)
            return row.name;
    }
    return nullptr;
}

KmmControl* kmmNewControl(int type, const std::shared_ptr<KmmCfg>& owner)
{
    switch (type) {
    case KMM_CONTROL_ALIAS:
        return new KmmControlAlias(owner);
    case KMM_CONTROL_TAP:
        return new KmmControlTap(owner);
    case KMM_CONTROL_TAP_REPEAT:
        return new KmmControlTapRepeat(owner);
    case KMM_CONTROL_DPAD:
        return new KmmControlDpad(owner);
    case KMM_CONTROL_SWIPE:
        return new KmmControlSwipe(owner);
    case KMM_CONTROL_SCROLL:
        return new KmmControlScroll(owner);
    case KMM_CONTROL_PAN:
        return new KmmControlPan(owner);
    case KMM_CONTROL_ROTATE:
        return new KmmControlRotate(owner);
    case KMM_CONTROL_ZOOM:
        return new KmmControlZoom(owner);
    case KMM_CONTROL_MOUSE_ZOOM:
        return new KmmControlMouseZoom(owner);
    case KMM_CONTROL_TILT:
        return new KmmControlTilt(owner);
    case KMM_CONTROL_MOBA_DPAD:
        return new KmmControlMOBADpad(owner);
    case KMM_CONTROL_MOBA_SKILL:
        return new KmmControlMOBASkill(owner);
    case KMM_CONTROL_SEND_ORIGINAL_KEYS:
        return new KmmControlSendOriginalKeys(owner);
    case KMM_CONTROL_DONT_FORWARD_KEYS:
        return new KmmControlDontForwardKeys(owner);
    case KMM_CONTROL_FREE_LOOK:
        return new KmmControlFreeLook(owner);
    case KMM_CONTROL_STATE:
        return new KmmControlState(owner);
    case KMM_CONTROL_SCRIPT:
        return new KmmControlScript(owner);
    case KMM_CONTROL_EDGE_SCROLL:
        return new KmmControlEdgeScroll(owner);
    case KMM_CONTROL_CALLBACK:
        return new KmmControlCallback(owner);
    default:
        return nullptr;
    }
}

#define KMM_CONSTRUCTOR(Class, Id)                                                                           \
    KmmControl##Class::KmmControl##Class(const std::shared_ptr<KmmCfg>& owner)                               \
        : KmmControl(Id, QString::fromLatin1(kmmControlTypeName(Id)), owner)                                 \
    {                                                                                                        \
    }

KMM_CONSTRUCTOR(Alias, KMM_CONTROL_ALIAS)
KMM_CONSTRUCTOR(Tap, KMM_CONTROL_TAP)
KMM_CONSTRUCTOR(TapRepeat, KMM_CONTROL_TAP_REPEAT)
KMM_CONSTRUCTOR(Dpad, KMM_CONTROL_DPAD)
KMM_CONSTRUCTOR(Swipe, KMM_CONTROL_SWIPE)
KMM_CONSTRUCTOR(Scroll, KMM_CONTROL_SCROLL)
KMM_CONSTRUCTOR(Pan, KMM_CONTROL_PAN)
KMM_CONSTRUCTOR(Rotate, KMM_CONTROL_ROTATE)
KMM_CONSTRUCTOR(Zoom, KMM_CONTROL_ZOOM)
KMM_CONSTRUCTOR(MouseZoom, KMM_CONTROL_MOUSE_ZOOM)
KMM_CONSTRUCTOR(Tilt, KMM_CONTROL_TILT)
KMM_CONSTRUCTOR(MOBADpad, KMM_CONTROL_MOBA_DPAD)
KMM_CONSTRUCTOR(MOBASkill, KMM_CONTROL_MOBA_SKILL)
KMM_CONSTRUCTOR(SendOriginalKeys, KMM_CONTROL_SEND_ORIGINAL_KEYS)
KMM_CONSTRUCTOR(DontForwardKeys, KMM_CONTROL_DONT_FORWARD_KEYS)
KMM_CONSTRUCTOR(FreeLook, KMM_CONTROL_FREE_LOOK)
KMM_CONSTRUCTOR(State, KMM_CONTROL_STATE)
KMM_CONSTRUCTOR(Script, KMM_CONTROL_SCRIPT)
KMM_CONSTRUCTOR(EdgeScroll, KMM_CONTROL_EDGE_SCROLL)
KMM_CONSTRUCTOR(Callback, KMM_CONTROL_CALLBACK)

KmmControlEngineOnly::KmmControlEngineOnly(const QString& typeName, const std::shared_ptr<KmmCfg>& owner)
    : KmmControl(KMM_CONTROL_ENGINE_ONLY, typeName, owner)
{
}

// A WRITE that follows the whole write rule.
#define KMM_SETTER(Class, Type, name, Setter)                                                                \
    void KmmControl##Class::Setter(const Type& value)                                                        \
    {                                                                                                        \
        writeProperty(name, value, &KmmControl##Class::name##Changed);                                       \
    }

KMM_SETTER(Tap, double, x, setX)
KMM_SETTER(Tap, double, y, setY)
KMM_SETTER(Tap, std::vector<QString>, key, setKey)

KMM_SETTER(TapRepeat, double, x, setX)
KMM_SETTER(TapRepeat, double, y, setY)
KMM_SETTER(TapRepeat, std::vector<QString>, key, setKey)
KMM_SETTER(TapRepeat, int, count, setCount)
KMM_SETTER(TapRepeat, bool, repeatUntilKeyUp, setRepeatUntilKeyUp)

KMM_SETTER(Dpad, double, x, setX)
KMM_SETTER(Dpad, double, y, setY)
KMM_SETTER(Dpad, double, radius, setRadius)
KMM_SETTER(Dpad, double, radius1, setRadius1)
KMM_SETTER(Dpad, double, radius2, setRadius2)
KMM_SETTER(Dpad, double, deadzoneRadius, setDeadzoneRadius)
KMM_SETTER(Dpad, double, speed, setSpeed)
KMM_SETTER(Dpad, double, activationSpeed, setActivationSpeed)
KMM_SETTER(Dpad, int, activationTime, setActivationTime)
KMM_SETTER(Dpad, std::vector<QString>, keyUp, setKeyUp)
KMM_SETTER(Dpad, std::vector<QString>, keyDown, setKeyDown)
KMM_SETTER(Dpad, std::vector<QString>, keyLeft, setKeyLeft)
KMM_SETTER(Dpad, std::vector<QString>, keyRight, setKeyRight)
KMM_SETTER(Dpad, std::vector<QString>, keySpeedModifier1, setKeySpeedModifier1)
KMM_SETTER(Dpad, std::vector<QString>, keySpeedModifier2, setKeySpeedModifier2)
KMM_SETTER(Dpad, QString, dpadTitle, setDpadTitle)
KMM_SETTER(Dpad, QString, gamepadStick, setGamepadStick)

KMM_SETTER(Swipe, double, x1, setX1)
KMM_SETTER(Swipe, double, y1, setY1)
KMM_SETTER(Swipe, double, x2, setX2)
KMM_SETTER(Swipe, double, y2, setY2)
KMM_SETTER(Swipe, double, speed, setSpeed)
KMM_SETTER(Swipe, bool, hold, setHold)
KMM_SETTER(Swipe, std::vector<QString>, key, setKey)

KMM_SETTER(Scroll, double, x, setX)
KMM_SETTER(Scroll, double, y, setY)
KMM_SETTER(Scroll, double, speed, setSpeed)
KMM_SETTER(Scroll, double, amplitude, setAmplitude)
KMM_SETTER(Scroll, bool, override, setOverride)

KMM_SETTER(Pan, double, x, setX)
KMM_SETTER(Pan, double, y, setY)
KMM_SETTER(Pan, double, lookAroundX, setLookAroundX)
KMM_SETTER(Pan, double, lookAroundY, setLookAroundY)
KMM_SETTER(Pan, double, lButtonX, setLButtonX)
KMM_SETTER(Pan, double, lButtonY, setLButtonY)
KMM_SETTER(Pan, double, sensitivity, setSensitivity)
KMM_SETTER(Pan, double, sensitivityRatioY, setSensitivityRatioY)
KMM_SETTER(Pan, int, tweaks, setTweaks)
KMM_SETTER(Pan, bool, isLookAroundEnabled, setIsLookAroundEnabled)
KMM_SETTER(Pan, bool, isShootOnClickEnabled, setIsShootOnClickEnabled)
KMM_SETTER(Pan, bool, mouseAcceleration, setMouseAcceleration)
KMM_SETTER(Pan, std::vector<QString>, keyStartStop, setKeyStartStop)
KMM_SETTER(Pan, std::vector<QString>, keySuspend, setKeySuspend)
KMM_SETTER(Pan, std::vector<QString>, keyLookAround, setKeyLookAround)
KMM_SETTER(Pan, QString, keyAction, setKeyAction)
KMM_SETTER(Pan, QString, gamepadStick, setGamepadStick)

KMM_SETTER(Rotate, double, x, setX)
KMM_SETTER(Rotate, double, y, setY)
KMM_SETTER(Rotate, double, radius, setRadius)
KMM_SETTER(Rotate, double, startingAngle, setStartingAngle)
KMM_SETTER(Rotate, int, speed, setSpeed)
KMM_SETTER(Rotate, int, activationTime, setActivationTime)
KMM_SETTER(Rotate, int, tweaks, setTweaks)
KMM_SETTER(Rotate, std::vector<QString>, keyClock, setKeyClock)
KMM_SETTER(Rotate, std::vector<QString>, keyAntiClock, setKeyAntiClock)

KMM_SETTER(Zoom, double, x1, setX1)
KMM_SETTER(Zoom, double, y1, setY1)
KMM_SETTER(Zoom, double, x2, setX2)
KMM_SETTER(Zoom, double, y2, setY2)
KMM_SETTER(Zoom, double, speed, setSpeed)
KMM_SETTER(Zoom, double, amplitude, setAmplitude)
KMM_SETTER(Zoom, double, acceleration, setAcceleration)
KMM_SETTER(Zoom, int, mode, setMode)
KMM_SETTER(Zoom, int, resetDelay, setResetDelay)
KMM_SETTER(Zoom, bool, override, setOverride)
KMM_SETTER(Zoom, std::vector<QString>, keyIn, setKeyIn)
KMM_SETTER(Zoom, std::vector<QString>, keyOut, setKeyOut)
KMM_SETTER(Zoom, std::vector<QString>, keyModifier, setKeyModifier)

KMM_SETTER(Tilt, double, x, setX)
KMM_SETTER(Tilt, double, y, setY)
KMM_SETTER(Tilt, double, radius, setRadius)
KMM_SETTER(Tilt, double, speed, setSpeed)
KMM_SETTER(Tilt, double, maxAngle, setMaxAngle)
KMM_SETTER(Tilt, bool, autoReset, setAutoReset)
KMM_SETTER(Tilt, std::vector<QString>, keyUp, setKeyUp)
KMM_SETTER(Tilt, std::vector<QString>, keyDown, setKeyDown)
KMM_SETTER(Tilt, std::vector<QString>, keyLeft, setKeyLeft)
KMM_SETTER(Tilt, std::vector<QString>, keyRight, setKeyRight)

KMM_SETTER(MOBADpad, double, x, setX)
KMM_SETTER(MOBADpad, double, y, setY)
KMM_SETTER(MOBADpad, double, originX, setOriginX)
KMM_SETTER(MOBADpad, double, originY, setOriginY)
KMM_SETTER(MOBADpad, double, cancelX, setCancelX)
KMM_SETTER(MOBADpad, double, cancelY, setCancelY)
KMM_SETTER(MOBADpad, double, radius, setRadius)
KMM_SETTER(MOBADpad, double, speed, setSpeed)
KMM_SETTER(MOBADpad, double, charSpeed, setCharSpeed)
KMM_SETTER(MOBADpad, bool, isCancelSkillEnabled, setIsCancelSkillEnabled)
KMM_SETTER(MOBADpad, QString, keyMove, setKeyMove)
KMM_SETTER(MOBADpad, std::vector<QString>, keyCancel, setKeyCancel)

KMM_SETTER(MOBASkill, double, x, setX)
KMM_SETTER(MOBASkill, double, y, setY)
KMM_SETTER(MOBASkill, double, originX, setOriginX)
KMM_SETTER(MOBASkill, double, originY, setOriginY)
KMM_SETTER(MOBASkill, double, cancelX, setCancelX)
KMM_SETTER(MOBASkill, double, cancelY, setCancelY)
KMM_SETTER(MOBASkill, double, radius, setRadius)
KMM_SETTER(MOBASkill, double, minSwipeRadius, setMinSwipeRadius)
KMM_SETTER(MOBASkill, double, deadzoneRadius, setDeadzoneRadius)
KMM_SETTER(MOBASkill, double, speed, setSpeed)
KMM_SETTER(MOBASkill, double, cancelSpeed, setCancelSpeed)
KMM_SETTER(MOBASkill, bool, isCancelSkillEnabled, setIsCancelSkillEnabled)
KMM_SETTER(MOBASkill, bool, stopMOBADpad, setStopMOBADpad)
KMM_SETTER(MOBASkill, bool, advancedMode, setAdvancedMode)
KMM_SETTER(MOBASkill, bool, autocastEnabled, setAutocastEnabled)
KMM_SETTER(MOBASkill, std::vector<QString>, keyActivate, setKeyActivate)
KMM_SETTER(MOBASkill, std::vector<QString>, keyAutocastToggle, setKeyAutocastToggle)
KMM_SETTER(MOBASkill, std::vector<QString>, keyCancel, setKeyCancel)
KMM_SETTER(MOBASkill, QString, gamepadStick, setGamepadStick)

KMM_SETTER(FreeLook, double, x, setX)
KMM_SETTER(FreeLook, double, y, setY)
KMM_SETTER(FreeLook, double, sensitivity, setSensitivity)
KMM_SETTER(FreeLook, double, speed, setSpeed)
KMM_SETTER(FreeLook, int, deviceType, setDeviceType)
KMM_SETTER(FreeLook, int, delay, setDelay)
KMM_SETTER(FreeLook, bool, mouseAcceleration, setMouseAcceleration)
KMM_SETTER(FreeLook, std::vector<QString>, key, setKey)
KMM_SETTER(FreeLook, std::vector<QString>, keyUp, setKeyUp)
KMM_SETTER(FreeLook, std::vector<QString>, keyDown, setKeyDown)
KMM_SETTER(FreeLook, std::vector<QString>, keyLeft, setKeyLeft)
KMM_SETTER(FreeLook, std::vector<QString>, keyRight, setKeyRight)

KMM_SETTER(Script, double, x, setX)
KMM_SETTER(Script, double, y, setY)
KMM_SETTER(Script, std::vector<QString>, key, setKey)
KMM_SETTER(Script, std::vector<QString>, commands, setCommands)

KMM_SETTER(EdgeScroll, double, x, setX)
KMM_SETTER(EdgeScroll, double, y, setY)
KMM_SETTER(EdgeScroll, double, xVelocity, setXVelocity)
KMM_SETTER(EdgeScroll, double, yVelocity, setYVelocity)
KMM_SETTER(EdgeScroll, double, xActiveMargin, setXActiveMargin)
KMM_SETTER(EdgeScroll, double, yActiveMargin, setYActiveMargin)
KMM_SETTER(EdgeScroll, double, speedUpFactor, setSpeedUpFactor)
KMM_SETTER(EdgeScroll, int, resetDelay, setResetDelay)
KMM_SETTER(EdgeScroll, int, speedUpWaitTime, setSpeedUpWaitTime)
KMM_SETTER(EdgeScroll, bool, edgeScrollEnabled, setEdgeScrollEnabled)
// The editor derives Zoom's x and y from its two points: writing them is no edit.
void KmmControlZoom::setX(const double& value)
{
    writeProperty(x, value, &KmmControlZoom::xChanged, KmmWriteMarks::Nothing);
}

void KmmControlZoom::setY(const double& value)
{
    writeProperty(y, value, &KmmControlZoom::yChanged, KmmWriteMarks::Nothing);
}
