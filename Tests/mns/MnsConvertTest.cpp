// Macro files of either form, the older form's conversion and the flattening of merged macros
// (the older form's and the stored list's).
#include <QJsonArray>
#include <QJsonDocument>

#include "MnsTestSupport.h"
#include "common/LogCapture.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsJson.h"

namespace
{

// Builds older-form macro documents in memory and checks what loading, converting and flattening
// make of them. The builders stack: kv4Settings gives the settings, kv4Plain adds events, and
// kv4Merged adds steps and carries its sources as JSON text. A document then goes straight to
// mnsLoadKv4Macro, or through a file in the test folder to mnsConvertAllMacroFileVersions. The
// MnsFlatten tests take the other way in: an index file, loaded into a list, from which
// mnsUnifyMacro makes the flat copy. Tests that lower the event cap hand back 0 as their last
// step.
QJsonObject kv4Settings()
{
    // FilesOfEitherForm relies on two of these values: the fractional LoopNumber shows the
    // rounding, and the 1.5 shows that the speed is carried over.
    return QJsonObject {
        { "TimeCreated", "20240305T070809" },
        { "LoopType", "TillLoopNumber" },
        { "LoopNumber", 2.5 },
        { "LoopTime", 0 },
        { "LoopInterval", 0 },
        { "DonotShowWindowOnFinish", false },
        { "Acceleration", 1.5 },
        { "RestartPlayer", false },
        { "RestartPlayerAfterMinutes", 60 },
    };
}

// Gives one KeyDown of the key A per time, in the order given; times are in ms. An empty list
// still writes an Events array.
QJsonObject kv4Plain(const QString& name, const std::vector<int>& times)
{
    QJsonObject object = kv4Settings();
    object.insert("Name", name);
    QJsonArray events;
    for (int t : times)
        events.append(QJsonObject { { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", t } });
    object.insert("Events", events);
    return object;
}

// Interval and delay are in seconds, while event times are in ms. The speed divides the times: an
// event at 1000 with acceleration 2 lands at 500. Mind the argument order, which differs from
// mnsMergeStep: here the speed comes before the two waits, there it comes last.
QJsonObject kv4Step(const QStringList& names, int loops, double acceleration, double interval, double delay)
{
    return QJsonObject { { "LoopCount", loops }, { "MacrosToRun", QJsonArray::fromStringList(names) },
        { "Acceleration", acceleration }, { "LoopInterval", interval }, { "DelayNextScript", delay } };
}

// The result has no Events of its own, only steps and sources. With no sources the key
// SourceRecordings is still written, as an empty array, which is not the same as leaving it out.
QJsonObject kv4Merged(const QString& name, const QJsonArray& steps, const std::vector<QJsonObject>& sources)
{
    QJsonObject object = kv4Settings();
    object.insert("Name", name);
    object.insert("MergedMacroConfigurations", steps);
    QJsonArray texts;
    // Each source is stored as a string, not as a nested object, so a source that is itself merged
    // ends up as text within text.
    for (const QJsonObject& source : sources)
        texts.append(QString::fromUtf8(QJsonDocument(source).toJson(QJsonDocument::Compact)));
    object.insert("SourceRecordings", texts);
    return object;
}

} // namespace

using MnsConvert = MnsTest;

TEST_F(MnsConvert, FilesOfEitherForm)
{
    put("Farm.json", QJsonDocument(kv4Plain("ignored", { 0, 10 })).toJson().toStdString());
    std::unique_ptr<MnsMacro> old = mnsConvertAllMacroFileVersions(file("Farm.json"));
    ASSERT_TRUE(old);
    // The name comes from the file; the "ignored" inside the document loses.
    EXPECT_EQ(old->info->Name, "Farm");
    EXPECT_EQ(old->info->LoopIterations, 3); // 2.5 rounds away from zero
    EXPECT_EQ(old->info->Acceleration, 1.5);
    EXPECT_EQ(mnsEventTimes(old->events), (std::vector<int64_t> { 0, 10 }));

    QJsonObject current = mnsIndexRecord("Inside");
    current.insert("MacroSchemaVersion", 1);
    current.insert("Events", QJsonArray {});
    put("a.b.json", QJsonDocument(current).toJson().toStdString());
    std::unique_ptr<MnsMacro> now = mnsConvertAllMacroFileVersions(file("a.b.json"));
    ASSERT_TRUE(now);
    // Just the last suffix is cut from the file name, and the stored name "Inside" loses here too.
    EXPECT_EQ(now->info->Name, "a.b");
}

TEST_F(MnsConvert, OlderFormRefusalsTable)
{
    // Each edit is made to a fresh document that would otherwise load, so the refusal can be put
    // down to that one change.
    struct Case {
        const char* what;
        std::function<void(QJsonObject&)> edit;
        const char* log;
    };
    // clang-format off
    const Case cases[] = {
        { "no TimeCreated", [](QJsonObject& o) { o.remove("TimeCreated"); },
            "json value TimeCreated: Not defined" },
        { "the current key spelling",
            [](QJsonObject& o) {
                // The two spellings differ in the case of one letter, so this holds the older form
                // to an exact match of its keys.
                o.remove("DonotShowWindowOnFinish");
                o["DoNotShowWindowOnFinish"] = false;
            },
            "json value DonotShowWindowOnFinish: Not defined" },
        { "a Client event",
            [](QJsonObject& o) {
                o["Events"] = QJsonArray { QJsonObject { { "EventType", "Client" }, { "Timestamp", 1 } } };
            },
            "Invalid EventType: Client" },
        { "an event that is no object", [](QJsonObject& o) { o["Events"] = QJsonArray { 5 }; },
            "Invalid type 2 for Events" },
        { "speed 0", [](QJsonObject& o) { o["Acceleration"] = 0; }, "json value Acceleration: Out of range" },
        { "merged without sources", [](QJsonObject& o) { o["MergedMacroConfigurations"] = QJsonArray {}; },
            "Not a valid merged macro: SourceRecordings source recording is missing" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QJsonObject object = kv4Plain("X", { 0 });
        c.edit(object);
        put("X.json", QJsonDocument(object).toJson().toStdString());
        zqtest::LogCapture log;
        EXPECT_FALSE(mnsConvertAllMacroFileVersions(file("X.json")));
        EXPECT_TRUE(log.contains(c.log)) << log.text();
        EXPECT_TRUE(log.contains("Failed to parse macro file")) << log.text();
    }
    // A TimeCreated that is there but cannot be read as a time is no refusal, unlike a missing
    // one: the macro loads with an invalid creation time.
    QJsonObject badTime = kv4Plain("X", { 0 });
    badTime["TimeCreated"] = "whenever";
    std::unique_ptr<MnsMacro> loaded = mnsLoadKv4Macro(badTime);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->info->CreationTime.isValid());
}

TEST(MnsKv4, ImeRewriteTable)
{
    // The rewriting looks inside words and does not replace every occurrence: the second "start"
    // stays, as does the first "del", and "ended" loses its "end" to "e", leaving "eed". The
    // ending " cp=0" is added to empty text too.
    const std::pair<const char*, const char*> cases[] = {
        { "start enter end", "s en e cp=0" },
        { "start start", "s start cp=0" },
        { "", " cp=0" },
        { "del del", "del dl cp=0" },
        { "ended", "eed cp=0" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mnsRewriteKv4ImeText(in).toStdString(), out) << in;
}

TEST(MnsKv4, MergedOlderFormFlatteningTable)
{
    const QJsonObject a = kv4Plain("A", { 0, 1000 });
    struct Case {
        const char* what;
        QJsonArray steps;
        std::vector<int64_t> expected;
    };
    // clang-format off
    const Case cases[] = {
        // After the first run of A the offset is 500, the interval makes it 1500, the delay 4500.
        { "the worked example", { kv4Step({ "A" }, 2, 2, 1, 3) }, { 0, 500, 4500, 5000 } },
        { "a step with no pass adds nothing",
            { QJsonObject { { "LoopCount", 0 } }, kv4Step({ "A" }, 1, 1, 0, 0) }, { 0, 1000 } },
        { "two steps", { kv4Step({ "A" }, 1, 1, 0, 2), kv4Step({ "A" }, 1, 4, 0, 0) },
            { 0, 1000, 3000, 3250 } },
        { "a step naming its recording in another case", { kv4Step({ "a" }, 1, 1, 0, 0) }, { 0, 1000 } },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the older form both waits follow a pass, not just the step's last one: the second
        // pass of the worked example starts at 500 + 1000 + 3000 = 4500. In "two steps" the second
        // step starts at 1000 + 2000 = 3000, and its event at 1000 lands 1000 / 4 = 250 later. The
        // step with LoopCount 0 has no other key and still loads.
        std::unique_ptr<MnsMacro> macro = mnsLoadKv4Macro(kv4Merged("M", c.steps, { a }));
        ASSERT_TRUE(macro);
        EXPECT_EQ(mnsEventTimes(macro->events), c.expected);
    }
}

TEST(MnsKv4, HostileMergedOlderFormsAreRefused)
{
    const QJsonObject a = kv4Plain("A", { 0, 1000 });
    // A source recording that runs itself.
    const QJsonObject loop = kv4Merged("Loop", { kv4Step({ "Loop" }, 1, 1, 0, 0) }, {});
    // Loop counts whose flattening would pass the event cap.
    const QJsonObject wide = kv4Merged("Wide", { kv4Step({ "A" }, 2000000000, 1, 0, 0) }, {});
    // Loop and Wide bring no sources of their own, so the names they run have to be found among
    // those of the macro around them. The nested case asks for 2000000000 x 2000000000 passes of
    // two events, 8e18 in all, which could not be walked to the end. An empty log text means that
    // the refusal itself is what counts.
    struct Case {
        const char* what;
        QJsonObject macro;
        const char* log;
    };
    // clang-format off
    const Case cases[] = {
        { "runs itself", kv4Merged("M", { kv4Step({ "Loop" }, 1, 1, 0, 0) }, { loop }),
            "does it run itself" },
        { "past the event cap", kv4Merged("M", { kv4Step({ "A" }, 2000000000, 1, 0, 0) }, { a }), "" },
        { "nested past the cap", kv4Merged("M", { kv4Step({ "Wide" }, 2000000000, 1, 0, 0) }, { a, wide }),
            "" },
        { "an unknown source", kv4Merged("M", { kv4Step({ "Nobody" }, 1, 1, 0, 0) }, { a }),
            "json value Events: Not defined" },
        { "speed 0", kv4Merged("M", { kv4Step({ "A" }, 1, 0, 0, 0) }, { a }),
            "json value Acceleration: Out of range" },
        { "a wait past the time cap", kv4Merged("M", { kv4Step({ "A" }, 1, 1, 1e9, 0) }, { a }),
            "passes what a macro may hold" },
    };
    // clang-format on
    mnsSetMaxEventsForTest(1000); // the same walk, a smaller limit: reached in a moment
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zqtest::LogCapture log;
        EXPECT_FALSE(mnsLoadKv4Macro(c.macro));
        EXPECT_TRUE(log.contains(c.log)) << log.text();
    }
    // The cap outlives the test, so it has to be put back for those that follow.
    mnsSetMaxEventsForTest(0);
}

// The recordings of a merged macro are documents inside strings, which the file's own check
// cannot see into: each is checked before it is parsed, against one budget for them all.
TEST(MnsKv4, MergedRecordingsPastTheLimitsAreRefusedUnparsed)
{
    mnsSetMaxEventsForTest(10);
    // Read after the cap is set, so that the sizes below are worked out from the limits in force
    // when the recordings load.
    const XjsonLimits limits = mnsJsonLimits();
    // Pads the first event with many small arrays. The recording still has a single event, so it
    // is the number of containers that grows, not the number of events.
    auto padded = [](const QString& name, size_t arrays) {
        QJsonObject recording = kv4Plain(name, { 0 });
        QJsonArray pad;
        for (size_t i = 0; i < arrays; ++i)
            pad.append(QJsonArray { 0 });
        // Qt hands out copies of nested arrays and objects, so each changed level must be written
        // back, from the event outwards, or the padding is lost.
        QJsonArray events = recording["Events"].toArray();
        QJsonObject event = events[0].toObject();
        event.insert("Pad", pad);
        events[0] = event;
        recording.insert("Events", events);
        return recording;
    };
    // With a limit of 300, each recording would have 100 small arrays plus the few arrays and
    // objects around them, say 104: two make 208, three make 312. Those few extra containers are
    // what carry three thirds over the limit.
    const QJsonObject a = padded("A", limits.containers / 3), b = padded("B", limits.containers / 3),
                      c = padded("C", limits.containers / 3); // two fit together, three do not
    struct Case {
        const char* what;
        std::vector<QJsonObject> sources;
        const char* log; // empty: loads
    };
    const Case cases[] = {
        { "one nested recording", { padded("A", limits.containers) },
            "SourceRecordings refused unparsed: recording 1 holds more than" },
        { "three that fit alone", { a, b, c },
            "SourceRecordings refused unparsed: recording 3 holds more than" },
        { "two that fit together", { a, b }, "" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        zqtest::LogCapture log;
        // The step does not name C, yet C counts against the budget. In the first case B is
        // missing altogether, but the refusal for size comes before any look-up of names.
        const std::unique_ptr<MnsMacro> macro
            = mnsLoadKv4Macro(kv4Merged("M", { kv4Step({ "A", "B" }, 1, 1, 0, 0) }, k.sources));
        EXPECT_EQ(!macro, *k.log != '\0');
        EXPECT_TRUE(*k.log ? log.contains(k.log) : !log.contains("refused unparsed")) << log.text();
    }
    mnsSetMaxEventsForTest(0);
}

using MnsFlatten = MnsTest;

// What a flattened copy keeps: a plain macro its record and events; a merged one its settings at
// speed 1 (the run holds its own speed) and the wait after its last event before its next pass.
// A step naming no stored macro, or a part that cannot be read, is no run to copy.
TEST_F(MnsFlatten, AFlattenedCopyKeepsWhatPlaysAndRefusesWhatCannot)
{
    put("A.json", mnsKeyEventsFile({ 0, 1000 }));
    // Cut-off JSON: the index lists Bad like any other macro, but its events cannot be read.
    put("Bad.json", "{");
    QJsonObject plain = mnsIndexRecord("A");
    plain["Acceleration"] = 2.0;
    // Two passes, 3 s between them, a 5 s delay after the last, at speed 2. With the macro's own
    // speed of 2 set below, A runs at 2 x 2 = 4.
    QJsonObject merged = mnsIndexRecord("M", { mnsMergeStep({ "A" }, 2, 3, 5, 2.0) });
    merged["Acceleration"] = 2.0;
    merged["LoopInterval"] = 1;
    put("MetaData.json",
        mnsIndexFile({ plain, merged, mnsIndexRecord("Bad"),
            mnsIndexRecord("Ghost", { mnsMergeStep({ "A", "Nobody" }, 1, 1, 0, 1.0) }),
            mnsIndexRecord("Broken", { mnsMergeStep({ "A", "Bad" }, 1, 0, 0, 1.0) }) }));
    MnsMacroViewModel list;
    list.loadMacros();

    std::unique_ptr<MnsMacro> a = mnsUnifyMacro(list, "a");
    ASSERT_TRUE(a);
    EXPECT_EQ(mnsEventTimes(a->events), (std::vector<int64_t> { 0, 1000 }));
    // A plain macro's times are left unscaled, so its speed has to stay with it; applying both
    // would play it too fast.
    EXPECT_EQ(a->info->Acceleration, 2.0);

    // A at speed 4: 0 and 250; 3 s; 3250 and 3500; then the 5 s delay ends the pass.
    std::unique_ptr<MnsMacro> m = mnsUnifyMacro(list, "M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->info->Name, "M");
    EXPECT_TRUE(m->info->MergeConfigurations.empty());
    EXPECT_EQ(mnsEventTimes(m->events), (std::vector<int64_t> { 0, 250, 3250, 3500 }));
    EXPECT_EQ(m->info->Acceleration, 1.0);
    // The step's closing delay of 5 s has no event after it to carry it, so it is added to the
    // macro's own interval of 1 s.
    EXPECT_EQ(m->info->LoopInterval, 6);
    // The list's own entry is still merged: unifying hands back a copy and leaves the list alone.
    EXPECT_FALSE(list.at(list.indexOfMacro("M")).MergeConfigurations.empty());

    for (const char* name : { "Ghost", "Broken", "Bad" }) {
        SCOPED_TRACE(name);
        // Starts false, so that the call itself has to report the macro as unreadable.
        bool unreadable = false;
        EXPECT_FALSE(mnsUnifyMacro(list, name, &unreadable));
        EXPECT_TRUE(unreadable);
    }
}

TEST_F(MnsFlatten, SelfMergingMacrosAreRefusedAtLoad)
{
    // Self names itself in another case, so the check for cycles must ignore case. P and Q run
    // each other, and the plain A beside P does not save Q.
    put("MetaData.json",
        mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("Self", { mnsMergeStep({ "self" }, 1, 0, 0, 1) }),
            mnsIndexRecord("P", { mnsMergeStep({ "Q" }, 1, 0, 0, 1) }),
            mnsIndexRecord("Q", { mnsMergeStep({ "A", "P" }, 1, 0, 0, 1) }),
            mnsIndexRecord("Wide", { mnsMergeStep({ "A" }, 2000000000, 0, 0, 1) }) }));
    zqtest::LogCapture log;
    MnsMacroViewModel list;
    list.loadMacros();
    mnsSetMaxEventsForTest(1000);
    EXPECT_TRUE(log.contains("refused the merged macro Self")) << log.text();
    EXPECT_TRUE(log.contains("refused the merged macro P")) << log.text();
    // A and Wide are left: a huge loop count is no reason to refuse a macro at load, it is met
    // when flattening.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(0).Name, "A");
    // A flattening whose loop count would run past the cap ends in a refusal, not a hang.
    put("A.json", mnsKeyEventsFile({}));
    // Starts true, so that the call has to clear it: a macro too long to flatten is told apart
    // from one that cannot be read.
    bool unreadable = true;
    EXPECT_FALSE(mnsUnifyMacro(list, "Wide", &unreadable));
    EXPECT_FALSE(unreadable);
    mnsSetMaxEventsForTest(0);
}
