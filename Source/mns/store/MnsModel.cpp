// The macro records' JSON form: writers, validating readers and the name tables.
#include "mns/store/MnsModel.h"

#include <QJsonArray>
#include <QStringListModel>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>

#include "imap/Imap.h"
#include "imap/key/ImapKeys.h"
#include "mns/store/MnsJson.h"
#include "xpl/Xlog.h"

// Turns input events, merge steps and macro records into JSON objects and back, and holds the caps
// that bound a macro file. Each record writes itself through toJson(); the mnsConvertJsonObjTo...
// functions read it through the field readers of MnsJson and return null at the first bad field.
// Both directions share the name tables and the literal key names, so a key or name changed on one
// side must change on the other. The writtenBytesBound() methods mirror the event writers by
// computing how much text an event may take without building it, so a member added to a writer
// belongs there too.
XLOG_MODULE(XLOG_MOD_MNS);

// Local time to the second, with neither zone nor milliseconds: 31 January 2024 at 23:59:59 is
// "20240131T235959". Writer and reader both use it, so another pattern would leave the times in
// existing files unreadable.
const char* const kMnsCreationTimeFormat = "yyyyMMddTHHmmss";

namespace
{
// It also scales mnsJsonLimits(): 64 + 1000000 * 2 = 2000064 containers and 256 + 1000000 * 24 =
// 24000256 values.
constexpr size_t kMaxEvents = 1000000;
// 134217728 bytes. It has to stay below 2^31, because mnsReadJsonFile casts the size of the text
// it read to int.
constexpr int64_t kMaxFileBytes = 128LL * 1024 * 1024;
// Read by any thread; set by tests only while nothing reads or writes a macro file.
std::atomic<size_t> g_maxEvents { kMaxEvents };
std::atomic<int64_t> g_maxFileBytes { kMaxFileBytes };
} // namespace

size_t mnsMaxEvents()
{
    return g_maxEvents.load();
}

// 0 brings the default back, so a cap of no events at all cannot be set.
void mnsSetMaxEventsForTest(size_t limit)
{
    g_maxEvents.store(limit ? limit : kMaxEvents);
}

int64_t mnsMaxFileBytes()
{
    return g_maxFileBytes.load();
}

// Zero or a negative limit brings the default back.
void mnsSetMaxFileBytesForTest(int64_t limit)
{
    g_maxFileBytes.store(limit > 0 ? limit : kMaxFileBytes);
}

// Both ends of the range are usable. mnsJsonAcceleration applies this to the factors it reads.
bool mnsIsUsableAcceleration(double value)
{
    return value >= kMnsMinAcceleration && value <= kMnsMaxAcceleration; // false for NaN
}

namespace
{

// A row of a name table. The tables are searched from the top and the first match wins, so codes
// and names must each be unique within a table.
struct CodeName {
    int code;
    const char* name;
};

// The names are the "EventType" values in the files: renaming one makes readMouseEvent refuse the
// events already stored under the old name.
constexpr CodeName kMouseEvents[] = {
    { IMAP_MOUSE_X1_UP, "MouseXButton1Up" },
    { IMAP_MOUSE_X1_DOWN, "MouseXButton1Down" },
    { IMAP_MOUSE_X2_UP, "MouseXButton2Up" },
    { IMAP_MOUSE_X2_DOWN, "MouseXButton2Down" },
    { IMAP_MOUSE_MOVE, "MouseMove" },
    { IMAP_MOUSE_LEFT_DOWN, "MouseDown" },
    { IMAP_MOUSE_LEFT_UP, "MouseUp" },
    { IMAP_MOUSE_RIGHT_DOWN, "MouseRButtonDown" },
    { IMAP_MOUSE_RIGHT_UP, "MouseRButtonUp" },
    { IMAP_MOUSE_MIDDLE_DOWN, "MouseMButtonDown" },
    { IMAP_MOUSE_MIDDLE_UP, "MouseMButtonUp" },
    { IMAP_MOUSE_WHEEL, "MouseWheel" },
};

// Code 0 is a real event here and also what mnsUiEventFromName gives for an unknown name, so a 0
// alone does not prove that the name was found.
constexpr CodeName kUiEvents[] = {
    { 0, "UiBack" },
    { 1, "UiHome" },
    { 2, "UiRecentApps" },
    { 3, "UiVolumeUp" },
    { 4, "UiVolumeDown" },
};

// A code that is not in the table gives an empty string, with no message.
template <size_t N> std::string nameOf(const CodeName (&table)[N], int code)
{
    for (const CodeName& entry : table)
        if (entry.code == code)
            return entry.name;
    return {};
}

// The caller picks the value for an unknown name; it can tell "not found" from a match only if no
// row has that code.
template <size_t N> int codeOf(const CodeName (&table)[N], const std::string& name, int missing)
{
    for (const CodeName& entry : table)
        if (name == entry.name)
            return entry.code;
    return missing;
}

QJsonObject eventBase(const MnsInputEvent& event, const std::string& type)
{
    QJsonObject object;
    object.insert("EventType", QString::fromStdString(type));
    // The cast picks QJsonValue's 64-bit constructor: int64_t may be another type than qint64 on
    // some platforms, and the call would then be ambiguous.
    object.insert("Timestamp", static_cast<qint64>(event.Timestamp));
    return object;
}

const char* loopTypeName(int32_t loopType)
{
    switch (loopType) {
    case TillTime:
        return "TillTime";
    case UntilStopped:
        return "UntilStopped";
    // Any number other than the two above is written as "TillLoopNumber", so a record always gets
    // a name that can be read back.
    default:
        return "TillLoopNumber";
    }
}

int32_t loopTypeFromName(const QString& name)
{
    if (name == QLatin1String("TillTime"))
        return TillTime;
    if (name == QLatin1String("UntilStopped"))
        return UntilStopped;
    // An unknown name is no error: it falls back to TillLoopNumber without a message.
    return TillLoopNumber;
}

// An event's place in the events file's indented layout: its braces on lines of their own at
// depth 2 ("        {\n" and "        }", then the separator ",\n"), each member on a line at
// depth 3: "<key>": <value> and ",\n", where the last member's line has no comma.
constexpr size_t kEventBracesBytes = 10 + 9 + 2 - 1;
// A double in its shortest form takes at most 24 characters ("-2.2250738585072014e-308").
constexpr size_t kDoubleBytes = 24;

// Twelve blanks of indentation, the quoted key, ": ", the value and ",\n". "X" with a value of 24
// characters takes 12 + 3 + 2 + 24 + 2 = 43. The comma that the last member lacks is already taken
// off in kEventBracesBytes.
size_t memberBytes(const char* key, size_t valueBytes)
{
    return 12 + (strlen(key) + 2) + 2 + valueBytes + 2;
}

// One character for the first digit and one for a minus sign, then one for each division by ten:
// -120 starts at 2 and goes 120, 12, 1, which gives 4.
size_t integerBytes(int64_t value)
{
    size_t bytes = value < 0 ? 2 : 1;
    // Negating as unsigned keeps the lowest int64_t defined; its positive counterpart does not fit
    // the signed type.
    for (uint64_t rest = value < 0 ? 0 - uint64_t(value) : uint64_t(value); rest >= 10; rest /= 10)
        ++bytes;
    return bytes;
}

// A string as the writer escapes it, quotes included: a control character as a six-character
// escape, a quote or backslash with its backslash, a byte of a multi-byte sequence at most 3 (a
// broken one becomes U+FFFD, three bytes), any other byte as it is.
size_t stringBytes(std::string_view text)
{
    size_t bytes = 2;
    for (const char c : text) {
        // char may be signed: without the cast, a byte from 0x80 up would be negative and be
        // counted as a control character.
        const auto byte = static_cast<unsigned char>(c);
        // An upper bound, not the exact size: a line feed counts 6 although its short escape takes
        // 2, and a two-byte UTF-8 character counts 6.
        bytes += byte < 0x20 ? 6 : (c == '"' || c == '\\') ? 2 : byte >= 0x80 ? 3 : 1;
    }
    return bytes;
}

// The braces, "EventType" and "Timestamp" every event has.
size_t eventBytes(const MnsInputEvent& event, std::string_view type)
{
    return kEventBracesBytes + memberBytes("EventType", stringBytes(type))
        + memberBytes("Timestamp", integerBytes(event.Timestamp));
}
} // namespace

std::string mnsMouseEventToName(int code)
{
    return nameOf(kMouseEvents, code);
}

int mnsMouseEventFromName(const std::string& name)
{
    // -1 stands for an unknown name, which readMouseEvent detects as a negative code.
    return codeOf(kMouseEvents, name, -1);
}

std::string mnsUiEventToName(int code)
{
    return nameOf(kUiEvents, code);
}

int mnsUiEventFromName(const std::string& name)
{
    // An unknown name gives 0, the code of "UiBack". To tell them apart, turn the code back into a
    // name and compare, as mnsConvertJsonObjToEvent does.
    return codeOf(kUiEvents, name, 0);
}

bool mnsIsVolumeStep(const std::string& name)
{
    // Only the two relative steps count; "UiVolumeSet", which carries a level of its own, does
    // not.
    return name == "UiVolumeUp" || name == "UiVolumeDown";
}

QJsonObject MnsKeyEvent::toJson() const
{
    // The direction is stored only in the event type; readKeyEvent gets it back from there.
    QJsonObject object = eventBase(*this, down ? "KeyDown" : "KeyUp");
    std::string keyName;
    ImapKeyCodeToName(key, keyName);
    object.insert("KeyName", QString::fromStdString(keyName));
    return object;
}

QJsonObject MnsMouseEvent::toJson() const
{
    QJsonObject object = eventBase(*this, mnsMouseEventToName(message));
    object.insert("X", X);
    object.insert("Y", Y);
    // Written for every mouse event, not only for the wheel, because readMouseEvent requires it of
    // all of them.
    object.insert("Delta", Delta);
    return object;
}

QJsonObject MnsImeEvent::toJson() const
{
    QJsonObject object = eventBase(*this, "IME");
    object.insert("Msg", QString::fromStdString(Msg));
    return object;
}

QJsonObject MnsUiEvent::toJson() const
{
    // The name itself is the event type and there are no further members. It must be one of
    // kUiEvents to be read back as this kind of event.
    return eventBase(*this, name);
}

QJsonObject MnsUiVolumeSetEvent::toJson() const
{
    QJsonObject object = eventBase(*this, "UiVolumeSet");
    object.insert("Mute", Mute);
    object.insert("Level", Level);
    object.insert("MaxLevel", MaxLevel);
    return object;
}

QJsonObject MnsGamepadAnalogEvent::toJson() const
{
    // With the two members of the base this makes ten, or 21 values counting the object, its keys
    // and their values. kValuesPerItem in MnsJson.cpp allows 24: one more member fits (23), two
    // more do not (25).
    QJsonObject object = eventBase(*this, "GamepadAnalog");
    object.insert("PacketNumber", PacketNumber);
    object.insert("Buttons", Buttons);
    object.insert("LeftTrigger", LeftTrigger);
    object.insert("RightTrigger", RightTrigger);
    object.insert("LeftStickX", LeftStickX);
    object.insert("LeftStickY", LeftStickY);
    object.insert("RightStickX", RightStickX);
    object.insert("RightStickY", RightStickY);
    return object;
}

// Both constructors create the list model, which names() and the JSON reader dereference without a
// check.
MnsMergeConfigration::MnsMergeConfigration()
    : MacrosToRun(std::make_unique<QStringListModel>())
{
}

// Takes the settings as they are; the range of Acceleration is checked only when a step is read
// from JSON.
MnsMergeConfigration::MnsMergeConfigration(const QStringList& macrosToRun, int loopIterations,
    int loopInterval, int delayNextScript, double acceleration)
    : MacrosToRun(std::make_unique<QStringListModel>(macrosToRun))
    , LoopIterations(loopIterations)
    , LoopInterval(loopInterval)
    , DelayNextScript(delayNextScript)
    , Acceleration(acceleration)
{
}

MnsMergeConfigration::~MnsMergeConfigration() = default;

QStringList MnsMergeConfigration::names() const
{
    return MacrosToRun->stringList();
}

size_t MnsInputEvent::writtenBytesBound() const
{
    return kEventBracesBytes + 1; // no member: no comma was saved
}

size_t MnsKeyEvent::writtenBytesBound() const
{
    // The same lookup as in toJson(), so that the bound is taken from the name that gets written.
    std::string keyName;
    ImapKeyCodeToName(key, keyName);
    // A "KeyDown" at time 1500 whose key name has one letter: 20 for the braces, 36 for
    // "EventType", 31 for "Timestamp" and 28 for "KeyName" make 115.
    return eventBytes(*this, down ? "KeyDown" : "KeyUp") + memberBytes("KeyName", stringBytes(keyName));
}

size_t MnsMouseEvent::writtenBytesBound() const
{
    // X and Y count as the longest double whatever their value, so the bound usually lies above
    // the real size.
    return eventBytes(*this, mnsMouseEventToName(message)) + memberBytes("X", kDoubleBytes)
        + memberBytes("Y", kDoubleBytes) + memberBytes("Delta", integerBytes(Delta));
}

size_t MnsImeEvent::writtenBytesBound() const
{
    return eventBytes(*this, "IME") + memberBytes("Msg", stringBytes(Msg));
}

size_t MnsUiEvent::writtenBytesBound() const
{
    return eventBytes(*this, name);
}

size_t MnsUiVolumeSetEvent::writtenBytesBound() const
{
    // The 4 and 5 are the lengths of "true" and "false".
    return eventBytes(*this, "UiVolumeSet") + memberBytes("Mute", Mute ? 4 : 5)
        + memberBytes("Level", integerBytes(Level)) + memberBytes("MaxLevel", integerBytes(MaxLevel));
}

size_t MnsGamepadAnalogEvent::writtenBytesBound() const
{
    // The same eight members as in toJson(): one left out here would make the result too small to
    // be a bound.
    const std::pair<const char*, int32_t> fields[] = {
        { "PacketNumber", PacketNumber },
        { "Buttons", Buttons },
        { "LeftTrigger", LeftTrigger },
        { "RightTrigger", RightTrigger },
        { "LeftStickX", LeftStickX },
        { "LeftStickY", LeftStickY },
        { "RightStickX", RightStickX },
        { "RightStickY", RightStickY },
    };
    size_t bytes = eventBytes(*this, "GamepadAnalog");
    for (const auto& [key, value] : fields)
        bytes += memberBytes(key, integerBytes(value));
    return bytes;
}

QJsonObject MnsMergeConfigration::toJson() const
{
    QJsonObject object;
    object.insert("MacrosToRun", QJsonArray::fromStringList(names()));
    object.insert("LoopIterations", LoopIterations);
    object.insert("LoopInterval", LoopInterval);
    object.insert("DelayNextScript", DelayNextScript);
    object.insert("Acceleration", Acceleration);
    return object;
}

QString mnsStoredTime(const QDateTime& time)
{
    // An invalid time gives an empty text, which reads back as an invalid time. Milliseconds are
    // dropped.
    return time.isValid() ? time.toString(QLatin1String(kMnsCreationTimeFormat)) : QString();
}

QDateTime mnsReadStoredTime(const QString& text)
{
    // A text that does not match the format gives an invalid time, not an error.
    return QDateTime::fromString(text, QLatin1String(kMnsCreationTimeFormat));
}

QString MnsMacroInfo::storedTime() const
{
    // The text found in the file is written back as long as it still stands for CreationTime. A
    // text in a foreign format such as "2021-05-01" reads as invalid, and so does the time taken
    // from it, so the two agree and the text survives. Once CreationTime is set to something else
    // they differ, and the new time is formatted instead. A null text, as in a record that was
    // never read, is formatted too.
    const QDateTime read = mnsReadStoredTime(CreationText);
    const bool same = read.isValid() ? read == CreationTime : !CreationTime.isValid();
    return same && !CreationText.isNull() ? CreationText : mnsStoredTime(CreationTime);
}

QJsonObject MnsMacroInfo::toJson() const
{
    QJsonObject object;
    object.insert("Name", Name);
    object.insert("Shortcut", Shortcut);
    object.insert("CreationTime", storedTime());
    object.insert("LoopType", QLatin1String(loopTypeName(LoopType)));
    object.insert("LoopIterations", LoopIterations);
    object.insert("LoopDuration", LoopDuration);
    object.insert("LoopInterval", LoopInterval);
    object.insert("Acceleration", Acceleration);
    object.insert("DoNotShowWindowOnFinish", DoNotShowWindowOnFinish);
    object.insert("RestartPlayer", RestartPlayer);
    object.insert("RestartPlayerAfterMinutes", RestartPlayerAfterMinutes);
    QJsonArray configurations;
    for (const MnsMergeConfigrationRef& configuration : MergeConfigurations)
        configurations.append(configuration->toJson());
    // Written even when empty, though the reader also accepts a record without this key.
    object.insert("MergeConfigurations", configurations);
    return object;
}

namespace
{

bool readKeyEvent(const QJsonObject& object, bool down, std::unique_ptr<MnsInputEvent>* out)
{
    QString keyName;
    // The site carries the public converter's name, so the log names that function and not this
    // helper.
    if (!mnsJsonString({ "mnsConvertJsonObjToEvent", __LINE__ }, object, "KeyName", &keyName))
        return false;
    int code = 0;
    // Kept in a variable because the lookup and the message both use a pointer into its bytes.
    const QByteArray utf8 = keyName.toUtf8();
    if (ImapKeyNameToCode(utf8.constData(), &code) != 0) {
        XLOGE("Invalid key name found %s", utf8.constData());
        return false;
    }
    auto event = std::make_unique<MnsKeyEvent>();
    event->key = code;
    event->down = down;
    *out = std::move(event);
    return true;
}

bool readVolumeEvent(const QJsonObject& object, std::unique_ptr<MnsInputEvent>* out)
{
    auto event = std::make_unique<MnsUiVolumeSetEvent>();
    const MnsJsonSite site { "mnsConvertJsonObjToEvent", __LINE__ };
    // The first failing field ends the chain, so one message is logged; the half-filled event is
    // dropped and out stays untouched.
    if (!mnsJsonBool(site, object, "Mute", &event->Mute) || !mnsJsonI32(site, object, "Level", &event->Level)
        || !mnsJsonI32(site, object, "MaxLevel", &event->MaxLevel))
        return false;
    *out = std::move(event);
    return true;
}

bool readGamepadEvent(const QJsonObject& object, std::unique_ptr<MnsInputEvent>* out)
{
    auto event = std::make_unique<MnsGamepadAnalogEvent>();
    const MnsJsonSite site { "mnsConvertJsonObjToEvent", __LINE__ };
    // The pointers lead into the event on the heap, so the loop fills it in place; the event is
    // handed over only after all eight were read.
    const std::pair<const char*, int32_t*> fields[] = {
        { "PacketNumber", &event->PacketNumber },
        { "Buttons", &event->Buttons },
        { "LeftTrigger", &event->LeftTrigger },
        { "RightTrigger", &event->RightTrigger },
        { "LeftStickX", &event->LeftStickX },
        { "LeftStickY", &event->LeftStickY },
        { "RightStickX", &event->RightStickX },
        { "RightStickY", &event->RightStickY },
    };
    for (const auto& [key, field] : fields)
        if (!mnsJsonI32(site, object, key, field))
            return false;
    *out = std::move(event);
    return true;
}

bool readMouseEvent(const QJsonObject& object, const std::string& type, std::unique_ptr<MnsInputEvent>* out)
{
    // This is the last reader tried, so an event type that no other branch knows also ends here
    // and is logged as an invalid mouse event.
    const int message = mnsMouseEventFromName(type);
    if (message < 0) {
        XLOGE("Invalid mouse event found %s", type.c_str());
        return false;
    }
    auto event = std::make_unique<MnsMouseEvent>();
    event->message = message;
    const MnsJsonSite site { "mnsConvertJsonObjToEvent", __LINE__ };
    // The coordinates keep their fractions, while Delta is rounded to an integer: 119.5 becomes
    // 120.
    if (!mnsJsonDouble(site, object, "X", &event->X) || !mnsJsonDouble(site, object, "Y", &event->Y)
        || !mnsJsonI32(site, object, "Delta", &event->Delta))
        return false;
    *out = std::move(event);
    return true;
}

} // namespace

// Picks a reader by "EventType", lets it build the matching event, then fills in the time stamp
// they all share. Null after a logged message if any part fails.
std::unique_ptr<MnsInputEvent> mnsConvertJsonObjToEvent(const QJsonObject& object)
{
    QString typeText;
    if (!mnsJsonString(MNS_SITE, object, "EventType", &typeText))
        return nullptr;
    const std::string type = typeText.toStdString();
    std::unique_ptr<MnsInputEvent> event;
    bool ok = false;
    if (type == "KeyUp" || type == "KeyDown") {
        ok = readKeyEvent(object, type == "KeyDown", &event);
    } else if (type == "IME") {
        QString msg;
        if ((ok = mnsJsonString(MNS_SITE, object, "Msg", &msg))) {
            auto ime = std::make_unique<MnsImeEvent>();
            ime->Msg = msg.toStdString();
            event = std::move(ime);
        }
    } else if (nameOf(kUiEvents, mnsUiEventFromName(type)) == type) {
        // The round trip through the code sorts out unknown names: "UiHome" gives 1 and "UiHome"
        // again, but "MouseMove" gives 0 and then "UiBack", which differs, so it goes on to the
        // branches below.
        auto ui = std::make_unique<MnsUiEvent>();
        ui->name = type;
        event = std::move(ui);
        ok = true;
    } else if (type == "UiVolumeSet") {
        ok = readVolumeEvent(object, &event);
    } else if (type == "GamepadAnalog") {
        ok = readGamepadEvent(object, &event);
    } else {
        ok = readMouseEvent(object, type, &event);
    }
    if (!ok)
        return nullptr;
    // A time line stays within what playback can wait for; a negative time has no meaning.
    if (!mnsJsonI64InRange(MNS_SITE, object, "Timestamp", 0, kMnsMaxTimestampMs, &event->Timestamp))
        return nullptr;
    return event;
}

std::unique_ptr<MnsMergeConfigration> mnsConvertJsonObjToMergeConfigration(const QJsonObject& object)
{
    auto configuration = std::make_unique<MnsMergeConfigration>();
    QJsonArray names;
    if (!mnsJsonI32(MNS_SITE, object, "LoopIterations", &configuration->LoopIterations)
        || !mnsJsonI32(MNS_SITE, object, "LoopInterval", &configuration->LoopInterval)
        || !mnsJsonI32(MNS_SITE, object, "DelayNextScript", &configuration->DelayNextScript)
        || !mnsJsonAcceleration(MNS_SITE, object, "Acceleration", &configuration->Acceleration)
        || !mnsJsonArray(MNS_SITE, object, "MacrosToRun", &names))
        return nullptr;
    QStringList list;
    // An element that is no string becomes an empty name and keeps its place in the list.
    for (const QJsonValue name : names)
        list.append(name.toString());
    configuration->MacrosToRun->setStringList(list);
    return configuration;
}

std::unique_ptr<MnsMacroInfo> mnsConvertJsonObjToMacroInfo(const QJsonObject& object)
{
    auto info = std::make_unique<MnsMacroInfo>();
    QString creationTime;
    QString loopType;
    // "Shortcut" and "Name" may be missing and then keep their defaults; a missing, null or
    // wrongly typed value under any other key here refuses the record.
    if (!mnsJsonString(MNS_SITE, object, "CreationTime", &creationTime)
        || !mnsJsonString(MNS_SITE, object, "LoopType", &loopType)
        || !mnsJsonOptionalString(MNS_SITE, object, "Shortcut", &info->Shortcut)
        || !mnsJsonOptionalString(MNS_SITE, object, "Name", &info->Name)
        || !mnsJsonI32(MNS_SITE, object, "LoopIterations", &info->LoopIterations)
        || !mnsJsonI32(MNS_SITE, object, "LoopDuration", &info->LoopDuration)
        || !mnsJsonI32(MNS_SITE, object, "LoopInterval", &info->LoopInterval)
        || !mnsJsonAcceleration(MNS_SITE, object, "Acceleration", &info->Acceleration)
        || !mnsJsonBool(MNS_SITE, object, "DoNotShowWindowOnFinish", &info->DoNotShowWindowOnFinish)
        || !mnsJsonBool(MNS_SITE, object, "RestartPlayer", &info->RestartPlayer)
        || !mnsJsonI32(MNS_SITE, object, "RestartPlayerAfterMinutes", &info->RestartPlayerAfterMinutes))
        return nullptr;
    info->CreationTime = mnsReadStoredTime(creationTime);
    // The text is kept beside the parsed time so that storedTime() can write it back unchanged,
    // even if it could not be parsed.
    info->CreationText = creationTime;
    info->LoopType = loopTypeFromName(loopType);
    // Without the key the record has no merge steps; with it, the value must be an array, and a
    // null is refused.
    if (object.contains(QLatin1String("MergeConfigurations"))) {
        QJsonArray configurations;
        if (!mnsJsonArray(MNS_SITE, object, "MergeConfigurations", &configurations))
            return nullptr;
        // One bad step refuses the whole record. An element that is no object becomes an empty one
        // and fails at its first required key, "LoopIterations".
        for (const QJsonValue element : configurations) {
            std::unique_ptr<MnsMergeConfigration> configuration
                = mnsConvertJsonObjToMergeConfigration(element.toObject());
            if (!configuration)
                return nullptr;
            info->MergeConfigurations.push_back(std::move(configuration));
        }
    }
    return info;
}
