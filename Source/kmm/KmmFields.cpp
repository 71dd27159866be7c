// The record tables of the 20 control types and the common keys.
#include "kmm/KmmFields.h"

#include <cstring>

namespace
{

// Ties each key of a control in the file to a C++ member, with the kind of its value and what a
// missing key means. field turns a member pointer into such a row, and makeFormats gathers the
// rows into one table that is built once and shared. Lookups go from a type number to its format.
// The rows' accessors cast without a check, so a control must first pass kmmTypeFormatOf, which
// compares its class with its type number. The gamepad and one-key questions at the end work on
// the same key names.
template <auto Member> struct MemberOf;
// Splits a member pointer into the class and the value type. The primary template has no body, so
// a template argument that is not a member pointer fails to compile. For an inherited member,
// Class is the base that declares it, not the class written before the double colon.
template <typename C, typename T, T C::*Member> struct MemberOf<Member> {
    using Class = C;
    using Type = T;
};

// The address of one member inside a control, with its type erased. Each instantiation is an
// ordinary function of the same signature, which lets rows for doubles, texts and bindings sit in
// one vector. Whoever uses the pointer must cast it back to the type that the row's kind stands
// for.
template <auto Member> void* fieldAt(KmmControl& control)
{
    using Class = typename MemberOf<Member>::Class;
    // The downcast is unchecked: on a control of another class this is undefined behaviour, so the
    // class must be known beforehand. For the common fields Class is KmmControl itself and the
    // cast changes nothing.
    return &(static_cast<Class&>(control).*Member);
}

// The default kind for a member's type, worked out at compile time: a double gives Number, a
// KmmKeyPair gives Binding.
template <typename T> constexpr KmmFieldKind kindOf()
{
    // The branches compare exact types, with no conversions. The last one takes whatever is left,
    // so a member of a new type needs its own branch above it, or its rows become Texts.
    if constexpr (std::is_same_v<T, double>)
        return KmmFieldKind::Number;
    else if constexpr (std::is_same_v<T, int>)
        return KmmFieldKind::Int;
    else if constexpr (std::is_same_v<T, bool>)
        return KmmFieldKind::Bool;
    else if constexpr (std::is_same_v<T, QString>)
        return KmmFieldKind::String;
    else if constexpr (std::is_same_v<T, KmmKeyPair>)
        return KmmFieldKind::Binding;
    else if constexpr (std::is_same_v<T, std::vector<double>>)
        return KmmFieldKind::Numbers;
    else
        return KmmFieldKind::Texts;
}

// The only kinds whose C++ type another kind shares.
template <typename T> constexpr bool fits(KmmFieldKind kind)
{
    // kindOf turns an int into Int, so this kind applies only where a row asks for it by name, as
    // the Delay of State does.
    if (kind == KmmFieldKind::IntTruncated)
        return std::is_same_v<T, int>;
    // In the same way a vector of QString is Texts by default, and the Commands of Script name
    // Strings explicitly.
    if (kind == KmmFieldKind::Strings)
        return std::is_same_v<T, std::vector<QString>>;
    // Every other kind has to be the deduced one: naming Number for an int member is rejected.
    return kind == kindOf<T>();
}

// Makes one table row. The kind follows from the member's type unless the caller names another, so
// a plain row needs only the member, its key and its absent value. The key is kept as a pointer
// and must live as long as the row, which string literals do.
template <auto Member, KmmFieldKind Kind = kindOf<typename MemberOf<Member>::Type>()>
KmmField field(const char* key, KmmAbsent absent)
{
    // The kind is all that later tells readers what the untyped pointer from fieldAt points to. A
    // wrong kind would make them read one type as another, so it is stopped at compile time.
    static_assert(fits<typename MemberOf<Member>::Type>(Kind), "key kind does not fit the field");
    return { key, Kind, absent, &fieldAt<Member> };
}

// Tells by the object's real class, not by its type number. A class derived from C passes too,
// which is fine for fieldAt, since the cast to C holds for it as well.
template <typename C> bool isInstance(const KmmControl& control)
{
    // The pointer form gives null on a mismatch, where a cast to a reference would throw.
    return dynamic_cast<const C*>(&control) != nullptr;
}

// Marks a key that has no fallback. A Swipe without Speed takes 200, while one without X1 has no
// value to take.
constexpr KmmAbsent kRequired = KmmAbsent::requiredKey();

// Each entry holds the type number, the class check, the key rows and the keys that can carry a
// gamepad binding. A gamepad key must match a row of its own entry, after any "_alt1" is cut off,
// or it never counts as set. Spelling is per type and matters, since findField compares case: Dpad
// has "DeadzoneRadius" but MOBASkill "DeadZoneRadius", and the radius is "XRadius" for Rotate but
// "Radius" for Tilt. Defaults differ as well: Speed falls back to 200 for Dpad and to 100 for
// Scroll.
std::vector<KmmTypeFormat> makeFormats()
{
    using Tap = KmmControlTap;
    using TapRepeat = KmmControlTapRepeat;
    using Dpad = KmmControlDpad;
    using Swipe = KmmControlSwipe;
    using Scroll = KmmControlScroll;
    using Pan = KmmControlPan;
    using Rotate = KmmControlRotate;
    using Zoom = KmmControlZoom;
    using MouseZoom = KmmControlMouseZoom;
    using Tilt = KmmControlTilt;
    using MOBADpad = KmmControlMOBADpad;
    using MOBASkill = KmmControlMOBASkill;
    using FreeLook = KmmControlFreeLook;
    using State = KmmControlState;
    using Script = KmmControlScript;
    using SendOriginalKeys = KmmControlSendOriginalKeys;
    using Alias = KmmControlAlias;
    using EdgeScroll = KmmControlEdgeScroll;
    using Callback = KmmControlCallback;
    // clang-format off
    return {
        { KMM_CONTROL_TAP, isInstance<Tap>, {
            field<&Tap::x>("X", kRequired), field<&Tap::y>("Y", kRequired),
            field<&Tap::key>("Key", ""),
        }, { "Key_alt1" } },
        { KMM_CONTROL_TAP_REPEAT, isInstance<TapRepeat>, {
            field<&TapRepeat::x>("X", kRequired), field<&TapRepeat::y>("Y", kRequired),
            field<&TapRepeat::count>("Count", 1),
            field<&TapRepeat::delay>("Delay", 16),
            field<&TapRepeat::repeatUntilKeyUp>("RepeatUntilKeyUp", true),
            field<&TapRepeat::key>("Key", ""),
        }, { "Key_alt1" } },
        { KMM_CONTROL_DPAD, isInstance<Dpad>, {
            field<&Dpad::x>("X", kRequired), field<&Dpad::y>("Y", kRequired),
            field<&Dpad::radius>("XRadius", 8.0),
            field<&Dpad::radius1>("XRadius1", 0.0),
            field<&Dpad::radius2>("XRadius2", 0.0),
            field<&Dpad::deadzoneRadius>("DeadzoneRadius", 0.0),
            field<&Dpad::speed>("Speed", 200.0),
            field<&Dpad::activationSpeed>("ActivationSpeed", 0.0),
            field<&Dpad::activationTime>("ActivationTime", 70),
            field<&Dpad::tweaks>("Tweaks", 0),
            field<&Dpad::keyUp>("KeyUp", kRequired),
            field<&Dpad::keyDown>("KeyDown", kRequired),
            field<&Dpad::keyLeft>("KeyLeft", kRequired),
            field<&Dpad::keyRight>("KeyRight", kRequired),
            field<&Dpad::keySpeedModifier1>("KeySpeedModifier1", ""),
            field<&Dpad::keySpeedModifier2>("KeySpeedModifier2", ""),
            field<&Dpad::gamepadStick>("GamepadStick", ""),
            field<&Dpad::dpadTitle>("DpadTitle", ""),
        }, { "KeyUp_alt1", "KeyDown_alt1", "KeyLeft_alt1", "KeyRight_alt1", "GamepadStick" } },
        { KMM_CONTROL_SWIPE, isInstance<Swipe>, {
            field<&Swipe::x1>("X1", kRequired), field<&Swipe::y1>("Y1", kRequired),
            field<&Swipe::x2>("X2", kRequired), field<&Swipe::y2>("Y2", kRequired),
            field<&Swipe::speed>("Speed", 200.0),
            field<&Swipe::hold>("Hold", false),
            field<&Swipe::key>("Key", ""),
        }, { "Key_alt1" } },
        { KMM_CONTROL_SCROLL, isInstance<Scroll>, {
            field<&Scroll::x>("X", kRequired), field<&Scroll::y>("Y", kRequired),
            field<&Scroll::speed>("Speed", 100.0),
            field<&Scroll::amplitude>("Amplitude", 20.0),
            field<&Scroll::override>("Override", true),
        }, {} },
        { KMM_CONTROL_PAN, isInstance<Pan>, {
            field<&Pan::x>("X", kRequired), field<&Pan::y>("Y", kRequired),
            field<&Pan::lookAroundX>("LookAroundX", -1.0), field<&Pan::lookAroundY>("LookAroundY", -1.0),
            field<&Pan::lButtonX>("LButtonX", -1.0), field<&Pan::lButtonY>("LButtonY", -1.0),
            field<&Pan::sensitivity>("Sensitivity", 1.0),
            field<&Pan::sensitivityRatioY>("SensitivityRatioY", 1.0),
            field<&Pan::gamepadSensitivity>("GamepadSensitivity", 1.0),
            field<&Pan::tweaks>("Tweaks", 0),
            field<&Pan::isLookAroundEnabled>("IsLookAroundEnabled", false),
            field<&Pan::isShootOnClickEnabled>("IsShootOnClickEnabled", false),
            field<&Pan::mouseAcceleration>("MouseAcceleration", false),
            field<&Pan::keyStartStop>("KeyStartStop", kRequired),
            field<&Pan::keySuspend>("KeySuspend", "Alt"),
            field<&Pan::keyLookAround>("KeyLookAround", ""),
            field<&Pan::keyAction>("KeyAction", "MouseLButton"),
            field<&Pan::gamepadStick>("GamepadStick", ""),
            field<&Pan::lButtonXExpr>("LButtonXExpr", ""), field<&Pan::lButtonYExpr>("LButtonYExpr", ""),
            field<&Pan::lButtonXOverlayOffset>("LButtonXOverlayOffset", ""),
            field<&Pan::lButtonYOverlayOffset>("LButtonYOverlayOffset", ""),
            field<&Pan::lButtonShowOnOverlayExpr>("LButtonShowOnOverlayExpr", ""),
            field<&Pan::lookAroundXExpr>("LookAroundXExpr", ""), field<&Pan::lookAroundYExpr>("LookAroundYExpr", ""),
            field<&Pan::lookAroundXOverlayOffset>("LookAroundXOverlayOffset", ""),
            field<&Pan::lookAroundYOverlayOffset>("LookAroundYOverlayOffset", ""),
            field<&Pan::lookAroundShowOnOverlayExpr>("LookAroundShowOnOverlayExpr", ""),
        }, { "KeyStartStop_alt1", "KeySuspend_alt1", "KeyLookAround_alt1", "GamepadStick" } },
        { KMM_CONTROL_ROTATE, isInstance<Rotate>, {
            field<&Rotate::x>("X", kRequired), field<&Rotate::y>("Y", kRequired),
            field<&Rotate::radius>("XRadius", 6.0),
            field<&Rotate::startingAngle>("StartingAngle", 90.0),
            field<&Rotate::speed>("Speed", 60),
            field<&Rotate::activationTime>("ActivationTime", 100),
            field<&Rotate::tweaks>("Tweaks", 1),
            field<&Rotate::keyClock>("KeyClock", "X"),
            field<&Rotate::keyAntiClock>("KeyAntiClock", "Z"),
        }, {} },
        { KMM_CONTROL_ZOOM, isInstance<Zoom>, {
            field<&Zoom::x1>("X1", -1.0), field<&Zoom::y1>("Y1", -1.0),
            field<&Zoom::x2>("X2", -1.0), field<&Zoom::y2>("Y2", -1.0),
            field<&Zoom::speed>("Speed", 1.0),
            field<&Zoom::amplitude>("Amplitude", 20.0),
            field<&Zoom::acceleration>("Acceleration", 1.0),
            field<&Zoom::mode>("Mode", 0),
            field<&Zoom::tweaks>("Tweaks", 0),
            field<&Zoom::resetDelay>("ResetDelay", 75),
            field<&Zoom::override>("Override", true),
            field<&Zoom::keyIn>("KeyIn", "OemPlus"),
            field<&Zoom::keyOut>("KeyOut", "OemMinus"),
            field<&Zoom::keyWheel>("KeyWheel", ""),
            field<&Zoom::keyModifier>("KeyModifier", ""),
        }, {} },
        { KMM_CONTROL_MOUSE_ZOOM, isInstance<MouseZoom>, {
            field<&MouseZoom::x1>("X1", 0.0), field<&MouseZoom::y1>("Y1", 0.0),
            field<&MouseZoom::x2>("X2", 0.0), field<&MouseZoom::y2>("Y2", 0.0),
            field<&MouseZoom::speed>("Speed", 40.0),
            field<&MouseZoom::amplitude>("Amplitude", 25.0),
            field<&MouseZoom::override>("Override", true),
            field<&MouseZoom::key>("Key", ""),
            field<&MouseZoom::keyModifier>("KeyModifier", ""),
        }, {} },
        { KMM_CONTROL_TILT, isInstance<Tilt>, {
            field<&Tilt::x>("X", kRequired), field<&Tilt::y>("Y", kRequired),
            field<&Tilt::radius>("Radius", 10.0),
            field<&Tilt::maxAngle>("MaxAngle", 45.0),
            field<&Tilt::speed>("Speed", 45.0),
            field<&Tilt::autoReset>("AutoReset", true),
            field<&Tilt::keyUp>("KeyUp", ""),
            field<&Tilt::keyDown>("KeyDown", ""),
            field<&Tilt::keyLeft>("KeyLeft", ""),
            field<&Tilt::keyRight>("KeyRight", ""),
        }, {} },
        { KMM_CONTROL_MOBA_DPAD, isInstance<MOBADpad>, {
            field<&MOBADpad::x>("X", kRequired), field<&MOBADpad::y>("Y", kRequired),
            field<&MOBADpad::originX>("OriginX", -1.0), field<&MOBADpad::originY>("OriginY", -1.0),
            field<&MOBADpad::cancelX>("CancelX", -1.0), field<&MOBADpad::cancelY>("CancelY", -1.0),
            field<&MOBADpad::radius>("XRadius", 6.0),
            field<&MOBADpad::speed>("Speed", 200.0),
            field<&MOBADpad::charSpeed>("CharSpeed", 10.0),
            field<&MOBADpad::isCancelSkillEnabled>("IsCancelSkillEnabled", false),
            field<&MOBADpad::keyMove>("KeyMove", "MouseRButton"),
            field<&MOBADpad::keyCancel>("KeyCancel", ""),
            field<&MOBADpad::originXExpr>("OriginXExpr", ""), field<&MOBADpad::originYExpr>("OriginYExpr", ""),
            field<&MOBADpad::cancelXExpr>("CancelXExpr", ""), field<&MOBADpad::cancelYExpr>("CancelYExpr", ""),
            field<&MOBADpad::cancelXOverlayOffset>("CancelXOverlayOffset", ""),
            field<&MOBADpad::cancelYOverlayOffset>("CancelYOverlayOffset", ""),
            field<&MOBADpad::cancelShowOnOverlayExpr>("CancelShowOnOverlayExpr", ""),
        }, {} },
        { KMM_CONTROL_MOBA_SKILL, isInstance<MOBASkill>, {
            field<&MOBASkill::x>("X", kRequired), field<&MOBASkill::y>("Y", kRequired),
            field<&MOBASkill::originX>("OriginX", 50.0), field<&MOBASkill::originY>("OriginY", 50.0),
            field<&MOBASkill::cancelX>("CancelX", -1.0), field<&MOBASkill::cancelY>("CancelY", -1.0),
            field<&MOBASkill::yAxisRatio>("YAxisRatio", 0.0),
            field<&MOBASkill::radius>("XRadius", 8.0),
            field<&MOBASkill::deadzoneRadius>("DeadZoneRadius", 0.0),
            field<&MOBASkill::speed>("Speed", 200.0),
            field<&MOBASkill::cancelSpeed>("CancelSpeed", 200.0),
            field<&MOBASkill::minSwipeRadius>("MinSwipeRadius", 0.0),
            field<&MOBASkill::tweaks>("Tweaks", 0),
            field<&MOBASkill::noCancelOnSwitch>("NoCancelOnSwitch", 0),
            field<&MOBASkill::noCancelTime>("NoCancelTime", 0),
            field<&MOBASkill::minSkillTime>("MinSkillTime", 0),
            field<&MOBASkill::minSkillHoldTime>("MinSkillHoldTime", 0),
            field<&MOBASkill::isCancelSkillEnabled>("IsCancelSkillEnabled", false),
            field<&MOBASkill::autoAttack>("AutoAttack", false),
            field<&MOBASkill::stopMOBADpad>("StopMOBADpad", false),
            field<&MOBASkill::autocastEnabled>("AutocastEnabled", true),
            field<&MOBASkill::advancedMode>("AdvancedMode", true),
            field<&MOBASkill::keyActivate>("KeyActivate", ""),
            field<&MOBASkill::keyAutocastToggle>("KeyAutocastToggle", ""),
            field<&MOBASkill::keyCancel>("KeyCancel", ""),
            field<&MOBASkill::gamepadStick>("GamepadStick", ""),
            field<&MOBASkill::originXExpr>("OriginXExpr", ""), field<&MOBASkill::originYExpr>("OriginYExpr", ""),
            field<&MOBASkill::cancelXExpr>("CancelXExpr", ""), field<&MOBASkill::cancelYExpr>("CancelYExpr", ""),
            field<&MOBASkill::cancelXOverlayOffset>("CancelXOverlayOffset", ""),
            field<&MOBASkill::cancelYOverlayOffset>("CancelYOverlayOffset", ""),
            field<&MOBASkill::cancelShowOnOverlayExpr>("CancelShowOnOverlayExpr", ""),
            field<&MOBASkill::extraData>("ExtraData", 0),
        }, { "GamepadStick" } },
        { KMM_CONTROL_FREE_LOOK, isInstance<FreeLook>, {
            field<&FreeLook::x>("X", kRequired), field<&FreeLook::y>("Y", kRequired),
            field<&FreeLook::sensitivity>("Sensitivity", 1.0),
            field<&FreeLook::speed>("Speed", 20.0),
            field<&FreeLook::deviceType>("DeviceType", 0),
            field<&FreeLook::delay>("Delay", 50),
            field<&FreeLook::mouseAcceleration>("MouseAcceleration", false),
            field<&FreeLook::key>("Key", "V"),
            field<&FreeLook::keyUp>("KeyUp", "Up"),
            field<&FreeLook::keyDown>("KeyDown", "Down"),
            field<&FreeLook::keyLeft>("KeyLeft", "Left"),
            field<&FreeLook::keyRight>("KeyRight", "Right"),
        }, {} },
        { KMM_CONTROL_STATE, isInstance<State>, {
            field<&State::x>("X", kRequired), field<&State::y>("Y", kRequired),
            field<&State::delay, KmmFieldKind::IntTruncated>("Delay", 0),
            field<&State::key>("Key", ""),
            field<&State::name>("Name", ""),
            field<&State::model>("Model", "Modifier"),
        }, {} },
        { KMM_CONTROL_SCRIPT, isInstance<Script>, {
            field<&Script::x>("X", kRequired), field<&Script::y>("Y", kRequired),
            field<&Script::key>("Key", ""),
            field<&Script::commands, KmmFieldKind::Strings>("Commands", kRequired),
        }, {} },
        { KMM_CONTROL_SEND_ORIGINAL_KEYS, isInstance<SendOriginalKeys>, {
            field<&SendOriginalKeys::comments>("Comments", ""),
        }, {} },
        { KMM_CONTROL_DONT_FORWARD_KEYS, isInstance<KmmControlDontForwardKeys>, {}, {} },
        { KMM_CONTROL_ALIAS, isInstance<Alias>, {
            field<&Alias::keyIn>("KeyIn", ""),
            field<&Alias::keyOut>("KeyOut", ""),
        }, {} },
        { KMM_CONTROL_EDGE_SCROLL, isInstance<EdgeScroll>, {
            field<&EdgeScroll::x>("X", kRequired), field<&EdgeScroll::y>("Y", kRequired),
            field<&EdgeScroll::xVelocity>("XVelocity", 100.0), field<&EdgeScroll::yVelocity>("YVelocity", 100.0),
            field<&EdgeScroll::xActiveMargin>("XActiveMargin", 3.0),
            field<&EdgeScroll::yActiveMargin>("YActiveMargin", 3.0),
            field<&EdgeScroll::speedUpFactor>("SpeedUpFactor", 2.0),
            field<&EdgeScroll::resetDelay>("ResetDelay", 150),
            field<&EdgeScroll::speedUpWaitTime>("SpeedUpWaitTime", 200),
            field<&EdgeScroll::edgeScrollEnabled>("EdgeScrollEnabled", true),
        }, {} },
        { KMM_CONTROL_CALLBACK, isInstance<Callback>, {
            field<&Callback::x>("X", kRequired), field<&Callback::y>("Y", kRequired),
            field<&Callback::id>("Id", ""),
            field<&Callback::action>("Action", ""),
        }, {} },
    };
    // clang-format on
}

// Bindings the engine reads as one key code.
struct OneKeyBinding {
    // Part of the match, because the same key can be listed for one type and not for another.
    KmmControlType type;
    // Written without "_alt1", since kmmBindingTakesOneKey cuts that off before it compares.
    const char* key;
};
// An entry covers both the plain key and its "_alt1" form. The type decides: "KeyIn" of Alias is
// here but "KeyIn" of Zoom is not, and "Key" is here for State but not for Tap.
constexpr OneKeyBinding kOneKeyBindings[] = {
    { KMM_CONTROL_ZOOM, "KeyModifier" },
    { KMM_CONTROL_MOUSE_ZOOM, "KeyModifier" },
    { KMM_CONTROL_DPAD, "KeySpeedModifier1" },
    { KMM_CONTROL_DPAD, "KeySpeedModifier2" },
    { KMM_CONTROL_ALIAS, "KeyIn" },
    { KMM_CONTROL_ALIAS, "KeyOut" },
    { KMM_CONTROL_STATE, "Key" },
};

// The length is passed separately so that a caller can look up the front part of a longer key
// without copying it. The result points into the given vector and is valid only while that vector
// is unchanged.
const KmmField* findField(const std::vector<KmmField>& fields, const char* key, size_t keyLength)
{
    for (const KmmField& field : fields) {
        // Equal lengths are needed as well as equal characters: with strncmp alone, "Key" with
        // length 3 would also match "KeyUp". The compare is case-sensitive.
        if (std::strlen(field.key) == keyLength && std::strncmp(field.key, key, keyLength) == 0)
            return &field;
    }
    // Null means that these rows have no such key. The common keys are not among a type's rows, so
    // they are not found through a format.
    return nullptr;
}

// Ends the keys that stand for entry 1 of a binding, as in "KeyUp_alt1".
constexpr char kAltSuffix[] = "_alt1";
// sizeof counts the closing zero as well, so 6 - 1 gives the 5 visible characters.
constexpr size_t kAltSuffixLength = sizeof(kAltSuffix) - 1;

// The value a gamepad key names: entry 1 of the binding for "<key>_alt1", else the string.
bool gamepadKeySet(const KmmControl& control, const std::vector<KmmField>& fields, const char* key)
{
    // For "KeyUp_alt1" this is 10. The suffix then starts at 10 - 5 = 5, and the row looked up is
    // "KeyUp".
    const size_t length = std::strlen(key);
    // The length test runs first, because for a shorter key the subtraction would put the pointer
    // before the start of the text. It is strict, so a key that is nothing but the suffix is not
    // cut down to an empty name.
    const bool alt
        = length > kAltSuffixLength && std::strcmp(key + length - kAltSuffixLength, kAltSuffix) == 0;
    // Only the length changes between the two cases: the same pointer serves for the full key and
    // for the key without its suffix.
    const KmmField* field = findField(fields, key, alt ? length - kAltSuffixLength : length);
    // A listed key without a row counts as not set.
    if (!field)
        return false;
    // The suffix makes sense only for a binding, as the other kinds have no second entry.
    if (alt && field->kind == KmmFieldKind::Binding) {
        const KmmKeyPair& pair = kmmFieldValue<KmmKeyPair>(*field, control);
        // The size is checked before the access, since a binding may hold only entry 0. Such a
        // binding, or one whose entry 1 is empty, has no gamepad key.
        return pair.size() > 1 && !pair[1].isEmpty();
    }
    // A key without the suffix, such as "GamepadStick", is itself the gamepad value and must be a
    // plain string.
    if (!alt && field->kind == KmmFieldKind::String)
        return !kmmFieldValue<QString>(*field, control).isEmpty();
    // The form of the key and the kind of its row disagree, for example a binding listed without
    // "_alt1".
    return false;
}

} // namespace

// The one shared copy of the table. References and pointers into it, such as those that
// kmmTypeFormat returns, stay good until the program's static objects are destroyed.
const std::vector<KmmTypeFormat>& kmmTypeFormats()
{
    // Built at the first call and not at program start. The language makes this first construction
    // happen once even when several threads arrive together.
    static const std::vector<KmmTypeFormat> formats = makeFormats();
    return formats;
}

// Takes a plain int, so a number that belongs to no control type can be asked about too and gives
// null. Callers must test for that.
const KmmTypeFormat* kmmTypeFormat(int type)
{
    // Searched from front to back: the table is short, and its order need not follow the type
    // numbers.
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.type == type)
            return &format;
    }
    return nullptr;
}

// Keys stored in the base class, so their accessors work on a control of any type without a class
// check. They are kept apart from the type rows, and whoever handles a whole control has to go
// through both lists.
const std::vector<KmmField>& kmmCommonFields()
{
    // clang-format off
    static const std::vector<KmmField> fields = {
        field<&KmmControl::Exclusive>("Exclusive", false),
        field<&KmmControl::ExclusiveDelay>("ExclusiveDelay", 200),
        field<&KmmControl::XExpr>("XExpr", ""),
        field<&KmmControl::YExpr>("YExpr", ""),
        field<&KmmControl::XOverlayOffset>("XOverlayOffset", ""),
        field<&KmmControl::YOverlayOffset>("YOverlayOffset", ""),
        field<&KmmControl::StartCondition>("StartCondition", ""),
        field<&KmmControl::EnableCondition>("EnableCondition", ""),
        // Absent reads as false although a new control starts shown.
        field<&KmmControl::ShowOnOverlay>("ShowOnOverlay", false),
        field<&KmmControl::GuidanceCategory>("GuidanceCategory", ""),
        field<&KmmControl::Guidance>("Guidance", 0),
    };
    // clang-format on
    return fields;
}

// The format for this very object, or null when its type number is unknown or does not fit its
// class. A result other than null is what makes it valid to use the format's accessors on the
// control.
const KmmTypeFormat* kmmTypeFormatOf(const KmmControl& control)
{
    const KmmTypeFormat* format = kmmTypeFormat(control.type);
    // The type is an ordinary field and could name another class than the object has. Null is
    // tested first because the class check is itself stored in the format.
    return format && format->isInstance(control) ? format : nullptr;
}

// Goes through the format's gamepad keys and stops at the first one that is set. Types with an
// empty list, such as Scroll or Tilt, give false whatever their bindings hold.
bool kmmHasGamepadBinding(const KmmControl& control)
{
    const KmmTypeFormat* format = kmmTypeFormatOf(control);
    // Without a matching format the fields cannot be read, so the control counts as having no
    // gamepad binding.
    if (!format)
        return false;
    for (const char* key : format->gamepadKeys) {
        if (gamepadKeySet(control, format->fields, key))
            return true;
    }
    return false;
}

// Cuts a trailing "_alt1" from the key and looks for the rest together with the type. For Dpad,
// "KeySpeedModifier1_alt1" has 22 characters, becomes the 17 of "KeySpeedModifier1" and is found;
// with the type of Tap the same key gives false.
bool kmmBindingTakesOneKey(int type, const QString& key)
{
    // chopped returns a shortened copy and leaves the caller's key alone. The suffix itself must
    // be in lower case to be recognised.
    QString base = key.endsWith(QLatin1String(kAltSuffix)) ? key.chopped(int(kAltSuffixLength)) : key;
    for (const OneKeyBinding& binding : kOneKeyBindings) {
        // The name is compared without regard to case, unlike in findField, so "keyin" matches
        // "KeyIn" for Alias.
        if (binding.type == type && base.compare(QLatin1String(binding.key), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
