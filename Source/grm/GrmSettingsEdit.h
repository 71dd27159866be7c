// The settings one rule action changes: staged through the edit, then committed in one write or
// dropped all together, so nothing an action stages outlives it (a getter, the guest or a later
// commit of anybody would otherwise take a value the file never held).
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "grm/GrmSettings.h"

// GUI thread (the thread of grmPerformAction); one edit per action.
class GrmSettingsEdit
{
public:
    // A setter's result for key (a full key): a staged key joins the edit; a refusal (nonzero,
    // logged by the store, nothing staged) makes the edit fail at commit.
    void staged(const std::string& key, int result);
    // The current instance's property through the instance setters.
    void setInstanceI32(const std::string& name, int32_t value);
    void setInstanceBool(const std::string& name, bool value);
    void setInstanceString(const std::string& name, const std::string& value);
    void setInstanceList(const std::string& name, const std::list<std::string>& value);
    // Commits the staged keys in one write, and them alone: Saved. After a refused setter or a
    // failed commit every staged key is dropped (reads as stored again) and NotSaved, with the
    // first refusing setter's or the commit's code, is logged (bounded as a refusal) with action
    // and ruleId. None when nothing was staged.
    GrmChange commit(const char* action, const std::string& ruleId);

private:
    std::vector<std::string> keys_;
    int refused_ = 0; // the first refusing setter's result
};
