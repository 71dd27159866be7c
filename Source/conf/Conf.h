// The configuration store shared by every product process: typed settings kept in tallowmers.conf.
//
// Global properties have the key "wyr." + name; per-instance properties the key
// "wyr.instance." + instance + "." + name. Values are held as text. Getters read the staged
// value, else the stored value, else the empty text; setters stage, and confCommit writes the
// staged changes under the cross-process "conf" mutex after re-reading the file, so commits of
// different processes merge key by key. Every function may be called from any thread. The
// typed getters never wait for a writer (they read a copy of their own); the other queries,
// the guest's property answer included, never wait for a commit's or a load's file work;
// changes made while one runs wait for it.
//
// Programming errors are broken invariants (FATAL line, process stops): an undefined key, a
// call with the wrong type, a write to a deprecated property, reading a key whose deletion is
// staged, and the instance operations before confSetCurrentInstance.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

enum ConfPropType : int {
    CONF_TYPE_UNCHECKED = 0, // only for the internal setter: the type is not checked
    CONF_TYPE_I32 = 1,
    CONF_TYPE_I64 = 2,
    CONF_TYPE_LIST = 3, // items joined with "," (no escaping); "" is the empty list
    CONF_TYPE_BOOL = 4, // "0" or "1"
    CONF_TYPE_STRING = 5,
};

// One entry of a property directory.
struct ConfProp {
    int type = CONF_TYPE_STRING; // a ConfPropType
    std::string defaultValue;
    bool guestHidden = false; // left out of the guest's property answer
    bool deprecated = false; // only tolerated in old files; dropped by the next commit
};

// ---- The file ---------------------------------------------------------------------------

// Defines every property, then loads path (empty: no file, defaults only). Starts from a
// fresh store. 0, or the failure's code (-1 for a missing or malformed file; a line whose
// value holds a CR or NUL, or that could not be written back, is malformed).
int confInit(const std::string& path, bool allowDeprecated);
// Re-reads the file (another process committed). Staged changes are kept and still win.
int confReload();
// Writes the staged changes, when there are any, merged over the file as it is now. 0, or the
// failure's code; on a failure the file is unchanged and the changes stay staged.
int confCommit();
// confCommit of the staged change of key alone, with the changes kept from earlier failed
// commits of single keys; every other staged change stays staged. When the commit fails, the
// key's change is kept (confKeepStaged): its caller has told somebody that it is stored.
int confCommitKey(const std::string& key);
// confCommitKey for a change its caller takes back when the file does not take it (it gives a
// peer back the stored value): on a failure the key's change is dropped, not kept, so the key
// reads as stored again; every other staged change stays staged.
int confCommitKeyOrDrop(const std::string& key);
// confCommitKeyOrDrop of several keys in one write: the file takes all of them or none, and on a
// failure every one of them reads as stored again. For an action that changes a few keys at once.
int confCommitKeysOrDrop(const std::vector<std::string>& keys);
// Stages what stage() sets (through the setters) for keys and commits them as
// confCommitKeysOrDrop does, while no getter sees them before the file holds them: until then
// every getter reads the stored values of keys. When stage() fails (its code returned) or the
// write does, every one of keys reads as stored again. Nothing else changes the store meanwhile.
int confCommitUnseenOrDrop(const std::vector<std::string>& keys, const std::function<int()>& stage);
// Keeps the staged change of key until a commit writes it: confDiscard leaves it staged, and
// every later commit (confCommit, confCommitKey of any key, confCommitKept) writes it. For a
// change a peer was already told is stored. Nothing happens when key has no staged value.
void confKeepStaged(const std::string& key);
// confKeepStaged of the current instance's key of the property.
void confKeepStagedInstance(const std::string& name);
// Commits the kept changes alone (at the orderly stop): 0 when none is kept.
int confCommitKept();
// Drops every staged value and deletion, except the kept changes.
void confDiscard();
// Drops the staged value or deletion of key alone, unless it is kept: for a change its caller
// found the file did not take, which must not be read (or written by a later commit) as stored.
void confDiscardKey(const std::string& key);
// confDiscardKey of the current instance's key of the property.
void confDiscardInstanceProp(const std::string& name);
bool confIsModified();
// The key has a staged value or a staged deletion.
bool confIsPropModified(const std::string& key);
// confIsPropModified of the current instance's key of the property.
bool confIsInstancePropModified(const std::string& name);

// ---- The current instance ---------------------------------------------------------------

// Selects the instance the instance operations use; -1 when the store does not know it.
int confSetCurrentInstance(const std::string& name);
// The current instance name; empty when none is selected.
std::string confGetInstance();
// The full key of the current instance's property name ("wyr.instance." + instance + "." + name),
// for the operations that take full keys.
std::string confInstancePropKey(const std::string& name);

// ---- Typed access -----------------------------------------------------------------------
// Getters of a text that does not convert log it and return false or 0.
// Setters return 0, or (logged, nothing staged) XERR_INVAL for a value holding a carriage
// return, line feed or NUL, XERR_2BIG when the file line would exceed 4096 bytes before its
// line feed (the longest line every reader accepts).

bool confGetBool(const std::string& key);
int32_t confGetI32(const std::string& key);
int64_t confGetI64(const std::string& key);
std::list<std::string> confGetList(const std::string& key);
std::string confGetListString(const std::string& key);
std::string confGetString(const std::string& key);
int confSetBool(const std::string& key, bool value);
int confSetI32(const std::string& key, int32_t value);
int confSetI64(const std::string& key, int64_t value);
int confSetList(const std::string& key, const std::list<std::string>& value);
int confSetListString(const std::string& key, const std::string& value);
int confSetString(const std::string& key, const std::string& value);

bool confGetInstanceBool(const std::string& name);
int32_t confGetInstanceI32(const std::string& name);
int64_t confGetInstanceI64(const std::string& name);
std::list<std::string> confGetInstanceList(const std::string& name);
std::string confGetInstanceString(const std::string& name);
int confSetInstanceBool(const std::string& name, bool value);
int confSetInstanceI32(const std::string& name, int32_t value);
int confSetInstanceI64(const std::string& name, int64_t value);
int confSetInstanceList(const std::string& name, const std::list<std::string>& value);
int confSetInstanceString(const std::string& name, const std::string& value);

// ---- Definitions ------------------------------------------------------------------------

// Global property "wyr." + name; its default becomes the stored value. A later definition of
// the same name replaces the earlier one.
void confDefineProp(std::string name, int type, std::string defaultValue, bool guestHidden, bool deprecated);
// Per-instance property; its default is stored for each instance as it becomes known.
void confDefineInstanceProp(
    std::string name, int type, std::string defaultValue, bool guestHidden, bool deprecated);

// ---- Instances, defaults, types, the guest's answer -------------------------------------

// The instance names the store knows (a copy).
std::set<std::string> confGetInstanceNames();
// Stages every stored key of from under the instance to. -1 when from is unknown; XERR_INVAL
// for a target name that is empty or holds ".", "=", CR, LF or NUL; XERR_2BIG when a copied
// line would be too long. Nothing is staged on a failure.
int confCopyInstance(const std::string& from, const std::string& to);
// Stages the deletion of every stored key of the instance and forgets its name; 0.
int confDeleteInstance(const std::string& name);
// Stages a global property's default when its stored value differs; 0.
int confRestorePropDefault(const std::string& key);
// The ConfPropType of a property name (instance directory first when asked), 0 when none.
int confGetPropType(const std::string& name, bool instanceFirst);
// The ConfPropType of the defined, not deprecated property a full key names ("wyr." + name or
// "wyr.instance." + instance + "." + name); 0 for any other key. For keys from outside, which
// the getters and setters would refuse as a programming error.
int confGetKeyType(const std::string& key);
// The guest's property answer: NUL-terminated "name=value\n" lines of the stored, not hidden
// properties of the globals and the current instance, then wyr.oem, wyr.version and
// wyr.instance. Run-time status ("status." properties and dns_server2) is given as the getters
// read it, staged or stored: the player uses it whether or not the file took it. Sets *length
// to the bytes needed (with the NUL); 0, or XERR_FBIG (buffer not written) when size is
// smaller. Does no file access: safe under the messaging device lock.
int confGetInstanceAllConfigs(char* buffer, int size, int* length);
