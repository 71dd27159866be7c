// Configuration edits from rules: only instance properties of an allow-list, each with the
// values it may take, so cloud data cannot change any other setting.
#include "grm/GrmEditConf.h"

#include <QSaveFile>
#include <QDir>

#include <array>
#include <set>

#include "conf/Conf.h"
#include "grm/Grm.h"
#include "grm/GrmConfKey.h"
#include "grm/GrmOperand.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace {

struct AllowedProperty {
    const char* name;
    int64_t min; // integer properties
    int64_t max;
    std::set<std::string> texts; // string properties: the allowed values (empty: any short text)
};

constexpr size_t kMaxTextLength = 64;

const std::array<AllowedProperty, 13>& allowedProperties()
{
    static const std::array<AllowedProperty, 13> table = { {
        { "ram", 1024, 65536, {} },
        { "cpus", 1, 8, {} },
        { "dpi", 120, 640, {} },
        { "fb_width", 320, 7680, {} },
        { "fb_height", 240, 4320, {} },
        { "max_fps", 1, 240, {} },
        { "enable_high_fps", 0, 1, {} },
        { "enable_vsync", 0, 1, {} },
        { "graphics_engine", 0, 0, { "aga", "pga" } },
        { "graphics_renderer", 0, 0, { "gl", "dx", "vlcn" } },
        { "astc_decoding_mode", 0, 0, { "disabled", "software", "hardware" } },
        { "libc_mem_allocator", 0, 0, {} },
        { "device_profile_code", 0, 0, {} },
    } };
    return table;
}

const AllowedProperty* allowed(const std::string& resolvedKey)
{
    std::string prefix = "wyr.instance." + grmInstanceName() + ".";
    if (resolvedKey.compare(0, prefix.size(), prefix) != 0)
        return nullptr;
    std::string name = resolvedKey.substr(prefix.size());
    for (const AllowedProperty& property : allowedProperties()) {
        if (name == property.name)
            return &property;
    }
    return nullptr;
}

bool inRange(const AllowedProperty& property, int type, const std::string& value)
{
    if (type == CONF_TYPE_BOOL || type == CONF_TYPE_STRING || type == CONF_TYPE_LIST) {
        if (type == CONF_TYPE_BOOL)
            return true; // written as value == "true"
        return property.texts.empty() ? value.size() <= kMaxTextLength : property.texts.count(value) > 0;
    }
    int64_t number = 0;
    return grmParseInteger(value, false, number) && number >= property.min && number <= property.max;
}

} // namespace

bool grmEditConf(const std::string& key, const std::string& value, const std::string& ruleId)
{
    std::string resolved;
    int type = grmResolveConfKey(key, resolved);
    if (type == 0)
        return false;
    const AllowedProperty* property = allowed(resolved);
    if (!property) {
        XLOGW("%s: refusing to change %s for ruleId : %s (not a setting rules may change)", __func__, key.c_str(),
              ruleId.c_str());
        return false;
    }
    int64_t number = 0;
    bool isNumber = type == CONF_TYPE_I32 || type == CONF_TYPE_I64;
    if (isNumber && !grmParseInteger(value, false, number)) {
        XLOGE("Could not set conf value : %s to %s for ruleId : %s", key.c_str(), value.c_str(), ruleId.c_str());
        return false;
    }
    if (!inRange(*property, type, value)) {
        XLOGW("%s: refusing %s = %s for ruleId : %s (outside the allowed values)", __func__, key.c_str(),
              value.c_str(), ruleId.c_str());
        return false;
    }
    switch (type) {
    case CONF_TYPE_I32:
        confSetI32(resolved, static_cast<int32_t>(number));
        break;
    case CONF_TYPE_I64:
        confSetI64(resolved, number);
        break;
    case CONF_TYPE_LIST:
        confSetListString(resolved, value);
        break;
    case CONF_TYPE_BOOL:
        confSetBool(resolved, value == "true");
        break;
    default:
        confSetString(resolved, value);
        break;
    }
    confCommit();
    return true;
}

std::string grmSanitizeFileName(const std::string& name)
{
    std::string base = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    for (char& c : base) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
                     || c == '-' || c == '_';
        if (!plain)
            c = '_';
    }
    if (base.find_first_not_of('.') == std::string::npos)
        return "";
    return base;
}

void grmOnActionFileDownloaded(const std::string& package, const std::string& url, const GrmAction* action,
                               int status, const QByteArray& body)
{
    if (status != 0) {
        XLOGI("File Download failed for action downloadfileandexecute for package %s : url : %s", package.c_str(),
              url.c_str());
        return;
    }
    auto it = action->dictionary.find("fileName");
    std::string fileName = it == action->dictionary.end() ? "" : it->second;
    size_t blank = fileName.find(' ');
    std::string arguments = blank == std::string::npos ? "" : fileName.substr(blank + 1);
    std::string name = grmSanitizeFileName(fileName.substr(0, blank));
    if (name.empty()) {
        XLOGI("Cannot open file %s for writing", fileName.c_str());
        return;
    }
    QDir().mkpath(QString::fromStdString(grmDir()));
    std::string path = grmDir() + "/" + name;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        XLOGI("Cannot open file %s for writing", name.c_str());
        return;
    }
    if (file.write(body) != body.size() || !file.commit()) {
        XLOGI("Write to file %s failed", name.c_str());
        return;
    }
    // Downloaded programs are never run: the request is recorded and the file kept.
    XLOGI("%s: downloaded %s for package %s from %s (arguments '%s'); not started", __func__, path.c_str(),
          package.c_str(), url.c_str(), arguments.c_str());
}
