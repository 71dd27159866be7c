// The settings one rule action changes: staged through the edit, then committed in one write or
// dropped all together, so nothing an action stages outlives it (a getter, the guest or a later
// commit of anybody would otherwise take a value the file never held).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "grm/GrmSettings.h"

// GUI thread (the thread of grmPerformAction); one edit per action.
class GrmSettingsEdit
{
public:
    // The change of key (a full key) that setter stages through the store's setters: its
    // result, 0 or a refusal (logged by the store, nothing staged). Setters run at commit.
    void set(const std::string& key, std::function<int()> setter);
    // The current instance's property through the instance setters.
    void setInstanceI32(const std::string& name, int32_t value);
    void setInstanceBool(const std::string& name, bool value);
    void setInstanceString(const std::string& name, const std::string& value);
    void setInstanceList(const std::string& name, const std::list<std::string>& value);
    // Stages the changes and commits them in one write, and them alone: Saved. No getter sees
    // them before the file holds them. After a refused setter or a failed commit every key reads
    // as stored again and NotSaved, with the first refusing setter's or the commit's code, is
    // logged (bounded as a refusal) with action and ruleId. None when nothing was set.
    GrmChange commit(const char* action, const std::string& ruleId);

private:
    std::vector<std::string> keys_;
    std::vector<std::function<int()>> setters_; // one a key, in the order they were set
};
