// Shared pieces of the game-rules tests.
#include "GrmTestSupport.h"

#include <gtest/gtest.h>

#include "conf/Conf.h"

namespace grmtest
{

// Builds the JSON texts the rule tests need by nesting string helpers: expressions go into rule
// arrays, rule arrays into a rule set beside a message window, and rule sets into a package.
// install parses the finished texts and passes them to grmUpdate, while reset clears the model and
// the ignored-rules list. Only expression goes through Qt's JSON writer, which escapes its
// operands; the other builders splice their arguments in as raw text, so a name must need no
// escaping and a rule must already be valid JSON.
std::string expression(
    const std::string& left, const std::string& op, const std::string& right, const std::string& contextJson)
{
    QJsonObject object { { "contextJson", QString::fromStdString(contextJson) },
        { "leftOperand", QString::fromStdString(left) }, { "rightOperand", QString::fromStdString(right) },
        { "operator", QString::fromStdString(op) } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string window(bool dontShowOption)
{
    return std::string(R"({"headerStringKey": "hdr", "messageStringKey": "msg", "messageType": "Info",
        "dontShowOption": )")
        + (dontShowOption ? "true" : "false") + R"(, "buttons": [
        {"buttonColor": "Blue", "buttonStringKey": "btn", "actions": [
            {"actionType": "ContinueAnyway", "actionDictionary": {}}]}]})";
}

std::string ruleSet(
    const std::string& ruleId, const std::vector<std::string>& rules, const std::string& evaluation)
{
    // evaluation goes in without added quotes, so a string value must bring its own, as the
    // default "\"0\"" does.
    std::string text = R"({"description": "d", "ruleId": ")" + ruleId + R"(", "grmEvaluation": )" + evaluation
        + R"(, "messageWindow": )" + window() + R"(, "rules": [)";
    // A separator precedes every entry but the first, so an empty list still closes as a valid
    // empty array.
    for (size_t i = 0; i < rules.size(); ++i)
        text += (i ? ", " : "") + std::string(R"({"expressions": )") + rules[i] + "}";
    return text + "]}";
}

std::string package(const std::string& name, const std::vector<std::string>& ruleSets)
{
    std::string text = R"({"pkgName": ")" + name + R"(", "RuleSets": [)";
    for (size_t i = 0; i < ruleSets.size(); ++i)
        text += (i ? ", " : "") + ruleSets[i];
    return text + "]}";
}

QJsonDocument json(const std::string& text)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // A non-fatal check: after a parse error the null document is still returned and the caller
    // goes on.
    EXPECT_FALSE(document.isNull()) << error.errorString().toStdString() << " in " << text;
    return document;
}

void install(const std::string& requirements, const std::string& translations)
{
    // A failed ASSERT leaves only this function; the calling test continues.
    ASSERT_EQ(grmUpdate(json(translations), json(requirements)), 0);
}

void reset()
{
    grmResetForTest(cldtest::kInstance);
    confSetInstanceList("grm_ignored_rules", {});
}

} // namespace grmtest
