// Registry readers over one JSON file of keys and values.
#include "xpl/Xreg.h"

#include <cerrno>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Answers registry-style lookups from a JSON object whose member names are full key paths and
// whose member values are objects of named values. Each getter goes through readValue, which loads
// and parses the file anew, finds the value and converts it; a failure on the way yields the
// caller's default. No parsed copy is kept between calls, so an edited file takes effect at the
// next read. xregCheckFile uses the same path and parser, but reports the failure instead of
// hiding it behind a default.
XLOG_MODULE(XLOG_MOD_XPROC);

namespace
{

// Indexed by the XregRoot value in findValue, so the order here must follow that enum.
const char* const kRootNames[] = {
    "HKEY_CLASSES_ROOT",
    "HKEY_CURRENT_USER",
    "HKEY_LOCAL_MACHINE",
    "HKEY_USERS",
    "HKEY_CURRENT_CONFIG",
};

// A relative or empty HOME is passed over for the user's passwd entry. With neither, the result is
// empty and the default path starts at "/.config".
std::string homeDir()
{
    const char* home = getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::optional<boost::json::object> readRegistry()
{
    std::string path = xregFilePath();
    std::string text;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt; // no registry file: every value is missing
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        XLOGW("registry file %s cannot be read: %s", path.c_str(), e.what());
        return std::nullopt;
    }
    boost::system::error_code ec;
    // With an error_code, malformed text is reported through ec rather than thrown, so this can
    // stand outside the try block.
    boost::json::value doc = boost::json::parse(text, ec);
    if (ec || !doc.is_object()) {
        XLOGW("registry file %s is not a JSON object: %s", path.c_str(),
            ec ? ec.message().c_str() : "wrong top-level type");
        return std::nullopt;
    }
    return std::move(doc.as_object());
}

// The value named valueName of the key, or null; keys and names ignore ASCII case.
const boost::json::value* findValue(const boost::json::object& registry, XregRoot root,
    const std::string& subKey, const std::string& valueName)
{
    if (root < HKEY_CLASSES_ROOT || root > HKEY_CURRENT_CONFIG)
        return nullptr;
    // The whole path is one member name, not nested objects: HKEY_CURRENT_USER with subkey "A\B"
    // looks for "HKEY_CURRENT_USER\A\B".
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
        // The first matching object decides; a later key differing only in case is not searched.
        return nullptr;
    }
    return nullptr;
}

// The found value points into the local registry object, which must therefore outlive the
// conversion. A converter returns nullopt for a value of the wrong type or range.
template <typename T, typename Convert>
T readValue(XregRoot root, const std::string& subKey, const std::string& valueName, const T& defaultValue,
    Convert convert)
{
    std::optional<boost::json::object> registry = readRegistry();
    if (!registry)
        return defaultValue;
    const boost::json::value* value = findValue(*registry, root, subKey, valueName);
    if (!value)
        return defaultValue;
    std::optional<T> result = convert(*value);
    return result ? *result : defaultValue;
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

int xregGetDword(XregRoot root, const std::string& subKey, const std::string& valueName, int defaultValue)
{
    return readValue<int>(
        root, subKey, valueName, defaultValue, [](const boost::json::value& v) -> std::optional<int> {
            // A DWORD is 32 bits; negative numbers are their bit pattern.
            int64_t n;
            if (v.is_int64())
                n = v.get_int64();
            else if (v.is_uint64() && v.get_uint64() <= UINT32_MAX)
                n = static_cast<int64_t>(v.get_uint64());
            else
                return std::nullopt;
            // Signed and unsigned spellings are both accepted: 4294967295 and -1 each return -1,
            // while 4294967296 gives the default.
            if (n < INT32_MIN || n > static_cast<int64_t>(UINT32_MAX))
                return std::nullopt;
            return static_cast<int>(static_cast<uint32_t>(n));
        });
}

std::string xregGetString(
    XregRoot root, const std::string& subKey, const std::string& valueName, const std::string& defaultValue)
{
    return readValue<std::string>(
        root, subKey, valueName, defaultValue, [](const boost::json::value& v) -> std::optional<std::string> {
            if (!v.is_string())
                return std::nullopt;
            std::string text(v.get_string());
            // Text ends at the first NUL, as a C string would; without one, find returns npos and
            // substr keeps everything.
            return text.substr(0, text.find('\0'));
        });
}

// On failure problem is written through and must not be null; on success it is left untouched.
int xregCheckFile(std::string* problem)
{
    std::string path = xregFilePath();
    if (access(path.c_str(), R_OK) != 0) {
        // Saved first, because building the message may change errno.
        int err = errno;
        *problem = "the registry file " + path + (err == ENOENT ? " does not exist" : " cannot be read: ")
            + (err == ENOENT ? "" : std::strerror(err));
        return err == ENOENT ? XERR_NOENT : XERR_ACCES;
    }
    if (!readRegistry()) {
        *problem = "the registry file " + path + " is not a JSON object of keys";
        return XERR_BADMSG;
    }
    return 0;
}
