// Guest input held while a modal window stands over the game: what the guest holds is let go
// when the hold comes, nothing reaches it while it lasts, whatever sends, and the mapping stays
// off until the hold ends.
#include <jansson.h>

#include <functional>
#include <string>
#include <vector>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/host/ImapGamepad.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/key/ImapKeys.h"
#include "imap/lang/ImapScript.h"
#include "vmsg/VmsgInp.h"

using imaptest::lastTouch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

class ImapHoldTest : public imaptest::ImapTest
{
protected:
    void TearDown() override
    {
        imapHoldGuestInput(false);
        ImapTest::TearDown();
    }

    // A Script control on key F with the given lines.
    void addScript(const std::vector<std::string>& lines)
    {
        auto script = std::make_unique<ImapScriptPrimitive>();
        ASSERT_EQ(ImapParseKeyList("F", script->key.main), 0);
        ImapKeyVectorToSet(script->key.main, script->keys);
        ImapRegisterKeyPair(script->key.main);
        json_t* array = json_array();
        for (const std::string& line : lines)
            json_array_append_new(array, json_string(line.c_str()));
        EXPECT_EQ(ImapScriptLoadCmds(array, script.get(), false, nullptr), 0);
        json_decref(array);
        add(std::move(script));
    }
};

} // namespace

// The user's button, a macro's touch, a mirrored touch and a mapped key's touch are all down
// when the question comes: the guest gets every lift. Once the question is gone a move
// drags nothing, and the next press is a new touch at its own point.
TEST_F(ImapHoldTest, TheHoldLiftsEveryTouchAndTheNextPressIsAFreshOne)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Left", "X": 90, "Y": 90}])")), 0);
    imapHandleMouse(IMAP_MOUSE_LEFT_DOWN, 640, 360, 0);
    imapHandleEventMouse(0, IMAP_MOUSE_LEFT_DOWN, 25, 25, 0);
    imapHandleEventMouse(1, IMAP_MOUSE_LEFT_DOWN, 75, 25, 0);
    press("Left");
    ASSERT_EQ(
        lastTouch(touches()), touchAtPercent({ { 0, 50, 50 }, { 1, 25, 25 }, { 2, 75, 25 }, { 3, 90, 90 } }));

    imapHoldGuestInput(true);
    // The key's touch goes up as its Tap lets go, the others with it or right after.
    EXPECT_EQ(lastTouch(touches()), touchWith({}));
    EXPECT_TRUE(imapGuestInputHeld());
    EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
    EXPECT_FALSE(imapKeyHeld(code("Left")));

    imapHoldGuestInput(false);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_MAPPING);
    EXPECT_TRUE(records().empty()) << "the guest already has what stands";
    advanceMs(20);
    imapHandleMouse(IMAP_MOUSE_MOVE, 320, 180, 0);
    imapHandleEventMouse(0, IMAP_MOUSE_MOVE, 40, 40, 0);
    EXPECT_TRUE(touches().empty()) << "a move after the question dragged a touch held before it";
    imapHandleMouse(IMAP_MOUSE_LEFT_DOWN, 128, 72, 0);
    EXPECT_EQ(touches(), std::vector<imaptest::Touch> { touchAtPercent({ { 0, 10, 10 } }) });
    imapHandleEventMouse(0, IMAP_MOUSE_LEFT_DOWN, 30, 30, 0);
    EXPECT_EQ(lastTouch(touches()), touchAtPercent({ { 0, 10, 10 }, { 1, 30, 30 } }));
}

// Every road to the guest while the hold lasts: none sends a record, none turns the mapping on.
// A state asked for meanwhile is the one the mapping resumes with, and a touch still down when
// the hold ends reaches the guest then.
TEST_F(ImapHoldTest, NothingReachesTheGuestWhileTheHoldLasts)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Left"}, {"Type": "Tap", "Key": "GamepadA"}])")), 0);
    addScript({ "wait 100", "mousedown 20 20", "wait 100", "mouseup", "text done" });
    pads_->setPad(0, 0);
    tick();
    press("F");
    release("F");
    (void)records();
    imapHoldGuestInput(true);
    (void)records();

    struct Road {
        const char* name;
        std::function<void()> send;
    };
    const Road roads[] = {
        { "a mapped key",
            [&] {
                press("Left");
                release("Left");
            } },
        { "a key in text entry",
            [&] {
                imapSetState(IMAP_STATE_TEXT);
                press("A");
                release("A");
            } },
        { "the user's button",
            [] {
                imapHandleMouse(IMAP_MOUSE_LEFT_DOWN, 100, 100, 0);
                imapHandleMouse(IMAP_MOUSE_RIGHT_DOWN, 100, 100, 0);
            } },
        { "a macro's touch", [] { imapHandleEventMouse(0, IMAP_MOUSE_LEFT_DOWN, 60, 60, 0); } },
        { "a mirrored touch", [] { imapHandleEventMouse(1, IMAP_MOUSE_LEFT_DOWN, 70, 70, 0); } },
        { "text", [] { imapHandleImeText("typed"); } },
        { "a macro's pad state", [] { imapSetGamepadState(7, IMAP_PAD_A, 0, 0, 20000, 0, 0, 0); } },
        { "a pad", [&] { pads_->setPad(0, IMAP_PAD_A, 0, 20000); } },
        { "the shake", [] { imapShake(); } },
        { "the mapping turned on",
            [] {
                imapEnable(true);
                imapSetState(IMAP_STATE_MAPPING);
            } },
        { "the timer's steps alone", [] {} },
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.send();
        tick(20);
        EXPECT_TRUE(records().empty());
        EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
    }

    imapHoldGuestInput(false);
    const std::vector<GuestInpRecord> caughtUp = records();
    ASSERT_EQ(caughtUp.size(), 1u);
    EXPECT_EQ(caughtUp[0].type, INP_MSG_TOUCH) << "the touches down at the hold's end";
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_MAPPING) << "the last state asked for";
}

// A pause that came first (the window left) keeps its state to resume; a state asked for under
// the hold replaces it, and ending a hold that never began changes nothing.
TEST_F(ImapHoldTest, TheStateToResumeSurvivesTheHold)
{
    imapSetState(IMAP_STATE_TEXT);
    imapEnable(false);
    imapHoldGuestInput(true);
    imapEnable(false);
    imapHoldGuestInput(false);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_TEXT);

    imapHoldGuestInput(true);
    imapSetState(IMAP_STATE_PASS_THROUGH);
    EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
    imapHoldGuestInput(false);
    imapHoldGuestInput(false);
    EXPECT_EQ(imapGetState(), IMAP_STATE_OFF) << "the end of a hold leaves the mapping to its owner";
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_PASS_THROUGH);
}

// A question already up when the engine starts: the engine starts held and paused.
TEST_F(ImapHoldTest, AnEngineStartedUnderAQuestionStartsHeld)
{
    imapLibFini();
    EXPECT_FALSE(imapGuestInputHeld());
    imapHoldGuestInput(true);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    EXPECT_TRUE(imapGuestInputHeld());
    EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_OFF);
    imapHoldGuestInput(false);
    imapEnable(true);
    EXPECT_EQ(imapGetState(), IMAP_STATE_MAPPING);
}
