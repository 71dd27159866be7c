// Whether a rule set stops a launch or an install of a package.
#include "grm/GrmModel.h"
#include "grm/GrmState.h"

static bool ruleMatches(const GrmRule& rule)
{
    for (const auto& expression : rule.expressions) {
        if (!expression->leftOperand->compare(
                *expression->rightOperand, expression->contextJson, expression->operatorCode))
            return false;
    }
    return true;
}

GrmRuleSet* GrmRequirement::findMatchingRuleSet(int kind) const
{
    for (const auto& set : ruleSets) {
        if (set->evaluation != kind && set->evaluation != GRM_EVAL_BOTH)
            continue;
        if (grmIsRuleIgnored(set->ruleId))
            continue;
        if (set->alwaysMatch)
            return set.get();
        for (const auto& rule : set->rules) {
            if (ruleMatches(*rule))
                return set.get();
        }
    }
    return nullptr;
}

const GrmMessageWindow* grmFindRuleSetForPackage(const std::string& package, const std::string& kind)
{
    // An installed model is never changed or replaced: it is read without the lock.
    const GrmModel* model = grmInstalledModel();
    if (!model)
        return nullptr;
    auto requirement = model->requirements.find(package);
    if (requirement == model->requirements.end())
        return nullptr;
    GrmRuleSet* set = requirement->second->findMatchingRuleSet(grmEvaluationFromString(kind));
    return set ? set->messageWindow.get() : nullptr;
}
