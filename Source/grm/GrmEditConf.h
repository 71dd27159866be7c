// Configuration edits named by rules ("EditConf") and the files rules download.
#pragma once

#include <string>

// Writes value to the key a rule names when the key is an allowed instance property and the
// value lies in its allowed range; true when written and committed.
bool grmEditConf(const std::string& key, const std::string& value, const std::string& ruleId);
// A downloaded file's name reduced to a plain file name of letters, digits, ".", "-" and
// "_" (others become "_"); empty when nothing usable is left.
std::string grmSanitizeFileName(const std::string& name);
