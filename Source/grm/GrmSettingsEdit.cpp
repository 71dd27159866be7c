// The settings one rule action changes, committed together or dropped together.
#include "grm/GrmSettingsEdit.h"

#include "conf/Conf.h"
#include "xpl/Xerr.h"
#include "xpl/XlogRefusals.h"

// Queues each change as a full key and a deferred setter, then runs the setters inside a single
// store commit. The typed setters only build such pairs, so nothing is staged before commit. The
// two vectors grow together in set and are emptied together in commit.
XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

std::string instanceKey(const std::string& name)
{
    return "wyr.instance." + confGetInstance() + "." + name;
}

} // namespace

void GrmSettingsEdit::set(const std::string& key, std::function<int()> setter)
{
    keys_.push_back(key);
    setters_.push_back(std::move(setter));
}

// The lambda copies name and value, because it runs in commit, when the caller's arguments may be
// gone.
void GrmSettingsEdit::setInstanceI32(const std::string& name, int32_t value)
{
    set(instanceKey(name), [=] { return confSetInstanceI32(name, value); });
}

void GrmSettingsEdit::setInstanceBool(const std::string& name, bool value)
{
    set(instanceKey(name), [=] { return confSetInstanceBool(name, value); });
}

void GrmSettingsEdit::setInstanceString(const std::string& name, const std::string& value)
{
    set(instanceKey(name), [=] { return confSetInstanceString(name, value); });
}

void GrmSettingsEdit::setInstanceList(const std::string& name, const std::list<std::string>& value)
{
    set(instanceKey(name), [=] { return confSetInstanceList(name, value); });
}

GrmChange GrmSettingsEdit::commit(const char* action, const std::string& ruleId)
{
    if (keys_.empty())
        return { GrmChange::None };
    const int err = confCommitUnseenOrDrop(keys_, [&] {
        // The first nonzero result ends the loop: if the second of three setters returns 5, the
        // third is not run.
        for (const std::function<int()>& setter : setters_)
            if (int refused = setter(); refused != 0)
                return refused;
        return 0;
    });
    // Emptied after success and failure alike, so another commit on this edit returns None.
    keys_.clear();
    setters_.clear();
    if (err == 0)
        return { GrmChange::Saved };
    XLOGE_REFUSAL("%s: the settings of ruleId : %s could not be saved, err = %d [%s]", action, ruleId.c_str(),
        err, xerrToString(err).c_str());
    return { GrmChange::NotSaved, err };
}
