// Configuration edits named by rules ("EditConf").
#pragma once

#include <string>

// Writes value to the key a rule names when the key is an allowed instance property and the
// value lies in its allowed range; true when written and committed.
bool grmEditConf(const std::string& key, const std::string& value, const std::string& ruleId);
