// The "Cannot run multiple macros" dialog: a shortcut of another macro while one plays opens it
// once; its button closes it, and the next press opens it again.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>

#include "../ui/UiTestEnv.h"
#include "common/TestUtil.h"
#include "mns/MnsState.h"
#include "mns/store/MnsStore.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiDialogModels.h"

namespace
{

// Starts one macro by its shortcut, presses another macro's shortcut while the first still plays,
// and checks the dialog that opens, its picture and how it closes and returns. The helpers build
// an index record and wait for the shared playback counter to reach zero. The steps build on each
// other: the files are written before the backend starts, and M has to be playing at each F3
// press.
QJsonObject record(const QString& name, const QString& shortcut)
{
    return QJsonObject { { "Name", name }, { "Shortcut", shortcut }, { "CreationTime", "" },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", 1 }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 1 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 } };
}

void waitForPlaybackEnd()
{
    MnsState& s = mnsState();
    std::unique_lock lock(s.mutex);
    // The condition is tested before sleeping, so a playback that has already ended returns at
    // once. There is no timeout.
    s.condition.wait(lock, [&] { return s.playbackThreads == 0; });
}

} // namespace

TEST(MnsDialog, OneDialogWhileAnotherMacroPlays)
{
    zqtest::TempDir dir;
    const std::string folder = dir.path() + "/UserScripts";
    QDir().mkpath(QString::fromStdString(folder));
    // M holds its press for a long time: it plays until it is stopped.
    const QJsonArray events { QJsonObject {
                                  { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", 0 } },
        QJsonObject { { "EventType", "KeyUp" }, { "KeyName", "A" }, { "Timestamp", 600000 } } };
    zqtest::writeFile(
        folder + "/M.json", QJsonDocument(QJsonObject { { "Events", events } }).toJson().toStdString());
    // N has an index record but no events file, which is enough because it is never played here.
    zqtest::writeFile(folder + "/MetaData.json",
        QJsonDocument(QJsonObject { { "Macros", QJsonArray { record("M", "F2"), record("N", "F3") } } })
            .toJson()
            .toStdString());
    mnsSetMacroFolder(folder);
    mnsSetSiblingNotifier([] {});
    mnsInit("Nougat64", nullptr);
    const int f2 = int(uiGetKeyIndex("F2"));
    const int f3 = int(uiGetKeyIndex("F3"));

    EXPECT_TRUE(mnsHandleShortcutKey(f2, false, true, true));
    ASSERT_TRUE(mnsIsPlayingOrSyncing());
    EXPECT_TRUE(mnsHandleShortcutKey(f3, false, true, true));
    // The cast gives null both when no dialog opened and when it is of another type, so the next
    // line covers both.
    auto* dialog = qobject_cast<UiDialogWindow*>(mnsState().multipleMacrosDialog.data());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(uitest::waitFor([&] { return dialog->isExposed(); }));
    EXPECT_EQ(dialog->title(), "Cannot run multiple macros");
    EXPECT_EQ(dialog->description(), "Only a single macro can be played at a time");
    const QImage picture = uitest::stillPicture(dialog);
    ASSERT_FALSE(picture.isNull());
    const QString reference = QString(ZQ_FIXTURES_DIR) + "/mns/dialog-multiple-macros.png";
    // With this variable set, the picture becomes the new reference and nothing is compared.
    if (qEnvironmentVariableIsSet("ZQ_UPDATE_UI_REFERENCES")) {
        ASSERT_TRUE(picture.save(reference));
    } else {
        const QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << "no reference " << reference.toStdString();
        const double share = uitest::differingShare(picture, expected, 24);
        // Up to half a percent may differ. Beyond that the picture is kept in the temporary
        // folder, to be looked at beside the reference.
        if (share > 0.005)
            picture.save(QString::fromStdString(::testing::TempDir()) + "/dialog-multiple-macros.png");
        EXPECT_LE(share, 0.005) << "differs from " << reference.toStdString();
    }

    EXPECT_TRUE(mnsHandleShortcutKey(f3, false, true, true)); // no second dialog
    // The same pointer shows that the open dialog was kept, not replaced by a new one.
    EXPECT_EQ(mnsState().multipleMacrosDialog.data(), dialog);
    ASSERT_EQ(dialog->buttonsList()->buttonList().size(), 1);
    UiDialogButtonModel* okay = dialog->buttonsList()->buttonList().first();
    EXPECT_EQ(okay->text(), "Okay");
    emit okay->clicked(); // the user presses "Okay"
    // The pointer clears only once the dialog is gone, which may take some turns of the event
    // loop.
    EXPECT_TRUE(uitest::waitFor([] { return mnsState().multipleMacrosDialog.isNull(); }));
    EXPECT_TRUE(mnsHandleShortcutKey(f3, false, true, true));
    EXPECT_FALSE(mnsState().multipleMacrosDialog.isNull());
    mnsState().multipleMacrosDialog->deleteLater();

    // Must come before the wait: M's release lies far ahead, and the wait would last until then.
    mnsStopMacro();
    waitForPlaybackEnd();
    mnsSetMacroFolder("");
}
