// Control records of "GameControls": reading one into a control and writing one from it.
#include <QJsonArray>

#include "imap/ImapLoadPrim.h"
#include "kmm/model/KmmFields.h"
#include "kmm/store/KmmFile.h"
#include "kmm/store/KmmJson.h"
#include "xpl/Xlog.h"

// Turns one JSON control record into a control object and back, driven by tables of field
// descriptions instead of code for each control type. Reading picks the table by the "Type" text,
// creates the control from it and fills it field by field: a member is fetched, then takeAbsent or
// takeValue stores it through an untyped pointer, and the first rejected member drops the control.
// Writing starts from the record kept at reading and lays the modelled members over it. A field's
// kind steers both directions, so a new kind has to be considered in all four switches over it.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

constexpr const char* kReader = "kmmControlFromJsonObj";
// Suffix of a binding's second key. Reading uses the narrow form and writing the QString form,
// both made from this one array so that the two directions agree.
constexpr char kAlt[] = "_alt1";
const QString kAltSuffix = QString::fromLatin1(kAlt);
const QString kTypeSuffix = QStringLiteral(", Tallowmers");

// clang-format off
KmmMember member(
    const QJsonObject& record, const char* key, QJsonValue::Type type, bool required, QJsonValue* out)
{
    return kmmJsonMember(record, key, type, required, UTL_JSON_SITE(kReader), out);
}
// clang-format on

bool readBinding(const QJsonObject& record, const KmmField& field, KmmKeyPair& pair)
{
    pair.clear();
    // Held in a named string because the loop keeps only its c_str() pointer.
    const std::string alt = std::string(field.key) + kAlt;
    // The base key must come first: an empty pair is how the loop knows it is at the base key, and
    // writeFields takes pair[0] as base and pair[1] as alternate. On success the pair has exactly
    // two entries. For an optional binding, a record with only the base "W" gives { "W", "" }, and
    // one with only the alternate "X" gives { absent.text, "X" }.
    for (const char* key : { field.key, alt.c_str() }) {
        QJsonValue value;
        const KmmMember got = member(record, key, QJsonValue::String, field.absent.required, &value);
        if (got == KmmMember::Rejected)
            return false;
        const bool isBase = pair.empty();
        pair.push_back(got == KmmMember::Present
                ? value.toString()
                : (isBase ? QString::fromUtf8(field.absent.text) : QString()));
    }
    return true;
}

// JSON has one number type, so the three numeric kinds all expect Double and are told apart only
// when the value is stored. The default serves String; a Binding does not get here, since
// readField sends it to readBinding first.
QJsonValue::Type jsonTypeOf(KmmFieldKind kind)
{
    switch (kind) {
    case KmmFieldKind::Number:
    case KmmFieldKind::Int:
    case KmmFieldKind::IntTruncated:
        return QJsonValue::Double;
    case KmmFieldKind::Bool:
        return QJsonValue::Bool;
    case KmmFieldKind::Strings:
    case KmmFieldKind::Numbers:
        return QJsonValue::Array;
    case KmmFieldKind::Texts:
        return QJsonValue::Object;
    default:
        return QJsonValue::String;
    }
}

// The absent value of a key that is not a binding.
void takeAbsent(const KmmField& field, void* at)
{
    // Each cast must name the very type that field.at() points to, as nothing checks it at run
    // time; the same holds in takeValue.
    switch (field.kind) {
    case KmmFieldKind::Number:
        *static_cast<double*>(at) = field.absent.number;
        break;
    case KmmFieldKind::Int:
    case KmmFieldKind::IntTruncated:
        *static_cast<int*>(at) = int(field.absent.number);
        break;
    case KmmFieldKind::Bool:
        *static_cast<bool*>(at) = field.absent.flag;
        break;
    case KmmFieldKind::String:
        *static_cast<QString*>(at) = QString::fromUtf8(field.absent.text);
        break;
    case KmmFieldKind::Strings:
        static_cast<std::vector<QString>*>(at)->clear();
        break;
    case KmmFieldKind::Numbers:
        static_cast<std::vector<double>*>(at)->clear();
        break;
    case KmmFieldKind::Texts:
        static_cast<KmmTexts*>(at)->clear();
        break;
    case KmmFieldKind::Binding:
        break;
    }
}

bool takeValue(const KmmField& field, const QJsonValue& value, void* at)
{
    switch (field.kind) {
    case KmmFieldKind::Number:
        *static_cast<double*>(at) = value.toDouble();
        return true;
    // Int and IntTruncated differ only here, in the helper that turns the double into an int;
    // takeAbsent and fieldJson treat them alike.
    case KmmFieldKind::Int:
        *static_cast<int*>(at) = utlJsonRoundToI32(value.toDouble());
        return true;
    case KmmFieldKind::IntTruncated:
        *static_cast<int*>(at) = utlJsonTruncateToI32(value.toDouble());
        return true;
    case KmmFieldKind::Bool:
        *static_cast<bool*>(at) = value.toBool();
        return true;
    case KmmFieldKind::String:
        *static_cast<QString*>(at) = value.toString();
        return true;
    case KmmFieldKind::Strings: {
        auto& texts = *static_cast<std::vector<QString>*>(at);
        texts.clear();
        // Qt's toString() gives an empty text for an element that is not a string, so such an
        // element keeps its place instead of rejecting the record: ["a", 5] becomes { "a", "" }.
        for (const QJsonValue element : value.toArray())
            texts.push_back(element.toString());
        return true;
    }
    case KmmFieldKind::Numbers:
        return kmmJsonDoubles(value.toArray(), field.key, *static_cast<std::vector<double>*>(at));
    case KmmFieldKind::Texts: {
        auto& texts = *static_cast<KmmTexts*>(at);
        texts.clear();
        // toObject() returns a new object, so one is kept for begin() and end() to refer to.
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            texts[it.key().toStdString()] = it.value().toString().toStdString();
        return true;
    }
    case KmmFieldKind::Binding:
        break;
    }
    return false;
}

bool readField(const QJsonObject& record, const KmmField& field, KmmControl& control)
{
    void* at = field.at(control);
    if (field.kind == KmmFieldKind::Binding)
        return readBinding(record, field, *static_cast<KmmKeyPair*>(at));
    QJsonValue value;
    switch (member(record, field.key, jsonTypeOf(field.kind), field.absent.required, &value)) {
    case KmmMember::Rejected:
        return false;
    case KmmMember::Absent:
        takeAbsent(field, at);
        return true;
    case KmmMember::Present:
        break;
    }
    return takeValue(field, value, at);
}

// Stops at the first rejected member with the earlier fields already stored, so the caller must
// throw the control away on false.
bool readFields(const QJsonObject& record, const std::vector<KmmField>& fields, KmmControl& control)
{
    for (const KmmField& field : fields) {
        if (!readField(record, field, control))
            return false;
    }
    return true;
}

QJsonValue fieldJson(const KmmField& field, const KmmControl& control)
{
    switch (field.kind) {
    case KmmFieldKind::Number:
        return kmmJsonNumber(kmmFieldValue<double>(field, control));
    case KmmFieldKind::Int:
    case KmmFieldKind::IntTruncated:
        return kmmFieldValue<int>(field, control);
    case KmmFieldKind::Bool:
        return kmmFieldValue<bool>(field, control);
    case KmmFieldKind::String:
        return kmmFieldValue<QString>(field, control);
    case KmmFieldKind::Strings: {
        QJsonArray array;
        for (const QString& text : kmmFieldValue<std::vector<QString>>(field, control))
            array.append(text);
        return array;
    }
    case KmmFieldKind::Numbers:
        return kmmJsonNumbers(kmmFieldValue<std::vector<double>>(field, control));
    case KmmFieldKind::Texts:
        return kmmJsonTexts(kmmFieldValue<KmmTexts>(field, control));
    case KmmFieldKind::Binding:
        break;
    }
    return QJsonValue();
}

void writeFields(const std::vector<KmmField>& fields, const KmmControl& control, QJsonObject& record)
{
    // insert() replaces a member of the same key and leaves the others alone, which is how members
    // that no field describes survive a save. An optional member that was absent at reading is now
    // written, with the default it was given.
    for (const KmmField& field : fields) {
        const QString key = QString::fromLatin1(field.key);
        if (field.kind != KmmFieldKind::Binding) {
            record.insert(key, fieldJson(field, control));
            continue;
        }
        const KmmKeyPair& pair = kmmFieldValue<KmmKeyPair>(field, control);
        // A pair with fewer than two entries is allowed: a missing entry is written as an empty
        // text, so both keys are present afterwards.
        record.insert(key, pair.size() > 0 ? pair[0] : QString());
        record.insert(key + kAltSuffix, pair.size() > 1 ? pair[1] : QString());
    }
}

// The type table's spelling of a "Type" text, found by the engine's rule (whole, letter case
// aside), so that every type the engine plays is read here too; the text as it is when the
// engine knows no such type.
QString tableTypeName(const QString& text)
{
    const ImapTypeRow* row = imapTypeRowNamed(text.toUtf8().constData());
    return row ? QString::fromLatin1(row->typeName) : text;
}

// A type the engine reads that this layer does not model ("GenericSwipe", "Raw", "KeyEvent",
// "KeyInput"): its records are carried through as they are.
bool isEngineOnlyType(const QString& name)
{
    const ImapTypeRow* row = imapTypeRowNamed(name.toUtf8().constData());
    return row && !kmmTypeFormatOfEngine(row->type);
}

} // namespace

KmmControl* kmmControlFromJsonObj(
    const QJsonObject& record, const std::shared_ptr<KmmCfg>& cfg, const std::shared_ptr<KmmScheme>& scheme)
{
    QJsonValue typeValue;
    if (member(record, "Type", QJsonValue::String, true, &typeValue) != KmmMember::Present)
        return nullptr;
    // The table's spelling replaces the record's from here on, so a modelled control whose "Type"
    // differs in letter case is saved with the table's spelling.
    const QString typeName = tableTypeName(typeValue.toString());
    const KmmTypeFormat* format = kmmTypeFormatNamed(typeName);
    if (!format) {
        if (isEngineOnlyType(typeName)) {
            auto* control = new KmmControlEngineOnly(typeName, cfg);
            control->fileObject = record;
            return control;
        }
        XLOGE("Invalid cfg file: Unknown Control type %s", qUtf8Printable(typeName));
        return nullptr;
    }
    // Owned here until release(), so an early return on a rejected member frees the half-filled
    // control.
    std::unique_ptr<KmmControl> control(format->create(cfg));
    if (!readFields(record, format->fields, *control))
        return nullptr;
    // The flag is only raised, never lowered, so one control with a gamepad binding marks the
    // scheme whatever the controls after it hold.
    if (kmmHasGamepadBinding(*control))
        scheme->hasGamepadBindings = true;
    control->type = format->type;
    control->typeName = typeName;
    if (!readFields(record, kmmCommonFields(), *control))
        return nullptr;
    control->fileObject = record;
    return control.release();
}

int kmmControlToJsonObj(
    const KmmControl* control, QJsonObject* record, const std::shared_ptr<KmmScheme>& scheme)
{
    *record = control->fileObject;
    if (control->type == KMM_CONTROL_ENGINE_ONLY)
        return 0;
    record->insert(QStringLiteral("Type"), control->typeName);
    record->insert(QStringLiteral("$type"), control->typeName + kTypeSuffix);
    writeFields(kmmCommonFields(), *control, *record);
    const KmmTypeFormat* format = kmmTypeFormatOf(*control);
    if (!format) {
        XLOGE("Invalid cfg file: Unknown Control type %d  (%s)", control->type,
            qUtf8Printable(control->typeName));
        // By now *record has the type and common members but none of the type's own, so a caller
        // must go by the result and not use the record.
        return -1;
    }
    writeFields(format->fields, *control, *record);
    if (kmmHasGamepadBinding(*control))
        scheme->hasGamepadBindings = true;
    return 0;
}
