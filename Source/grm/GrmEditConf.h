// Configuration edits named by rules ("EditConf").
#pragma once

#include <string>

#include "grm/GrmSettings.h"

// Writes value to the key a rule names when the key is an allowed instance property and the
// value lies in its allowed range, and commits that key alone; when the file does not take it,
// it is dropped (NotSaved). Refusals are logged as refusals (XlogRefusals bounds them).
GrmChange grmEditConf(const std::string& key, const std::string& value, const std::string& ruleId);
