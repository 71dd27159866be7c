// The store's life cycle, its validation and the untyped reads and writes under the typed API.
#include "conf/ConfState.h"

#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CONF);

namespace {

// Back to the record as it is before main: empty, no path, no file mutex.
void confResetState(ConfState& state)
{
    state.globalDir.clear();
    state.instanceDir.clear();
    state.stored.clear();
    state.staged.clear();
    state.deletions.clear();
    state.deprecated.clear();
    state.path.clear();
    state.fileMutex.reset();
    state.currentInstance.clear();
    state.allowDeprecated = false;
    state.instanceNames.clear();
}

} // namespace

int confInit(const std::string& path, bool allowDeprecated)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    confResetState(state);
    state.allowDeprecated = allowDeprecated;
    confDefineAllProps();
    state.path = path;

    auto fileMutex = std::make_unique<XmutexNamed>();
    int err = fileMutex->init(utlGlobalObjectName("conf"));
    if (err != 0)
        return err;
    state.fileMutex = std::move(fileMutex);

    std::lock_guard fileLock(*state.fileMutex);
    return confLoad();
}

int confReload()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    XPL_ASSERT(state.fileMutex); // confInit first
    std::lock_guard fileLock(*state.fileMutex);
    return confLoad();
}

void confDiscard()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    state.staged.clear();
    state.deletions.clear();
}

bool confIsModified()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    return !state.staged.empty() || !state.deletions.empty();
}

bool confIsPropModified(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    return state.staged.contains(key) || state.deletions.contains(key);
}

bool confIsInstancePropModified(const std::string& name)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    return confIsPropModified(confInstanceKey(state, name));
}

int confSetCurrentInstance(const std::string& name)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (!state.instanceNames.contains(name)) {
        XLOGE("Instance %s doesn't exist", name.c_str());
        return -1;
    }
    state.currentInstance = name + ".";
    return 0;
}

std::string confGetInstance()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    const std::string& current = state.currentInstance;
    return current.empty() ? std::string() : current.substr(0, current.size() - 1);
}

bool confValidateProp(const std::string& key, int type, bool allowDeprecated)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    ConfKeyParts parts = confSplitKey(key);
    if (!parts.isInstance && !parts.isGlobal) {
        XLOGE("%s prop not found in prop dir", key.c_str());
        return false;
    }
    const ConfDirectory& dir = parts.isInstance ? state.instanceDir : state.globalDir;
    auto prop = dir.find(parts.name);
    if (prop == dir.end()) {
        if (parts.isInstance)
            XLOGE("%s prop not found in iprop dir", key.c_str());
        else
            XLOGE("%s prop not found in prop dir", key.c_str());
        return false;
    }
    if (prop->second.type != type) {
        if (parts.isInstance)
            XLOGE("%s type of the iprop is not matching", key.c_str());
        else
            XLOGE("%s type of the prop is not matching", key.c_str());
        return false;
    }
    if (prop->second.deprecated && !allowDeprecated) {
        XLOGE("%s: Deprecated conf %s", "confValidateProp", key.c_str());
        return false;
    }
    return true;
}

std::string confGetStringInternal(const std::string& key, int type)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (!confValidateProp(key, type, state.allowDeprecated))
        XPL_FATAL();
    if (state.deletions.contains(key)) {
        XLOGE("%s Trying to access deleted prop: [%s]", "confGetStringInternal", key.c_str());
        XPL_FATAL();
    }
    if (auto staged = state.staged.find(key); staged != state.staged.end())
        return staged->second;
    if (auto stored = state.stored.find(key); stored != state.stored.end())
        return stored->second;
    return std::string();
}

int confSetStringInternal(const std::string& key, int type, const std::string& value)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (type != CONF_TYPE_UNCHECKED && !confValidateProp(key, type, false))
        XPL_FATAL(); // deprecated properties are never writable
    if (int err = confCheckEntry(key, value); err != 0)
        return err;

    ConfKeyParts parts = confSplitKey(key);
    if (parts.isInstance && !state.instanceNames.contains(parts.instance))
        confCreateInstanceProps(std::string(parts.instance));

    auto stored = state.stored.find(key);
    if (stored != state.stored.end() && stored->second == value)
        state.staged.erase(key); // setting the stored value back cancels the change
    else
        state.staged.insert_or_assign(key, value);
    state.deletions.erase(key);
    return 0;
}

void confDefineProp(std::string name, int type, std::string defaultValue, bool guestHidden,
                    bool deprecated)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    std::string key = std::string(kConfGlobalPrefix) + name;
    state.stored.insert_or_assign(key, defaultValue);
    if (deprecated)
        state.deprecated.insert(key);
    state.globalDir.insert_or_assign(std::move(name),
                                     ConfProp{type, std::move(defaultValue), guestHidden, deprecated});
}

void confDefineInstanceProp(std::string name, int type, std::string defaultValue,
                            bool guestHidden, bool deprecated)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    state.instanceDir.insert_or_assign(std::move(name),
                                       ConfProp{type, std::move(defaultValue), guestHidden, deprecated});
}
