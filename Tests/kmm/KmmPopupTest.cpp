// The game-controls popup (scheme choice, sensitivity, a commit that meets a newer
// configuration), the pan hint, and the player window's placement beside the editor.
#include <QCoreApplication>

#include <filesystem>
#include <optional>

#include "KmmTestSupport.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmWindowPlace.h"
#include "kmm/model/KmmControls.h"
#include "kmm/store/KmmFile.h"
#include "xpl/Xlog.h"

namespace
{

using kmmtest::fileBytes;
using kmmtest::writeBytes;

// The KmmPopup tests all use this one package. Activating the package that is already active
// reloads nothing, so a loop that tries several files calls kmmLibFini before the next
// activateWith.
constexpr char kPackage[] = "com.example.game";

// Builds one scheme whose only control is a Pan, as JSON text. The name, key and images are pasted
// in unescaped, so a quote in a name or key breaks the JSON, and images has to be ready-made JSON
// records or empty.
QByteArray panScheme(const char* name, bool builtIn, bool selected, double sensitivity, double ratio,
    const char* key = "F1", const char* images = "")
{
    return QByteArray(R"({"Name": ")") + name + R"(", "BuiltIn": )" + (builtIn ? "true" : "false")
        + R"(, "Selected": )" + (selected ? "true" : "false") + R"(, "Images": [)" + images
        + R"(], "GameControls": [{"Type": "Pan", "X": 50, "Y": 50, "Sensitivity": )"
        + QByteArray::number(sensitivity) + R"(, "SensitivityRatioY": )" + QByteArray::number(ratio)
        + R"(, "KeyStartStop": ")" + key + R"(", "KeyStartStop_alt1": ""}]})";
}

// Wraps the schemes, in the order given, into a whole file. That order matters to tests that look
// at schemes.front(). A test that plays a cloud download passes a later time than the default one.
QByteArray file(const QList<QByteArray>& schemes, const char* time = "2024-01-01 00:00:00")
{
    return R"({"MetaData": {"ParserVersion": "17", "CloudUpdateTimeUTC": ")" + QByteArray(time)
        + R"("}, "ControlSchemes": [)" + schemes.join(", ") + R"(], "Strings": {}})";
}

// Plain copies of what the tests compare, so a view taken before a store lands still shows the old
// values afterwards.
struct PanView {
    QString scheme;
    bool builtIn;
    double sensitivity;
    double ratio;
};

// Reads the first Pan of the selected scheme. The scheme named here is the one cfg->selected
// points to, not one found by its Selected flag.
PanView selectedPan(const std::shared_ptr<KmmCfg>& cfg)
{
    // A missing configuration or selection gives a name no test scheme has, so the comparison
    // fails with a readable value instead of the test crashing.
    if (!cfg || !cfg->selected)
        return { "(none)", false, 0, 0 };
    for (KmmControl* control : cfg->selected->GameControls)
        if (auto* pan = dynamic_cast<KmmControlPan*>(control))
            return { cfg->selected->Name, cfg->selected->BuiltIn, pan->sensitivity, pan->sensitivityRatioY };
    // A selected scheme without a Pan keeps its name and reports zeros.
    return { cfg->selected->Name, cfg->selected->BuiltIn, 0, 0 };
}

// Listens to the player window for the length of a test, so that what the user is told can be read
// from playerToasts().
class KmmPopup : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        KmmTest::SetUp();
        kmmtest::listenToPlayerWindow();
    }
    void TearDown() override
    {
        // Choices are landed first: a store still waiting may have something to tell the player
        // window, so its calls are taken away only after the last one has ended.
        landChoices();
        kmmSetPlayerWindowCalls({});
        KmmTest::TearDown();
    }
    // Waits until the choices stored so far landed and their ends were told on this (the GUI)
    // thread: a turn taken now comes after theirs, and their ends were posted in their turns.
    static void landChoices()
    {
        // The empty turn only serves as a marker in the queue of stores. Without the
        // sendPostedEvents after it, a store would have ended but its result would not yet have
        // reached the popup or the player window.
        kmmStoreNow([] {});
        QCoreApplication::sendPostedEvents();
    }
    void activateWith(const QByteArray& userFile)
    {
        // The file has to be there before the activation, which is what reads it.
        writeBytes(kmmUserCfgPath(kPackage), userFile);
        imapLock();
        kmmSetActivePackage(kPackage);
        imapUnlock();
    }
};

TEST_F(KmmPopup, SensitivityOfABuiltInSchemeLivesInAUserSchemeOfItsName)
{
    activateWith(file({ panScheme("Default", true, true, 1.0, 1.0) }));
    kmmPopupStart();
    ASSERT_TRUE(kmmHasPanControl());
    EXPECT_EQ(kmmPopupSensitivityX(), 1.0);
    // X is 2 and Y is 1. What gets stored is X and the ratio of Y to X, so the checks below expect
    // a sensitivity of 2 and a ratio of 1 / 2 = 0.5.
    kmmSetMouseSensitivity(2.0, 1.0);
    kmmPopupCommit();
    // The commit ends the popup's own copy at once, before the store has landed.
    EXPECT_FALSE(kmmPopupCfg());
    landChoices();

    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    // One scheme became two: the built-in one and the user scheme of the same name. The size is
    // asserted because front() is used further down.
    ASSERT_EQ(active->schemes.size(), 2u);
    const PanView pan = selectedPan(active);
    EXPECT_EQ(pan.scheme, "Default");
    EXPECT_FALSE(pan.builtIn);
    EXPECT_EQ(pan.sensitivity, 2.0);
    EXPECT_EQ(pan.ratio, 0.5);
    // The built-in scheme is untouched, and the user file holds the change.
    for (KmmControl* control : active->schemes.front()->GameControls)
        EXPECT_EQ(static_cast<KmmControlPan*>(control)->sensitivity, 1.0);
    EXPECT_TRUE(fileBytes(kmmUserCfgPath(kPackage)).contains("\"Sensitivity\": 2"));

    kmmPopupStart();
    EXPECT_EQ(kmmPopupSensitivityX(), 2.0);
    // Y is worked out again from the stored pair: 2 * 0.5 = 1.
    EXPECT_EQ(kmmPopupSensitivityY(), 1.0);
    kmmPopupCommit();
}

TEST_F(KmmPopup, UnchangedSensitivityIsNotSavedAndZeroXStoresRatioZero)
{
    activateWith(file({ panScheme("Default", false, true, 1.5, 1.0) }));
    // The test wrote these bytes itself, in its own layout, so even a save of equal values would
    // most likely show up as a difference.
    const QByteArray before = fileBytes(kmmUserCfgPath(kPackage));
    const uint64_t generation = kmmGetActiveGeneration();
    kmmPopupStart();
    // X 1.5 with Y 1.5 is a ratio of 1, just what the file holds, so the commit finds nothing to
    // store and no new generation becomes active.
    kmmSetMouseSensitivity(1.5, 1.5);
    kmmPopupCommit();
    landChoices();
    EXPECT_EQ(kmmGetActiveGeneration(), generation);
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kPackage)), before);

    kmmPopupStart();
    // With X at 0 the ratio 3 / 0 has no value, so 0 is what must be stored. The Y of 3 is lost
    // with it.
    kmmSetMouseSensitivity(0, 3);
    kmmPopupCommit();
    landChoices();
    EXPECT_EQ(selectedPan(kmmGetActiveCfg()).ratio, 0);
}

TEST_F(KmmPopup, ChoosingASchemeActivatesItAtOnceAndAUserSchemeWinsItsName)
{
    // The two schemes named Fast differ in sensitivity, 3 for the built-in and 4 for the user's,
    // so the number alone tells which one was chosen.
    activateWith(file({ panScheme("Default", true, true, 1, 1), panScheme("Fast", true, false, 3, 1),
        panScheme("Fast", false, false, 4, 1) }));
    kmmPopupStart();
    const QVariantList list = kmmSchemesToVariantList(kmmPopupCfg());
    // The name that two schemes share is listed once.
    EXPECT_EQ(list.at(1).toStringList(), QStringList({ "Default", "Fast" }));
    EXPECT_EQ(kmmSetActiveScheme("Fast"), 0);
    // The popup shows the choice at once; the game takes it once it is stored.
    EXPECT_EQ(kmmPopupSensitivityX(), 4);
    EXPECT_EQ(selectedPan(kmmPopupCfg()).scheme, "Fast");
    landChoices();
    const PanView pan = selectedPan(kmmGetActiveCfg());
    EXPECT_EQ(pan.scheme, "Fast");
    EXPECT_FALSE(pan.builtIn);
    EXPECT_EQ(pan.sensitivity, 4);
    // Loaded afresh from the files, so this checks what was stored and not just what is active.
    EXPECT_EQ(selectedPan(kmmLoadCfgForPackage(kPackage)).sensitivity, 4);
    EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
    kmmPopupCommit();
}

TEST_F(KmmPopup, ACommitOnAnOlderConfigurationIsAppliedOntoTheNewerOne)
{
    activateWith(file({ panScheme("Default", true, true, 1, 1) }));
    // The popup takes its copy here, before the merge, which makes it the older configuration when
    // it commits.
    kmmPopupStart();
    // A cloud merge lands while the popup is open: a new built-in scheme arrives.
    auto download = kmmCfgFromJsonDoc(QJsonDocument::fromJson(
        file({ panScheme("Default", true, false, 1, 1), panScheme("Pro", true, false, 5, 1) },
            "2025-01-01 00:00:00")));
    ASSERT_TRUE(download);
    ASSERT_EQ(kmmMergeCfg(download, kPackage, false), 0);
    // Only the sensitivity is changed. Had the commit stored the popup's whole copy, Pro and the
    // 2025 time would be gone from the active configuration.
    kmmSetMouseSensitivity(2.0, 2.0);
    kmmPopupCommit();
    landChoices();

    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    QStringList names;
    for (const auto& scheme : active->schemes)
        names << scheme->Name;
    // Nothing of the merge was lost, and the popup's change is there.
    EXPECT_TRUE(names.contains("Pro"));
    EXPECT_EQ(active->CloudUpdateTimeUTC, "2025-01-01 00:00:00");
    const PanView pan = selectedPan(active);
    EXPECT_EQ(pan.scheme, "Default");
    EXPECT_EQ(pan.sensitivity, 2.0);
}

// A scheme switch or a sensitivity the user file cannot take (a full disk, a folder that cannot be
// written) is neither played nor, once the store ended, shown: the game, the popup's copy and the
// next start keep the file's controls, and the player window says why. With room again the same
// choice is stored and played.
TEST_F(KmmPopup, AChoiceTheFileDoesNotTakeIsNeitherPlayedNorShown)
{
    enum class Refusal { FullDisk, ReadOnlyFolder };
    enum class Choice { Scheme, Sensitivity };
    struct Case {
        const char* what;
        Refusal refusal;
        Choice choice;
        QString told;
    };
    const QString full = "Your changes could not be saved: the disk is full.";
    const QString folder = "Your changes could not be saved: the folder cannot be written.";
    const Case cases[] = {
        { "a scheme, full disk", Refusal::FullDisk, Choice::Scheme, full },
        { "a scheme, read-only folder", Refusal::ReadOnlyFolder, Choice::Scheme, folder },
        { "the sensitivity, full disk", Refusal::FullDisk, Choice::Sensitivity, full },
        { "the sensitivity, read-only folder", Refusal::ReadOnlyFolder, Choice::Sensitivity, folder },
    };
    const std::string userFile = kmmUserCfgPath(kPackage);
    const std::string userFolder = std::filesystem::path(userFile).parent_path().string();
    int reloads = 0;
    // The listener counts how often the popup is told to show its values anew.
    kmmPopupSetChangedListener([&reloads] { ++reloads; });
    // The choice as the popup makes it: a scheme at once, the sensitivity as it closes; then
    // stored.
    auto choose = [](Choice choice) {
        kmmPopupStart();
        if (choice == Choice::Scheme) {
            EXPECT_EQ(kmmSetActiveScheme("B"), 0);
            EXPECT_EQ(selectedPan(kmmPopupCfg()).scheme, "B") << "shown at once";
        } else {
            kmmSetMouseSensitivity(2.0, 2.0);
            // The commit returns 0 even when the disk will refuse the store. The refusal is known
            // only once the store has run, and reaches the user through the player window.
            EXPECT_EQ(kmmPopupCommit(), 0);
        }
        landChoices();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the package would still be active from the case before, and activateWith
        // would not load the new file.
        kmmLibFini();
        // Registered again after kmmLibFini, so the count does not depend on the listener
        // outliving it.
        kmmPopupSetChangedListener([&reloads] { ++reloads; });
        reloads = 0;
        kmmtest::playerToasts().clear();
        std::filesystem::remove_all(userFolder);
        activateWith(file({ panScheme("A", false, true, 1, 1), panScheme("B", false, false, 3, 1) }));
        const QByteArray stored = fileBytes(userFile);
        const uint64_t generation = kmmGetActiveGeneration();
        {
            // Whichever of the two is set ends with this block, so the load and the second choice
            // below it run with the folder writable again.
            std::optional<zqtest::FullDisk> disk;
            std::optional<zqtest::ReadOnlyDir> readOnly;
            if (c.refusal == Refusal::FullDisk) {
                // The user file is already in the folder, and it has to stay there for the
                // comparison with the stored bytes.
                disk.emplace(256 * 1024, userFolder, zqtest::FullDisk::Existing::keep);
                ZQ_NEED_FULL_DISK(*disk);
                ASSERT_TRUE(disk->fill());
            } else {
                readOnly.emplace(userFolder);
                ASSERT_TRUE(readOnly->done()) << readOnly->why();
            }
            choose(c.choice);
            EXPECT_EQ(kmmtest::playerToasts(), QStringList({ c.told }));
            EXPECT_EQ(kmmGetActiveGeneration(), generation) << "nothing else became active";
            const PanView played = selectedPan(kmmGetActiveCfg());
            EXPECT_EQ(played.scheme, "A");
            EXPECT_EQ(played.sensitivity, 1);
            // A scheme choice leaves the popup open, so its copy can be checked for having gone
            // back to A. The sensitivity was chosen by the commit that closed it.
            if (c.choice == Choice::Scheme) {
                EXPECT_EQ(selectedPan(kmmPopupCfg()).scheme, "A") << "the popup shows the stored scheme";
                EXPECT_EQ(kmmPopupSensitivityX(), 1);
                // One reload: the popup had shown B and has to be told once that A is back.
                EXPECT_EQ(reloads, 1);
                kmmPopupCommit();
                landChoices();
                EXPECT_EQ(kmmtest::playerToasts().size(), 1)
                    << "nothing of the refused choice is left to commit";
            }
            EXPECT_EQ(fileBytes(userFile), stored);
        }
        const PanView next = selectedPan(kmmLoadCfgForPackage(kPackage));
        EXPECT_EQ(next.scheme, "A") << "the next start";
        EXPECT_EQ(next.sensitivity, 1);

        kmmtest::playerToasts().clear();
        choose(c.choice);
        EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
        const PanView played = selectedPan(kmmGetActiveCfg());
        EXPECT_EQ(played.scheme, c.choice == Choice::Scheme ? "B" : "A");
        // Scheme B comes with its own sensitivity of 3, while the other choice sets 2 on scheme A.
        EXPECT_EQ(played.sensitivity, c.choice == Choice::Scheme ? 3 : 2);
        EXPECT_EQ(selectedPan(kmmLoadCfgForPackage(kPackage)).sensitivity, played.sensitivity);
        EXPECT_EQ(selectedPan(kmmLoadCfgForPackage(kPackage)).scheme, played.scheme);
        kmmPopupCommit();
    }
    // The listener holds a reference to the local reloads, so it must be gone before the test
    // returns.
    kmmPopupSetChangedListener({});
}

TEST_F(KmmPopup, PanHint)
{
    // A Pan alone does not give a hint: a scheme with images has none, even though its Pan has a
    // key.
    struct Case {
        const char* what;
        QByteArray file;
        bool result;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        { "the Pan's key", file({ panScheme("Default", true, true, 1, 1, "F1") }), true, "F1" },
        { "a scheme with images gives none",
            file({ panScheme(
                "Default", true, true, 1, 1, "F1", R"({"ImageId": "Hud", "ImageType": "Texture"})") }),
            false, "" },
        { "no key: true, text unchanged", file({ panScheme("Default", true, true, 1, 1, "") }), true, "" },
        { "no Pan",
            file(
                { R"({"Name": "D", "Selected": true, "Images": [], "GameControls": [{"Type": "Tap", "X": 1, "Y": 1, "Key": "A"}]})" }),
            false, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        kmmLibFini();
        activateWith(c.file);
        QString text;
        EXPECT_EQ(kmmGetPanControlHint(&text), c.result) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
    }
}

// In the worked example 1920 - 1694 = 226 stays free for the panel. Without the chrome of 34 the
// window is 1246 by 720; the new width of 1694 - 34 = 1660 keeps that shape at a height of 959,
// and 959 + 34 = 993. The top moves to 1040 - 993 = 47.
TEST(KmmWindowPlace, EditorPlacementKeepsTheGameAreaAndThePanelOnTheScreen)
{
    struct Case {
        const char* what;
        QRect available;
        double dpr;
        QRect window;
        // The 34 by 34 window has no game area to take a shape from. Its expected size fits 16:9:
        // 1660 * 9 / 16 = 933 rounded down, and 933 + 34 = 967.
        QRect expected;
    };
    // clang-format off
    const Case cases[] = {
        { "worked example", { 0, 0, 1920, 1040 }, 1.0, { 700, 100, 1280, 754 }, { 0, 47, 1694, 993 } },
        { "height wins, the window moves only as far as it must", { 0, 0, 3840, 2100 }, 1.0,
            { 100, 100, 1280, 754 }, { 5, 0, 3609, 2100 } },
        { "ratio 2 on a screen left of the primary: the panel's room wins over the left edge",
            { -1920, 0, 3840, 2100 }, 2.0, { -1800, 10, 640, 377 }, { -1920, 10, 3614, 2060 } },
        { "height wins on a short screen", { 0, 0, 1920, 600 }, 1.0, { 0, 0, 1280, 754 },
            { 0, 0, 1013, 600 } },
        { "a ratio of 0 counts as 1", { 0, 0, 1920, 1040 }, 0.0, { 700, 100, 1280, 754 },
            { 0, 47, 1694, 993 } },
        { "a window no larger than its chrome does not divide", { 0, 0, 1920, 1040 }, 1.0, { 0, 0, 34, 34 },
            { 0, 0, 1694, 967 } },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kmmEditorWindowPlacement(c.available, c.dpr, c.window), c.expected) << c.what;
}

// Only the position changes, never the size. A window at y 818 and 290 high ends at 1108, 28 past
// 1080, so it moves up to 790. When it is taller than the area the top edge wins: 200 - 290 would
// put it at -90, but it stays at 0.
TEST(KmmWindowPlace, AnEditorWindowIsMovedInsideTheAvailableArea)
{
    struct Case {
        const char* what;
        QRect available;
        QRect window;
        QRect expected;
    };
    // clang-format off
    const Case cases[] = {
        { "inside stays", { 0, 0, 1920, 1080 }, { 700, 500, 260, 290 }, { 700, 500, 260, 290 } },
        { "touching the bottom edge stays", { 0, 0, 1920, 1080 }, { 700, 790, 260, 290 }, { 700, 790, 260, 290 } },
        { "past the bottom moves up", { 0, 0, 1920, 1080 }, { 700, 818, 260, 290 }, { 700, 790, 260, 290 } },
        { "past the right moves left", { 0, 0, 1920, 1080 }, { 1800, 100, 260, 290 }, { 1660, 100, 260, 290 } },
        { "past a panel at the bottom", { 0, 0, 1920, 1040 }, { 700, 818, 260, 290 }, { 700, 750, 260, 290 } },
        { "above a panel at the top moves down", { 0, 30, 1920, 1050 }, { 700, 10, 260, 290 },
            { 700, 30, 260, 290 } },
        { "on a screen left of the primary", { -1920, 0, 1920, 1080 }, { -100, 900, 260, 290 },
            { -260, 790, 260, 290 } },
        { "taller than the area keeps its top on it", { 0, 0, 1920, 200 }, { 700, 100, 260, 290 },
            { 700, 0, 260, 290 } },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kmmInsideArea(c.available, c.window), c.expected) << c.what;
}

} // namespace
