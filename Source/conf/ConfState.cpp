// The store's state record and the key rules every part of the store shares.
#include "conf/ConfState.h"

#include "conf/ConfView.h"

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Owns the single state record and turns keys into property definitions. Lookups go through
// confSplitKey, which picks the directory to search, and confCheckEntry decides whether a key and
// value can stand as one file line. When an instance becomes known, confSeedInstance gives it the
// defaults from the instance directory without replacing values it already has.
XLOG_MODULE(XLOG_MOD_CONF);

ConfState& confState()
{
    static ConfState state;
    return state;
}

ConfKeyParts confSplitKey(std::string_view key)
{
    ConfKeyParts parts;
    // The longer prefix must be tested first, since it also starts with "wyr."; otherwise
    // "wyr.instance.A1.dpi" would become a global property "instance.A1.dpi".
    if (key.starts_with(kConfInstancePrefix)) {
        parts.isInstance = true;
        std::string_view rest = key.substr(kConfInstancePrefix.size());
        size_t dot = rest.find('.');
        // Without a dot, npos makes this take the whole rest and the name stays empty.
        parts.instance = rest.substr(0, dot);
        if (dot != std::string_view::npos)
            parts.name = rest.substr(dot + 1);
    } else if (key.starts_with(kConfGlobalPrefix)) {
        parts.isGlobal = true;
        parts.name = key.substr(kConfGlobalPrefix.size());
    }
    return parts;
}

const ConfProp* confFindProp(const ConfState& state, std::string_view key)
{
    ConfKeyParts parts = confSplitKey(key);
    if (!parts.isInstance && !parts.isGlobal)
        return nullptr;
    const ConfDirectory& dir = parts.isInstance ? state.instanceDir : state.globalDir;
    auto prop = dir.find(parts.name);
    return prop == dir.end() ? nullptr : &prop->second;
}

std::string confInstanceKey(const ConfState& state, std::string_view name)
{
    std::string key;
    key.reserve(kConfInstancePrefix.size() + state.currentInstance.size() + name.size());
    key.append(kConfInstancePrefix).append(state.currentInstance).append(name);
    return key;
}

int confCheckEntry(std::string_view key, std::string_view value)
{
    // A line feed (or a CR, which a reader drops before one, or a NUL, which ends a C text)
    // would let a value plant a second line, that is another key, in every process's file.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        XLOGE(
            "%s: refused value with a line break or NUL for %s", "confCheckEntry", std::string(key).c_str());
        return XERR_INVAL;
    }
    if (key.find_first_of(std::string_view("=\r\n\0", 4)) != std::string_view::npos) {
        XLOGE("%s: refused key with \"=\", a line break or NUL: %s", "confCheckEntry",
            std::string(key).c_str());
        return XERR_INVAL;
    }
    // The limit itself is allowed: a 20-character key with a 4073-character value makes 20 + 4073
    // + 3 = 4096 and passes; one more is refused.
    if (confLineLength(key, value) > kConfMaxLineLength) {
        XLOGE("%s: refused %s, prop len = %zu, max len = %zu", "confCheckEntry", std::string(key).c_str(),
            confLineLength(key, value), kConfMaxLineLength);
        return XERR_2BIG;
    }
    return XERR_SUCCESS;
}

void confSeedInstance(const ConfDirectory& instanceDir, ConfValues& values, ConfKeySet& names,
    const std::string& instance, bool transient)
{
    names.insert(instance);
    std::string key = std::string(kConfInstancePrefix) + instance + ".";
    size_t prefixLength = key.size();
    for (const auto& [name, prop] : instanceDir) {
        // Cuts the previous property's name off, back to "wyr.instance.A1.", so one buffer serves
        // the whole loop.
        key.resize(prefixLength);
        key += name;
        values.try_emplace(key, ConfValue { prop.defaultValue, &prop, transient }); // existing ones are kept
    }
}

int confCreateInstanceProps(const std::string& name)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    // Seeding comes before publishing, so the keys collected by prefix below include the new
    // defaults.
    confSeedInstance(state.instanceDir, state.stored, state.instanceNames, name, true);
    state.transientInstances.insert(name);
    confPublishKeys(state, confKeysWithPrefix(state, std::string(kConfInstancePrefix) + name + "."));
    return 0;
}
