// The key-name table both ways, its companion tables, and the parsers over key names.
// clang-format off
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "ImapTestSupport.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/key/ImapKeys.h"
#include "imap/key/ImapKeySend.h"

namespace {

// Every name of the table with its code.
const char kGoldenNames[] = R"(
Backspace 8  Tab 9  Clear 12  Enter 13  Return 13  Shift 16  Ctrl 17  Alt 18  Pause 19  CapsLock 20
Kana 21  Hangeul 21  Hangul 21  Junja 23  Final 24  Hanja 25  Kanji 25  Esc 27  Convert 28
Nonconvert 29  Accept 30  Modechange 31  Space 32  PgUp 33  PgDn 34  End 35  Home 36  Left 37  Up 38
Right 39  Down 40  Select 41  Print 42  Execute 43  Snapshot 44  Insert 45  Delete 46  Help 47
0 48  1 49  2 50  3 51  4 52  5 53  6 54  7 55  8 56  9 57
A 65  B 66  C 67  D 68  E 69  F 70  G 71  H 72  I 73  J 74  K 75  L 76  M 77  N 78  O 79  P 80  Q 81
R 82  S 83  T 84  U 85  V 86  W 87  X 88  Y 89  Z 90  Lwin 91  Rwin 92  Apps 93  Sleep 95
Num0 96  Num1 97  Num2 98  Num3 99  Num4 100  Num5 101  Num6 102  Num7 103  Num8 104  Num9 105
Mul 106  Add 107  Separator 108  Sub 109  Decimal 110  Div 111
F1 112  F2 113  F3 114  F4 115  F5 116  F6 117  F7 118  F8 119  F9 120  F10 121  F11 122  F12 123
F13 124  F14 125  F15 126  F16 127  F17 128  F18 129  F19 130  F20 131  F21 132  F22 133  F23 134
F24 135  NumLock 144  ScrlLock 145  LShift 160  RShift 161  LCtrl 162  RCtrl 163  LAlt 164  RAlt 165
Oem1 186  OemPlus 187  OemComma 188  OemMinus 189  OemPeriod 190  Oem2 191  OemQuestion 191  Oem3 192
OemTilde 192  Oem4 219  OemOpenBrackets 219  Oem5 220  OemPipe 220  Oem6 221  OemCloseBrackets 221
Oem7 222  OemQuotes 222  Oem8 223  OemBackSlash 226  Oem102 226
MouseLButton 257  MouseMButton 258  MouseRButton 259  MouseXButton1 260  MouseXButton2 261  Shake 262
MouseWheelUp 263  MouseWheelDown 264
GamepadDpadUp 266  GamepadDpadDown 267  GamepadDpadLeft 268  GamepadDpadRight 269  GamepadStart 270
GamepadBack 271  GamepadLeftThumb 272  GamepadRightThumb 273  GamepadLeftShoulder 274
GamepadRightShoulder 275  GamepadA 276  GamepadB 277  GamepadX 278  GamepadY 279  GamepadLStickUp 280
GamepadLStickDown 281  GamepadLStickLeft 282  GamepadLStickRight 283  GamepadRStickUp 284
GamepadRStickDown 285  GamepadRStickLeft 286  GamepadRStickRight 287  GamepadLTrigger 288
GamepadRTrigger 289
GamepadDpadUp.1 290  GamepadDpadDown.1 291  GamepadDpadLeft.1 292  GamepadDpadRight.1 293
GamepadStart.1 294  GamepadBack.1 295  GamepadLeftThumb.1 296  GamepadRightThumb.1 297
GamepadLeftShoulder.1 298  GamepadRightShoulder.1 299  GamepadA.1 300  GamepadB.1 301  GamepadX.1 302
GamepadY.1 303  GamepadLStickUp.1 304  GamepadLStickDown.1 305  GamepadLStickLeft.1 306
GamepadLStickRight.1 307  GamepadRStickUp.1 308  GamepadRStickDown.1 309  GamepadRStickLeft.1 310
GamepadRStickRight.1 311  GamepadLTrigger.1 312  GamepadRTrigger.1 313
GamepadDpadUp.2 314  GamepadDpadDown.2 315  GamepadDpadLeft.2 316  GamepadDpadRight.2 317
GamepadStart.2 318  GamepadBack.2 319  GamepadLeftThumb.2 320  GamepadRightThumb.2 321
GamepadLeftShoulder.2 322  GamepadRightShoulder.2 323  GamepadA.2 324  GamepadB.2 325  GamepadX.2 326
GamepadY.2 327  GamepadLStickUp.2 328  GamepadLStickDown.2 329  GamepadLStickLeft.2 330
GamepadLStickRight.2 331  GamepadRStickUp.2 332  GamepadRStickDown.2 333  GamepadRStickLeft.2 334
GamepadRStickRight.2 335  GamepadLTrigger.2 336  GamepadRTrigger.2 337
GamepadDpadUp.3 338  GamepadDpadDown.3 339  GamepadDpadLeft.3 340  GamepadDpadRight.3 341
GamepadStart.3 342  GamepadBack.3 343  GamepadLeftThumb.3 344  GamepadRightThumb.3 345
GamepadLeftShoulder.3 346  GamepadRightShoulder.3 347  GamepadA.3 348  GamepadB.3 349  GamepadX.3 350
GamepadY.3 351  GamepadLStickUp.3 352  GamepadLStickDown.3 353  GamepadLStickLeft.3 354
GamepadLStickRight.3 355  GamepadRStickUp.3 356  GamepadRStickDown.3 357  GamepadRStickLeft.3 358
GamepadRStickRight.3 359  GamepadLTrigger.3 360  GamepadRTrigger.3 361
)";

// The scan code the guest receives for every keyboard key name (0: the key sends nothing);
// E0xx marks the extended keys.
const char kGoldenScanCodes[] = R"(
Backspace 0E  Tab 0F  Clear 4C  Enter 1C  Shift 2A  Ctrl 1D  Alt 38  Pause 45  CapsLock 3A  Kana 0
Junja 0  Final 0  Hanja 0  Esc 01  Convert 0  Nonconvert 0  Accept 0  Modechange 0  Space 39
PgUp E049  PgDn E051  End E04F  Home E047  Left E04B  Up E048  Right E04D  Down E050  Select 0
Print 0  Execute 0  Snapshot 54  Insert 52  Delete 53  Help 0
0 0B  1 02  2 03  3 04  4 05  5 06  6 07  7 08  8 09  9 0A
A 1E  B 30  C 2E  D 20  E 12  F 21  G 22  H 23  I 17  J 24  K 25  L 26  M 32  N 31  O 18  P 19  Q 10
R 13  S 1F  T 14  U 16  V 2F  W 11  X 2D  Y 15  Z 2C  Lwin E05B  Rwin E05C  Apps E05D  Sleep 5F
Num0 52  Num1 4F  Num2 50  Num3 51  Num4 4B  Num5 4C  Num6 4D  Num7 47  Num8 48  Num9 49  Mul 37
Add 4E  Separator 0  Sub 4A  Decimal 53  Div 35
F1 3B  F2 3C  F3 3D  F4 3E  F5 3F  F6 40  F7 41  F8 42  F9 43  F10 44  F11 57  F12 58  F13 64  F14 65
F15 66  F16 67  F17 68  F18 69  F19 6A  F20 6B  F21 6C  F22 6D  F23 6E  F24 76
NumLock 45  ScrlLock 46  LShift 2A  RShift 36  LCtrl 1D  RCtrl 1D  LAlt 38  RAlt 38
Oem1 27  OemPlus 0D  OemComma 33  OemMinus 0C  OemPeriod 34  Oem2 35  Oem3 29  Oem4 1A  Oem5 2B
Oem6 1B  Oem7 28  Oem8 0  Oem102 56
)";

// Tokens are read two at a time and any run of blanks or line breaks separates them, so the layout
// of the tables does not matter. The name stays text, which lets the digit keys work: "0 48" gives
// the name "0" and the value 48. Order and repeated values are kept, so aliases such as Enter 13
// and Return 13 both come out. The base is 10 for the name table and 16 for the scan codes, where
// "E049" becomes 0xE049.
std::vector<std::pair<std::string, int>> parsePairs(const char* text, int base)
{
    std::vector<std::pair<std::string, int>> out;
    std::istringstream in(text);
    std::string name, value;
    // Both reads must succeed, so a last name without a value would be dropped silently; the count
    // checks in the tests are what would show it.
    while (in >> name >> value)
        out.emplace_back(name, std::stoi(value, nullptr, base));
    return out;
}

// The name is taken by value, so the caller's golden spelling stays as it was and can still be
// used in messages.
std::string withCase(std::string name, bool upper)
{
    // The cast to unsigned char is needed because toupper and tolower are undefined for negative
    // char values.
    for (char& c : name)
        c = char(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

// Equal counts together with every golden name being found in the table mean that the table can
// hold no extra name, as long as the golden names are distinct. A key added to the table therefore
// needs a golden entry and a new count here.
TEST(ImapKeys, EveryNameFindsItsCodeInAnyLetterCase)
{
    const auto golden = parsePairs(kGoldenNames, 10);
    ASSERT_EQ(golden.size(), 250u);
    ASSERT_EQ(imapKeyNameCount(), 250);
    std::set<std::string> tableNames;
    // Only the names are collected from the table walk; the codes are checked below through the
    // lookup by name.
    for (int i = 0; i < imapKeyNameCount(); ++i) {
        const char* name = nullptr;
        int code = 0;
        imapKeyNameAt(i, &name, &code);
        tableNames.insert(name);
    }
    for (const auto& [name, code] : golden) {
        EXPECT_TRUE(tableNames.count(name)) << name;
        // Each name is tried as written, in lower case and in upper case, for example GamepadA.1,
        // gamepada.1 and GAMEPADA.1, and all three must give 300.
        for (const std::string& spelling : {name, withCase(name, false), withCase(name, true)}) {
            // No key has the code -7, so a lookup that reports success without writing its result
            // fails the comparison below.
            int found = -7;
            EXPECT_EQ(ImapKeyNameToCode(spelling.c_str(), &found), 0) << spelling;
            EXPECT_EQ(found, code) << spelling;
        }
    }
}

// Several names may share a code, but the way back must always pick the same one. Code 13 belongs
// to Enter and Return and gives Enter; code 226 belongs to OemBackSlash and Oem102 and gives
// Oem102, since digits sort before letters.
TEST(ImapKeys, ReverseLookupGivesTheAlphabeticallyFirstAlias)
{
    // Only the codes with more than one name are listed. Any other code must come back as the very
    // name it was looked up from, letter case included.
    const std::map<int, std::string> aliases = {
        {13, "Enter"}, {21, "Hangeul"}, {25, "Hanja"}, {191, "Oem2"}, {192, "Oem3"},
        {219, "Oem4"}, {220, "Oem5"}, {221, "Oem6"}, {222, "Oem7"}, {226, "Oem102"},
    };
    std::set<int> named;
    // An aliased code is visited once for each of its names and must give the same answer each
    // time.
    for (const auto& [name, code] : parsePairs(kGoldenNames, 10)) {
        named.insert(code);
        std::string back;
        ASSERT_EQ(ImapKeyCodeToName(code, back), 0) << name;
        EXPECT_EQ(back, aliases.count(code) ? aliases.at(code) : name);
        // The name that came back must lead to the same code again, so a code turned into text and
        // read back is not changed.
        int again = 0;
        EXPECT_EQ(ImapKeyNameToCode(back.c_str(), &again), 0);
        EXPECT_EQ(again, code);
    }
    // These codes have no name: values outside the range on both sides, and gaps within it, such
    // as 265 between MouseWheelDown 264 and GamepadDpadUp 266, or 362 just past the last pad key.
    for (int code : {-1, 0, 7, 10, 11, 14, 15, 22, 26, 58, 64, 94, 136, 143, 146, 159, 166, 185, 193, 218, 224, 225,
                     227, 256, 265, 362, 100000}) {
        // A failed lookup must empty the string, not leave the old text. This differs from the
        // lookup by name, which leaves its output alone on failure.
        std::string back = "stale";
        EXPECT_EQ(ImapKeyCodeToName(code, back), -1) << code;
        EXPECT_TRUE(back.empty());
        // Guards the list itself: a code that later gets a golden name has to be taken out of it.
        EXPECT_FALSE(named.count(code)) << code;
    }
}

// The lookup takes one exact name: it trims no blanks, splits no combination and accepts no
// partial name. Pad suffixes run from .1 to .3, and the first pad has none, so GamepadA.0 is
// refused just like GamepadA.4.
TEST(ImapKeys, NamesOutsideTheTableAreRefusedAndLeaveTheCode)
{
    for (const char* name : {"PgDown", " Ctrl", "Ctrl ", "GamepadA.4", "GamepadA.0", "GamepadA.", "", "Ctrl+A",
                             "MouseWheel", "Gamepad"}) {
        int code = -7;
        EXPECT_EQ(ImapKeyNameToCode(name, &code), 22) << '"' << name << '"';
        EXPECT_EQ(code, -7);
    }
    // A null name is refused with the same result as an unknown one.
    int code = 0;
    EXPECT_EQ(ImapKeyNameToCode(nullptr, &code), 22);
}

// Unlike the lookup by name, both companion tables are searched with the exact letter case.
TEST(ImapKeys, GamepadLabelsAndOemCodes)
{
    const auto& labels = ImapGamepadLabelTable();
    EXPECT_EQ(labels.size(), 24u);
    // LeftStick and RightStick have labels although they are not in the key-name table; they are
    // names for ImapParseAnalogName.
    const std::map<std::string, std::string> some = {
        {"GamepadDpadUp", "Up"}, {"GamepadLTrigger", "LT"}, {"LeftStick", "Left stick"},
        {"RightStick", "Right stick"}, {"GamepadLeftShoulder", "LB"}, {"GamepadRightThumb", "R3"},
        {"GamepadRStickLeft", "RS Left"}, {"GamepadLStickDown", "LS Down"},
    };
    for (const auto& [name, label] : some)
        EXPECT_EQ(labels.at(name), label) << name;
    // The labels carry no pad suffix, so a name like GamepadA.1 must lose its suffix before it is
    // looked up here.
    for (const char* missing : {"GamepadStart", "GamepadBack", "GamepadA.1", "gamepada"})
        EXPECT_FALSE(labels.count(missing)) << missing;

    const auto& oem = ImapOemKeyTable();
    EXPECT_EQ(oem.size(), 13u);
    // Every entry must agree with the main key table, so the two cannot drift apart.
    for (const auto& [name, vk] : oem) {
        int code = 0;
        ASSERT_EQ(ImapKeyNameToCode(name.c_str(), &code), 0) << name;
        EXPECT_EQ(code, vk) << name;
    }
    EXPECT_FALSE(oem.count("oem1"));
}

// Empty items between separators are skipped, so "Ctrl++A" gives the same two codes as "Ctrl+A",
// and an empty text or a lone plus is a valid empty list. Codes keep the order of the text: "Shift
// + Tab" gives 16 and then 9.
TEST(ImapKeys, KeyListsSplitAtPlusBlanksTabsAndNewlines)
{
    struct Case {
        const char* text;
        int result;
        std::vector<ImapKeyCode> codes;
    };
    // Parsing stops at the first unknown name but keeps what was read before it: "Ctrl+Foo" fails
    // with 17 in the list, "Foo+Ctrl" fails with nothing. A caller must check the result and not
    // judge by the list.
    const Case cases[] = {
        {"Ctrl+A", 0, {17, 65}},
        {"Ctrl A", 0, {17, 65}},
        {"Ctrl++A", 0, {17, 65}},
        {"Shift + Tab", 0, {16, 9}},
        {" \tCtrl\n+a+ ", 0, {17, 65}},
        {"", 0, {}},
        {"+", 0, {}},
        {"Ctrl+Foo", 22, {17}},
        {"Foo+Ctrl", 22, {}},
        {"GamepadA.1+GamepadB.1", 0, {300, 301}},
    };
    for (const Case& c : cases) {
        std::vector<ImapKeyCode> codes;
        EXPECT_EQ(ImapParseKeyList(c.text, codes), c.result) << c.text;
        EXPECT_EQ(codes, c.codes) << c.text;
    }
}

// The index is 1 plus the pad number for the left stick and 5 plus the pad number for the right
// one, so RIGHTSTICK.3 gives 5 + 3 = 8. Triggers are refused here.
TEST(ImapKeys, AnalogNamesAcceptSticksOfPadsZeroToThree)
{
    struct Case {
        const char* name;
        int result;
        int index;
    };
    // A suffix without a number counts as pad 0, so "LeftStick." and "LeftStick.x" both give 1,
    // whereas the key-name lookup refuses "GamepadA.". A number outside 0 to 3 is refused,
    // including one too long for a 64-bit integer, which must not wrap into the valid range.
    const Case cases[] = {
        {"LeftStick", 0, 1}, {"leftstick.1", 0, 2}, {"LeftStick.2", 0, 3}, {"RightStick", 0, 5},
        {"RIGHTSTICK.3", 0, 8}, {"LeftStick.", 0, 1}, {"LeftStick.x", 0, 1}, {"LeftStick'2", 0, 1},
        {"LeftStick.4", 22, -7}, {"LeftStick.-1", 22, -7}, {"LeftStick.99999999999999999999", 22, -7},
        {"LeftTrigger", 22, -7}, {"RightTrigger.3", 22, -7}, {"MiddleStick", 22, -7},
        {"AAAAAAAAAAAAAAAAAAAAAA", 22, -7}, {"", 22, -7}, {".1", 22, -7},
    };
    for (const Case& c : cases) {
        // A refused name must leave this starting value in place.
        int index = -7;
        EXPECT_EQ(ImapParseAnalogName(c.name, &index), c.result) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

TEST(ImapKeys, PadSuffixNativeCodesMouseFlagsAndCharacterKeys)
{
    std::string name = "GamepadA.2";
    int pad = 0;
    ImapSplitPadSuffix(name, &pad);
    EXPECT_EQ(name, "GamepadA");
    EXPECT_EQ(pad, 2);
    // A name without a suffix leaves the pad number as it was, here 9, so the caller has to set
    // its default before the call.
    name = "GamepadB";
    pad = 9;
    ImapSplitPadSuffix(name, &pad);
    EXPECT_EQ(name, "GamepadB");
    EXPECT_EQ(pad, 9);

    const std::map<std::string, int> native = {
        {"GamepadA", 304}, {"GamepadB", 305}, {"GamepadX", 307}, {"GamepadY", 308},
        {"GamepadLeftShoulder", 310}, {"GamepadRightShoulder", 311}, {"GamepadBack", 314},
        {"GamepadStart", 315}, {"GamepadLeftThumb", 317}, {"GamepadRightThumb", 318},
    };
    for (const auto& [n, c] : native) {
        int out = 0;
        EXPECT_EQ(ImapGamepadKeyToNative(n.c_str(), &out), 0);
        EXPECT_EQ(out, c) << n;
    }
    // A pad key without a native code and a name in the wrong letter case are both refused, and
    // the output keeps its value.
    int out = -7;
    EXPECT_EQ(ImapGamepadKeyToNative("GamepadDpadUp", &out), 22);
    EXPECT_EQ(ImapGamepadKeyToNative("gamepada", &out), 22);
    EXPECT_EQ(out, -7);

    struct Flags {
        int code;
        uint32_t flags;
        uint32_t data;
    };
    // The two extra mouse buttons, 260 and 261, share the flag 256 and differ only in the data, 1
    // or 2. The other three buttons set the flags and leave the data at 99. Key 65 is no mouse
    // button, so both values stay as they were.
    for (const Flags& f : {Flags{257, 4, 99}, Flags{258, 64, 99}, Flags{259, 16, 99}, Flags{260, 256, 1},
                           Flags{261, 256, 2}, Flags{65, 77, 99}}) {
        uint32_t flags = 77;
        uint32_t data = 99;
        ImapMouseButtonToInputFlags(f.code, &flags, &data);
        EXPECT_EQ(flags, f.flags) << f.code;
        EXPECT_EQ(data, f.data) << f.code;
    }

    // The sweep runs past the last named code, 361, and the whole set is compared, so a key
    // wrongly counted as a character shows up as well as a missing one.
    std::set<int> characters;
    for (int c = 0; c < 400; ++c) {
        if (ImapIsCharacterKey(c))
            characters.insert(c);
    }
    std::set<int> expected = {32, 106, 107};
    for (int c = 48; c <= 57; ++c)
        expected.insert(c);
    for (int c = 65; c <= 90; ++c)
        expected.insert(c);
    for (int c = 96; c <= 105; ++c)
        expected.insert(c);
    // The range starts at 109 because Separator, 108, does not count as a character key, although
    // its neighbours do.
    for (int c = 109; c <= 111; ++c)
        expected.insert(c);
    for (int c = 186; c <= 192; ++c)
        expected.insert(c);
    // Oem8, 223, is included, while Oem102, 226, is not.
    for (int c = 219; c <= 223; ++c)
        expected.insert(c);
    EXPECT_EQ(characters, expected);
    // Exactly one of the two flags must be set, and the key must be a character key: 65 passes
    // with either flag alone and fails with both or none, while Enter, 13, fails even with one.
    EXPECT_TRUE(ImapIsShortcutCharKey(65, true, false));
    EXPECT_TRUE(ImapIsShortcutCharKey(65, false, true));
    EXPECT_FALSE(ImapIsShortcutCharKey(65, true, true));
    EXPECT_FALSE(ImapIsShortcutCharKey(65, false, false));
    EXPECT_FALSE(ImapIsShortcutCharKey(13, true, false));
}

using ImapScanCodes = imaptest::ImapTest;

// Every keyboard key name pressed and released in pass-through reaches the guest as the
// golden scan-code bytes: E0 first for extended keys, 0x80 added on release.
TEST_F(ImapScanCodes, EveryKeyboardKeyReachesTheGuestAsItsGoldenBytes)
{
    // This has to come before the first key, since the expected bytes are those of pass-through.
    imapSetState(4);
    // Left and right modifiers go out as the plain modifier.
    const std::map<std::string, int> folded = {
        {"LShift", 0x2A}, {"RShift", 0x2A}, {"LCtrl", 0x1D}, {"RCtrl", 0x1D}, {"LAlt", 0x38}, {"RAlt", 0x38},
    };
    // Collects the bytes of all keys in the order they are pressed, to be compared with the
    // guest's stream in one go at the end.
    std::vector<int> expected;
    int named = 0;
    for (const auto& [name, golden] : parsePairs(kGoldenScanCodes, 16)) {
        ++named;
        // The this-> is needed because the new local variable is already in scope in its own
        // initializer and hides the fixture's method of the same name.
        const int code = this->code(name.c_str());
        // The conversion itself does not fold the modifiers: RShift gives 0x36 here, yet 0x2A is
        // what the guest receives.
        EXPECT_EQ(ImapVkToScanCode(code), golden) << name;
        imapHandleKey(code, 1);
        imapHandleKey(code, 0);
        const int scan = folded.count(name) ? folded.at(name) : golden;
        // The key was still pressed and released above; with no expected bytes added, anything it
        // sent would upset the final comparison.
        if (scan == 0)
            continue;
        // One press and one release per key. A, 0x1E, gives 1E and 9E; PgUp, 0xE049, gives E0 49
        // and then E0 C9, so the prefix is repeated on release and never gets the 0x80 itself.
        for (bool release : {false, true}) {
            if (scan > 0xFF)
                expected.push_back(scan >> 8);
            expected.push_back((scan & 0xFF) | (release ? 0x80 : 0));
        }
    }
    // Every keyboard code with a name is covered (aliases once).
    EXPECT_EQ(named, 135);
    EXPECT_EQ(scanCodes(), expected);
}
