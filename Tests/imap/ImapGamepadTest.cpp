// Gamepads: scripted pads of both device families through the poll, the keys and analog values
// they produce, the pointer mode, enumeration and hot-plug.
#include <algorithm>
#include <string>
#include <vector>

#include "ImapTestSupport.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/aim/ImapMobaSkill.h"
#include "imap/host/ImapGamepad.h"
#include "imap/key/ImapKeyOps.h"
#include "vmsg/VmsgInp.h"

using imaptest::Touch;
using imaptest::touchAtPercent;
using imaptest::touchWith;

namespace
{

// What the hooks heard, as "name:1" / "name:0" for keys.
std::vector<std::string> g_keys;
// Keys seen by the recorder's tap. They are kept apart from g_keys so that a test can tell whether
// a key went through the tap at all.
std::vector<std::string> g_macroKeys;
// Packet numbers of the analog states offered to the macro recorder. The other arguments are
// dropped.
std::vector<uint32_t> g_recorded;
std::vector<bool> g_connections;
// Only the flags of each host mouse event, in order. The second argument is ignored.
std::vector<uint32_t> g_hostMouse;
// A stand-alone host cursor: the hooks read and move these two values, so pointer movement is
// measured without touching the real one.
int g_cursorX = 500;
int g_cursorY = 500;

// A stick-driven control that only notes what reaches it.
class AnalogProbe : public ImapPrimitive
{
public:
    AnalogProbe()
        : ImapPrimitive(IMAP_PRIM_DPAD)
    {
    }
    bool takesGamepadAnalog() const override { return true; }
    int handleGamepadAnalog(const ImapAnalog& analog) override
    {
        // Keeps a copy of every value, so a test can compare the count before and after a step as
        // well as the contents.
        seen.push_back(analog);
        return 0;
    }
    void resetGamepad() override { ++resets; }
    std::vector<ImapAnalog> seen;
    int resets = 0;
};

// Typed as uint16_t so that it can share a braced list with other uint16_t values in a range-for,
// which needs one common type.
constexpr uint16_t kA = IMAP_PAD_A;

class ImapGamepadTest : public imaptest::ImapTest
{
protected:
    void SetUp() override
    {
        ImapTest::SetUp();
        // The hook lambdas capture nothing and write to globals that outlive a test, so each test
        // has to start by emptying them.
        g_keys.clear();
        g_macroKeys.clear();
        g_recorded.clear();
        g_connections.clear();
        g_hostMouse.clear();
        g_cursorX = g_cursorY = 500;
        ImapFrontEndHooks hooks;
        hooks.gamepadKey = [](const char* name, bool pressed) {
            g_keys.push_back(std::string(name) + (pressed ? ":1" : ":0"));
        };
        hooks.gamepadConnectionChanged = [](bool any) { g_connections.push_back(any); };
        imapSetFrontEndHooks(hooks);
        // Tests that run imapLibInit again and then look at the keys repeat this call after it.
        imapSetGamepadButtonForward(true);
        ImapMacroHooks macro;
        // Notes the key by name and then hands it on with imapHandleKey. The tap sits in the key's
        // path, so it has to pass the key along itself.
        macro.keyTap = [](int code, bool down) {
            std::string name;
            ImapKeyCodeToName(code, name);
            g_macroKeys.push_back(name + (down ? ":1" : ":0"));
            imapHandleKey(code, down ? 1 : 0);
        };
        macro.recordGamepadAnalog = [](uint32_t packet, uint16_t, uint8_t, uint8_t, int16_t, int16_t, int16_t,
                                        int16_t) { g_recorded.push_back(packet); };
        imapSetMacroHooks(macro);
        imapSetHostMouseInput([](uint32_t flags, uint32_t) { g_hostMouse.push_back(flags); });
        // Reader and writer share the same pair of globals, so a move made in one tick is the
        // starting point of the next.
        imapSetHostCursor(
            [](int* x, int* y) {
                *x = g_cursorX;
                *y = g_cursorY;
                return true;
            },
            [](int x, int y) {
                g_cursorX = x;
                g_cursorY = y;
            });
    }

    // The unique_ptr hands ownership over to add(). The returned pointer is only borrowed, for
    // reading what the probe has seen.
    AnalogProbe* addProbe() { return add(std::make_unique<AnalogProbe>()); }

    // Runs an enumeration as a device arrival does and waits for it.
    void enumerate()
    {
        // Enumeration runs on its own thread, so the device count means something only after the
        // wait. A failed ASSERT here leaves this helper but not the calling test.
        ImapGamepadStartEnumThread();
        ASSERT_TRUE(imapGamepadWaitEnumeration(20000));
    }

    // The keys heard since the last call.
    std::vector<std::string> keys()
    {
        std::vector<std::string> out;
        // The swap empties g_keys as it reads it. Each expectation therefore sees only what
        // happened since the last call, and a bare keys() call discards.
        out.swap(g_keys);
        return out;
    }

    // Puts pad 0 at rest, connected, with its first poll done and nothing heard.
    void restingPad()
    {
        // Also ends whatever an earlier case left held: the releases come out in this tick and are
        // dropped below. The lists other than keys and records are left alone.
        pads_->setPad(0, 0);
        tick();
        keys();
        records();
    }

    // Builds a complete state: the listed button bytes have their high bit set and the rest stays
    // at its defaults. Assigning the result to a joystick therefore releases anything not listed.
    // The default pov, all ones, means centred.
    static ImapJoystickState pressed(std::initializer_list<int> buttons, uint32_t pov = 0xFFFFFFFF)
    {
        ImapJoystickState state;
        for (int b : buttons)
            state.buttons[b] = 0x80;
        state.pov[0] = pov;
        return state;
    }
};

using Keys = std::vector<std::string>;

} // namespace

TEST_F(ImapGamepadTest, PadsOfBothFamiliesFillTheSlotsAndNameTheirKeys)
{
    // The joystick's ids are not a pad-state pad's; its name is a table row.
    auto joystick = pads_->addJoystick("Flydigi 2.4G Android", 0x12345678);
    enumerate();
    ASSERT_EQ(imapGamepadDeviceCount(), 1u);
    EXPECT_TRUE(
        log_.contains("GamePad ProductName: Flydigi 2.4G Android Type: DinputDevice PropertyData: 12345678"));
    // Pad-state pads sit at their user index, 0 and 1, so the joystick gets slot 2. Slot 0 has no
    // suffix in its key names; the others add their number.
    pads_->setPad(0, kA);
    pads_->setPad(1, kA);
    joystick->state = pressed({ 0 });
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadA:1", "GamepadA.1:1", "GamepadA.2:1" }));
    EXPECT_EQ(imapGamepadConnectedMask(), 0b111);
    // Three pads arrive but one entry is expected, because the hook tells whether there is any pad
    // and does not fire for each one.
    EXPECT_EQ(g_connections, std::vector<bool> { true });
    // Real pads' keys go through the macro recorder's tap.
    EXPECT_EQ(g_macroKeys, (Keys { "GamepadA:1", "GamepadA.1:1", "GamepadA.2:1" }));
    // Unchanged states produce nothing more.
    tick(3);
    EXPECT_TRUE(keys().empty());
}

TEST_F(ImapGamepadTest, ButtonsTriggersAndStickDirections)
{
    // One state of pad 0 and the key changes it must cause. A key that merely stays down is not
    // listed.
    struct Step {
        uint16_t buttons;
        int16_t lx, ly, rx, ry;
        uint8_t lt, rt;
        Keys keys;
    };
    struct Case {
        const char* name;
        // Steps follow each other without a rest between them. In the trigger case 30 presses the
        // left trigger, 255 adds nothing, 29 releases it, and the last step presses the right one.
        std::vector<Step> steps;
    };
    // clang-format off
    const Case cases[] = {
        { "trigger threshold",
            { { 0, 0, 0, 0, 0, 29, 0, {} }, { 0, 0, 0, 0, 0, 30, 0, { "GamepadLTrigger:1" } },
                { 0, 0, 0, 0, 0, 255, 0, {} }, { 0, 0, 0, 0, 0, 29, 0, { "GamepadLTrigger:0" } },
                { 0, 0, 0, 0, 0, 0, 30, { "GamepadRTrigger:1" } } } },
        { "left dead zone",
            { { 0, 7848, 0, 0, 0, 0, 0, {} }, { 0, 7849, 0, 0, 0, 0, 0, { "GamepadLStickRight:1" } },
                { 0, 0, 0, 0, 0, 0, 0, { "GamepadLStickRight:0" } } } },
        { "right dead zone",
            { { 0, 0, 0, 8688, 0, 0, 0, {} }, { 0, 0, 0, 0, -8689, 0, 0, { "GamepadRStickDown:1" } } } },
        { "diagonal holds two keys",
            { { 0, 10000, 10000, 0, 0, 0, 0, { "GamepadLStickUp:1", "GamepadLStickRight:1" } },
                { 0, 0, 10000, 0, 0, 0, 0, { "GamepadLStickRight:0" } } } },
        { "straight left", { { 0, -10000, 0, 0, 0, 0, 0, { "GamepadLStickLeft:1" } } } },
        { "down and left",
            { { 0, -10000, -10000, 0, 0, 0, 0, { "GamepadLStickDown:1", "GamepadLStickLeft:1" } } } },
        { "buttons in bit order",
            { { IMAP_PAD_Y | IMAP_PAD_DPAD_UP | IMAP_PAD_RIGHT_SHOULDER, 0, 0, 0, 0, 0, 0,
                  { "GamepadDpadUp:1", "GamepadRightShoulder:1", "GamepadY:1" } },
                { IMAP_PAD_Y, 0, 0, 0, 0, 0, 0, { "GamepadDpadUp:0", "GamepadRightShoulder:0" } } } },
        { "back is not a key in mapped mode", { { IMAP_PAD_BACK, 0, 0, 0, 0, 0, 0, {} } } },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cases can end with keys held, as the trigger case does with the right trigger at 30, so
        // each one begins from rest.
        restingPad();
        for (const Step& s : c.steps) {
            pads_->setPad(0, s.buttons, s.lx, s.ly, s.rx, s.ry, s.lt, s.rt);
            tick();
            EXPECT_EQ(keys(), s.keys) << c.name;
        }
    }
}

// The edges between directions lie 22.5 degrees either side of each axis. 10000 times the tangent
// of 22.5 degrees is about 4142.1, so y = 4142 is still plain right and 4143 is already up and
// right.
TEST_F(ImapGamepadTest, StickSectorsAreOpenBelowAndClosedAbove)
{
    struct Case {
        int x, y;
        int bits;
    };
    // clang-format off
    const Case cases[] = {
        { 10000, 0, IMAP_STICK_RIGHT },
        { 10000, 10000, IMAP_STICK_UP | IMAP_STICK_RIGHT },
        { 0, 10000, IMAP_STICK_UP },
        { -10000, 10000, IMAP_STICK_UP | IMAP_STICK_LEFT },
        { -10000, 0, IMAP_STICK_LEFT },
        { -10000, -10000, IMAP_STICK_DOWN | IMAP_STICK_LEFT },
        { 0, -10000, IMAP_STICK_DOWN },
        { 10000, -10000, IMAP_STICK_DOWN | IMAP_STICK_RIGHT },
        { 10000, 4142, IMAP_STICK_RIGHT }, // just below 22.5 degrees
        { 10000, 4143, IMAP_STICK_UP | IMAP_STICK_RIGHT },
        { 7848, 0, 0 },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ImapGamepadStickToDirection(c.x, c.y, true), c.bits) << c.x << "," << c.y;
    // The last argument picks the dead zone: true uses the left stick's, where 7848 is still rest,
    // and false the right stick's, where 8688 is. One more counts as a direction.
    EXPECT_EQ(ImapGamepadStickToDirection(8688, 0, false), 0);
    EXPECT_EQ(ImapGamepadStickToDirection(8689, 0, false), IMAP_STICK_RIGHT);
}

TEST_F(ImapGamepadTest, JoystickStatesBecomeGamepadStates)
{
    // Picked by position, so a change in the order of the table changes the layout used here. The
    // pov checks press no button, so they do not depend on its button bytes.
    const ImapGamepadControllerMap& flydigi = imapGamepadControllerTable()[3].map;
    struct Case {
        // Hundredths of a degree clockwise from up, so 4500 is 45 degrees and sets two bits. All
        // ones is the centred hat and sets none.
        uint32_t pov;
        uint16_t dpad;
    };
    const Case povs[] = {
        { 0, IMAP_PAD_DPAD_UP },
        { 4500, IMAP_PAD_DPAD_UP | IMAP_PAD_DPAD_RIGHT },
        { 9000, IMAP_PAD_DPAD_RIGHT },
        { 13500, IMAP_PAD_DPAD_RIGHT | IMAP_PAD_DPAD_DOWN },
        { 18000, IMAP_PAD_DPAD_DOWN },
        { 22500, IMAP_PAD_DPAD_DOWN | IMAP_PAD_DPAD_LEFT },
        { 27000, IMAP_PAD_DPAD_LEFT },
        { 31500, IMAP_PAD_DPAD_LEFT | IMAP_PAD_DPAD_UP },
        { 0xFFFFFFFF, 0 },
    };
    for (const Case& c : povs) {
        ImapGamepadState out;
        imapGamepadConvert(pressed({}, c.pov), flydigi, &out);
        EXPECT_EQ(out.buttons, c.dpad) << c.pov;
    }
    // Every row's button bytes, triggers at 128, y axes turned upward.
    for (const ImapGamepadController& row : imapGamepadControllerTable()) {
        const ImapGamepadControllerMap& m = row.map;
        // Holds every mapped button and the left trigger but not the right one, so a row that gave
        // the right trigger a byte already used here would fail below.
        ImapJoystickState state = pressed({ m.a, m.b, m.x, m.y, m.leftShoulder, m.rightShoulder, m.start,
            m.back, m.leftThumb, m.rightThumb, m.leftTrigger });
        state.lX = 1000;
        state.lY = 2000;
        state.lZ = -3000;
        // The turned value, 32768, does not fit into 16 bits, so the result must stop at 32767
        // instead of wrapping back to the negative end.
        state.lRz = -32768;
        ImapGamepadState out;
        imapGamepadConvert(state, m, &out);
        // Four face buttons (0xF000), two shoulders (0x0300), then start, back and both thumbs
        // (0x00F0). The low four bits are the d-pad, clear because the pov is centred, and the
        // trigger has no bit.
        EXPECT_EQ(out.buttons, 0xF3F0) << row.name;
        EXPECT_EQ(out.leftTrigger, 128) << row.name;
        EXPECT_EQ(out.rightTrigger, 0) << row.name;
        EXPECT_EQ(out.leftX, 1000);
        EXPECT_EQ(out.leftY, -2000);
        EXPECT_EQ(out.rightX, -3000);
        EXPECT_EQ(out.rightY, 32767);
    }
}

TEST_F(ImapGamepadTest, JoystickPovAndTriggerButtonThroughThePoll)
{
    auto joystick = pads_->addJoystick("BETOP 2175 BFM", 0x550020BC);
    enumerate();
    // The first poll connects the joystick. Its effects are dropped so that the packet number read
    // next is a settled starting value.
    tick();
    keys();
    const uint32_t before = imapCtx().padStates[0].packetNumber;
    joystick->state = pressed({ 8 }, 4500); // BETOP 2175's left trigger is byte 8
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadDpadUp:1", "GamepadDpadRight:1", "GamepadLTrigger:1" }));
    EXPECT_EQ(imapCtx().padStates[0].leftTrigger, 128);
    // Pov and trigger changed together in one read, which counts as one new state, so the number
    // rises by one and not by two.
    EXPECT_EQ(imapCtx().padStates[0].packetNumber, before + 1);
    tick(); // unchanged: the packet number stays
    EXPECT_EQ(imapCtx().padStates[0].packetNumber, before + 1);
    joystick->state = pressed({});
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadDpadUp:0", "GamepadDpadRight:0", "GamepadLTrigger:0" }));
    // A failed read keeps the last state: nothing is released.
    joystick->state = pressed({ 0 });
    tick();
    keys();
    // A is held at this point, so a release sent because of the failed read would show up in the
    // keys.
    joystick->readError = 5;
    tick();
    EXPECT_TRUE(keys().empty());
    EXPECT_TRUE(log_.contains("Failed to get controller state (0x5)"));
}

TEST_F(ImapGamepadTest, EnumerationTakesOnlyJoysticksTheTableKnows)
{
    struct Case {
        const char* name;
        // Entries that are meant to match by name carry ids of their own, so that name and ids can
        // be told apart as the reason for a match.
        uint32_t vidPid;
        bool xinputIds;
        int axes, buttons;
        bool listed;
    };
    // clang-format off
    const Case cases[] = {
        { "[BETOP CONTROLLER]", 1, false, 6, 16, true }, // by name
        { "Some pad", 0x09CC054C, false, 6, 16, true }, // by ids
        { "Unknown pad", 0x11112222, false, 6, 16, false },
        { "[BETOP CONTROLLER]", 2, true, 6, 16, false }, // read as a pad state
        { "[BETOP CONTROLLER]", 3, false, 1, 16, false }, // too few axes
        { "[BETOP CONTROLLER]", 4, false, 6, 7, false }, // too few buttons
        { "[BETOP CONTROLLER] ", 5, false, 6, 16, false }, // names compare exactly
    };
    // clang-format on
    for (const Case& c : cases) {
        // The order matters: the new set must be installed before imapLibInit opens the backend,
        // and the joystick must be in it by then because init starts the first enumeration itself.
        imapLibFini();
        pads_ = imaptest::FakePads::install();
        pads_->addJoystick(c.name, c.vidPid, c.xinputIds, c.axes, c.buttons);
        ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
        // Only waits; unlike enumerate() it starts nothing.
        ASSERT_TRUE(imapGamepadWaitEnumeration(20000));
        EXPECT_EQ(imapGamepadDeviceCount(), c.listed ? 1u : 0u) << c.name << " " << c.vidPid;
        EXPECT_EQ(pads_->devicesOpen(), c.listed ? 1 : 0) << "refused devices are released";
        EXPECT_EQ(log_.contains("Some error in enumDeviceCallback"), !c.listed) << c.name;
        // The check above searches the whole log, so a refusal left from one case would spoil the
        // next.
        log_.clear();
    }
    // A listed device stays as it is when enumeration runs again.
    enumerate();
    // The set of the last case is still installed, and its one joystick, refused for the trailing
    // space in its name, is refused again.
    EXPECT_EQ(imapGamepadDeviceCount(), 0u);
    pads_->addJoystick("Wireless Controller", 7);
    enumerate();
    // The second run meets a device that is already listed. It must neither list it twice nor
    // leave a second open device behind.
    enumerate();
    EXPECT_EQ(imapGamepadDeviceCount(), 1u);
    EXPECT_EQ(pads_->devicesOpen(), 1);
}

// One failure is enough to keep both families unread. In the last case the pad-state library
// loads, yet pad 0 is not polled because the joystick interface failed.
TEST_F(ImapGamepadTest, AFamilyThatCannotOpenLeavesThePadsUnread)
{
    struct Case {
        int load, directInput;
        const char* line;
    };
    // clang-format off
    const Case cases[] = {
        { kImapPadNoLibrary, 0, "Unable to load xinput library" },
        { kImapPadNoFunction, 0, "Unable to load function XInputGetState" },
        { 0, -5, "Failed to create DirectInput8 interface" },
    };
    // clang-format on
    for (const Case& c : cases) {
        imapLibFini();
        pads_ = imaptest::FakePads::install();
        pads_->loadResult = c.load;
        pads_->directInputResult = c.directInput;
        pads_->setPad(0, kA);
        // The engine itself still starts; only the gamepads stay uninitialized.
        ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
        EXPECT_TRUE(log_.has(0, c.line)) << c.line;
        EXPECT_FALSE(imapCtx().gamepadInitialized);
        // Turned on so that the empty key list below cannot be explained by forwarding being off.
        imapSetGamepadButtonForward(true);
        tick();
        EXPECT_EQ(pads_->polls(), 0);
        EXPECT_TRUE(keys().empty());
        log_.clear();
    }
}

TEST_F(ImapGamepadTest, UnpluggedPadsReleaseWhatTheyHeld)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "GamepadA", "X": 50, "Y": 50},
                                  {"Type": "Tap", "Key": "GamepadB.1", "X": 20, "Y": 20}])")),
        0);
    auto joystick = pads_->addJoystick("Wireless Controller", 0x09CC054C);
    enumerate();
    pads_->setPad(0, kA);
    joystick->state = pressed({ 2 }); // the row's B: slot 1
    tick();
    // Both pads are read in the same tick, and their touches go out together in one record.
    EXPECT_EQ(touches(),
        (std::vector<imaptest::Touch> { imaptest::touchAtPercent({ { 0, 50, 50 }, { 1, 20, 20 } }) }));
    keys();
    // An empty entry reads as not connected. No released state is ever delivered, so the key
    // releases below must come from the disconnection itself.
    pads_->pads[0].reset();
    pads_->unplug(joystick);
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadA:0", "GamepadB.1:0" }));
    EXPECT_EQ(touches().back(), touchWith({}));
    // An acquire failure drops the device, unlike a failed read, which keeps both the device and
    // its last state.
    EXPECT_TRUE(log_.contains("Failed to acquire game controller (0x8007001e)"));
    EXPECT_EQ(imapGamepadDeviceCount(), 0u);
    EXPECT_EQ(pads_->devicesOpen(), 0);
    // A single false, sent once the last of the two pads is gone.
    EXPECT_EQ(g_connections, (std::vector<bool> { true, false }));
    // Released once: the empty slots are not processed again.
    tick(5);
    EXPECT_TRUE(keys().empty());
}

// Removing an entry while the poll walks the device list must not skip the entry after it. The
// removal of the first joystick and the new press on the second therefore have to appear in the
// same tick.
TEST_F(ImapGamepadTest, ARemovedDeviceDoesNotMakeTheNextOneMissATick)
{
    auto first = pads_->addJoystick("Wireless Controller", 0x09CC054C);
    auto second = pads_->addJoystick("Flydigi 2.4G Android", 0x241004B4);
    enumerate();
    first->state = pressed({ 1 }); // A of the first row
    tick();
    keys();
    pads_->unplug(first);
    // The second joystick keeps its slot after the first is gone, so its keys still end in .1 and
    // do not move up to slot 0.
    second->state = pressed({ 2 }); // X of the Flydigi row, on slot 1
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadA:0", "GamepadX.1:1" }));
}

TEST_F(ImapGamepadTest, WithoutPadsTheyAreLookedForEveryThreeSeconds)
{
    tick();
    const int first = pads_->polls();
    EXPECT_EQ(first, 1);
    // A tick is 16 ms, so 187 of them stay just under three seconds and the next one, at 3.008 s,
    // crosses the limit.
    tick(187); // 2.992 s
    EXPECT_EQ(pads_->polls(), 1);
    tick();
    EXPECT_EQ(pads_->polls(), 2);
    // Connected right after a search, so it goes unnoticed until the next one, another 188 ticks
    // later.
    pads_->setPad(2, kA);
    tick(188);
    EXPECT_EQ(pads_->polls(), 3);
    EXPECT_EQ(keys(), (Keys { "GamepadA.2:1" }));
    tick(10);
    // With a pad found every tick polls again: 3 + 10 = 13.
    EXPECT_EQ(pads_->polls(), 13);
}

TEST_F(ImapGamepadTest, DetectionOffReadsPadsButProcessesNothing)
{
    imapLibFini();
    pads_ = imaptest::FakePads::install();
    pads_->addJoystick("Wireless Controller", 0x09CC054C);
    // Init reads this setting. It is put back right after init so that the changed value does not
    // stay behind, and putting it back does not turn detection on by itself.
    ASSERT_EQ(confSetBool("wyr.enable_gamepad_detection", false), 0);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    ASSERT_EQ(confSetBool("wyr.enable_gamepad_detection", true), 0);
    imapSetGamepadButtonForward(true);
    ASSERT_TRUE(imapGamepadWaitEnumeration(20000));
    EXPECT_EQ(imapGamepadDeviceCount(), 0u);
    // The enumeration asked for at init is remembered, and imapEnableGamepadDetection below
    // carries it out.
    EXPECT_TRUE(imapCtx().gamepadEnumPending);
    pads_->setPad(0, kA);
    tick();
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(g_connections, std::vector<bool> { true });
    imapEnableGamepadDetection(true);
    ASSERT_TRUE(imapGamepadWaitEnumeration(20000));
    EXPECT_EQ(imapGamepadDeviceCount(), 1u);
    pads_->setPad(0, 0);
    tick();
    // A release without a press before it: the state with A down was stored while detection was
    // off, so only the change away from it is seen as new.
    EXPECT_EQ(keys(), (Keys { "GamepadA:0" }));
}

TEST_F(ImapGamepadTest, StartSwitchesThePointerMode)
{
    AnalogProbe* probe = addProbe();
    restingPad();
    pads_->setPad(0, 0, 20000, 0);
    tick();
    EXPECT_EQ(keys(), (Keys { "GamepadLStickRight:1" }));
    // All eight directions of both sticks are released whether held or not, direction by direction
    // with the left stick first.
    const Keys allStickKeysReleased
        = { "GamepadLStickUp:0", "GamepadRStickUp:0", "GamepadLStickDown:0", "GamepadRStickDown:0",
              "GamepadLStickLeft:0", "GamepadRStickLeft:0", "GamepadLStickRight:0", "GamepadRStickRight:0" };
    // The stick is still pushed when Start goes down. Entering the mode sends the stick releases
    // but no GamepadStart key.
    pads_->setPad(0, IMAP_PAD_START, 20000, 0);
    tick();
    EXPECT_EQ(keys(), allStickKeysReleased);
    EXPECT_TRUE(imapCtx().gamepadMouse);
    EXPECT_EQ(probe->resets, 1);
    // The sticks were cleared in the stored state, so the next state is a change again.
    EXPECT_EQ(imapCtx().padStates[0].leftX, 0);
    pads_->setPad(0, 0);
    tick();
    EXPECT_EQ(keys(), allStickKeysReleased);
    // A, B and the left thumb are the host's buttons.
    for (uint16_t button : { kA, uint16_t(IMAP_PAD_B), uint16_t(IMAP_PAD_LEFT_THUMB) }) {
        pads_->setPad(0, button);
        tick();
        pads_->setPad(0, 0);
        tick();
    }
    // A and the left thumb both give the pair 0x2, 0x4 and B gives 0x8, 0x10, press first and then
    // release.
    EXPECT_EQ(g_hostMouse, (std::vector<uint32_t> { 0x2, 0x4, 0x8, 0x10, 0x2, 0x4 }));
    EXPECT_TRUE(keys().empty());
    const size_t analogBefore = probe->seen.size();
    log_.clear();
    pads_->setPad(0, IMAP_PAD_START);
    tick();
    pads_->setPad(0, 0);
    tick();
    EXPECT_FALSE(imapCtx().gamepadMouse);
    // Start is heard as a key on the way out, because the mode is already off when the rest of
    // that state is processed.
    EXPECT_EQ(keys(), (Keys { "GamepadStart:1", "GamepadStart:0" }));
    EXPECT_EQ(log_.count("GAMEPAD: Native gamepad mode detected....."), 2);
    EXPECT_EQ(probe->seen.size(), analogBefore + 2);
}

TEST_F(ImapGamepadTest, PointerModeSpeeds)
{
    restingPad();
    // Pressed and released again, so that only the stick changes in the states that follow.
    pads_->setPad(0, IMAP_PAD_START);
    tick();
    pads_->setPad(0, 0);
    tick();
    ASSERT_TRUE(imapCtx().gamepadMouse);
    struct Case {
        int16_t x;
        // The later step is not twice the whole-pixel first one: full right goes from 11 to 23.
        // Full left gets 12 and 24.
        int first, later; // pixels per tick before and after 0.2 s
    };
    // clang-format off
    const Case cases[] = { { -32768, -12, -24 }, { 32767, 11, 23 }, { 16384, 4, 8 } };
    for (const Case& c : cases) {
        pads_->setPad(0, 0);
        tick(); // at rest: the movement starts over
        g_cursorX = g_cursorY = 500;
        // Set once for all 15 ticks: the pointer keeps moving while the stick is held, without any
        // new packet.
        pads_->setPad(0, 0, c.x, 0);
        std::vector<int> steps;
        int last = 500;
        for (int i = 0; i < 15; ++i) {
            tick();
            steps.push_back(g_cursorX - last);
            last = g_cursorX;
        }
        // Ticks 0-12 are within 0.2 s of the start (12 x 16 = 192 ms), 13 on are beyond it.
        EXPECT_EQ(steps.front(), c.first) << c.x;
        EXPECT_EQ(steps[12], c.first) << c.x;
        EXPECT_EQ(steps[13], c.later) << c.x;
        EXPECT_EQ(g_cursorY, 500);
    }
    // clang-format on
    // The stick's y points up, the screen's down.
    pads_->setPad(0, 0);
    tick();
    pads_->setPad(0, 0, 0, 32767);
    tick();
    // The cases above moved only x, so y is still at the 500 set for the last of them.
    EXPECT_EQ(g_cursorY, 500 - 11);
    // A stick at rest leaves the pointer in place.
    pads_->setPad(0, 0);
    tick(3);
    EXPECT_FALSE(imapCtx().gamepadMouseMoving);
}

TEST_F(ImapGamepadTest, AnalogValuesReachTheStickControls)
{
    AnalogProbe* probe = addProbe();
    restingPad();
    // Drops the value sent for the resting state, so that the next one is at index 0.
    probe->seen.clear();
    pads_->setPad(0, 0, 16384, -16384, 1000, 0, 30, 29);
    tick();
    ASSERT_EQ(probe->seen.size(), 1u);
    const ImapAnalog& a = probe->seen[0];
    EXPECT_EQ(a.pad, 0);
    // 16384 / 32768 is exactly 0.5, while the y value below uses 32767 and lands slightly beyond
    // -0.5. EXPECT_DOUBLE_EQ is tight enough to tell the two divisors apart.
    EXPECT_DOUBLE_EQ(a.leftX, 0.5);
    EXPECT_DOUBLE_EQ(a.leftY, -16384 / 32767.0);
    EXPECT_EQ(a.rightX, 0); // inside the right dead zone
    EXPECT_FLOAT_EQ(a.leftTrigger, 30 / 255.0f);
    EXPECT_EQ(a.rightTrigger, 0);
    // The raw fields keep what the scaled ones suppress: 1000 inside the dead zone and 29 below
    // the trigger threshold both read 0 above.
    EXPECT_EQ(a.rawLeftX, 16384);
    EXPECT_EQ(a.rawRightX, 1000);
    EXPECT_EQ(a.rawRightTrigger, 29);
    // Only changes of the analog values (not of the buttons) are recorded for macros.
    EXPECT_EQ(g_recorded, std::vector<uint32_t> { imapCtx().padStates[0].packetNumber });
    // A new packet with the same sticks and triggers and only A added, which must not add a
    // record.
    pads_->setPad(0, kA, 16384, -16384, 1000, 0, 30, 29);
    tick();
    EXPECT_EQ(g_recorded.size(), 1u);
}

TEST_F(ImapGamepadTest, InjectedStatesAreNotRecordedAndSkipTheMacroTap)
{
    AnalogProbe* probe = addProbe();
    // Takes the packet number first and the triggers before the sticks, unlike setPad. It acts at
    // once, without a tick, and the state lands in slot 3.
    imapSetGamepadState(1, kA, 0, 0, 10000, 0, 0, 0);
    EXPECT_EQ(keys(), (Keys { "GamepadA.3:1", "GamepadLStickRight.3:1" }));
    EXPECT_TRUE(g_macroKeys.empty());
    EXPECT_TRUE(g_recorded.empty());
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].pad, 3);
    // The new packet number goes with an all-zero state, which releases both keys.
    imapSetGamepadState(2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(keys(), (Keys { "GamepadA.3:0", "GamepadLStickRight.3:0" }));
}

TEST_F(ImapGamepadTest, NativeModeFollowsTheEngineState)
{
    restingPad();
    ASSERT_EQ(ImapSetGamepadMode(1), 0);
    records();
    pads_->setPad(0, IMAP_PAD_BACK);
    tick();
    // In mapped mode the same button gives no key.
    EXPECT_EQ(keys(), (Keys { "GamepadBack:1" }));
    const auto sent = records();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, INP_MSG_GAMEPAD);
    // Switched off, the engine never runs native mode; mapping again restores it.
    imapSetState(IMAP_STATE_OFF);
    tick();
    EXPECT_EQ(imapCtx().gamepadMode, 0);
    imapSetState(IMAP_STATE_MAPPING);
    tick();
    // The mode was not requested again, so the engine remembers it while switched off and only
    // suspends it.
    EXPECT_EQ(imapCtx().gamepadMode, 1);
}

TEST_F(ImapGamepadTest, TheHostBackendOpensAndClosesWithoutPads)
{
    std::shared_ptr<ImapGamepadBackend> sdl = imapSdlGamepadBackend();
    ASSERT_EQ(sdl->loadXInput(), 0); // the start runs on a thread of its own
    // A result of 0 from loadXInput does not yet mean that the subsystem is there; this wait
    // settles it, and a host without one skips the rest.
    if (!imapSdlGamepadBackendWaitOpen())
        GTEST_SKIP() << "no SDL game-controller subsystem on this host";
    sdl->beginPoll();
    ImapGamepadState state;
    int connected = 0;
    for (int user = 0; user < 4; ++user)
        connected += sdl->xinputGetState(user, &state) == 0;
    int joysticks = 0;
    EXPECT_EQ(sdl->enumDevices([&](const ImapDinputInstance&) {
        ++joysticks;
        return true;
    }),
        0);
    // A connected pad is also listed as a joystick, so there can be more joysticks than pads but
    // not fewer.
    EXPECT_GE(joysticks, connected);
    // User indexes run from 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(sdl->xinputGetState(4, &state), kImapPadNotConnected);
    sdl->close();
    EXPECT_NE(sdl->enumDevices([](const ImapDinputInstance&) { return true; }), 0);
}

// Pads of both families on a stick-driven control type, once the engine loads that type: the
// stick puts a touch right of the joystick's centre, and unplugging the pad lets it go.
TEST_F(ImapGamepadTest, PadsOfBothFamiliesDriveADpad)
{
    // Asks the engine's own table of types, so the test skips in a build without this control and
    // does not fail on loading the scheme.
    const auto& rows = imapTypeRows();
    if (std::none_of(
            rows.begin(), rows.end(), [](const ImapTypeRow& row) { return row.type == IMAP_PRIM_DPAD; }))
        GTEST_SKIP() << "the Dpad control type is not in this build";
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Dpad", "GamepadStick": "LeftStick", "X": 20, "Y": 80},
                                  {"Type": "Dpad", "GamepadStick": "LeftStick.1", "X": 60, "Y": 80}])")),
        0);
    auto joystick = pads_->addJoystick("Flydigi 2.4G Android", 0x241004B4);
    enumerate();
    // A touch record is a flat array with x at 2 * slot and y right after it, and kImapLifted
    // marks a slot that is up. Coordinates run to 32767, so 20 percent is 6553.
    const auto heldRightOf = [](const imaptest::Touch& t, int32_t x) {
        for (int slot = 0; slot < 16; ++slot) {
            if (t[size_t(2 * slot)] != kImapLifted && t[size_t(2 * slot)] > x)
                return true;
        }
        return false;
    };
    pads_->setPad(0, 0, 20000, 0);
    joystick->state.lX = 20000;
    tick(30);
    const auto held = touches();
    ASSERT_FALSE(held.empty());
    EXPECT_TRUE(heldRightOf(held.back(), 20 * 32767 / 100));
    EXPECT_TRUE(heldRightOf(held.back(), 60 * 32767 / 100));
    // Both pads vanish with their sticks still pushed, so the touches can lift only because of the
    // disconnection.
    pads_->pads[0].reset();
    pads_->unplug(joystick);
    tick(60);
    const auto released = touches();
    ASSERT_FALSE(released.empty());
    EXPECT_EQ(released.back(), touchWith({}));
}

// A pad-state pad turns a Pan's view with its right stick while a joystick in the next slot aims
// a MOBA skill with its right stick and taps with its A button; letting go of the stick casts.
TEST_F(ImapGamepadTest, PadsOfBothFamiliesDriveAPanAMobaSkillAndAButton)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Pan", "KeyStartStop": "P", "GamepadStick": "RightStick"},
                                  {"Type": "MOBASkill", "GamepadStick": "RightStick.1", "Tweaks": 1,
                                   "X": 80, "Y": 60},
                                  {"Type": "Tap", "Key": "GamepadA.1", "X": 10, "Y": 10}])")),
        0);
    const auto& primitives = imapCtx().primitives;
    // Index 1 follows the order of the scheme above, where the skill is second. A different type
    // there gives a null pointer, caught by the next line.
    auto* skill = dynamic_cast<ImapMobaSkillPrimitive*>(primitives.at(1).get());
    ASSERT_NE(skill, nullptr);
    auto joystick = pads_->addJoystick("Wireless Controller", 0x09CC054C);
    enumerate();
    // Pad 0 is connected before it is used, which puts the joystick in slot 1, the one that the .1
    // bindings name.
    restingPad();
    press("P");
    touches();
    // Read after P has started the Pan, so that only the stick's movement counts.
    const int startX = imapCtx().pointerX;

    pads_->setPad(0, 0, 0, 0, 32767, 0);
    joystick->state.lZ = 32767;
    joystick->state.lRz = -32767; // up and to the right
    tick(3);
    EXPECT_GT(imapCtx().pointerX, startX + 40);
    EXPECT_EQ(skill->skillState, 6);
    // The aim starts from the skill's own point, 80 and 60 percent, and y grows downward, so up
    // and right means a larger x and a smaller y.
    EXPECT_GT(skill->aimX, 80);
    EXPECT_LT(skill->aimY, 60);
    EXPECT_FALSE(touches().empty());

    // Replacing the whole state lets go of the right stick and presses A in the same read.
    joystick->state = pressed({ 1 }); // A of this layout, sticks centred
    tick(2);
    EXPECT_NE(skill->skillState, 6);
    const auto held = touches();
    ASSERT_FALSE(held.empty());
    // Built for slot 0 only to get the coordinates. Other controls may hold slots too, so the loop
    // looks for this point in all 16.
    const Touch tap = touchAtPercent({ { 0, 10, 10 } });
    const auto& last = held.back();
    bool tapped = false;
    for (size_t slot = 0; slot < 16; ++slot)
        tapped |= last[2 * slot] == tap[0] && last[2 * slot + 1] == tap[1];
    EXPECT_TRUE(tapped);
}
