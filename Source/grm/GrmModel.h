// The game-rules model: packages, rule sets, rules, expressions, popups and their actions,
// the operator and action-type tables, and the parsers of the rule and text documents.
//
// A model is built whole on one thread and never changed afterwards; readers only look
// things up in it. Every object is owned by its parent and deleted with it.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include <list>
#include <map>
#include <memory>
#include <string>

#include "grm/GrmOperand.h"

enum GrmOperator : int {
    GRM_OP_LESS_THAN = 0,
    GRM_OP_GREATER_THAN = 1,
    GRM_OP_EQUAL = 2,
    GRM_OP_NOT_EQUAL = 3,
    GRM_OP_LESS_THAN_EQUAL = 4,
    GRM_OP_GREATER_THAN_EQUAL = 5,
    GRM_OP_STARTS_WITH = 6,
    GRM_OP_CONTAINS = 7,
    GRM_OP_DOES_NOT_CONTAIN = 8,
    GRM_OP_LIKE_REGEX = 9,
    GRM_OP_IN = 10,
    GRM_OP_NOT_IN = 11,
    GRM_OP_UNDEFINED = 12,
};

enum GrmActionType : int {
    GRM_ACTION_UPDATE_RAM = 0,
    GRM_ACTION_USER_BROWSER = 1,
    GRM_ACTION_DOWNLOAD_FILE_AND_EXECUTE = 2,
    GRM_ACTION_GL_MODE = 3,
    GRM_ACTION_MEM_ALLOCATOR = 4,
    GRM_ACTION_DEVICE_PROFILE = 5,
    GRM_ACTION_DPI = 6,
    GRM_ACTION_CPU_CORES = 7,
    GRM_ACTION_RESOLUTION = 8,
    GRM_ACTION_RESTART_PLAYER = 9,
    GRM_ACTION_RESTART_MACHINE = 10,
    GRM_ACTION_FPS = 11,
    GRM_ACTION_EDIT_CONF = 12,
    GRM_ACTION_CLEAR_APP_DATA = 13,
    GRM_ACTION_CONTINUE_ANYWAY = 14,
    GRM_ACTION_NO_ACTION = 15,
};

// When a rule set applies.
enum GrmEvaluation : int {
    GRM_EVAL_LAUNCH = 0,
    GRM_EVAL_INSTALL = 1,
    GRM_EVAL_BOTH = 2,
};

struct GrmAction {
    int type = GRM_ACTION_NO_ACTION;
    std::map<std::string, std::string> dictionary;
};

struct GrmButton {
    std::string buttonColor;
    std::string buttonStringKey;
    std::list<std::unique_ptr<GrmAction>> actions;
};

struct GrmMessageWindow {
    std::list<std::unique_ptr<GrmButton>> buttons;
    std::string headerStringKey;
    std::string messageStringKey;
    std::string messageType;
    std::string ruleId;
    bool dontShowOption = false;
};

struct GrmExpression {
    std::unique_ptr<GrmOperand> leftOperand;
    std::unique_ptr<GrmOperand> rightOperand;
    int operatorCode = GRM_OP_UNDEFINED;
    std::string contextJson;
};

struct GrmRule {
    std::list<std::unique_ptr<GrmExpression>> expressions;
};

struct GrmRuleSet {
    std::list<std::unique_ptr<GrmRule>> rules;
    std::string description;
    std::string ruleId;
    int evaluation = GRM_EVAL_LAUNCH;
    std::unique_ptr<GrmMessageWindow> messageWindow;
    bool alwaysMatch = false;
};

struct GrmRequirement {
    std::list<std::unique_ptr<GrmRuleSet>> ruleSets;
    // The first set of that kind (or of both kinds) that is not ignored and matches; null
    // when none does. Reads the ignored list and every runtime value afresh.
    GrmRuleSet* findMatchingRuleSet(int kind) const;
};

struct GrmModel {
    std::map<std::string, std::unique_ptr<GrmRequirement>> requirements;
    std::map<std::string, std::map<std::string, std::string>> translations;
};

// ---- Names --------------------------------------------------------------------------------

// The GrmOperator code of a name (ASCII case ignored, no trimming); 12 when unknown.
int grmOperatorFromString(const std::string& name);
// The GrmActionType code of a name (ASCII case ignored, no trimming); 15 when unknown.
int grmActionTypeFromString(const std::string& name);
// "1" install, "2" both, any other text launch.
int grmEvaluationFromString(const std::string& text);

// ---- Parsers (run on the thread that builds the model; log under GRM) ---------------------

// Fills model->requirements from the rule document. 0, also when every package was dropped;
// -1 for a missing model or a document that is not an array.
int grmParseRequirements(GrmModel* model, const QJsonDocument& requirements);
// One rule set of package, or null when it is dropped; sets runtimeRuleAdded when it kept a
// rule with a runtime expression.
std::unique_ptr<GrmRuleSet> grmParseRuleSet(
    const std::string& package, const QJsonObject& ruleSet, bool& runtimeRuleAdded);
// Appends the rule to ruleSet.rules: 0; -1 when it failed (nothing appended).
int grmParseRule(
    const std::string& package, const QJsonObject& rule, GrmRuleSet& ruleSet, bool& runtimeExpressionAdded);
// Appends a runtime expression to rule (and sets the flag), or checks a context fact: 0 when
// the expression was added or the fact holds, -1 when it failed or the fact does not hold.
int grmParseExpression(
    const std::string& package, const QJsonObject& expression, GrmRule& rule, bool& runtimeExpressionAdded);
std::unique_ptr<GrmMessageWindow> grmParseMessageWindow(const QJsonObject& window, const std::string& ruleId);
std::unique_ptr<GrmButton> grmParseButton(const QJsonObject& button);
// Fills model->translations from the text document: 0; -1 for a missing model or document
// or a null or mistyped locale or text. A root that is not an object yields no texts.
int grmParseTranslations(GrmModel* model, const QJsonDocument& translations);
