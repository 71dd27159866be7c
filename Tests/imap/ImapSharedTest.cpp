// Operations across primitives: gamepad analog dispatch, raw touch points, the version check,
// type names, and the host-input seam.
#include "imap/ImapShared.h"
#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xlog.h"

using imaptest::Touch;
using imaptest::touchWith;

namespace
{

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ImapShared : public imaptest::ImapTest
{
};

// A stick-driven control as the gamepad-driven types are.
class Stick : public ImapPrimitive
{
public:
    Stick()
        : ImapPrimitive(IMAP_PRIM_DPAD)
    {
    }
    // Answering true is what makes ImapHandleGamepadAnalog pass readings to this control.
    bool takesGamepadAnalog() const override { return true; }
    int handleGamepadAnalog(const ImapAnalog& analog) override
    {
        // Keeps one value for each call, so the length of the list tells how often the control was
        // reached.
        seen.push_back(analog.leftX);
        return 0;
    }
    std::vector<double> seen;
};

} // namespace

// A plain TEST, because the fixture would start the library and raise the accepted range from 2 to
// 14 through 17. The text is read as a number, so leading blanks and a plus sign pass.
TEST(ImapVersionBeforeStart, AnyVersionFromTwoIsAcceptedBeforeInit)
{
    json_t* root = json_loads(R"({"MetaData": {"ParserVersion": "  +3"}})", 0, nullptr);
    EXPECT_EQ(ImapCheckParserVersion(root), 0);
    // The new string is handed over to the object and the inner object is merely borrowed, so
    // releasing the root frees it all.
    json_object_set_new(json_object_get(root, "MetaData"), "ParserVersion", json_string("1"));
    EXPECT_EQ(ImapCheckParserVersion(root), 22);
    json_decref(root);
    EXPECT_EQ(ImapGetParserVersion(), 2);
    EXPECT_EQ(ImapGetMinParserVersion(), 2);
}

// Numbers without a type, whether gaps in the range or outside it, give an empty string and not
// null, so callers can print the result directly.
TEST_F(ImapShared, VersionsAndTypeNames)
{
    EXPECT_EQ(ImapGetParserVersion(), 17);
    EXPECT_EQ(ImapGetMinParserVersion(), 14);
    const std::pair<int, const char*> names[] = {
        { 0, "ALIAS" },
        { 1, "TAP" },
        { 2, "TAPREPEAT" },
        { 4, "" },
        { 8, "PAN_AUTO_DISABLE" },
        { 11, "" },
        { 15, "" },
        { 18, "SEND_ORIGINAL_KEYS" },
        { 20, "COMBO" },
        { 24, "SCRIPT" },
        { 25, "" },
        { 26, "" },
        { -1, "" },
        { 99, "" },
    };
    for (const auto& [type, name] : names)
        EXPECT_STREQ(ImapGetPrimTypeName(type), name) << type;
}

TEST_F(ImapShared, GamepadAnalogGoesToStickControlsWhileMapping)
{
    ImapAnalog analog;
    analog.leftX = 0.5;
    EXPECT_EQ(ImapHandleGamepadAnalog(analog), 22); // no stick-driven control
    auto stick = std::make_unique<Stick>();
    Stick* s = stick.get();
    imapLock();
    ImapAddPrimitive(std::move(stick), true, false);
    imapUnlock();
    EXPECT_EQ(ImapHandleGamepadAnalog(analog), 0);
    // In the off state the call still returns 0 but the control is skipped, which is why seen
    // holds a single value.
    imapSetState(1);
    EXPECT_EQ(ImapHandleGamepadAnalog(analog), 0);
    EXPECT_EQ(s->seen, std::vector<double> { 0.5 });
    imapSetState(2);
    // In native mode the raw values go to the guest instead.
    ASSERT_EQ(ImapSetGamepadMode(1), 0);
    (void)records();
    analog.rawLeftX = 1234;
    EXPECT_EQ(ImapHandleGamepadAnalog(analog), 0);
    EXPECT_EQ(s->seen.size(), 1u);
    const auto sent = records();
    ASSERT_EQ(sent.size(), 1u);
    // The raw stick value is passed on unscaled, and leftX plays no part.
    EXPECT_EQ(sent[0].gamepad[2], 1234);
    ASSERT_EQ(ImapSetGamepadMode(0), 0);
}

TEST_F(ImapShared, TouchPointsReplaceTheirPreviousCall)
{
    int32_t points[32];
    // Sixteen x, y pairs; the lifted mark says that a pair is unused.
    std::fill(points, points + 32, kImapLifted);
    points[0] = 640;
    points[1] = 360;
    // 0, 0 is a real touch in the corner, so zero cannot stand for no touch.
    points[2] = 0;
    points[3] = 0;
    imapLock();
    EXPECT_EQ(ImapSetTouchPoints(points), 0);
    // Marking x alone is enough to drop the point, although its y is still 0. The second call then
    // sends a full frame in which slot 1 is lifted.
    points[2] = kImapLifted;
    EXPECT_EQ(ImapSetTouchPoints(points), 0);
    imapUnlock();
    EXPECT_EQ(touches(),
        (std::vector<Touch> {
            touchWith({ { 0, 16383, 16383 }, { 1, 0, 0 } }), touchWith({ { 0, 16383, 16383 } }) }));
    EXPECT_EQ(imapCtx().pointTouchSlots, std::vector<int32_t> { 0 });
    // Without a window size the points have no place: no slot, nothing sent.
    imapSetGlWindowParams(0, 0, 0, 720);
    imapLock();
    EXPECT_EQ(ImapSetTouchPoints(points), 0);
    imapUnlock();
    // The point keeps its entry, with -1 for no slot, and the earlier touch is lifted.
    EXPECT_EQ(imapCtx().pointTouchSlots, std::vector<int32_t> { -1 });
    EXPECT_EQ(touches(), std::vector<Touch> { touchWith({}) });
}

TEST_F(ImapShared, StepTowardATarget)
{
    double sx = 0, sy = 0, d = 0;
    // The step leads from (7, 6) to (10, 10), a distance of 5. At 100 a second, 16 ms allow 1.6,
    // split 3/5 and 4/5 into 0.96 and 1.28.
    ImapStepToward(10, 10, 7, 6, 100, 16, &sx, &sy, &d);
    EXPECT_DOUBLE_EQ(d, 5);
    EXPECT_DOUBLE_EQ(sx, 0.96);
    EXPECT_DOUBLE_EQ(sy, 1.28);
    // Equal points have no direction, so the step must come out as 0 instead of a division by
    // zero.
    ImapStepToward(1, 1, 1, 1, 100, 16, &sx, &sy, &d);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(d, 0);
}

TEST_F(ImapShared, HostMouseInputGoesThroughTheSeam)
{
    static std::vector<std::pair<uint32_t, uint32_t>> sent;
    sent.clear();
    // Replaces the real host input, so the test records the event instead of moving the host's
    // mouse state.
    imapSetHostMouseInput([](uint32_t flags, uint32_t data) { sent.emplace_back(flags, data); });
    uint32_t flags = 0, data = 0;
    ImapMouseButtonToInputFlags(kImapKeyMouseXButton2, &flags, &data);
    imapHostSendMouse(flags, data);
    // The flags word carries the kind of event, and the data word 2 picks the second X button.
    EXPECT_EQ(sent, (std::vector<std::pair<uint32_t, uint32_t>> { { 0x100, 2 } }));
}
