// Registry readers over one JSON file of keys and values.
#include "xpl/proc/Xreg.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <unistd.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Answers registry queries from a JSON text and keeps nothing between calls: each getter reads and
// parses the file anew, so an edit shows at the next query. The getters pass the text to
// xregLookup, which finds the key, then the value, and turns it into an XregValue tagged with its
// kind. A getter accepts just its own kind and otherwise gives the default or an error code.
// xregLookup itself works only on the text it is given and needs the file path merely for its
// warning.
XLOG_MODULE(XLOG_MOD_XPROC);

namespace
{

// Indexed by XregRoot, so the order must stay that of the enum.
const char* const kRootNames[] = {
    "HKEY_CLASSES_ROOT",
    "HKEY_CURRENT_USER",
    "HKEY_LOCAL_MACHINE",
    "HKEY_USERS",
    "HKEY_CURRENT_CONFIG",
};

std::string homeDir()
{
    const char* home = getenv("HOME");
    // Only an absolute HOME counts; otherwise the user's passwd entry is asked, and "" is returned
    // when that has no directory either.
    if (home && home[0] == '/')
        return home;
    struct passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The registry file's text; empty when there is none (every value is then missing).
std::string readRegistryText()
{
    std::string path = xregFilePath();
    // A file can open and still fail while being read, as a directory may; that exception ends
    // here and counts as an empty registry.
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return {};
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        XLOGW("registry file %s cannot be read: %s", path.c_str(), e.what());
        return {};
    }
}

// The key's object, or null; key paths ignore ASCII case.
const boost::json::object* findKey(
    const boost::json::object& registry, XregRoot root, const std::string& subKey)
{
    // An enum parameter can carry a number outside its list, which would index past kRootNames.
    if (root < HKEY_CLASSES_ROOT || root > HKEY_CURRENT_CONFIG)
        return nullptr;
    std::string keyPath = kRootNames[root];
    // An empty subKey means the root itself, so no backslash is added. Paths are compared whole: a
    // file holding only HKEY_USERS\A\B has no key HKEY_USERS\A.
    if (!subKey.empty())
        keyPath += "\\" + subKey;
    // Scanned one by one because the object's own lookup is case-sensitive. Of two keys that
    // differ only in case the first match wins, and a member that is not an object is passed over.
    for (const auto& key : registry) {
        if (key.value().is_object() && xstrEqualsNoCase(std::string(key.key()), keyPath))
            return &key.value().as_object();
    }
    return nullptr;
}

// The value named valueName of the key, or null; value names ignore ASCII case.
const boost::json::value* findValue(const boost::json::object& key, const std::string& valueName)
{
    for (const auto& value : key) {
        if (xstrEqualsNoCase(std::string(value.key()), valueName))
            return &value.value();
    }
    return nullptr;
}

// The bytes of {"binary": "<hex>"}; false for another shape or odd or non-hex digits.
bool decodeBinary(const boost::json::value& v, std::vector<uint8_t>* data)
{
    if (!v.is_object())
        return false;
    const boost::json::value* hex = v.as_object().if_contains("binary");
    // Two digits make one byte, so "0aff" gives 10 and 255, and an empty string is a valid value
    // of no bytes.
    if (!hex || !hex->is_string() || hex->get_string().size() % 2 != 0)
        return false;
    const boost::json::string& text = hex->get_string();
    data->clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const unsigned char hi = static_cast<unsigned char>(text[i]);
        const unsigned char lo = static_cast<unsigned char>(text[i + 1]);
        // strtoul would also take a blank or a sign, as in "+1", so both digits are checked first.
        // On this failure data keeps the bytes decoded so far; callers must go by the result.
        if (!std::isxdigit(hi) || !std::isxdigit(lo))
            return false;
        const char pair[3] = { char(hi), char(lo), 0 };
        data->push_back(uint8_t(std::strtoul(pair, nullptr, 16)));
    }
    return true;
}

XregValue toValue(const boost::json::value& v)
{
    XregValue value;
    value.keyFound = true;
    if (decodeBinary(v, &value.bytes)) {
        value.kind = XregValue::Binary;
        return value;
    }
    if (v.is_string()) {
        std::string text(v.get_string());
        value.kind = XregValue::String;
        // Without a zero character find gives npos and substr keeps the whole text.
        value.text = text.substr(0, text.find('\0'));
        return value;
    }
    // A DWORD is 32 bits; negative numbers are their bit pattern.
    int64_t n = 0;
    bool integer = true;
    if (v.is_int64())
        n = v.get_int64();
    else if (v.is_uint64() && v.get_uint64() <= UINT32_MAX)
        n = static_cast<int64_t>(v.get_uint64());
    else
        integer = false;
    // -1 and 4294967295 have the same 32 bits and both give the dword -1. 4294967296 does not fit
    // and becomes Other, as does a fraction such as 1.5.
    if (integer && n >= INT32_MIN && n <= static_cast<int64_t>(UINT32_MAX)) {
        value.kind = XregValue::Dword;
        value.dword = static_cast<int>(static_cast<uint32_t>(n));
        return value;
    }
    value.kind = XregValue::Other;
    return value;
}

} // namespace

std::string xregFilePath()
{
    const char* file = getenv("WYR_REGISTRY_FILE");
    // A variable set to "" counts as unset; any other value is taken as it stands, relative paths
    // included.
    if (file && *file)
        return file;
    const char* config = getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of the home directory.
    std::string base = (config && config[0] == '/') ? std::string(config) : homeDir() + "/.config";
    return base + "/tallowmers/registry.json";
}

XregValue xregLookup(
    std::string_view registryText, XregRoot root, const std::string& subKey, const std::string& valueName)
{
    // A missing file arrives here as empty text, so it is answered without the warning below.
    if (registryText.empty())
        return {};
    // With ec passed in, a syntax error is reported there and not thrown.
    boost::system::error_code ec;
    boost::json::value doc = boost::json::parse(registryText, ec);
    if (ec || !doc.is_object()) {
        XLOGW("registry file %s is not a JSON object: %s", xregFilePath().c_str(),
            ec ? ec.message().c_str() : "wrong top-level type");
        return {};
    }
    const boost::json::object* key = findKey(doc.as_object(), root, subKey);
    if (!key)
        return {};
    const boost::json::value* value = findValue(*key, valueName);
    // keyFound tells a key without this value from a missing key; xregGetBinary turns the two into
    // different error codes.
    if (!value) {
        XregValue missing;
        missing.keyFound = true;
        return missing;
    }
    return toValue(*value);
}

int xregGetDword(XregRoot root, const std::string& subKey, const std::string& valueName, int defaultValue)
{
    XregValue value = xregLookup(readRegistryText(), root, subKey, valueName);
    // There is no conversion between kinds: the JSON string "5" gives defaultValue, not 5.
    return value.kind == XregValue::Dword ? value.dword : defaultValue;
}

int xregGetBinary(
    XregRoot root, const std::string& subKey, const std::string& valueName, std::vector<uint8_t>* data)
{
    XregValue value = xregLookup(readRegistryText(), root, subKey, valueName);
    if (!value.keyFound)
        return XERR_NOENT;
    // On either error data is left as the caller had it.
    if (value.kind != XregValue::Binary)
        return XERR_NODATA;
    *data = std::move(value.bytes);
    return 0;
}

std::string xregGetString(
    XregRoot root, const std::string& subKey, const std::string& valueName, const std::string& defaultValue)
{
    XregValue value = xregLookup(readRegistryText(), root, subKey, valueName);
    return value.kind == XregValue::String ? value.text : defaultValue;
}

int xregCheckFile(std::string* problem)
{
    std::string path = xregFilePath();
    // ENOENT alone counts as missing; every other reason gives XERR_ACCES, with the system's text
    // added to the message.
    if (access(path.c_str(), R_OK) != 0) {
        int err = errno;
        *problem = "the registry file " + path + (err == ENOENT ? " does not exist" : " cannot be read: ")
            + (err == ENOENT ? "" : std::strerror(err));
        return err == ENOENT ? XERR_NOENT : XERR_ACCES;
    }
    boost::system::error_code ec;
    boost::json::value doc = boost::json::parse(readRegistryText(), ec);
    // An empty file is no valid JSON and ends here with XERR_BADMSG, although the getters treat it
    // quietly as having no values.
    if (ec || !doc.is_object()) {
        *problem = "the registry file " + path + " is not a JSON object of keys";
        return XERR_BADMSG;
    }
    return 0;
}
