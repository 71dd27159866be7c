// Touch slots shared between controls: a control that waits before its touch goes down (for
// exclusivity or to put the touch down again) and a Tap pressed during that wait each hold a
// finger of their own.
#include <functional>

#include "ImapTestSupport.h"
#include "imap/Imap.h"

using imaptest::lastTouch;
using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

class ImapSlotTest : public imaptest::ImapTest
{
protected:
    // Mouse messages reach the controls as the window sends them, a frame apart.
    void mouse(int message, int x, int y, int wheel = 0)
    {
        advanceMs(16);
        imapHandleMouse(message, x, y, wheel);
    }
};

} // namespace

// The Tap on "T" goes down in slot 0 while the other control waits. The waiting control must not
// have chosen that slot already: its touch goes down in a slot of its own, and its release lifts
// only that one.
TEST_F(ImapSlotTest, AControlThatWaitsToTouchLeavesTheSlotToATapPressedMeanwhile)
{
    struct Case {
        const char* name;
        const char* control;
        std::function<void()> start; // the control begins and waits with no touch down
        std::function<void()> endWait; // its touch goes down
        std::function<void()> release; // it lets go (and any touch it still holds is lifted)
    };
    // clang-format off
    const Case cases[] = {
        { "exclusive swipe",
            R"({"Type": "Swipe", "Key": "S", "Hold": true, "KeyupStop": true, "Exclusive": true})",
            [&] { press("S"); }, [&] { tick(); }, [&] { release("S"); } },
        { "exclusive scroll",
            R"({"Type": "Scroll", "Override": true, "Exclusive": true})",
            [&] { mouse(522, 640, 360, -120); }, [&] { tick(); }, [&] { tick(14); } },
        { "exclusive dpad",
            R"({"Type": "Dpad", "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D", "Exclusive": true})",
            [&] { press("W"); }, [&] { tick(); }, [&] { release("W"); } },
        { "dpad pressed again within 50 ms of its release",
            R"({"Type": "Dpad", "KeyUp": "W", "KeyDown": "S", "KeyLeft": "A", "KeyRight": "D"})",
            [&] { press("W"); release("W"); press("W"); }, [&] { tick(4); }, [&] { release("W"); } },
        { "exclusive MOBA dpad",
            R"({"Type": "MOBADpad", "Exclusive": true})",
            [&] { mouse(516, 640, 0); }, [&] { tick(); }, [&] { advanceMs(300); mouse(517, 640, 0); } },
        { "exclusive key look",
            R"({"Type": "FreeLook", "KeyLeft": "A", "KeyRight": "D", "X": 30, "Y": 30, "Exclusive": true})",
            [&] { press("D"); }, [&] { tick(); }, [&] { release("D"); } },
        { "exclusive mouse look",
            R"({"Type": "FreeLook", "Key": "F", "DeviceType": 1, "X": 30, "Y": 30, "Exclusive": true})",
            [&] { press("F"); }, [&] { mouse(512, 700, 400); }, [&] { release("F"); } },
        { "key look put down again after its delay",
            R"({"Type": "FreeLook", "KeyRight": "D", "X": 97, "Y": 30, "Delay": 100})",
            [&] { press("D"); tick(4); }, [&] { tick(7); }, [&] { release("D"); } },
        { "mouse look put down again after its delay",
            R"({"Type": "FreeLook", "Key": "F", "DeviceType": 1, "X": 50, "Y": 50, "Delay": 100})",
            [&] { press("F"); mouse(512, 640 + 2200, 360); }, [&] { advanceMs(100); mouse(512, 640, 360); },
            [&] { release("F"); } },
    };
    // clang-format on
    const Touch tapAlone = touchAtPercent({ { 0, 90, 90 } });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(loadJson(scheme(
                      std::string("[") + c.control + R"(, {"Type": "Tap", "Key": "T", "X": 90, "Y": 90}])")),
            0);
        c.start();
        // Whatever the control touched before its wait, nothing of it is down now.
        EXPECT_EQ(lastTouch(touches()), touchWith({}));
        press("T");
        EXPECT_EQ(touches(), (std::vector<Touch> { tapAlone }));
        c.endWait();
        auto records = touches();
        ASSERT_FALSE(records.empty());
        c.release();
        const auto released = touches();
        ASSERT_FALSE(released.empty());
        // The control's touch went down beside the Tap's.
        EXPECT_NE(records.front()[2], kImapLifted);
        records.insert(records.end(), released.begin(), released.end());
        // The Tap's finger never moves and is never lifted, and no third finger appears.
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i][0], tapAlone[0]) << "record " << i;
            EXPECT_EQ(records[i][1], tapAlone[1]) << "record " << i;
            for (size_t slot = 2; slot < 16; ++slot)
                EXPECT_EQ(records[i][2 * slot], kImapLifted) << "record " << i << " slot " << slot;
        }
        EXPECT_EQ(records.back(), tapAlone);
        release("T");
        EXPECT_EQ(touches(), (std::vector<Touch> { touchWith({}) }));
    }
}
