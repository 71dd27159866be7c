// The record tables of the 20 control types (engine type, class, keys, editor entry), the common keys.
#include "kmm/model/KmmFields.h"

#include <cstring>

namespace
{

// Takes a pointer to a data member apart into its class and its value type, so the helpers below
// need only the member as a template argument. The primary template has no body, so passing
// anything else stops the build.
template <auto Member> struct MemberOf;
template <typename C, typename T, T C::*Member> struct MemberOf<Member> {
    using Class = C;
    using Type = T;
};

// Each member gets its own instance of this function, all with the same signature, so a table row
// can hold its address whatever the field's type. The type is lost in the void pointer, and
// readers must go by the row's kind to cast it back.
template <auto Member> void* fieldAt(KmmControl& control)
{
    using Class = typename MemberOf<Member>::Class;
    // The cast is unchecked, so the control must really be of this class. For the rows of one
    // type, kmmTypeFormatOf confirms that first; the common rows name members of KmmControl
    // itself.
    return &(static_cast<Class&>(control).*Member);
}

// Picks the kind from the C++ type alone. The last branch takes every type not named above it, not
// just lists of strings, so a new field type needs its own branch or it is silently filed as
// Texts.
template <typename T> constexpr KmmFieldKind kindOf()
{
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
    if (kind == KmmFieldKind::IntTruncated)
        return std::is_same_v<T, int>;
    if (kind == KmmFieldKind::Strings)
        return std::is_same_v<T, std::vector<QString>>;
    // For the other kinds the type decides: a double gives Number, so asking for Int on a double
    // field fails the assertion in field().
    return kind == kindOf<T>();
}

// Builds one table row. The kind follows from the member's type unless the caller names one, which
// is needed for IntTruncated and Strings, since deduction never yields them.
template <auto Member, KmmFieldKind Kind = kindOf<typename MemberOf<Member>::Type>()>
KmmField field(const char* key, KmmAbsent absent)
{
    static_assert(fits<typename MemberOf<Member>::Type>(Kind), "key kind does not fit the field");
    // Only the pointer to the key is kept, so the text must outlive the row, as a string literal
    // does.
    return { key, Kind, absent, &fieldAt<Member> };
}

// Tests the object's real class and not its type number. An object of a class derived from C
// passes too.
template <typename C> bool isInstance(const KmmControl& control)
{
    return dynamic_cast<const C*>(&control) != nullptr;
}

// Hands back a bare pointer from new and keeps no copy of it, so the caller must take care of its
// lifetime.
template <typename C> KmmControl* create(const std::shared_ptr<KmmCfg>& owner)
{
    return new C(owner);
}

constexpr KmmAbsent kRequired = KmmAbsent::requiredKey();

// The record table's rows of a control's field list (see KmmControls.h), for a class C.
#define KMM_ROW_PROPERTY(Type, name, Setter, init, fileKey, absent) field<&C::name>(fileKey, absent),
#define KMM_ROW_PROPERTY_AS(kind, Type, name, Setter, init, fileKey, absent)                                 \
    field<&C::name, KmmFieldKind::kind>(fileKey, absent),
// The row macros drop the setter and the starting value: a row keeps just the member, its key and
// what an absent key means. Each expansion ends in a comma because the rows are joined inside one
// braced list.
#define KMM_ROW_BINDING_PROPERTY(name, Setter, keyboard, fileKey, absent) field<&C::name>(fileKey, absent),
#define KMM_ROW_FIELD(Type, name, init, fileKey, absent) field<&C::name>(fileKey, absent),
#define KMM_ROW_FIELD_AS(kind, Type, name, init, fileKey, absent)                                            \
    field<&C::name, KmmFieldKind::kind>(fileKey, absent),
#define KMM_ROW_BINDING(name, keyboard, fileKey, absent) field<&C::name>(fileKey, absent),
// Expands to nothing, so a property declared this way gets no row and no key.
#define KMM_ROW_VIEW_PROPERTY(Type, name, Setter, init)
// A type's id, engine type, class check and constructor.
#define KMM_TYPE(Id, EngineType, Class) Id, EngineType, isInstance<Class>, create<Class>
// The same with the type's fields.
#define KMM_FORMAT(Id, EngineType, Class, FIELDS)                                                            \
    KMM_TYPE(Id, EngineType, Class), []() -> std::vector<KmmField> {                                         \
        using C = Class;                                                                                     \
        return { FIELDS(KMM_ROW) };                                                                          \
    }()

// Each entry gives the type's identity and fields, then its gamepad keys, then an optional editor
// entry; types without the last part, such as the mouse zoom, get a default one. The numbers in
// the editor entries run from 1 to 14 without repeats and do not follow the table's order. The
// titles are only marked for translation here, so showing them translated takes a lookup in the
// "KmmEditor" context.
std::vector<KmmTypeFormat> makeFormats()
{
    // clang-format off
    return {
        { KMM_FORMAT(KMM_CONTROL_TAP, IMAP_PRIM_TAP, KmmControlTap, KMM_FIELDS_TAP), { "Key_alt1" },
            { "Tap", 1, QT_TRANSLATE_NOOP("KmmEditor", "Tap spot"), "Tap" } },
        { KMM_FORMAT(KMM_CONTROL_TAP_REPEAT, IMAP_PRIM_TAP_REPEAT, KmmControlTapRepeat,
              KMM_FIELDS_TAP_REPEAT), { "Key_alt1" },
            { "TapRepeat", 2, QT_TRANSLATE_NOOP("KmmEditor", "Repeated Tap"), "RepeatedTap" } },
        { KMM_FORMAT(KMM_CONTROL_DPAD, IMAP_PRIM_DPAD, KmmControlDpad, KMM_FIELDS_DPAD),
            { "KeyUp_alt1", "KeyDown_alt1", "KeyLeft_alt1", "KeyRight_alt1", "GamepadStick" },
            { "Dpad", 3, QT_TRANSLATE_NOOP("KmmEditor", "D-pad"), "Dpad" } },
        // One item shows the swipes of one start point, a direction each.
        { KMM_FORMAT(KMM_CONTROL_SWIPE, IMAP_PRIM_SWIPE, KmmControlSwipe, KMM_FIELDS_SWIPE), { "Key_alt1" },
            { "Swipe", 7, QT_TRANSLATE_NOOP("KmmEditor", "Swipe"), "Swipe" } },
        { KMM_FORMAT(KMM_CONTROL_SCROLL, IMAP_PRIM_SCROLL, KmmControlScroll, KMM_FIELDS_SCROLL), {},
            { "Scroll", 14, QT_TRANSLATE_NOOP("KmmEditor", "Scroll"), "Scroll" } },
        { KMM_FORMAT(KMM_CONTROL_PAN, IMAP_PRIM_PAN, KmmControlPan, KMM_FIELDS_PAN),
            { "KeyStartStop_alt1", "KeySuspend_alt1", "KeyLookAround_alt1", "GamepadStick" },
            { "Pan", 4, QT_TRANSLATE_NOOP("KmmEditor", "Aim, pan & shoot"), "Aim" } },
        { KMM_FORMAT(KMM_CONTROL_ROTATE, IMAP_PRIM_ROTATE, KmmControlRotate, KMM_FIELDS_ROTATE), {},
            { "Rotate", 12, QT_TRANSLATE_NOOP("KmmEditor", "Rotate"), "Rotate" } },
        { KMM_FORMAT(KMM_CONTROL_ZOOM, IMAP_PRIM_ZOOM, KmmControlZoom, KMM_FIELDS_ZOOM), {},
            { "Zoom", 8, QT_TRANSLATE_NOOP("KmmEditor", "Zoom"), "Zoom" } },
        { KMM_FORMAT(KMM_CONTROL_MOUSE_ZOOM, IMAP_PRIM_MOUSE_ZOOM, KmmControlMouseZoom,
              KMM_FIELDS_MOUSE_ZOOM), {} },
        { KMM_FORMAT(KMM_CONTROL_TILT, IMAP_PRIM_TILT, KmmControlTilt, KMM_FIELDS_TILT), {},
            { "Tilt", 9, QT_TRANSLATE_NOOP("KmmEditor", "Tilt"), "Tilt" } },
        { KMM_FORMAT(KMM_CONTROL_MOBA_DPAD, IMAP_PRIM_MOBA_DPAD, KmmControlMOBADpad,
              KMM_FIELDS_MOBA_DPAD), {},
            { "MobaDpad", 10, QT_TRANSLATE_NOOP("KmmEditor", "MOBA D-Pad"), "MOBA-PAD" } },
        { KMM_FORMAT(KMM_CONTROL_MOBA_SKILL, IMAP_PRIM_MOBA_SKILL, KmmControlMOBASkill,
              KMM_FIELDS_MOBA_SKILL), { "GamepadStick" },
            { "MobaSkill", 11, QT_TRANSLATE_NOOP("KmmEditor", "MOBA Skill pad"), "SkillPad" } },
        { KMM_FORMAT(KMM_CONTROL_FREE_LOOK, IMAP_PRIM_FREE_LOOK, KmmControlFreeLook,
              KMM_FIELDS_FREE_LOOK), {},
            { "FreeLook", 5, QT_TRANSLATE_NOOP("KmmEditor", "Free look"), "FreeLook" } },
        { KMM_FORMAT(KMM_CONTROL_STATE, IMAP_PRIM_STATE, KmmControlState, KMM_FIELDS_STATE), {} },
        { KMM_FORMAT(KMM_CONTROL_SCRIPT, IMAP_PRIM_SCRIPT, KmmControlScript, KMM_FIELDS_SCRIPT), {},
            { "Script", 6, QT_TRANSLATE_NOOP("KmmEditor", "Script"), "Script" } },
        { KMM_FORMAT(KMM_CONTROL_SEND_ORIGINAL_KEYS, IMAP_PRIM_SEND_ORIGINAL_KEYS, KmmControlSendOriginalKeys,
              KMM_FIELDS_SEND_ORIGINAL_KEYS), {} },
        { KMM_TYPE(KMM_CONTROL_DONT_FORWARD_KEYS, IMAP_PRIM_DONT_FORWARD_KEYS, KmmControlDontForwardKeys),
            {}, {} },
        { KMM_FORMAT(KMM_CONTROL_ALIAS, IMAP_PRIM_ALIAS, KmmControlAlias, KMM_FIELDS_ALIAS), {} },
        { KMM_FORMAT(KMM_CONTROL_EDGE_SCROLL, IMAP_PRIM_EDGE_SCROLL, KmmControlEdgeScroll,
              KMM_FIELDS_EDGE_SCROLL), {},
            { "EdgeScroll", 13, QT_TRANSLATE_NOOP("KmmEditor", "Edge Scroll"), "EdgeScroll" } },
        { KMM_FORMAT(KMM_CONTROL_CALLBACK, IMAP_PRIM_CALLBACK, KmmControlCallback, KMM_FIELDS_CALLBACK), {} },
    };
    // clang-format on
}

// Bindings the engine reads as one key code.
struct OneKeyBinding {
    KmmControlType type;
    // Written without the "_alt1" suffix, which kmmBindingTakesOneKey strips before comparing.
    const char* key;
};
// Type and key must match together: "KeyModifier" counts for the two zoom types but not for a
// D-pad, which has its own two keys here.
constexpr OneKeyBinding kOneKeyBindings[] = {
    { KMM_CONTROL_ZOOM, "KeyModifier" },
    { KMM_CONTROL_MOUSE_ZOOM, "KeyModifier" },
    { KMM_CONTROL_DPAD, "KeySpeedModifier1" },
    { KMM_CONTROL_DPAD, "KeySpeedModifier2" },
    { KMM_CONTROL_ALIAS, "KeyIn" },
    { KMM_CONTROL_ALIAS, "KeyOut" },
    { KMM_CONTROL_STATE, "Key" },
};

// Takes the length separately so that a caller can look up the front part of a longer key without
// copying it. The result points into the given list and is valid only as long as that list is
// unchanged.
const KmmField* findField(const std::vector<KmmField>& fields, const char* key, size_t keyLength)
{
    for (const KmmField& field : fields) {
        // The lengths are compared first because strncmp alone would accept a prefix: "Key" with
        // length 3 would match a field called "KeyUp".
        if (std::strlen(field.key) == keyLength && std::strncmp(field.key, key, keyLength) == 0)
            return &field;
    }
    return nullptr;
}

constexpr char kAltSuffix[] = "_alt1";
// sizeof counts the closing zero, so 6 - 1 gives the 5 visible characters.
constexpr size_t kAltSuffixLength = sizeof(kAltSuffix) - 1;

// The value a gamepad key names: entry 1 of the binding for "<key>_alt1", else the string.
bool gamepadKeySet(const KmmControl& control, const std::vector<KmmField>& fields, const char* key)
{
    const size_t length = std::strlen(key);
    // The length test comes first so that the subtraction cannot wrap below zero, and it also
    // demands a name in front of the suffix. "Key_alt1" has 8 characters, so the comparison starts
    // at offset 3.
    const bool alt
        = length > kAltSuffixLength && std::strcmp(key + length - kAltSuffixLength, kAltSuffix) == 0;
    // "KeyUp_alt1" is searched as its first 5 characters, "KeyUp", while "GamepadStick" is
    // searched whole.
    const KmmField* field = findField(fields, key, alt ? length - kAltSuffixLength : length);
    if (!field)
        return false;
    // The kind is checked before the value is read, because the row's accessor returns untyped
    // memory.
    if (alt && field->kind == KmmFieldKind::Binding) {
        const KmmKeyPair& pair = kmmFieldValue<KmmKeyPair>(*field, control);
        // A binding with fewer than two entries counts as not set, and the size test keeps the
        // index in range.
        return pair.size() > 1 && !pair[1].isEmpty();
    }
    if (!alt && field->kind == KmmFieldKind::String)
        return !kmmFieldValue<QString>(*field, control).isEmpty();
    // A key whose field has another kind than its form calls for counts as not set.
    return false;
}

} // namespace

const std::vector<KmmTypeFormat>& kmmTypeFormats()
{
    // Built on the first call and never changed afterwards, so the pointers the lookups below
    // return stay valid until the program shuts down.
    static const std::vector<KmmTypeFormat> formats = makeFormats();
    return formats;
}

// Takes a plain int, so a number that matches no control type can be passed in and gives null.
const KmmTypeFormat* kmmTypeFormat(int type)
{
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.type == type)
            return &format;
    }
    return nullptr;
}

// The table holds no type names; they come from kmmControlTypeName on each pass. The comparison is
// exact, including case.
const KmmTypeFormat* kmmTypeFormatNamed(const QString& typeName)
{
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (typeName == QLatin1String(kmmControlTypeName(format.type)))
            return &format;
    }
    return nullptr;
}

// Searches by the engine's type instead of the control's; the first match in table order wins, and
// null means no entry has it.
const KmmTypeFormat* kmmTypeFormatOfEngine(ImapPrimitiveType engineType)
{
    for (const KmmTypeFormat& format : kmmTypeFormats()) {
        if (format.engineType == engineType)
            return &format;
    }
    return nullptr;
}

// These members belong to the base class, so the rows work on a control of any type. The second
// argument says what a missing key means. The rows are separate from a type's own fields, so the
// gamepad check does not search them.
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

// Null means either an unknown type number or an object whose class does not fit its number. A
// non-null result is what makes it valid to use the format's fields on this control.
const KmmTypeFormat* kmmTypeFormatOf(const KmmControl& control)
{
    const KmmTypeFormat* format = kmmTypeFormat(control.type);
    return format && format->isInstance(control) ? format : nullptr;
}

bool kmmHasGamepadBinding(const KmmControl& control)
{
    const KmmTypeFormat* format = kmmTypeFormatOf(control);
    if (!format)
        return false;
    for (const char* key : format->gamepadKeys) {
        // One set key is enough. A type with an empty gamepad list, such as Scroll, never gets
        // here and yields false.
        if (gamepadKeySet(control, format->fields, key))
            return true;
    }
    return false;
}

bool kmmBindingTakesOneKey(int type, const QString& key)
{
    // "KeyModifier_alt1" becomes "KeyModifier", so both forms of a key get the same answer. The
    // suffix is matched with case, whereas the name compared below is not.
    QString base = key.endsWith(QLatin1String(kAltSuffix)) ? key.chopped(int(kAltSuffixLength)) : key;
    for (const OneKeyBinding& binding : kOneKeyBindings) {
        if (binding.type == type && base.compare(QLatin1String(binding.key), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
