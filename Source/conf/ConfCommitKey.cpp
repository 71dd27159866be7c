// Committing the staged changes of some keys while every other staged change stays staged, for
// code that must not write what other modules (or a settings page) have only staged, and the
// kept changes that a failed commit of one key leaves for the next commit, and the changes of an
// action that no getter may see before the file holds them.
#include "conf/ConfState.h"
#include "conf/ConfView.h"

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

// Commits the staged changes of keys and of the kept keys alone; the others stay staged (and
// readable) throughout. On a failure every change of keys is still staged. The kept keys are
// read under the write mutex, which the commit holds: nothing changes them meanwhile.
int confCommitOnly(const ConfKeySet& keys)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    return confCommitChosen(
        [&](std::string_view key) { return keys.contains(key) || state.kept.contains(key); });
}

} // namespace

int confCommitKey(const std::string& key)
{
    int err = confCommitOnly({ key });
    if (err != 0)
        confKeepStaged(key);
    return err;
}

int confCommitKeyOrDrop(const std::string& key)
{
    int err = confCommitOnly({ key });
    if (err != 0)
        confDiscardKey(key);
    return err;
}

int confCommitKeysOrDrop(const std::vector<std::string>& keys)
{
    int err = confCommitOnly(ConfKeySet(keys.begin(), keys.end()));
    if (err != 0) {
        for (const std::string& key : keys)
            confDiscardKey(key);
    }
    return err;
}

int confCommitUnseenOrDrop(const std::vector<std::string>& keys, const std::function<int()>& stage)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    {
        std::lock_guard lock(state.mutex);
        state.unseen.insert(keys.begin(), keys.end());
    }
    int err = stage();
    if (err == 0)
        err = confCommitKeysOrDrop(keys);
    else
        for (const std::string& key : keys)
            confDiscardKey(key);
    std::lock_guard lock(state.mutex);
    for (const std::string& key : keys)
        state.unseen.erase(key);
    // A key the commit did not take and did not drop (kept from an earlier failure) reads as
    // staged again.
    confPublishKeys(state, ConfKeySet(keys.begin(), keys.end()));
    return err;
}

void confKeepStaged(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    if (!state.staged.contains(key))
        return;
    if (state.kept.insert(key).second)
        XLOGW("%s: %s stays staged until a commit writes it", __func__, key.c_str());
}

void confKeepStagedInstance(const std::string& name)
{
    confKeepStaged(confCurrentInstanceKey(name));
}

int confCommitKept()
{
    ConfState& state = confState();
    {
        std::lock_guard write(state.writeMutex);
        std::lock_guard lock(state.mutex);
        std::erase_if(state.kept, [&](const std::string& key) { return !state.staged.contains(key); });
        if (state.kept.empty())
            return 0;
        XLOGI("%s: writing %zu changes kept from failed commits", __func__, state.kept.size());
    }
    return confCommitOnly({});
}
