// The editor's Save and a scheme chosen in the game-controls popup meanwhile land in the order
// the user acted, in the file and in the game alike, whether the editor stays open or closes while
// its Save waits, and whether the folder takes the stores; each end is told where the user is.
#include <QCoreApplication>

#include <filesystem>
#include <optional>

#include "KmmEditorTestEnv.h"
#include "common/WorkerGate.h"
#include "common/disk/ReadOnlyDir.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/model/KmmControls.h"
#include "kmm/store/KmmFilesLock.h"
#include "xpl/file/XfileReplace.h"

using namespace kmmtest;

namespace
{

// The selected scheme and the x of scheme A's Tap, as a file, the layer or the popup hold them.
struct Controls {
    QString scheme;
    double aX = 0;
    bool operator==(const Controls&) const = default;
};

void PrintTo(const Controls& controls, std::ostream* out)
{
    *out << controls.scheme.toStdString() << ", A's tap at " << controls.aX;
}

Controls controlsOf(const std::shared_ptr<KmmCfg>& cfg)
{
    Controls controls { cfg && cfg->selected ? cfg->selected->Name : "(none)" };
    if (cfg)
        for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes)
            if (scheme->Name == "A" && !scheme->GameControls.empty())
                controls.aX = qobject_cast<KmmControlTap*>(scheme->GameControls.front())->x;
    return controls;
}

// The x the engine plays for the selected scheme's one Tap.
double engineTapX()
{
    imapLock();
    double x = -1;
    for (const ImapControlPlacement& placement : imapControlPlacements())
        if (placement.selected)
            x = placement.x;
    imapUnlock();
    return x;
}

class KmmLanding : public KmmEditorTest
{
protected:
    void SetUp() override
    {
        KmmEditorTest::SetUp();
        kmmtest::listenToPlayerWindow();
    }
    void TearDown() override
    {
        landAll();
        kmmPopupCommit();
        landAll();
        kmmSetPlayerWindowCalls({});
        KmmEditorTest::TearDown();
    }
    // Waits until every store asked for so far landed and its end was told on this (the GUI)
    // thread: a turn taken now comes after theirs, and each posted its end in its turn.
    static void landAll()
    {
        kmmStoreNow([] {});
        EXPECT_TRUE(waitForQueuedCalls());
    }
    // The file, the layer's active configuration and the engine agree on `expected`, and so does
    // an open popup on its scheme.
    static void expectAgree(const Controls& expected, const QString& popupShows)
    {
        EXPECT_EQ(controlsOf(kmmLoadCfgForPackage(kEditorPackage)), expected) << "the file";
        EXPECT_EQ(controlsOf(kmmGetActiveCfg()), expected) << "the game";
        const double tapX = expected.scheme == "A" ? expected.aX : 20;
        EXPECT_EQ(engineTapX(), tapX) << "the engine";
        if (kmmPopupCfg())
            EXPECT_EQ(controlsOf(kmmPopupCfg()).scheme, popupShows) << "the popup";
    }
    static void pickB()
    {
        kmmPopupStart();
        EXPECT_EQ(kmmSetActiveScheme("B"), 0);
    }
};

} // namespace

// Scheme A (its Tap at 10) is played; the editor moves A's Tap to 70 and saves, and B is chosen in
// the popup, while a store before them holds the turn. Nothing lands until it ends; then each
// lands in turn: the later action wins, or an editor's copy older than the choice is refused.
TEST_F(KmmLanding, TheSaveAndAChoiceMeanwhileLandInTheOrderTheUserActed)
{
    const QString folder = "Your changes could not be saved: the folder cannot be written.";
    const QString changed
        = "The game controls were changed while you edited them. Your changes were not saved.";
    struct Case {
        const char* what;
        bool pickFirst; // chosen before the Save, on the editor's older copy
        bool closeEditor; // closed (Alt+F4) while its Save waits
        bool readOnly; // the folder takes no store
        Controls landed;
        QStringList playerToasts;
        QStringList editorToasts;
    };
    // clang-format off
    const Case cases[] = {
        { "save, close, choose", false, true, false, { "B", 70 }, { "Changes saved" }, {} },
        { "save, choose, the editor open", false, false, false, { "B", 70 }, {}, {} },
        { "choose, then save an older copy", true, false, false, { "B", 10 }, {},
            { "toast:The game controls were changed while you edited them. Your changes were not saved: close "
              "the editor and open it again." } },
        { "choose, save an older copy, close", true, true, false, { "B", 10 }, { changed }, {} },
        { "save, close, choose: the folder refuses", false, true, true, { "A", 10 }, { folder, folder }, {} },
        { "save, choose, the editor open: the folder refuses", false, false, true, { "A", 10 }, { folder },
            { "toast:" + folder } },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activate(cfgText({ { "A", false, true, { 10 } }, { "B", false, false, { 20 } } }));
        const Controls before { "A", 10 };
        kmmtest::playerToasts().clear();
        openEditor();
        clearCalls();
        std::optional<zqtest::ReadOnlyDir> mount;
        {
            zqtest::WorkerGate gate([](std::function<void()> task) {
                kmmStoreQueue("kmm-testgate", std::move(task));
                return true;
            });
            ASSERT_TRUE(gate.queued());
            qobject_cast<KmmControlTap*>(editing().selected->GameControls.front())->setX(70);
            if (c.readOnly) {
                const std::string userFolder
                    = std::filesystem::path(kmmUserCfgPath(kEditorPackage)).parent_path().string();
                ASSERT_TRUE(lockUserFolder(mount, userFolder, UserFolder::ReadOnly));
            }
            if (c.pickFirst) {
                pickB();
                expectAgree(before, "B");
            }
            kmmEditorSave();
            EXPECT_EQ(busy(), "save");
            expectAgree(before, "B");
            if (c.closeEditor)
                closeEditor();
            if (!c.pickFirst) {
                pickB();
                EXPECT_EQ(controlsOf(kmmPopupCfg()).scheme, "B") << "shown at once";
            }
            expectAgree(before, "B");
            EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
            EXPECT_TRUE(calls().filter("toast:").isEmpty());
        }
        landAll();
        expectAgree(c.landed, c.landed.scheme);
        EXPECT_EQ(kmmtest::playerToasts(), c.playerToasts);
        EXPECT_EQ(calls().filter("toast:"), c.editorToasts);
        if (!c.closeEditor)
            EXPECT_EQ(busy(), "");
        kmmPopupCommit();
        landAll();
        mount.reset();
        closeEditor();
    }
}

// The editor closed while its Save waits and opened again before it ends: the end is told there,
// and the editor, with no edits of its own yet, shows what was stored.
TEST_F(KmmLanding, ASaveEndingInTheEditorOpenedAgainIsToldThereAndShown)
{
    activate(cfgText({ { "A", false, true, { 10 } }, { "B", false, false, { 20 } } }));
    openEditor();
    {
        zqtest::WorkerGate gate([](std::function<void()> task) {
            kmmStoreQueue("kmm-testgate", std::move(task));
            return true;
        });
        qobject_cast<KmmControlTap*>(editing().selected->GameControls.front())->setX(70);
        kmmEditorSave();
        closeEditor();
        openEditor();
        clearCalls();
        EXPECT_EQ(controlsOf(kmmEditorGetEditingCfg()), (Controls { "A", 10 })) << "what is active yet";
    }
    landAll();
    expectAgree({ "A", 70 }, "A");
    EXPECT_EQ(controlsOf(kmmEditorGetEditingCfg()), (Controls { "A", 70 }));
    EXPECT_EQ(calls().filter("toast:"), QStringList({ "toast:Changes saved" }));
    EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
}

// Two choices in a row land in their order, the later last; a popup opened while they are being
// stored shows the last as made.
TEST_F(KmmLanding, ChoicesInARowLandInTheirOrder)
{
    activate(cfgText({ { "A", false, true, { 10 } }, { "B", false, false, { 20 } } }));
    {
        zqtest::WorkerGate gate([](std::function<void()> task) {
            kmmStoreQueue("kmm-testgate", std::move(task));
            return true;
        });
        kmmPopupStart();
        kmmSetActiveScheme("B");
        kmmSetActiveScheme("A");
        kmmSetActiveScheme("B");
        kmmPopupCommit();
        kmmPopupStart();
        EXPECT_EQ(controlsOf(kmmPopupCfg()).scheme, "B");
        expectAgree({ "A", 10 }, "B");
    }
    landAll();
    expectAgree({ "B", 10 }, "B");
    EXPECT_TRUE(kmmtest::playerToasts().isEmpty());
}

// A choice whose app is no longer the active one when its turn comes is refused and told.
TEST_F(KmmLanding, AChoiceForAnAppNoLongerActiveIsRefusedAndTold)
{
    activate(cfgText({ { "A", false, true, { 10 } }, { "B", false, false, { 20 } } }));
    const QByteArray stored = fileBytes(kmmUserCfgPath(kEditorPackage));
    {
        zqtest::WorkerGate gate([](std::function<void()> task) {
            kmmStoreQueue("kmm-testgate", std::move(task));
            return true;
        });
        pickB();
        imapLock();
        kmmSetActivePackage("com.example.other");
        imapUnlock();
    }
    landAll();
    EXPECT_EQ(kmmtest::playerToasts(),
        QStringList({ "Your choice was not saved: the game controls changed meanwhile." }));
    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), stored);
    EXPECT_EQ(kmmGetActivePackage(), "com.example.other");
}

// Another instance of the data folder picked B while this editor moved A's Tap (its file written
// under the lock the instances share). The Save, made on a view the file has left, is refused and
// told; the edit stays in the editor, and the file, the layer and the engine hold the other's pick.
TEST_F(KmmLanding, ASaveOnAViewTheFileLeftIsRefusedAndTheGamePlaysTheFile)
{
    activate(cfgText({ { "A", false, true, { 10 } }, { "B", false, false, { 20 } } }));
    openEditor();
    clearCalls();
    qobject_cast<KmmControlTap*>(editing().selected->GameControls.front())->setX(70);
    const QByteArray theirs = cfgText({ { "A", false, false, { 10 } }, { "B", false, true, { 20 } } });
    {
        KmmFilesLock files;
        ASSERT_EQ(xfileReplace(kmmUserCfgPath(kEditorPackage), theirs.toStdString()), 0);
    }
    EXPECT_FALSE(runSave(kmmEditorSave));

    EXPECT_EQ(fileBytes(kmmUserCfgPath(kEditorPackage)), theirs);
    expectAgree({ "B", 10 }, "B");
    EXPECT_EQ(calls().filter("toast:"),
        QStringList(
            { "toast:The game controls were changed while you edited them. Your changes were not saved: "
              "close the editor and open it again." }));
    EXPECT_TRUE(windowFlag("pEnableSave")) << "the edit is kept";
    EXPECT_EQ(controlsOf(kmmEditorGetEditingCfg()).aX, 70);
}
