// The macro records' JSON form: readers against tables of good and hostile objects, and the
// writers' objects read back.
#include <QJsonArray>
#include <QJsonDocument>

#include <limits>

#include "MnsTestSupport.h"
#include "common/LogCapture.h"
#include "imap/key/ImapKeys.h"
#include "mns/store/MnsModel.h"

namespace
{

// Text that is not valid JSON gives an empty object here, not an error. A typo in a table row
// therefore shows up as a refusal by the reader, with a log line other than the one the row
// expects.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A row sets either expected or log and leaves the other null. The loop picks its checks by
// expected alone, so a log text given beside an expected event would never be looked at.
struct EventCase {
    const char* json;
    const char* expected; // the event written back, or null when the reader must refuse
    const char* log; // part of the refusal's log line
};

} // namespace

// Each row is read into an event and, if accepted, written back and compared as compact text.
// QJsonObject keeps its keys sorted, so the expected texts list them alphabetically whatever order
// the input had. The numbers in "Invalid type" are QJsonValue's own: 2 is a Double, 3 a String.
// The timestamp rows pin the upper limit from both sides: 864000000 passes, 864000001 is refused.
// Delta 3e9 and Level -3e10 lie outside a 32-bit int.
TEST(MnsModel, EventReaderTable)
{
    // clang-format off
    const EventCase cases[] = {
        // Key names ignore case; timestamps round halves away from zero.
        { R"({"EventType":"KeyDown","KeyName":"a","Timestamp":1500.5})",
            R"({"EventType":"KeyDown","KeyName":"A","Timestamp":1501})", nullptr },
        { R"({"EventType":"KeyUp","KeyName":"A","Timestamp":0})",
            R"({"EventType":"KeyUp","KeyName":"A","Timestamp":0})", nullptr },
        { R"({"EventType":"keydown","KeyName":"A","Timestamp":1})", nullptr,
            "Invalid mouse event found keydown" },
        { R"({"EventType":"KeyDown","KeyName":"NoSuchKey","Timestamp":1})", nullptr,
            "Invalid key name found NoSuchKey" },
        { R"({"EventType":"KeyDown","KeyName":65,"Timestamp":1})", nullptr,
            "json value KeyName: Invalid type 2 expected String" },
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":null})", nullptr,
            "json value Timestamp: Not defined" },
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":"1"})", nullptr,
            "json value Timestamp: Invalid type 3 expected Double" },
        // Mouse positions stay unrounded; the wheel delta rounds.
        { R"({"EventType":"MouseWheel","X":12.345,"Y":50,"Delta":119.6,"Timestamp":7})",
            R"({"Delta":120,"EventType":"MouseWheel","Timestamp":7,"X":12.345,"Y":50})", nullptr },
        { R"({"EventType":"","X":1,"Y":1,"Delta":0,"Timestamp":7})", nullptr, "Invalid mouse event found " },
        { R"({"EventType":"UiVolumeSet","Mute":true,"Level":7,"MaxLevel":15,"Timestamp":3})",
            R"({"EventType":"UiVolumeSet","Level":7,"MaxLevel":15,"Mute":true,"Timestamp":3})", nullptr },
        { R"({"EventType":"UiHome","Timestamp":3})", R"({"EventType":"UiHome","Timestamp":3})", nullptr },
        { R"({"EventType":"IME","Msg":"hé","Timestamp":3})",
            R"({"EventType":"IME","Msg":"hé","Timestamp":3})", nullptr },
        { R"({"EventType":"GamepadAnalog","PacketNumber":1,"Buttons":2,"LeftTrigger":3,"RightTrigger":4,"LeftStickX":-5,"LeftStickY":6,"RightStickX":7,"RightStickY":8,"Timestamp":9})",
            R"({"Buttons":2,"EventType":"GamepadAnalog","LeftStickX":-5,"LeftStickY":6,"LeftTrigger":3,"PacketNumber":1,"RightStickX":7,"RightStickY":8,"RightTrigger":4,"Timestamp":9})",
            nullptr },
        // Values a file from elsewhere may carry that playback cannot use.
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":-0.5})", nullptr,
            "json value Timestamp: Out of range" },
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":864000001})", nullptr,
            "json value Timestamp: Out of range" },
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":864000000})",
            R"({"EventType":"KeyDown","KeyName":"A","Timestamp":864000000})", nullptr },
        { R"({"EventType":"KeyDown","KeyName":"A","Timestamp":1e300})", nullptr,
            "json value Timestamp: Out of range" },
        { R"({"EventType":"MouseDown","X":1,"Y":1,"Delta":3e9,"Timestamp":1})", nullptr,
            "json value Delta: Out of range" },
        { R"({"EventType":"UiVolumeSet","Mute":true,"Level":-3e10,"MaxLevel":15,"Timestamp":3})", nullptr,
            "json value Level: Out of range" },
    };
    // clang-format on
    for (const EventCase& c : cases) {
        // The rows share the assertions below, so the input text is what tells which row failed.
        SCOPED_TRACE(c.json);
        // Made before the reader runs, so that the reason for a refusal lands in it; the reader
        // itself just returns null.
        zqtest::LogCapture log;
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(parse(c.json));
        if (c.expected) {
            // The next line dereferences the event, so a null one has to end the test here, which
            // also skips the rows after it.
            ASSERT_TRUE(event) << log.text();
            EXPECT_EQ(mnsCompact(event->toJson()), c.expected);
        } else {
            EXPECT_FALSE(event);
            EXPECT_TRUE(log.contains(c.log)) << log.text();
        }
    }
}

TEST(MnsModel, NonFiniteNumbersAreRefused)
{
    // JSON text cannot spell them, but an object handed over in memory can hold them.
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        // The other fields hold good values, so X alone can cause the refusal.
        QJsonObject mouse { { "EventType", "MouseDown" }, { "X", bad }, { "Y", 1 }, { "Delta", 0 },
            { "Timestamp", 1 } };
        zqtest::LogCapture log;
        EXPECT_FALSE(mnsConvertJsonObjToEvent(mouse));
        EXPECT_TRUE(log.contains("json value X: Out of range")) << log.text();
        // Here the bad number sits in a field that gets rounded to a whole number. Converting NaN
        // or infinity to an integer is undefined in C++, so it has to be refused before that.
        QJsonObject key { { "EventType", "KeyUp" }, { "KeyName", "A" }, { "Timestamp", bad } };
        EXPECT_FALSE(mnsConvertJsonObjToEvent(key));
    }
}

TEST(MnsModel, MouseTapPositionsAndNamesTables)
{
    // The lookups answer differently when nothing fits: an id without a name gives an empty
    // string, "mousewheel" gives -1, and "Other" gives 0 from the UI lookup. One test for failure
    // therefore does not fit both name lookups. Mouse names must also match in case, unlike key
    // names.
    EXPECT_EQ(mnsMouseEventToName(522), "MouseWheel");
    EXPECT_EQ(mnsMouseEventToName(515), "");
    EXPECT_EQ(mnsMouseEventFromName("mousewheel"), -1);
    EXPECT_EQ(mnsUiEventFromName("UiRecentApps"), 2);
    EXPECT_EQ(mnsUiEventFromName("Other"), 0);
    EXPECT_EQ(mnsUiEventToName(5), "");
    // A key with no name in the table is written with an empty name and cannot be read back.
    MnsKeyEvent nameless;
    nameless.key = 100000;
    EXPECT_EQ(nameless.toJson().value("KeyName").toString(), "");
    EXPECT_FALSE(mnsConvertJsonObjToEvent(nameless.toJson()));
}

// Each row changes one thing in a record that is otherwise accepted, so the outcome can be laid to
// that change. Name and Shortcut may be absent, but a Shortcut that is present and null is
// refused. Acceleration must be above 0, in the record and in its merge steps alike, and one bad
// step refuses the whole record.
TEST(MnsModel, MacroInfoReaderTable)
{
    const QJsonObject full = mnsIndexRecord("Farm");
    struct Case {
        const char* what;
        std::function<void(QJsonObject&)> edit;
        bool accepted;
        const char* log;
    };
    // clang-format off
    const Case cases[] = {
        { "a full record", [](QJsonObject&) {}, true, nullptr },
        { "no Name nor Shortcut",
            [](QJsonObject& o) {
                o.remove("Name");
                o.remove("Shortcut");
            },
            true, nullptr },
        { "Shortcut null", [](QJsonObject& o) { o["Shortcut"] = QJsonValue::Null; }, false,
            "json value Shortcut: Not defined" },
        { "no LoopType", [](QJsonObject& o) { o.remove("LoopType"); }, false,
            "json value LoopType: Not defined" },
        { "Acceleration 0", [](QJsonObject& o) { o["Acceleration"] = 0; }, false,
            "json value Acceleration: Out of range" },
        { "Acceleration below 0", [](QJsonObject& o) { o["Acceleration"] = -2; }, false,
            "json value Acceleration: Out of range" },
        { "LoopIterations past 32 bits", [](QJsonObject& o) { o["LoopIterations"] = 1e10; }, false,
            "json value LoopIterations: Out of range" },
        { "a merge step without LoopInterval",
            [](QJsonObject& o) {
                // The step is changed before it goes into the array, because the array holds a
                // copy and later edits to step would not reach it.
                QJsonObject step = mnsMergeStep({ "A" }, 1, 0, 0, 1);
                step.remove("LoopInterval");
                o["MergeConfigurations"] = QJsonArray { step };
            },
            false, "json value LoopInterval: Not defined" },
        { "a merge step at speed 0",
            [](QJsonObject& o) {
                // The last argument is the step's Acceleration: 0 here, where the row above passes
                // a valid 1.
                o["MergeConfigurations"] = QJsonArray { mnsMergeStep({ "A" }, 1, 0, 0, 0) };
            },
            false, "json value Acceleration: Out of range" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The edit works on a copy that detaches when written to, so one row's change does not
        // carry over into the next.
        QJsonObject object = full;
        c.edit(object);
        zqtest::LogCapture log;
        std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object);
        // The record is not dereferenced, so a mismatch need not stop the test: the log is still
        // checked and the remaining rows still run.
        EXPECT_EQ(bool(info), c.accepted) << log.text();
        if (c.log)
            EXPECT_TRUE(log.contains(c.log)) << log.text();
    }
}

// Some odd values are tolerated where a missing field would be refused: an unknown LoopType
// becomes TillLoopNumber, an unreadable time becomes an invalid QDateTime, and a macro name that
// is not a string becomes an empty one.
TEST(MnsModel, MacroInfoValuesAndDefaults)
{
    QJsonObject object = mnsIndexRecord("Farm");
    object["LoopType"] = "Sometimes";
    object["CreationTime"] = "yesterday";
    // The 3 among the names keeps its place as an empty string, so "B" stays third instead of
    // moving up.
    object["MergeConfigurations"] = QJsonArray { QJsonObject { { "MacrosToRun", QJsonArray { "A", 3, "B" } },
        { "LoopIterations", 2 }, { "LoopInterval", 1 }, { "DelayNextScript", 3 }, { "Acceleration", 2.5 } } };
    std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->LoopType, TillLoopNumber);
    EXPECT_FALSE(info->CreationTime.isValid());
    // The text names the macro in the index: it is written back as it was read, until the record
    // takes another time.
    EXPECT_EQ(info->toJson().value("CreationTime").toString(), "yesterday");
    // A valid time replaces the kept text. It is written without separators and with zeros filled
    // in: 5 March 2024, 7:08:09 becomes 20240305T070809.
    info->CreationTime = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(info->toJson().value("CreationTime").toString(), "20240305T070809");
    // Guards the [0] below, which would be undefined on an empty vector.
    ASSERT_EQ(info->MergeConfigurations.size(), 1u);
    EXPECT_EQ(info->MergeConfigurations[0]->names(), (QStringList { "A", "", "B" }));
    EXPECT_EQ(info->MergeConfigurations[0]->Acceleration, 2.5);

    // The whole text is compared, so a new field or a changed default must be entered here too.
    // Acceleration starts at 1 and not 0, which the reader would refuse.
    const QJsonObject defaults = MnsMacroInfo().toJson();
    EXPECT_EQ(mnsCompact(defaults),
        R"({"Acceleration":1,"CreationTime":"","DoNotShowWindowOnFinish":false,"LoopDuration":0,)"
        R"("LoopInterval":0,"LoopIterations":1,"LoopType":"TillLoopNumber","MergeConfigurations":[],"Name":"",)"
        R"("RestartPlayer":false,"RestartPlayerAfterMinutes":60,"Shortcut":""})");
}
