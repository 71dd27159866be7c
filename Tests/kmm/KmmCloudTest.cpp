// The cloud refresh: which answers are taken, what a merge makes of the user's schemes, what a
// hostile answer changes (nothing), the naming rule for copies, and a popup commit that meets a
// merge.
#include <QCoreApplication>
#include <QThread>

#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <thread>

#include "KmmTestSupport.h"
#include "common/TestUtil.h"
#include "imap/Imap.h"
#include "imap/ImapProbe.h"
#include "imap/ctl/ImapTap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/model/KmmControls.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"

namespace
{

using kmmtest::fileBytes;
using kmmtest::writeBytes;

// The failed-request test searches the log for this name spelled out, so a change here must be
// made there too.
constexpr char kPackage[] = "com.example.game";
constexpr char kOther[] = "com.example.other";

// The id goes into the text unescaped, so it must need no JSON escaping. Type and CRC are fixed,
// so two images made here differ only when their ids do.
QByteArray image(const char* id)
{
    return QByteArray(R"({"ImageId": ")") + id + R"(", "ImageType": "Texture", "TextureCRC": "0x1"})";
}

// A scheme with one Tap at x on key "A"; images given as JSON objects.
QByteArray scheme(const char* name, bool builtIn, bool selected, const QByteArray& images = "", int x = 50,
    const QByteArray& extraControl = "")
{
    QByteArray controls
        = R"({"Type": "Tap", "X": )" + QByteArray::number(x) + R"(, "Y": 50, "Key": "A", "Key_alt1": ""})";
    // The extra control follows the Tap, which makes it control 1 counted from zero; the refusal
    // lines expected for hostile answers name that index.
    if (!extraControl.isEmpty())
        controls += ", " + extraControl;
    return QByteArray(R"({"Name": ")") + name + R"(", "BuiltIn": )" + (builtIn ? "true" : "false")
        + R"(, "Selected": )" + (selected ? "true" : "false") + R"(, "Images": [)" + images
        + R"(], "GameControls": [)" + controls + "]}";
}

// An empty time leaves the "CloudUpdateTimeUTC" member out altogether instead of writing an empty
// string. The parser version is a string, and one hostile case turns it into another by replacing
// the quoted "17" in the finished text.
QByteArray cfg(const char* time, const QList<QByteArray>& schemes)
{
    QByteArray meta = R"({"ParserVersion": "17")";
    if (*time)
        meta += R"(, "CloudUpdateTimeUTC": ")" + QByteArray(time) + "\"";
    return R"({"MetaData": )" + meta + R"(}, "ControlSchemes": [)" + schemes.join(", ")
        + R"(], "Strings": {}})";
}

// Lists the schemes in their stored order, with "*" after a built-in one and "!" after a marked
// one: a selected built-in "Default" reads "Default*!". The "!" comes from each scheme's own flag,
// not from the configuration's selected pointer, so an expected list checks order, origin and mark
// together.
QStringList schemeNames(const std::shared_ptr<KmmCfg>& c)
{
    QStringList names;
    for (const auto& s : c->schemes)
        names << s->Name + (s->BuiltIn ? "*" : "") + (s->Selected ? "!" : "");
    return names;
}

// The first scheme of that name answers, which matters when a user scheme and a built-in one share
// it. A scheme without images gives an empty string, while a missing scheme gives "(none)", so a
// failure tells the two apart.
QString imagesOf(const std::shared_ptr<KmmCfg>& c, const QString& name)
{
    for (const auto& s : c->schemes)
        if (s->Name == name) {
            QStringList ids;
            for (const KmmImage& i : s->Images)
                ids << i.ImageId;
            return ids.join(",");
        }
    return "(none)";
}

class KmmCloud : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        KmmTest::SetUp();
        kmmtest::listenToPlayerWindow();
    }
    void TearDown() override
    {
        // Stores still under way land while the player window calls are in place and the base
        // fixture is still up; clearing the calls first would let a late store report into a
        // fixture half taken down.
        landStores();
        kmmSetPlayerWindowCalls({});
        KmmTest::TearDown();
    }
    // The package is switched with the engine lock held. One test calls this from a second thread,
    // so it must not rely on running on the GUI thread.
    static void activate(const std::string& package)
    {
        imapLock();
        EXPECT_EQ(kmmSetActivePackage(package), 0);
        imapUnlock();
    }
    // The answer arrives, its store's turn ended and what it told the GUI thread has run: a turn
    // taken now comes after the answer's.
    static void answer(const QByteArray& body, const std::string& package = kPackage, int status = 0)
    {
        kmmOnPackageCfgReply(package, status, body);
        landStores();
    }
    // The empty turn waits until the stores queued before it are done; only then are the events
    // they posted delivered. The other order would miss events posted by a store still running.
    // Call it from the GUI thread, because posted events are delivered only for objects of the
    // calling thread, and never while another thread holds the turn and waits for the caller.
    static void landStores()
    {
        kmmStoreNow([] {});
        QCoreApplication::sendPostedEvents();
    }
};

TEST_F(KmmCloud, WithoutAUserFileTheAnswerBecomesTheDefaultFileAndIsActive)
{
    activate(kPackage);
    // X is 33 and not the helper's usual 50, so the engine's tap position can only come from this
    // download.
    answer(cfg("2024-01-02 03:04:05", { scheme("Cloud", true, true, "", 33) }));
    EXPECT_TRUE(kmmIsPackageFetched(kPackage));
    EXPECT_FALSE(fileBytes(kmmDefaultCfgPath(kPackage)).isEmpty());
    EXPECT_TRUE(fileBytes(kmmUserCfgPath(kPackage)).isEmpty());
    ASSERT_TRUE(kmmGetActiveCfg()->selected);
    EXPECT_EQ(kmmGetActiveCfg()->selected->Name, "Cloud");
    // The engine loaded the downloaded scheme: its key now taps at the downloaded point.
    EXPECT_EQ(imapprobe::firstTapX(), 33);
}

TEST_F(KmmCloud, AnAnswerForAPackageNoLongerInFrontIsStoredButNotActivated)
{
    activate(kOther);
    answer(cfg("2024-01-02 03:04:05", { scheme("Cloud", true, true) }));
    EXPECT_FALSE(fileBytes(kmmDefaultCfgPath(kPackage)).isEmpty());
    EXPECT_EQ(kmmGetActiveCfg()->package, kOther);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_W, "does not match cfg package"));
}

TEST_F(KmmCloud, OnlyANewerAnswerIsTaken)
{
    struct Case {
        const char* what;
        const char* activeTime; // of the user file, "" none
        const char* downloadedTime;
        bool defaultFile;
        bool taken;
    };
    // clang-format off
    const Case cases[] = {
        { "equal time", "2024-01-02 03:04:05", "2024-01-02 03:04:05", false, false },
        { "active one second earlier", "2024-01-02 03:04:04", "2024-01-02 03:04:05", false, true },
        { "active one second later", "2024-01-02 03:04:06", "2024-01-02 03:04:05", false, false },
        { "compared as times, not text", "2024-1-2 3:04:05", "2024-01-02 03:04:05", false, true },
        { "active without a time", "", "2024-01-02 03:04:05", false, true },
        { "no time, default file present", "", "", true, false },
        { "no time, no default file", "", "", false, true },
        { "downloaded time unreadable", "2024-01-02 03:04:05", "soon", false, false },
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases share one fixture, so each starts by removing the files and shutting the
        // library down. The user file must then be written before the activation that reads it.
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        kmmLibFini();
        writeBytes(kmmUserCfgPath(kPackage), cfg(c.activeTime, { scheme("Mine", false, true, "", 10) }));
        if (c.defaultFile)
            writeBytes(kmmDefaultCfgPath(kPackage), cfg("", { scheme("Old", true, true) }));
        activate(kPackage);
        // Taken after the activation, so that only what the answer does to the file counts as a
        // change.
        const QByteArray userBefore = fileBytes(kmmUserCfgPath(kPackage));
        answer(cfg(c.downloadedTime, { scheme("Cloud", true, false, "", 20) }));
        // The list is matched by whole entries: "Cloud*" is found only if the downloaded scheme
        // came in as built-in and unselected. Had it taken the selection from "Mine", the entry
        // would be "Cloud*!" and the case would fail.
        const bool merged = schemeNames(kmmGetActiveCfg()).contains("Cloud*");
        EXPECT_EQ(merged, c.taken) << c.what;
        EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)) != userBefore, c.taken) << c.what;
        // An answer that is not taken still counts as fetched; only a failed request leaves the
        // package open to be asked for again.
        EXPECT_TRUE(kmmIsPackageFetched(kPackage)) << c.what;
    }
}

// The controls of a configuration the state lets go are shown by QML, whose wrappers live on the
// GUI thread: a merge in the answer's worker turn, or an app shown on the guest's thread, lets the
// old configuration go there, never on its own thread.
TEST_F(KmmCloud, ControlsLetGoOffTheGuiThreadEndOnIt)
{
    struct Case {
        const char* what;
        std::function<void()> landing;
    };
    const Case cases[] = {
        { "a cloud answer merged in its turn",
            [] { answer(cfg("2024-01-02 03:04:05", { scheme("Cloud", true, false, "", 20) })); } },
        { "another app shown on another thread",
            [] {
                // The join ends the activation before the events it posted to the GUI thread are
                // delivered here.
                std::thread([] { activate(kOther); }).join();
                landStores();
            } },
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        kmmLibFini();
        writeBytes(
            kmmUserCfgPath(kPackage), cfg("2024-01-01 00:00:00", { scheme("Mine", false, true, "", 10) }));
        activate(kPackage);
        // Activating a package not yet fetched sends a request; the mark keeps that out of the
        // case that switches to this package.
        kmmMarkPackageFetched(kOther);
        ASSERT_TRUE(kmmGetActiveCfg()->selected) << c.what;
        ASSERT_FALSE(kmmGetActiveCfg()->selected->GameControls.empty()) << c.what;
        // A plain pointer on purpose: a shared pointer to the configuration kept here would hold
        // the old controls alive through the landing, and the check for their end would fail.
        QObject* control = kmmGetActiveCfg()->selected->GameControls.front();
        QThread* endedOn = nullptr;
        // A direct connection runs the lambda on the thread that destroys the control. With the
        // default connection type, a control destroyed on a worker would have the call queued to
        // the GUI thread, and the test would record that thread and pass wrongly.
        QObject::connect(
            control, &QObject::destroyed, QCoreApplication::instance(),
            [&endedOn] { endedOn = QThread::currentThread(); }, Qt::DirectConnection);
        c.landing();
        ASSERT_NE(endedOn, nullptr) << c.what << ": the old controls are still held";
        EXPECT_EQ(endedOn, QCoreApplication::instance()->thread()) << c.what;
    }
}

TEST_F(KmmCloud, TheWorkedMergeGivesTheGoldenUserFile)
{
    // "Mine" carries the same image as the built-in "Default", I1, and "Other" does not. When the
    // download gives "Default" the image I3, "Mine" follows it to I3 while "Other" keeps I2.
    writeBytes(kmmUserCfgPath(kPackage),
        cfg("2024-01-01 00:00:00",
            { scheme("Default", true, true, image("I1")), scheme("Mine", false, false, image("I1")),
                scheme("Other", false, false, image("I2")) }));
    activate(kPackage);
    // Neither downloaded scheme is marked selected, so the mark on "Default" afterwards can only
    // be carried over from the user file. The X values differ as well: a tap at 70 is the new
    // "Default", 50 would be the old one and 80 would be "Pro".
    const QByteArray download = cfg("2024-02-01 00:00:00",
        { scheme("Default", true, false, image("I3"), 70), scheme("Pro", true, false, "", 80) });
    answer(download);

    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    EXPECT_EQ(schemeNames(active), QStringList({ "Mine", "Other", "Default*!", "Pro*" }));
    EXPECT_EQ(imagesOf(active, "Mine"), "I3");
    EXPECT_EQ(imagesOf(active, "Other"), "I2");
    EXPECT_EQ(active->selected->Name, "Default");
    EXPECT_EQ(active->CloudUpdateTimeUTC, "2024-02-01 00:00:00");
    // The comparison is byte for byte, so a change in how the writer orders or formats members
    // also needs new fixture files.
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), fileBytes(kmmtest::fixture("merge/worked-user.cfg")));
    // The default file holds the download as it came (written by this layer, not stamped).
    EXPECT_EQ(
        fileBytes(kmmDefaultCfgPath(kPackage)), fileBytes(kmmtest::fixture("merge/worked-default.cfg")));
    EXPECT_EQ(imapprobe::firstTapX(), 70);
}

TEST_F(KmmCloud, MergeRules)
{
    // Expected lists show the user's schemes first, in their old order, then the downloaded ones.
    // In the drop case the old "Default" goes because the download lacks it, "DEFAULT" goes
    // because it matches that name in another case, and the lost selection falls to the first
    // scheme left, "Keep".
    struct Case {
        const char* what;
        QList<QByteArray> current;
        QList<QByteArray> downloaded;
        bool drop;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        { "selected built-in kept by name in any case", { scheme("Default", true, true) },
            { scheme("DEFAULT", true, false) }, false, { "DEFAULT*!" } },
        { "selected built-in gone: the first scheme",
            { scheme("Gone", true, true), scheme("Mine", false, false) }, { scheme("New", true, false) },
            false, { "Mine!", "New*" } },
        // Both are marked, and the writer keeps the mark on the configuration's selected one only.
        { "selected user scheme and a download of its name: the user scheme stays selected",
            { scheme("Mine", false, true) }, { scheme("Mine", true, false) }, false, { "Mine!", "Mine*" } },
        { "drop flag removes user schemes named like a built-in one",
            { scheme("Default", true, true), scheme("DEFAULT", false, false), scheme("Keep", false, false) },
            { scheme("Pro", true, false) }, true, { "Keep!", "Pro*" } },
        { "without the drop flag they stay",
            { scheme("Default", true, false), scheme("DEFAULT", false, true) },
            { scheme("Pro", true, false) }, false, { "DEFAULT!", "Pro*" } },
    };
    // clang-format on
    for (const Case& c : cases) {
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        kmmLibFini();
        writeBytes(kmmUserCfgPath(kPackage), cfg("", c.current));
        activate(kPackage);
        // The merge is called directly with a parsed download, so the time comparison and the
        // store's turn of a real answer play no part in these cases.
        std::shared_ptr<KmmCfg> downloaded
            = kmmCfgFromJsonDoc(QJsonDocument::fromJson(cfg("", c.downloaded)));
        ASSERT_TRUE(downloaded) << c.what;
        EXPECT_EQ(kmmMergeCfg(downloaded, kPackage, c.drop), 0) << c.what;
        EXPECT_EQ(schemeNames(kmmGetActiveCfg()), c.expected) << c.what;
    }
}

TEST_F(KmmCloud, HostileAnswersChangeNothingAndAreLogged)
{
    // The script is well-formed JSON with an unknown command, so reading the document succeeds and
    // the refusal has to come from the script parser.
    const QByteArray badScript = R"({"Type": "Script", "X": 5, "Y": 5, "Key": "B", "Key_alt1": "",)"
                                 R"( "Commands": ["frobnicate 1 2 3"]})";
    // A member only the engine reads, of a type it refuses.
    const QByteArray badZoom = R"({"Type": "Zoom", "X": 5, "Y": 5, "MinDistance": "far"})";
    // The arrays alone reach the container limit; the objects and arrays of the configuration
    // around them take the document past it.
    const QByteArray nestedControl = R"({"Type": "Tap", "X": 5, "Y": 5, "Key": "B", "Pad": )"
        + QByteArray::fromStdString(zqtest::nestedJsonArrays(kImapCfgJsonLimits.containers)) + "}";
    // Each expected line is a piece of the log text particular to its cause, so a body refused for
    // some other reason fails its case. The oversized body is a valid configuration followed by
    // spaces, which JSON allows, so its size is the only ground for refusing it.
    struct Case {
        const char* what;
        QByteArray body;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        { "oversized",
            cfg("2030-01-01 00:00:00", { scheme("Big", true, true) })
                + QByteArray(int(kImapMaxCfgBytes), ' '),
            "more than 8388608" },
        { "malformed", "{\"MetaData\": ", "not JSON" },
        { "not a configuration", "[1, 2]", "not a key-mapping configuration" },
        { "a script the parser refuses",
            cfg("2030-01-01 00:00:00", { scheme("S", true, true, "", 50, badScript) }),
            "the engine refuses control 1 of scheme 0 (S)" },
        { "a control the engine rejects",
            cfg("2030-01-01 00:00:00", { scheme("Z", true, true, "", 50, badZoom) }),
            "the engine refuses control 1 of scheme 0 (Z)" },
        { "a nested array within the byte cap",
            cfg("2030-01-01 00:00:00", { scheme("N", true, true, "", 50, nestedControl) }),
            "refused unparsed: it holds more than" },
        { "a parser version the engine refuses",
            QByteArray(cfg("2030-01-01 00:00:00", { scheme("V", true, true) })).replace("\"17\"", "\"9\""),
            "parser version" },
    };
    // clang-format on
    for (const Case& c : cases) {
        std::filesystem::remove_all(kmmtest::dataDir() + "Engine");
        kmmLibFini();
        // The user file is dated 2020 and the dated answers 2030, so none of those can be turned
        // down merely for being old.
        writeBytes(
            kmmUserCfgPath(kPackage), cfg("2020-01-01 00:00:00", { scheme("Mine", false, true, "", 10) }));
        activate(kPackage);
        const QByteArray userBefore = fileBytes(kmmUserCfgPath(kPackage));
        // Clears the lines of the activation and of earlier cases, which could otherwise satisfy
        // the checks below.
        log_.clear();
        answer(c.body);
        EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), userBefore) << c.what;
        EXPECT_TRUE(fileBytes(kmmDefaultCfgPath(kPackage)).isEmpty()) << c.what;
        EXPECT_EQ(schemeNames(kmmGetActiveCfg()), QStringList({ "Mine!" })) << c.what;
        // A refused body still arrived with status 0, so the package counts as fetched, unlike
        // after the failed requests of the next test.
        EXPECT_TRUE(kmmIsPackageFetched(kPackage)) << c.what;
        EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "refused")) << c.what << "\n" << log_.text();
        EXPECT_TRUE(log_.has(XLOG_LEVEL_E, c.line)) << c.what << "\n" << log_.text();
    }
}

TEST_F(KmmCloud, AFailedRequestIsAskedAgainAtTheNextActivation)
{
    activate(kPackage);
    answer("", kPackage, -1);
    // The body is readable JSON, so here the non-zero status alone makes the request a failure.
    answer("{}", kPackage, 5);
    EXPECT_FALSE(kmmIsPackageFetched(kPackage));
    // Going to another package makes the return to the first a real change of package. Clearing
    // the log in between removes the line of the very first activation, so the count of one
    // belongs to the repeated request.
    activate(kOther);
    log_.clear();
    activate(kPackage);
    EXPECT_EQ(log_.count("kmmFetchCfgForPackage: package com.example.game:"), 1);
}

TEST_F(KmmCloud, UniqueNames)
{
    // The base is returned bare only when no existing name begins with it, in any case; even
    // "Customer" forces a number. The number is one above the highest found, not the first gap:
    // "Custom" and "Custom (2)" give 3 although 1 is free. Text in the brackets that is no number
    // counts as none, which gives 1.
    struct Case {
        QStringList existing;
        const char* base;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        { { "Custom", "Custom (2)" }, "Custom", "Custom (3)" },
        { { "Customer" }, "Custom", "Custom (1)" },
        { { "Custom (x)" }, "Custom", "Custom (1)" },
        { { "custom (7)" }, "Custom", "Custom (8)" },
        { { "Other" }, "Custom", "Custom" },
        { {}, "Custom", "Custom" },
        // Numbers past 64 bits, and the largest one, have no successor: they are passed over.
        { { "Custom (18446744073709551615)" }, "Custom", "Custom (1)" },
        { { "Custom (99999999999999999999)", "Custom (4)" }, "Custom", "Custom (5)" },
        { { "Custom (18446744073709551614)" }, "Custom", "Custom (18446744073709551615)" },
        { { "Custom ()" }, "Custom", "Custom (1)" },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kmmMakeUniqueName(c.existing, c.base), c.expected) << c.existing.join("|").toStdString();
}

TEST_F(KmmCloud, ImagesKeyTellsEqualImages)
{
    KmmImage a;
    a.ImageId = "Hud";
    a.TextureCoord = { 0.5, 0.25 };
    KmmImage b = a;
    EXPECT_EQ(kmmImagesToJsonText({ a }), kmmImagesToJsonText({ b }));
    b.VertexRect = { 1 };
    EXPECT_NE(kmmImagesToJsonText({ a }), kmmImagesToJsonText({ b }));
    // The text covers the whole list, so the same image held once and held twice must differ.
    EXPECT_NE(kmmImagesToJsonText({ a }), kmmImagesToJsonText({ a, a }));
}

// The package plays its default file (no user file). The cloud's answer comes while an import's
// store holds the turn, and the import writes the user file: the answer, decided on what the files
// hold in its own turn, is merged into that file, so the imported scheme stays beside the cloud's.
TEST_F(KmmCloud, AnAnswerDecidesOnWhatTheFilesHoldInItsTurn)
{
    writeBytes(kmmDefaultCfgPath(kPackage),
        cfg("2024-01-01 00:00:00",
            { scheme("One", true, true), scheme("Two", true, false), scheme("Three", true, false) }));
    activate(kPackage);
    std::shared_ptr<KmmCfg> imported = kmmCloneActiveCfg();
    auto mine = std::make_shared<KmmScheme>();
    mine->Name = "Imported";
    imported->schemes.push_back(mine);

    // The first promise tells that the importer holds the store's turn, the second that the answer
    // has been handed over. Together they fix the order: turn taken, answer queued, import
    // written, answer decided.
    std::promise<void> importing, answered;
    std::thread importer([&] {
        kmmStoreNow([&] {
            importing.set_value();
            // The wait is bounded, so a reply that never returned would fail the test instead of
            // hanging the importer for good.
            answered.get_future().wait_for(zqtest::hangBound());
            EXPECT_EQ(kmmActivateInTurn(imported, true, 0), 0);
        });
    });
    ASSERT_EQ(importing.get_future().wait_for(zqtest::hangBound()), std::future_status::ready);
    // Called directly and not through answer(), which would wait for the turn that the importer
    // keeps until the promise below is set.
    kmmOnPackageCfgReply(kPackage, 0,
        cfg("2024-02-01 00:00:00", { scheme("Cloud", true, true, "", 20), scheme("Pro", true, false) }));
    answered.set_value();
    importer.join();
    landStores();

    // The download marks "Cloud" as selected, yet that mark does not win. The selected "One" is a
    // built-in scheme the download lacks, so it goes, and the selection falls to the first scheme,
    // "Imported".
    const QStringList merged { "Imported!", "Cloud*", "Pro*" };
    EXPECT_EQ(schemeNames(kmmGetActiveCfg()), merged);
    // Loading from disk shows that the merge was also saved, not only played.
    EXPECT_EQ(schemeNames(kmmLoadCfgForPackage(kPackage)), merged) << "the user file";
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "merging into the user file")) << log_.text();
}

// A user file of 31 schemes of the user's own and one built-in: the cloud's two built-in schemes
// would make 33. The merge is refused, nothing of it is played or written to the user file, and the
// player window names the limit.
TEST_F(KmmCloud, AMergePastTheSchemeLimitIsRefusedAndTheLimitTold)
{
    QList<QByteArray> schemes { scheme("Default", true, true) };
    std::vector<QByteArray> names;
    // Starting at 1 leaves room for "Default": with a limit of 32 this makes 31 names, and the
    // file holds exactly as many schemes as are allowed.
    for (size_t i = 1; i < kImapMaxSchemesPerFile; ++i)
        names.push_back("Mine " + QByteArray::number(qulonglong(i)));
    for (const QByteArray& name : names)
        schemes << scheme(name.constData(), false, false);
    writeBytes(kmmUserCfgPath(kPackage), cfg("2024-01-01 00:00:00", schemes));
    activate(kPackage);
    const QByteArray userBefore = fileBytes(kmmUserCfgPath(kPackage));

    // "Default" replaces its old self and "Pro" is new, so 31 + 2 = 33 schemes, one past the
    // limit.
    answer(cfg("2024-02-01 00:00:00", { scheme("Default", true, false), scheme("Pro", true, false) }));

    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), userBefore);
    EXPECT_EQ(kmmGetActiveCfg()->schemes.size(), kImapMaxSchemesPerFile);
    // The whole list is compared, so the user must be told exactly once.
    EXPECT_EQ(kmmtest::playerToasts(),
        QStringList(
            { "The game controls of an app can hold at most 32 control schemes. Delete one before you "
              "add another." }));
}

} // namespace
