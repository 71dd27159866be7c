// The parsers of the rule document ("requirements.json") and the text document
// ("translations.json"), and the operator and action-type names.
#include <QJsonArray>

#include <iterator>

#include "conf/Conf.h"
#include "grm/GrmModel.h"
#include "grm/GrmState.h"
#include "utl/UtlJson.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/Xstr.h"

// Turns two JSON documents into the contents of a GrmModel: rule sets per package, and texts per
// locale and key. Control runs down the nesting of the JSON, from package to rule set to rule to
// expression, and from message window to button to action, with one parser for most levels. Each
// parser builds its object in a unique_ptr and hands it up only when complete, so a refused piece
// is freed together with all it holds. How far a refusal reaches differs by level: it may cost one
// rule, one rule set or the whole package.
XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// clang-format off
const char* const kOperatorNames[] = {
    "LessThan", "GreaterThan", "Equal", "NotEqual", "LessThanEqual", "GreaterThanEqual",
    "StartsWith", "Contains", "DoesNotContain", "LikeRegex", "In", "NotIn",
};
// clang-format on

// clang-format off
const char* const kActionTypeNames[] = {
    "UpdateRam", "UserBrowser", "DownloadFileAndExecute", "GlMode", "MemAllocator",
    "DeviceProfile", "DPI", "CpuCores", "Resolution", "RestartTallowmers", "RestartMachine",
    "Fps", "EditConf", "ClearAppData", "ContinueAnyway",
};
// clang-format on

template <size_t N> int codeOf(const char* const (&names)[N], const std::string& text)
{
    // The position in the table is the code, so reordering or inserting names changes the result:
    // "GreaterThan" is 1 in the operator table. Case is ignored.
    for (size_t i = 0; i < N; ++i) {
        if (xstrEqualsNoCase(names[i], text))
            return static_cast<int>(i);
    }
    // One past the last index stands for an unknown name, so callers get a code that no listed
    // name has.
    return static_cast<int>(N);
}

// object[key] as a required array.
bool getArray(const QJsonObject& object, const char* key, QJsonArray& out, const UtlJsonSite& site)
{
    // An absent key reads as Undefined, which is not an array, so it takes the same path as a
    // value of the wrong type.
    QJsonValue value = object.value(QLatin1String(key));
    if (!utlJsonCheck(value, QJsonValue::Array, key, site))
        return false;
    out = value.toArray();
    return true;
}

// Writes out only on success; after a failure the caller's string is as it was.
bool getText(const QJsonObject& object, const char* key, std::string& out, const UtlJsonSite& site)
{
    QString text;
    if (!utlJsonGetString(object, key, text, site))
        return false;
    out = text.toStdString();
    return true;
}

// An optional string member: absent or null gives fallback; another type fails (logged).
bool getOptionalText(const QJsonObject& object, const char* key, const char* fallback, std::string& out,
    const UtlJsonSite& site)
{
    QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        out = fallback;
        return true;
    }
    return getText(object, key, out, site);
}

} // namespace

// An unknown name gives 12, the number of operator names.
int grmOperatorFromString(const std::string& name)
{
    return codeOf(kOperatorNames, name);
}

// An unknown name gives 15, the number of action names.
int grmActionTypeFromString(const std::string& name)
{
    return codeOf(kActionTypeNames, name);
}

// The text is compared as it stands, so "0", an empty text and any other value such as "3" all
// mean launch.
int grmEvaluationFromString(const std::string& text)
{
    if (text == "1")
        return GRM_EVAL_INSTALL;
    if (text == "2")
        return GRM_EVAL_BOTH;
    return GRM_EVAL_LAUNCH;
}

// Returns -1 only for a null model or a document that is not an array; refused elements still give
// 0, so success does not mean that every package was stored.
int grmParseRequirements(GrmModel* model, const QJsonDocument& requirements)
{
    if (!model)
        return -1;
    if (!requirements.isArray()) {
        XLOGW("Grm Requirements has incorrect format");
        return -1;
    }
    // Every element is read however many are refused: a few refusals are logged, then a count.
    XlogRefusals refusals(kXlogModule, "grm requirements");
    for (const QJsonValue element : requirements.array()) {
        if (!element.isObject()) {
            XLOGW_REFUSAL("Grm Requirements array has incorrect format");
            continue;
        }
        QJsonObject package = element.toObject();
        std::string name;
        QJsonArray ruleSets;
        if (!getText(package, "pkgName", name, UTL_JSON_SITE(__func__))
            || !getArray(package, "RuleSets", ruleSets, UTL_JSON_SITE(__func__)))
            continue;
        auto requirement = std::make_unique<GrmRequirement>();
        // An element that is not an object costs the package all its rule sets, even those parsed
        // before it, while a rule set that grmParseRuleSet turns down is merely left out.
        bool wellFormed = true;
        for (const QJsonValue ruleSet : ruleSets) {
            if (!ruleSet.isObject()) {
                XLOGW_REFUSAL("Grm Requirements ruleSet object has incorrect format");
                wellFormed = false;
                break;
            }
            bool runtimeRuleAdded = false;
            if (auto parsed = grmParseRuleSet(name, ruleSet.toObject(), runtimeRuleAdded))
                requirement->ruleSets.push_back(std::move(parsed));
        }
        // A later element with the same pkgName replaces the earlier rule sets instead of adding
        // to them; one that yields no rule set leaves the earlier entry in place.
        if (wellFormed && !requirement->ruleSets.empty())
            model->requirements[name] = std::move(requirement);
    }
    return 0;
}

std::unique_ptr<GrmRuleSet> grmParseRuleSet(
    const std::string& package, const QJsonObject& object, bool& runtimeRuleAdded)
{
    auto set = std::make_unique<GrmRuleSet>();
    if (!getText(object, "description", set->description, UTL_JSON_SITE(__func__))
        || !getText(object, "ruleId", set->ruleId, UTL_JSON_SITE(__func__)))
        return nullptr;
    // Tested as soon as the id is known, so the rules and window of an ignored set are not parsed
    // at all.
    if (grmIsRuleIgnored(set->ruleId))
        return nullptr;
    std::string evaluation;
    if (!getOptionalText(object, "grmEvaluation", "0", evaluation, UTL_JSON_SITE(__func__)))
        return nullptr;
    set->evaluation = grmEvaluationFromString(evaluation);
    QJsonArray rules;
    if (!getArray(object, "rules", rules, UTL_JSON_SITE(__func__)))
        return nullptr;
    for (const QJsonValue rule : rules) {
        if (!rule.isObject()) {
            XLOGW_REFUSAL("Rule in GRM Requirement RuleSet %s has incorrect format", set->ruleId.c_str());
            return nullptr;
        }
        // Fresh for each rule: a rule that fails halfway may already have set it, and that must
        // not count for the next one.
        bool runtimeExpressionAdded = false;
        // A rule that cannot be built is skipped and the others still count, unlike an element
        // that is not an object, which drops the whole set.
        if (grmParseRule(package, rule.toObject(), *set, runtimeExpressionAdded) != 0)
            continue;
        if (!runtimeExpressionAdded) {
            // A rule of facts that all held: the set matches whatever happens at run time.
            set->rules.clear();
            set->alwaysMatch = true;
            break;
        }
        runtimeRuleAdded = true;
    }
    QJsonObject window;
    if (!utlJsonGetObject(object, "messageWindow", window, UTL_JSON_SITE(__func__)))
        return nullptr;
    // Needed even when the set always matches: without a valid window the set is dropped.
    set->messageWindow = grmParseMessageWindow(window, set->ruleId);
    if (!set->messageWindow)
        return nullptr;
    // An empty list is valid only together with alwaysMatch, which has just cleared it; otherwise
    // no rule is left that could match.
    if (!set->alwaysMatch && set->rules.empty())
        return nullptr;
    return set;
}

// All or nothing: the first expression that fails ends the rule, and ruleSet receives it only
// after the last one succeeded.
int grmParseRule(
    const std::string& package, const QJsonObject& object, GrmRuleSet& ruleSet, bool& runtimeExpressionAdded)
{
    QJsonArray expressions;
    if (!getArray(object, "expressions", expressions, UTL_JSON_SITE(__func__)))
        return -1;
    auto rule = std::make_unique<GrmRule>();
    for (const QJsonValue expression : expressions) {
        if (!expression.isObject()) {
            XLOGW_REFUSAL(
                "Expression in GRM Requirement RuleSet %s has incorrect format", ruleSet.ruleId.c_str());
            return -1;
        }
        if (grmParseExpression(package, expression.toObject(), *rule, runtimeExpressionAdded) != 0)
            return -1;
    }
    ruleSet.rules.push_back(std::move(rule));
    return 0;
}

// One bad member or button makes the window null, and with it the caller drops the whole rule set.
std::unique_ptr<GrmMessageWindow> grmParseMessageWindow(const QJsonObject& object, const std::string& ruleId)
{
    auto window = std::make_unique<GrmMessageWindow>();
    window->ruleId = ruleId;
    QJsonArray buttons;
    if (!getText(object, "headerStringKey", window->headerStringKey, UTL_JSON_SITE(__func__))
        || !getText(object, "messageStringKey", window->messageStringKey, UTL_JSON_SITE(__func__))
        || !getText(object, "messageType", window->messageType, UTL_JSON_SITE(__func__))
        || !utlJsonGetBool(object, "dontShowOption", window->dontShowOption, UTL_JSON_SITE(__func__))
        || !getArray(object, "buttons", buttons, UTL_JSON_SITE(__func__)))
        return nullptr;
    for (const QJsonValue button : buttons) {
        if (!button.isObject()) {
            XLOGW_REFUSAL("Cannot parse Message Window for GRM for ruleID : %s", ruleId.c_str());
            return nullptr;
        }
        auto parsed = grmParseButton(button.toObject());
        if (!parsed)
            return nullptr;
        window->buttons.push_back(std::move(parsed));
    }
    return window;
}

std::unique_ptr<GrmButton> grmParseButton(const QJsonObject& object)
{
    auto button = std::make_unique<GrmButton>();
    QJsonArray actions;
    if (!getText(object, "buttonColor", button->buttonColor, UTL_JSON_SITE(__func__))
        || !getText(object, "buttonStringKey", button->buttonStringKey, UTL_JSON_SITE(__func__))
        || !getArray(object, "actions", actions, UTL_JSON_SITE(__func__)))
        return nullptr;
    for (const QJsonValue element : actions) {
        if (!element.isObject())
            return nullptr;
        QJsonObject action = element.toObject();
        auto parsed = std::make_unique<GrmAction>();
        std::string type;
        QJsonObject dictionary;
        // A missing actionType becomes "NoAction", which is not in the name table, so it gets the
        // same code, 15, as an unknown name. The action is kept, not refused.
        if (!getOptionalText(action, "actionType", "NoAction", type, UTL_JSON_SITE(__func__))
            || !utlJsonGetObject(action, "actionDictionary", dictionary, UTL_JSON_SITE(__func__)))
            return nullptr;
        parsed->type = grmActionTypeFromString(type);
        // Keys are kept whatever their value's type, but only strings keep their text: "4096" in
        // quotes is stored as such, a bare 4096 as an empty text.
        for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
            parsed->dictionary[it.key().toStdString()]
                = it.value().isString() ? it.value().toString().toStdString() : "";
        button->actions.push_back(std::move(parsed));
    }
    return button;
}

// Writes straight into the model, so texts stored before a wrong value stay there although the
// result is -1. A document that is not an object reads as an empty one and gives 0 with nothing
// added.
int grmParseTranslations(GrmModel* model, const QJsonDocument& translations)
{
    if (!model)
        return -1;
    QJsonObject root = translations.object();
    for (auto locale = root.begin(); locale != root.end(); ++locale) {
        std::string localeName = locale.key().toStdString();
        if (!utlJsonCheck(locale.value(), QJsonValue::Object, localeName.c_str(), UTL_JSON_SITE(__func__)))
            return -1;
        QJsonObject texts = locale.value().toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            std::string key = text.key().toStdString();
            if (!utlJsonCheck(text.value(), QJsonValue::String, key.c_str(), UTL_JSON_SITE(__func__)))
                return -1;
            // The locale's entry is created by its first text, so a locale without texts leaves
            // none; a key that is already present is overwritten.
            model->translations[localeName][key] = text.value().toString().toStdString();
        }
    }
    return 0;
}
