// The UI's key vocabulary: indices, canonical and translated names, the virtual-key map and
// the keyboard layout's names of the punctuation keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <set>

#include "ui/Ui.h"
#include "xpl/kbd/Xkbd.h"

namespace
{

// Every virtual key the table lists, with its key index; any other code maps to 0.
std::map<uint32_t, unsigned> listedVirtualKeys()
{
    // Codes that belong to no run; the loops below add the runs. Together they cover the indices 1
    // to 128 without a gap. Both 0x5B and 0x5C lead to 71, so the map has one more code than there
    // are nonzero indices.
    std::map<uint32_t, unsigned> keys = { { 0x08, 1 }, { 0x09, 2 }, { 0x0C, 3 }, { 0x0D, 4 }, { 0x10, 5 },
        { 0x11, 6 }, { 0x12, 7 }, { 0x13, 8 }, { 0x14, 9 }, { 0x15, 10 }, { 0x17, 11 }, { 0x18, 12 },
        { 0x19, 13 }, { 0x1B, 14 }, { 0x1C, 15 }, { 0x1D, 16 }, { 0x1E, 17 }, { 0x1F, 18 }, { 0x5B, 71 },
        { 0x5C, 71 }, { 0x5D, 72 }, { 0x5F, 73 }, { 0x90, 114 }, { 0x91, 115 }, { 0xBF, 121 }, { 0xC0, 122 },
        { 0xE2, 128 } };
    // In each run the index grows with the code from the run's first index: 0x28 gives 19 + 8 =
    // 27.
    for (uint32_t vk = 0x20; vk <= 0x2F; ++vk)
        keys[vk] = 19 + (vk - 0x20);
    for (uint32_t vk = 0x30; vk <= 0x39; ++vk)
        keys[vk] = 35 + (vk - 0x30);
    for (uint32_t vk = 0x41; vk <= 0x5A; ++vk)
        keys[vk] = 45 + (vk - 0x41);
    for (uint32_t vk = 0x60; vk <= 0x6F; ++vk)
        keys[vk] = 74 + (vk - 0x60);
    for (uint32_t vk = 0x70; vk <= 0x87; ++vk)
        keys[vk] = 90 + (vk - 0x70);
    for (uint32_t vk = 0xBA; vk <= 0xBE; ++vk)
        keys[vk] = 116 + (vk - 0xBA);
    for (uint32_t vk = 0xDB; vk <= 0xDF; ++vk)
        keys[vk] = 123 + (vk - 0xDB);
    return keys;
}

TEST(KeyTables, VirtualKeyMapMatchesTheTableForAll255Codes)
{
    auto listed = listedVirtualKeys();
    for (uint32_t vk = 0; vk < kUiVirtualKeyCount; ++vk) {
        auto it = listed.find(vk);
        // A code missing from the list has to give 0, so gaps such as 0x16 and 0x1A are tested as
        // well as the listed keys.
        EXPECT_EQ(uiKeyIndexForVirtualKey(vk), it == listed.end() ? 0u : it->second) << "virtual key " << vk;
    }
    EXPECT_EQ(uiKeyIndexForVirtualKey(255), 0u);
    EXPECT_EQ(uiKeyIndexForVirtualKey(0x10000), 0u);
}

TEST(KeyTables, EveryIndexHasItsNameAndLowestVirtualKey)
{
    struct Row {
        unsigned index;
        const char* name;
        // The lowest code of the index: 71 answers 0x5B though 0x5C maps to it too.
        uint32_t virtualKey;
    };
    // clang-format off
    const Row rows[] = { { 0, "Undefined", 0 }, { 1, "Backspace", 0x08 }, { 10, "Kana", 0x15 }, { 11, "Junja", 0x17 },
        { 14, "Esc", 0x1B }, { 18, "Modechange", 0x1F }, { 19, "Space", 0x20 }, { 27, "Down", 0x28 },
        { 28, "Select", 0x29 }, { 31, "Snapshot", 0x2C }, { 34, "Help", 0x2F }, { 35, "0", 0x30 }, { 44, "9", 0x39 },
        { 45, "A", 0x41 }, { 70, "Z", 0x5A }, { 71, "WinCmd", 0x5B }, { 72, "Apps", 0x5D }, { 73, "Sleep", 0x5F },
        { 74, "Num0", 0x60 }, { 83, "Num9", 0x69 }, { 84, "Mul", 0x6A }, { 89, "Div", 0x6F }, { 90, "F1", 0x70 },
        { 113, "F24", 0x87 }, { 114, "NumLock", 0x90 }, { 115, "ScrlLock", 0x91 }, { 116, "Oem1", 0xBA },
        { 120, "OemPeriod", 0xBE }, { 121, "Oem2", 0xBF }, { 122, "Oem3", 0xC0 }, { 123, "Oem4", 0xDB },
        { 127, "Oem8", 0xDF }, { 128, "OemBackSlash", 0xE2 } };
    for (const Row& row : rows) {
        EXPECT_EQ(uiGetKeyName(row.index), row.name) << row.index;
        EXPECT_EQ(uiKeyIndexToVirtualKey(row.index), row.virtualKey) << row.index;
        EXPECT_EQ(uiGetKeyIndex(row.name), row.index) << row.name;
    }
    // clang-format on
    std::set<std::string> names;
    // The set drops duplicates, so its size equals kUiKeyCount only when no two names agree.
    // uiGetKeyIndex needs that, as two indices with one name could not both be found.
    for (unsigned i = 0; i < kUiKeyCount; ++i)
        names.insert(uiGetKeyName(i));
    EXPECT_EQ(names.size(), kUiKeyCount) << "canonical names are unique";
    EXPECT_EQ(uiGetKeyIndex("NoSuchKey"), 0u);
    EXPECT_EQ(uiGetKeyIndex(""), 0u);
}

// Translates the 27 names to "<name>-de" and Div as well (which must not be used).
class GermanNames : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that this translator has no text, and it goes on to other
        // translators or the source text.
        if (QString(context) != "QObject")
            return QString();
        return QString(source) + "-de";
    }
    // No file is loaded, so the base class would report itself empty; installTranslator checks
    // this before it announces the language change.
    bool isEmpty() const override { return false; }
};

class TranslatedNames : public testing::Test
{
protected:
    // The order matters: fetching the names again while the translator is still installed would
    // leave the "-de" names for later tests. TearDown also runs after a fatal assertion in the
    // body.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&german);
        uiRetranslateKeyNames();
    }
    GermanNames german;
};

TEST_F(TranslatedNames, TheTwentySevenFollowTheLanguageAndCanonicalNamesStillFind)
{
    const std::set<unsigned> translated = { 1, 3, 4, 8, 9, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
        32, 33, 34, 73, 84, 85, 86, 87, 88 };
    ASSERT_EQ(translated.size(), 27u);
    QCoreApplication::installTranslator(&german);
    uiRetranslateKeyNames();
    for (unsigned i = 0; i < kUiKeyCount; ++i) {
        if (i >= 116)
            continue; // layout names
        // uiGetKeyName stays untranslated while the translator is installed, which is why it can
        // build the expectation: 19 gives "Space" and so "Space-de", while 89 is not in the set
        // and stays "Div".
        std::string expected = translated.count(i) ? uiGetKeyName(i) + "-de" : uiGetKeyName(i);
        EXPECT_EQ(uiGetKeyDisplayNameNoLayout(i), expected) << i;
        EXPECT_EQ(uiGetKeyDisplayName(i), expected) << i;
    }
    EXPECT_EQ(uiGetKeyDisplayName(89), "Div");
    EXPECT_EQ(uiGetKeyIndex("Space-de"), 19u);
    EXPECT_EQ(uiGetKeyIndex("Space"), 19u);
    // Div is shown untranslated, so "Div-de" must not be found, although the translator would
    // produce it.
    EXPECT_EQ(uiGetKeyIndex("Div-de"), 0u);
}

class LayoutNames : public testing::Test
{
protected:
    // The selected layout outlives a test, so it is selected anew even after a fatal assertion
    // ended the body.
    void TearDown() override { xkbdSelectLayout(""); }
};

TEST_F(LayoutNames, PunctuationKeysShowWhatTheLayoutTypes)
{
    struct Row {
        const char* layout;
        unsigned index;
        const char* text;
    };
    // US, German (dead circumflex, umlauts, sharp s) and French (letters follow the layout).
    // clang-format off
    const Row rows[] = {
        { "us", 116, ";" }, { "us", 117, "=" }, { "us", 118, "," }, { "us", 119, "-" }, { "us", 120, "." },
        { "us", 121, "/" }, { "us", 122, "`" }, { "us", 123, "[" }, { "us", 124, "\\" }, { "us", 125, "]" },
        { "us", 126, "'" }, { "us", 128, "<" }, { "de", 116, "\u00F6" }, { "de", 119, "\u00DF" },
        { "de", 122, "^" }, { "de", 123, "\u00FC" }, { "de", 126, "\u00E4" }, { "de", 128, "<" },
        { "fr", 116, "m" }, { "fr", 118, ";" },
    };
    // clang-format on
    for (const Row& row : rows) {
        // An unknown layout keeps the previous one, so going on after a failure would compare the
        // row with another layout's text.
        ASSERT_EQ(xkbdSelectLayout(row.layout), 0) << row.layout;
        std::string shown = uiGetKeyDisplayName(row.index);
        EXPECT_EQ(shown, row.text) << row.layout << " " << uiGetKeyName(row.index);
        EXPECT_NE(shown, uiGetKeyName(row.index));
    }
    // A key without a character on US gives the empty text; letters follow the layout.
    ASSERT_EQ(xkbdSelectLayout("us"), 0);
    EXPECT_EQ(uiGetKeyDisplayName(127), "");
    EXPECT_EQ(uiGetLayoutText('A'), "a");
    EXPECT_EQ(uiGetLayoutText(0x60), "0") << "keypad digits count with Num Lock on";
    ASSERT_EQ(xkbdSelectLayout("fr"), 0);
    // French keyboards have A where US ones have Q; a lookup by US position would give q.
    EXPECT_EQ(uiGetLayoutText('A'), "a") << "the key that types a, wherever it is";
    EXPECT_EQ(uiGetLayoutText('1'), "&") << "digits keep their position";
    ASSERT_EQ(xkbdSelectLayout("ru"), 0);
    // No key types a Latin a on this layout, so the key at A's US position is used, which types a
    // Cyrillic letter.
    EXPECT_EQ(uiGetLayoutText('A'), "\u0444") << "a layout without Latin letters keeps the position";
}

TEST_F(LayoutNames, AnUnknownLayoutKeepsThePreviousOne)
{
    ASSERT_EQ(xkbdSelectLayout("de"), 0);
    EXPECT_EQ(xkbdSelectLayout("no-such-layout"), -1);
    // This function takes a virtual key, not a key index: 0xBA is the code of index 116, and its o
    // with umlaut shows that German is still selected.
    EXPECT_EQ(uiGetLayoutText(0xBA), "\u00F6");
}

} // namespace
