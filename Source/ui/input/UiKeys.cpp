// The UI's key vocabulary: 129 key indices with canonical, translated and layout names, and
// the key index of each Windows virtual key.
#include <QCoreApplication>

#include <algorithm>
#include <iterator>

#include "ui/UiLibState.h"
#include "xpl/Xlog.h"
#include "xpl/kbd/Xkbd.h"

// Fills the shared key tables in UiLibState and answers lookups on them by key index, name or
// virtual key. uiBuildKeyTables must run first: it copies the canonical names, translates the
// display names and expands the virtual-key ranges. After a language change, uiRetranslateKeyNames
// alone refreshes the translated texts. Display lookups choose between the canonical name, its
// translation and the text of the current keyboard layout. Index 0 doubles as the "no such key"
// answer.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// Stays in the display table for keys without a translation, so display lookups have to test
// isTranslated before reading that table.
constexpr const char* kUninitialized = "UNINITIALIZED";

// Canonical names by key index.
// clang-format off
constexpr const char* kKeyNames[kUiKeyCount] = {
    "Undefined", "Backspace", "Tab", "Clear", "Enter", "Shift", "Ctrl", "Alt", "Pause", "CapsLock", "Kana", "Junja",
    "Final", "Hanja", "Esc", "Convert", "Nonconvert", "Accept", "Modechange", "Space", "PgUp", "PgDn", "End",
    "Home", "Left", "Up", "Right", "Down", "Select", "Print", "Execute", "Snapshot", "Insert", "Delete", "Help",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
    "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "WinCmd", "Apps", "Sleep", "Num0",
    "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9", "Mul", "Add", "Separator", "Sub",
    "Decimal", "Div", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14",
    "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24", "NumLock", "ScrlLock", "Oem1",
    "OemPlus", "OemComma", "OemMinus", "OemPeriod", "Oem2", "Oem3", "Oem4", "Oem5", "Oem6", "Oem7", "Oem8",
    "OemBackSlash",
};
// clang-format on

// The indices with a translation (context "QObject"); the texts are the canonical names.
// clang-format off
constexpr unsigned kTranslated[] = { 1, 3, 4, 8, 9, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 73, 84, 85, 86, 87, 88 };
// For the translation tools: the texts above as they appear in the translation sources.
[[maybe_unused]] constexpr const char* kTranslatableNames[] = { QT_TRANSLATE_NOOP("QObject", "Backspace"),
    QT_TRANSLATE_NOOP("QObject", "Clear"), QT_TRANSLATE_NOOP("QObject", "Enter"),
    QT_TRANSLATE_NOOP("QObject", "Pause"), QT_TRANSLATE_NOOP("QObject", "CapsLock"),
    QT_TRANSLATE_NOOP("QObject", "Space"), QT_TRANSLATE_NOOP("QObject", "PgUp"), QT_TRANSLATE_NOOP("QObject", "PgDn"),
    QT_TRANSLATE_NOOP("QObject", "End"), QT_TRANSLATE_NOOP("QObject", "Home"), QT_TRANSLATE_NOOP("QObject", "Left"),
    QT_TRANSLATE_NOOP("QObject", "Up"), QT_TRANSLATE_NOOP("QObject", "Right"), QT_TRANSLATE_NOOP("QObject", "Down"),
    QT_TRANSLATE_NOOP("QObject", "Select"), QT_TRANSLATE_NOOP("QObject", "Print"),
    QT_TRANSLATE_NOOP("QObject", "Execute"), QT_TRANSLATE_NOOP("QObject", "Snapshot"),
    QT_TRANSLATE_NOOP("QObject", "Insert"), QT_TRANSLATE_NOOP("QObject", "Delete"),
    QT_TRANSLATE_NOOP("QObject", "Help"), QT_TRANSLATE_NOOP("QObject", "Sleep"), QT_TRANSLATE_NOOP("QObject", "Mul"),
    QT_TRANSLATE_NOOP("QObject", "Add"), QT_TRANSLATE_NOOP("QObject", "Separator"),
    QT_TRANSLATE_NOOP("QObject", "Sub"), QT_TRANSLATE_NOOP("QObject", "Decimal") };

// One run of the map: firstKey + n has index firstIndex + n, up to and including lastKey.
struct VirtualKeyRange {
    uint32_t firstKey;
    uint32_t lastKey;
    unsigned firstIndex;
};
// clang-format on

// Consecutive virtual keys with consecutive key indices.
// clang-format off
constexpr VirtualKeyRange kVirtualKeys[] = {
    { 0x08, 0x09, 1 }, { 0x0C, 0x0D, 3 }, { 0x10, 0x15, 5 }, { 0x17, 0x19, 11 }, { 0x1B, 0x1F, 14 },
    { 0x20, 0x28, 19 }, { 0x29, 0x2F, 28 }, { 0x30, 0x39, 35 }, { 0x41, 0x5A, 45 }, { 0x5B, 0x5B, 71 },
    { 0x5C, 0x5C, 71 }, { 0x5D, 0x5D, 72 }, { 0x5F, 0x5F, 73 }, { 0x60, 0x69, 74 }, { 0x6A, 0x6F, 84 },
    { 0x70, 0x87, 90 }, { 0x90, 0x91, 114 }, { 0xBA, 0xBE, 116 }, { 0xBF, 0xC0, 121 }, { 0xDB, 0xDF, 123 },
    { 0xE2, 0xE2, 128 },
};
// clang-format on

constexpr unsigned kFirstLayoutKey = 116;
// Inclusive, and equal to the last index of kKeyNames; a key added after it would not get layout
// text.
constexpr unsigned kLastLayoutKey = 128;

// The tables are empty until uiBuildKeyTables has run, so a lookup before that fails the assertion
// even for a valid index.
const std::string& nameAt(const std::vector<std::string>& table, unsigned keyIndex)
{
    XPL_ASSERT(keyIndex < kUiKeyCount && keyIndex < table.size());
    return table[keyIndex];
}

bool isTranslated(unsigned keyIndex)
{
    return std::find(std::begin(kTranslated), std::end(kTranslated), keyIndex) != std::end(kTranslated);
}

} // namespace

void uiBuildKeyTables()
{
    UiLibState& s = uiLibState();
    s.keyNames.assign(kUiKeyCount, kUninitialized);
    s.keyDisplayNames.assign(kUiKeyCount, kUninitialized);
    // Overwrites the placeholder in all slots of this table, unlike the display table.
    for (unsigned i = 0; i < kUiKeyCount; ++i)
        s.keyNames[i] = kKeyNames[i];
    // Has to follow the assign of keyDisplayNames, since it does nothing while that table has the
    // wrong size.
    uiRetranslateKeyNames();
    // Virtual keys outside the ranges keep index 0, "Undefined".
    s.virtualKeyToKeyIndex.fill(0);
    // For example, 0x74 lies in the run from 0x70 at index 90, giving 90 + 4 = 94, "F5". The
    // highest key written is 0xE2, so the array needs at least 227 entries.
    for (const VirtualKeyRange& range : kVirtualKeys)
        for (uint32_t vk = range.firstKey; vk <= range.lastKey; ++vk)
            s.virtualKeyToKeyIndex[vk] = range.firstIndex + (vk - range.firstKey);
}

void uiRetranslateKeyNames()
{
    UiLibState& s = uiLibState();
    // A language change that arrives before the tables are built is ignored; the build translates
    // by itself.
    if (s.keyDisplayNames.size() != kUiKeyCount)
        return;
    for (unsigned index : kTranslated)
        s.keyDisplayNames[index] = QCoreApplication::translate("QObject", kKeyNames[index]).toStdString();
}

// Exact, case-sensitive match. Display names are tried first, so a text in the current language
// wins over an equal canonical name.
unsigned uiGetKeyIndex(const std::string& name)
{
    UiLibState& s = uiLibState();
    for (unsigned i = 0; i < s.keyDisplayNames.size(); ++i)
        if (s.keyDisplayNames[i] == name)
            return i;
    // Finds keys such as "Tab", whose display slot holds only the placeholder, and canonical names
    // while another language is active.
    for (unsigned i = 0; i < s.keyNames.size(); ++i)
        if (s.keyNames[i] == name)
            return i;
    // An unknown name gives the same result as "Undefined".
    return 0;
}

std::string uiGetKeyName(unsigned keyIndex)
{
    return nameAt(uiLibState().keyNames, keyIndex);
}

// Reverse search where the lowest virtual key wins: index 71 is mapped from both 0x5B and 0x5C and
// returns 0x5B. Index 0 and unmapped indices return 0.
uint32_t uiKeyIndexToVirtualKey(unsigned keyIndex)
{
    const auto& table = uiLibState().virtualKeyToKeyIndex;
    for (uint32_t vk = 0; vk < table.size(); ++vk)
        if (table[vk] == keyIndex)
            return vk;
    return 0;
}

unsigned uiKeyIndexForVirtualKey(uint32_t virtualKey)
{
    const auto& table = uiLibState().virtualKeyToKeyIndex;
    // Values past the end of the table count as unmapped instead of being read out of bounds.
    return virtualKey < table.size() ? table[virtualKey] : 0;
}

std::string uiGetKeyDisplayNameNoLayout(unsigned keyIndex)
{
    return isTranslated(keyIndex) ? nameAt(uiLibState().keyDisplayNames, keyIndex) : uiGetKeyName(keyIndex);
}

// Keys 116 to 128 depend on the keyboard layout, so their text is looked up by virtual key: index
// 118 becomes 0xBC, whose layout text is returned.
std::string uiGetKeyDisplayName(unsigned keyIndex)
{
    if (keyIndex >= kFirstLayoutKey && keyIndex <= kLastLayoutKey)
        return uiGetLayoutText(uiKeyIndexToVirtualKey(keyIndex));
    return uiGetKeyDisplayNameNoLayout(keyIndex);
}

std::string uiGetLayoutText(uint32_t virtualKey)
{
    return xkbdVirtualKeyLayoutText(virtualKey);
}
