// The instance settings game rules may change, each with the values it may take: every
// action that writes a setting and every "EditConf" asks here first (GrmSettingsEdit commits).
#pragma once

#include <string>

// Whether a rule may write value (as text: a decimal number for integers, "true" or anything
// else for booleans) to the current instance's property; a refusal is logged (bounded as a
// refusal) with the ruleId and the setting's name as the rule gave it (shownName; the property
// when empty).
bool grmSettingAllowed(const std::string& property, const std::string& value, const std::string& ruleId,
    const std::string& shownName = "");

// What an action that changes settings came to.
struct GrmChange {
    enum Kind {
        None, // nothing to change (refused, or a value that does not parse): logged where refused
        Saved, // written and committed
        NotSaved, // a setter refused the value or the commit failed (logged); the file is unchanged
                  // and nothing of the action stays staged
    };
    Kind kind = None;
    int err = 0; // NotSaved: the refusing setter's or the failed commit's code (an XERR_ value)
};
