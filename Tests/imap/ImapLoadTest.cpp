// Loading key-mapping files: the corpus of good and bad files with the engine's log lines, the
// clang-format off
// fields of Tap and TapRepeat records, tracked images, and the files themselves.
#include <jansson.h>

#include <sys/stat.h>

#include <filesystem>

#include "ImapTestSupport.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "imap/Imap.h"
#include "imap/ImapContext.h"
#include "imap/load/ImapLoad.h"
#include "imap/ImapLoadPrim.h"
#include "imap/ctl/ImapTap.h"
#include "xpl/Xlog.h"

namespace {

// Fixture for the loader tests. There are two ways in: loadFixture and loadJson hand a mapping to
// the engine, while writeCfg puts files on disk for imapLoadCfg to find by package name. Both
// leave their result in imapCtx(), which the tests read back, and a later load replaces the
// controls of an earlier one.
class ImapLoad : public imaptest::ImapTest {
protected:
    int loadFixture(const std::string& name) { return loadFixtureFile("imap/" + name); }

    // Writes the mapping file of a package, under UserFiles/ when user is true and beside that
    // directory otherwise. imapCfgDir() has to end in a slash, since the names are simply appended
    // to it.
    static void writeCfg(const std::string& package, const std::string& text, bool user)
    {
        const std::string dir = imapCfgDir() + (user ? "UserFiles/" : "");
        // mkdir makes one level at a time, so the parents come first. Its results are ignored
        // because the directories already exist from the second call on.
        mkdir((imaptest::dataDir() + "Engine").c_str(), 0700);
        mkdir((imaptest::dataDir() + "Engine/UserData").c_str(), 0700);
        mkdir(imapCfgDir().c_str(), 0700);
        mkdir(dir.c_str(), 0700);
        zqtest::writeFile(dir + package + ".cfg", text);
    }

    // Returns the loaded control at index as a T. The context keeps ownership, so fetch the
    // pointer again after another load. An index past the end throws from at(); a control of
    // another type fails the expectation and yields null.
    template <typename T>
    T* primitive(size_t index)
    {
        auto* p = dynamic_cast<T*>(imapCtx().primitives.at(index).get());
        EXPECT_NE(p, nullptr) << index;
        return p;
    }

    // Copies the list into a plain vector so that it can be compared, in order, with a literal.
    std::vector<int> keyList(const ImapKeyList& list) { return {list.begin(), list.end()}; }
};

} // namespace

// Runs the corpus through one engine, row after row. The results show three outcomes: a refused
// file (22), a loaded file that lost one control or its images (0 with an E line), and a plain
// load.
TEST_F(ImapLoad, CorpusResultsAndLogLines)
{
    // One row: the file, the load's result, what the context holds afterwards and a line the log
    // must contain. The type numbers in the lines are jansson's json_type values: 0 object, 1
    // array, 2 string, 3 integer, 5 true.
    struct Case {
        const char* file;
        int result;
        // Counted after failed loads too. control-not-object.cfg returns 22 with 1 primitive,
        // because index 0 was added before index 1 turned out to be no object.
        size_t primitives;
        // An image error leaves this at 0 even when the bad image is at index 1, as in
        // image-offset-wrong-type.cfg, where the load itself still returns 0.
        size_t images;
        int level; // of the expected line; -1: no line expected
        const char* line;
    };
    constexpr int E = XLOG_LEVEL_E;
    constexpr int D = XLOG_LEVEL_D;
    // Missing and mistyped parts are told apart: without "ControlSchemes" the load returns 0 with
    // no controls, while an object in its place is refused with 22. Versions 14 and 17 load and 13
    // does not.
    const Case cases[] = {
        {"version-13.cfg", 22, 0, 0, E, "Parser version of config 13 lower than Imap parser version"},
        {"version-14.cfg", 0, 1, 0, -1, ""},
        {"version-17.cfg", 0, 1, 0, -1, ""},
        {"version-abc.cfg", 22, 0, 0, E, "Parser version of config 0 lower than Imap parser version"},
        {"version-number.cfg", 22, 0, 0, E, "Unexpected json type 3 for ParserVersion"},
        {"metadata-missing.cfg", 22, 0, 0, E, "Object \"MetaData\" not found"},
        {"metadata-array.cfg", 22, 0, 0, E, "Unexpected json type 1 for object \"MetaData\""},
        {"parser-version-missing.cfg", 22, 0, 0, E, "Object parserversion not found"},
        {"control-schemes-missing.cfg", 0, 0, 0, E, "Object \"ControlSchemes\" not found"},
        {"control-schemes-object.cfg", 22, 0, 0, E, "Unexpected json type 0 for object \"ControlSchemes\""},
        {"scheme-not-object.cfg", 22, 0, 0, E, "Unexpected json type 2, index 0"},
        {"selected-string.cfg", 22, 0, 0, E, "Unexpected type 2 of Selected at index 1"},
        {"no-selected-scheme.cfg", 0, 0, 0, -1, ""},
        {"third-scheme-selected.cfg", 0, 1, 0, -1, ""},
        {"two-selected-schemes.cfg", 0, 1, 0, -1, ""},
        {"game-controls-missing.cfg", 22, 0, 0, E, "Object \"GameControls\" not found"},
        {"game-controls-object.cfg", 22, 0, 0, E, "Unexpected json type 0 for object \"GameControls\""},
        {"control-not-object.cfg", 22, 1, 0, E, "Unexpected json type 3, index 1"},
        {"type-missing.cfg", 22, 1, 0, E, "Type not defined for index 1"},
        {"type-number.cfg", 22, 0, 0, E, "Unexpected json type 3 for key \"Type\" index 0"},
        {"unknown-types-skipped.cfg", 0, 2, 0, D, "PRIM TYPE Frobnicate"},
        {"number-wrong-type.cfg", 22, 1, 0, E, "Unexpected type 2 for X at index 1"},
        {"y-boolean.cfg", 22, 0, 0, E, "Unexpected type 5 for Y at index 0"},
        {"flag-wrong-type.cfg", 22, 0, 0, E, "Unexpected type 3 for RepeatUntilKeyUp at index 0"},
        {"exclusive-wrong-type.cfg", 22, 0, 0, E, "Unexpected type 2 for Exclusive at index 0"},
        {"tags-element-number.cfg", 22, 0, 0, E, "Unexpected json type 3 in Tags for index 0"},
        // A name the engine does not know costs that control only.
        {"key-name-unknown.cfg", 0, 3, 0, E, "Could not get keylist for keyExpr Ctrl+Foo"},
        {"alt-key-name-unknown.cfg", 0, 1, 0, E, "Could not get keylist for key GamepadA.4"},
        {"key-wrong-type.cfg", 22, 0, 0, E, "Unexpected type 3 for Key at index 0"},
        {"text-wrong-type.cfg", 22, 0, 0, E, "Unexpected type 3 for XOverlayOffset at index 0"},
        {"expression-wrong-type.cfg", 22, 0, 0, E, "Unexpected type 5 for EnableCondition at index 0"},
        {"images-missing.cfg", 22, 1, 0, E, "Object \"Images\" not found"},
        {"images-object.cfg", 22, 1, 0, E, "Unexpected json type 0 for object \"Images\""},
        {"image-not-object.cfg", 22, 1, 0, E, "Unexpected json type 2, index 1 for object \"Images\""},
        {"image-offset-wrong-type.cfg", 0, 1, 0, E, "Unexpected type 2 for OffsetX at index 1"},
        {"image-real-array-wrong-type.cfg", 0, 1, 0, E, "Unexpected json type 2 in real array for index 2"},
        {"image-crc-number.cfg", 0, 1, 0, -1, ""},
        {"root-array.cfg", 22, 0, 0, -1, ""},
        {"defaults.cfg", 0, 2, 0, -1, ""},
        {"tap-full.cfg", 0, 2, 3, -1, ""},
        {"integer-keys-read-as-zero.cfg", 0, 3, 0, -1, ""},
    };
    // The checks are EXPECTs naming the file, so one bad row does not hide the rest. The enabled
    // flag is only demanded of failed loads, since after a successful one a condition may have
    // switched a control off, as in tap-full.cfg.
    for (const Case& c : cases) {
        EXPECT_EQ(loadFixture(c.file), c.result) << c.file;
        EXPECT_EQ(imapCtx().primitives.size(), c.primitives) << c.file;
        EXPECT_EQ(imapCtx().images.size(), c.images) << c.file;
        // Level -1 skips the log check; it does not demand a silent load.
        if (c.level >= 0)
            EXPECT_TRUE(log_.has(c.level, c.line)) << c.file << " lacks: " << c.line << "\n" << log_.text();
        // Whatever was read before an error stays loaded and enabled as it was added.
        for (const ImapPrimitivePtr& p : imapCtx().primitives)
            EXPECT_TRUE(p->enabled || c.result == 0) << c.file;
        // A failed load is not rolled back through an unload, which is why the primitive counts
        // above can be non-zero next to a 22.
        EXPECT_FALSE(log_.contains("unloading cfg")) << c.file;
    }
}

// The X values and keys in the fixtures serve as markers that show which scheme or control was
// loaded.
TEST_F(ImapLoad, SchemeChoiceAndSkippedTypes)
{
    ASSERT_EQ(loadFixture("third-scheme-selected.cfg"), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 30);
    // Two schemes marked as selected are no error: one of them, the one whose control has X 10, is
    // loaded and the other is ignored.
    ASSERT_EQ(loadFixture("two-selected-schemes.cfg"), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 10);
    ASSERT_EQ(loadFixture("unknown-types-skipped.cfg"), 0);
    EXPECT_EQ(log_.count("PRIM TYPE"), 3);
    // Skipped controls take no slot in primitives, so an index here counts loaded controls, not
    // entries of the file.
    EXPECT_EQ(keyList(primitive<ImapTapPrimitive>(1)->key.main), std::vector<int>{'C'});
    // The control with an unknown key name is left out; the one after it loads and is selected.
    ASSERT_EQ(loadFixture("key-name-unknown.cfg"), 0);
    EXPECT_EQ(keyList(primitive<ImapTapPrimitive>(2)->key.main), std::vector<int>{'D'});
    // One placement for each of the three loaded controls; the one left out has none.
    EXPECT_EQ(imapCtx().placements.size(), 3u);
}

// Pins the value a Tap and a TapRepeat get for keys the file leaves out. Existing mappings lean on
// these defaults, so changing one changes how such files play.
TEST_F(ImapLoad, AbsentKeysTakeTheirDefaults)
{
    ASSERT_EQ(loadFixture("defaults.cfg"), 0);
    auto* tap = primitive<ImapTapPrimitive>(0);
    EXPECT_EQ(tap->type, IMAP_PRIM_TAP);
    // Positions are percentages of the window, so an absent X and Y put the control in the middle.
    EXPECT_EQ(tap->x, 50);
    EXPECT_EQ(tap->y, 50);
    EXPECT_TRUE(tap->key.main.empty());
    EXPECT_TRUE(tap->key.alt1.empty());
    EXPECT_TRUE(tap->keys.empty());
    // No touch is held yet. 0 is a valid slot, so the idle value has to be -1.
    EXPECT_EQ(tap->touchSlot, -1);
    EXPECT_EQ(tap->tapState, 0);
    // A null tree means that no expression was given.
    EXPECT_EQ(tap->xExpr.tree, nullptr);
    EXPECT_TRUE(tap->tags.empty());
    EXPECT_EQ(tap->enableCondition, nullptr);
    EXPECT_EQ(tap->startCondition, nullptr);
    EXPECT_FALSE(tap->exclusive);
    // The delay has its default even though Exclusive itself is off.
    EXPECT_EQ(tap->exclusiveDelayMs, 200);
    EXPECT_EQ(tap->tweaks, 0);
    EXPECT_EQ(tap->onActivate, ImapTapActivate);
    EXPECT_TRUE(tap->enabled);
    auto* repeat = primitive<ImapTapRepeatPrimitive>(1);
    EXPECT_EQ(repeat->type, IMAP_PRIM_TAP_REPEAT);
    EXPECT_EQ(repeat->x, 50);
    EXPECT_EQ(repeat->y, 50);
    // A bare TapRepeat has a count of 1 and a delay of 16 ms, and repeats until the key goes up.
    EXPECT_EQ(repeat->count, 1);
    EXPECT_EQ(repeat->delayMs, 16);
    EXPECT_TRUE(repeat->repeatUntilKeyUp);
    EXPECT_EQ(repeat->touchSlot, -1);
    // The "not defined" lines count controls from 0 and the "Enable val" line from 1, so the
    // TapRepeat is index 1 in the former and primitive 2 in the latter.
    for (const char* line : {"X not defined for primitive at index 0", "Key_alt1 not defined for primitive at index 0",
                             "YExpr not defined for primitive at index 0", "Count not defined for primitive at index 1",
                             "RepeatUntilKeyUp not defined for primitive at index 1", "Tags not defined for primitive at index 1",
                             "Enable val 1 for primitive 2"})
        EXPECT_TRUE(log_.has(XLOG_LEVEL_D, line)) << line;
}

// The counterpart of the defaults test: the values in the file differ from the defaults, so a key
// that is not read shows up as a wrong value.
TEST_F(ImapLoad, EveryKeyOfTapAndTapRepeatAndTheirImages)
{
    ASSERT_EQ(loadFixture("tap-full.cfg"), 0);
    auto* tap = primitive<ImapTapPrimitive>(0);
    // key.main keeps the order of the combination; the keys set below holds the same codes without
    // order.
    EXPECT_EQ(keyList(tap->key.main), (std::vector<int>{17, 'Q'}));
    EXPECT_EQ(keyList(tap->key.alt1), std::vector<int>{276});
    EXPECT_EQ(tap->keys, (std::unordered_set<ImapKeyCode>{17, 'Q'}));
    EXPECT_EQ(tap->keysAlt1, std::unordered_set<ImapKeyCode>{276});
    // The pairing goes both ways: each key of the combination lists the other one, so the partner
    // can be looked up from either key.
    EXPECT_EQ(imapCtx().keyPairs.at(17), std::vector<ImapKeyCode>{'Q'});
    EXPECT_EQ(imapCtx().keyPairs.at('Q'), std::vector<ImapKeyCode>{17});
    EXPECT_EQ(tap->x, 12.5);
    EXPECT_EQ(tap->y, 87);
    EXPECT_EQ(tap->xExpr.text, "Door + 5");
    // An ASSERT, because the next lines index the first variable.
    ASSERT_EQ(tap->xExpr.vars.size(), 1u);
    EXPECT_EQ(tap->xExpr.vars[0].name, "Door");
    // "Door + 5" is split into the variable Door and the constant 5 that is added to it. The
    // offset is signed, as the -2.5 of the Y expression shows.
    EXPECT_EQ(tap->xExpr.vars[0].offset, 5);
    EXPECT_EQ(tap->yExpr.vars[0].offset, -2.5);
    // Overlay offsets stay text and are not turned into numbers; the TapRepeat below even keeps
    // "a".
    EXPECT_EQ(tap->xOverlayOffset, "1.5");
    EXPECT_EQ(tap->yOverlayOffset, "-2");
    EXPECT_EQ(tap->tags, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(tap->tweaks, 3);
    EXPECT_TRUE(tap->exclusive);
    EXPECT_EQ(tap->exclusiveDelayMs, 150);
    // Conditions are compared by printing the parsed tree back to text, which checks the structure
    // without walking the nodes.
    EXPECT_EQ(imapExprToText(tap->startCondition.get()), "Door");
    // With no tag active t1 is false, so the whole conjunction is false whatever t2 is.
    EXPECT_EQ(imapExprToText(tap->enableCondition.get()), "t1 && ! t2");
    // The tags are not active: the enable condition switched it off, its own Tags list did not count.
    EXPECT_FALSE(tap->enabled);
    // Primitive 1 is the Tap at index 0, since this line counts from 1.
    EXPECT_TRUE(log_.has(XLOG_LEVEL_D, "Enable val 0 for primitive 1"));

    auto* repeat = primitive<ImapTapRepeatPrimitive>(1);
    EXPECT_EQ(keyList(repeat->key.main), std::vector<int>{'R'});
    EXPECT_EQ(keyList(repeat->key.alt1), std::vector<int>{301});
    EXPECT_EQ(repeat->x, 70);
    EXPECT_EQ(repeat->y, 30);
    // Count, delay and the flag all differ from the defaults 1, 16 and true.
    EXPECT_EQ(repeat->count, 4);
    EXPECT_EQ(repeat->delayMs, 120);
    EXPECT_FALSE(repeat->repeatUntilKeyUp);
    EXPECT_EQ(repeat->yExpr.tree, nullptr);
    EXPECT_EQ(repeat->xOverlayOffset, "a");

    const auto& images = imapCtx().images;
    // Stops here if an image is missing, because the lines below index the list.
    ASSERT_EQ(images.size(), 3u);
    const ImgdImage& door = *images[0];
    EXPECT_STREQ(door.imageId, "Door");
    // The length leaves out the terminating zero: 4 for "Door".
    EXPECT_EQ(door.imageIdLength, 4);
    EXPECT_STREQ(door.imageType, "button");
    EXPECT_EQ(door.textureCrc, 0xDEADBEEFu);
    EXPECT_EQ(door.textureIndex, 1);
    // The count is of single numbers, not of coordinate pairs: 2 here, and the banner below has 3.
    ASSERT_EQ(door.textureCoordCount, 2);
    // Exact comparison works because 0.25, 1 and 40 have exact binary forms.
    EXPECT_EQ(door.textureCoord[0], 0.25f);
    EXPECT_EQ(door.textureCoord[1], 1.0f);
    EXPECT_EQ(door.vertexIndex, 0);
    ASSERT_EQ(door.vertexRectCount, 4);
    EXPECT_EQ(door.vertexRect[3], 40.0f);
    EXPECT_EQ(door.offsetX, 2);
    EXPECT_EQ(door.offsetY, -3.5);
    // Right after loading, the found position is the middle of the window.
    EXPECT_EQ(door.foundX, 50);
    // Door is the image the Tap's X expression refers to.
    EXPECT_TRUE(door.positionWanted);
    const ImgdImage& banner = *images[1];
    EXPECT_EQ(banner.textureCrc, 0xFFFFFFFFu); // the digits without "0x" match nothing
    EXPECT_EQ(banner.textureCoordCount, 3);
    EXPECT_FALSE(banner.positionWanted);
    EXPECT_EQ(banner.vertexIndex, -1);
    // Two images of one id: both are tracked, the lookup finds the first.
    EXPECT_EQ(imapCtx().imagesById.at("Door"), images[0]);
    // Compares pointers, not ids: both images are called Door, so only the address tells which one
    // was found.
    EXPECT_EQ(ImapGetImageObj("Door"), images[0]);
    // An unknown id yields null and an error line, so callers have to check the result.
    EXPECT_EQ(ImapGetImageObj("Nowhere"), nullptr);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_E, "Could not find image with id Nowhere!"));
}

// A value of the wrong kind for an integer key does not fail the load, unlike a string for X,
// which gives 22.
TEST_F(ImapLoad, IntegerKeysTakeOnlyJsonIntegers)
{
    ASSERT_EQ(loadFixture("integer-keys-read-as-zero.cfg"), 0);
    auto* repeat = primitive<ImapTapRepeatPrimitive>(0);
    // The zeros are not the defaults, which are 1 and 16: a key that is present with an unusable
    // value is not treated as absent.
    EXPECT_EQ(repeat->count, 0);
    EXPECT_EQ(repeat->delayMs, 0);
    EXPECT_EQ(repeat->tweaks, 0);
    EXPECT_TRUE(repeat->tags.empty());
    auto* tap = primitive<ImapTapPrimitive>(1);
    EXPECT_TRUE(tap->tags.empty());
    EXPECT_EQ(tap->enableCondition, nullptr);
    // This control loads although it ends up with no key at all.
    EXPECT_TRUE(primitive<ImapTapPrimitive>(2)->keys.empty());
}

// Goes through the lookup step by step: no file, a default file only, a broken user file beside
// it, then a good user file. X tells which file was taken, 1 for the default and 2 for the user's.
TEST_F(ImapLoad, FilesUserFirstThenDefaultThenNone)
{
    const std::string package = "com.example.files";
    // -1 means that no usable file was found; a bad package name gives 22 instead.
    EXPECT_EQ(imapLoadCfg(package), -1);
    EXPECT_TRUE(log_.has(XLOG_LEVEL_I, "package com.example.files: No usable cfg"));
    writeCfg(package, scheme(R"([{"Type": "Tap", "X": 1}])"), false);
    EXPECT_EQ(imapLoadCfg(package), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 1);
    // A user file that does not parse does not block the package: the lookup goes on to the
    // default file, so X stays 1.
    writeCfg(package, "{ not json", true);
    EXPECT_EQ(imapLoadCfg(package), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 1);
    writeCfg(package, scheme(R"([{"Type": "Tap", "X": 2}])"), true);
    // Cleared so that the path found below belongs to this load and not to an earlier one.
    log_.clear();
    EXPECT_EQ(imapLoadCfg(package), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 2);
    EXPECT_TRUE(log_.contains("package com.example.files: using cfg " + imapCfgDir() + "UserFiles/com.example.files.cfg"));
    EXPECT_EQ(imapCtx().package, package);
}

// Checks the limits that apply before parsing, and the check of the package name that applies
// before a file is chosen.
TEST_F(ImapLoad, HostileFilesAreRefusedBeforeTheyCostAnything)
{
    const std::string package = "com.example.hostile";
    // 8 MiB and one byte of valid JSON: refused by its size, not parsed.
    std::string big = scheme(R"([{"Type": "Tap"}])");
    // The padding goes in after the first character, where spaces between tokens keep the JSON
    // valid. Its length brings the total to exactly kImapMaxCfgBytes + 1, that is 8388609 bytes,
    // so the size is the only ground for refusal.
    big.insert(1, std::string(kImapMaxCfgBytes + 1 - big.size(), ' '));
    writeCfg(package, big, true);
    // There is no default file yet, so refusing the user file leaves nothing to load.
    EXPECT_EQ(imapLoadCfg(package), -1);
    EXPECT_TRUE(log_.contains("more than 8388608: refused"));
    writeCfg(package, zqtest::readFile(zqtest::fixturePath("imap/deep-nesting.cfg")), true);
    EXPECT_EQ(imapLoadCfg(package), -1);
    // Only the inbuilt controls, which every package gets.
    for (const ImapPrimitivePtr& primitive : imapCtx().primitives)
        EXPECT_TRUE(primitive->inbuilt);
    // Within the byte cap, more arrays than the limits let the parser build: refused unparsed, and
    // the default file serves.
    writeCfg(package, scheme(R"([{"Type": "Tap", "X": 3}])"), false);
    // The padding alone reaches the container limit; the objects and arrays around it take the
    // file over.
    const std::string pad = zqtest::nestedJsonArrays(kImapCfgJsonLimits.containers);
    writeCfg(package, scheme(R"([{"Type": "Tap", "X": 1, "Pad": )" + pad + "}]"), true);
    log_.clear();
    EXPECT_EQ(imapLoadCfg(package), 0);
    EXPECT_EQ(primitive<ImapTapPrimitive>(0)->x, 3);
    // Line and column are -1 because the parser did not run and so has no position to report.
    EXPECT_TRUE(log_.contains("is not usable JSON: line -1, column -1: refused unparsed: it holds more than"))
        << log_.text();
    std::filesystem::remove(imapCfgDir() + package + ".cfg");
    // The name becomes part of a path, so slashes and empty parts are refused. The others break
    // the rules for a part: "1com" starts with a digit, "ex ample" holds a space, and the empty
    // name has no part.
    for (const char* name : {"../../etc/passwd", "com..example", "1com.example", "com.example.", ".com", "com/example",
                             "com.ex ample", ""}) {
        log_.clear();
        EXPECT_EQ(imapLoadCfg(name), 22) << name;
        EXPECT_TRUE(log_.contains("not a valid package name")) << name;
        EXPECT_FALSE(log_.contains("using cfg")) << name;
    }
    // One part is enough, and capitals, underscores and digits after the first letter are allowed.
    for (const char* name : {"android", "com.example", "com.Ex_1.a2"})
        EXPECT_TRUE(imapIsValidPackageName(name)) << name;
}

// Counts no game needs: a selected scheme of more controls, or a file of more schemes, is
// refused whole; one at the limit loads.
TEST_F(ImapLoad, ControlsPerSchemeAndSchemesPerFileAreCapped)
{
    // Builds a list of count equal Taps, with the comma in front of each but the first so that
    // none trails.
    auto controls = [](size_t count) {
        std::string list = "[";
        for (size_t i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({"Type": "Tap", "X": 1})";
        return list + "]";
    };
    // Builds a file of count empty schemes of which only the last is selected, so the choice has
    // to go through the whole list.
    auto schemes = [](size_t count) {
        std::string list;
        for (size_t i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + R"({"Selected": )" + (i + 1 == count ? "true" : "false")
                + R"(, "GameControls": [], "Images": []})";
        return R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)" + list + "]}";
    };
    // text is a std::string because the files are built at run time; loaded counts the controls
    // that come from the file.
    struct Case {
        std::string text;
        int result;
        size_t loaded;
        const char* line;
    };
    // Each limit is tried at its value and one above: 256 and 257 controls, 32 and 33 schemes. The
    // refusals give 22, not the -1 of a file that cannot be used as JSON.
    const Case cases[] = {
        {scheme(controls(kImapMaxControlsPerScheme)), 0, kImapMaxControlsPerScheme, ""},
        {scheme(controls(kImapMaxControlsPerScheme + 1)), 22, 0, "holds 257 controls, more than 256: refused"},
        {schemes(kImapMaxSchemesPerFile), 0, 0, ""},
        {schemes(kImapMaxSchemesPerFile + 1), 22, 0, "holds 33 schemes, more than 32: refused"},
    };
    const std::string package = "com.example.capped";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        writeCfg(package, c.text, true);
        log_.clear();
        EXPECT_EQ(imapLoadCfg(package), c.result);
        // imapLoadCfg adds the inbuilt controls too, so they are left out of the count.
        size_t loaded = 0;
        for (const ImapPrimitivePtr& primitive : imapCtx().primitives)
            loaded += primitive->inbuilt ? 0 : 1;
        EXPECT_EQ(loaded, c.loaded);
        if (*c.line)
            EXPECT_TRUE(log_.has(XLOG_LEVEL_E, c.line)) << log_.text();
    }
}

// For this one package a Tap's distance from the nearer side is scaled by 16:9 width over real
// width. At 2560x1080 that is 1920 / 2560 = 0.75: X 20 becomes 15, and X 85, 15 from the right,
// becomes 100 - 11.25 = 88.75. TapRepeat keeps its X.
TEST_F(ImapLoad, WideWindowCorrectionForItsPackageOnly)
{
    const std::string controls =
        R"([{"Type": "Tap", "X": 20}, {"Type": "Tap", "X": 85}, {"Type": "TapRepeat", "X": 20}])";
    struct Case {
        const char* package;
        int width, height;
        double tap20, tap85, repeat20;
    };
    // The other rows must change nothing: a 16:9 window, a height of 0, which gives no ratio, and
    // a package that merely begins with the same name.
    const Case cases[] = {
        {"com.riotgames.league.wildrift", 2560, 1080, 15, 88.75, 20},
        {"com.riotgames.league.wildrift", 1920, 1080, 20, 85, 20},
        {"com.riotgames.league.wildrift", 1920, 0, 20, 85, 20},
        {"com.riotgames.league.wildriftx", 2560, 1080, 20, 85, 20},
    };
    for (const Case& c : cases) {
        writeCfg(c.package, scheme(controls), true);
        // The window size has to be set before the load, because the correction is worked into x
        // while loading.
        ASSERT_EQ(imapSetGlWindowParams(0, 0, c.width, c.height), 0);
        ASSERT_EQ(imapLoadCfg(c.package), 0) << c.package;
        EXPECT_NEAR(primitive<ImapTapPrimitive>(0)->x, c.tap20, 1e-9) << c.package << " " << c.width;
        EXPECT_NEAR(primitive<ImapTapPrimitive>(1)->x, c.tap85, 1e-9) << c.package << " " << c.width;
        EXPECT_NEAR(primitive<ImapTapRepeatPrimitive>(2)->x, c.repeat20, 1e-9) << c.package << " " << c.width;
    }
}

// Unloading with a key held must not leave a finger down in the guest, nor state that leaks into
// the next mapping.
TEST_F(ImapLoad, UnloadReleasesKeysTouchesAndPerLoadState)
{
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "Ctrl+A"}, {"Type": "Tap", "Key": "B"}])")), 0);
    press("B");
    // touches() hands out the records since the last call, so this also empties the list for the
    // check after the unload.
    EXPECT_EQ(touches().size(), 1u);
    // The caller holds the engine lock around imapUnloadCfg.
    imapLock();
    EXPECT_EQ(imapUnloadCfg(), 0);
    imapUnlock();
    // The held key was released through the Tap, which lifted its touch.
    EXPECT_EQ(touches(), std::vector<imaptest::Touch>{imaptest::touchWith({})});
    EXPECT_TRUE(imapCtx().primitives.empty());
    EXPECT_TRUE(imapCtx().keyPairs.empty());
    EXPECT_TRUE(imapCtx().placements.empty());
    // The key's entry stays in the map, now marked as up.
    EXPECT_FALSE(imapCtx().pressedKeys.at(code("B")));
    // Letter keys use their character code; 'B' is 66, which is 42 in hexadecimal.
    EXPECT_TRUE(log_.has(XLOG_LEVEL_D, "Generating fake key up for key 42"));
}

// Switching detection off drops the need for images but leaves tag conditions and placements
// working.
TEST_F(ImapLoad, WithImageDetectionOffImagesAreNotReadButConditionsStillSelect)
{
    // The setting is read by imapLibInit, so the engine is shut down and started again with it
    // off.
    imapLibFini();
    confSetBool("wyr.enable_image_detection", false);
    ASSERT_EQ(imapLibInit(imaptest::guestInput(), 1280, 720, 0, 0, 1280, 720), 0);
    // Put back at once for the tests that follow; the running engine keeps what it read at its
    // start.
    confSetBool("wyr.enable_image_detection", true);
    // The same file is refused with 22 in the corpus test, where detection is on.
    ASSERT_EQ(loadFixture("images-missing.cfg"), 0);
    EXPECT_EQ(imapCtx().primitives.size(), 1u);
    ASSERT_EQ(loadJson(scheme(R"([{"Type": "Tap", "Key": "A", "X": 5, "EnableCondition": "never"},
                                  {"Type": "Tap", "Key": "B", "X": 7}])",
                  "5")),
        0);
    EXPECT_FALSE(imapCtx().primitives[0]->enabled);
    EXPECT_TRUE(imapCtx().primitives[1]->enabled);
    // A switched-off control keeps its placement, in the same order as primitives, and is only
    // marked as not selected.
    ASSERT_EQ(imapCtx().placements.size(), 2u);
    EXPECT_EQ(imapCtx().placements[0].selected, 0);
    EXPECT_EQ(imapCtx().placements[0].x, 5);
    EXPECT_EQ(imapCtx().placements[1].selected, 1);
    EXPECT_EQ(imapCtx().placements[1].x, 7);
}

// A bad field of the event itself fails the load, while trouble inside Points only costs points.
TEST_F(ImapLoad, EventsAndTheirPoints)
{
    struct Case {
        const char* json;
        int result;
        std::vector<std::pair<double, double>> points;
        const char* line;
    };
    // The first two lines name index 4, the event number passed in; the lines about points name
    // the place within Points. A point with a bad field is skipped and reading goes on, giving {1,
    // 2} and {3, 0}. An element that is no object ends the reading, so {"X": 2} after the 5 is
    // lost.
    const Case cases[] = {
        {R"({"EventType": "Touch", "X": "1"})", 22, {}, "Unexpected type 2 for X at index 4"},
        {R"({"Ay": true})", 22, {}, "Unexpected type 5 for Ay at index 4"},
        {R"({"Points": [{"X": 1, "Y": 2}, {"X": "s"}, {"X": 3}]})", 0, {{1, 2}, {3, 0}}, "Unexpected type 2 for X at index 1"},
        {R"({"Points": [{"X": 1}, 5, {"X": 2}]})", 0, {{1, 0}}, "Unexpected json type 3, index 1"},
        {R"({"Points": "none"})", 0, {}, ""},
    };
    for (const Case& c : cases) {
        log_.clear();
        json_t* object = json_loads(c.json, 0, nullptr);
        ImapEvent event;
        // An EXPECT, so that the json_decref below still runs when a row fails.
        EXPECT_EQ(ImapLoadEvent(object, 4, event), c.result) << c.json;
        std::vector<std::pair<double, double>> points;
        for (const ImapPoint& p : event.points)
            points.emplace_back(p.x, p.y);
        EXPECT_EQ(points, c.points) << c.json;
        EXPECT_TRUE(!*c.line || log_.contains(c.line)) << c.json << "\n" << log_.text();
        json_decref(object);
    }
    json_t* full = json_loads(R"({"EventType": "Tilt", "Timestamp": 50, "X": 1.5, "Y": 2, "Delta": -120,
        "KeyName": "A", "Msg": "m", "Ax": 0.5, "Ay": -1, "Az": 9})", 0, nullptr);
    ImapEvent event;
    ASSERT_EQ(ImapLoadEvent(full, 0, event), 0);
    EXPECT_EQ(event.eventType, "Tilt");
    EXPECT_EQ(event.timestamp, 50);
    EXPECT_EQ(event.x, 1.5);
    EXPECT_EQ(event.delta, -120);
    EXPECT_EQ(event.keyName, "A");
    EXPECT_EQ(event.msg, "m");
    EXPECT_EQ(event.az, 9);
    json_decref(full);
    json_t* only = json_loads(R"({"EventType": "Touch"})", 0, nullptr);
    // A separate event, so that nothing read from the full one can pass for a default.
    ImapEvent defaults;
    ASSERT_EQ(ImapLoadEvent(only, 0, defaults), 0);
    EXPECT_EQ(defaults.timestamp, 0);
    EXPECT_EQ(defaults.x, 0);
    EXPECT_TRUE(defaults.keyName.empty());
    EXPECT_TRUE(defaults.points.empty());
    json_decref(only);
}

// Checks the result together with the two output values: how many commands failed and the index of
// the bad one.
TEST_F(ImapLoad, ScriptCommandTextIsChecked)
{
    struct Case {
        const char* text;
        int result;
        int failed;
        int errorIndex;
        const char* line;
    };
    const Case cases[] = {
        {nullptr, 22, 0, -1, "cmdObj passed is NULL!"},
        {"{", 22, 0, -1, "Failed loading json string, err line 1"},
        {"[]", 22, 0, -1, "Invalid json type 1 for input cmd obj"},
        {"{}", 22, 0, -1, "Couldn't find object Commands"},
        {R"({"Commands": "tap"})", 22, 0, -1, "Invalid json type 2 for Commands array"},
        {R"({"Commands": ["wait 10", 5]})", 22, 1, 1, "invalid json type 3 for array elm"},
        {R"({"Commands": ["wait 10"]})", 0, 0, -1, ""},
    };
    for (const Case& c : cases) {
        log_.clear();
        // Both outputs start at -1 so that an untouched value can be told from a written one.
        int failed = -1;
        int errorIndex = -1;
        // Streaming a null char pointer is undefined, hence the replacement text.
        EXPECT_EQ(imapValidateScriptCommands(c.text, &errorIndex, &failed), c.result) << (c.text ? c.text : "null");
        // A null text returns before failed is written, so it keeps its -1. The other rows have it
        // set, to 0 even when the text does not parse.
        EXPECT_EQ(failed, c.text ? c.failed : -1);
        EXPECT_EQ(errorIndex, c.errorIndex);
        EXPECT_TRUE(!*c.line || log_.contains(c.line)) << c.line;
    }
    // Both output pointers may be null.
    EXPECT_EQ(imapValidateScriptCommands("{}", nullptr, nullptr), 22);
}
