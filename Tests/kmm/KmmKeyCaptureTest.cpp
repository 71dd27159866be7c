// Key capture for the editor and key display names: keyboard combinations, gamepad
// combinations, the gamepad connection, and what stored key texts show.
#include <QCoreApplication>
#include <QVariant>

#include <map>

#include "KmmTestSupport.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/model/KmmControls.h"
#include "kmm/model/KmmFields.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// The UI module's key indices the tests press.
constexpr int kUndefined = 0;
constexpr int kShift = 5;
constexpr int kCtrl = 6;
constexpr int kAlt = 7;
constexpr int kEsc = 14;
constexpr int kKeyA = 45;
constexpr int kKeyB = 46;

// Given to kmmSetKeyNameSource, so the combination texts below are built from these names. An
// index outside the map gives "?", which makes an unexpected key show up in a failing comparison
// instead of vanishing.
std::string keyName(int index)
{
    static const std::map<int, std::string> names = { { kUndefined, "Undefined" }, { kShift, "Shift" },
        { kCtrl, "Ctrl" }, { kAlt, "Alt" }, { kEsc, "Esc" }, { kKeyA, "A" }, { kKeyB, "B" } };
    const auto it = names.find(index);
    return it == names.end() ? "?" : it->second;
}

// Global because the combination hook is a plain function without a context argument. It outlives
// each test, so SetUp empties it, and the gamepad test also empties it before every step.
std::vector<QString> g_combos;
void recordCombo(const QString& combo)
{
    g_combos.push_back(combo);
}

// The side bar's QML function as the player window offers it.
class Sidebar : public QObject
{
    Q_OBJECT
public:
    // The argument of each call in order, so a test can check both how often the function ran and
    // with what state. The parameter is a QVariant because that is how an untyped QML function
    // appears to the meta-object system.
    std::vector<QVariant> calls;
    Q_INVOKABLE void fToggleGamepadControlsState(const QVariant& on) { calls.push_back(on); }
};

class KmmKeyCapture : public kmmtest::KmmTest
{
protected:
    void SetUp() override
    {
        KmmTest::SetUp();
        kmmSetKeyNameSource(keyName);
        kmmSetGamepadComboHook(recordCombo);
        g_combos.clear();
    }
};

} // namespace

// Each case is a sequence of key events with the text expected after every one. The held list is
// longer than what is shown: with Ctrl, Shift and A down the text is "Shift + A", and when A goes
// up Ctrl returns as "Ctrl + Shift". A key pressed with the Windows key held is not remembered
// either, so A and then B gives "B", not "A + B".
TEST_F(KmmKeyCapture, KeyboardCombinationsNameTheLastTwoHeldKeys)
{
    // The win flag matters only for a key going down, since kmmOnKeyUp takes just the index.
    struct Step {
        bool down;
        int key;
        bool win;
        const char* combo;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // clang-format off
    const Case cases[] = {
        { "Ctrl then A", { { true, kCtrl, false, "Ctrl" }, { true, kKeyA, false, "Ctrl + A" } } },
        { "only the last two",
            { { true, kCtrl, false, "Ctrl" }, { true, kShift, false, "Ctrl + Shift" },
                { true, kKeyA, false, "Shift + A" }, { false, kKeyA, false, "Ctrl + Shift" },
                { false, kCtrl, false, "Shift" }, { false, kShift, false, "" } } },
        { "Esc and Undefined add nothing",
            { { true, kEsc, false, "" }, { true, kUndefined, false, "" }, { true, kAlt, false, "Alt" } } },
        { "Windows key held", { { true, kKeyA, true, "" }, { true, kKeyB, false, "B" } } },
        { "auto-repeat adds once",
            { { true, kKeyA, false, "A" }, { true, kKeyA, false, "A" }, { true, kKeyB, false, "A + B" },
                { true, kKeyA, false, "A + B" } } },
        { "a key not held goes up", { { true, kKeyA, false, "A" }, { false, kKeyB, false, "A" } } },
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cases such as "Ctrl then A" end with keys still held. Without this they would stay in
        // the list and show in the next case's texts.
        kmmClearPressedKeys();
        kmmSetEditing(true);
        for (const Step& s : c.steps) {
            // Both handlers return false even while they capture. The four flags before win stay
            // false even after kCtrl went down, so the expected texts come from the order of the
            // key indices alone.
            EXPECT_FALSE(s.down ? kmmOnKeyDown(s.key, false, false, false, false, s.win) : kmmOnKeyUp(s.key))
                << c.what;
            EXPECT_EQ(kmmGetCurrentCombo().toStdString(), s.combo) << c.what << " after " << keyName(s.key);
        }
    }
}

// The three calls are gated differently: key-downs and key-ups have no effect while editing is
// off, but kmmClearPressedKeys empties the list in that state too.
TEST_F(KmmKeyCapture, KeysAreOnlyCapturedWhileEditing)
{
    kmmSetEditing(false);
    EXPECT_FALSE(kmmOnKeyDown(kKeyA, false, false, false, false, false));
    EXPECT_EQ(kmmGetCurrentCombo(), "");
    kmmSetEditing(true);
    kmmOnKeyDown(kKeyA, false, false, false, false, false);
    // Switching off keeps the list, and key-ups while off leave it alone.
    kmmSetEditing(false);
    kmmOnKeyUp(kKeyA);
    EXPECT_EQ(kmmGetCurrentCombo(), "A");
    // Losing focus forgets it.
    kmmClearPressedKeys();
    EXPECT_EQ(kmmGetCurrentCombo(), "");
}

TEST_F(KmmKeyCapture, DisplayNames)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // Names are split at "+" with or without spaces and joined again with " + ", and empty parts
    // vanish, so "++" shows nothing. The ".1" or ".2" ending is dropped for gamepad names only:
    // "GamepadA.2" shows "A" but "X.1" stays whole. Matching is case-sensitive, so "oem1" and
    // other unknown names are shown as stored.
    const Case cases[] = {
        { "Ctrl+Oem2", "Ctrl + /" },
        { "GamepadLeftShoulder.1 + GamepadA.1", "LB + A" },
        { "++", "" },
        { "Oem1", ";" },
        { "Oem3", "`" },
        { "OemPlus+OemMinus", "= + -" },
        { "OemComma + OemPeriod", ", + ." },
        { "Oem4+Oem5+Oem6+Oem7", "[ + \\ + ] + '" },
        { "Oem102", "<" },
        { "Oem8", "" },
        { "OemBackSlash", "OemBackSlash" },
        { "oem1", "oem1" },
        { "GamepadA.2", "A" },
        { "GamepadLStickUp.1", "LS Up" },
        { "GamepadDpadLeft", "Left" },
        { "LeftStick", "Left stick" },
        { "Space", "Space" },
        { "MouseLButton", "MouseLButton" },
        { "A", "A" },
        { "X.1", "X.1" },
    };
    // The expected Oem characters hold for this layout only, so a layout that cannot be selected
    // ends the test here instead of failing row after row.
    ASSERT_EQ(xkbdSelectLayout("us"), 0);
    for (const Case& c : cases)
        EXPECT_EQ(kmmGetKeyList(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.text;

    // The user's layout decides the characters, read at every call: a dead key shows its
    // spacing form.
    ASSERT_EQ(xkbdSelectLayout("de"), 0);
    // The same names gave ' and ; under the "us" layout. Seeing the German letters now shows that
    // no earlier answer is reused after a layout change.
    EXPECT_EQ(kmmGetKeyList("Ctrl+Oem7+Oem1").toStdString(), "Ctrl + \u00E4 + \u00F6");
    EXPECT_EQ(kmmKeyToUnicodeKey("Oem3"), "^");
    EXPECT_EQ(kmmKeyToUnicodeKey("OemMinus"), "\u00DF");
    EXPECT_EQ(kmmKeyToUnicodeKey("GamepadA"), "A");
}

// The steps share one held list and must run in this order. Start and Back report nothing and are
// not held either: the next report names GamepadLeftShoulder alone. Pressing Y while the shoulder
// button and X are held reports only the last two. The final release of GamepadB finds nothing
// held and so reports nothing.
TEST_F(KmmKeyCapture, GamepadCombinationsGoToTheEditor)
{
    struct Step {
        const char* button;
        int pressed;
        std::vector<QString> reported; // what this step reports
    };
    // clang-format off
    const Step steps[] = {
        { "GamepadLeftShoulder", 1, { "GamepadLeftShoulder" } },
        { "GamepadA", 1, { "GamepadLeftShoulder + GamepadA" } },
        { "GamepadA", 0, {} },
        { "GamepadStart", 1, {} },
        { "GamepadBack", 1, {} },
        // A release of a button not held reports the combination again; so does a second press.
        { "GamepadB", 0, { "GamepadLeftShoulder" } },
        { "GamepadLeftShoulder", 1, { "GamepadLeftShoulder" } },
        { "GamepadX", 1, { "GamepadLeftShoulder + GamepadX" } },
        { "GamepadY", 1, { "GamepadX + GamepadY" } },
        { "GamepadLeftShoulder", 0, {} },
        { "GamepadX", 0, {} },
        { "GamepadY", 0, {} },
        { "GamepadB", 0, {} },
    };
    // clang-format on
    for (const Step& s : steps) {
        // Leaves only this step's reports for the comparison, so an empty expected list means the
        // step has to stay silent.
        g_combos.clear();
        kmmOnGamepadKey(s.button, s.pressed);
        EXPECT_EQ(g_combos, s.reported) << s.button << " " << s.pressed;
    }
}

TEST_F(KmmKeyCapture, AGamepadDisconnectSwitchesTheSidebarBackOnce)
{
    // Declared parent first, so the children are destroyed first and detach themselves. In the
    // other order a parent would try to delete a child that lives on the stack.
    QObject root;
    QObject panel(&root);
    Sidebar sidebar;
    sidebar.setParent(&panel);
    sidebar.setObjectName("sidebar");
    kmmInit(&root, {});
    // Only a change from connected to disconnected counts. The six states hold two of those, at
    // the second and the sixth; the repeated false and the repeated true add nothing.
    for (bool connected : { true, false, false, true, true, false })
        kmmOnGamepadConnectionChanged(connected);
    // Delivers posted events before counting, so calls that were queued rather than made at once
    // are included.
    QCoreApplication::processEvents();
    ASSERT_EQ(sidebar.calls.size(), 2u);
    EXPECT_EQ(sidebar.calls[0], QVariant(false));
    EXPECT_FALSE(kmmIsGamepadConnected());

    // Without a side bar the state is still kept.
    sidebar.setObjectName("other");
    // The renamed object still exists, so a count that stays at 2 shows the side bar is found by
    // its name.
    kmmOnGamepadConnectionChanged(true);
    kmmOnGamepadConnectionChanged(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(sidebar.calls.size(), 2u);
    EXPECT_FALSE(kmmIsGamepadConnected());
}

// The answer depends on type and key together: "KeyIn" takes one key in an alias but not in a
// zoom. The first letter's case makes no difference for "KeyModifier", and an "_alt1" ending keeps
// the rule of the key it belongs to.
TEST_F(KmmKeyCapture, BindingsTheEngineReadsAsOneKey)
{
    struct Case {
        int type;
        const char* key;
        bool one;
    };
    // clang-format off
    const Case cases[] = {
        { KMM_CONTROL_ZOOM, "KeyModifier", true },
        { KMM_CONTROL_ZOOM, "keyModifier", true },
        { KMM_CONTROL_ZOOM, "KeyModifier_alt1", true },
        { KMM_CONTROL_ZOOM, "KeyIn", false },
        { KMM_CONTROL_MOUSE_ZOOM, "KeyModifier", true },
        { KMM_CONTROL_DPAD, "keySpeedModifier1", true },
        { KMM_CONTROL_DPAD, "KeySpeedModifier2", true },
        { KMM_CONTROL_DPAD, "keyUp", false },
        { KMM_CONTROL_ALIAS, "KeyIn", true },
        { KMM_CONTROL_ALIAS, "KeyOut", true },
        { KMM_CONTROL_STATE, "Key", true },
        { KMM_CONTROL_TAP, "key", false },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(kmmBindingTakesOneKey(c.type, c.key), c.one) << kmmControlTypeName(c.type) << "." << c.key;

    // A combination is cut down to the part after its last " + ". A single key and an empty text
    // come back unchanged.
    for (const auto& [combo, last] : std::vector<std::pair<QString, QString>> { { "Ctrl + A", "A" },
             { "A", "A" }, { "", "" }, { "GamepadLeftShoulder + GamepadA", "GamepadA" } })
        EXPECT_EQ(kmmLastKeyOf(combo), last) << combo.toStdString();
}

#include "KmmKeyCaptureTest.moc"
