// The control records of a key-mapping file as tables: for every control type its engine type,
// its class and the keys it reads and writes, in reading order, each with its kind, the value an
// absent key gives and the model field it fills. The control reader and writer, the editor's
// new-control operation, the gamepad-binding rule and the single-key rule all work from these
// tables, and the controls editor finds each type's item and palette tile here. Constant; any
// thread.
#pragma once

#include <type_traits>
#include <vector>

#include "imap/ImapPrimitive.h"
#include "kmm/model/KmmControls.h"

// How a key's JSON value maps to its field.
enum class KmmFieldKind {
    Number, // JSON number -> double
    Int, // JSON number -> int, rounded to nearest, halves away from zero
    IntTruncated, // JSON number -> int, fraction dropped
    Bool, // true or false
    String, // string -> QString
    Binding, // string under the key and under key + "_alt1" -> KmmKeyPair
    Strings, // array, each element as text (not a string: empty text)
    Numbers, // array whose elements must all be numbers -> std::vector<double>
    Texts, // object, each member as text -> KmmTexts
};

// What an absent (or JSON null) key gives: a rejection when required, else the value that
// fits the kind (for a binding, the base key's text; the "_alt1" key then gives "").
struct KmmAbsent {
    bool required = false;
    double number = 0;
    bool flag = false;
    const char* text = "";

    constexpr KmmAbsent(double value)
        : number(value)
    {
    }
    constexpr KmmAbsent(int value)
        : number(value)
    {
    }
    constexpr KmmAbsent(bool value)
        : flag(value)
    {
    }
    constexpr KmmAbsent(const char* value)
        : text(value)
    {
    }
    static constexpr KmmAbsent requiredKey()
    {
        KmmAbsent absent(0);
        absent.required = true;
        return absent;
    }
};

struct KmmField {
    const char* key;
    KmmFieldKind kind;
    KmmAbsent absent;
    // The field inside a control of the table's class (static_cast inside).
    void* (*at)(KmmControl& control);
};

// How the controls editor shows a type. A type without an item is shown in no editor and never
// made from the palette.
struct KmmEditorEntry {
    // The item is "qrc:/KmmEditor<item>.qml"; its pType is the type's name.
    const char* item = nullptr;
    // The palette's tile: its place (1 is the first), its label (to translate in the "KmmEditor"
    // context) and its picture of the editor's set.
    int paletteAt = 0;
    const char* label = nullptr;
    const char* image = nullptr;
};

struct KmmTypeFormat {
    KmmControlType type;
    // The engine's type of the same records: its row in the engine's type table gives the type
    // name ("Type" text), so both layers read a file's types from one list of names.
    ImapPrimitiveType engineType;
    // The control is of this type's class (a type id is a plain field anyone can change).
    bool (*isInstance)(const KmmControl& control);
    // A new control of this type's class with its defaults, owned by the caller.
    KmmControl* (*create)(const std::shared_ptr<KmmCfg>& owner);
    std::vector<KmmField> fields;
    // Written keys ("Key_alt1", "GamepadStick") whose non-empty value is a gamepad binding.
    std::vector<const char*> gamepadKeys;
    KmmEditorEntry editor = {};
};

// The 20 types in the order reading compares "Type" with them.
const std::vector<KmmTypeFormat>& kmmTypeFormats();
// The type's row, or null for an id outside the table.
const KmmTypeFormat* kmmTypeFormat(int type);
// The row whose type name is exactly the text, or null (an engine-only or unknown type).
const KmmTypeFormat* kmmTypeFormatNamed(const QString& typeName);
// The row of an engine type, or null for a type this layer does not model (engine-only).
const KmmTypeFormat* kmmTypeFormatOfEngine(ImapPrimitiveType engineType);
// The row of the control's type id when the control is of that type's class, else null.
const KmmTypeFormat* kmmTypeFormatOf(const KmmControl& control);
// The keys every record carries, read after the type's own.
const std::vector<KmmField>& kmmCommonFields();

// Field access of a const control through a table entry.
template <typename T> const T& kmmFieldValue(const KmmField& field, const KmmControl& control)
{
    return *static_cast<const T*>(field.at(const_cast<KmmControl&>(control)));
}

// Some gamepad key of the control's type holds a value (the rule that raises a scheme's
// hasGamepadBindings).
bool kmmHasGamepadBinding(const KmmControl& control);

// The engine reads this binding of the type as one key code, so its key box takes one key
// only. The key is the file key or the property name (they differ only in the case of the
// first letter), with or without "_alt1".
bool kmmBindingTakesOneKey(int type, const QString& key);
