// The rule and text documents, expressions and their operands, and the evaluation of the
// installed rules at a launch or install check.
#include <QDir>
#include <gtest/gtest.h>

#include "GrmTestSupport.h"
#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "grm/GrmModel.h"

using namespace grmtest;
using zqtest::LogCapture;

namespace
{

// The comma expression runs installEnvironment() while globals are being initialized, ahead of the
// test bodies, and yields true so that there is a constant to hang the call on. Nothing reads it,
// hence maybe_unused.
[[maybe_unused]] const bool kEnvironment = (cldtest::installEnvironment(), true);

// A rule is a JSON array of expressions, so the brackets turn one expression into a whole rule.
// Ram is settled while the document is parsed: a rule whose facts hold makes its set match always,
// and a rule with a false fact drops out.
const std::string kTrue = "[" + expression("Ram", "Equal", "4096") + "]"; // a fact that holds
const std::string kFalse = "[" + expression("Ram", "Equal", "1") + "]"; // one that does not

// A runtime expression on the instance's max_fps ("max_fps" Equal value).
std::string fps(const std::string& value)
{
    // Unlike a Ram fact this stays in the parsed rule and is compared at each check, so a set
    // built from fps("60") stops matching once max_fps changes.
    return "[" + expression("Fps", "Equal", value) + "]";
}

// Feeds rule texts to the real parser and checks what the model kept and what was logged. Tests of
// parsing own their model through parse(); tests of evaluation hand the text to install() and then
// ask grmFindRuleSetForPackage(). Both depend on the instance settings, which SetUp() puts into a
// known state.
class GrmParse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        // With 60 stored here fps("60") holds and fps("1") does not.
        confSetInstanceI32("max_fps", 60);
    }
    // The parsed model of a requirements text.
    std::unique_ptr<GrmModel> parse(const std::string& text)
    {
        auto model = std::make_unique<GrmModel>();
        // Dropped packages and sets do not change this result: an array document gives 0 whatever
        // its elements are. A wrong result is recorded, and the model is still returned for the
        // caller to look at.
        EXPECT_EQ(grmParseRequirements(model.get(), json(text)), 0);
        return model;
    }
    // The rule ids kept for a package, in order.
    std::vector<std::string> ruleIds(const GrmModel& model, const std::string& package)
    {
        std::vector<std::string> ids;
        // find() lets a package that is missing from the model yield an empty list, where at()
        // would throw. An empty result is therefore how the tests see that a package was dropped.
        auto it = model.requirements.find(package);
        if (it != model.requirements.end()) {
            for (const auto& set : it->second->ruleSets)
                ids.push_back(set->ruleId);
        }
        return ids;
    }
    // A fixture member is built anew for each test and before SetUp(), so lines logged by one test
    // cannot satisfy the checks of another.
    LogCapture log;
};

TEST_F(GrmParse, DocumentsThatAreNotArraysFail)
{
    GrmModel model;
    EXPECT_EQ(grmParseRequirements(nullptr, json("[]")), -1);
    EXPECT_EQ(grmParseRequirements(&model, json("{}")), -1);
    EXPECT_EQ(grmParseRequirements(&model, QJsonDocument()), -1);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Grm Requirements has incorrect format"));
    // The outer array is enough for success. The 1 is no object and the other element has a number
    // as its name, so both are dropped, each with its own log line, and the model stays empty.
    EXPECT_EQ(grmParseRequirements(&model, json("[1, {\"pkgName\": 5}]")), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Grm Requirements array has incorrect format"));
    // The number in these messages is the QJsonValue type that was found: 2 is Double, 3 is
    // String.
    EXPECT_TRUE(log.contains("json value pkgName: Invalid type 2 expected String"));
    EXPECT_TRUE(model.requirements.empty());
}

TEST_F(GrmParse, HowFarEachFailureReaches)
{
    // A bad rule-set element drops its whole package, the next package is still read.
    auto model = parse("[" + package("a", { ruleSet("a1", { fps("60") }), "5" }) + ", "
        + package("b", { ruleSet("b1", { fps("60") }) }) + "]");
    EXPECT_TRUE(ruleIds(*model, "a").empty());
    EXPECT_EQ(ruleIds(*model, "b"), std::vector<std::string> { "b1" });

    // Later packages of the same name replace earlier ones.
    model = parse("[" + package("a", { ruleSet("a1", { fps("60") }) }) + ", "
        + package("a", { ruleSet("a2", { fps("60") }) }) + "]");
    EXPECT_EQ(ruleIds(*model, "a"), std::vector<std::string> { "a2" });

    // Rule-set failures drop the set alone.
    std::string noWindow = R"({"description": "d", "ruleId": "w", "rules": []})";
    // The third argument of ruleSet() goes into the document as raw JSON, so 1 is a number here,
    // while "\"1\"" would be the text that the parser accepts.
    std::string badEvaluation = ruleSet("e", { fps("60") }, "1");
    std::string stringDontShow = ruleSet("s", { fps("60") });
    // The 22 is the length of "dontShowOption": true with its quotes and blank. The search text
    // must match the spacing ruleSet() writes: if it is not found, find() gives npos and replace()
    // throws std::out_of_range.
    stringDontShow.replace(
        stringDontShow.find("\"dontShowOption\": true"), 22, "\"dontShowOption\": \"true\"");
    // The first rule goes because its fact is false, the second because 1 is no expression object.
    // No rule is left, so the set goes too.
    std::string allRulesFail = ruleSet("f", { kFalse, "[1]" });
    model = parse("["
        + package(
            "p", { noWindow, badEvaluation, stringDontShow, allRulesFail, ruleSet("ok", { fps("60") }) })
        + "]");
    EXPECT_EQ(ruleIds(*model, "p"), std::vector<std::string> { "ok" });
    EXPECT_TRUE(log.contains("json value messageWindow: Not defined"));
    EXPECT_TRUE(log.contains("json value grmEvaluation: Invalid type 2 expected String"));
    EXPECT_TRUE(log.contains("json value dontShowOption: Invalid type 3 expected Bool"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Expression in GRM Requirement RuleSet f has incorrect format"));
}

// A document of many refused elements logs the first few and a count, not a line each; every
// element is still read, and the one good package is kept.
TEST_F(GrmParse, ManyRefusedElementsLogAFewLinesAndACount)
{
    struct Case {
        const char* element; // repeated 1000 times
        const char* refusal; // the line each of them would log
    };
    const Case cases[] = {
        { R"({"RuleSets": []})", "json value pkgName: Not defined" },
        { "5", "Grm Requirements array has incorrect format" },
        { nullptr, "Expression in GRM Requirement RuleSet r has incorrect format" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        // A null element selects this package text, which is built at run time and so cannot stand
        // in the table as a literal. One of its two rules holds a bare 1, which gives one refusal
        // per package.
        const std::string element
            = c.element ? c.element : package("p", { ruleSet("r", { fps("60"), "[1]" }) });
        std::string text = "[";
        // Each copy ends in a comma, which is valid only because the good package follows. Being
        // last, that package also shows that the reading went on to the end.
        for (int i = 0; i < 1000; ++i)
            text += element + ",";
        text += package("good", { ruleSet("g", { fps("60") }) }) + "]";
        // The three cases share one capture. Without this the count line of an earlier case, which
        // has the same text, would satisfy the check of a later one.
        log.clear();
        auto model = parse(text);
        EXPECT_EQ(ruleIds(*model, "good"), std::vector<std::string> { "g" });
        // Of the 1000 refusals 8 are written out and the other 992 appear only in the count line.
        // That makes 9 records, and the bound of 12 leaves room for a few unrelated ones.
        EXPECT_EQ(log.count(c.refusal), 8) << log.text();
        EXPECT_TRUE(log.has(XLOG_LEVEL_W, "grm requirements: 992 more refusals not logged")) << log.text();
        EXPECT_LT(log.records().size(), 12u) << log.text();
    }
}

TEST_F(GrmParse, EvaluationKindsAndAlwaysMatchingSets)
{
    auto model = parse("["
        + package("p",
            {
                ruleSet("k02", { fps("60") }, "\"02\""),
                ruleSet("kEmpty", { fps("60") }, "\"\""),
                ruleSet("kNull", { fps("60") }, "null"),
                ruleSet("k1", { fps("60") }, "\"1\""),
                // An empty first rule makes the set always match; the broken later rule is not read.
                ruleSet("always", { "[]", "[5]" }),
                ruleSet("facts", { kFalse, kTrue, fps("60") }),
            })
        + "]");
    // A reference into the model, valid while the unique_ptr above holds it.
    const auto& sets = model->requirements.at("p")->ruleSets;
    std::vector<std::pair<std::string, int>> kinds;
    for (const auto& set : sets)
        kinds.emplace_back(set->ruleId, set->evaluation);
    // Only the exact text "1" gives kind 1 here; "02", an empty text and null all end as kind 0.
    // The comparison also fixes the order of the sets. The parentheses around the expected vector
    // keep the macro from splitting it at its commas.
    EXPECT_EQ(kinds,
        (std::vector<std::pair<std::string, int>> {
            { "k02", 0 }, { "kEmpty", 0 }, { "kNull", 0 }, { "k1", 1 }, { "always", 0 }, { "facts", 0 } }));
    // Counted from zero, position 4 is "always" and the one after it "facts". A set inserted ahead
    // of them in the document shifts both.
    auto it = std::next(sets.begin(), 4);
    EXPECT_TRUE((*it)->alwaysMatch);
    // A set that matches always keeps no rules, since there is nothing left to evaluate.
    EXPECT_TRUE((*it)->rules.empty());
    EXPECT_TRUE((*std::next(it))->alwaysMatch); // the second rule's facts all held
}

TEST_F(GrmParse, IgnoredSetsAreDroppedBeforeTheirRulesAreRead)
{
    // The list must be in place before parse(), because the parser itself looks at it.
    confSetInstanceList("grm_ignored_rules", { "gone" });
    auto model = parse(
        "[" + package("p", { ruleSet("gone", { "[5]" }, "7"), ruleSet("kept", { fps("60") }) }) + "]");
    EXPECT_EQ(ruleIds(*model, "p"), std::vector<std::string> { "kept" });
    // "gone" carries two faults, the number 7 as its evaluation and a 5 in its rule. Either would
    // log a line if it were read, so the silence shows that the set was skipped first.
    EXPECT_FALSE(log.contains("grmEvaluation"));
    EXPECT_FALSE(log.contains("incorrect format"));
}

TEST_F(GrmParse, ButtonsAndActions)
{
    QJsonObject window = json(R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "Error",
        "dontShowOption": false, "buttons": [{"buttonColor": "Red", "buttonStringKey": "b", "actions": [
        {"actionDictionary": {"a": "x", "n": 5}}, {"actionType": "EDITCONF", "actionDictionary": {}}]}]})")
                             .object();
    auto parsed = grmParseMessageWindow(window, "r9");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ruleId, "r9");
    ASSERT_EQ(parsed->buttons.size(), 1u);
    const auto& actions = parsed->buttons.front()->actions;
    ASSERT_EQ(actions.size(), 2u);
    // A missing actionType is accepted and means no action, whereas one of the wrong type fails
    // the button, as checked further down.
    EXPECT_EQ(actions.front()->type, GRM_ACTION_NO_ACTION);
    // A dictionary value that is not a text keeps its key and becomes an empty text: "n": 5 turns
    // into "n": "".
    EXPECT_EQ(
        actions.front()->dictionary, (std::map<std::string, std::string> { { "a", "x" }, { "n", "" } }));
    EXPECT_EQ(actions.back()->type, GRM_ACTION_EDIT_CONF);

    // Three ways for one action to fail its button: an action that is no object, a numeric
    // actionType, and a dictionary given as an array.
    EXPECT_FALSE(
        grmParseButton(json(R"({"buttonColor": "", "buttonStringKey": "", "actions": [3]})").object()));
    EXPECT_FALSE(grmParseButton(json(
        R"({"buttonColor": "", "buttonStringKey": "", "actions": [{"actionType": 1, "actionDictionary": {}}]})")
                                    .object()));
    EXPECT_FALSE(grmParseButton(
        json(R"({"buttonColor": "", "buttonStringKey": "", "actions": [{"actionDictionary": []}]})")
            .object()));
    EXPECT_FALSE(
        grmParseMessageWindow(json(R"({"headerStringKey": "h", "messageStringKey": "m", "messageType": "",
        "dontShowOption": true, "buttons": [1]})")
                                  .object(),
            "r1"));
    // The rule id passed in as the second argument is what the log line names.
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Cannot parse Message Window for GRM for ruleID : r1"));
}

TEST_F(GrmParse, Translations)
{
    GrmModel model;
    EXPECT_EQ(
        grmParseTranslations(&model, json(R"({"en-US": {"a": "A"}, "de-DE": {"a": "", "b": "B"}})")), 0);
    // operator[] adds an empty text for a missing key, so a lost entry fails the comparison and
    // does not throw.
    EXPECT_EQ(model.translations["de-DE"]["b"], "B");
    GrmModel array;
    // An array is taken as a document without locales and succeeds, the reverse of the
    // requirements, where an object is refused.
    EXPECT_EQ(grmParseTranslations(&array, json("[1]")), 0);
    EXPECT_TRUE(array.translations.empty());
    GrmModel bad;
    // One null text fails the whole document, and it is reported as "Not defined", just like an
    // absent key. A locale that is no object fails it as well.
    EXPECT_EQ(grmParseTranslations(&bad, json(R"({"en-US": {"a": null}})")), -1);
    EXPECT_EQ(grmParseTranslations(&bad, json(R"({"en-US": 5})")), -1);
    EXPECT_TRUE(log.contains("json value a: Not defined"));
    EXPECT_EQ(grmParseTranslations(nullptr, json("{}")), -1);
}

TEST_F(GrmParse, TranslatedTextsFallBackToEnglish)
{
    install("[]", R"({"en-US": {"a": "A", "b": "B"}, "de-DE": {"a": "", "c": "C"}})");
    confSetString("wyr.locale", "de-DE");
    // The same variable serves all four lookups, so a stale text would show: it holds "C" when "z"
    // is looked up and must come back empty.
    std::string text = "old";
    // With German active, "a" is empty there and "b" is absent, so both come from English. "c"
    // exists in German alone, and "z" in neither, which still returns 0.
    const std::pair<const char*, const char*> cases[]
        = { { "a", "A" }, { "b", "B" }, { "c", "C" }, { "z", "" } };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(grmGetTranslatedString(key, text), 0);
        EXPECT_EQ(text, expected) << key;
    }
    // The checks in the loop do not end the test, so the locale is put back even when a text was
    // wrong.
    confSetString("wyr.locale", "en-US");
}

// ---- Expressions ----------------------------------------------------------------------------

struct ConfCase {
    // Carries the conf key. It is the text between the first two quotes, or up to the end when no
    // second quote follows, or the whole text when there are no quotes.
    const char* contextJson;
    const char* op;
    const char* right;
    bool kept; // the expression parsed
    // Looked at only when kept is true; refused rows have no expression to compare.
    bool matches; // its comparison now
};

// A key is kept only if it is defined and written in its canonical form, with {instance} for an
// instance setting and without it for a global one. Naming the instance directly is refused even
// though the setting exists.
TEST_F(GrmParse, ConfOperandsNeedACanonicalDefinedKey)
{
    // The row with "EN-us" relies on this value and on a comparison that ignores case.
    confSetString("wyr.locale", "en-US");
    // clang-format off
    const ConfCase cases[] = {
        { R"("wyr.instance.{instance}.fb_width")", "Equal", "1600", true, true },
        { R"({"key": "wyr.instance.{instance}.fb_width" y)", "Equal", "1600", false, false }, // the key is "key"
        { "wyr.instance.{instance}.fb_width", "GreaterThan", "1000", true, true },      // no quotes: whole text
        { R"("wyr.instance.{instance}.ram)", "Equal", "4096", true, true },               // no closing quote
        { R"(x "wyr.locale" y)", "Equal", "EN-us", true, true },
        { R"(x "wyr.instance.{instance}.enable_vsync" y)", "Equal", "True", true, true }, // "True" reads false
        { R"(x "wyr.instance.{instance}.abi_list" y)", "Contains", "", true, true },
        { R"(x "wyr.instance.fb_width" y)", "Equal", "1", false, false },             // no {instance}
        { R"(x "wyr.instance.Pie64_2.fb_width" y)", "Equal", "1", false, false },    // instance by name
        { R"(x "wyr.no_such_key" y)", "Equal", "1", false, false },
        { R"(x "other.locale" y)", "Equal", "1", false, false },                     // not wyr.
        { R"(x "wyr.instance.{instance}.locale" y)", "Equal", "1", false, false },   // a global name
        { R"(x "wyr.instance.{instance}" y)", "Equal", "1", false, false },
        { "", "Equal", "1", false, false },
    };
    // clang-format on
    for (const ConfCase& c : cases) {
        // Parsing appends to the rule it is given, so each row needs a new one for the size check
        // below to mean anything.
        GrmRule rule;
        bool added = false;
        QJsonObject object = json(expression("Conf", c.op, c.right, c.contextJson)).object();
        EXPECT_EQ(grmParseExpression("pkg", object, rule, added), c.kept ? 0 : -1) << c.contextJson;
        // EXPECT_EQ lets the test go on after a failure, so the size is tested before front(),
        // which is undefined on an empty container.
        if (!c.kept || rule.expressions.size() != 1)
            continue;
        const GrmExpression& e = *rule.expressions.front();
        // After parsing the left operand has to know the key by itself, because compare() is given
        // this empty context.
        EXPECT_TRUE(e.contextJson.empty());
        EXPECT_EQ(e.leftOperand->compare(*e.rightOperand, e.contextJson, e.operatorCode), c.matches)
            << c.contextJson;
    }
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Undefined expression type in Conf for GRM"));
}

TEST_F(GrmParse, RuntimeOperandsReadTheirValuesAtEachCheck)
{
    std::string keymaps = cldtest::dataDir() + "Engine/UserData/InputMapper/UserFiles/";
    // The directory must exist for the file written near the end of the test, and a leftover
    // pkg.cfg would make the row that expects no custom keymapping fail.
    QDir().mkpath(QString::fromStdString(keymaps));
    QFile::remove(QString::fromStdString(keymaps + "pkg.cfg"));
    struct Case {
        std::string left, op, right;
    };
    // clang-format off
    const Case cases[] = {
        { "AppVersionCode", "LessThan", "1" },          // not in the app cache: -1
        { "CustomKeymappingExists", "Equal", "True" },  // "True" is false: holds while absent
        { "fps", "Equal", "60" },
        { "DeviceProfile", "Equal", "" },
        { "Gpu", "Equal", "" },                         // no render library loaded
    };
    // clang-format on
    for (const Case& c : cases) {
        GrmRule rule;
        bool added = false;
        // ASSERT, because the front() below needs the expression to be there. "fps" in one row and
        // "Fps" elsewhere both parse, so the operand name ignores case.
        ASSERT_EQ(
            grmParseExpression("pkg", json(expression(c.left, c.op, c.right)).object(), rule, added), 0);
        EXPECT_TRUE(added);
        const GrmExpression& e = *rule.expressions.front();
        EXPECT_TRUE(e.leftOperand->compare(*e.rightOperand, e.contextJson, e.operatorCode)) << c.left;
    }
    GrmRule rule;
    bool added = false;
    // Both expressions go into the same rule: the keymapping one is front(), the Fps one back().
    grmParseExpression(
        "pkg", json(expression("CustomKeymappingExists", "NotEqual", "True")).object(), rule, added);
    grmParseExpression("pkg", json(expression("Fps", "Equal", "60")).object(), rule, added);
    auto holds
        = [&](const GrmExpression& e) { return e.leftOperand->compare(*e.rightOperand, "", e.operatorCode); };
    EXPECT_FALSE(holds(*rule.expressions.front()));
    // Nothing is parsed again from here on, so a changed answer must come from a new read. "True"
    // reads as false, so NotEqual turns true once the file exists, and Fps turns false as 30 is
    // not 60.
    zqtest::writeFile(keymaps + "pkg.cfg", "{}");
    confSetInstanceI32("max_fps", 30);
    EXPECT_TRUE(holds(*rule.expressions.front()));
    EXPECT_FALSE(holds(*rule.expressions.back()));
}

TEST_F(GrmParse, HostileExpressionsDropTheirRule)
{
    // One character over the limit, the shortest pattern that is refused for its length.
    std::string longPattern(kGrmMaxPatternLength + 1, 'a');
    // clang-format off
    const std::string bad[] = {
        expression("Gpu", "LikeRegex", "(unclosed"),
        expression("Gpu", "LikeRegex", longPattern),
        expression("Conf", "Equal", "1", R"(x "wyr.instance.{instance}.no_such"})"),
        R"({"contextJson": "", "leftOperand": "Gpu", "rightOperand": 1, "operator": "Equal"})",
        R"({"contextJson": "", "leftOperand": "Gpu", "operator": "Equal"})",
    };
    // clang-format on
    for (const std::string& text : bad) {
        // The bad expression is the only one of the only rule of the only set, so dropping the
        // rule must empty the set, the package and the model in turn.
        auto model = parse("[" + package("p", { ruleSet("r", { "[" + text + "]" }) }) + "]");
        EXPECT_TRUE(model->requirements.empty()) << text;
    }
    EXPECT_TRUE(log.contains("json value rightOperand: Invalid type 2 expected String"));
    EXPECT_TRUE(log.contains("json value rightOperand: Not defined"));
    // A pattern compiled once at load matches at each check.
    install("[" + package("p", { ruleSet("r", { "[" + expression("DeviceProfile", "LikeRegex", "") + "]" }) })
        + "]");
    // The counterpart to the refused patterns: LikeRegex with an empty pattern is accepted and
    // matches the empty device profile.
    EXPECT_NE(grmFindRuleSetForPackage("p", "0"), nullptr);
}

// ---- Evaluation -------------------------------------------------------------------------------

// A LikeRegex match that reaches the matcher's limits drops its rule: one log line, the rule
// never matches again, and the set's other rules still decide.
TEST_F(GrmParse, APatternThatReachesTheLimitsDropsItsRule)
{
    // The three equal alternatives of the pattern below give each character three ways to match,
    // about 3.5 billion paths over the twenty a's alone (3 to the 20th). The text ends in "!", not
    // in the z that the pattern ends with.
    confSetInstanceString("device_profile_code", std::string(20, 'a') + "z!"); // 22 characters
    std::string explosive = "[" + expression("DeviceProfile", "LikeRegex", "(.|.|.)*z") + "]";
    // "p" has nothing but the costly rule, so it stops matching altogether; "q" has a second rule
    // that can still decide.
    install("[" + package("p", { ruleSet("alone", { explosive }) }) + ", "
        + package("q", { ruleSet("other", { explosive, fps("60") }) }) + "]");
    EXPECT_EQ(grmFindRuleSetForPackage("p", "0"), nullptr);
    EXPECT_EQ(log.count("reached the matcher's limits"), 1) << log.text();
    ASSERT_NE(grmFindRuleSetForPackage("q", "0"), nullptr);
    // The same pattern in "q" is a separate rule, so it reaches the limits once by itself and adds
    // the second line.
    EXPECT_EQ(log.count("reached the matcher's limits"), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grmFindRuleSetForPackage("p", "0"), nullptr);
        EXPECT_NE(grmFindRuleSetForPackage("q", "0"), nullptr);
    }
    EXPECT_EQ(log.count("reached the matcher's limits"), 2); // dropped: not matched again
    // The runtime operand test compares DeviceProfile with an empty text, so the long code is not
    // left behind.
    confSetInstanceString("device_profile_code", "");
}

TEST_F(GrmParse, ChecksFindTheFirstMatchingSetOfTheirKind)
{
    EXPECT_EQ(grmFindRuleSetForPackage("p", "0"), nullptr); // no model yet
    install("["
        + package("p",
            {
                ruleSet("install", { fps("60") }, "\"1\""),
                ruleSet("both", { fps("60") }, "\"2\""),
                ruleSet("launch", { fps("60") }),
            })
        + ", " + package("q", { ruleSet("never", { fps("1") }) }) + "]");
    // Turns the answer into a rule id, with "-" for no match, so that a missing window gives a
    // readable failure and no null dereference.
    auto id = [](const std::string& package, const std::string& kind) {
        const GrmMessageWindow* window = grmFindRuleSetForPackage(package, kind);
        return window ? window->ruleId : std::string("-");
    };
    // Kind "2" answers both checks. For "0" the install set is passed over, and "both" wins over
    // "launch" because it comes first in the document.
    EXPECT_EQ(id("p", "0"), "both");
    EXPECT_EQ(id("p", "1"), "install");
    // "01" is not taken as "1": in that case "install", the first set, would be the answer.
    EXPECT_EQ(id("p", "01"), "both");
    EXPECT_EQ(id("P", "0"), "-"); // package names are case-sensitive
    EXPECT_EQ(id("q", "0"), "-");
    EXPECT_EQ(id("none", "0"), "-");
    // The ignore list is also consulted at each check, so it takes effect on a model that is
    // already installed.
    confSetInstanceList("grm_ignored_rules", { "both" });
    EXPECT_EQ(id("p", "0"), "launch");
    // Written as one raw text, the list is split at the comma without trimming. It hides
    // "install", but its second entry starts with a blank and differs from "both".
    confSetListString(std::string("wyr.instance.") + cldtest::kInstance + ".grm_ignored_rules",
        "install, both"); // " both" hides nothing
    EXPECT_EQ(id("p", "1"), "both");
}

TEST_F(GrmParse, ARuleStopsAtItsFirstFalseExpression)
{
    // The second expression would be true; the first false one ends the rule; the later rule matches.
    std::string firstFalse
        = "[" + expression("Fps", "Equal", "1") + ", " + expression("Fps", "Equal", "60") + "]";
    // Expressions within a rule must all hold, while one matching rule is enough for the set. The
    // first rule fails at its first expression although 60 would satisfy the second.
    install("[" + package("p", { ruleSet("r", { firstFalse, fps("60") }) }) + "]");
    EXPECT_NE(grmFindRuleSetForPackage("p", "0"), nullptr);
    // At 59 the second rule fails too. The first stays false, so no rule is left to match.
    confSetInstanceI32("max_fps", 59);
    EXPECT_EQ(grmFindRuleSetForPackage("p", "0"), nullptr);
}

} // namespace
