// The allow-list of the instance settings game rules may change and their allowed values:
// integer ranges the back end and the window can start with, fixed sets of names, and plain
// short tokens for free texts (they reach the guest as lines of its property list).
#include "grm/GrmSettings.h"

#include <array>
#include <set>

#include "conf/Conf.h"
#include "grm/GrmOperand.h"
#include "xpl/XlogRefusals.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

enum class GrmValueKind { Integer, Bool, Named, Token };

struct GrmAllowedSetting {
    const char* name;
    GrmValueKind kind;
    int64_t min; // Integer
    int64_t max;
    std::set<std::string> names; // Named
};

// Longest free text (Token) a rule may store.
constexpr size_t kMaxTokenLength = 32;

const std::array<GrmAllowedSetting, 13>& allowedSettings()
{
    static const std::array<GrmAllowedSetting, 13> table = { {
        { "ram", GrmValueKind::Integer, 1024, 65536, {} },
        { "cpus", GrmValueKind::Integer, 1, 8, {} },
        { "dpi", GrmValueKind::Integer, 120, 640, {} },
        { "fb_width", GrmValueKind::Integer, 320, 7680, {} },
        { "fb_height", GrmValueKind::Integer, 240, 4320, {} },
        { "max_fps", GrmValueKind::Integer, 1, 240, {} },
        { "enable_high_fps", GrmValueKind::Bool, 0, 0, {} },
        { "enable_vsync", GrmValueKind::Bool, 0, 0, {} },
        { "graphics_engine", GrmValueKind::Named, 0, 0, { "aga", "pga" } },
        { "graphics_renderer", GrmValueKind::Named, 0, 0, { "gl", "dx", "dx9", "dx11", "vlcn" } },
        { "astc_decoding_mode", GrmValueKind::Named, 0, 0, { "disabled", "software", "hardware" } },
        { "libc_mem_allocator", GrmValueKind::Token, 0, 0, {} },
        { "device_profile_code", GrmValueKind::Token, 0, 0, {} },
    } };
    return table;
}

const GrmAllowedSetting* findSetting(const std::string& property)
{
    for (const GrmAllowedSetting& setting : allowedSettings()) {
        if (property == setting.name)
            return &setting;
    }
    return nullptr;
}

// Letters, digits, ".", "_" and "-", at most kMaxTokenLength; a path part ("..") is no token.
bool isToken(const std::string& text)
{
    if (text.size() > kMaxTokenLength || text.find("..") != std::string::npos)
        return false;
    for (char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

bool valueAllowed(const GrmAllowedSetting& setting, const std::string& value)
{
    switch (setting.kind) {
    case GrmValueKind::Integer: {
        int64_t number = 0;
        return grmParseInteger(value, false, number) && number >= setting.min && number <= setting.max;
    }
    case GrmValueKind::Bool:
        return true; // stored as value == "true"
    case GrmValueKind::Named:
        return setting.names.count(value) > 0;
    case GrmValueKind::Token:
        return isToken(value);
    }
    return false;
}

} // namespace

bool grmSettingAllowed(const std::string& property, const std::string& value, const std::string& ruleId,
    const std::string& shownName)
{
    const std::string& name = shownName.empty() ? property : shownName;
    const GrmAllowedSetting* setting = findSetting(property);
    if (!setting) {
        XLOGW_REFUSAL("%s: refusing to change %s for ruleId : %s (not a setting rules may change)", __func__,
            name.c_str(), ruleId.c_str());
        return false;
    }
    if (!valueAllowed(*setting, value)) {
        XLOGW_REFUSAL("%s: refusing %s = %s for ruleId : %s (outside the allowed values)", __func__,
            name.c_str(), value.c_str(), ruleId.c_str());
        return false;
    }
    return true;
}
