// The getters' two copies of the store and how a change reaches both.
#include "conf/ConfView.h"

void ConfView::leave(int version) const
{
    if (readers_[version].fetch_sub(1, std::memory_order_seq_cst) == 1)
        readers_[version].notify_all();
}

void ConfView::waitForReaders(int version)
{
    for (int count = readers_[version].load(); count != 0; count = readers_[version].load())
        readers_[version].wait(count);
}

void ConfView::write(const std::function<void(ConfReadCopy&)>& change)
{
    const int current = current_.load();
    change(copies_[1 - current]);
    current_.store(1 - current, std::memory_order_seq_cst);
    // New readers take the changed copy; wait until none is left on the old one, on either
    // counter (a reader may have announced itself on the old counter and taken either copy).
    const int version = version_.load();
    waitForReaders(1 - version);
    version_.store(1 - version, std::memory_order_seq_cst);
    waitForReaders(version);
    change(copies_[current]);
}

ConfView& confView()
{
    static ConfView view;
    return view;
}

namespace
{

// The getters' entry of key: its staged (unless unseen), else stored, value, and whether its
// deletion is staged.
void confCopyKey(const ConfState& state, const std::string& key, ConfReadCopy& copy)
{
    if (auto staged = state.staged.find(key); staged != state.staged.end() && !state.unseen.contains(key))
        copy.values.insert_or_assign(key, staged->second);
    else if (auto stored = state.stored.find(key); stored != state.stored.end())
        copy.values.insert_or_assign(key, stored->second);
    else
        copy.values.erase(key);
    if (state.deletions.contains(key))
        copy.deletions.insert(key);
    else
        copy.deletions.erase(key);
}

} // namespace

void confPublishKeys(const ConfState& state, const ConfKeySet& keys)
{
    if (keys.empty())
        return;
    confView().write([&](ConfReadCopy& copy) {
        for (const std::string& key : keys)
            confCopyKey(state, key, copy);
    });
}

void confPublishCurrentInstance(const ConfState& state)
{
    confView().write([&](ConfReadCopy& copy) { copy.currentInstance = state.currentInstance; });
}

ConfKeySet confKeysWithPrefix(const ConfState& state, std::string_view prefix)
{
    ConfKeySet keys;
    for (const ConfValues* values : { &state.stored, &state.staged }) {
        for (auto it = values->lower_bound(prefix); it != values->end() && it->first.starts_with(prefix);
             ++it)
            keys.insert(it->first);
    }
    return keys;
}

void confPublishAll(const ConfState& state)
{
    confView().write([&](ConfReadCopy& copy) {
        copy.values = state.stored;
        for (const auto& [key, value] : state.staged)
            if (!state.unseen.contains(key))
                copy.values.insert_or_assign(key, value);
        copy.deletions = state.deletions;
        copy.currentInstance = state.currentInstance;
    });
}
