// The script language's parser: one line at a time (words, arguments, refusals with their log
// lines) and whole command arrays (loops, markers, the index of the failing line).
#include <gtest/gtest.h>

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "imap/Imap.h"
#include "imap/lang/ImapScript.h"

namespace
{

// Lets a unique_ptr give back its one reference. The elements go with their array, which holds the
// references to them.
struct JsonDeleter {
    void operator()(json_t* json) const { json_decref(json); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

// Builds the JSON array the loader reads. The append takes over the new string's reference, so
// nothing is released here. The texts must be valid UTF-8: jansson makes no string from other
// bytes, the element would be left out and later indexes would shift.
Json lines(const std::vector<std::string>& texts)
{
    Json array { json_array() };
    for (const std::string& text : texts)
        json_array_append_new(array.get(), json_stringn(text.data(), text.size()));
    return array;
}

// Turns points into one text that a table row can state, such as "(10,10) (20,20)"; no points give
// "". %g writes 10.0 as 10 and keeps 10.5.
std::string pointsText(const std::vector<ImapScriptPoint>& points)
{
    std::string out;
    for (const ImapScriptPoint& p : points) {
        // Large enough for any pair: a %g number takes at most 13 characters, so a point with its
        // blank, brackets and comma needs 30.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s(%g,%g)", out.empty() ? "" : " ", p.x, p.y);
        out += buf;
    }
    return out;
}

} // namespace

TEST(ImapScriptParse, SplittingKeepsQuotedTextAndCutsComments)
{
    // The rows fix these rules: a # starts a comment even inside a word (a#b gives a) but not
    // inside quotes, a missing closing quote runs to the end of the line, and an empty pair of
    // quotes stays as two quote characters instead of becoming an empty word.
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // clang-format off
    const Case cases[] = {
        { "tap 50  50", { "tap", "50", "50" } },
        { "\ttap\t50 50\t", { "tap", "50", "50" } },
        { "text \"a # b\"", { "text", "a # b" } },
        { "text a # b", { "text", "a" } },
        { "text \"hello world", { "text", "hello world" } },
        { "text \"\"", { "text", "\"\"" } },
        { "# only a comment", {} },
        { "   ", {} },
        { "", {} },
        { "keydown a#b", { "keydown", "a" } },
        { "text \"x\" # \"y\"", { "text", "x" } },
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ImapScriptSplitLine(c.line), c.words) << c.line;
}

TEST(ImapScriptParse, LinesAndTheirArguments)
{
    struct Case {
        const char* line;
        int result; // 0 stored (or ignored), -1 refused
        int id; // -1: nothing stored
        // Counts argument slots, not words: all points of a tap share slot 0, and a duration takes
        // slot 1. So "tap 10 10 20 20 300" has 2, and a bare "tap" still has 1, with no points in
        // it.
        int argCount;
        // Stays "" for mousedown, mousewheel and dtouch too, whose places are not expected in the
        // point list.
        const char* points; // points[0] as "(x,y) ..."
        // The index follows the slot: "loop 3" puts 3 into int0, while "swipe 10 10 90 90 500"
        // puts 500 into int1 because the points take slot 0. Key commands hold the key code, 65
        // for a.
        int int0, int1;
        // The words of wait and abort are stored in lower case, while the text of "text" keeps its
        // case.
        const char* str0;
        const char* log; // a line the log must hold ("" for none checked)
    };
    // clang-format off
    const Case cases[] = {
        { "TAP 50 50", 0, IMAP_SCRIPT_TAP, 1, "(50,50)", 0, 0, "", "" },
        { "tap 10 10 20 20", 0, IMAP_SCRIPT_TAP, 1, "(10,10) (20,20)", 0, 0, "", "" },
        { "tap 10 10 20 20 300", 0, IMAP_SCRIPT_TAP, 2, "(10,10) (20,20)", 0, 300, "", "" },
        { "tap 10 10 300", 0, IMAP_SCRIPT_TAP, 2, "(10,10)", 0, 300, "", "" },
        { "tap", 0, IMAP_SCRIPT_TAP, 1, "", 0, 0, "", "" },
        { "tap 10.5 1e1", 0, IMAP_SCRIPT_TAP, 1, "(10.5,10)", 0, 0, "", "" },
        { "swipe 10 10 90 90 500", 0, IMAP_SCRIPT_SWIPE, 2, "(10,10) (90,90)", 0, 500, "", "" },
        { "swipe 10 10 90 90", -1, -1, 0, "", 0, 0, "", "Invalid number of args (4) for keyword swipe" },
        { "swipe 10 10 90 90 500 extra", -1, -1, 0, "", 0, 0, "",
            "Caught exception in the loop with err invalid stod argument" },
        { "swipe 10 10 500", -1, -1, 0, "", 0, 0, "", "Swipe needs at least two points, got 1" },
        { "swipe 500", -1, -1, 0, "", 0, 0, "", "Swipe needs at least two points, got 0" },
        { "loop", 0, IMAP_SCRIPT_LOOP, 0, "", 0, 0, "", "" },
        { "loop 3", 0, IMAP_SCRIPT_LOOP, 1, "", 3, 0, "", "" },
        { "loop 3 x", 0, IMAP_SCRIPT_LOOP, 0, "", 0, 0, "", "" },
        { "loop 99999999999", -1, -1, 0, "", 0, 0, "",
            "Caught exception in the loop with err stoi argument out of range" },
        { "wait OnKeyPressed", 0, IMAP_SCRIPT_WAIT, 1, "", 0, 0, "onkeypressed", "" },
        { "wait FRAME", 0, IMAP_SCRIPT_WAIT, 1, "", 0, 0, "frame", "" },
        { "wait 100ms", 0, IMAP_SCRIPT_WAIT, 1, "", 100, 0, "", "" },
        { "wait +5", 0, IMAP_SCRIPT_WAIT, 1, "", 5, 0, "", "" },
        { "wait later", -1, -1, 0, "", 0, 0, "", "Wait has invalid argument" },
        { "wait 99999999999", -1, -1, 0, "", 0, 0, "", "Wait has invalid argument" },
        { "wait", -1, -1, 0, "", 0, 0, "", "Invalid number of args (0) for keyword wait" },
        { "keydown a", 0, IMAP_SCRIPT_KEYDOWN, 1, "", 65, 0, "", "" },
        { "KeyUp2 Space # and a comment", 0, IMAP_SCRIPT_KEYUP2, 1, "", 32, 0, "", "" },
        { "keyup NoSuchKey", -1, -1, 0, "", 0, 0, "", "Unexpected KeyName NoSuchKey for KeyDown in script" },
        { "keydown", -1, -1, 0, "", 0, 0, "", "Invalid argument" },
        { "text Hello", 0, IMAP_SCRIPT_TEXT, 1, "", 0, 0, "Hello", "" },
        { "text \"a # b\"", 0, IMAP_SCRIPT_TEXT, 1, "", 0, 0, "a # b", "" },
        { "text a # b", 0, IMAP_SCRIPT_TEXT, 1, "", 0, 0, "a", "" },
        { "text abc_ex", 0, IMAP_SCRIPT_TEXT, 1, "", 0, 0, "abc_ex", "" },
        { "text", -1, -1, 0, "", 0, 0, "", "Invalid number of args (0) for keyword text" },
        { "abort OnMouseMove", 0, IMAP_SCRIPT_ABORT, 1, "", 0, 0, "onmousemove", "" },
        { "abort", 0, IMAP_SCRIPT_ABORT, 0, "", 0, 0, "", "" },
        { "mousedown 20 30", 0, IMAP_SCRIPT_MOUSEDOWN, 1, "", 0, 0, "", "" },
        { "mousemove 10", -1, -1, 0, "", 0, 0, "", "Invalid number of args (1) for keyword mousemove" },
        { "mousedown inf nan", -1, -1, 0, "", 0, 0, "", "Number inf of keyword mousedown is not finite" },
        { "mousedown 1e999 5", -1, -1, 0, "", 0, 0, "",
            "Caught exception in the loop with err stod argument out of range" },
        { "mousedown x 5", -1, -1, 0, "", 0, 0, "", "Caught exception in the loop with err invalid stod argument" },
        { "mousewheel 50 50 -3", 0, IMAP_SCRIPT_MOUSEWHEEL, 2, "", 0, -3, "", "" },
        { "mousewheel 50 50 20000000", -1, -1, 0, "", 0, 0, "", "Wheel delta 20000000 out of range" },
        { "mousewheel 50 50 up", -1, -1, 0, "", 0, 0, "", "Caught exception in the loop with err invalid stoi argument" },
        { "touch", 0, IMAP_SCRIPT_TOUCH, 0, "", 0, 0, "", "" },
        { "touch 10 10 20", 0, IMAP_SCRIPT_TOUCH, 1, "(10,10)", 0, 0, "", "" },
        { "dtouch X*2 Y", 0, IMAP_SCRIPT_DTOUCH, 1, "", 0, 0, "", "" },
        { "dtouch z 5", -1, -1, 0, "", 0, 0, "", "Invalid Expression z" },
        { "dtouch x) y", -1, -1, 0, "", 0, 0, "", "Invalid Expression x)" },
        { "dtouch inf y", -1, -1, 0, "", 0, 0, "", "Invalid Expression inf" },
        { "entershoot", 0, IMAP_SCRIPT_ENTERSHOOT, 0, "", 0, 0, "", "" },
        { "# note", 0, -1, 0, "", 0, 0, "", "" },
        { "", 0, -1, 0, "", 0, 0, "", "Empty line found in script, ignoring.." },
        { "jump 10", -1, -1, 0, "", 0, 0, "", "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        // A new log and a new control for each row, so a line or command left by an earlier row
        // cannot satisfy this one.
        zqtest::LogCapture log;
        ImapScriptPrimitive script;
        EXPECT_EQ(imapScriptParseLine(c.line, &script), c.result) << c.line;
        if (*c.log)
            EXPECT_TRUE(log.contains(c.log)) << c.line << "\n" << log.text();
        // A word that is no keyword fails without a word; a keyword's refusal says so.
        const bool unknown = std::string(c.line).rfind("jump", 0) == 0;
        if (c.result != 0)
            EXPECT_EQ(log.contains("Failed adding cmd to script"), !unknown) << c.line;
        if (unknown)
            EXPECT_TRUE(log.records().empty()) << log.text();
        // This covers refused lines as well as accepted ones that store nothing, such as a comment
        // or an empty line. The row must end here, since there is no command to look at.
        if (c.id == -1) {
            EXPECT_TRUE(script.commands.empty()) << c.line;
            continue;
        }
        // Must be a fatal check, because the next line reads element 0.
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        const ImapScriptCmd& cmd = script.commands[0];
        EXPECT_EQ(cmd.id, c.id) << c.line;
        EXPECT_EQ(cmd.argCount, c.argCount) << c.line;
        EXPECT_EQ(pointsText(cmd.points[0]), c.points) << c.line;
        // Rows that expect 0 also check that a slot the line does not fill stays zero.
        EXPECT_EQ(cmd.intArgs[0], c.int0) << c.line;
        EXPECT_EQ(cmd.intArgs[1], c.int1) << c.line;
        EXPECT_EQ(cmd.strArgs[0], c.str0) << c.line;
    }
}

// What the guest's text record cannot carry is refused where the script is read.
TEST(ImapScriptParse, TextsTheGuestCannotTakeAreRefused)
{
    // Exactly at the limit. The first two rows stand on either side of it: this length is stored
    // and one character more is refused.
    const std::string longest(kImapScriptMaxText, 'x');
    struct Case {
        std::string line;
        bool stored;
    };
    // Control characters and 0x7f are refused, but bytes above it, as in the two-byte UTF-8
    // letter, pass. "_e" is refused at the end or before a blank, while "abc_ex" in the table
    // above is fine. One literal is split after \x01 because a hex escape also takes the hex
    // digits that follow: \x01b would be one character.
    const Case cases[] = {
        { "text " + longest, true },
        { "text " + longest + "x", false },
        { "text \"a\tb\"", false },
        { std::string("text \"a\x01") + "b\"", false },
        { "text \"a\x7f" + std::string("\""), false },
        { "text \"x_e dl=1\"", false },
        { "text abc_e", false },
        { "text caf\xc3\xa9", true },
    };
    for (const Case& c : cases) {
        zqtest::LogCapture log;
        ImapScriptPrimitive script;
        EXPECT_EQ(imapScriptParseLine(c.line, &script), c.stored ? 0 : -1) << c.line;
        if (!c.stored)
            EXPECT_TRUE(log.contains("Script text of")) << c.line;
    }
}

TEST(ImapScriptParse, TouchHoldsAtMostSixteenFingers)
{
    std::string sixteen = "touch";
    for (int i = 0; i < 16; ++i)
        sixteen += " 1 2";
    ImapScriptPrimitive script;
    EXPECT_EQ(imapScriptParseLine(sixteen, &script), 0);
    // Starts after the accepted line, so the message can come only from the seventeenth pair.
    zqtest::LogCapture log;
    EXPECT_EQ(imapScriptParseLine(sixteen + " 3 4", &script), -1);
    EXPECT_TRUE(log.contains("Touch with 17 points: at most 16 fingers"));
}

TEST(ImapScriptParse, ArraysLinkLoopsAndReportTheFailingLine)
{
    // A loop without a count is refused when its body is empty or holds just key or abort
    // commands. A wait, a tap, a nested loop or a marker in the body lets it pass, and so does a
    // count on the loop or a missing loopend.
    struct Case {
        std::vector<std::string> lines;
        int result;
        // For a refused line or an endless loop this is the index in the array, with empty lines
        // counted. For a stray loopend it equals the number of commands stored before it: after
        // "wait 1", "" and "tap" that is 2.
        int errorIndex;
        const char* log;
    };
    // clang-format off
    const Case cases[] = {
        { { "# note", "", "loopend" }, 22, 0, "No loop begin for the loopEnd" },
        { { "wait 1", "", "tap", "loopend" }, 22, 2, "No loop begin for the loopEnd" },
        { { "wait 1", "wait 2", "bogus" }, 22, 2, "" },
        { { "tap", "swipe 500" }, 22, 1, "Swipe needs at least two points" },
        { { "loop", "keydown a", "keyup a", "loopend" }, 22, 0, "Endless loop on line 0 never waits" },
        { { "tap", "", "loop", "abort", "loopend" }, 22, 2, "Endless loop on line 2 never waits" },
        { { "loop", "loopend" }, 22, 0, "Endless loop on line 0 never waits" },
        { { "loop", "keydown a", "wait 10", "keyup a", "loopend" }, 0, -1, "" },
        { { "loop", "loop 2", "keydown a", "loopend", "loopend" }, 0, -1, "" },
        { { "loop", "tap 50 50", "loopend" }, 0, -1, "" },
        { { "loop 3", "keydown a", "keyup a", "loopend" }, 0, -1, "" },
        { { "loop", "keydown a" }, 0, -1, "" },
        { { "loop", "onrelease", "loopend" }, 0, -1, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        zqtest::LogCapture log;
        ImapScriptPrimitive script;
        // Starts at -1, which is also what a successful load must leave.
        int errorIndex = -1;
        Json array = lines(c.lines);
        EXPECT_EQ(ImapScriptLoadCmds(array.get(), &script, false, &errorIndex), c.result) << c.lines[0];
        EXPECT_EQ(errorIndex, c.errorIndex) << c.lines[0];
        if (*c.log)
            EXPECT_TRUE(log.contains(c.log)) << log.text();
    }
}

TEST(ImapScriptParse, MarkersLoopPartnersAndTapDefaults)
{
    ImapScriptPrimitive script;
    Json array = lines({ "mousedown 50 50", "onmousemove", "dtouch x y", "onrelease", "abort", "# c",
        "loop 2", "tap 1 1", "loopend", "onrelease" });
    ASSERT_EQ(ImapScriptLoadCmds(array.get(), &script, false, nullptr), 0);
    EXPECT_EQ(script.onMouseMoveIndex, 1);
    // A later marker of the same kind replaces the earlier one.
    EXPECT_EQ(script.onReleaseIndex, 8);
    ASSERT_EQ(script.commands.size(), 9u);
    // The loop is command 5 and its loopend command 7. The partner is 6, the first command of the
    // body, and not the loop itself.
    EXPECT_EQ(script.commands[7].loopPartner, 6);
    // The array load fills in 50 for a tap without a duration; parsing the single line leaves 0,
    // as the table of lines expects.
    EXPECT_EQ(script.commands[6].intArgs[1], 50);
    EXPECT_EQ(script.commands[6].line, 7);
    EXPECT_EQ(script.commands[0].line, 0);
}

TEST(ImapScriptParse, ArrayElementsMustBeTexts)
{
    zqtest::LogCapture log;
    json_error_t error;
    Json array { json_loads(R"(["tap", 5, "tap"])", 0, &error) };
    int errorIndex = -1;
    // With the third argument true the lines are checked and not stored, so no control is needed.
    // Type 3 in the log line is jansson's integer, the 5 at index 1.
    EXPECT_EQ(ImapScriptLoadCmds(array.get(), nullptr, true, &errorIndex), 22);
    EXPECT_EQ(errorIndex, 1);
    EXPECT_TRUE(log.contains("invalid json type 3 for array elm"));
    // Validation leaves a control untouched.
    ImapScriptPrimitive script;
    Json fine = lines({ "tap 1 1" });
    EXPECT_EQ(ImapScriptLoadCmds(fine.get(), &script, true, nullptr), 0);
    EXPECT_TRUE(script.commands.empty());
}

TEST(ImapScriptParse, TheEditorsCheckNamesTheLine)
{
    int errorIndex = -1;
    int failed = -1;
    // Takes the whole control as JSON text, not just the array. The last line fails because inf is
    // not finite, and its index 3 counts the empty line. The other output is 1 for a refused
    // script and 0 for a good one.
    EXPECT_EQ(imapValidateScriptCommands(
                  R"({"Commands": ["tap", "", "touch 1 1 2 2", "mousedown inf nan"]})", &errorIndex, &failed),
        22);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(errorIndex, 3);
    EXPECT_EQ(imapValidateScriptCommands(R"({"Commands": ["tap", "wait frame"]})", &errorIndex, &failed), 0);
    EXPECT_EQ(failed, 0);
}
