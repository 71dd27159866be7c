// The getters' copy of the store: what a read sees, kept in two copies so that no getter ever
// waits for a writer.
//
// Readers take the copy that is current, announce themselves on a counter and never block.
// The one writer at a time (the holder of the store's write mutex) changes the other copy,
// makes it the current one, waits until the readers of the old one left, and changes that one
// too. A reader therefore always sees a whole change or none of it; a writer may wait for a
// reader, never the other way round.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <string>

#include "conf/ConfState.h"

// What a getter reads: each key's staged, else stored, value, the staged deletions and the
// current instance ("name.", or empty).
struct ConfReadCopy {
    ConfValues values;
    ConfKeySet deletions;
    std::string currentInstance;
};

class ConfView
{
public:
    // Runs read on the current copy, never waiting; may be called from any thread.
    template <typename Read> auto read(Read read) const
    {
        const int version = version_.load(std::memory_order_seq_cst);
        readers_[version].fetch_add(1, std::memory_order_seq_cst);
        struct Leave {
            const ConfView& view;
            int version;
            ~Leave() { view.leave(version); }
        } leave { *this, version };
        return read(copies_[current_.load(std::memory_order_seq_cst)]);
    }

    // Applies change to both copies, one after the other. Writers are one at a time (the
    // caller holds the store's write mutex).
    void write(const std::function<void(ConfReadCopy&)>& change);

private:
    void leave(int version) const;
    void waitForReaders(int version);

    std::array<ConfReadCopy, 2> copies_;
    std::atomic<int> current_ { 0 }; // the copy readers take
    std::atomic<int> version_ { 0 }; // the counter new readers announce themselves on
    mutable std::array<std::atomic<int>, 2> readers_ {};
};

ConfView& confView();

// With the write mutex and the store mutex held: brings the getters' copy of keys (or of
// every key, and the current instance) up to the store's state.
void confPublishKeys(const ConfState& state, const ConfKeySet& keys);
void confPublishAll(const ConfState& state);
void confPublishCurrentInstance(const ConfState& state);
// The keys of the store's values (stored or staged) that begin with prefix.
ConfKeySet confKeysWithPrefix(const ConfState& state, std::string_view prefix);
