// The key-name table, its lookups both ways, and the parsers and small tables over key names.
#include "imap/key/ImapKeys.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include "xpl/Xerr.h"

namespace
{

// Builds one table of key names and answers every name and code lookup from it, next to small
// fixed tables for labels, OEM keys and native button codes. The fixed names and the generated
// gamepad names are sorted without regard to case, then indexed both ways: lowered name to code,
// and code to its first name. ImapParseKeyList and the character-key test go through the same
// lookup as ImapKeyNameToCode, so they accept the same spellings. The main table never changes
// once built, which lets readers share it without a lock and keep pointers into it.
struct KeyName {
    const char* name;
    int code;
};

// The keyboard, mouse and gesture names; the 96 gamepad names are generated below.
// clang-format off
constexpr KeyName kFixedNames[] = {
    {"Backspace", 8}, {"Tab", 9}, {"Clear", 12}, {"Enter", 13}, {"Return", 13}, {"Shift", 16},
    {"Ctrl", 17}, {"Alt", 18}, {"Pause", 19}, {"CapsLock", 20}, {"Kana", 21}, {"Hangeul", 21},
    {"Hangul", 21}, {"Junja", 23}, {"Final", 24}, {"Hanja", 25}, {"Kanji", 25}, {"Esc", 27},
    {"Convert", 28}, {"Nonconvert", 29}, {"Accept", 30}, {"Modechange", 31},
    {"Space", 32}, {"PgUp", 33}, {"PgDn", 34}, {"End", 35}, {"Home", 36}, {"Left", 37},
    {"Up", 38}, {"Right", 39}, {"Down", 40}, {"Select", 41}, {"Print", 42}, {"Execute", 43},
    {"Snapshot", 44}, {"Insert", 45}, {"Delete", 46}, {"Help", 47},
    {"0", 48}, {"1", 49}, {"2", 50}, {"3", 51}, {"4", 52}, {"5", 53}, {"6", 54}, {"7", 55},
    {"8", 56}, {"9", 57},
    {"A", 65}, {"B", 66}, {"C", 67}, {"D", 68}, {"E", 69}, {"F", 70}, {"G", 71}, {"H", 72},
    {"I", 73}, {"J", 74}, {"K", 75}, {"L", 76}, {"M", 77}, {"N", 78}, {"O", 79}, {"P", 80},
    {"Q", 81}, {"R", 82}, {"S", 83}, {"T", 84}, {"U", 85}, {"V", 86}, {"W", 87}, {"X", 88},
    {"Y", 89}, {"Z", 90},
    {"Lwin", 91}, {"Rwin", 92}, {"Apps", 93}, {"Sleep", 95},
    {"Num0", 96}, {"Num1", 97}, {"Num2", 98}, {"Num3", 99}, {"Num4", 100}, {"Num5", 101},
    {"Num6", 102}, {"Num7", 103}, {"Num8", 104}, {"Num9", 105},
    {"Mul", 106}, {"Add", 107}, {"Separator", 108}, {"Sub", 109}, {"Decimal", 110}, {"Div", 111},
    {"F1", 112}, {"F2", 113}, {"F3", 114}, {"F4", 115}, {"F5", 116}, {"F6", 117}, {"F7", 118},
    {"F8", 119}, {"F9", 120}, {"F10", 121}, {"F11", 122}, {"F12", 123}, {"F13", 124},
    {"F14", 125}, {"F15", 126}, {"F16", 127}, {"F17", 128}, {"F18", 129}, {"F19", 130},
    {"F20", 131}, {"F21", 132}, {"F22", 133}, {"F23", 134}, {"F24", 135},
    {"NumLock", 144}, {"ScrlLock", 145},
    {"LShift", 160}, {"RShift", 161}, {"LCtrl", 162}, {"RCtrl", 163}, {"LAlt", 164}, {"RAlt", 165},
    {"Oem1", 186}, {"OemPlus", 187}, {"OemComma", 188}, {"OemMinus", 189}, {"OemPeriod", 190},
    {"Oem2", 191}, {"OemQuestion", 191}, {"Oem3", 192}, {"OemTilde", 192}, {"Oem4", 219},
    {"OemOpenBrackets", 219}, {"Oem5", 220}, {"OemPipe", 220}, {"Oem6", 221},
    {"OemCloseBrackets", 221}, {"Oem7", 222}, {"OemQuotes", 222}, {"Oem8", 223},
    {"OemBackSlash", 226}, {"Oem102", 226},
    {"MouseLButton", 257}, {"MouseMButton", 258}, {"MouseRButton", 259}, {"MouseXButton1", 260},
    {"MouseXButton2", 261}, {"Shake", 262}, {"MouseWheelUp", 263}, {"MouseWheelDown", 264},
};
// clang-format on

// Control names in control-index order; the pad-0 name is "Gamepad" + control.
constexpr const char* kGamepadControls[kImapGamepadControls] = {
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
    "Start",
    "Back",
    "LeftThumb",
    "RightThumb",
    "LeftShoulder",
    "RightShoulder",
    "A",
    "B",
    "X",
    "Y",
    "LStickUp",
    "LStickDown",
    "LStickLeft",
    "LStickRight",
    "RStickUp",
    "RStickDown",
    "RStickLeft",
    "RStickRight",
    "LTrigger",
    "RTrigger",
};

constexpr int kFixedCount = int(sizeof kFixedNames / sizeof kFixedNames[0]);
constexpr int kNameCount = kFixedCount + 4 * kImapGamepadControls;
// 154 fixed names plus 4 times 24 gamepad names. Adding or dropping a name stops the build here
// until the number is adjusted, along with the count the header states.
static_assert(kNameCount == 250);

// Lowers ASCII letters only and ignores the locale, so the order and the lookups are the same on
// every host. The unsigned result makes bytes above 127 sort after the letters.
unsigned char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : static_cast<unsigned char>(c);
}

// Both names lowered byte by byte, then compared as unsigned bytes.
int compareNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        const unsigned char ca = lowered(*a);
        const unsigned char cb = lowered(*b);
        // The end of a string reads as 0 and so sorts before any character: "F1" against "F10"
        // gives 0 - 48, which puts "F1" first. Testing for 0 also ends the loop on equal names.
        if (ca != cb || ca == 0)
            return int(ca) - int(cb);
    }
}

// Owns its name because the pad names are composed at run time and have no literal to point to.
struct Entry {
    std::string name;
    int code;
};

// Lowered names are looked up as views, without building a string.
struct ViewHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<> this lets find take a view. It works
    // because the standard guarantees that a string and a view of the same characters hash alike.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

// The slots of first are positions in byName, so byName must not be sorted or changed after they
// are filled.
struct KeyTable {
    std::vector<Entry> byName; // case-insensitive order
    std::array<int16_t, kImapKeyGamepadLast + 1> first; // code -> index of its first name, or -1
    std::unordered_map<std::string, int, ViewHash, std::equal_to<>> codes; // lowered name -> code
};

KeyTable buildTable()
{
    KeyTable table;
    table.byName.reserve(kNameCount);
    for (const KeyName& k : kFixedNames)
        table.byName.push_back({ k.name, k.code });
    for (int pad = 0; pad < 4; ++pad) {
        for (int control = 0; control < kImapGamepadControls; ++control) {
            std::string name = std::string("Gamepad") + kGamepadControls[control];
            if (pad > 0)
                name += "." + std::to_string(pad);
            // Pad 2 with control 10 gives "GamepadA.2" and 266 + 48 + 10 = 324; pad 3 with control
            // 23 gives 361, the last code and the last slot of first. Reordering the control names
            // would therefore change the codes.
            table.byName.push_back({ name, kImapKeyGamepadFirst + kImapGamepadControls * pad + control });
        }
    }
    // Must come before the index loop: both imapKeyNameAt and the choice of a code's first name
    // rely on this order.
    std::sort(table.byName.begin(), table.byName.end(),
        [](const Entry& a, const Entry& b) { return compareNoCase(a.name.c_str(), b.name.c_str()) < 0; });
    table.first.fill(-1);
    table.codes.reserve(table.byName.size());
    for (size_t i = 0; i < table.byName.size(); ++i) {
        std::string lower = table.byName[i].name;
        for (char& c : lower)
            c = char(lowered(c));
        table.codes.emplace(std::move(lower), table.byName[i].code);
        int16_t& slot = table.first[size_t(table.byName[i].code)];
        // Names arrive in sorted order and the first one keeps the slot, so code 13 reads back as
        // "Enter" and not "Return", and 226 as "Oem102" and not "OemBackSlash". The other names
        // still resolve to the code through codes.
        if (slot < 0)
            slot = int16_t(i);
    }
    return table;
}

const KeyTable& keyTable()
{
    // A function-local static, so a static initializer elsewhere that asks for a name early still
    // finds the table built.
    static const KeyTable table = buildTable();
    return table;
}

// Built before main so no thread ever races the first use.
[[maybe_unused]] const KeyTable& kTableAtStart = keyTable();

// Longer than every name of the table.
constexpr size_t kLongestName = 32;

// Lowers the name into a stack buffer and looks that up, so a lookup allocates nothing. The name
// must not be null; ImapKeyNameToCode checks that for outside callers. -1 can stand for "not
// found" because no key code is negative.
int lookupCode(const char* name)
{
    char lower[kLongestName];
    size_t length = 0;
    for (; name[length]; ++length) {
        // Tested before the write, so the buffer cannot overflow: 32 characters still fit, and a
        // 33rd ends the search. The longest table names, such as "GamepadRightShoulder.3", have
        // 22.
        if (length == kLongestName)
            return -1;
        lower[length] = char(lowered(name[length]));
    }
    const auto& codes = keyTable().codes;
    const auto it = codes.find(std::string_view(lower, length));
    return it == codes.end() ? -1 : it->second;
}

int codeOf(const char* name)
{
    return lookupCode(name);
}

// Both ends are included, and both names must be in the table: an unknown first name would yield
// -1 and open the range downwards, an unknown last name would leave it empty for real codes.
bool inRange(ImapKeyCode code, const char* first, const char* last)
{
    return code >= codeOf(first) && code <= codeOf(last);
}

} // namespace

int ImapKeyNameToCode(const char* name, int* code)
{
    if (!name)
        return XERR_INVAL;
    const int found = lookupCode(name);
    if (found < 0)
        return XERR_INVAL;
    *code = found;
    return 0;
}

int ImapKeyCodeToName(int code, std::string& name)
{
    name.clear();
    const KeyTable& table = keyTable();
    // The range test has to come before the indexing. Codes inside the range can still lack a
    // name, such as 265 between the wheel and the gamepad controls.
    if (code < 0 || code > kImapKeyGamepadLast || table.first[size_t(code)] < 0)
        return -1;
    name = table.byName[size_t(table.first[size_t(code)])].name;
    return 0;
}

int imapKeyNameCount()
{
    return int(keyTable().byName.size());
}

void imapKeyNameAt(int index, const char** name, int* code)
{
    // An index outside the table, negative ones included, makes at() throw std::out_of_range. The
    // name pointer handed out stays valid for the rest of the run, as the table is never changed.
    const Entry& entry = keyTable().byName.at(size_t(index));
    *name = entry.name.c_str();
    *code = entry.code;
}

// Filled on the first call, so translators must be installed by then; a language change afterwards
// does not reach the labels. Start and Back have no entry, and a name with a pad suffix has to go
// through ImapSplitPadSuffix first.
const std::unordered_map<std::string, std::string>& ImapGamepadLabelTable()
{
    struct Label {
        const char* name;
        const char* label;
        bool translated;
    };
    // clang-format off
    static const Label kLabels[] = {
        { "GamepadDpadUp", "Up", false },
        { "GamepadDpadDown", "Down", false },
        { "GamepadDpadLeft", "Left", false },
        { "GamepadDpadRight", "Right", false },
        { "GamepadLTrigger", "LT", false },
        { "GamepadRTrigger", "RT", false },
        { "LeftStick", QT_TRANSLATE_NOOP("QObject", "Left stick"), true },
        { "RightStick", QT_TRANSLATE_NOOP("QObject", "Right stick"), true },
        { "GamepadX", "X", false },
        { "GamepadY", "Y", false },
        { "GamepadA", "A", false },
        { "GamepadB", "B", false },
        { "GamepadLeftShoulder", "LB", false },
        { "GamepadRightShoulder", "RB", false },
        { "GamepadLeftThumb", "L3", false },
        { "GamepadRightThumb", "R3", false },
        { "GamepadRStickUp", QT_TRANSLATE_NOOP("QObject", "RS Up"), true },
        { "GamepadRStickDown", QT_TRANSLATE_NOOP("QObject", "RS Down"), true },
        { "GamepadRStickLeft", QT_TRANSLATE_NOOP("QObject", "RS Left"), true },
        { "GamepadRStickRight", QT_TRANSLATE_NOOP("QObject", "RS Right"), true },
        { "GamepadLStickUp", QT_TRANSLATE_NOOP("QObject", "LS Up"), true },
        { "GamepadLStickDown", QT_TRANSLATE_NOOP("QObject", "LS Down"), true },
        { "GamepadLStickLeft", QT_TRANSLATE_NOOP("QObject", "LS Left"), true },
        { "GamepadLStickRight", QT_TRANSLATE_NOOP("QObject", "LS Right"), true },
    };
    // clang-format on
    static const std::unordered_map<std::string, std::string> table = [] {
        std::unordered_map<std::string, std::string> out;
        for (const Label& l : kLabels) {
            // QT_TRANSLATE_NOOP above only marks the text for extraction; the actual translation
            // happens here and needs the same "QObject" context.
            out[l.name] = l.translated ? QCoreApplication::translate("QObject", l.label).toStdString()
                                       : std::string(l.label);
        }
        return out;
    }();
    return table;
}

// Holds one name per code: aliases such as "OemTilde" for 192 resolve through ImapKeyNameToCode
// but are not found here.
const std::unordered_map<std::string, int>& ImapOemKeyTable()
{
    // clang-format off
    static const std::unordered_map<std::string, int> table = {
        {"Oem1", 186}, {"Oem2", 191}, {"Oem3", 192}, {"Oem4", 219}, {"Oem5", 220},
        {"Oem6", 221}, {"Oem7", 222}, {"Oem8", 223}, {"Oem102", 226}, {"OemPlus", 187},
        {"OemComma", 188}, {"OemMinus", 189}, {"OemPeriod", 190},
    };
    // clang-format on
    return table;
}

// "Ctrl + A" appends 17 and 65. Runs of separators count as one, and a text with nothing else
// returns 0 with nothing appended. Since "+" separates, the plus keys have to be written as
// "OemPlus" or "Add".
int ImapParseKeyList(const std::string& text, std::vector<ImapKeyCode>& codes)
{
    static const char kSeparators[] = "+ \t\n";
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(kSeparators, pos);
        if (start == std::string::npos)
            break;
        size_t end = text.find_first_of(kSeparators, start);
        if (end == std::string::npos)
            end = text.size();
        int code = 0;
        if (ImapKeyNameToCode(text.substr(start, end - start).c_str(), &code) != 0)
            return XERR_INVAL;
        codes.push_back(code);
        pos = end;
    }
    return 0;
}

int ImapParseAnalogName(const char* name, int* index)
{
    static const KeyName kBases[] = {
        { "LeftStick", 1 },
        { "RightStick", 5 },
        { "LeftTrigger", 9 },
        { "RightTrigger", 13 },
    };
    if (!name)
        return XERR_INVAL;
    // The base name ends at a point or an apostrophe, but only a point introduces a pad number;
    // whatever follows an apostrophe is ignored and the pad stays 0.
    const size_t baseLength = std::strcspn(name, ".'");
    if (baseLength == 0 || baseLength > 19)
        return XERR_INVAL;
    const std::string base(name, baseLength);
    int baseIndex = 0;
    for (const KeyName& b : kBases) {
        if (compareNoCase(base.c_str(), b.name) == 0)
            baseIndex = b.code;
    }
    if (baseIndex == 0)
        return XERR_INVAL;
    // A bare point or an unreadable number means pad 0; a number names pads 0-3 only.
    long pad = 0;
    if (name[baseLength] == '.') {
        const char* digits = name + baseLength + 1;
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so a leftover ERANGE
        // would get a good number refused.
        errno = 0;
        const long value = std::strtol(digits, &end, 10);
        // "LeftStick.x" has no digits and keeps pad 0, "LeftStick.2x" reads as pad 2, and
        // "LeftStick.4" is refused.
        if (end != digits) {
            if (errno == ERANGE || value < 0 || value > 3)
                return XERR_INVAL;
            pad = value;
        }
    }
    // Each base has four consecutive indexes, one per pad: "LeftStick.2" gives 1 + 2 = 3 and
    // "RightStick.3" gives 5 + 3 = 8.
    const int analog = baseIndex + int(pad);
    // Only sticks have the at-rest bookkeeping the stick-driven controls rely on.
    if (analog < 1 || analog > 8)
        return XERR_INVAL;
    *index = analog;
    return 0;
}

// "GamepadA.2" becomes "GamepadA" with pad 2. Without a point the pad is not written, so the
// caller sets it to 0 beforehand, as ImapSendNativeGamepadKey does.
void ImapSplitPadSuffix(std::string& name, int* pad)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return;
    *pad = std::atoi(name.c_str() + dot + 1);
    // Only after the number has been read, since erasing removes its digits.
    name.erase(dot);
}

// Names must match exactly, case included. The D-pad, triggers and stick directions are not
// buttons here and return XERR_INVAL; ImapSendNativeGamepadKey turns the D-pad into hat axis
// events before it asks.
int ImapGamepadKeyToNative(const char* name, int* code)
{
    static const std::unordered_map<std::string, int> kNative = {
        { "GamepadA", 304 },
        { "GamepadB", 305 },
        { "GamepadX", 307 },
        { "GamepadY", 308 },
        { "GamepadLeftShoulder", 310 },
        { "GamepadRightShoulder", 311 },
        { "GamepadBack", 314 },
        { "GamepadStart", 315 },
        { "GamepadLeftThumb", 317 },
        { "GamepadRightThumb", 318 },
    };
    if (!name)
        return XERR_INVAL;
    const auto it = kNative.find(name);
    if (it == kNative.end())
        return XERR_INVAL;
    *code = it->second;
    return 0;
}

// Both X buttons share one flag and differ only in mouseData. The other three buttons leave
// mouseData unwritten, so the caller has to initialize it.
void ImapMouseButtonToInputFlags(ImapKeyCode code, uint32_t* flags, uint32_t* mouseData)
{
    switch (code) {
    case kImapKeyMouseLButton:
        *flags = kImapMouseLeftUp;
        break;
    case kImapKeyMouseMButton:
        *flags = kImapMouseMiddleUp;
        break;
    case kImapKeyMouseRButton:
        *flags = kImapMouseRightUp;
        break;
    case kImapKeyMouseXButton1:
        *flags = kImapMouseXUp;
        *mouseData = kImapXButton1;
        break;
    case kImapKeyMouseXButton2:
        *flags = kImapMouseXUp;
        *mouseData = kImapXButton2;
        break;
    default:
        break;
    }
}

bool ImapIsCharacterKey(ImapKeyCode code)
{
    // The ranges run over codes, not names: "Oem1" to "Oem3" is 186 to 192 and so takes in
    // OemPlus, OemComma, OemMinus and OemPeriod. "Mul" to "Add" and "Sub" to "Div" are split to
    // leave out Separator, 108, which lies between them.
    return inRange(code, "A", "Z") || inRange(code, "0", "9") || inRange(code, "Num0", "Num9")
        || inRange(code, "Oem1", "Oem3") || inRange(code, "Oem4", "Oem8") || inRange(code, "Mul", "Add")
        || inRange(code, "Sub", "Div") || code == codeOf("Space");
}

bool ImapIsShortcutCharKey(ImapKeyCode code, bool ctrlHeld, bool altHeld)
{
    // Ctrl and Alt held together give false, so AltGr, which Windows reports as both on layouts
    // that have it, does not make a shortcut.
    return ctrlHeld != altHeld && ImapIsCharacterKey(code);
}
