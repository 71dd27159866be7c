// The control classes of the key-mapping model, one per control type, with their fields,
// defaults and the Qt properties the editor's QML reads and writes.
//
// Positions are percent of the game area (0-100); -1 marks a secondary point not placed. Key
// pairs are KmmKeyPair ([0] keyboard and mouse, [1] gamepad). Fourteen classes have a
// meta-object of their own; Alias, MouseZoom, SendOriginalKeys, DontForwardKeys, State and
// Callback show QML only KmmControl's showOnOverlay. GUI thread only once published.
#pragma once

#include "kmm/KmmModel.h"

// A Qt property over a public field of the same name: READ gives the field, WRITE (Setter)
// follows the write rule, NOTIFY is <name>Changed.
#define KMM_PROPERTY(Type, name, Setter)                                                                     \
    Q_PROPERTY(Type name MEMBER name WRITE Setter NOTIFY name##Changed)                                      \
public:                                                                                                      \
    void Setter(const Type& value);                                                                          \
    Q_SIGNAL void name##Changed();

// Every class overrides clone with a copy of itself.
#define KMM_CONTROL_CLONE(Class)                                                                             \
public:                                                                                                      \
    KmmControl* clone(const std::shared_ptr<KmmCfg>& newOwner) const override                                \
    {                                                                                                        \
        return cloneAs(*this, newOwner);                                                                     \
    }

// Without Q_OBJECT its metaObject() is KmmControl's, and qobject_cast cannot be used to reach this
// class. Code that needs its fields has to tell it by its type id or by a dynamic_cast.
class KmmControlAlias : public KmmControl
{
    // Inside the macro, *this has the type of the class the line stands in. A class derived from
    // this one needs a line of its own, or its clone would be made as a KmmControlAlias and lose
    // the added fields.
    KMM_CONTROL_CLONE(KmmControlAlias)

public:
    explicit KmmControlAlias(const std::shared_ptr<KmmCfg>& owner);
    // Both entries exist from construction on, so index 0 and index 1 are valid on a new control.
    // Code that replaces a pair must keep it two entries long.
    KmmKeyPair keyIn { "", "" };
    KmmKeyPair keyOut { "", "" };
};

// Each KMM_PROPERTY line declares a setter, which needs a body written for it, and a signal, whose
// body moc writes. The field is declared separately below, under the same name, because the
// property reads it as a MEMBER.
class KmmControlTap : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTap)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(std::vector<QString>, key, setKey)

public:
    explicit KmmControlTap(const std::shared_ptr<KmmCfg>& owner);
    // C++ code that assigns such a field directly goes round the setter. QML's next read gives the
    // new value, but no changed signal tells a binding to read again.
    double x = 0;
    double y = 0;
    // QML sees the pair as one list of strings. The setter is handed the whole list, so whoever
    // changes the gamepad entry must pass the keyboard entry along with it.
    KmmKeyPair key { "", "" };
};

class KmmControlTapRepeat : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTapRepeat)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(std::vector<QString>, key, setKey)
    KMM_PROPERTY(int, count, setCount)
    KMM_PROPERTY(bool, repeatUntilKeyUp, setRepeatUntilKeyUp)

public:
    explicit KmmControlTapRepeat(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    KmmKeyPair key { "", "" };
    int count = 5;
    // Has no property, unlike count and repeatUntilKeyUp, so the editor's QML can neither show nor
    // change it; a new control keeps 100 unless C++ code sets another value.
    int delay = 100;
    bool repeatUntilKeyUp = true;
};

// One control holds four direction pairs and two speed modifier pairs, each a property of its own.
// Changing one direction signals that direction alone, so a view of the whole pad must listen to
// all of them.
class KmmControlDpad : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlDpad)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, radius, setRadius)
    KMM_PROPERTY(double, radius1, setRadius1)
    KMM_PROPERTY(double, radius2, setRadius2)
    KMM_PROPERTY(double, deadzoneRadius, setDeadzoneRadius)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, activationSpeed, setActivationSpeed)
    KMM_PROPERTY(int, activationTime, setActivationTime)
    KMM_PROPERTY(std::vector<QString>, keyUp, setKeyUp)
    KMM_PROPERTY(std::vector<QString>, keyDown, setKeyDown)
    KMM_PROPERTY(std::vector<QString>, keyLeft, setKeyLeft)
    KMM_PROPERTY(std::vector<QString>, keyRight, setKeyRight)
    KMM_PROPERTY(std::vector<QString>, keySpeedModifier1, setKeySpeedModifier1)
    KMM_PROPERTY(std::vector<QString>, keySpeedModifier2, setKeySpeedModifier2)
    KMM_PROPERTY(QString, dpadTitle, setDpadTitle)
    KMM_PROPERTY(QString, gamepadStick, setGamepadStick)

public:
    explicit KmmControlDpad(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Only this radius starts above zero. radius1, radius2 and deadzoneRadius start at 0, so code
    // must not divide by them untested.
    double radius = 8.0;
    double radius1 = 0;
    double radius2 = 0;
    double deadzoneRadius = 0;
    double speed = 200.0;
    double activationSpeed = 0;
    int activationTime = 70;
    // Not a property here, though Pan and Rotate publish a field of the same name: QML written for
    // those finds no tweaks on a Dpad.
    int tweaks = 0;
    // The four directions start on W, S, A and D for the keyboard, so a second new Dpad in a
    // scheme begins with the same keys as the first.
    KmmKeyPair keyUp { "W", "" };
    KmmKeyPair keyDown { "S", "" };
    KmmKeyPair keyLeft { "A", "" };
    KmmKeyPair keyRight { "D", "" };
    KmmKeyPair keySpeedModifier1 { "", "" };
    KmmKeyPair keySpeedModifier2 { "", "" };
    // A single string and not a pair, as it concerns the gamepad alone; there is no keyboard entry
    // to index.
    QString gamepadStick;
    QString dpadTitle;
};

class KmmControlSwipe : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlSwipe)
    KMM_PROPERTY(double, x1, setX1)
    KMM_PROPERTY(double, y1, setY1)
    KMM_PROPERTY(double, x2, setX2)
    KMM_PROPERTY(double, y2, setY2)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(bool, hold, setHold)
    KMM_PROPERTY(std::vector<QString>, key, setKey)

public:
    explicit KmmControlSwipe(const std::shared_ptr<KmmCfg>& owner);
    // The four coordinates start at 0 and not at -1, so a new swipe has equal start and end
    // points. Its length is zero until one of them is set, and code that divides by the length
    // must allow for that.
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double speed = 200.0;
    bool hold = false;
    KmmKeyPair key { "", "" };
};

class KmmControlScroll : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlScroll)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, amplitude, setAmplitude)
    KMM_PROPERTY(bool, override, setOverride)

public:
    explicit KmmControlScroll(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    double speed = 100.0;
    double amplitude = 20.0;
    // A legal field name: override is a keyword only after a member function's declarator, as in
    // clone.
    bool override = true;
};

class KmmControlPan : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlPan)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, lookAroundX, setLookAroundX)
    KMM_PROPERTY(double, lookAroundY, setLookAroundY)
    KMM_PROPERTY(double, lButtonX, setLButtonX)
    KMM_PROPERTY(double, lButtonY, setLButtonY)
    KMM_PROPERTY(double, sensitivity, setSensitivity)
    KMM_PROPERTY(double, sensitivityRatioY, setSensitivityRatioY)
    KMM_PROPERTY(int, tweaks, setTweaks)
    KMM_PROPERTY(bool, isLookAroundEnabled, setIsLookAroundEnabled)
    KMM_PROPERTY(bool, isShootOnClickEnabled, setIsShootOnClickEnabled)
    KMM_PROPERTY(bool, mouseAcceleration, setMouseAcceleration)
    KMM_PROPERTY(std::vector<QString>, keyStartStop, setKeyStartStop)
    KMM_PROPERTY(std::vector<QString>, keySuspend, setKeySuspend)
    KMM_PROPERTY(std::vector<QString>, keyLookAround, setKeyLookAround)
    KMM_PROPERTY(QString, keyAction, setKeyAction)
    KMM_PROPERTY(QString, gamepadStick, setGamepadStick)

public:
    explicit KmmControlPan(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Look-around and the L button each have a secondary point that starts at -1, not placed. Code
    // must test for -1 before scaling to pixels: on a game area 1280 wide, 50 gives 640, but -1
    // would give about -13, outside the area.
    double lookAroundX = -1;
    double lookAroundY = -1;
    double lButtonX = -1;
    double lButtonY = -1;
    double sensitivity = 1.0;
    double sensitivityRatioY = 1.0;
    // Kept apart from sensitivity and without a property, so a change made in the editor's QML
    // moves sensitivity and leaves this one as it was.
    double gamepadSensitivity = 1.0;
    int tweaks = 0;
    // Starts off, in step with the point above, which is not placed yet. Turning the flag on does
    // not by itself give the point a position, as the two are separate properties.
    bool isLookAroundEnabled = false;
    bool isShootOnClickEnabled = false;
    bool mouseAcceleration = false;
    KmmKeyPair keyStartStop { "F1", "" };
    KmmKeyPair keySuspend { "Alt", "" };
    KmmKeyPair keyLookAround { "", "" };
    // One string and not a KmmKeyPair, so its property is a QString, and indexing it would give a
    // character and not a device's key.
    QString keyAction = QStringLiteral("MouseLButton");
    QString gamepadStick;
    // The texts from here to the end of the class have no properties. They start as null strings
    // and stay out of QML's reach, so an edit of lButtonX or lookAroundX in the editor does not
    // touch the text that goes with it.
    QString lButtonXExpr;
    QString lButtonYExpr;
    QString lButtonXOverlayOffset;
    QString lButtonYOverlayOffset;
    QString lookAroundXExpr;
    QString lookAroundYExpr;
    QString lookAroundXOverlayOffset;
    QString lookAroundYOverlayOffset;
    QString lButtonShowOnOverlayExpr;
    QString lookAroundShowOnOverlayExpr;
};

class KmmControlRotate : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlRotate)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, radius, setRadius)
    KMM_PROPERTY(double, startingAngle, setStartingAngle)
    KMM_PROPERTY(int, speed, setSpeed)
    KMM_PROPERTY(int, activationTime, setActivationTime)
    KMM_PROPERTY(int, tweaks, setTweaks)
    KMM_PROPERTY(std::vector<QString>, keyClock, setKeyClock)
    KMM_PROPERTY(std::vector<QString>, keyAntiClock, setKeyAntiClock)

public:
    explicit KmmControlRotate(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    double radius = 6.0;
    double startingAngle = 90.0;
    // A whole number, where Dpad, Swipe and Tilt keep a double under the same name: a fraction
    // such as 60.5 cannot be held here.
    int speed = 60;
    int activationTime = 100;
    // Starts at 1, while the same field of the other classes starts at 0. Code that fills in or
    // leaves out defaults must therefore compare with the class's own value and not with a common
    // zero.
    int tweaks = 1;
    KmmKeyPair keyClock { "X", "" };
    KmmKeyPair keyAntiClock { "Z", "" };
};

// x and y are the editor item's position, derived by the editor from the two points; they are
// not stored in the file, and writing them is no edit.
class KmmControlZoom : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlZoom)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, x1, setX1)
    KMM_PROPERTY(double, y1, setY1)
    KMM_PROPERTY(double, x2, setX2)
    KMM_PROPERTY(double, y2, setY2)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, amplitude, setAmplitude)
    KMM_PROPERTY(double, acceleration, setAcceleration)
    KMM_PROPERTY(int, mode, setMode)
    KMM_PROPERTY(int, resetDelay, setResetDelay)
    KMM_PROPERTY(bool, override, setOverride)
    KMM_PROPERTY(std::vector<QString>, keyIn, setKeyIn)
    KMM_PROPERTY(std::vector<QString>, keyOut, setKeyOut)
    KMM_PROPERTY(std::vector<QString>, keyModifier, setKeyModifier)

public:
    explicit KmmControlZoom(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Both points start not placed, unlike those of Swipe and MouseZoom, which start at 0. The
    // item's position is derived from them, so it means nothing until they have been given real
    // values.
    double x1 = -1;
    double y1 = -1;
    double x2 = -1;
    double y2 = -1;
    double speed = 1.0;
    double amplitude = 20.0;
    double acceleration = 1.0;
    int mode = 0;
    int resetDelay = 75;
    int tweaks = 0;
    bool override = true;
    KmmKeyPair keyIn { "OemPlus", "" };
    KmmKeyPair keyOut { "OemMinus", "" };
    KmmKeyPair keyModifier { "", "" };
    // A single string without a property, beside three pairs that have one; the editor's QML
    // cannot see it.
    QString keyWheel;
};

// Has the points, speed and amplitude of a zoom but no properties for them. Adding a KMM_PROPERTY
// needs Q_OBJECT first: moc passes over a class without it, and the declared signals would have no
// bodies at link time.
class KmmControlMouseZoom : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlMouseZoom)

public:
    explicit KmmControlMouseZoom(const std::shared_ptr<KmmCfg>& owner);
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double speed = 40.0;
    double amplitude = 25.0;
    bool override = true;
    KmmKeyPair key { "", "" };
    KmmKeyPair keyModifier { "", "" };
};

class KmmControlTilt : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTilt)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, radius, setRadius)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, maxAngle, setMaxAngle)
    KMM_PROPERTY(bool, autoReset, setAutoReset)
    KMM_PROPERTY(std::vector<QString>, keyUp, setKeyUp)
    KMM_PROPERTY(std::vector<QString>, keyDown, setKeyDown)
    KMM_PROPERTY(std::vector<QString>, keyLeft, setKeyLeft)
    KMM_PROPERTY(std::vector<QString>, keyRight, setKeyRight)

public:
    explicit KmmControlTilt(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    double radius = 10.0;
    // Starts at 20, independent of radius and speed: the setters are separate, so changing one of
    // the three does not by itself rescale the others.
    double maxAngle = 20.0;
    double speed = 90.0;
    bool autoReset = true;
    // The four arrow keys are also what a new FreeLook starts with. A scheme given both controls
    // has the same keys on each until one of them is changed.
    KmmKeyPair keyUp { "Up", "" };
    KmmKeyPair keyDown { "Down", "" };
    KmmKeyPair keyLeft { "Left", "" };
    KmmKeyPair keyRight { "Right", "" };
};

class KmmControlMOBADpad : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlMOBADpad)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, originX, setOriginX)
    KMM_PROPERTY(double, originY, setOriginY)
    KMM_PROPERTY(double, cancelX, setCancelX)
    KMM_PROPERTY(double, cancelY, setCancelY)
    KMM_PROPERTY(double, radius, setRadius)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, charSpeed, setCharSpeed)
    KMM_PROPERTY(bool, isCancelSkillEnabled, setIsCancelSkillEnabled)
    KMM_PROPERTY(QString, keyMove, setKeyMove)
    KMM_PROPERTY(std::vector<QString>, keyCancel, setKeyCancel)

public:
    explicit KmmControlMOBADpad(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Starts not placed, where the MOBASkill field of the same name starts at 50. Code shared by
    // the two classes must allow for -1 here.
    double originX = -1;
    double originY = -1;
    double cancelX = -1;
    double cancelY = -1;
    double radius = 6.0;
    double speed = 200.0;
    double charSpeed = 10.0;
    bool isCancelSkillEnabled = false;
    QString keyMove = QStringLiteral("MouseRButton");
    // These two texts and the cancel texts below have no properties, so they keep their values
    // while the editor's QML moves originX or cancelX.
    QString originXExpr;
    QString originYExpr;
    KmmKeyPair keyCancel { "", "" };
    QString cancelXExpr;
    QString cancelYExpr;
    QString cancelXOverlayOffset;
    QString cancelYOverlayOffset;
    QString cancelShowOnOverlayExpr;
};

class KmmControlMOBASkill : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlMOBASkill)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, originX, setOriginX)
    KMM_PROPERTY(double, originY, setOriginY)
    KMM_PROPERTY(double, cancelX, setCancelX)
    KMM_PROPERTY(double, cancelY, setCancelY)
    KMM_PROPERTY(double, radius, setRadius)
    KMM_PROPERTY(double, minSwipeRadius, setMinSwipeRadius)
    KMM_PROPERTY(double, deadzoneRadius, setDeadzoneRadius)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(double, cancelSpeed, setCancelSpeed)
    KMM_PROPERTY(bool, isCancelSkillEnabled, setIsCancelSkillEnabled)
    KMM_PROPERTY(bool, stopMOBADpad, setStopMOBADpad)
    KMM_PROPERTY(bool, advancedMode, setAdvancedMode)
    KMM_PROPERTY(bool, autocastEnabled, setAutocastEnabled)
    KMM_PROPERTY(std::vector<QString>, keyActivate, setKeyActivate)
    KMM_PROPERTY(std::vector<QString>, keyAutocastToggle, setKeyAutocastToggle)
    KMM_PROPERTY(std::vector<QString>, keyCancel, setKeyCancel)
    KMM_PROPERTY(QString, gamepadStick, setGamepadStick)

public:
    explicit KmmControlMOBASkill(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Half of the game area each way, so a new skill takes the centre as its origin: pixel 640,
    // 360 on an area of 1280 by 720. The cancel point below still starts not placed.
    double originX = 50.0;
    double originY = 50.0;
    double cancelX = -1;
    double cancelY = -1;
    // Starts at 0 and has no property. Code that divides by it or scales with it must treat 0 as a
    // case of its own.
    double yAxisRatio = 0;
    double radius = 8.0;
    double deadzoneRadius = 0;
    double speed = 200.0;
    double cancelSpeed = 200.0;
    double minSwipeRadius = 0;
    // None of the five whole numbers from here on has a property. They differ from 0 only when C++
    // code sets them, and an edit in QML leaves them alone.
    int tweaks = 0;
    int noCancelOnSwitch = 0;
    int noCancelTime = 0;
    int minSkillTime = 0;
    int minSkillHoldTime = 0;
    bool isCancelSkillEnabled = false;
    bool autoAttack = false;
    bool stopMOBADpad = false;
    // This flag and autocastEnabled start on, the other three off. A record that leaves a flag out
    // must therefore not be read as false throughout; a new object already holds the right
    // starting values.
    bool advancedMode = true;
    bool autocastEnabled = true;
    // Starts with no entries, unlike the key pairs, which have two from the start: the size has to
    // be checked before any index is used.
    std::vector<double> extraData;
    KmmKeyPair keyActivate { "", "" };
    KmmKeyPair keyAutocastToggle { "", "" };
    KmmKeyPair keyCancel { "", "" };
    QString gamepadStick;
    QString originXExpr;
    QString originYExpr;
    QString cancelXExpr;
    QString cancelYExpr;
    QString cancelXOverlayOffset;
    QString cancelYOverlayOffset;
    QString cancelShowOnOverlayExpr;
};

class KmmControlSendOriginalKeys : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlSendOriginalKeys)

public:
    explicit KmmControlSendOriginalKeys(const std::shared_ptr<KmmCfg>& owner);
    QString comments;
};

// Adds no data of its own. The type id and name set by the constructor, with what KmmControl
// holds, are the whole control.
class KmmControlDontForwardKeys : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlDontForwardKeys)

public:
    explicit KmmControlDontForwardKeys(const std::shared_ptr<KmmCfg>& owner);
};

class KmmControlFreeLook : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlFreeLook)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, sensitivity, setSensitivity)
    KMM_PROPERTY(double, speed, setSpeed)
    KMM_PROPERTY(int, deviceType, setDeviceType)
    KMM_PROPERTY(int, delay, setDelay)
    KMM_PROPERTY(bool, mouseAcceleration, setMouseAcceleration)
    KMM_PROPERTY(std::vector<QString>, key, setKey)
    KMM_PROPERTY(std::vector<QString>, keyUp, setKeyUp)
    KMM_PROPERTY(std::vector<QString>, keyDown, setKeyDown)
    KMM_PROPERTY(std::vector<QString>, keyLeft, setKeyLeft)
    KMM_PROPERTY(std::vector<QString>, keyRight, setKeyRight)

public:
    explicit KmmControlFreeLook(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    double sensitivity = 1.0;
    double speed = 20.0;
    int deviceType = 0;
    // A property here, while TapRepeat's delay is not, so the editor's QML can change this one.
    int delay = 50;
    bool mouseAcceleration = false;
    // Besides this pair the control has four direction pairs, each with its own property and
    // signal; setting this one leaves those as they are.
    KmmKeyPair key { "V", "" };
    KmmKeyPair keyUp { "Up", "" };
    KmmKeyPair keyDown { "Down", "" };
    KmmKeyPair keyLeft { "Left", "" };
    KmmKeyPair keyRight { "Right", "" };
};

class KmmControlState : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlState)

public:
    explicit KmmControlState(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    int delay = 0;
    KmmKeyPair key { "", "" };
    QString name;
    // Starts as "Modifier" while name starts null, so a new state has a model before it has been
    // given a name. Neither has a property.
    QString model = QStringLiteral("Modifier");
};

// commands: one script line per entry, any number of entries.
class KmmControlScript : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlScript)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(std::vector<QString>, key, setKey)
    KMM_PROPERTY(std::vector<QString>, commands, setCommands)

public:
    explicit KmmControlScript(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    KmmKeyPair key { "", "" };
    // Starts empty, so even index 0 is invalid until a line is added. Though QML sees the same
    // list type as for key, the rule of two entries does not hold here.
    std::vector<QString> commands;
};

// Like Scroll it has no key pair, so code that walks the keys of all controls must accept a
// control without any.
class KmmControlEdgeScroll : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlEdgeScroll)
    KMM_PROPERTY(double, x, setX)
    KMM_PROPERTY(double, y, setY)
    KMM_PROPERTY(double, xVelocity, setXVelocity)
    KMM_PROPERTY(double, yVelocity, setYVelocity)
    KMM_PROPERTY(double, xActiveMargin, setXActiveMargin)
    KMM_PROPERTY(double, yActiveMargin, setYActiveMargin)
    KMM_PROPERTY(double, speedUpFactor, setSpeedUpFactor)
    KMM_PROPERTY(int, resetDelay, setResetDelay)
    KMM_PROPERTY(int, speedUpWaitTime, setSpeedUpWaitTime)
    KMM_PROPERTY(bool, edgeScrollEnabled, setEdgeScrollEnabled)

public:
    explicit KmmControlEdgeScroll(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    // Velocity and active margin are held separately for each axis and start equal; a caller that
    // wants both axes alike must set both, as each setter takes one value.
    double xVelocity = 100.0;
    double yVelocity = 100.0;
    double xActiveMargin = 3.0;
    double yActiveMargin = 3.0;
    double speedUpFactor = 2.0;
    int resetDelay = 150;
    int speedUpWaitTime = 200;
    bool edgeScrollEnabled = true;
};

// Holds texts and a position but no key pair, and has no properties, so its fields are reached
// from C++ alone.
class KmmControlCallback : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlCallback)

public:
    explicit KmmControlCallback(const std::shared_ptr<KmmCfg>& owner);
    double x = 0;
    double y = 0;
    QString id;
    QString action;
};

// A record of a type only the engine reads; its fileObject is written back as it was.
class KmmControlEngineOnly : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlEngineOnly)

public:
    // The caller gives the type name because all controls of this class share one id,
    // KMM_CONTROL_ENGINE_ONLY. Two records of different types can be told apart by the name but
    // not by the id, and kmmNewControl cannot make either.
    KmmControlEngineOnly(const QString& typeName, const std::shared_ptr<KmmCfg>& owner);
};

// The type name of a control type id ("Tap"); null for an id outside the table (7, 8, above 21
// and the engine-only id).
const char* kmmControlTypeName(int type);
// A new control of the type with its class's defaults, owned by the caller; null for an id
// outside the table.
KmmControl* kmmNewControl(int type, const std::shared_ptr<KmmCfg>& owner);
