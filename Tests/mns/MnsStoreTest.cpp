// The macro store: the files' bytes, the index changes applied to what is on disk, the name
// rules and the caps on files from elsewhere.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "MnsTestSupport.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsImportExport.h"
#include "mns/list/MnsKv4.h"
#include "mns/store/MnsJson.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStaging.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xerr.h"
#include "xpl/XlogRefusals.h"
#include "xpl/file/Xfile.h"

namespace
{

QJsonArray diskRecords(const std::string& path)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(path)))
        .object()
        .value("Macros")
        .toArray();
}

QStringList names(const QJsonArray& records)
{
    QStringList out;
    for (const QJsonValue& record : records)
        out.append(record.toObject().value("Name").toString());
    return out;
}

// A rename of the events file alone, its index write left out.
int renameFile(const QString& oldName, const QString& newName)
{
    return mnsRenameStoredMacro(oldName, newName, [] { return 0; });
}

// The next line a child wrote, without its end.
std::string readLine(QProcess& child)
{
    while (!child.canReadLine())
        if (!child.waitForReadyRead(zqtest::hangBoundMs()))
            return "(no line: " + child.readAllStandardError().toStdString() + ")";
    return child.readLine().trimmed().toStdString();
}

MnsMacro goldenMacro()
{
    MnsMacro macro;
    macro.info->Name = "Farm";
    macro.info->Shortcut = "F2";
    macro.info->CreationTime = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    macro.info->LoopType = TillTime;
    macro.info->LoopDuration = 60;
    macro.info->Acceleration = 1.5;
    auto key = std::make_unique<MnsKeyEvent>();
    key->key = 0x41;
    key->down = true;
    key->Timestamp = 120;
    macro.events.push_back(std::move(key));
    auto mouse = std::make_unique<MnsMouseEvent>();
    mouse->message = 513;
    mouse->X = 12.34;
    mouse->Y = 50;
    mouse->Timestamp = 2500;
    macro.events.push_back(std::move(mouse));
    return macro;
}

// The object's compact text with a member "Pad" holding pad.
std::string withPad(QJsonObject object, const std::string& pad)
{
    object.insert("Pad", 0);
    std::string text = mnsCompact(object);
    return text.replace(text.find("\"Pad\":0"), 7, "\"Pad\":" + pad);
}

// A macro file of the current form whose one event carries pad.
std::string eventWithPadFile(const std::string& pad)
{
    const std::string event
        = withPad(QJsonObject { { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", 0 } }, pad);
    std::string text = mnsCompact(mnsIndexRecord("Padded"));
    return text.insert(text.size() - 1, ",\"MacroSchemaVersion\":3,\"Events\":[" + event + "]");
}

QStringList loadedNames()
{
    QStringList names;
    for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
        names.append(info->Name);
    return names;
}

// Lowers the events cap for one test and restores it however the test ends.
struct EventsCap {
    explicit EventsCap(size_t cap) { mnsSetMaxEventsForTest(cap); }
    ~EventsCap() { mnsSetMaxEventsForTest(0); }
};

// The same for the byte cap.
struct BytesCap {
    explicit BytesCap(int64_t cap) { mnsSetMaxFileBytesForTest(cap); }
    ~BytesCap() { mnsSetMaxFileBytesForTest(0); }
};

// A gamepad event, the largest kind, with values of every width (the sticks at their ends).
std::unique_ptr<MnsInputEvent> gamepadEvent(int i)
{
    auto event = std::make_unique<MnsGamepadAnalogEvent>();
    event->Timestamp = int64_t(i) * 5;
    event->PacketNumber = 1000000 + i;
    event->Buttons = i % 65536;
    event->LeftTrigger = i % 256;
    event->RightTrigger = 255;
    event->LeftStickX = -32768;
    event->LeftStickY = 32767;
    event->RightStickX = -(i % 32768);
    event->RightStickY = i % 7;
    return event;
}

MnsMacro gamepadMacro(int events)
{
    MnsMacro macro;
    for (int i = 0; i < events; ++i)
        macro.events.push_back(gamepadEvent(i));
    return macro;
}

std::vector<std::string> compactEvents(const MnsEventList& events)
{
    std::vector<std::string> out;
    for (const std::unique_ptr<MnsInputEvent>& event : events)
        out.push_back(mnsCompact(event->toJson()));
    return out;
}

// One event of every kind, with the texts the writer escapes.
MnsEventList everyKind()
{
    MnsEventList events;
    auto key = std::make_unique<MnsKeyEvent>();
    key->key = 0x41;
    key->down = true;
    events.push_back(std::move(key));
    auto mouse = std::make_unique<MnsMouseEvent>();
    mouse->message = 522;
    mouse->X = 12.340000152587891;
    mouse->Y = -1e-300;
    mouse->Delta = -120;
    mouse->Timestamp = kMnsMaxTimestampMs;
    events.push_back(std::move(mouse));
    auto ime = std::make_unique<MnsImeEvent>();
    ime->Msg = "a \"quoted\" \\ line\nwith\ttabs\x01, \xc3\xa9t\xc3\xa9 and a broken \xff byte";
    events.push_back(std::move(ime));
    auto ui = std::make_unique<MnsUiEvent>();
    ui->name = "UiRecentApps";
    events.push_back(std::move(ui));
    auto volume = std::make_unique<MnsUiVolumeSetEvent>();
    volume->Mute = false;
    volume->Level = -2147483647 - 1;
    volume->MaxLevel = 15;
    events.push_back(std::move(volume));
    events.push_back(gamepadEvent(77));
    return events;
}

} // namespace

using MnsStore = MnsTest;

TEST_F(MnsStore, WrittenFilesMatchTheLayoutByteForByte)
{
    const MnsMacro macro = goldenMacro();
    QJsonObject record = macro.info->toJson();
    ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "Farm", {}, record } }, {}), 0);
    ASSERT_EQ(mnsSaveMacroEventsFile(macro, "Farm"), 0);
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")),
        zqtest::readFile(zqtest::fixturePath("mns/golden-index.json")));
    EXPECT_EQ(
        zqtest::readFile(file("Farm.json")), zqtest::readFile(zqtest::fixturePath("mns/golden-events.json")));
    // A macro with no events holds an empty "Events" array.
    ASSERT_EQ(mnsSaveMacroEventsFile(MnsMacro(), "Empty"), 0);
    EXPECT_EQ(zqtest::readFile(file("Empty.json")), "{\n    \"Events\": [\n    ]\n}\n");
}

TEST_F(MnsStore, WrittenMacroReadsBack)
{
    const MnsMacro macro = goldenMacro();
    ASSERT_EQ(
        mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "Farm", {}, macro.info->toJson() } }, {}), 0);
    ASSERT_EQ(mnsSaveMacroEventsFile(macro, "Farm"), 0);
    MnsInfoList infos = mnsLoadMacroMetadata();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(mnsCompact(infos[0]->toJson()), mnsCompact(macro.info->toJson()));
    MnsEventList events = mnsLoadMacroEvents("Farm");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(mnsCompact(events[1]->toJson()), mnsCompact(macro.events[1]->toJson()));
    EXPECT_EQ(siblingNotifications() > 0, true);
}

TEST_F(MnsStore, IndexChangesApplyToWhatIsOnDisk)
{
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B"), mnsIndexRecord("C") }));
    // Saved again: moves to the end, a name differing only in case replaces the old record.
    ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "a", {}, mnsIndexRecord("a") } }, {}), 0);
    EXPECT_EQ(names(diskRecords(file("MetaData.json"))), (QStringList { "B", "C", "a" }));
    ASSERT_EQ(mnsApplyIndexChanges(
                  { { MnsIndexChange::Rename, "B", "Bee", {} }, { MnsIndexChange::Remove, "C", {}, {} },
                      { MnsIndexChange::Update, "D", {}, mnsIndexRecord("D") } },
                  {}),
        0);
    EXPECT_EQ(names(diskRecords(file("MetaData.json"))), (QStringList { "Bee", "a", "D" }));
}

TEST_F(MnsStore, RecordsWithUnsafeNamesAreSkippedAndKeptOnDisk)
{
    QJsonObject odd = mnsIndexRecord("../../evil");
    odd.insert("Future", "kept as it is");
    put("MetaData.json",
        mnsIndexFile({ mnsIndexRecord("A"), odd, mnsIndexRecord("con"), mnsIndexRecord("B") }));
    zqtest::LogCapture log;
    MnsInfoList infos = mnsLoadMacroMetadata();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->Name, "A");
    EXPECT_EQ(infos[1]->Name, "B");
    EXPECT_TRUE(log.contains("\"../../evil\"")) << log.text();
    EXPECT_TRUE(log.contains("\"con\"")) << log.text();
    // A rewrite of the index touches only the changed record.
    ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::Remove, "A", {}, {} } }, {}), 0);
    const QJsonArray kept = diskRecords(file("MetaData.json"));
    EXPECT_EQ(names(kept), (QStringList { "../../evil", "con", "B" }));
    EXPECT_EQ(kept[0].toObject(), odd);
    // No file is read, written, moved or deleted under such a name.
    EXPECT_TRUE(mnsLoadMacroEvents("../x").empty());
    EXPECT_EQ(mnsSaveMacroEventsFile(MnsMacro(), "../x"), -1);
    EXPECT_EQ(renameFile("B", "../x"), -1);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/x.json"));
}

TEST_F(MnsStore, BrokenIndexesLoadEmpty)
{
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        { "", "json value Macros: Not defined" },
        { "[1, 2]", "json value Macros: Not defined" },
        { R"({"Macros": {}})", "json value Macros: Invalid type 5 expected Array" },
        { R"({"Macros": null})", "json value Macros: Not defined" },
        { R"({"Macros": [{"Name": "A"}, )", "the text breaks off at byte 27" },
    };
    // clang-format on
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        put("MetaData.json", text);
        zqtest::LogCapture log;
        EXPECT_TRUE(mnsLoadMacroMetadata().empty());
        EXPECT_TRUE(log.contains(message)) << log.text();
    }
    // An index without the schema version loads.
    put("MetaData.json", R"({"Macros": [)" + mnsCompact(mnsIndexRecord("A")) + "]}");
    EXPECT_EQ(mnsLoadMacroMetadata().size(), 1u);
    // An index broken as a whole is never written over: the records it holds would be lost.
    put("MetaData.json", R"({"Macros": [)" + mnsCompact(mnsIndexRecord("A")) + ", ");
    EXPECT_EQ(mnsApplyIndexChanges(
                  { { MnsIndexChange::SaveLast, "N", {}, mnsIndexRecord("N") } }, { mnsIndexRecord("Mine") }),
        -1);
    EXPECT_EQ(
        zqtest::readFile(file("MetaData.json")), R"({"Macros": [)" + mnsCompact(mnsIndexRecord("A")) + ", ");
    // An emptied index holds nothing to lose: it is written again from this instance's rows.
    put("MetaData.json", "");
    ASSERT_EQ(mnsApplyIndexChanges(
                  { { MnsIndexChange::SaveLast, "N", {}, mnsIndexRecord("N") } }, { mnsIndexRecord("Mine") }),
        0);
    EXPECT_EQ(names(diskRecords(file("MetaData.json"))), (QStringList { "Mine", "N" }));
}

TEST_F(MnsStore, OversizedFilesAreRefused)
{
    // A byte past the cap: refused by size before it is parsed.
    put("Huge.json", "");
    {
        QFile huge(QString::fromStdString(file("Huge.json")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(mnsMaxFileBytes() + 1));
    }
    zqtest::LogCapture log;
    EXPECT_TRUE(mnsLoadMacroEvents("Huge").empty());
    EXPECT_TRUE(log.contains("more than a macro file may hold")) << log.text();
}

// The events file is written event by event in the layout the whole document's writer gives,
// for every kind of event and every text the writer escapes.
TEST_F(MnsStore, TheEventsFileKeepsTheDocumentWritersLayout)
{
    MnsMacro macro;
    macro.events = everyKind();
    QJsonArray array;
    for (const std::unique_ptr<MnsInputEvent>& event : macro.events)
        array.append(event->toJson());
    ASSERT_EQ(mnsSaveMacroEventsFile(macro, "Kinds"), 0);
    EXPECT_EQ(zqtest::readFile(file("Kinds.json")),
        QJsonDocument(QJsonObject { { "Events", array } }).toJson().toStdString());
    bool read = false;
    EXPECT_EQ(compactEvents(mnsLoadMacroEvents("Kinds", &read)), compactEvents(macro.events));
    EXPECT_TRUE(read);
}

// What the recorder counts for an event covers its text in the file; for the gamepad event, the
// largest kind, it is the text's size exactly (the file holds 25 bytes around its events).
TEST_F(MnsStore, AnEventsWrittenBytesBoundCoversItsText)
{
    for (std::unique_ptr<MnsInputEvent>& event : everyKind()) {
        SCOPED_TRACE(mnsCompact(event->toJson()));
        MnsMacro macro;
        const size_t bound = event->writtenBytesBound();
        const bool gamepad = dynamic_cast<MnsGamepadAnalogEvent*>(event.get()) != nullptr;
        macro.events.push_back(std::move(event));
        ASSERT_EQ(mnsSaveMacroEventsFile(macro, "One"), 0);
        const size_t written = zqtest::readFile(file("One.json")).size();
        EXPECT_LE(written, 25 + bound);
        if (gamepad)
            EXPECT_EQ(written, 25 + bound);
    }
}

// Every writer of the store refuses what its readers would: a macro whose file would pass the
// byte cap, or the events cap, leaves the file as it was; at either cap it is written and reads
// back whole. Tried with the largest kind of event.
TEST_F(MnsStore, AMacroAtTheCapsIsWrittenAndReadBackAndOnePastIsRefusedUnwritten)
{
    const MnsMacro fits = gamepadMacro(40);
    ASSERT_EQ(mnsSaveMacroEventsFile(fits, "Pad"), 0);
    const std::string atCap = zqtest::readFile(file("Pad.json"));
    const MnsMacro past = gamepadMacro(41);
    // clang-format off
    const struct {
        const char* cap;
        size_t events;
        int64_t bytes;
    } caps[] = {
        { "bytes", 0, int64_t(atCap.size()) },
        { "events", 40, 0 },
    };
    // clang-format on
    for (const auto& c : caps) {
        SCOPED_TRACE(c.cap);
        EventsCap events(c.events);
        BytesCap bytes(c.bytes);
        put("Pad.json", "{\"Events\": []}");
        ASSERT_EQ(mnsSaveMacroEventsFile(fits, "Pad"), 0);
        EXPECT_EQ(zqtest::readFile(file("Pad.json")), atCap);
        bool read = false;
        EXPECT_EQ(compactEvents(mnsLoadMacroEvents("Pad", &read)), compactEvents(fits.events));
        EXPECT_TRUE(read);
        zqtest::LogCapture log;
        EXPECT_EQ(mnsSaveMacroEventsFile(past, "Pad"), -2);
        EXPECT_EQ(zqtest::readFile(file("Pad.json")), atCap);
        EXPECT_TRUE(log.contains("Pad not written")) << log.text();
        EXPECT_FALSE(std::filesystem::exists(file("Pad.json-temp")));
    }
    // The recorder's test agrees with the writer at the byte cap.
    BytesCap bytes(int64_t(atCap.size()));
    size_t sum = 0;
    for (const std::unique_ptr<MnsInputEvent>& event : fits.events)
        sum += event->writtenBytesBound();
    EXPECT_TRUE(mnsEventsFileFits(40, sum - 2)); // the last event's separator is not written
    EXPECT_FALSE(mnsEventsFileFits(41, sum + past.events.back()->writtenBytesBound()));
}

// Long work's progress moves with one macro's events, not only at its end: a read that stops at
// a bad event halfway and a write that stops at the byte cap halfway each leave the share of the
// step about where they stopped; the job's percent counts the steps done and that share.
TEST_F(MnsStore, TheProgressOfOneMacroMovesWithItsEvents)
{
    constexpr int kEvents = 1000;
    std::vector<int64_t> times(kEvents);
    for (int i = 0; i < kEvents; ++i)
        times[size_t(i)] = i;
    QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(mnsKeyEventsFile(times))).object();
    QJsonArray events = file["Events"].toArray();
    events[kEvents / 2] = QJsonObject { { "EventType", "NoSuchEvent" }, { "Timestamp", 1 } };
    file["Events"] = events;
    put("Half.json", QJsonDocument(file).toJson().toStdString());
    MnsMacro written;
    for (int i = 0; i < kEvents; ++i)
        written.events.push_back(gamepadEvent(i));

    MnsLongWorkProgress progress;
    progress.total = 2;
    MnsStepScope steps(progress);
    constexpr int kHalfRead = kMnsReadParseShare + (kMnsStepWhole - kMnsReadParseShare) / 2;
    EXPECT_TRUE(mnsLoadMacroEvents("Half").empty());
    EXPECT_NEAR(progress.stepPermille.load(), kHalfRead, 5);
    EXPECT_NEAR(mnsStepPercent(progress), kHalfRead * 100 / (2 * kMnsStepWhole), 1);
    mnsStepDone(progress);
    EXPECT_EQ(mnsStepPercent(progress), 50);
    {
        BytesCap bytes(int64_t(written.events.front()->writtenBytesBound()) * kEvents / 2);
        MnsStagedEvents staged;
        EXPECT_EQ(mnsStageMacroEvents(written, "Half", &staged), -2);
    }
    EXPECT_NEAR(progress.stepPermille.load(), kMnsWriteTextShare / 2, 20);
    EXPECT_NEAR(mnsStepPercent(progress), 50 + kMnsWriteTextShare / 2 / 20, 1);
}

// A large file's write and read tell their place in many small steps, never going back: the text
// made event by event and the write of its bytes piece by piece, the read of the bytes, the scan
// and the parse of the text as much as the conversion of its events, for an events file and for
// a macro file as export writes it.
TEST_F(MnsStore, TheProgressOfALargeFileMovesInSmallStepsThroughItsParseAndWrite)
{
    // Texts of about 1.5 KB: some 3 MB, a dozen pieces of its bytes' write and read.
    constexpr int kEvents = 2000;
    MnsMacro macro;
    for (int i = 0; i < kEvents; ++i) {
        auto text = std::make_unique<MnsImeEvent>();
        text->Timestamp = i;
        text->Msg = std::string(1500, char('a' + i % 26));
        macro.events.push_back(std::move(text));
    }
    QJsonObject record = mnsIndexRecord("Big");
    record.remove("Name");
    record.insert("MacroSchemaVersion", 3);
    std::vector<int> reported;
    mnsWatchStepReports([&reported](int permille) { reported.push_back(permille); });
    MnsLongWorkProgress progress;
    progress.total = 1;
    MnsStepScope steps(progress);
    // The bytes of a file are told in pieces: as many reports, within the share of the step the
    // read or write of the bytes takes.
    auto expectPieces = [&reported](const char* what, int from, int to, const std::string& path) {
        SCOPED_TRACE(what);
        const auto pieces = std::filesystem::file_size(path) / kXfileProgressPiece;
        ASSERT_GE(pieces, 10u);
        EXPECT_GE(std::count_if(reported.begin(), reported.end(), [&](int p) { return p > from && p <= to; }),
            std::ptrdiff_t(pieces));
    };
    // The reports from the last one down to below `below`: how many, and the largest rise.
    auto expectSmallSteps = [&reported](const char* what, int below, int reports) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(reported.empty());
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
        int largest = reported.front();
        int under = 0;
        for (size_t at = 1; at < reported.size(); ++at) {
            largest = std::max(largest, reported[at] - reported[at - 1]);
            under += reported[at] < below;
        }
        EXPECT_LE(largest, 25);
        EXPECT_GE(under, reports);
        reported.clear();
    };

    constexpr int kBytesRead = kMnsReadParseShare * kMnsFileBytesShare / kMnsStepWhole;
    ASSERT_EQ(mnsSaveMacroEventsFile(macro, "Big"), 0);
    expectPieces(
        "the events file's bytes written", kMnsWriteTextShare, kMnsStepWhole, mnsMacroFilePath("Big"));
    expectSmallSteps("the events file's write", kMnsWriteTextShare, kEvents / 2);
    EXPECT_GE(progress.stepPermille.load(), kMnsStepWhole - 25);
    bool read = false;
    EXPECT_EQ(mnsLoadMacroEvents("Big", &read).size(), size_t(kEvents));
    EXPECT_TRUE(read);
    expectPieces("the events file's bytes read", 0, kBytesRead, mnsMacroFilePath("Big"));
    expectSmallSteps("the events file's read", kMnsReadParseShare, 30);

    QByteArray text;
    ASSERT_TRUE(mnsMacroFileText(record, macro.events, "Big", &text));
    expectSmallSteps("the macro file's text", kMnsStepWhole, kEvents / 2);
    zqtest::writeFile(dir_.path() + "/Big.json", text.toStdString());
    const std::unique_ptr<MnsMacro> imported = mnsConvertAllMacroFileVersions(dir_.path() + "/Big.json");
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->events.size(), size_t(kEvents));
    expectPieces("the macro file's bytes read", 0, kBytesRead, dir_.path() + "/Big.json");
    expectSmallSteps("the macro file's read", kMnsReadParseShare, 30);
    mnsWatchStepReports(nullptr);
}

// A macro file's text made event by event is the text the indented layout writes of the whole,
// with events and without.
TEST_F(MnsStore, AMacroFileMadeEventByEventIsTheIndentedLayoutOfTheWhole)
{
    QJsonObject record = mnsIndexRecord("Big");
    record.remove("Name");
    record.insert("MacroSchemaVersion", 3);
    const MnsEventList events = everyKind();
    const MnsEventList none;
    for (const QJsonObject& around : { record, QJsonObject() }) {
        for (const bool withEvents : { true, false }) {
            QJsonArray array;
            if (withEvents)
                for (const std::unique_ptr<MnsInputEvent>& event : events)
                    array.append(event->toJson());
            QJsonObject whole = around;
            whole.insert("Events", array);
            QByteArray text;
            ASSERT_TRUE(mnsMacroFileText(around, withEvents ? events : none, "Big", &text));
            EXPECT_EQ(text.toStdString(), QJsonDocument(whole).toJson(QJsonDocument::Indented).toStdString());
        }
    }
}

// A file whose capped array is read in pieces reads as the whole text parses, whatever its
// elements hold (texts with brackets, commas and escaped quotes, nested arrays, a key written with
// escapes); a text the whole parse refuses is refused as before.
TEST_F(MnsStore, AFileReadInPiecesReadsAsTheWholeTextParses)
{
    // Elements enough for several pieces, each different.
    std::string elements;
    for (int i = 0; i < 1000; ++i)
        elements += std::string(i ? ",\n  " : "") + "{\"EventType\":\"Text\",\"Msg\":\"a],[b\\\"c,{"
            + std::to_string(i) + "\",\"Timestamp\":" + std::to_string(i) + ",\"More\":[[1,2],["
            + std::to_string(i) + "]]}";
    struct Case {
        const char* what;
        std::string text;
        int read; // mnsReadJsonFile's result
        std::string as = {}; // what it reads as when not the whole text
    };
    const std::string twice = "{\"Events\": [" + elements + "], \"B\": [2], \"Events\": [[3], 4]}";
    const Case cases[] = {
        { "plain", "{\"A\": 1, \"Events\": [" + elements + "], \"Z\": \"Events\"}", 0 },
        { "key with escapes", "{\"\\u0045vents\": [ " + elements + " ]}", 0 },
        { "empty", "{\"Events\": [ ], \"B\": [1]}", 0 },
        // The last of them, as the parser takes it; the parser never reads the first.
        { "the key twice", "{\"Events\": [1], \"Events\": [" + elements + "]}", 0,
            "{\"Events\": [" + elements + "]}" },
        { "the key twice, the last short", twice, 0, "{\"B\": [2], \"Events\": [[3], 4]}" },
        { "a trailing comma", "{\"Events\": [" + elements + ",]}", -5 },
        { "an empty element", "{\"Events\": [" + elements + ",," + elements + "]}", -5 },
        { "a broken element", "{\"Events\": [" + elements + ", {\"A\" 1}]}", -5 },
        { "broken around it", "{\"Events\": [" + elements + "] \"B\": 1}", -5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_.path() + "/pieces.json";
        zqtest::writeFile(path, c.text);
        QJsonObject object;
        zqtest::LogCapture log;
        EXPECT_EQ(mnsReadJsonFile(path, &object, "Events"), c.read) << log.text();
        if (c.read == 0)
            EXPECT_EQ(object,
                QJsonDocument::fromJson(QByteArray::fromStdString(c.as.empty() ? c.text : c.as)).object());
    }
}

// An index change that would make the index larger than its readers take is refused, and the
// index stays as it was.
TEST_F(MnsStore, AnIndexWritePastTheByteCapIsRefused)
{
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A") }));
    const std::string before = zqtest::readFile(file("MetaData.json"));
    BytesCap bytes(int64_t(before.size()) + 100);
    zqtest::LogCapture log;
    EXPECT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "B", {}, mnsIndexRecord("B") } }, {}), -2);
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")), before);
    EXPECT_TRUE(log.contains("more than a macro file may hold")) << log.text();
}

// An events file that cannot be read says why, with the parser's reason and where it stopped,
// and the reader tells it from a file that holds no events.
TEST_F(MnsStore, AnUnreadableEventsFileIsToldWithTheReason)
{
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        { std::string(2000, '7'), "Bad.json is no JSON: " },
        { "{\"Events\": [{\"EventType\": \"IME\", \"Msg\": \"\xff\xfe\"}]}", "Bad.json is no JSON: invalid UTF8 string at byte" },
        { "{\"Events\": [", "Bad.json is no JSON: " },
        { "[{\"Events\": []}]", "Bad.json is no JSON object" },
        { "{\"Events\": 12}", "json value Events: Invalid type 2 expected Array" },
    };
    // clang-format on
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        put("Bad.json", text);
        zqtest::LogCapture log;
        bool read = true;
        EXPECT_TRUE(mnsLoadMacroEvents("Bad", &read).empty());
        EXPECT_FALSE(read);
        EXPECT_TRUE(log.contains(reason)) << log.text();
        EXPECT_FALSE(log.contains("Not defined")) << log.text();
    }
    std::filesystem::remove(file("Bad.json"));
    zqtest::LogCapture log;
    bool read = true;
    EXPECT_TRUE(mnsLoadMacroEvents("Bad", &read).empty());
    EXPECT_FALSE(read);
    EXPECT_TRUE(log.contains("Bad.json is missing or cannot be opened")) << log.text();
    put("Bad.json", "{\"Events\": []}");
    EXPECT_TRUE(mnsLoadMacroEvents("Bad", &read).empty());
    EXPECT_TRUE(read);
}

// More events than a macro may hold are refused as the scan passes the cap, before the file is
// parsed: the text after the first event past the cap is never read (here it is no JSON).
TEST_F(MnsStore, AFileOfMoreEventsThanTheCapIsRefusedBeforeItIsParsed)
{
    const size_t cap = mnsMaxEvents();
    const std::string event = R"({"EventType": "KeyDown", "KeyName": "A", "Timestamp": 1},)";
    std::string text = R"({"Events": [)";
    text.reserve((cap + 1) * event.size() + 64);
    for (size_t i = 0; i <= cap; ++i)
        text += event;
    text += R"({"never": [[[ read)"; // unterminated
    put("Big.json", text);
    text = std::string();
    zqtest::LogCapture log;
    EXPECT_TRUE(mnsLoadMacroEvents("Big").empty());
    EXPECT_TRUE(log.contains("more than the " + std::to_string(cap) + " events a macro may hold"))
        << log.text();
    EXPECT_FALSE(log.contains("json value")) << log.text();

    // At the cap the file loads.
    mnsSetMaxEventsForTest(3);
    put("Three.json", R"({"Events": [)" + event + event + event.substr(0, event.size() - 1) + "]}");
    EXPECT_EQ(mnsLoadMacroEvents("Three").size(), 3u);
    mnsSetMaxEventsForTest(0);
}

// The parser builds every array written under the key, and reads keys with their escapes
// resolved: no spelling of the document brings more events than the cap into it.
TEST_F(MnsStore, NoSpellingOfTheEventsKeyPassesTheCap)
{
    const std::string e = R"({"EventType": "KeyDown", "KeyName": "A", "Timestamp": 1})";
    const std::string four = "[" + e + "," + e + "," + e + "," + e + "]";
    const std::string texts[] = {
        R"({"Events": [], "Events": )" + four + "}", // the parser keeps the last
        R"({"Events": )" + four + R"(, "Events": [])" + "}", // ... and builds the first too
        R"({"Events": [)" + e + "," + e + R"(], "Events": [)" + e + "," + e + "]}",
        R"({"\u0045vents": )" + four + "}",
        R"({"\u0045\u0076\u0065\u006E\u0074\u0073": )" + four + "}",
        R"({"Ev\u0065nts" : )" + four + "}",
    };
    mnsSetMaxEventsForTest(3);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        put("Spelled.json", text);
        zqtest::LogCapture log;
        EXPECT_TRUE(mnsLoadMacroEvents("Spelled").empty());
        EXPECT_TRUE(log.contains("more than the 3 events a macro may hold")) << log.text();
    }
    // The escaped key is the key: three events under it load.
    put("Spelled.json", R"({"\u0045vents": [)" + e + "," + e + "," + e + "]}");
    EXPECT_EQ(mnsLoadMacroEvents("Spelled").size(), 3u);
    mnsSetMaxEventsForTest(0);
}

// One event carrying more one-number arrays than the limits allow (two million, 8 MB: far within
// the byte cap, and a parser would build a gigabyte from the 60 MB the cap lets in) costs the
// parser nothing: the import lists the file as invalid, playback finds no events in it, and as a
// record of the index it is left out alone.
TEST_F(MnsStore, ANestedArrayWithinTheByteCapIsRefusedUnparsed)
{
    const std::string pad = zqtest::nestedJsonArrays(mnsJsonLimits().containers);
    ASSERT_LT(pad.size() + 1024, size_t(mnsMaxFileBytes()));
    put("Padded.json", eventWithPadFile(pad));
    {
        zqtest::LogCapture log;
        const MnsImportScanResult scan
            = mnsImportMacroScan({ QUrl::fromLocalFile(QString::fromStdString(file("Padded.json"))) }, {});
        EXPECT_EQ(scan.invalid.size(), 1u);
        EXPECT_TRUE(scan.valid.empty());
        EXPECT_TRUE(log.contains("refused unparsed: it holds more than")) << log.text();
        EXPECT_TRUE(log.contains("Failed to parse macro file")) << log.text();
    }
    {
        zqtest::LogCapture log;
        EXPECT_TRUE(mnsLoadMacroEvents("Padded").empty());
        EXPECT_TRUE(log.contains("refused unparsed")) << log.text();
    }
    put("MetaData.json",
        "{\"MacroSchemaVersion\": 3, \"Macros\": [" + mnsCompact(mnsIndexRecord("A")) + ","
            + withPad(mnsIndexRecord("Padded"), pad) + "," + mnsCompact(mnsIndexRecord("B")) + "]}");
    zqtest::LogCapture log;
    EXPECT_EQ(loadedNames(), (QStringList { "A", "B" }));
    EXPECT_TRUE(log.contains("record 2 of the index refused unparsed")) << log.text();
}

// An index of many bad records, of each kind, says so in a few lines and a count, and the good
// records are still offered: a log that floods would push out every line before it.
TEST_F(MnsStore, AnIndexOfManyBadRecordsLogsAFewLinesAndACount)
{
    const struct {
        const char* kind;
        std::string record;
        const char* line;
    } cases[] = {
        { "no object", "[1]", "refused record" },
        { "an unsafe name", mnsCompact(mnsIndexRecord("..")), "cannot be a macro name" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::string records = mnsCompact(mnsIndexRecord("A"));
        for (int i = 0; i < 1000; ++i)
            records += "," + c.record;
        put("MetaData.json", "{\"MacroSchemaVersion\": 3, \"Macros\": [" + records + "]}");
        zqtest::LogCapture log;
        EXPECT_EQ(loadedNames(), QStringList { "A" });
        EXPECT_LE(log.count(c.line), int(XlogRefusals::kShown)) << log.text();
        EXPECT_GE(log.count(c.line), 1) << log.text();
        EXPECT_TRUE(log.contains("more refusals not logged")) << log.text();
    }
}

// The limits follow the events cap and leave room for the largest real content at it: as many
// gamepad events (the largest event) as the cap allows, and a merged macro of as many steps.
TEST_F(MnsStore, TheLargestRealFilesAtTheEventsCapLoad)
{
    const size_t cap = 40;
    EventsCap lowered(cap);
    QJsonArray events;
    for (size_t i = 0; i < cap; ++i)
        events.append(QJsonObject { { "EventType", "GamepadAnalog" }, { "Timestamp", qint64(i) },
            { "PacketNumber", 1 }, { "Buttons", 2 }, { "LeftTrigger", 3 }, { "RightTrigger", 4 },
            { "LeftStickX", 5 }, { "LeftStickY", 6 }, { "RightStickX", 7 }, { "RightStickY", 8 } });
    QJsonObject macro = mnsIndexRecord("Pad");
    macro.insert("MacroSchemaVersion", 3);
    macro.insert("Events", events);
    put("Pad.json", mnsCompact(macro));
    EXPECT_EQ(mnsLoadMacroEvents("Pad").size(), cap);
    EXPECT_TRUE(mnsConvertAllMacroFileVersions(file("Pad.json")));

    QJsonArray steps;
    for (size_t i = 0; i < cap; ++i)
        steps.append(mnsMergeStep({ "Pad" }, 1, 0, 0, 1));
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("Pad"), mnsIndexRecord("Merged", steps) }));
    EXPECT_EQ(loadedNames(), (QStringList { "Pad", "Merged" }));
}

// The index's records share one budget, so many records that each fit cannot together cost
// what one may not: the first that passes what is left is refused alone (and written back as it
// was); a smaller one after it still loads.
TEST_F(MnsStore, TheIndexRecordsShareOneBudget)
{
    EventsCap lowered(10);
    const std::string pad = zqtest::nestedJsonArrays(mnsJsonLimits().containers / 3); // two fit, three do not
    const std::string third = withPad(mnsIndexRecord("C"), pad);
    put("MetaData.json",
        "{\"MacroSchemaVersion\": 3, \"Macros\": [" + withPad(mnsIndexRecord("A"), pad) + ","
            + withPad(mnsIndexRecord("B"), pad) + "," + third + "," + mnsCompact(mnsIndexRecord("D")) + "]}");
    zqtest::LogCapture log;
    EXPECT_EQ(loadedNames(), (QStringList { "A", "B", "D" }));
    EXPECT_TRUE(log.contains("record 3 of the index refused unparsed")) << log.text();
    ASSERT_EQ(mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "N", {}, mnsIndexRecord("N") } }, {}), 0);
    EXPECT_NE(zqtest::readFile(file("MetaData.json")).find(third), std::string::npos);
}

TEST(MnsJsonScan, CountsTheElementsOfTheNamedTopLevelArrayOnly)
{
    struct Case {
        const char* text;
        size_t stopAfter;
        size_t count;
    };
    // clang-format off
    const Case cases[] = {
        { R"({"Events": []})", 9, 0 },
        { R"({"Events": [{}, {"a": [1, 2]}, 3]})", 9, 3 },
        { R"({"Events": [{"Msg": "a,]}[{\"b"}, {"Msg": "\\"}]})", 9, 2 }, // brackets and quotes in strings
        { R"({"Other": [1, 2, 3], "Events": [{}]})", 9, 1 },
        { R"({"X": {"Events": [1, 2]}, "Events": []})", 9, 0 }, // only the top level's
        { R"({"Name": "Events", "L": [1, 2]})", 9, 0 }, // a value, not a key
        { R"({"Events": [1, 2, 3, 4, 5]})", 2, 3 }, // stops one past the cap
        { R"({"Events": [1, 2, 3, 4, )", 9, 4 }, // cut short
        { R"({"Events": [1], "Other": [5], "Events": [2, 3]})", 9, 3 }, // every array under the key
        { R"({"\u0045vents": [1, 2], "E\u0076ents": [3]})", 9, 3 }, // escapes resolved
        { R"({"\"Events": [1, 2], "Events\/": [3], "Event\s": [4]})", 9, 0 }, // other keys
        { "not json", 9, 0 },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(mnsCountArrayElements(c.text, "Events", c.stopAfter), c.count) << c.text;
}

// Speeds a file may carry, in a macro's record and in its merge steps; a record outside the range
// is left out as any bad record is, with a log line naming the key.
TEST_F(MnsStore, SpeedsOutsideTheUsableRangeAreRefusedAtLoad)
{
    struct Case {
        double acceleration;
        bool loads;
    };
    const Case cases[] = { { 5e-324, false }, { 0.009, false }, { 0.01, true }, { 1, true }, { 100, true },
        { 100.5, false }, { 1e308, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acceleration);
        QJsonObject own = mnsIndexRecord("A");
        own["Acceleration"] = c.acceleration;
        const QJsonObject step = mnsIndexRecord("M", { mnsMergeStep({ "B" }, 1, 0, 0, c.acceleration) });
        for (const QJsonObject& record : { own, step }) {
            put("MetaData.json", mnsIndexFile({ record, mnsIndexRecord("B") }));
            zqtest::LogCapture log;
            EXPECT_EQ(mnsLoadMacroMetadata().size(), c.loads ? 2u : 1u);
            EXPECT_EQ(log.contains("json value Acceleration: Out of range"), !c.loads) << log.text();
        }
    }
}

TEST_F(MnsStore, TwoWritersAtOnceLoseNothing)
{
    // Each thread stands for an instance saving its own macros; the index lock makes every
    // change land on what the other wrote.
    constexpr int kEach = 25;
    auto writer = [](const QString& prefix) {
        for (int i = 0; i < kEach; ++i) {
            const QString name = prefix + QString::number(i);
            mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, name, {}, mnsIndexRecord(name) } }, {});
        }
    };
    std::thread first(writer, QStringLiteral("first"));
    std::thread second(writer, QStringLiteral("second"));
    first.join();
    second.join();
    EXPECT_EQ(diskRecords(file("MetaData.json")).size(), 2 * kEach);
}

TEST_F(MnsStore, TwoProcessesSavingAtOnceLoseNothing)
{
    std::filesystem::create_directories(folder());
    constexpr int kEach = 40;
    QProcess first;
    QProcess second;
    first.start(MNS_SAVE_HELPER, { QString::fromStdString(folder()), "first", QString::number(kEach) });
    second.start(MNS_SAVE_HELPER, { QString::fromStdString(folder()), "second", QString::number(kEach) });
    ASSERT_TRUE(first.waitForFinished(zqtest::hangBoundMs()));
    ASSERT_TRUE(second.waitForFinished(zqtest::hangBoundMs()));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(diskRecords(file("MetaData.json")).size(), 2 * kEach);
}

TEST_F(MnsStore, RenameMovesTheFileOrChangesNothing)
{
    put("A.json", mnsKeyEventsFile({ 1 }));
    put("B.json", mnsKeyEventsFile({ 2, 3 }));
    ASSERT_EQ(renameFile("A", "B"), 0); // replaces B's file
    EXPECT_FALSE(std::filesystem::exists(file("A.json")));
    EXPECT_EQ(mnsLoadMacroEvents("B").size(), 1u);
    EXPECT_EQ(renameFile("Missing", "C"), 0); // nothing to move
    // A folder in the way of the new name makes the rename fail.
    std::filesystem::create_directories(file("D.json/inner"));
    zqtest::LogCapture log;
    EXPECT_EQ(renameFile("B", "D"), -1);
    EXPECT_TRUE(log.contains("Unable to rename file err:")) << log.text();
    EXPECT_TRUE(std::filesystem::exists(file("B.json")));
    // An index that cannot be written leaves the file under its old name alone.
    EXPECT_EQ(mnsRenameStoredMacro("B", "E", [] { return -1; }), -1);
    EXPECT_TRUE(std::filesystem::exists(file("B.json")));
    EXPECT_FALSE(std::filesystem::exists(file("E.json")));
}

// The index and the events files on a full disk: every write fails, says so, and leaves the
// files as they were (a save file committed without its bytes would put an empty file there).
TEST_F(MnsStore, AFullDiskKeepsTheIndexAndTheEventsFiles)
{
    zqtest::FullDisk disk(256 * 1024, folder());
    ZQ_NEED_FULL_DISK(disk);
    put("A.json", mnsKeyEventsFile({ 1, 2 }));
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A") }));
    const std::string index = zqtest::readFile(file("MetaData.json"));
    const std::string events = zqtest::readFile(file("A.json"));
    const int notified = siblingNotifications();
    ASSERT_TRUE(disk.fill());
    zqtest::LogCapture log;
    // The failures carry the file system's reason, which the user is told.
    EXPECT_EQ(
        mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "B", {}, mnsIndexRecord("B") } }, {}), XERR_NOSPC);
    EXPECT_EQ(mnsSaveMacroEventsFile(goldenMacro(), "A"), XERR_NOSPC);
    EXPECT_EQ(mnsRenameStoredMacro("A", "B",
                  [] {
                      return mnsApplyIndexChanges({ { MnsIndexChange::Rename, "A", "B", {} } }, {});
                  }),
        XERR_NOSPC);
    EXPECT_EQ(zqtest::readFile(file("MetaData.json")), index);
    EXPECT_EQ(zqtest::readFile(file("A.json")), events);
    EXPECT_FALSE(std::filesystem::exists(file("B.json")));
    EXPECT_EQ(mnsLoadMacroMetadata().size(), 1u);
    EXPECT_TRUE(log.contains("cannot write")) << log.text();
    EXPECT_EQ(siblingNotifications(), notified);
}

// A player killed in the middle of a rename: the index names only macros whose files are there;
// the start-up check names the file left beside them. The child stops at the chosen point: the
// new name's file is there, the index not yet written.
TEST_F(MnsStore, AKilledRenameLeavesEveryRecordWithItsFile)
{
    put("A.json", mnsKeyEventsFile({ 1 }));
    put("B.json", mnsKeyEventsFile({ 2 }));
    put("MetaData.json", mnsIndexFile({ mnsIndexRecord("A"), mnsIndexRecord("B") }));
    QProcess child;
    child.start(MNS_RENAME_HELPER, { QString::fromStdString(folder()) });
    ASSERT_EQ(readLine(child), "ready");
    for (const char* rename : { "A C\n", "C A\n", "A C\n" }) {
        child.write(rename);
        ASSERT_EQ(readLine(child), "linked") << rename;
        child.write("go\n");
        ASSERT_EQ(readLine(child), "renamed") << rename;
    }
    child.write("C D\n");
    const bool halfWay = readLine(child) == "linked";
    child.kill();
    child.waitForFinished(zqtest::hangBoundMs());
    ASSERT_TRUE(halfWay);
    EXPECT_TRUE(std::filesystem::exists(file("D.json")));

    const MnsInfoList infos = mnsLoadMacroMetadata();
    ASSERT_EQ(infos.size(), 2u);
    for (const std::unique_ptr<MnsMacroInfo>& info : infos)
        EXPECT_TRUE(std::filesystem::exists(file(info->Name.toStdString() + ".json")))
            << info->Name.toStdString() << " has no file";
    zqtest::LogCapture log;
    mnsCheckMacroFiles(mnsReadMacroIndex());
    EXPECT_TRUE(log.contains("D.json is the events file of no macro of the index")) << log.text();
    std::filesystem::remove(file("C.json"));
    mnsCheckMacroFiles(mnsReadMacroIndex());
    EXPECT_TRUE(log.contains("the macro C of the index has no events file")) << log.text();
}

// One record this build cannot read hides no other, and an index write puts its text back as it
// was: a number past a double's range (which Qt's parser refuses for the whole document), a
// speed out of range, an element that is no object, a missing value.
TEST_F(MnsStore, ABadRecordIsRefusedAloneAndKeptAsWritten)
{
    std::string pastDouble = mnsCompact(mnsIndexRecord("Bad"));
    pastDouble.replace(pastDouble.find("\"Acceleration\":1"), 16, "\"Acceleration\":1e999");
    QJsonObject tooFast = mnsIndexRecord("Bad");
    tooFast.insert("Acceleration", 1000);
    QJsonObject noLoopType = mnsIndexRecord("Bad");
    noLoopType.remove("LoopType");
    // clang-format off
    const std::pair<const char*, std::string> cases[] = {
        { "a number past a double", pastDouble },
        { "a speed out of range", mnsCompact(tooFast) },
        { "no object", "[5, {\"Name\": \"x\"}]" },
        { "a value missing", mnsCompact(noLoopType) },
    };
    // clang-format on
    for (const auto& [what, bad] : cases) {
        SCOPED_TRACE(what);
        put("MetaData.json",
            "{\n    \"MacroSchemaVersion\": 3,\n    \"Macros\": [\n        " + mnsCompact(mnsIndexRecord("A"))
                + ",\n        " + bad + ",\n        " + mnsCompact(mnsIndexRecord("B")) + "\n    ]\n}\n");
        zqtest::LogCapture log;
        QStringList loaded;
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            loaded.append(info->Name);
        EXPECT_EQ(loaded, (QStringList { "A", "B" }));
        EXPECT_TRUE(log.contains("refused record 2 of the index")) << log.text();
        ASSERT_EQ(
            mnsApplyIndexChanges({ { MnsIndexChange::SaveLast, "N", {}, mnsIndexRecord("N") } }, {}), 0);
        EXPECT_NE(zqtest::readFile(file("MetaData.json")).find(bad), std::string::npos);
        loaded.clear();
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            loaded.append(info->Name);
        EXPECT_EQ(loaded, (QStringList { "A", "B", "N" }));
    }
}

TEST(MnsNames, NameRulesTable)
{
    const std::pair<const char*, bool> cases[] = {
        { "Macro (1)", true },
        { "my.macro", true },
        { "", false },
        { "con", false },
        { "MetaData", false },
        { "lpt9", false },
        { "COM10", true },
        { "a:b", false },
        { "a\"b", false },
        { "a/b", false },
        { "a\\b", false },
        { "a|b", false },
        { "a?b", false },
        { "a*b", false },
        { "a<b", false },
        { "a>b", false },
        { "a..b", false },
        { "../x", false },
        { "..", false },
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(mnsIsSafeMacroName(QString::fromUtf8(name)), safe) << name;
    EXPECT_TRUE(mnsIsSafeMacroName(QString(kMnsMaxNameBytes, 'x')));
    EXPECT_FALSE(mnsIsSafeMacroName(QString(kMnsMaxNameBytes + 1, 'x')));
    EXPECT_EQ(mnsReservedMacroNames().size(), 23);
}

TEST_F(MnsStore, UniqueNameTable)
{
    struct Case {
        std::vector<const char*> files;
        const char* base;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        { {}, "Macro", "Macro (1)" },
        { { "Macro.json" }, "Macro", "Macro (1)" },
        { { "macro (1).json" }, "Macro", "Macro (2)" },
        { { "Macro (1).json", "Macro (2).json", "Macro (4).json" }, "Macro", "Macro (3)" },
        { { "Macro (2).json" }, "Macro (2)", "Macro (2) (1)" },
    };
    // clang-format on
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        for (const char* name : c.files)
            put(name, "{}");
        EXPECT_EQ(mnsMakeUniqueMacroName(c.base), c.expected);
    }
}
