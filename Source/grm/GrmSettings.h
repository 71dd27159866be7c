// The instance settings game rules may change, each with the values it may take: every
// action that writes a setting and every "EditConf" asks here first.
#pragma once

#include <string>

// Whether a rule may write value (as text: a decimal number for integers, "true" or anything
// else for booleans) to the current instance's property; a refusal is logged with the ruleId
// and the setting's name as the rule gave it (shownName; the property when empty).
bool grmSettingAllowed(const std::string& property, const std::string& value, const std::string& ruleId,
    const std::string& shownName = "");
