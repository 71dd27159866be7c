// The settings one rule action changes, committed together or dropped together.
#include "grm/GrmSettingsEdit.h"

#include "conf/Conf.h"
#include "xpl/Xerr.h"
#include "xpl/XlogRefusals.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

std::string instanceKey(const std::string& name)
{
    return "wyr.instance." + confGetInstance() + "." + name;
}

} // namespace

void GrmSettingsEdit::staged(const std::string& key, int result)
{
    if (result != 0) {
        refused_ = refused_ != 0 ? refused_ : result;
        return;
    }
    keys_.push_back(key);
}

void GrmSettingsEdit::setInstanceI32(const std::string& name, int32_t value)
{
    staged(instanceKey(name), confSetInstanceI32(name, value));
}

void GrmSettingsEdit::setInstanceBool(const std::string& name, bool value)
{
    staged(instanceKey(name), confSetInstanceBool(name, value));
}

void GrmSettingsEdit::setInstanceString(const std::string& name, const std::string& value)
{
    staged(instanceKey(name), confSetInstanceString(name, value));
}

void GrmSettingsEdit::setInstanceList(const std::string& name, const std::list<std::string>& value)
{
    staged(instanceKey(name), confSetInstanceList(name, value));
}

GrmChange GrmSettingsEdit::commit(const char* action, const std::string& ruleId)
{
    if (keys_.empty() && refused_ == 0)
        return { GrmChange::None };
    int err = refused_;
    if (err != 0) {
        for (const std::string& key : keys_)
            confDiscardKey(key);
    } else {
        err = confCommitKeysOrDrop(keys_);
    }
    keys_.clear();
    if (err == 0)
        return { GrmChange::Saved };
    XLOGE_REFUSAL("%s: the settings of ruleId : %s could not be saved, err = %d [%s]", action, ruleId.c_str(),
        err, xerrToString(err).c_str());
    return { GrmChange::NotSaved, err };
}
