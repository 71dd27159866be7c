// Committing the staged change of one key while every other staged change stays staged, for
// code that must not write what other modules (or a settings page) have only staged.
#include "conf/ConfState.h"

int confCommitKey(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    ConfValues otherValues;
    ConfKeySet otherDeletions;
    for (auto it = state.staged.begin(); it != state.staged.end();) {
        if (it->first == key) {
            ++it;
            continue;
        }
        otherValues.insert(state.staged.extract(it++));
    }
    for (auto it = state.deletions.begin(); it != state.deletions.end();) {
        if (*it == key) {
            ++it;
            continue;
        }
        otherDeletions.insert(state.deletions.extract(it++));
    }
    int err = confCommit();
    // On a failure the key's own change is still staged beside the others.
    state.staged.merge(otherValues);
    state.deletions.merge(otherDeletions);
    return err;
}
