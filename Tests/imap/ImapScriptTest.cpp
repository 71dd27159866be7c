// Script controls running on the fake clock: sections, control flow, deactivation, and the
// touches, keys and text that reach the simulated guest.
#include <algorithm>
#include <string>
#include <vector>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapSelect.h"
#include "imap/key/ImapKeyOps.h"
#include "imap/lang/ImapScript.h"
#include "vmsg/VmsgInp.h"

namespace
{

using Events = std::vector<std::string>;

// A Pan stand-in that notes the script commands it is given.
class ShootProbe : public ImapPrimitive
{
public:
    ShootProbe()
        : ImapPrimitive(IMAP_PRIM_PAN)
    {
    }
    void scriptShoot(int command) override { commands.push_back(command); }
    std::vector<int> commands;
};

class ImapScriptTest : public imaptest::ImapTest
{
protected:
    // Adds an enabled Script control on the key combination with the given lines.
    ImapScriptPrimitive* addScript(
        const char* keys, const std::vector<std::string>& lines, bool exclusive = false)
    {
        auto script = std::make_unique<ImapScriptPrimitive>();
        EXPECT_EQ(ImapParseKeyList(keys, script->key.main), 0) << keys;
        ImapKeyVectorToSet(script->key.main, script->keys);
        ImapRegisterKeyPair(script->key.main);
        script->exclusive = exclusive;
        json_t* array = json_array();
        for (const std::string& line : lines)
            json_array_append_new(array, json_string(line.c_str()));
        EXPECT_EQ(ImapScriptLoadCmds(array, script.get(), false, nullptr), 0) << lines.front();
        json_decref(array);
        return add(std::move(script));
    }

    // The records that reached the guest, one text each: "k:1e" a key byte, "x:<text>" a text,
    // and touches as "slot:x,y" for every held slot ("-" when all are lifted).
    Events events()
    {
        Events out;
        for (const GuestInpRecord& r : records()) {
            char buf[64];
            if (r.type == INP_MSG_KEY) {
                std::snprintf(buf, sizeof buf, "k:%x", unsigned(r.scanCode));
                out.push_back(buf);
            } else if (r.type == INP_MSG_TEXT) {
                out.push_back("x:" + r.text);
            } else if (r.type == INP_MSG_TOUCH) {
                std::string touch;
                for (int slot = 0; slot < 16; ++slot) {
                    if (r.touch[2 * slot] == kImapLifted)
                        continue;
                    std::snprintf(buf, sizeof buf, "%s%d:%d,%d", touch.empty() ? "" : " ", slot,
                        r.touch[2 * slot], r.touch[2 * slot + 1]);
                    touch += buf;
                }
                out.push_back(touch.empty() ? "-" : touch);
            }
        }
        return out;
    }

    // Ticks until the guest received something (at most n ticks): the ticks it took, and what
    // it received in *got.
    int ticksUntilEvent(int n, Events* got)
    {
        for (int i = 1; i <= n; ++i) {
            tick();
            *got = events();
            if (!got->empty())
                return i;
        }
        return -1;
    }

    void moveMouse(int x, int y) { imapHandleMouse(512, x, y, 0); }
};

} // namespace

TEST_F(ImapScriptTest, WorkedExampleOfTheThreeSections)
{
    ImapScriptPrimitive* s
        = addScript("F", { "mousedown 50 50", "onmousemove", "dtouch x y", "onrelease", "abort" });
    EXPECT_EQ(s->onMouseMoveIndex, 1);
    EXPECT_EQ(s->onReleaseIndex, 3);
    press("F");
    EXPECT_TRUE(events().empty()); // sections run on the timer
    tick();
    EXPECT_EQ(events(), (Events { "0:16383,16383" }));
    EXPECT_TRUE(s->active);
    EXPECT_EQ(s->cursor[0], 0);
    moveMouse(320, 180); // 25 %
    tick();
    EXPECT_EQ(events(), (Events { "0:16383,16383 1:8191,8191" }));
    tick(); // the marker sends the section back to the dtouch line
    EXPECT_TRUE(events().empty());
    moveMouse(960, 540); // 75 %
    tick();
    EXPECT_EQ(events(), (Events { "0:16383,16383 1:24575,24575" }));
    release("F");
    tick();
    EXPECT_EQ(events(), (Events { "-" })); // both lift in one record, the lower slot first
    EXPECT_FALSE(s->active);
    EXPECT_TRUE(s->finished);
    // The release blocked the mouse: moving does not start the section again.
    moveMouse(100, 100);
    tick(3);
    EXPECT_TRUE(events().empty());
}

TEST_F(ImapScriptTest, LoopsRunTheirCount)
{
    struct Case {
        const char* loop;
        int taps; // -1: for ever
    };
    // clang-format off
    const Case cases[] = { { "loop 0", 1 }, { "loop 1", 1 }, { "loop 3", 3 }, { "loop", -1 }, { "loop 3 x", -1 } };
    for (const Case& c : cases) {
        imapLock();
        imapUnloadCfg();
        imapUnlock();
        records();
        ImapScriptPrimitive* s = addScript("F", { c.loop, "tap 50 50", "loopend" });
        press("F");
        release("F");
        tick(40); // 640 ms: at most 10 taps of 64 ms
        int downs = 0, ups = 0;
        for (const std::string& e : events()) {
            downs += e == "0:16383,16383";
            ups += e == "-";
        }
        if (c.taps >= 0) {
            EXPECT_EQ(downs, c.taps) << c.loop;
            EXPECT_FALSE(s->active) << c.loop;
        } else {
            EXPECT_GE(downs, 9) << c.loop;
            EXPECT_TRUE(s->active) << c.loop;
        }
        EXPECT_GE(ups, downs - 1) << c.loop;
    }
    // clang-format on
}

TEST_F(ImapScriptTest, WaitsCountFromTheStepThatReachesThem)
{
    struct Case {
        const char* wait;
        int ticks; // ticks from the key-down step to the key-up step
    };
    // clang-format off
    const Case cases[] = { { "wait 0", 1 }, { "wait 16", 2 }, { "wait 100", 7 } };
    for (const Case& c : cases) {
        imapLock();
        imapUnloadCfg();
        imapUnlock();
        addScript("F", { "keydown a", c.wait, "keyup a" });
        press("F");
        tick();
        EXPECT_EQ(events(), (Events { "k:1e" })) << c.wait;
        release("F"); // changes nothing: the script has no release section
        Events got;
        EXPECT_EQ(ticksUntilEvent(20, &got), c.ticks) << c.wait;
        EXPECT_EQ(got, (Events { "k:9e" })) << c.wait;
    }
    // clang-format on
}

TEST_F(ImapScriptTest, ReleaseSectionAndASecondPressWhileItRuns)
{
    ImapScriptPrimitive* s = addScript("F", { "keydown a", "onrelease", "wait 50", "keyup a" });
    press("F");
    tick();
    EXPECT_EQ(events(), (Events { "k:1e" }));
    tick(5);
    EXPECT_TRUE(events().empty()); // held while the key is
    release("F");
    tick();
    press("F"); // the release section still runs: ignored
    tick(5);
    EXPECT_EQ(events(), (Events { "k:9e" }));
    EXPECT_FALSE(s->active);
    release("F");
    tick(5);
    EXPECT_TRUE(events().empty());
}

TEST_F(ImapScriptTest, WaitOnKeyPressedHoldsTheReleaseUntilTheKeyDownSectionStops)
{
    addScript("F", { "keydown a", "wait 100", "keyup a", "onrelease", "wait onkeypressed", "text done" });
    press("F");
    tick();
    release("F");
    tick(12);
    // The text follows the key-down section's end, one step after it.
    EXPECT_EQ(events(), (Events { "k:1e", "k:9e", "x:s_done_e dl=0 en=0 cp=0" }));
}

TEST_F(ImapScriptTest, AbortOnMouseMoveInTheReleaseSection)
{
    ImapScriptPrimitive* s
        = addScript("F", { "onmousemove", "dtouch x y", "onrelease", "abort onmousemove" });
    press("F");
    tick();
    moveMouse(640, 360);
    tick();
    EXPECT_EQ(events(), (Events { "0:16383,16383" }));
    release("F");
    tick();
    EXPECT_EQ(events(), (Events { "-" }));
    EXPECT_FALSE(s->running[IMAP_SECTION_MOUSEMOVE]);
    EXPECT_FALSE(s->active);
}

// A section that aborts itself ends its run: the next press starts it from its first command.
TEST_F(ImapScriptTest, AnAbortedSectionStartsAgainFromItsFirstCommand)
{
    ImapScriptPrimitive* s = addScript("F", { "keydown2 a", "abort", "keyup2 a" });
    for (int round = 0; round < 2; ++round) {
        press("F");
        tick();
        EXPECT_FALSE(s->active);
        release("F");
        tick();
    }
    EXPECT_EQ(events(), (Events { "k:1e", "k:1e" }));
}

TEST_F(ImapScriptTest, WaitFrameHoldsUntilAFrameSignal)
{
    ImapScriptPrimitive* s = addScript("F", { "wait frame", "keydown2 a" });
    press("F");
    tick(20);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(s->frameWait, 2);
    imapLock();
    ImapScriptHandleTimer(s, 16, true);
    imapUnlock();
    EXPECT_EQ(events(), (Events { "k:1e" }));
}

TEST_F(ImapScriptTest, SwitchingOffRunsTheReleaseAtOnceAndLiftsEverything)
{
    ImapScriptPrimitive* s = addScript(
        "F", { "keydown a", "mousedown 20 20", "onrelease", "wait 1000", "keyup a", "tap 10 10" });
    s->enableCondition.reset(ImapCreateExprTree("T"));
    imapLock();
    ImapActivateTag("T");
    imapUnlock();
    press("F");
    tick();
    EXPECT_EQ(events(), (Events { "k:1e", "0:6553,6553" }));
    imapLock();
    ImapDeactivateTag("T");
    ImapSelectControls(); // switches the control off
    imapUnlock();
    EXPECT_FALSE(s->enabled);
    EXPECT_EQ(events(), (Events { "k:9e", "0:6553,6553 1:3276,3276", "1:3276,3276", "-" }));
    EXPECT_FALSE(s->active);
    EXPECT_FALSE(imapKeyHeld(code("F")));
}

TEST_F(ImapScriptTest, TapsAndSwipes)
{
    addScript("F", { "tap 30 40 60 40" });
    press("F");
    tick();
    EXPECT_EQ(events(), (Events { "0:9830,13106 1:19660,13106" }));
    Events lifted;
    EXPECT_EQ(ticksUntilEvent(10, &lifted), 4); // lifted on the first step more than 50 ms later
    EXPECT_EQ(lifted, (Events { "-" }));

    imapLock();
    imapUnloadCfg();
    imapUnlock();
    records();
    addScript("F", { "swipe 10 50 90 50 400" });
    press("F");
    tick(40);
    const Events swipe = events();
    ASSERT_GE(swipe.size(), 4u);
    EXPECT_EQ(swipe[0], "0:3276,16383");
    EXPECT_EQ(swipe[1], "0:4325,16383"); // 3.2 % a step at 200 % a second
    EXPECT_EQ(swipe[2], "0:5373,16383");
    EXPECT_EQ(swipe.back(), "-");
    // About 25 steps of 3.2 % from 10 to 90, never beyond the end point.
    EXPECT_GE(swipe.size(), 25u);
    EXPECT_LE(swipe.size(), 28u);
    const int lastX = std::stoi(swipe[swipe.size() - 2].substr(2));
    EXPECT_GE(lastX, 86 * 32767 / 100);
    EXPECT_LE(lastX, 90 * 32767 / 100);
}

TEST_F(ImapScriptTest, ASwipeTurnsAtItsPointsAndStaysDown)
{
    addScript("F", { "swipe 10 10 50 10 50 50 600" });
    press("F");
    tick(60);
    const Events swipe = events();
    ASSERT_GE(swipe.size(), 30u);
    // Out along y = 10, then down x = 50 (about 50 % of the way each), lifted only at the end.
    int turn = -1;
    for (size_t i = 1; i < swipe.size(); ++i) {
        if (swipe[i] != "-" && swipe[i].find(",3276") == std::string::npos) {
            turn = int(i);
            break;
        }
    }
    ASSERT_GT(turn, 15);
    EXPECT_LT(turn, 22);
    for (size_t i = 0; i + 1 < swipe.size(); ++i)
        EXPECT_NE(swipe[i], "-") << i;
    EXPECT_EQ(swipe.back(), "-");
}

TEST_F(ImapScriptTest, MouseAndTouchCommands)
{
    struct Case {
        std::vector<std::string> lines;
        Events sent;
    };
    // clang-format off
    const Case cases[] = {
        { { "mousedown 50 50", "mousedown 10 10", "mouseup" },
            { "0:16383,16383 1:3276,3276", "1:3276,3276" } },
        { { "mousedown 50 50", "mousemove 10 10" }, { "0:16383,16383", "0:3276,3276" } },
        { { "mouseup", "mousemove 10 10" }, {} }, // nothing held: nothing changes, nothing is sent
        { { "touch 10 10 20 20", "touch 30 30", "touch" },
            { "0:3276,3276 1:6553,6553", "0:9830,9830", "-" } },
        { { "text hi" }, { "x:s_hi_e dl=0 en=0 cp=0" } },
        { { "text \"a # b\"" }, { "x:s_a # b_e dl=0 en=0 cp=0" } },
        { { "keydown2 a", "keyup2 a" }, { "k:1e", "k:9e" } },
    };
    // clang-format on
    for (const Case& c : cases) {
        imapLock();
        imapUnloadCfg();
        imapUnlock();
        records();
        addScript("F", c.lines);
        press("F");
        tick();
        EXPECT_EQ(events(), c.sent) << c.lines.front();
    }
}

TEST_F(ImapScriptTest, PointsTurnWithTheGuest)
{
    ASSERT_EQ(imapHandleOrientation(1), 0);
    addScript("F", { "mousedown 30 40" });
    press("F");
    tick();
    EXPECT_EQ(events(), (Events { "0:19660,9830" }));
}

TEST_F(ImapScriptTest, KeysGoThroughTheEngineOrStraightToTheGuest)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 50, "Y": 50},
                                  {"Type": "Tap", "Key": "MouseWheelUp", "X": 10, "Y": 10}])")),
        0);
    addScript("F", { "keydown a", "keyup a", "keydown2 a", "keyup2 a", "mousewheel 50 50 1" });
    press("F");
    tick();
    // The Tap takes "keydown a"; the "2" forms reach the guest without it; the wheel is a host
    // wheel event at the window's pixels.
    EXPECT_EQ(events(), (Events { "0:16383,16383", "-", "k:1e", "k:9e", "0:3276,3276", "-" }));
    EXPECT_EQ(imapCtx().mouseX, 640);
    EXPECT_EQ(imapCtx().mouseY, 360);
}

TEST_F(ImapScriptTest, ShootCommandsGoToThePan)
{
    addScript("F", { "entershoot", "toggleshoot", "exitshoot" });
    press("F");
    tick();
    EXPECT_TRUE(log_.contains("No pan config active or available!"));
    release("F");
    ShootProbe* probe = add(std::make_unique<ShootProbe>());
    press("F");
    tick();
    EXPECT_EQ(probe->commands, (std::vector<int> { 17, 19, 18 }));
}

TEST_F(ImapScriptTest, PointsWithoutAPlaceAreSkipped)
{
    addScript("F", { "onmousemove", "dtouch 1/0 y x*0+5 y", "wait 10" });
    press("F");
    tick();
    moveMouse(640, 360);
    tick();
    // The first point is infinite: only the second takes a finger.
    EXPECT_EQ(events(), (Events { "0:1638,16383" }));
    EXPECT_TRUE(log_.contains("has no place on the screen"));
}

TEST_F(ImapScriptTest, HeldTouchesEndWithTheirSection)
{
    addScript("F", { "touch 10 10 20 20", "onrelease", "abort" });
    for (int round = 0; round < 2; ++round) {
        press("F");
        tick();
        release("F");
        tick();
        EXPECT_EQ(events(), (Events { "0:3276,3276 1:6553,6553", "-" })) << round;
    }
}

TEST_F(ImapScriptTest, ExclusiveScriptsTakeTurns)
{
    ImapScriptPrimitive* first = addScript("F", { "mousedown 10 10" }, true);
    ImapScriptPrimitive* second = addScript("G", { "mousedown 90 90" }, true);
    second->exclusiveDelayMs = 100;
    press("F");
    EXPECT_TRUE(events().empty());
    tick(); // starts: nobody held exclusivity
    tick();
    EXPECT_EQ(events(), (Events { "0:3276,3276" }));
    press("G"); // the first lets go at once, the second waits 100 ms after its last activity
    EXPECT_EQ(events(), (Events { "-" }));
    EXPECT_FALSE(first->active);
    Events got;
    // Started on the first step 100 ms on (the 7th), its first command runs on the next.
    EXPECT_EQ(ticksUntilEvent(20, &got), 8);
    EXPECT_EQ(got, (Events { "0:29490,29490" }));
}

// A script can make the engine busy only for a bounded number of commands per step.
TEST_F(ImapScriptTest, HostileScriptsAreBounded)
{
    addScript("F", { "loop 100000", "keydown2 a", "loopend" });
    press("F");
    tick();
    const size_t firstStep = events().size();
    EXPECT_GT(firstStep, 400u);
    EXPECT_LE(firstStep, size_t(kImapScriptMaxStepCommands));
    EXPECT_TRUE(log_.contains("ran 1024 commands in one step"));

    imapLock();
    imapUnloadCfg();
    imapUnlock();
    records();
    log_.clear();
    ImapScriptPrimitive* s = addScript("F", { "onrelease", "loop", "wait 10", "loopend" });
    press("F");
    tick();
    imapLock();
    ImapScriptActivate(s, false); // runs the endless release section "to its end"
    imapUnlock();
    EXPECT_TRUE(log_.contains("Release section still running after"));
    EXPECT_FALSE(s->running[IMAP_SECTION_RELEASE]);
}

// A Script control from a key-mapping file, once the engine loads that type: its commands run,
// and a command the language refuses rejects the control.
TEST_F(ImapScriptTest, ScriptControlsFromAKeyMappingFile)
{
    const auto& rows = imapTypeRows();
    if (std::none_of(
            rows.begin(), rows.end(), [](const ImapTypeRow& row) { return row.type == IMAP_PRIM_SCRIPT; }))
        GTEST_SKIP() << "the Script control type is not in this build";
    ASSERT_EQ(
        loadJson(scheme(R"([{"Type": "Script", "Key": "F", "Commands": ["text hi", "tap 50 50"]}])")), 0);
    press("F");
    tick();
    EXPECT_EQ(events(), (Events { "x:s_hi_e dl=0 en=0 cp=0", "0:16383,16383" }));
    EXPECT_NE(
        loadJson(scheme(R"([{"Type": "Script", "Key": "F", "Commands": ["touch 1 1", "swipe 500"]}])")), 0);
}
