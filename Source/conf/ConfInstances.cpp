// The store's instance set, the guest's property answer, default restore and type queries.
#include <cstring>
#include <map>

#include "conf/ConfState.h"
#include "conf/ConfView.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

constexpr std::string_view kConfEditionCode = "qim";
constexpr std::string_view kConfProductVersion = ZQ_VERSION;
// The guest's property names and values hold at most 32 and 92 bytes with their NUL.
constexpr size_t kGuestMaxKeyLength = 31;
constexpr size_t kGuestMaxValueLength = 91;

std::string confInstancePrefix(std::string_view instance)
{
    return std::string(kConfInstancePrefix).append(instance).append(".");
}

// An instance name becomes part of keys that every process re-reads: a "." would move the
// split between instance and property, an "=" the split between key and value.
bool confIsValidInstanceName(std::string_view name)
{
    return !name.empty() && name.find_first_of(std::string_view(".=\r\n\0", 5)) == std::string_view::npos;
}

// Visits the stored keys of an instance in key order.
template <typename Visit>
void confForEachInstanceKey(ConfState& state, const std::string& prefix, Visit visit)
{
    for (auto it = state.stored.lower_bound(prefix);
         it != state.stored.end() && it->first.starts_with(prefix); ++it)
        visit(it->first, it->second);
}

// The answer's key of a stored value, or "" when the guest does not get it: hidden
// properties and other instances' keys.
std::string confGuestKey(const ConfState& state, std::string_view key, const ConfValue& value)
{
    if (value.prop->guestHidden)
        return std::string();
    ConfKeyParts parts = confSplitKey(key);
    if (parts.isGlobal)
        return std::string(key);
    if (state.currentInstance.empty()
        || key.compare(kConfInstancePrefix.size(), state.currentInstance.size(), state.currentInstance) != 0)
        return std::string();
    return std::string(kConfGlobalPrefix).append(parts.name);
}

} // namespace

std::set<std::string> confGetInstanceNames()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    return std::set<std::string>(state.instanceNames.begin(), state.instanceNames.end());
}

int confCopyInstance(const std::string& from, const std::string& to)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    if (!state.instanceNames.contains(from)) {
        XLOGE("Instance %s doesn't exist", from.c_str());
        return -1;
    }
    if (!confIsValidInstanceName(to)) {
        XLOGE("%s: invalid instance name '%s'", "confCopyInstance", to.c_str());
        return XERR_INVAL;
    }
    std::string fromPrefix = confInstancePrefix(from);
    std::string toPrefix = confInstancePrefix(to);
    ConfValues copies;
    int err = 0;
    confForEachInstanceKey(state, fromPrefix, [&](const std::string& key, const ConfValue& value) {
        if (err != 0 || state.deprecated.contains(key))
            return;
        std::string target = toPrefix + key.substr(fromPrefix.size());
        err = confCheckEntry(target, value.text);
        copies.emplace(std::move(target), ConfValue { value.text, value.prop });
    });
    if (err != 0)
        return err;
    ConfKeySet changed;
    for (auto& [key, value] : copies) {
        state.deletions.erase(key); // a copy over a deleted instance replaces it
        state.staged.insert_or_assign(key, std::move(value));
        changed.insert(key);
    }
    state.instanceNames.insert(to);
    confPublishKeys(state, changed);
    return 0;
}

int confDeleteInstance(const std::string& name)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    ConfKeySet changed;
    confForEachInstanceKey(state, confInstancePrefix(name), [&](const std::string& key, const ConfValue&) {
        state.deletions.insert(key);
        state.staged.erase(key);
        changed.insert(key);
    });
    state.instanceNames.erase(name);
    confPublishKeys(state, changed);
    return 0;
}

int confGetInstanceAllConfigs(char* buffer, int size, int* length)
{
    if (!length || (size > 0 && !buffer))
        return XERR_INVAL;
    std::string answer;
    std::string instance;
    {
        ConfState& state = confState();
        std::lock_guard lock(state.mutex);
        // The entries in key order, visiting only the global keys and the current instance's:
        // the other instances' keys (most of a file with many instances) give no line.
        std::map<std::string_view, const ConfValue*> entries;
        auto add = [&](ConfValues::const_iterator it, ConfValues::const_iterator end) {
            for (; it != end; ++it)
                entries.emplace(it->first, &it->second);
        };
        const ConfValues& stored = state.stored;
        auto instancesBegin = stored.lower_bound(kConfInstancePrefix);
        auto instancesEnd = stored.lower_bound(std::string("wyr.instance/")); // "/" follows "."
        add(stored.begin(), instancesBegin);
        if (!state.currentInstance.empty()) {
            std::string prefix = std::string(kConfInstancePrefix) + state.currentInstance;
            auto begin = stored.lower_bound(prefix);
            auto end = begin;
            while (end != instancesEnd && end->first.starts_with(prefix))
                ++end;
            add(begin, end);
        }
        add(instancesEnd, stored.end());
        // Run-time status as the player uses it, which a folder that takes no commit never stores.
        for (const auto& [key, value] : state.staged)
            if (confIsRunTimeStatus(confSplitKey(key).name) && !state.unseen.contains(key))
                entries.insert_or_assign(key, &value);
        for (const auto& [key, value] : entries) {
            std::string guestKey = confGuestKey(state, key, *value);
            if (guestKey.empty())
                continue;
            // A cut value could mislead the guest; an entry over its limits is left out.
            if (guestKey.size() > kGuestMaxKeyLength || value->text.size() > kGuestMaxValueLength) {
                XLOGE("Invalid conf entry. Key = '%s', value = '%s'", guestKey.c_str(), value->text.c_str());
                continue;
            }
            answer.append(guestKey).append("=").append(value->text).append("\n");
        }
        instance = confGetInstance();
    }
    answer.append("wyr.oem=").append(kConfEditionCode).append("\n");
    answer.append("wyr.version=").append(kConfProductVersion).append("\n");
    answer.append("wyr.instance=").append(instance).append("\n");

    size_t needed = answer.size() + 1;
    *length = static_cast<int>(needed);
    if (size < 0 || static_cast<size_t>(size) < needed)
        return XERR_FBIG;
    std::memcpy(buffer, answer.c_str(), needed);
    return 0;
}

int confRestorePropDefault(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    ConfKeyParts parts = confSplitKey(key);
    auto prop = parts.isGlobal ? state.globalDir.find(parts.name) : state.globalDir.end();
    if (prop == state.globalDir.end()) {
        XLOGE("%s: %s is not a global property", "confRestorePropDefault", key.c_str());
        XPL_FATAL();
    }
    auto stored = state.stored.find(key);
    std::string_view current;
    if (stored != state.stored.end())
        current = stored->second.text;
    if (current == prop->second.defaultValue)
        return 0;
    return confSetStringInternal(key, CONF_TYPE_UNCHECKED, prop->second.defaultValue);
}

int confGetKeyType(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    const ConfProp* prop = confFindProp(state, key);
    if (!prop || prop->deprecated || state.deletions.contains(key))
        return 0;
    return prop->type;
}

int confGetPropType(const std::string& name, bool instanceFirst)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (instanceFirst) {
        if (auto prop = state.instanceDir.find(name); prop != state.instanceDir.end())
            return prop->second.type;
    }
    auto prop = state.globalDir.find(name);
    return prop == state.globalDir.end() ? 0 : prop->second.type;
}
