// The volume steps of the player window's actions pass the macro tap as the level they set.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <string>
#include <vector>

#include "mns/Mns.h"
#include "mns/MnsState.h"
#include "plr/core/PlrContext.h"
#include "plr/window/PlrUi.h"

namespace
{

std::vector<std::string> g_mirrored;
std::vector<std::string> g_injected;

// An event as its file record without the time: {"EventType": ..., ...}.
std::string describe(const MnsInputEvent& event)
{
    QJsonObject record = event.toJson();
    record.remove(QStringLiteral("Timestamp"));
    return QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString();
}

class PlrVolumeStep : public testing::Test
{
protected:
    void SetUp() override
    {
        g_mirrored.clear();
        g_injected.clear();
        // The player's own UI actions; the volume setting reaching the guest is recorded.
        mnsSetHostHooks({ plrInjectUiEvent,
            [](bool mute, int level, int maxLevel) {
                g_injected.push_back(
                    std::to_string(mute) + " " + std::to_string(level) + "/" + std::to_string(maxLevel));
            },
            nullptr });
        mnsSetMirrorHook([](const MnsInputEvent& event) { g_mirrored.push_back(describe(event)); });
        mnsStartRecording();
        std::lock_guard lock(mnsState().mutex);
        mnsState().syncState = Syncing;
    }
    void TearDown() override
    {
        {
            std::lock_guard lock(mnsState().mutex);
            mnsState().syncState = SyncNone;
            mnsState().recorderState = Idle;
            mnsState().recording.reset();
        }
        mnsSetMirrorHook(nullptr);
        mnsSetHostHooks({});
    }
    static std::vector<std::string> recorded()
    {
        std::vector<std::string> out;
        std::lock_guard lock(mnsState().mutex);
        for (const auto& event : mnsState().recording->events)
            out.push_back(describe(*event));
        return out;
    }
};

using Lines = std::vector<std::string>;

// A recording keeps the level a step set next to the step, and a synchronised instance is sent
// that level, which it sets as it is, and not the step, which it would take from its own level.
TEST_F(PlrVolumeStep, AStepIsRecordedAndMirroredAsTheLevelItSets)
{
    PlrMainContext& ctx = plrCtx();
    ctx.shared.volume = 7;
    ctx.shared.maxVolume = 15;
    mnsHandleUiEvent("UiVolumeUp"); // what the window's action and its shortcut call
    ctx.shared.volume = 8; // the guest's report of the new level
    mnsHandleUiEvent("UiVolumeDown");
    const std::string up = R"({"EventType":"UiVolumeUp"})";
    const std::string down = R"({"EventType":"UiVolumeDown"})";
    const std::string set8 = R"({"EventType":"UiVolumeSet","Level":8,"MaxLevel":15,"Mute":false})";
    const std::string set7 = R"({"EventType":"UiVolumeSet","Level":7,"MaxLevel":15,"Mute":false})";
    EXPECT_EQ(g_injected, (Lines { "0 8/15", "0 7/15" }));
    EXPECT_EQ(recorded(), (Lines { set8, up, set7, down }));
    EXPECT_EQ(g_mirrored, (Lines { set8, set7 })); // the level alone: a target sets it as it is

    // At the end of the scale nothing is set or sent; the recording keeps the action.
    ctx.shared.volume = 15;
    mnsHandleUiEvent("UiVolumeUp");
    EXPECT_EQ(g_injected.size(), 2u);
    EXPECT_EQ(g_mirrored.size(), 2u);
    EXPECT_EQ(recorded().back(), up);

    // Played back, a recorded step is no step for the targets either: its level is.
    g_mirrored.clear();
    ctx.shared.volume = 7;
    MnsUiEvent step;
    step.name = "UiVolumeUp";
    step.play(false);
    EXPECT_EQ(g_mirrored, (Lines { set8 }));
    ctx.shared.volume = 7;
}

} // namespace
