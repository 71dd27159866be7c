// Registry readers over this host's registry file (module XPROC).
#pragma once

#include <string>

// The registry is one JSON file: $WYR_REGISTRY_FILE, else
// $XDG_CONFIG_HOME/tallowmers/registry.json (XDG_CONFIG_HOME defaulting to ~/.config).
// Its top-level members are full key paths with the root spelled out and backslashes
// ("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim"); each holds that key's values: a JSON
// string is REG_SZ, an integer REG_DWORD, {"binary": "<hex>"} REG_BINARY. Key paths and
// value names match without regard to ASCII case, as on Windows.
enum XregRoot : int {
    HKEY_CLASSES_ROOT,
    HKEY_CURRENT_USER,
    HKEY_LOCAL_MACHINE,
    HKEY_USERS,
    HKEY_CURRENT_CONFIG,
};

// The REG_DWORD value (its 32 bits as int); defaultValue when the file, key or value is
// missing or unreadable, or the value is of another type.
int xregGetDword(XregRoot root, const std::string& subKey, const std::string& valueName, int defaultValue);
// The REG_SZ value up to its first zero character; defaultValue when the file, key or value
// is missing or unreadable, or the value is of another type.
std::string xregGetString(
    XregRoot root, const std::string& subKey, const std::string& valueName, const std::string& defaultValue);

// The path of the registry file as described above.
std::string xregFilePath();

// Whether the registry file can be used: 0; XERR_NOENT (missing), XERR_ACCES (unreadable) or
// XERR_BADMSG (not a JSON object) with what is wrong, naming the file, in *problem. The
// readers above answer every value as missing in those cases.
int xregCheckFile(std::string* problem);
