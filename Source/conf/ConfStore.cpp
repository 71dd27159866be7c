// The store's life cycle, its validation and the untyped reads and writes under the typed API.
#include "conf/ConfState.h"
#include "conf/ConfView.h"

#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Runs the store from confInit through reloads and discards, and carries the untyped reads and
// writes. Setters check an entry, then put it in the staged map beside the stored values; getters
// read a separate copy, so each change here ends by publishing the keys it touched. Instance
// functions build their key from the current instance, which must be selected first. Operations
// that change the store take writeMutex before mutex, and both are recursive because these
// functions call one another while holding them.
XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

// Back to the record as it is before main: empty, no path, no file mutex.
void confResetState(ConfState& state)
{
    state.globalDir.clear();
    state.instanceDir.clear();
    state.stored.clear();
    state.staged.clear();
    state.deletions.clear();
    state.kept.clear();
    state.deprecated.clear();
    state.path.clear();
    state.fileMutex.reset();
    state.currentInstance.clear();
    state.allowDeprecated = false;
    state.instanceNames.clear();
    state.storedInstances.clear();
    state.transientInstances.clear();
    state.fileText.reset();
}

} // namespace

// Can be called again: the old record is dropped first, including staged changes and the selected
// instance. If creating the file mutex fails, the error is returned with the defaults in place but
// no file mutex, and confReload then stops at its assertion.
int confInit(const std::string& path, bool allowDeprecated)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    {
        // The inner block releases this lock before the file mutex is taken and the file is read,
        // so only writeMutex spans the disk access.
        std::lock_guard lock(state.mutex);
        confResetState(state);
        state.allowDeprecated = allowDeprecated;
        confDefineAllProps();
        state.path = path;
        confPublishAll(state);
    }

    auto fileMutex = std::make_unique<XmutexNamed>();
    int err = fileMutex->init(utlGlobalObjectName("conf"));
    if (err != 0)
        return err;
    // Handed over only after init succeeded, so a non-null pointer means a usable mutex.
    state.fileMutex = std::move(fileMutex);

    std::lock_guard fileLock(*state.fileMutex);
    return confLoad();
}

int confReload()
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    XPL_ASSERT(state.fileMutex); // confInit first
    std::lock_guard fileLock(*state.fileMutex);
    return confLoad();
}

void confDiscard()
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    ConfKeySet changed;
    // A kept change was promised to somebody: only a commit ends it.
    std::erase_if(state.staged, [&](const auto& entry) {
        if (state.kept.contains(entry.first))
            return false;
        changed.insert(entry.first);
        return true;
    });
    // merge moves over only the keys that changed does not hold yet and leaves duplicates behind,
    // which is why deletions still has to be cleared.
    changed.merge(state.deletions);
    state.deletions.clear();
    confPublishKeys(state, changed);
}

void confDiscardKey(const std::string& key)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    if (state.kept.contains(key))
        return;
    // The sum makes both erases run, where a logical or would skip the second after a hit in the
    // first. Nothing is published when the key had no pending change.
    if (state.staged.erase(key) + state.deletions.erase(key) != 0)
        confPublishKeys(state, ConfKeySet { key });
}

void confDiscardInstanceProp(const std::string& name)
{
    // The key is built first, and its lock on mutex is released before confDiscardKey takes
    // writeMutex. Holding mutex across the call would reverse the lock order.
    confDiscardKey(confCurrentInstanceKey(name));
}

bool confIsModified()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    // Values set back to their stored text do not count, because the setter removes them from
    // staged.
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
    // Held over the check and the lookup, so the instance cannot change in between.
    std::lock_guard lock(state.mutex);
    confRequireCurrentInstance(state.currentInstance, name);
    return confIsPropModified(confInstanceKey(state, name));
}

int confSetCurrentInstance(const std::string& name)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    if (!state.instanceNames.contains(name)) {
        XLOGE("Instance %s doesn't exist", name.c_str());
        return -1;
    }
    // The dot is stored with the name so that keys can be joined directly: "wyr.instance." + "A1."
    // + "dpi". An unknown name returns above and leaves the earlier selection in place.
    state.currentInstance = name + ".";
    confPublishCurrentInstance(state);
    return 0;
}

void confRequireCurrentInstance(std::string_view currentInstance, std::string_view name)
{
    if (!currentInstance.empty())
        return;
    // Without an instance the key would name another one ("status.adb_port" an instance
    // "status"): every name stops the same way.
    XLOGE("instance property %.*s used before an instance was selected", static_cast<int>(name.size()),
        name.data());
    XPL_FATAL();
}

std::string confCurrentInstanceKey(std::string_view name)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    confRequireCurrentInstance(state.currentInstance, name);
    return confInstanceKey(state, name);
}

std::string confInstancePropKey(const std::string& name)
{
    return confCurrentInstanceKey(name);
}

std::string confGetInstance()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    const std::string& current = state.currentInstance;
    // Removes the trailing dot, so "A1." is returned as "A1".
    return current.empty() ? std::string() : current.substr(0, current.size() - 1);
}

bool confValidateProp(const std::string& key, int type, bool allowDeprecated)
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    return confValidateLocked(state, key, type, allowDeprecated);
}

namespace
{

// confValueIn returns a reference, so its empty answer needs an object that outlives the call.
const std::string kEmptyValue;

// The type and deprecation checks of a defined property, logged like confValidateProp.
bool confCheckProp(
    std::string_view key, bool isInstance, const ConfProp& prop, int type, bool allowDeprecated)
{
    // A string_view need not end in a NUL, so the log calls pass its length explicitly.
    const int length = static_cast<int>(key.size());
    if (prop.type != type) {
        XLOGE(isInstance ? "%.*s type of the iprop is not matching" : "%.*s type of the prop is not matching",
            length, key.data());
        return false;
    }
    if (prop.deprecated && !allowDeprecated) {
        XLOGE("%s: Deprecated conf %.*s", "confValidateProp", length, key.data());
        return false;
    }
    return true;
}

} // namespace

bool confValidateLocked(const ConfState& state, std::string_view key, int type, bool allowDeprecated)
{
    ConfKeyParts parts = confSplitKey(key);
    const ConfProp* prop = confFindProp(state, key);
    if (!prop) {
        XLOGE(parts.isInstance ? "%.*s prop not found in iprop dir" : "%.*s prop not found in prop dir",
            static_cast<int>(key.size()), key.data());
        return false;
    }
    return confCheckProp(key, parts.isInstance, *prop, type, allowDeprecated);
}

const std::string& confValueIn(const ConfReadCopy& copy, std::string_view key, int type)
{
    const ConfState& state = confState();
    // A key with a value is a defined property: only its type and deprecation need a check.
    auto found = copy.values.find(key);
    const ConfValue* value = found == copy.values.end() ? nullptr : &found->second;
    // A found value carries its definition, which saves the directory search. A key without a
    // value can still be valid: "dpi" of an unknown instance passes confValidateLocked and reads
    // as "", not as the default "240".
    bool valid = value
        ? confCheckProp(key, key.starts_with(kConfInstancePrefix), *value->prop, type, state.allowDeprecated)
        : confValidateLocked(state, key, type, state.allowDeprecated);
    if (!valid)
        XPL_FATAL();
    // A staged deletion leaves the value in place until the commit, so finding a value does not
    // show that the key may be read.
    if (!copy.deletions.empty() && copy.deletions.contains(key)) {
        XLOGE("%s Trying to access deleted prop: [%.*s]", "confGetStringInternal",
            static_cast<int>(key.size()), key.data());
        XPL_FATAL();
    }
    return value ? value->text : kEmptyValue;
}

std::string confGetStringInternal(const std::string& key, int type)
{
    // The lambda returns by value, so the text is copied while the read copy is still held; a
    // reference would point into that copy after the read ended.
    return confView().read([&](const ConfReadCopy& copy) { return confValueIn(copy, key, type); });
}

int confSetStringInternal(const std::string& key, int type, const std::string& value)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    // CONF_TYPE_UNCHECKED skips the type and deprecation checks, but the key must still name a
    // property, as the assertion below requires.
    if (type != CONF_TYPE_UNCHECKED && !confValidateProp(key, type, false))
        XPL_FATAL(); // deprecated properties are never writable
    // Comes before any change, so a refused entry creates no instance and leaves pending changes
    // as they were.
    if (int err = confCheckEntry(key, value); err != 0)
        return err;

    const ConfProp* prop = confFindProp(state, key);
    XPL_ASSERT(prop); // validated above, or a default being restored
    ConfKeyParts parts = confSplitKey(key);
    // Must precede the lookup below, because seeding adds the instance's defaults to the stored
    // values that the new text is compared with.
    if (parts.isInstance && !state.instanceNames.contains(parts.instance))
        confCreateInstanceProps(std::string(parts.instance));

    auto stored = state.stored.find(key);
    // With "60" stored, setting "30" stages a change, and setting "60" again removes it.
    if (stored != state.stored.end() && stored->second.text == value)
        state.staged.erase(key); // setting the stored value back cancels the change
    else
        state.staged.insert_or_assign(key, ConfValue { value, prop });
    // A new value withdraws a pending deletion; otherwise the next read of this key would be
    // fatal.
    state.deletions.erase(key);
    confPublishKeys(state, { key });
    return 0;
}

void confDefineProp(std::string name, int type, std::string defaultValue, bool guestHidden, bool deprecated)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    // Built before name is moved into the directory below.
    std::string key = std::string(kConfGlobalPrefix) + name;
    state.fileText.reset(); // the stored values are no longer what the file gives
    if (deprecated)
        state.deprecated.insert(key);
    auto [prop, inserted] = state.globalDir.insert_or_assign(
        std::move(name), ConfProp { type, std::move(defaultValue), guestHidden, deprecated });
    // Takes the default from the directory entry, since the parameter has been moved from.
    auto stored = state.stored.insert_or_assign(
        std::move(key), ConfValue { prop->second.defaultValue, &prop->second });
    confPublishKeys(state, { stored.first->first });
}

void confDefineInstanceProp(
    std::string name, int type, std::string defaultValue, bool guestHidden, bool deprecated)
{
    ConfState& state = confState();
    std::lock_guard write(state.writeMutex);
    std::lock_guard lock(state.mutex);
    // No stored value changes here, so fileText stays valid and nothing is published. Instances
    // seeded earlier do not gain the property through this call.
    state.instanceDir.insert_or_assign(
        std::move(name), ConfProp { type, std::move(defaultValue), guestHidden, deprecated });
}
