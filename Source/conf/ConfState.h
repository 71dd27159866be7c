// The configuration store's one state record, its key rules and the operations its files share.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "conf/Conf.h"
#include "xpl/proc/XmutexNamed.h"

struct ConfReadCopy;

// Keys and names compare byte by byte, unsigned, a prefix before the longer text (std::string
// order); std::less<> lets the containers be searched with a string_view. Map nodes never
// move, so a ConfProp* into a directory stays valid.
using ConfDirectory = std::map<std::string, ConfProp, std::less<>>;

// A stored or staged value with the definition of its property, so that a read needs no
// directory lookup. prop points into a directory (its nodes never move) and is never null.
// transient: a default seeded for an instance that a setter made known since the last load;
// the next commit, which re-reads the file, does not write it (as a load would drop it).
struct ConfValue {
    std::string text;
    const ConfProp* prop;
    bool transient = false;
};
using ConfValues = std::map<std::string, ConfValue, std::less<>>;
using ConfKeySet = std::set<std::string, std::less<>>;

constexpr std::string_view kConfGlobalPrefix = "wyr.";
constexpr std::string_view kConfInstancePrefix = "wyr.instance.";
// Longest file line without its line feed: what every reader accepts, and so the longest the
// store writes (a store can always write back what it loaded).
constexpr size_t kConfMaxLineLength = 4096;

// Locks. `mutex` guards every field and is held only for lookups and in-memory changes, never
// across file I/O: readers take only it, so a commit never makes them wait for the disk.
// `writeMutex` is taken first by everything that changes the store (setters, instance
// operations, discard) and held across a whole load or commit, file I/O included; so while a
// commit or load runs nothing else changes the store, and its thread may read the record
// without `mutex`. The file mutex is taken after `writeMutex` and before `mutex`.
struct ConfState {
    ConfDirectory globalDir; // never changes after confInit
    ConfDirectory instanceDir; // never changes after confInit
    ConfValues stored; // as last loaded from the file, plus what this process added
    ConfValues staged; // changes not yet committed
    ConfKeySet deletions; // keys to remove at the next commit
    ConfKeySet deprecated; // keys of deprecated properties met in the directories or the file
    ConfKeySet kept; // staged values a discard leaves and every commit writes (confKeepStaged)
    ConfKeySet unseen; // staged keys whose getters read the stored value (confCommitUnseenOrDrop)
    std::string path;
    std::recursive_mutex writeMutex;
    std::recursive_mutex mutex;
    std::unique_ptr<XmutexNamed> fileMutex; // "conf", held only while the file is read or written
    std::string currentInstance; // name + ".", empty until one is selected
    bool allowDeprecated = false;
    ConfKeySet instanceNames;
    // Instances with keys among the stored values (transient ones aside): the instance names
    // a load of the file would give.
    ConfKeySet storedInstances;
    // Instances whose stored values hold transient defaults.
    ConfKeySet transientInstances;
    // The file's bytes as this process last read or wrote them: while the file still holds
    // them, the stored values are what a load would give, and a commit need not parse it.
    // Empty before the first load, and whenever the stored values changed otherwise
    // (definitions).
    std::optional<std::string> fileText;
};

ConfState& confState();

// A key cut into its parts. An instance key: the instance name runs to the first "." after
// "wyr.instance.", the property name is the rest (empty when there is no such "."). A global
// key: the property name follows "wyr.". Anything else is neither.
struct ConfKeyParts {
    bool isInstance = false;
    bool isGlobal = false;
    std::string_view instance;
    std::string_view name;
};
ConfKeyParts confSplitKey(std::string_view key);

// The definition of a key's property; null when the key names no property.
const ConfProp* confFindProp(const ConfState& state, std::string_view key);

// The key of the property name for the current instance.
std::string confInstanceKey(const ConfState& state, std::string_view name);
// An instance operation before confSetCurrentInstance (currentInstance empty) is a broken
// invariant (logged, FATAL), whatever the property's name.
void confRequireCurrentInstance(std::string_view currentInstance, std::string_view name);
// confInstanceKey under the state's lock, after confRequireCurrentInstance.
std::string confCurrentInstanceKey(std::string_view name);

// The file line length of an entry without its line feed: key="value".
inline size_t confLineLength(std::string_view key, std::string_view value)
{
    return key.size() + value.size() + 3;
}

// Whether an entry may reach the file as one line that every process reads back as written.
// 0, or (logged) XERR_INVAL for a CR, LF or NUL in the value or those or "=" in the key,
// XERR_2BIG for a line over kConfMaxLineLength. Loaded lines obey it too.
int confCheckEntry(std::string_view key, std::string_view value);

// Adds the instance to names and stores each instance default that values lacks (marked
// transient when asked).
void confSeedInstance(const ConfDirectory& instanceDir, ConfValues& values, ConfKeySet& names,
    const std::string& instance, bool transient = false);
// Makes an instance known from a setter: its defaults become transient stored values; 0.
int confCreateInstanceProps(const std::string& name);

// Reads the file into the stored values; on a failure the stored values are unchanged.
// Called with the file mutex held.
int confLoad();
// Which staged changes a commit writes (by key); the others stay staged, and readers keep
// seeing them while the commit runs.
using ConfChosen = std::function<bool(std::string_view key)>;
inline bool confChooseAll(std::string_view)
{
    return true;
}
int confCommitChosen(const ConfChosen& chosen);
int confCommitToFile(const std::string& path, const ConfChosen& chosen = confChooseAll);

bool confValidateProp(const std::string& key, int type, bool allowDeprecated);
std::string confGetStringInternal(const std::string& key, int type);
// With the store mutex held.
bool confValidateLocked(const ConfState& state, std::string_view key, int type, bool allowDeprecated);
// A getter's value of key in the getters' copy (see ConfView.h): the staged, else the stored
// value, else ""; an invalid key or type, or a key whose deletion is staged, is fatal. The
// directories and allowDeprecated are read without a lock: they change only in confInit.
const std::string& confValueIn(const ConfReadCopy& copy, std::string_view key, int type);
// 0, or confCheckEntry's refusal.
int confSetStringInternal(const std::string& key, int type, const std::string& value);

// Whether a property (its name, without "wyr." or the instance) is run-time status: a value the
// running player computes at each start (the hypervisor, the adb port, the guest's addresses).
bool confIsRunTimeStatus(std::string_view name);

// Fills both directories (global properties first); called by confInit before the load.
void confDefineAllProps();
