// Registry readers over one JSON file of keys and values.
#include "xpl/Xreg.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <unistd.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

XLOG_MODULE(XLOG_MOD_XPROC);

namespace
{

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
    if (home && home[0] == '/')
        return home;
    struct passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The registry file's text; empty when there is none (every value is then missing).
std::string readRegistryText()
{
    std::string path = xregFilePath();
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

// The value named valueName of the key, or null; keys and names ignore ASCII case.
const boost::json::value* findValue(const boost::json::object& registry, XregRoot root,
    const std::string& subKey, const std::string& valueName)
{
    if (root < HKEY_CLASSES_ROOT || root > HKEY_CURRENT_CONFIG)
        return nullptr;
    std::string keyPath = kRootNames[root];
    if (!subKey.empty())
        keyPath += "\\" + subKey;
    for (const auto& key : registry) {
        if (!key.value().is_object() || !xstrEqualsNoCase(std::string(key.key()), keyPath))
            continue;
        for (const auto& value : key.value().as_object()) {
            if (xstrEqualsNoCase(std::string(value.key()), valueName))
                return &value.value();
        }
        return nullptr;
    }
    return nullptr;
}

XregValue toValue(const boost::json::value& v)
{
    XregValue value;
    if (v.is_string()) {
        std::string text(v.get_string());
        value.kind = XregValue::String;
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
    if (file && *file)
        return file;
    const char* config = getenv("XDG_CONFIG_HOME");
    std::string base = (config && config[0] == '/') ? std::string(config) : homeDir() + "/.config";
    return base + "/tallowmers/registry.json";
}

XregValue xregLookup(
    std::string_view registryText, XregRoot root, const std::string& subKey, const std::string& valueName)
{
    if (registryText.empty())
        return {};
    boost::system::error_code ec;
    boost::json::value doc = boost::json::parse(registryText, ec);
    if (ec || !doc.is_object()) {
        XLOGW("registry file %s is not a JSON object: %s", xregFilePath().c_str(),
            ec ? ec.message().c_str() : "wrong top-level type");
        return {};
    }
    const boost::json::value* value = findValue(doc.as_object(), root, subKey, valueName);
    return value ? toValue(*value) : XregValue {};
}

int xregGetDword(XregRoot root, const std::string& subKey, const std::string& valueName, int defaultValue)
{
    XregValue value = xregLookup(readRegistryText(), root, subKey, valueName);
    return value.kind == XregValue::Dword ? value.dword : defaultValue;
}

std::string xregGetString(
    XregRoot root, const std::string& subKey, const std::string& valueName, const std::string& defaultValue)
{
    XregValue value = xregLookup(readRegistryText(), root, subKey, valueName);
    return value.kind == XregValue::String ? value.text : defaultValue;
}
