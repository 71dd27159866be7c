// The control classes of the key-mapping model, one per control type, with their fields,
// defaults and the Qt properties the editor's QML reads and writes.
//
// Positions are percent of the game area (0-100); -1 marks a secondary point not placed. Key
// pairs are KmmKeyPair ([0] keyboard and mouse, [1] gamepad). Fourteen classes have a
// meta-object of their own; Alias, MouseZoom, SendOriginalKeys, DontForwardKeys, State and
// Callback show QML only KmmControl's showOnOverlay. GUI thread only once published.
#pragma once

#include <type_traits>

#include "kmm/model/KmmModel.h"

// Each control class lists its fields once, in the order its file record is read and written,
// as a macro KMM_FIELDS_<TYPE>(X) of rows; the class expands it with KMM_MEMBER (members with
// their defaults, Qt properties, setters and NOTIFY signals) and the record tables of KmmFields
// with their own X. The rows:
//   X##_PROPERTY(Type, name, Setter, default, "FileKey", absent)
//   X##_PROPERTY_AS(Kind, Type, name, Setter, default, "FileKey", absent)
//   X##_BINDING_PROPERTY(name, Setter, "keyboard default", "FileKey", absent)
//   X##_FIELD(Type, name, default, "FileKey", absent)
//   X##_FIELD_AS(Kind, Type, name, default, "FileKey", absent)
//   X##_BINDING(name, "keyboard default", "FileKey", absent)
//   X##_VIEW_PROPERTY(Type, name, Setter, default)
// A PROPERTY is one the editor's QML reads and writes; a FIELD is only in the file; a BINDING
// is a KmmKeyPair whose gamepad entry starts empty (the QML type is std::vector<QString>); a
// VIEW_PROPERTY is not in the file and writing it is no edit. Kind (a KmmFieldKind) is given
// where the file's value is not read the way the field's C++ type says; absent is what a
// missing key gives (KmmAbsent; kRequired rejects the record). A key the engine reads as
// optional is optional here too, so that what the overlay and the editor show is what plays:
// only a script's Commands, without which the engine refuses the control, is required.

// A Qt property over a public field of the same name: READ gives the field, WRITE (Setter)
// follows the write rule with `marks`, NOTIFY is <name>Changed.
#define KMM_PROPERTY(Type, name, Setter, marks)                                                              \
    Q_PROPERTY(Type name MEMBER name WRITE Setter NOTIFY name##Changed)                                      \
public:                                                                                                      \
    void Setter(const Type& value)                                                                           \
    {                                                                                                        \
        writeProperty(                                                                                       \
            name, value, &std::remove_pointer_t<decltype(this)>::name##Changed, KmmWriteMarks::marks);       \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();

// Of a row's two values only init is used here; fileKey and absent are for the record tables. The
// Tap row for x becomes "double x = 0;" with setX and xChanged, and its 50.0 is dropped. So init
// shapes a new control, while absent shapes one loaded from a record without the key. No argument
// may hold a comma outside parentheses, or the preprocessor splits it in two: a type with two
// template arguments needs an alias first.
#define KMM_MEMBER_PROPERTY(Type, name, Setter, init, fileKey, absent)                                       \
    KMM_PROPERTY(Type, name, Setter, OwnerAndEditor)                                                         \
    Type name = init;
// The kind is dropped, since it changes only how the file's value is read. The member, its setter
// and its signal are the same as for a plain property row.
#define KMM_MEMBER_PROPERTY_AS(kind, Type, name, Setter, init, fileKey, absent)                              \
    KMM_MEMBER_PROPERTY(Type, name, Setter, init, fileKey, absent)
// The Qt property has the type std::vector<QString> while the member stays a KmmKeyPair, so the
// pair must convert both ways. A write hands over the whole value, not one entry: code that
// rebinds the keyboard has to pass the gamepad entry along with it.
#define KMM_MEMBER_BINDING_PROPERTY(name, Setter, keyboard, fileKey, absent)                                 \
    KMM_PROPERTY(std::vector<QString>, name, Setter, OwnerAndEditor)                                         \
    KmmKeyPair name { keyboard, "" };
// Declares a bare member: no setter, no signal and no edit mark, so C++ code that changes it must
// see to those itself. It sets no access either, and takes the one in force where the field list
// is expanded.
#define KMM_MEMBER_FIELD(Type, name, init, fileKey, absent) Type name = init;
// Same member as a plain field row; the kind serves the record tables only.
#define KMM_MEMBER_FIELD_AS(kind, Type, name, init, fileKey, absent) Type name = init;
// Entry 0 starts with the given keyboard key and entry 1, the gamepad's, starts empty. As with the
// other field rows there is no setter, and the access is the one already in force.
#define KMM_MEMBER_BINDING(name, keyboard, fileKey, absent) KmmKeyPair name { keyboard, "" };
// The row has four arguments because there is no file key and no absent value to give. The setter
// passes Nothing as its marks, where the stored properties pass OwnerAndEditor, so moving a row
// between the two forms changes whether a write counts as an edit.
#define KMM_MEMBER_VIEW_PROPERTY(Type, name, Setter, init)                                                   \
    KMM_PROPERTY(Type, name, Setter, Nothing)                                                                \
    Type name = init;

// Every class overrides clone with a copy of itself.
#define KMM_CONTROL_CLONE(Class)                                                                             \
public:                                                                                                      \
    KmmControl* clone(const std::shared_ptr<KmmCfg>& newOwner) const override                                \
    {                                                                                                        \
        return cloneAs(*this, newOwner);                                                                     \
    }

// clang-format off
#define KMM_FIELDS_ALIAS(X)                                                                                  \
    X##_BINDING(keyIn, "", "KeyIn", "")                                                                      \
    X##_BINDING(keyOut, "", "KeyOut", "")

// Has no Q_OBJECT, which is enough while its list holds only binding rows. A property row would
// add a signal and a Qt property, and those need a meta-object of the class's own.
class KmmControlAlias : public KmmControl
{
    // Must stand before the field list: its "public:" is what opens the class. The two binding
    // rows bring no access of their own, so below a plain class head they would be private and out
    // of reach of code outside the class.
    KMM_CONTROL_CLONE(KmmControlAlias)
    KMM_FIELDS_ALIAS(KMM_MEMBER)

public:
    // Explicit, so that a config pointer does not turn into a control by itself where a control is
    // expected. The definition comes from the KMM_CONSTRUCTOR line of the class.
    explicit KmmControlAlias(const std::shared_ptr<KmmCfg>& owner);
};

// A new tap starts at 0, 0 and waits to be placed. A record without X and Y is loaded at 50, 50,
// the middle of the game area. The key has no default in either case.
#define KMM_FIELDS_TAP(X)                                                                                    \
    X##_PROPERTY(double, x, setX, 0, "X", 50.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 50.0)                                                                \
    X##_BINDING_PROPERTY(key, setKey, "", "Key", "")

// Q_OBJECT comes first and leaves the access private; the clone macro after it opens the class
// again. The same order holds in the other classes with a meta-object.
class KmmControlTap : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTap)
    KMM_FIELDS_TAP(KMM_MEMBER)

public:
    explicit KmmControlTap(const std::shared_ptr<KmmCfg>& owner);
};

// New and loaded controls differ in more than their place here: a new one has count 5 and delay
// 100, while a record that lacks the keys gives count 1 and delay 16. Changing a default touches
// new controls only; changing an absent value touches what existing files load as.
#define KMM_FIELDS_TAP_REPEAT(X)                                                                             \
    X##_PROPERTY(double, x, setX, 0, "X", 50.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 50.0)                                                                \
    X##_PROPERTY(int, count, setCount, 5, "Count", 1)                                                        \
    X##_FIELD(int, delay, 100, "Delay", 16)                                                                  \
    X##_PROPERTY(bool, repeatUntilKeyUp, setRepeatUntilKeyUp, true, "RepeatUntilKeyUp", true)                \
    X##_BINDING_PROPERTY(key, setKey, "", "Key", "")

// The delay has no Qt property, so QML that binds to this class finds count and repeatUntilKeyUp
// but not delay. It still goes through the file with the rest of the list.
class KmmControlTapRepeat : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTapRepeat)
    KMM_FIELDS_TAP_REPEAT(KMM_MEMBER)

public:
    explicit KmmControlTapRepeat(const std::shared_ptr<KmmCfg>& owner);
};

// File keys need not match member names: radius is stored as "XRadius", and radius1 and radius2
// follow suit. Renaming a member leaves the file format alone but breaks QML that uses the
// property; renaming a key loses the value in existing files. The W, S, A and D defaults are for
// new pads only: a record without the four direction keys loads them unbound, so a pad made for a
// gamepad stick does not gain keyboard keys by being read.
#define KMM_FIELDS_DPAD(X)                                                                                   \
    X##_PROPERTY(double, x, setX, 0, "X", 20.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 80.0)                                                                \
    X##_PROPERTY(double, radius, setRadius, 8.0, "XRadius", 8.0)                                             \
    X##_PROPERTY(double, radius1, setRadius1, 0, "XRadius1", 0.0)                                            \
    X##_PROPERTY(double, radius2, setRadius2, 0, "XRadius2", 0.0)                                            \
    X##_PROPERTY(double, deadzoneRadius, setDeadzoneRadius, 0, "DeadzoneRadius", 0.0)                        \
    X##_PROPERTY(double, speed, setSpeed, 200.0, "Speed", 200.0)                                             \
    X##_PROPERTY(double, activationSpeed, setActivationSpeed, 0, "ActivationSpeed", 0.0)                     \
    X##_PROPERTY(int, activationTime, setActivationTime, 70, "ActivationTime", 70)                           \
    X##_FIELD(int, tweaks, 0, "Tweaks", 0)                                                                   \
    X##_BINDING_PROPERTY(keyUp, setKeyUp, "W", "KeyUp", "")                                                   \
    X##_BINDING_PROPERTY(keyDown, setKeyDown, "S", "KeyDown", "")                                             \
    X##_BINDING_PROPERTY(keyLeft, setKeyLeft, "A", "KeyLeft", "")                                             \
    X##_BINDING_PROPERTY(keyRight, setKeyRight, "D", "KeyRight", "")                                          \
    X##_BINDING_PROPERTY(keySpeedModifier1, setKeySpeedModifier1, "", "KeySpeedModifier1", "")               \
    X##_BINDING_PROPERTY(keySpeedModifier2, setKeySpeedModifier2, "", "KeySpeedModifier2", "")               \
    X##_PROPERTY(QString, gamepadStick, setGamepadStick, {}, "GamepadStick", "")                             \
    X##_PROPERTY(QString, dpadTitle, setDpadTitle, {}, "DpadTitle", "")

// gamepadStick and dpadTitle are plain strings, not key pairs, so the stick has one value with no
// keyboard counterpart. tweaks is a field here, kept through load and save without a Qt property.
class KmmControlDpad : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlDpad)
    KMM_FIELDS_DPAD(KMM_MEMBER)

public:
    explicit KmmControlDpad(const std::shared_ptr<KmmCfg>& owner);
};

// Two points instead of one. In a record without them the swipe runs from 50, 70 to 50, 30, so it
// is vertical and 40 percent of the area's height long. A new control has both points at 0, 0, a
// swipe of no length until they are placed.
#define KMM_FIELDS_SWIPE(X)                                                                                  \
    X##_PROPERTY(double, x1, setX1, 0, "X1", 50.0)                                                             \
    X##_PROPERTY(double, y1, setY1, 0, "Y1", 70.0)                                                             \
    X##_PROPERTY(double, x2, setX2, 0, "X2", 50.0)                                                             \
    X##_PROPERTY(double, y2, setY2, 0, "Y2", 30.0)                                                             \
    X##_PROPERTY(double, speed, setSpeed, 200.0, "Speed", 200.0)                                             \
    X##_PROPERTY(bool, hold, setHold, false, "Hold", false)                                                  \
    X##_BINDING_PROPERTY(key, setKey, "", "Key", "")

// There is no x or y here: code that handles controls in general cannot count on those two names
// and has to know the swipe's x1, y1, x2 and y2.
class KmmControlSwipe : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlSwipe)
    KMM_FIELDS_SWIPE(KMM_MEMBER)

public:
    explicit KmmControlSwipe(const std::shared_ptr<KmmCfg>& owner);
};

// In every row the default equals the absent value, so an empty record loads as a new control
// does. A field may be called override because C++ treats that word specially only after a
// function's declarator; here it is an ordinary name.
#define KMM_FIELDS_SCROLL(X)                                                                                 \
    X##_PROPERTY(double, x, setX, 0, "X", 0.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 0.0)                                                                \
    X##_PROPERTY(double, speed, setSpeed, 100.0, "Speed", 100.0)                                             \
    X##_PROPERTY(double, amplitude, setAmplitude, 20.0, "Amplitude", 20.0)                                   \
    X##_PROPERTY(bool, override, setOverride, true, "Override", true)

// Has no key pair in its list, so code that walks a control's bindings finds none of this class's
// own.
class KmmControlScroll : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlScroll)
    KMM_FIELDS_SCROLL(KMM_MEMBER)

public:
    explicit KmmControlScroll(const std::shared_ptr<KmmCfg>& owner);
};

// The look-around and left-button points start at -1 and also load as -1, so a missing pair stays
// unplaced instead of landing in the corner at 0, 0. The main point differs: 0, 0 when new, 50, 50
// when absent. Of the keys, F1 for keyStartStop is given to new controls only, while Alt for
// keySuspend also fills in for a missing key. So a record that wants no suspend key must store an
// empty one rather than leave it out.
#define KMM_FIELDS_PAN(X)                                                                                    \
    X##_PROPERTY(double, x, setX, 0, "X", 50.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 50.0)                                                                \
    X##_PROPERTY(double, lookAroundX, setLookAroundX, -1, "LookAroundX", -1.0)                               \
    X##_PROPERTY(double, lookAroundY, setLookAroundY, -1, "LookAroundY", -1.0)                               \
    X##_PROPERTY(double, lButtonX, setLButtonX, -1, "LButtonX", -1.0)                                        \
    X##_PROPERTY(double, lButtonY, setLButtonY, -1, "LButtonY", -1.0)                                        \
    X##_PROPERTY(double, sensitivity, setSensitivity, 1.0, "Sensitivity", 1.0)                               \
    X##_PROPERTY(double, sensitivityRatioY, setSensitivityRatioY, 1.0, "SensitivityRatioY", 1.0)             \
    X##_FIELD(double, gamepadSensitivity, 1.0, "GamepadSensitivity", 1.0)                                    \
    X##_PROPERTY(int, tweaks, setTweaks, 0, "Tweaks", 0)                                                     \
    X##_PROPERTY(bool, isLookAroundEnabled, setIsLookAroundEnabled, false, "IsLookAroundEnabled", false)     \
    X##_PROPERTY(bool, isShootOnClickEnabled, setIsShootOnClickEnabled, false, "IsShootOnClickEnabled", false) \
    X##_PROPERTY(bool, mouseAcceleration, setMouseAcceleration, false, "MouseAcceleration", false)           \
    X##_BINDING_PROPERTY(keyStartStop, setKeyStartStop, "F1", "KeyStartStop", "")                             \
    X##_BINDING_PROPERTY(keySuspend, setKeySuspend, "Alt", "KeySuspend", "Alt")                              \
    X##_BINDING_PROPERTY(keyLookAround, setKeyLookAround, "", "KeyLookAround", "")                           \
    X##_PROPERTY(QString, keyAction, setKeyAction, QStringLiteral("MouseLButton"), "KeyAction", "MouseLButton") \
    X##_PROPERTY(QString, gamepadStick, setGamepadStick, {}, "GamepadStick", "")                             \
    X##_FIELD(QString, lButtonXExpr, {}, "LButtonXExpr", "")                                                 \
    X##_FIELD(QString, lButtonYExpr, {}, "LButtonYExpr", "")                                                 \
    X##_FIELD(QString, lButtonXOverlayOffset, {}, "LButtonXOverlayOffset", "")                               \
    X##_FIELD(QString, lButtonYOverlayOffset, {}, "LButtonYOverlayOffset", "")                               \
    X##_FIELD(QString, lButtonShowOnOverlayExpr, {}, "LButtonShowOnOverlayExpr", "")                         \
    X##_FIELD(QString, lookAroundXExpr, {}, "LookAroundXExpr", "")                                           \
    X##_FIELD(QString, lookAroundYExpr, {}, "LookAroundYExpr", "")                                           \
    X##_FIELD(QString, lookAroundXOverlayOffset, {}, "LookAroundXOverlayOffset", "")                         \
    X##_FIELD(QString, lookAroundYOverlayOffset, {}, "LookAroundYOverlayOffset", "")                         \
    X##_FIELD(QString, lookAroundShowOnOverlayExpr, {}, "LookAroundShowOnOverlayExpr", "")

// keyAction is a single string, unlike the three key pairs, and so has no gamepad entry. The Expr
// and OverlayOffset fields are kept as the text found in the file; nothing in this class works
// them out. They and gamepadSensitivity have no Qt property, though sensitivity has one.
class KmmControlPan : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlPan)
    KMM_FIELDS_PAN(KMM_MEMBER)

public:
    explicit KmmControlPan(const std::shared_ptr<KmmCfg>& owner);
};

// Each default equals its absent value, so leaving a key out means the same as a new control. That
// includes the keys: a record without KeyClock and KeyAntiClock gets X and Z, not an unbound
// control. The speed is an int here, where the dpad and the swipe use a double, and radius is
// again stored as "XRadius".
#define KMM_FIELDS_ROTATE(X)                                                                                 \
    X##_PROPERTY(double, x, setX, 0, "X", 0.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 0.0)                                                                \
    X##_PROPERTY(double, radius, setRadius, 6.0, "XRadius", 6.0)                                             \
    X##_PROPERTY(double, startingAngle, setStartingAngle, 90.0, "StartingAngle", 90.0)                       \
    X##_PROPERTY(int, speed, setSpeed, 60, "Speed", 60)                                                      \
    X##_PROPERTY(int, activationTime, setActivationTime, 100, "ActivationTime", 100)                         \
    X##_PROPERTY(int, tweaks, setTweaks, 1, "Tweaks", 1)                                                     \
    X##_BINDING_PROPERTY(keyClock, setKeyClock, "X", "KeyClock", "X")                                        \
    X##_BINDING_PROPERTY(keyAntiClock, setKeyAntiClock, "Z", "KeyAntiClock", "Z")

// Unlike in the dpad, tweaks is a property here and starts at 1, so the editor's QML can write it
// and such a write counts as an edit.
class KmmControlRotate : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlRotate)
    KMM_FIELDS_ROTATE(KMM_MEMBER)

public:
    explicit KmmControlRotate(const std::shared_ptr<KmmCfg>& owner);
};

// x and y are the editor item's position, derived by the editor from the two points; they are
// not stored in the file, and writing them is no edit.
#define KMM_FIELDS_ZOOM(X)                                                                                   \
    X##_VIEW_PROPERTY(double, x, setX, 0)                                                                    \
    X##_VIEW_PROPERTY(double, y, setY, 0)                                                                    \
    X##_PROPERTY(double, x1, setX1, -1, "X1", -1.0)                                                          \
    X##_PROPERTY(double, y1, setY1, -1, "Y1", -1.0)                                                          \
    X##_PROPERTY(double, x2, setX2, -1, "X2", -1.0)                                                          \
    X##_PROPERTY(double, y2, setY2, -1, "Y2", -1.0)                                                          \
    X##_PROPERTY(double, speed, setSpeed, 1.0, "Speed", 1.0)                                                 \
    X##_PROPERTY(double, amplitude, setAmplitude, 20.0, "Amplitude", 20.0)                                   \
    X##_PROPERTY(double, acceleration, setAcceleration, 1.0, "Acceleration", 1.0)                            \
    X##_PROPERTY(int, mode, setMode, 0, "Mode", 0)                                                           \
    X##_FIELD(int, tweaks, 0, "Tweaks", 0)                                                                   \
    X##_PROPERTY(int, resetDelay, setResetDelay, 75, "ResetDelay", 75)                                       \
    X##_PROPERTY(bool, override, setOverride, true, "Override", true)                                        \
    X##_BINDING_PROPERTY(keyIn, setKeyIn, "OemPlus", "KeyIn", "OemPlus")                                     \
    X##_BINDING_PROPERTY(keyOut, setKeyOut, "OemMinus", "KeyOut", "OemMinus")                                \
    X##_FIELD(QString, keyWheel, {}, "KeyWheel", "")                                                         \
    X##_BINDING_PROPERTY(keyModifier, setKeyModifier, "", "KeyModifier", "")

// The two points start unplaced at -1 and also load as -1, so code that derives x and y has to
// handle points that are not there yet. As x and y are never stored, a loaded control has them at
// 0 until they are derived again. keyIn and keyOut fall back to OemPlus and OemMinus when missing;
// keyModifier falls back to none. keyWheel is a single string for the file only.
class KmmControlZoom : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlZoom)
    KMM_FIELDS_ZOOM(KMM_MEMBER)

public:
    explicit KmmControlZoom(const std::shared_ptr<KmmCfg>& owner);
};

// Made of field and binding rows only, so nothing in it gets a setter or a signal. Each default
// equals its absent value. The numbers are not those of Zoom: speed is 40 instead of 1, amplitude
// 25 instead of 20, and missing points load as 0, not as the -1 of an unplaced one.
#define KMM_FIELDS_MOUSE_ZOOM(X)                                                                             \
    X##_FIELD(double, x1, 0, "X1", 0.0)                                                                      \
    X##_FIELD(double, y1, 0, "Y1", 0.0)                                                                      \
    X##_FIELD(double, x2, 0, "X2", 0.0)                                                                      \
    X##_FIELD(double, y2, 0, "Y2", 0.0)                                                                      \
    X##_FIELD(double, speed, 40.0, "Speed", 40.0)                                                            \
    X##_FIELD(double, amplitude, 25.0, "Amplitude", 25.0)                                                    \
    X##_FIELD(bool, override, true, "Override", true)                                                        \
    X##_BINDING(key, "", "Key", "")                                                                          \
    X##_BINDING(keyModifier, "", "KeyModifier", "")

// A class of its own beside KmmControlZoom, not derived from it: a change to one field list does
// not reach the other, even where the names are the same.
class KmmControlMouseZoom : public KmmControl
{
    // Without the "public:" this brings, the fields below would be private, since none of the rows
    // in the list sets an access.
    KMM_CONTROL_CLONE(KmmControlMouseZoom)
    KMM_FIELDS_MOUSE_ZOOM(KMM_MEMBER)

public:
    explicit KmmControlMouseZoom(const std::shared_ptr<KmmCfg>& owner);
};

// A new tilt has maxAngle 20 and speed 90, while a record without these keys loads both as 45. The
// arrow keys work the same way: bound in a new control, unbound when the record leaves them out.
// The radius is stored as "Radius" here, not as the "XRadius" of the dpad, so the key cannot be
// copied from one list to the other.
#define KMM_FIELDS_TILT(X)                                                                                   \
    X##_PROPERTY(double, x, setX, 0, "X", 0.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 0.0)                                                                \
    X##_PROPERTY(double, radius, setRadius, 10.0, "Radius", 10.0)                                            \
    X##_PROPERTY(double, maxAngle, setMaxAngle, 20.0, "MaxAngle", 45.0)                                      \
    X##_PROPERTY(double, speed, setSpeed, 90.0, "Speed", 45.0)                                               \
    X##_PROPERTY(bool, autoReset, setAutoReset, true, "AutoReset", true)                                     \
    X##_BINDING_PROPERTY(keyUp, setKeyUp, "Up", "KeyUp", "")                                                 \
    X##_BINDING_PROPERTY(keyDown, setKeyDown, "Down", "KeyDown", "")                                         \
    X##_BINDING_PROPERTY(keyLeft, setKeyLeft, "Left", "KeyLeft", "")                                         \
    X##_BINDING_PROPERTY(keyRight, setKeyRight, "Right", "KeyRight", "")

// All of its rows are properties, so the whole of its own list can be read and written from QML,
// and each write through a setter counts as an edit.
class KmmControlTilt : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlTilt)
    KMM_FIELDS_TILT(KMM_MEMBER)

public:
    explicit KmmControlTilt(const std::shared_ptr<KmmCfg>& owner);
};

// The origin and cancel points are unplaced at -1 both when new and when absent, while the main
// point goes from 0, 0 when new to 20, 80 when absent. MouseRButton also fills in for a missing
// KeyMove, so a loaded control has a move key unless the record stores an empty one.
#define KMM_FIELDS_MOBA_DPAD(X)                                                                              \
    X##_PROPERTY(double, x, setX, 0, "X", 20.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 80.0)                                                                \
    X##_PROPERTY(double, originX, setOriginX, -1, "OriginX", -1.0)                                           \
    X##_PROPERTY(double, originY, setOriginY, -1, "OriginY", -1.0)                                           \
    X##_PROPERTY(double, cancelX, setCancelX, -1, "CancelX", -1.0)                                           \
    X##_PROPERTY(double, cancelY, setCancelY, -1, "CancelY", -1.0)                                           \
    X##_PROPERTY(double, radius, setRadius, 6.0, "XRadius", 6.0)                                             \
    X##_PROPERTY(double, speed, setSpeed, 200.0, "Speed", 200.0)                                             \
    X##_PROPERTY(double, charSpeed, setCharSpeed, 10.0, "CharSpeed", 10.0)                                   \
    X##_PROPERTY(bool, isCancelSkillEnabled, setIsCancelSkillEnabled, false, "IsCancelSkillEnabled", false)  \
    X##_PROPERTY(QString, keyMove, setKeyMove, QStringLiteral("MouseRButton"), "KeyMove", "MouseRButton")    \
    X##_BINDING_PROPERTY(keyCancel, setKeyCancel, "", "KeyCancel", "")                                       \
    X##_FIELD(QString, originXExpr, {}, "OriginXExpr", "")                                                   \
    X##_FIELD(QString, originYExpr, {}, "OriginYExpr", "")                                                   \
    X##_FIELD(QString, cancelXExpr, {}, "CancelXExpr", "")                                                   \
    X##_FIELD(QString, cancelYExpr, {}, "CancelYExpr", "")                                                   \
    X##_FIELD(QString, cancelXOverlayOffset, {}, "CancelXOverlayOffset", "")                                 \
    X##_FIELD(QString, cancelYOverlayOffset, {}, "CancelYOverlayOffset", "")                                 \
    X##_FIELD(QString, cancelShowOnOverlayExpr, {}, "CancelShowOnOverlayExpr", "")

// isCancelSkillEnabled is stored apart from the cancel point: neither setter touches the other
// value, so the switch can be on while cancelX and cancelY are still -1. keyMove is one string,
// keyCancel a pair. The expression and offset strings are for the file only.
class KmmControlMOBADpad : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlMOBADpad)
    KMM_FIELDS_MOBA_DPAD(KMM_MEMBER)

public:
    explicit KmmControlMOBADpad(const std::shared_ptr<KmmCfg>& owner);
};

// The origin starts and loads at 50, 50, where the MOBA dpad has -1, so a skill has an origin from
// the start. The cancel point is still unplaced at -1. The dead zone's key is "DeadZoneRadius"
// with a capital Z, while the dpad's is "DeadzoneRadius"; the two spellings belong to the file
// format and must stay as they are. A missing position loads as 80, 60.
#define KMM_FIELDS_MOBA_SKILL(X)                                                                             \
    X##_PROPERTY(double, x, setX, 0, "X", 80.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 60.0)                                                                \
    X##_PROPERTY(double, originX, setOriginX, 50.0, "OriginX", 50.0)                                         \
    X##_PROPERTY(double, originY, setOriginY, 50.0, "OriginY", 50.0)                                         \
    X##_PROPERTY(double, cancelX, setCancelX, -1, "CancelX", -1.0)                                           \
    X##_PROPERTY(double, cancelY, setCancelY, -1, "CancelY", -1.0)                                           \
    X##_FIELD(double, yAxisRatio, 0, "YAxisRatio", 0.0)                                                      \
    X##_PROPERTY(double, radius, setRadius, 8.0, "XRadius", 8.0)                                             \
    X##_PROPERTY(double, deadzoneRadius, setDeadzoneRadius, 0, "DeadZoneRadius", 0.0)                        \
    X##_PROPERTY(double, speed, setSpeed, 200.0, "Speed", 200.0)                                             \
    X##_PROPERTY(double, cancelSpeed, setCancelSpeed, 200.0, "CancelSpeed", 200.0)                           \
    X##_PROPERTY(double, minSwipeRadius, setMinSwipeRadius, 0, "MinSwipeRadius", 0.0)                        \
    X##_FIELD(int, tweaks, 0, "Tweaks", 0)                                                                   \
    X##_FIELD(int, noCancelOnSwitch, 0, "NoCancelOnSwitch", 0)                                               \
    X##_FIELD(int, noCancelTime, 0, "NoCancelTime", 0)                                                       \
    X##_FIELD(int, minSkillTime, 0, "MinSkillTime", 0)                                                       \
    X##_FIELD(int, minSkillHoldTime, 0, "MinSkillHoldTime", 0)                                               \
    X##_PROPERTY(bool, isCancelSkillEnabled, setIsCancelSkillEnabled, false, "IsCancelSkillEnabled", false)  \
    X##_FIELD(bool, autoAttack, false, "AutoAttack", false)                                                  \
    X##_PROPERTY(bool, stopMOBADpad, setStopMOBADpad, false, "StopMOBADpad", false)                          \
    X##_PROPERTY(bool, autocastEnabled, setAutocastEnabled, true, "AutocastEnabled", true)                   \
    X##_PROPERTY(bool, advancedMode, setAdvancedMode, true, "AdvancedMode", true)                            \
    X##_BINDING_PROPERTY(keyActivate, setKeyActivate, "", "KeyActivate", "")                                 \
    X##_BINDING_PROPERTY(keyAutocastToggle, setKeyAutocastToggle, "", "KeyAutocastToggle", "")               \
    X##_BINDING_PROPERTY(keyCancel, setKeyCancel, "", "KeyCancel", "")                                       \
    X##_PROPERTY(QString, gamepadStick, setGamepadStick, {}, "GamepadStick", "")                             \
    X##_FIELD(QString, originXExpr, {}, "OriginXExpr", "")                                                   \
    X##_FIELD(QString, originYExpr, {}, "OriginYExpr", "")                                                   \
    X##_FIELD(QString, cancelXExpr, {}, "CancelXExpr", "")                                                   \
    X##_FIELD(QString, cancelYExpr, {}, "CancelYExpr", "")                                                   \
    X##_FIELD(QString, cancelXOverlayOffset, {}, "CancelXOverlayOffset", "")                                 \
    X##_FIELD(QString, cancelYOverlayOffset, {}, "CancelYOverlayOffset", "")                                 \
    X##_FIELD(QString, cancelShowOnOverlayExpr, {}, "CancelShowOnOverlayExpr", "")                           \
    X##_FIELD(std::vector<double>, extraData, {}, "ExtraData", 0)

// Several rows have no Qt property, among them the timing values, autoAttack and extraData. They
// come from the file and go back to it, and a clone has to carry them too, or a save of the
// editing copy would lose them. noCancelOnSwitch is an int, not a bool, and keeps the number the
// file gives.
class KmmControlMOBASkill : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlMOBASkill)
    KMM_FIELDS_MOBA_SKILL(KMM_MEMBER)

public:
    explicit KmmControlMOBASkill(const std::shared_ptr<KmmCfg>& owner);
};

// One string, empty by default and when absent. It has no Qt property, but being listed keeps the
// text through a load and a save.
#define KMM_FIELDS_SEND_ORIGINAL_KEYS(X)                                                                     \
    X##_FIELD(QString, comments, {}, "Comments", "")

// No Q_OBJECT is needed, as the one field has neither a setter nor a signal.
class KmmControlSendOriginalKeys : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlSendOriginalKeys)
    KMM_FIELDS_SEND_ORIGINAL_KEYS(KMM_MEMBER)

public:
    explicit KmmControlSendOriginalKeys(const std::shared_ptr<KmmCfg>& owner);
};

// Has no field list because it has no fields of its own: what sets it apart is its type id, and
// the rest of its state is KmmControl's. It still needs its own clone, so that a copy keeps this
// class.
class KmmControlDontForwardKeys : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlDontForwardKeys)

public:
    explicit KmmControlDontForwardKeys(const std::shared_ptr<KmmCfg>& owner);
};

// Each default equals its absent value, keys included. That is the difference from the tilt, which
// has the same four arrow keys in a new control: a free look record without KeyUp still answers to
// Up, while a tilt record without it has no such key.
#define KMM_FIELDS_FREE_LOOK(X)                                                                              \
    X##_PROPERTY(double, x, setX, 0, "X", 0.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 0.0)                                                                \
    X##_PROPERTY(double, sensitivity, setSensitivity, 1.0, "Sensitivity", 1.0)                               \
    X##_PROPERTY(double, speed, setSpeed, 20.0, "Speed", 20.0)                                               \
    X##_PROPERTY(int, deviceType, setDeviceType, 0, "DeviceType", 0)                                         \
    X##_PROPERTY(int, delay, setDelay, 50, "Delay", 50)                                                      \
    X##_PROPERTY(bool, mouseAcceleration, setMouseAcceleration, false, "MouseAcceleration", false)           \
    X##_BINDING_PROPERTY(key, setKey, "V", "Key", "V")                                                       \
    X##_BINDING_PROPERTY(keyUp, setKeyUp, "Up", "KeyUp", "Up")                                               \
    X##_BINDING_PROPERTY(keyDown, setKeyDown, "Down", "KeyDown", "Down")                                     \
    X##_BINDING_PROPERTY(keyLeft, setKeyLeft, "Left", "KeyLeft", "Left")                                     \
    X##_BINDING_PROPERTY(keyRight, setKeyRight, "Right", "KeyRight", "Right")

// deviceType is a plain int with no range kept here: the setter takes whatever number is written,
// and 0 is the value of a new control.
class KmmControlFreeLook : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlFreeLook)
    KMM_FIELDS_FREE_LOOK(KMM_MEMBER)

public:
    explicit KmmControlFreeLook(const std::shared_ptr<KmmCfg>& owner);
};

// The delay names its kind because its number is not read the way other int fields are; as a plain
// field row it would load by the common int rule. The model is "Modifier" both when new and when
// absent, so it is empty only if a record says so.
#define KMM_FIELDS_STATE(X)                                                                                  \
    X##_FIELD(double, x, 0, "X", 0.0)                                                                         \
    X##_FIELD(double, y, 0, "Y", 0.0)                                                                         \
    X##_FIELD_AS(IntTruncated, int, delay, 0, "Delay", 0)                                                    \
    X##_BINDING(key, "", "Key", "")                                                                          \
    X##_FIELD(QString, name, {}, "Name", "")                                                                 \
    X##_FIELD(QString, model, QStringLiteral("Modifier"), "Model", "Modifier")

// Its x, y and key are fields, not properties as in the tap, so QML code written for a tap's
// position or key does not work on this class.
class KmmControlState : public KmmControl
{
    KMM_CONTROL_CLONE(KmmControlState)
    KMM_FIELDS_STATE(KMM_MEMBER)

public:
    explicit KmmControlState(const std::shared_ptr<KmmCfg>& owner);
};

// commands: one script line per entry, any number of entries.
#define KMM_FIELDS_SCRIPT(X)                                                                                 \
    X##_PROPERTY(double, x, setX, 0, "X", 0.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 0.0)                                                                \
    X##_BINDING_PROPERTY(key, setKey, "", "Key", "")                                                         \
    X##_PROPERTY_AS(Strings, std::vector<QString>, commands, setCommands, {}, "Commands", kRequired)

// A new script has an empty list of commands, but a record without the "Commands" key is rejected
// instead of loaded with an empty list. So a save has to write the key. QML sets the commands as
// one list: changing a single line means passing all lines again through setCommands.
class KmmControlScript : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlScript)
    KMM_FIELDS_SCRIPT(KMM_MEMBER)

public:
    explicit KmmControlScript(const std::shared_ptr<KmmCfg>& owner);
};

// Only the position differs between a new control, at 0, 0, and a record without X and Y, at 50,
// 50. The velocities, margins, times and the switch have equal default and absent values.
#define KMM_FIELDS_EDGE_SCROLL(X)                                                                            \
    X##_PROPERTY(double, x, setX, 0, "X", 50.0)                                                                \
    X##_PROPERTY(double, y, setY, 0, "Y", 50.0)                                                                \
    X##_PROPERTY(double, xVelocity, setXVelocity, 100.0, "XVelocity", 100.0)                                 \
    X##_PROPERTY(double, yVelocity, setYVelocity, 100.0, "YVelocity", 100.0)                                 \
    X##_PROPERTY(double, xActiveMargin, setXActiveMargin, 3.0, "XActiveMargin", 3.0)                         \
    X##_PROPERTY(double, yActiveMargin, setYActiveMargin, 3.0, "YActiveMargin", 3.0)                         \
    X##_PROPERTY(double, speedUpFactor, setSpeedUpFactor, 2.0, "SpeedUpFactor", 2.0)                         \
    X##_PROPERTY(int, resetDelay, setResetDelay, 150, "ResetDelay", 150)                                     \
    X##_PROPERTY(int, speedUpWaitTime, setSpeedUpWaitTime, 200, "SpeedUpWaitTime", 200)                      \
    X##_PROPERTY(bool, edgeScrollEnabled, setEdgeScrollEnabled, true, "EdgeScrollEnabled", true)

// Horizontal and vertical values are kept apart, so code that changes a margin or a velocity for
// both directions has to call two setters, and each sends its own signal.
class KmmControlEdgeScroll : public KmmControl
{
    Q_OBJECT
    KMM_CONTROL_CLONE(KmmControlEdgeScroll)
    KMM_FIELDS_EDGE_SCROLL(KMM_MEMBER)

public:
    explicit KmmControlEdgeScroll(const std::shared_ptr<KmmCfg>& owner);
};

// A missing position loads as 50, 50, though a new control starts at 0, 0. Both strings are empty
// by default and when absent, so code that uses them has to expect an empty id or action.
#define KMM_FIELDS_CALLBACK(X)                                                                               \
    X##_FIELD(double, x, 0, "X", 50.0)                                                                         \
    X##_FIELD(double, y, 0, "Y", 50.0)                                                                         \
    X##_FIELD(QString, id, {}, "Id", "")                                                                     \
    X##_FIELD(QString, action, {}, "Action", "")

// Without a meta-object of its own it cannot take a property row. To let QML edit the action, the
// class needs Q_OBJECT and the row has to become a property with a setter.
class KmmControlCallback : public KmmControl
{
    // Placed before the field list for its "public:", as the plain field rows would otherwise be
    // private.
    KMM_CONTROL_CLONE(KmmControlCallback)
    KMM_FIELDS_CALLBACK(KMM_MEMBER)

public:
    explicit KmmControlCallback(const std::shared_ptr<KmmCfg>& owner);
};

// clang-format on

// A record of a type only the engine reads; its fileObject is written back as it was.
class KmmControlEngineOnly : public KmmControl
{
    // There is no field list, so the contents live only in the record that KmmControl holds. A
    // clone has to carry that record along, or saving the copy would lose the control's data.
    KMM_CONTROL_CLONE(KmmControlEngineOnly)

public:
    // The caller passes the type name because the engine-only id is outside the type table, where
    // kmmControlTypeName gives null. For the same reason kmmNewControl cannot make this class;
    // code that meets such a record has to construct it directly.
    KmmControlEngineOnly(const QString& typeName, const std::shared_ptr<KmmCfg>& owner);
};

// The type name of a control type id ("Tap"), the engine's name of the same type; null for an id
// outside the type table (7, 8, above 21 and the engine-only id).
const char* kmmControlTypeName(int type);
// A new control of the type with its class's defaults, owned by the caller; null for an id
// outside the table.
KmmControl* kmmNewControl(int type, const std::shared_ptr<KmmCfg>& owner);
