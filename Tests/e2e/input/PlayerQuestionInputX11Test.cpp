// The real player on a private desktop, clicked and typed into with xdotool while a question
// stands over the game: a button held on the game when the guest asks one is lifted in the guest
// at once, its release under the question reaches nothing, and the next click is a tap of its
// own; a macro's Alt+Shift shortcut typed into the close question plays nothing.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QPoint>
#include <QRect>

#include <filesystem>
#include <string>
#include <vector>

#include "DesktopPlayer.h"
#include "E2eHarness.h"
#include "WindowClose.h"
#include "common/TestUtil.h"

using e2e::GuestControl;
using e2e::xdotool;

namespace
{

// A touch record's lifted slot, and the guest's range of a touch's position.
constexpr int kLifted = 0x7FFFFFFF, kTouchMax = 32767;

// One stored macro, "Tap" on Alt+Shift+F2: a press and its release at the middle of the screen.
constexpr char kIndex[]
    = R"({"MacroSchemaVersion": 3, "Macros": [{"Name": "Tap", "Shortcut": "F2",)"
      R"( "CreationTime": "20240305T070809", "LoopType": "TillLoopNumber", "LoopIterations": 1,)"
      R"( "LoopDuration": 0, "LoopInterval": 0, "Acceleration": 1,)"
      R"( "DoNotShowWindowOnFinish": true, "RestartPlayer": false,)"
      R"( "RestartPlayerAfterMinutes": 60, "MergeConfigurations": []}]})";
constexpr char kTapEvents[]
    = R"({"Events": [{"EventType": "MouseDown", "X": 50, "Y": 50, "Delta": 0, "Timestamp": 0},)"
      R"( {"EventType": "MouseUp", "X": 50, "Y": 50, "Delta": 0, "Timestamp": 100}]})";

using Record = std::vector<int>;

// The touch records the guest holds since its last "clear", each its 16 slots' x and y.
std::vector<Record> touchRecords(GuestControl& guest)
{
    const std::string reply = guest.command("touches");
    std::vector<Record> records;
    if (reply.rfind("ok ", 0) != 0)
        return records;
    for (const QJsonValue& record :
        QJsonDocument::fromJson(QByteArray::fromStdString(reply.substr(3))).array()) {
        records.emplace_back();
        for (const QJsonValue& value : record.toArray())
            records.back().push_back(value.toInt());
    }
    return records;
}

bool lifted(const Record& record)
{
    for (int value : record)
        if (value != kLifted)
            return false;
    return !record.empty();
}

// Whether the record holds one touch, in slot 0, at a point of the display (screen pixels), within
// a hundredth of the screen: the guest's display may be laid out a pixel off the window's edges.
bool touchAt(const Record& record, const QRect& display, QPoint at)
{
    if (record.size() != 32 || !lifted(Record(record.begin() + 2, record.end())))
        return false;
    const QPoint expected(int(double(at.x() - display.left()) * kTouchMax / display.width()),
        int(double(at.y() - display.top()) * kTouchMax / display.height()));
    return (QPoint(record[0], record[1]) - expected).manhattanLength() <= kTouchMax / 100;
}

std::string shown(const std::vector<Record>& records)
{
    std::string text;
    for (const Record& record : records)
        text += lifted(record) ? "[lifted]"
                               : "[" + std::to_string(record[0]) + "," + std::to_string(record[1]) + "]";
    return text;
}

class PlayerQuestionInput : public e2e::DesktopPlayer
{
protected:
    void beforeStart() override
    {
        const std::string folder = env.dataDir() + "/Engine/UserData/InputMapper/UserScripts";
        std::filesystem::create_directories(folder);
        zqtest::writeFile(folder + "/MetaData.json", kIndex);
        zqtest::writeFile(folder + "/Tap.json", kTapEvents);
    }

    // Closes the question as a window manager's close button does, and waits until the player
    // window is no longer blocked by it.
    void answer(const QString& question, const std::string& title)
    {
        const size_t before = e2e::occurrences(env.log(), "Main window no longer blocked");
        ASSERT_TRUE(e2e::askToClose(question));
        ASSERT_TRUE(e2e::waitForNoVisibleWindow({ "--name", QString::fromStdString("^" + title + "$") }))
            << env.log();
        ASSERT_TRUE(env.waitUntilLog([&](const std::string& log) {
            return e2e::occurrences(log, "Main window no longer blocked") > before;
        })) << env.log();
    }
};

} // namespace

// The guest asks (an install that failed) while the user holds the button on the game: the guest
// lifts the touch while the button is still down, the release under the question reaches
// nothing, and once the question is answered a move drags nothing and a click elsewhere is one
// press and one lift at its own point.
TEST_F(PlayerQuestionInput, AButtonHeldWhenTheGuestAsksIsLiftedAndTheNextClickIsATapOfItsOwn)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_EQ(guest.command("clear"), "ok");
    const QRect display = e2e::windowGeometry(inputWindow);
    const QPoint held = display.topLeft() + QPoint(display.width() / 4, display.height() / 4);
    xdotool({ "mousemove", QString::number(held.x()), QString::number(held.y()) });
    xdotool({ "mousedown", "1" });
    ASSERT_TRUE(guest.waitUntil([&] { return !touchRecords(guest).empty(); })) << env.log();
    ASSERT_TRUE(touchAt(touchRecords(guest).front(), display, held)) << shown(touchRecords(guest));

    EXPECT_EQ(guest.command("hcall onInstallApkCompleted [-1, \"Game.apk\"]").rfind("ok", 0), 0u);
    const QString question = e2e::waitForVisibleWindow({ "--name", "^Installation error$" });
    ASSERT_FALSE(question.isEmpty()) << env.log();
    ASSERT_TRUE(env.waitForLog("Main window blocked by a modal window")) << env.log();
    ASSERT_TRUE(guest.waitUntil([&] {
        const std::vector<Record> records = touchRecords(guest);
        return records.size() >= 2 && lifted(records.back());
    })) << "the guest still holds the touch under the question: "
        << shown(touchRecords(guest)) << env.log();
    EXPECT_EQ(touchRecords(guest).size(), 2u) << shown(touchRecords(guest));
    xdotool({ "mouseup", "1" });
    ASSERT_NO_FATAL_FAILURE(answer(question, "Installation error"));

    ASSERT_EQ(guest.command("clear"), "ok");
    const QPoint next = display.topLeft() + QPoint(display.width() * 3 / 4, display.height() * 3 / 4);
    xdotool({ "mousemove", QString::number(next.x()), QString::number(next.y()) });
    xdotool({ "click", "1" });
    ASSERT_TRUE(guest.waitUntil([&] {
        const std::vector<Record> records = touchRecords(guest);
        return !records.empty() && lifted(records.back());
    })) << shown(touchRecords(guest))
        << env.log();
    const std::vector<Record> records = touchRecords(guest);
    ASSERT_EQ(records.size(), 2u) << "not one press and one lift: " << shown(records);
    EXPECT_TRUE(touchAt(records[0], display, next)) << shown(records);
    EXPECT_EQ(guest.command("violations").find("touch"), std::string::npos);
}

// The close question has the keyboard: Alt+Shift+F2 typed into it is the question's, and the
// macro does not play. Answered, the same shortcut on the game plays it once: the guest then
// holds that one press and lift, and nothing before it.
TEST_F(PlayerQuestionInput, AMacroShortcutTypedIntoTheCloseQuestionPlaysNothing)
{
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    ASSERT_EQ(guest.command("clear"), "ok");
    const QString main = e2e::waitForVisibleWindow({ "--name", "^Nougat64$" });
    ASSERT_FALSE(main.isEmpty()) << env.log();
    ASSERT_TRUE(e2e::askToClose(main));
    const QString question = e2e::waitForVisibleWindow({ "--name", "^Close Nougat64$" });
    ASSERT_FALSE(question.isEmpty()) << env.log();
    ASSERT_TRUE(env.waitForLog("Main window blocked by a modal window")) << env.log();
    ASSERT_TRUE(e2e::waitForFocus(question)) << env.log();
    xdotool({ "key", "alt+shift+F2" });
    ASSERT_TRUE(env.waitForLog("macro shortcut not taken while a modal window is open")) << env.log();
    ASSERT_NO_FATAL_FAILURE(answer(question, "Close Nougat64"));

    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "alt+shift+F2" });
    ASSERT_TRUE(env.waitForLog("endPlayback: Tap completed")) << env.log();
    EXPECT_EQ(e2e::occurrences(env.log(), "mnsPlayMacro: Tap"), 1u) << env.log();
    ASSERT_TRUE(guest.waitUntil([&] {
        const std::vector<Record> records = touchRecords(guest);
        return !records.empty() && lifted(records.back());
    })) << shown(touchRecords(guest));
    EXPECT_EQ(touchRecords(guest).size(), 2u) << shown(touchRecords(guest));
}
