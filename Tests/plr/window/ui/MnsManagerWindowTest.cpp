// The macro manager window over the player window: its list and empty state, the checks of
// rename, shortcut, play and delete before they reach the backend, the delete question and its
// "Do not show again" across a reload of the configuration, and pictures against references.
#undef QT_WIDGETS_LIB
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest/QTest>

#include <filesystem>

#include "MnsManagerTestSupport.h"
#include "PlrUiTestEnv.h"
#include "common/EventQueue.h"
#include "common/LogCapture.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "mns/Mns.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStore.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrUi.h"
#include "ui/Ui.h"
#include "ui/UiFakeFileChooser.h"
#include "ui/UiTestEnv.h"
#include "ui/UiToastTime.h"
#include "xpl/Xerr.h"

using plrtest::findItem;

using namespace mnstest;

namespace
{

// Fixture for the manager tests: a fresh temporary folder with three stored macros and the manager
// open on them. The rows stand in the order Alpha, Timed, Gamma, and several tests count on it by
// reading row 0 as Alpha and row 2 as Gamma. The engine, the player window and the configuration
// outlive a test, so what a test stages or opens has to be undone at its end.
class MnsManagerWindow : public testing::Test
{
protected:
    // The macros differ by what the tests need: Alpha holds F2, so another row can be refused that
    // key; Timed loops for a time but has none set, so Play has something to refuse; Gamma's speed
    // of 2.5 is what the Settings window must show on opening.
    void SetUp() override
    {
        // A folder below the temporary one, so that a test can put others beside it, such as the
        // empty macro folder or the one a file is imported from.
        folder_ = dir_.path() + "/UserScripts";
        QJsonObject timed = record("Timed", "20240305T070810");
        timed["LoopType"] = "TillTime";
        QJsonObject gamma = record("Gamma", "20240306T100000");
        gamma["Acceleration"] = 2.5;
        useMacros(folder_, { record("Alpha", "20240305T070809", "F2"), timed, gamma });
        // A fatal failure here skips the test's body but not TearDown, which therefore looks for
        // null before it closes a window.
        ASSERT_TRUE(openManager());
    }
    // Closes the windows a test may have left open, after a failed assertion too, because the next
    // test runs in the same program with the same player window.
    void TearDown() override
    {
        // The dialogs and the Settings window go before the manager they were opened from.
        for (const char* name : { "macroDeleteDialog", "macroSettingsWindow", "macroDiscardDialog" })
            if (QQuickWindow* window = shownWindow(name))
                window->close();
        if (QQuickWindow* window = managerWindow())
            window->close();
        // Closing is awaited, so the next SetUp does not meet a manager that is still going away.
        EXPECT_TRUE(uitest::waitFor([] { return managerWindow() == nullptr; }));
    }
    // Needs an open manager. The property keeps its last text, so a test that expects no toast, or
    // tells several apart, empties it first.
    QString toast() const { return managerWindow()->property("pToastText").toString(); }
    bool exists(const char* file) const
    {
        return QFile::exists(QString::fromStdString(folder_ + "/" + file));
    }
    // The macro names in row order, read from the list model and not from the window. The model is
    // asked by plain role numbers here and below: 2 is the name, 3 the shortcut, 4 the loop type,
    // 5 the count, 6 the duration in seconds, 7 the interval in seconds and 8 the speed.
    QStringList names() const
    {
        QStringList result;
        MnsMacroViewModel* list = mnsState().macroList.get();
        for (int row = 0; row < list->rowCount(); ++row)
            result << list->data(list->index(row), 2).toString();
        return result;
    }

    // Declared before folder_, whose path lies inside it; as a member of the fixture it lasts
    // until TearDown is done.
    zqtest::TempDir dir_;
    std::string folder_;
};

TEST_F(MnsManagerWindow, ListsMacrosWithTheirShortcutsAndShowsTheEmptyList)
{
    QQuickWindow* window = managerWindow();
    EXPECT_EQ(window->title(), "Tallowmers macro manager");
    ASSERT_TRUE(rowItem("Alpha", "macroShortcutField"));
    EXPECT_EQ(rowItem("Alpha", "macroShortcutField")->property("text").toString(), "F2");
    EXPECT_FALSE(findItem(window->contentItem(), "macroEmptyList")->isVisible());
    const QString listProblem = pictureProblem(window, "macro-manager-list");
    EXPECT_TRUE(listProblem.isEmpty()) << listProblem.toStdString();

    // A reload of the list destroys the open window and opens a new one on the new list.
    useMacros(dir_.path() + "/Empty", {});
    // The pointer taken at the top of the test belongs to the destroyed window and must not be
    // used from here on, so the new window and its items are looked up again.
    QQuickWindow* reopened = managerWindow();
    ASSERT_TRUE(reopened);
    ASSERT_TRUE(uitest::waitFor([reopened] { return reopened->isExposed(); }));
    QQuickItem* empty = findItem(reopened->contentItem(), "macroEmptyList");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isVisible());
    // With no macro in the list there is nothing to merge or export, so both buttons are off.
    EXPECT_FALSE(findItem(reopened->contentItem(), "macroMergeButton")->isEnabled());
    EXPECT_FALSE(findItem(reopened->contentItem(), "macroExportButton")->isEnabled());
    const QString emptyProblem = pictureProblem(reopened, "macro-manager-empty");
    EXPECT_TRUE(emptyProblem.isEmpty()) << emptyProblem.toStdString();
}

// Types one name after another into the same row. Blanks around a name are cut before the checks,
// so three blanks count as no name, and a name differing from another macro's in case alone is
// taken: "gamma" collides with Gamma.
TEST_F(MnsManagerWindow, RenameChecksTheNameFirst)
{
    struct Case {
        QString typed;
        QString toast; // "" when no toast is wanted
        QString kept;
    };
    // The order matters, since the cases share one macro: the refused names come first and leave
    // Alpha as it was, " Alpha " is its own name once trimmed and so no duplicate, and "  Beta "
    // comes last because it really renames.
    const Case cases[] = {
        { "   ", "Please provide a name for the macro. Changes were not saved.", "Alpha" },
        { "con", "This is a reserved file name", "Alpha" },
        { "a:b", "Macro name cannot contain following characters \\ / | ? * < > : \"", "Alpha" },
        { "gamma", "A macro with same name already exists", "Alpha" },
        { " Alpha ", "", "Alpha" },
        { "  Beta ", "", "Beta" },
    };
    QString current = "Alpha";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Without this the " Alpha " case, which wants no toast, would read the message left by
        // "gamma".
        managerWindow()->setProperty("pToastText", "");
        QQuickItem* rename = rowItem(current, "macroRenameButton");
        ASSERT_TRUE(rename);
        click(rename);
        typeAndEnter(managerWindow(), c.typed);
        EXPECT_EQ(toast(), c.toast);
        // One picture stands for the refusals; it is taken while the toast of this case is set.
        if (c.typed == "con") {
            const QString problem = pictureProblem(managerWindow(), "macro-manager-rename-error");
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        }
        // A rename keeps the row's place, so the macro is looked for in row 0 under either name.
        EXPECT_EQ(names().at(0), c.kept);
        // The row shows the name the list holds, with no other change of the list to tell it.
        QQuickItem* shown = rowItem(c.kept, "macroName");
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->property("text").toString(), c.kept);
        // The next round finds the row by the name it has now.
        current = c.kept;
    }
    // The files and the index are written off the GUI thread.
    ASSERT_TRUE(uitest::waitFor([] { return !mnsLongWorkBusy(); }));
    // Read after the wait above; a rename has to move the macro's file, not leave a second one
    // under the old name.
    EXPECT_TRUE(exists("Beta.json"));
    EXPECT_FALSE(exists("Alpha.json"));
}

// Three edits of Gamma's empty shortcut: a key that Alpha holds, a free key, and clearing it. Each
// starts with a click into the field and ends with Return, and what counts is the value the list
// holds afterwards.
TEST_F(MnsManagerWindow, ShortcutFieldTakesTheCapturedKeyAndRefusesATakenOne)
{
    QQuickItem* field = rowItem("Gamma", "macroShortcutField");
    ASSERT_TRUE(field);
    QQuickWindow* window = managerWindow();
    // A key reaches the field in two parts: the engine is told the captured key by its index, then
    // the window gets the key event itself. With null for captured the window's event comes alone,
    // as for Return or Backspace. An assertion that fails in the lambda leaves the lambda, not the
    // test.
    auto press = [&](Qt::Key key, const char* captured) {
        if (captured)
            mnsHandleShortcutKey(int(uiGetKeyIndex(captured)), false, false, false);
        QTest::keyClick(window, key);
        ASSERT_TRUE(zqtest::runQueued());
    };
    // Gamma's shortcut as the list has it (row 2, role 3), which may differ from the text in the
    // field while an edit is going on.
    auto stored = [&] { return mnsState().macroList->data(mnsState().macroList->index(2), 3).toString(); };

    click(field);
    press(Qt::Key_Shift, nullptr); // a modifier alone chooses nothing
    EXPECT_EQ(field->property("text").toString(), "");
    press(Qt::Key_F2, "F2"); // Alpha's key
    // The field marks the taken key as invalid at once; Return must then store nothing, so Gamma's
    // shortcut is still empty.
    EXPECT_EQ(field->property("pValid").toBool(), false);
    press(Qt::Key_Return, nullptr);
    EXPECT_EQ(stored(), "");

    click(field);
    press(Qt::Key_F7, "F7");
    EXPECT_TRUE(field->property("pValid").toBool());
    EXPECT_EQ(field->property("text").toString(), "F7");
    press(Qt::Key_Return, nullptr);
    EXPECT_EQ(stored(), "F7");
    // The index is read with no wait, so the new shortcut has to be in the file by the time Return
    // has been handled.
    EXPECT_NE(zqtest::readFile(folder_ + "/MetaData.json").find("\"F7\""), std::string::npos);

    click(field);
    press(Qt::Key_Backspace, nullptr);
    press(Qt::Key_Return, nullptr);
    EXPECT_EQ(stored(), "");
    // The flag must fall when the edit ends; if it stayed set, the engine would still count the
    // field as being edited.
    EXPECT_FALSE(mnsState().shortcutEditing);
}

// Timed has the loop type for a duration, but its record gives no duration, so a playback would
// end before it ran anything. The click has to be answered by a toast instead.
TEST_F(MnsManagerWindow, PlayRefusesALoopThatRunsNothing)
{
    QQuickItem* play = rowItem("Timed", "macroPlayButton");
    ASSERT_TRUE(play);
    click(play);
    EXPECT_EQ(toast(), "No timer set to run macro");
    // A Play that goes ahead closes the manager; a refused one must leave it open, or its toast
    // would have no window to show in.
    EXPECT_TRUE(managerWindow());
    // The count of playback threads is read under the state's mutex, as those threads change it
    // too; the lock ends with the test's body, before TearDown closes the windows.
    std::lock_guard lock(mnsState().mutex);
    EXPECT_EQ(mnsState().playbackThreads, 0);
}

TEST_F(MnsManagerWindow, DeleteAsksUntilDoNotShowAgainAlsoAfterTheConfigurationIsReread)
{
    // Another window's staged change stays staged: the check box commits its own key alone.
    confSetBool("wyr.show_macro_delete_warning", true);
    // Committed first, so the question is on in the file as well, and the one change staged
    // afterwards is the gamepad message's.
    ASSERT_EQ(confCommit(), 0);
    confSetBool("wyr.show_gamepad_detection_message", false);
    click(rowItem("Alpha", "macroDeleteButton"));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroDeleteDialog") != nullptr; }));
    QQuickWindow* dialog = shownWindow("macroDeleteDialog");
    ASSERT_TRUE(uitest::waitFor([dialog] { return dialog->isExposed(); }));
    const QString problem = pictureProblem(dialog, "macro-delete-question");
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    // Ticks the box. The choice goes to the file at once, before the question is answered, which
    // is why the file is read here with the dialog still open.
    click(findItem(dialog->contentItem(), "dialogCheckBox"));
    EXPECT_TRUE(confIsPropModified("wyr.show_gamepad_detection_message"));
    EXPECT_NE(
        zqtest::readFile(uitest::Environment::current().confPath()).find("show_macro_delete_warning=\"0\""),
        std::string::npos);
    // The gamepad message's new value must not be in the file: a commit of everything staged would
    // have written it along with the check box's key.
    EXPECT_EQ(zqtest::readFile(uitest::Environment::current().confPath())
                  .find("show_gamepad_detection_message=\"0\""),
        std::string::npos);
    // Unticked where the settings file cannot be written: the box shows the file's choice again and
    // the question says why.
    {
        // The folder that holds the settings file is made read-only, not the file alone; its path
        // is the file's up to the last slash. The block limits this to the one click.
        const std::string conf = uitest::Environment::current().confPath();
        zqtest::ReadOnlyDir readOnly(conf.substr(0, conf.rfind('/')));
        ASSERT_TRUE(readOnly.done()) << readOnly.why();
        click(findItem(dialog->contentItem(), "dialogCheckBox"));
    }
    // The click asked for the question to come back, but the file still says 0. So the box stays
    // ticked and the configuration still reads false, in step with the file.
    EXPECT_TRUE(findItem(dialog->contentItem(), "dialogCheckBox")->property("checked").toBool());
    EXPECT_FALSE(confGetBool("wyr.show_macro_delete_warning"));
    EXPECT_EQ(dialog->property("pNotice").toString(),
        "Your choice could not be saved: the settings file cannot be written.");
    // Drops the staged gamepad message change, which has served its purpose and would otherwise
    // stay staged for later tests.
    confDiscard();
    // The first button of the dialog is the one that deletes, as the list without Alpha shows
    // below.
    click(findItem(dialog->contentItem(), "dialogButtons")->childItems().at(0)->childItems().at(0));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroDeleteDialog") == nullptr; }));
    EXPECT_EQ(names(), QStringList({ "Timed", "Gamma" }));

    // The configuration read again from its file: no question.
    ASSERT_EQ(confInit(uitest::Environment::current().confPath(), false), 0);
    ASSERT_EQ(confSetCurrentInstance("Nougat64"), 0);
    click(rowItem("Gamma", "macroDeleteButton"));
    // Looked at straight after the click, with no wait: the macro is gone from the list and its
    // file deleted in the course of the click itself.
    EXPECT_EQ(shownWindow("macroDeleteDialog"), nullptr);
    EXPECT_EQ(names(), QStringList({ "Timed" }));
    EXPECT_FALSE(exists("Gamma.json"));
}

} // namespace

namespace
{

// An item of the open Settings window, or null when no such window shows. The window is looked up
// on each call, so a call after a reopening gets the new window's item.
QQuickItem* settingsItem(const char* name)
{
    QQuickWindow* window = shownWindow("macroSettingsWindow");
    return window ? findItem(window->contentItem(), name) : nullptr;
}

// Opens the Settings window from the macro's row, which must be in the list. Being shown is not
// enough for the callers: clicks and pictures need the window exposed, so both are awaited.
QQuickWindow* openSettings(const QString& macroName)
{
    click(rowItem(macroName, "macroSettingsButton"));
    // Null (callers assert on it) when the window does not show or is not exposed.
    if (!uitest::waitFor([] { return shownWindow("macroSettingsWindow") != nullptr; }))
        return nullptr;
    QQuickWindow* window = shownWindow("macroSettingsWindow");
    return uitest::waitFor([window] { return window->isExposed(); }) ? window : nullptr;
}

TEST_F(MnsManagerWindow, SettingsFieldsAcceptTheirRangesAndSaveTheSpeedAndDuration)
{
    QQuickWindow* window = openSettings("Gamma");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title(), "Gamma - Settings");
    // Index 4 stands for 2.5 here and index 9 for 5.0 further down, which fits speeds half a step
    // apart.
    EXPECT_EQ(settingsItem("macroSpeedBox")->property("currentIndex").toInt(), 4); // 2.5x
    const QString problem = pictureProblem(window, "macro-settings");
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();

    struct Case {
        const char* field;
        const char* text;
        bool canSave;
    };
    // The limits tried from both sides. The count takes 1 to 99999 and may not be empty, while an
    // empty hours field is accepted; 100000 is too much for either, and seconds may not be
    // negative.
    const Case cases[] = {
        { "macroCountField", "0", false },
        { "macroCountField", "", false },
        { "macroCountField", "1x", false },
        { "macroCountField", "100000", false },
        { "macroCountField", "99999", true },
        { "macroRestartField", "0", false },
        { "macroRestartField", "1", true },
        { "macroHoursField", "", true },
        { "macroHoursField", "100000", false },
        { "macroSecondsField", "-1", false },
        { "macroIntervalMinutesField", "99999", true },
    };
    QQuickItem* save = settingsItem("macroSettingsSaveButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.text + "'");
        QQuickItem* field = settingsItem(c.field);
        ASSERT_TRUE(field);
        // A refused text is put back, or it would keep Save disabled for the cases after it.
        // Accepted texts stay, so the count is still 99999 when the window is saved below.
        const QString before = field->property("text").toString();
        field->setProperty("text", c.text);
        EXPECT_EQ(save->isEnabled(), c.canSave);
        if (!c.canSave)
            field->setProperty("text", before);
    }

    // The duration is typed in three fields and stored as one number of seconds: 1 h 2 min 3 s is
    // 3600 + 120 + 3 = 3723. The interval of 1 minute becomes 60 in the same way, its seconds left
    // at zero.
    settingsItem("macroDurationRadio")->setProperty("checked", true);
    settingsItem("macroHoursField")->setProperty("text", "1");
    settingsItem("macroMinutesField")->setProperty("text", "2");
    settingsItem("macroSecondsField")->setProperty("text", "3");
    settingsItem("macroIntervalMinutesField")->setProperty("text", "1");
    settingsItem("macroSpeedBox")->setProperty("currentIndex", 9);
    click(save);
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroSettingsWindow") == nullptr; }));
    MnsMacroViewModel* list = mnsState().macroList.get();
    const QModelIndex gamma = list->index(2);
    EXPECT_EQ(list->data(gamma, 4).toInt(), 1); // loop type: for a duration
    EXPECT_EQ(list->data(gamma, 6).toInt(), 3723);
    EXPECT_EQ(list->data(gamma, 7).toInt(), 60 + 0);
    EXPECT_EQ(list->data(gamma, 8).toDouble(), 5.0);
    // The count from the cases above is saved as well, although the macro now loops for a duration
    // and not by count.
    EXPECT_EQ(list->data(gamma, 5).toInt(), 99999);
}

// Another instance of the data folder changes the macros while a Settings window is open: the
// window stays with what the user typed; a change to another macro lets its Save land, a change
// to its own macro refuses the Save and says so.
TEST_F(MnsManagerWindow, ASettingsWindowOutlivesAnotherInstancesChange)
{
    // The stored count tells whose value won: 5 is what the user typed here, 9 what the other
    // instance wrote. A change to Alpha leaves Gamma's Save at 5; a change to Gamma keeps the 9
    // and sets the toast.
    const struct {
        const char* what;
        QString changedThere;
        int storedCount; // Gamma's count in the index afterwards
        QString told;
    } cases[] = {
        { "another macro", "Alpha", 5, "" },
        { "the same macro", "Gamma", 9,
            "Changes were not saved: the macros were changed in another instance." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        managerWindow()->setProperty("pToastText", "");
        QQuickWindow* window = openSettings("Gamma");
        ASSERT_TRUE(window);
        settingsItem("macroCountField")->setProperty("text", "5");
        // The other instance's write, and its word to this one.
        MnsIndexChange change { MnsIndexChange::Update, c.changedThere, {}, { { "LoopIterations", 9 } } };
        // Names the one key of the record that the change is about, the same key that is given its
        // value above.
        change.fields = QStringList { "LoopIterations" };
        // Written straight to the store, past this instance's list, which learns of it by the call
        // that follows.
        ASSERT_EQ(mnsApplyIndexChanges({ change }, {}), 0);
        mnsOnAnyMacroChanged();
        QCoreApplication::processEvents();
        // The very same window, not one built anew on the changed list; a new one would have lost
        // the typed 5.
        EXPECT_EQ(shownWindow("macroSettingsWindow"), window);
        EXPECT_EQ(settingsItem("macroCountField")->property("text").toString(), "5");
        click(settingsItem("macroSettingsSaveButton"));
        ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroSettingsWindow") == nullptr; }));
        // Stays 0 if Gamma is missing from the index, which matches neither case's count.
        int stored = 0;
        for (const std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
            if (info->Name == "Gamma")
                stored = info->LoopIterations;
        EXPECT_EQ(stored, c.storedCount);
        EXPECT_EQ(toast(), c.told);
        // Writes the index afresh, so the second case does not start from the first one's 5. This
        // also opens a new manager, which is why the loop asks for managerWindow() in each round.
        useMacros(folder_, { record("Alpha", "20240305T070809", "F2"), record("Gamma", "20240306T100000") });
    }
}

// Close asks its question when something was typed. Discarding drops the window's own input and
// must not touch settings that other windows have staged, so one is staged as a probe before the
// second opening.
TEST_F(MnsManagerWindow, SettingsDiscardClosesWithoutSavingAndKeepsOtherStagedSettings)
{
    // Unchanged: closes without a question.
    ASSERT_TRUE(openSettings("Alpha"));
    click(settingsItem("macroSettingsCloseButton"));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroSettingsWindow") == nullptr; }));
    EXPECT_EQ(shownWindow("macroDiscardDialog"), nullptr);

    confSetBool("wyr.show_gamepad_detection_message", false);
    ASSERT_TRUE(openSettings("Alpha"));
    settingsItem("macroCountField")->setProperty("text", "5");
    click(settingsItem("macroSettingsCloseButton"));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroDiscardDialog") != nullptr; }));
    // The Settings window stays open under the question, since the user may still go back to it.
    EXPECT_TRUE(shownWindow("macroSettingsWindow"));
    QQuickWindow* dialog = shownWindow("macroDiscardDialog");
    ASSERT_TRUE(uitest::waitFor([dialog] { return dialog->isExposed(); }));
    // The first button discards: the Settings window closes with it, and the count read at the end
    // is still 1, not the typed 5.
    click(findItem(dialog->contentItem(), "dialogButtons")->childItems().at(0)->childItems().at(0));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroSettingsWindow") == nullptr; }));
    EXPECT_TRUE(confIsPropModified("wyr.show_gamepad_detection_message"));
    confDiscard();
    MnsMacroViewModel* list = mnsState().macroList.get();
    EXPECT_EQ(list->data(list->index(0), 5).toInt(), 1);
}

} // namespace

namespace
{

TEST_F(MnsManagerWindow, ImportChosenFileShowsTheLoadingScreenThenImportsAndToasts)
{
    // The name inside the file is not the one used: the macro is listed and stored as "Imported",
    // after its file.
    QJsonObject macro = record("ignored", "20240307T080000");
    macro["MacroSchemaVersion"] = 3;
    macro["MergeConfigurations"] = QJsonArray {};
    macro["Events"]
        = QJsonArray { QJsonObject { { "EventType", "KeyDown" }, { "KeyName", "B" }, { "Timestamp", 0 } },
              QJsonObject { { "EventType", "KeyUp" }, { "KeyName", "B" }, { "Timestamp", 5 } } };
    // A folder name that a path glued into a URL would cut, and bytes that are not UTF-8: the
    // file is read under its own name, not one with U+FFFD in their place.
    const std::string folder = dir_.path() + "/from #1? \xff\xfe";
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    const std::string file = folder + "/Imported.json";
    // Has to be there before the click, since the chooser hands over its path at once.
    zqtest::writeFile(file, QJsonDocument(macro).toJson().toStdString());

    // The fake chooser is given its answer before the button is pressed; the request is recorded
    // by the time the click returns.
    UiFakeFileChooser chooser;
    chooser.chooseUrls({ UiFakeFileChooser::urlOf(file) });
    click(findItem(managerWindow()->contentItem(), "macroImportButton"));
    // Fatal, because the next line takes the first request; it also shows that one click asks for
    // files once.
    ASSERT_EQ(chooser.requests.size(), 1u);
    const UiFileRequest& request = chooser.requests[0];
    EXPECT_EQ(request.mode, UiFileRequest::Mode::OpenFiles);
    EXPECT_EQ(request.title, "Select files");
    EXPECT_EQ(request.nameFilters, QStringList({ "JSON files (*.json)" }));
    EXPECT_EQ(request.acceptLabel, "Import");
    EXPECT_EQ(request.parent, managerWindow());
    // The import goes on after the click, and its toast is the sign that it is done. The loading
    // screen must be gone by then.
    ASSERT_TRUE(uitest::waitFor([this] { return toast() == "1 macro imported successfully."; }))
        << toast().toStdString();
    EXPECT_EQ(managerWindow()->property("pLoadingScreen").value<QObject*>(), nullptr);
    EXPECT_EQ(names(), QStringList({ "Alpha", "Timed", "Gamma", "Imported" }));
    // The list makes the new row's delegate when it next lays itself out.
    ASSERT_TRUE(uitest::waitFor([] { return rowItem("Imported", "macroNewMarker") != nullptr; }));
    EXPECT_TRUE(rowItem("Imported", "macroNewMarker")->isVisible());
    EXPECT_TRUE(exists("Imported.json"));
}

// The engine calls these functions on the player window in either case; the toast then appears in
// the manager if it is open, else in the player window. The same table is run through both ways,
// so the texts cannot differ between them.
TEST_F(MnsManagerWindow, ForwardsTheEngineToastsToTheOpenManagerElseToThePlayerWindow)
{
    QQuickWindow* main = plrtest::mainWindow();
    struct Case {
        const char* function;
        QVariantList args;
        QString toast;
    };
    // Which argument is which can be read from the texts. Of { 7, 3 } the 3 is the number of
    // macros imported. The failure toast takes imported, then failed: { 0, 1 } leaves out the
    // sentence on imported ones, { 1, 2 } has both, with singular and plural chosen apart. The
    // last flag of the not-saved toast picks the settings folder's words over the macro folder's.
    const Case cases[] = {
        { "fShowMacroMessageToast", { 5 }, "No operation was performed" },
        { "fShowMacroMessageToast", { 13 },
            "Macros could not be exported. Check that the folder can be written and has room." },
        { "fShowMacroImportSuccessToast", { 7, 3 }, "3 macros imported successfully." },
        { "fShowMacroImportFailureToast", { 0, 1 }, "1 macro could not be imported." },
        { "fShowMacroImportFailureToast", { 1, 2 },
            "1 macro imported successfully. 2 macros could not be imported." },
        { "fShowMacroImportFailureToast", { 3, 1 },
            "3 macros imported successfully. 1 macro could not be imported." },
        { "fShowMacroImportWithoutShortcutsToast", { 1, 0, "Farm" },
            "1 macro imported successfully. Shortcut already used by another macro, so imported without it: "
            "Farm" },
        { "fShowMacroImportWithoutShortcutsToast", { 2, 1, "Farm, Mine" },
            "2 macros imported successfully. 1 macro could not be imported. Shortcut already used by another "
            "macro, so imported without it: Farm, Mine" },
        { "fShowMacroMessageToast", { 16 },
            "The recording was stopped: it reached the largest size a macro can have." },
        { "fShowMacroMessageToast", { 17 },
            "The macro could not be unified: it would be larger than a macro can be." },
        { "fShowMacroNotReadToast", { "Gamma" },
            "The macro \"Gamma\" could not be read, so it did not play." },
        { "fShowMacroGoneToast", { "Gamma" },
            "Changes were not saved: the macro \"Gamma\" was changed or deleted in another instance." },
        // A change the store did not take, and why: the settings file's words are the settings
        // pages'.
        { "fShowMacroNotSavedToast", { 0, false }, "No operation was performed" },
        { "fShowMacroNotSavedToast", { -1, false }, "Changes could not be saved. Please try again." },
        { "fShowMacroNotSavedToast", { XERR_NOSPC, false },
            "Changes could not be saved: the disk is full. Free some space and try again." },
        { "fShowMacroNotSavedToast", { XERR_ROFS, false },
            "Changes could not be saved: the macro folder cannot be written to." },
        { "fShowMacroNotSavedToast", { XERR_ACCES, true },
            "Changes could not be saved: the settings folder cannot be written to." },
        { "fShowMacroNotSavedToast", { XERR_DQUOT, true },
            "Changes could not be saved: the disk is full. Free some space and try again." },
    };
    for (const Case& c : cases) {
        plrInvokeQml(main, c.function, c.args);
        EXPECT_EQ(toast(), c.toast) << c.function;
        // As long as any window shows a text of that length.
        EXPECT_EQ(managerWindow()->property("pToastDurationMs").toInt(), uiToastDurationMs(c.toast))
            << c.function;
    }
    managerWindow()->close();
    ASSERT_TRUE(uitest::waitFor([] { return managerWindow() == nullptr; }));
    // With the manager closed (by the user, or by Play) the player window tells the same texts,
    // and the manager keeps no toast for its next opening.
    for (const Case& c : cases) {
        plrInvokeQml(main, c.function, c.args);
        // Fetched from the player window anew for each case, as the popup is the window's to
        // replace.
        QObject* popup = main->property("pToast").value<QObject*>();
        ASSERT_NE(popup, nullptr) << c.function;
        EXPECT_EQ(popup->property("pToastMessage").toString(), c.toast) << c.function;
    }
    // Telling a toast must not bring the closed manager back.
    EXPECT_EQ(managerWindow(), nullptr);
}

// Long macro work's progress reaches the manager, also while it is hidden: its text, and a bar
// only when the share done is known; it goes at the work's end.
TEST_F(MnsManagerWindow, ShowsTheProgressOfLongWorkUntilItsEnd)
{
    QQuickWindow* main = plrtest::mainWindow();
    // Kept over the closing and reopening below: closing hides the manager but does not destroy
    // it, so its items remain the same.
    QQuickItem* progress = findItem(managerWindow()->contentItem(), "macroProgress");
    ASSERT_TRUE(progress);
    QQuickItem* bar = findItem(progress, "macroProgressBar");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(progress->isVisible());
    // A share of -1 means that it is not known, so the text shows without a bar.
    plrInvokeQml(main, "fShowMacroProgress", { true, -1 });
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(bar->isVisible());
    managerWindow()->close();
    ASSERT_TRUE(uitest::waitFor([] { return managerWindow() == nullptr; }));
    // Sent while the manager is hidden; the state must already be right when it opens again,
    // without a further call.
    plrInvokeQml(main, "fShowMacroProgress", { true, 40 });
    QMetaObject::invokeMethod(main, "fOpenMacroManagerWindow");
    ASSERT_TRUE(managerWindow());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(bar->isVisible());
    ASSERT_FALSE(bar->childItems().isEmpty());
    // The bar's first child is its filled part: a share of 40 makes it 0.4 of the bar's width.
    EXPECT_DOUBLE_EQ(bar->childItems().first()->width(), bar->width() * 0.4);
    plrInvokeQml(main, "fShowMacroProgress", { false, 0 });
    EXPECT_FALSE(progress->isVisible());
}

TEST_F(MnsManagerWindow, RunningRowStopsThePlayback)
{
    // One key held from 0 to 600000: the playback waits for the release for so long that it is
    // still running when the row is looked at and Stop is clicked.
    const QJsonArray held { QJsonObject {
                                { "EventType", "KeyDown" }, { "KeyName", "A" }, { "Timestamp", 0 } },
        QJsonObject { { "EventType", "KeyUp" }, { "KeyName", "A" }, { "Timestamp", 600000 } } };
    zqtest::writeFile(
        folder_ + "/Gamma.json", QJsonDocument(QJsonObject { { "Events", held } }).toJson().toStdString());
    // Started through the engine and not by the row's button, because Play from the manager closes
    // it.
    mnsPlayMacro("Gamma");
    ASSERT_TRUE(uitest::waitFor([] {
        QQuickItem* stop = rowItem("Gamma", "macroStopButton");
        return stop && stop->isVisible();
    }));
    EXPECT_TRUE(rowItem("Gamma", "macroRunningText")->isVisible());
    EXPECT_FALSE(rowItem("Gamma", "macroPlayButton")->isVisible());
    // While one macro runs the others can still be played, but renaming, changing shortcuts and
    // recording are locked.
    EXPECT_TRUE(rowItem("Alpha", "macroPlayButton")->isVisible());
    EXPECT_FALSE(rowItem("Alpha", "macroRenameButton")->isVisible());
    EXPECT_FALSE(rowItem("Alpha", "macroShortcutField")->isEnabled());
    EXPECT_FALSE(findItem(managerWindow()->contentItem(), "macroRecordButton")->isEnabled());
    click(rowItem("Gamma", "macroStopButton"));
    ASSERT_TRUE(uitest::waitFor([] {
        std::lock_guard lock(mnsState().mutex);
        return mnsState().playbackThreads == 0;
    }));
    // The row hears of the end separately from the thread count above, so it is awaited on its
    // own.
    ASSERT_TRUE(uitest::waitFor([] { return !rowItem("Gamma", "macroStopButton")->isVisible(); }));
    EXPECT_TRUE(findItem(managerWindow()->contentItem(), "macroRecordButton")->isEnabled());
}

} // namespace

namespace
{

// Rows that go while the manager is closed (kept, hidden, its list not laid out until it shows
// again) read nothing when the language changes and every text is evaluated again.
TEST_F(MnsManagerWindow, RowsGoneWhileClosedReadNothingAtALanguageChange)
{
    managerWindow()->close();
    ASSERT_TRUE(uitest::waitFor([] { return managerWindow() == nullptr; }));
    MnsMacroViewModel* list = mnsState().macroList.get();
    // A copy of the names, since the loop removes rows from the list it would otherwise be
    // walking.
    const QStringList before = names();
    for (const QString& name : before)
        list->removeMacro(name);
    zqtest::LogCapture log;
    // To German and back to English: two rounds of evaluating the texts, and the tests that follow
    // compare English ones.
    for (const char* locale : { "de-DE", "en-US" })
        plrLoadTranslationOnGuiThread(QString(":/i18n.") + locale + ".qm", locale);
    // A row that still read its removed macro would leave its name in the log.
    EXPECT_EQ(log.count("MnsMacroRow"), 0) << log.text();
    ASSERT_TRUE(openManager());
}

} // namespace

namespace
{

// Combo runs Alpha, so deleting Alpha would take away what Combo plays. The question has its own
// title, and once it is accepted Combo becomes a plain macro with its own events before Alpha
// goes.
TEST_F(MnsManagerWindow, DeletingAMacroThatAMergedMacroRunsAsksOnItsOwnAndUnifiesTheMergedOne)
{
    QJsonObject combo = record("Combo", "20240307T080000");
    combo["MergeConfigurations"] = QJsonArray { QJsonObject { { "MacrosToRun", QJsonArray { "Alpha" } },
        { "LoopIterations", 1 }, { "LoopInterval", 0 }, { "DelayNextScript", 0 }, { "Acceleration", 1.0 } } };
    useMacros(folder_, { record("Alpha", "20240305T070809"), combo });
    ASSERT_TRUE(managerWindow());
    ASSERT_TRUE(uitest::waitFor([] { return managerWindow()->isExposed(); }));
    // This button marks Combo as a merged macro; by the end of the test its row has the plain
    // settings button in its place.
    ASSERT_TRUE(rowItem("Combo", "macroMergeSettingsButton"));
    // Asked even while the general delete question is off.
    confSetBool("wyr.show_macro_delete_warning", false);
    click(rowItem("Alpha", "macroDeleteButton"));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroDeleteDialog") != nullptr; }));
    QQuickWindow* dialog = shownWindow("macroDeleteDialog");
    ASSERT_TRUE(uitest::waitFor([dialog] { return dialog->isExposed(); }));
    // The title tells this question from the general one, which uses the same dialog and is
    // switched off here.
    EXPECT_EQ(findItem(dialog->contentItem(), "dialogTitle")->property("text").toString(),
        "Delete a dependent macro?");
    click(findItem(dialog->contentItem(), "dialogButtons")->childItems().at(0)->childItems().at(0));
    ASSERT_TRUE(uitest::waitFor([] { return shownWindow("macroDeleteDialog") == nullptr; }));
    // The merged macro is flattened off the GUI thread; the delete ends on it.
    ASSERT_TRUE(uitest::waitFor([this] { return names() == QStringList({ "Combo" }); }))
        << names().join(",").toStdString();
    EXPECT_TRUE(uitest::waitFor(
        [] { return rowItem("Combo", "macroSettingsButton") != nullptr; })); // a plain macro now
    // Takes back the switched-off delete question, which was staged but not committed, so that
    // later tests find the setting as it was.
    confDiscard();
}

} // namespace
