// Reading tallowmers.conf into the store and replacing it with the committed state.
//
// A line is key="value": the value is everything after the "=" but its first and last byte,
// nothing is escaped. Lines are written in key order and the file is only ever replaced as a
// whole (xfileReplace), so another process (or one killed mid-commit) never sees a
// half-written file.
//
// Loads and commits do their file work without the store mutex (they hold the write mutex,
// which keeps every other change out), so readers never wait for the disk; the new state is
// swapped in, or a commit's changes applied in place, under the store mutex at the end. A
// commit re-reads the file so other processes' commits are kept, but parses it only when it
// is no longer what this process last read or wrote.
#include <algorithm>

#include "conf/ConfState.h"
#include "conf/ConfView.h"

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

// What a load builds before it replaces the store's values.
struct ConfLoaded {
    ConfValues values;
    ConfKeySet instanceNames;
    ConfKeySet deprecated;
};

int confReadFile(const std::string& path, std::string& text)
{
    XfileHandle file = XFILE_INVALID;
    if (xfileOpen(&file, path, XFILE_MODE_READ) != 0) {
        XLOGE("open failed for %s", path.c_str());
        return -1;
    }
    char buffer[16384];
    int err;
    for (;;) {
        uint64_t got = 0;
        err = xfileReadSome(&file, buffer, sizeof buffer, &got);
        if (err != 0 || got == 0)
            break;
        text.append(buffer, got);
    }
    xfileClose(&file);
    if (err != 0) {
        XLOGE("Error while processing %s file", path.c_str());
        return -1;
    }
    return 0;
}

bool confFormatError(std::string_view line)
{
    XLOGE("conf file not in correct format, %s", std::string(line).c_str());
    return false;
}

// One line into loaded; false (logged) ends the load.
bool confParseLine(const ConfState& state, std::string_view line, ConfLoaded& loaded)
{
    if (line.size() > kConfMaxLineLength)
        return confFormatError(line);
    size_t equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos || equals + 1 == line.size())
        return confFormatError(line);
    std::string key(line.substr(0, equals));
    // The quotes around the value are dropped unchecked.
    size_t begin = equals + 2;
    size_t end = line.size() - 1;
    std::string value(begin < end ? line.substr(begin, end - begin) : std::string_view());
    // A loaded value obeys the setters' rules, so what was loaded can always be written back.
    if (confCheckEntry(key, value) != 0)
        return confFormatError(line);

    ConfKeyParts parts = confSplitKey(key);
    const ConfProp* prop = confFindProp(state, key);
    if (!prop) {
        XLOGE(parts.isInstance ? "%s prop not found in iprop dir: %s" : "%s prop not found in prop dir: %s",
            key.c_str(), std::string(line).c_str());
        return false;
    }
    if (parts.isInstance && !loaded.instanceNames.contains(parts.instance))
        confSeedInstance(state.instanceDir, loaded.values, loaded.instanceNames, std::string(parts.instance));
    if (prop->deprecated)
        loaded.deprecated.insert(key);
    loaded.values.insert_or_assign(std::move(key), ConfValue { std::move(value), prop });
    return true;
}

// The file's lines into loaded. A carriage return before a line feed is dropped; a last line
// without a line feed counts like the others.
bool confParseText(const ConfState& state, std::string_view text, ConfLoaded& loaded)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t feed = text.find('\n', pos);
        std::string_view line = text.substr(pos, feed == std::string_view::npos ? feed : feed - pos);
        if (feed != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        if (!confParseLine(state, line, loaded))
            return false;
        pos = feed == std::string_view::npos ? text.size() : feed + 1;
    }
    return true;
}

// The file a commit writes: the stored values (transient ones aside) with the chosen staged
// changes applied, less the chosen staged deletions and the deprecated keys, in key order.
// Walks the two maps side by side instead of copying the stored values.
int confRenderFile(const ConfState& state, const ConfChosen& chosen, std::string& text)
{
    auto stored = state.stored.begin();
    auto staged = state.staged.begin();
    while (stored != state.stored.end() || staged != state.staged.end()) {
        const std::pair<const std::string, ConfValue>* entry;
        if (staged != state.staged.end() && !chosen(staged->first)) {
            ++staged; // stays staged: the stored value, if any, is written
            continue;
        }
        if (staged == state.staged.end() || (stored != state.stored.end() && stored->first < staged->first)) {
            entry = &*stored++;
            if (entry->second.transient)
                continue;
        } else {
            if (stored != state.stored.end() && stored->first == staged->first)
                ++stored;
            entry = &*staged++;
        }
        const auto& [key, value] = *entry;
        if ((!state.deletions.empty() && state.deletions.contains(key) && chosen(key))
            || (!state.deprecated.empty() && state.deprecated.contains(key)))
            continue;
        size_t length = confLineLength(key, value.text);
        if (length > kConfMaxLineLength) {
            XLOGE("invalid conf entry %s=\"%s\", prop len = %d, max len = %d", key.c_str(),
                value.text.c_str(), static_cast<int>(length), static_cast<int>(kConfMaxLineLength));
            return XERR_2BIG;
        }
        text.append(key).append("=\"").append(value.text).append("\"\n");
    }
    return 0;
}

// The instance of an instance key, or "".
std::string confInstanceOf(std::string_view key)
{
    ConfKeyParts parts = confSplitKey(key);
    return parts.isInstance ? std::string(parts.instance) : std::string();
}

// Whether any stored key belongs to the instance.
bool confHasStoredKeys(const ConfState& state, const std::string& instance)
{
    std::string prefix = std::string(kConfInstancePrefix) + instance + ".";
    auto it = state.stored.lower_bound(prefix);
    return it != state.stored.end() && it->first.starts_with(prefix);
}

// The store after its file was replaced by confRenderFile's text: the chosen changes are
// stored and no longer staged, transient defaults are gone, and the instances are those of the
// stored keys, each with its defaults - what a load of the new file gives. Only the keys the
// commit touched are visited, so readers wait for the size of the change, not of the file.
void confApplyCommitted(ConfState& state, const ConfChosen& chosen)
{
    ConfKeySet touched; // instances that may have lost their last key
    ConfKeySet added; // instances of written keys
    ConfKeySet changed; // keys whose value a getter sees may have changed
    for (auto it = state.staged.begin(); it != state.staged.end();) {
        if (!chosen(it->first)) {
            ++it;
            continue;
        }
        auto& [key, value] = *it;
        if (std::string instance = confInstanceOf(key); !instance.empty())
            added.insert(std::move(instance));
        value.transient = false;
        state.stored.insert_or_assign(key, std::move(value));
        changed.insert(key);
        it = state.staged.erase(it);
    }
    for (auto it = state.deletions.begin(); it != state.deletions.end();) {
        if (!chosen(*it)) {
            ++it;
            continue;
        }
        state.stored.erase(*it);
        if (std::string instance = confInstanceOf(*it); !instance.empty())
            touched.insert(std::move(instance));
        changed.insert(*it);
        it = state.deletions.erase(it);
    }
    for (const std::string& key : state.deprecated) {
        if (state.stored.erase(key) != 0)
            changed.insert(key);
    }
    for (const std::string& instance : state.transientInstances) {
        std::string prefix = std::string(kConfInstancePrefix) + instance + ".";
        for (auto it = state.stored.lower_bound(prefix);
             it != state.stored.end() && it->first.starts_with(prefix);)
            if (it->second.transient) {
                changed.insert(it->first);
                it = state.stored.erase(it);
            } else {
                ++it;
            }
        touched.insert(instance);
    }
    state.kept.clear(); // every kept key is chosen
    state.transientInstances.clear();

    for (const std::string& instance : touched) {
        if (!confHasStoredKeys(state, instance))
            state.storedInstances.erase(instance);
        else
            state.storedInstances.insert(instance);
    }
    for (const std::string& instance : added) {
        ConfKeySet ignored;
        confSeedInstance(state.instanceDir, state.stored, ignored, instance);
        state.storedInstances.insert(instance);
        changed.merge(confKeysWithPrefix(state, std::string(kConfInstancePrefix) + instance + "."));
    }
    if (state.instanceNames != state.storedInstances)
        state.instanceNames = state.storedInstances;
    confPublishKeys(state, changed);
}

// Parses text and makes it the stored values, as a load does. Called with the write mutex
// held; the parse runs without the store mutex.
int confLoadText(ConfState& state, std::string text)
{
    ConfLoaded loaded;
    if (!confParseText(state, text, loaded))
        return -1;
    {
        std::lock_guard lock(state.mutex);
        state.stored.swap(loaded.values);
        state.instanceNames = loaded.instanceNames;
        state.storedInstances.swap(loaded.instanceNames);
        state.transientInstances.clear();
        state.deprecated.merge(loaded.deprecated);
    }
    confPublishAll(state); // the write mutex keeps the state as it is meanwhile
    state.fileText = std::move(text);
    return 0; // loaded now holds the old values: freed here, outside the store mutex
}

} // namespace

int confLoad()
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    if (state.path.empty())
        return 0;
    std::string text;
    if (confReadFile(state.path, text) != 0)
        return -1;
    return confLoadText(state, std::move(text));
}

int confCommit()
{
    return confCommitChosen(confChooseAll);
}

int confCommitChosen(const ConfChosen& chosen)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    auto isChosen = [&](const std::string& key) { return chosen(key); };
    if (std::ranges::none_of(state.staged, [&](const auto& entry) { return chosen(entry.first); })
        && std::ranges::none_of(state.deletions, isChosen)) {
        XLOGD("No changes in conf file, so nothing to commit.");
        return 0;
    }
    return confCommitToFile(state.path, chosen);
}

int confCommitToFile(const std::string& path, const ConfChosen& chosen)
{
    XLOGI("confCommitToFile args: %s", path.c_str());
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    XPL_ASSERT(state.fileMutex); // confInit first
    std::lock_guard fileLock(*state.fileMutex);
    if (path.empty()) {
        XLOGE("%s: no configuration file", "confCommitToFile");
        return XERR_NOENT;
    }

    // Re-read first, so that what other processes committed since is kept.
    std::string current;
    if (confReadFile(state.path, current) != 0)
        return -1;
    // Parsed only when it is not what this process last read or wrote.
    bool unchanged = state.fileText && current == *state.fileText;
    if (!unchanged && confLoadText(state, std::move(current)) != 0)
        return -1;
    std::string text;
    text.reserve(state.fileText->size() + 4096);
    if (int err = confRenderFile(state, chosen, text); err != 0)
        return err;
    if (int err = xfileReplace(path, text); err != 0)
        return err; // logged, the file as it was

    // Only now, with the file replaced, are the changes no longer staged.
    {
        std::lock_guard lock(state.mutex);
        confApplyCommitted(state, chosen);
    }
    if (path == state.path)
        state.fileText = std::move(text);
    return 0;
}
