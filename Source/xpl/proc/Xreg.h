// Registry readers over this host's registry file (module XPROC).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
// The REG_BINARY value ({"binary": "<hex>"}) into data: 0; XERR_NOENT when the file or the
// key is missing (the key cannot be opened); XERR_NODATA when the key has no such value, or
// it is not binary or not valid hex.
int xregGetBinary(
    XregRoot root, const std::string& subKey, const std::string& valueName, std::vector<uint8_t>* data);

// One value as a registry file holds it.
struct XregValue {
    enum Kind { Missing, Dword, String, Binary, Other } kind = Missing;
    bool keyFound = false; // the key exists (its value may still be Missing)
    int dword = 0; // a REG_DWORD's 32 bits
    std::string text; // a REG_SZ up to its first zero character
    std::vector<uint8_t> bytes; // a REG_BINARY's bytes
};
// Looks a value up in the text of a registry file (untrusted: any bytes are safe). Missing
// when the text is empty, not a JSON object of keys, or lacks the key or the value; a binary
// value with odd or non-hex digits is Other.
XregValue xregLookup(
    std::string_view registryText, XregRoot root, const std::string& subKey, const std::string& valueName);

// The path of the registry file as described above.
std::string xregFilePath();

// Whether the registry file can be used: 0; XERR_NOENT (missing), XERR_ACCES (unreadable) or
// XERR_BADMSG (not a JSON object) with what is wrong, naming the file, in *problem. The
// readers above answer every value as missing in those cases.
int xregCheckFile(std::string* problem);
