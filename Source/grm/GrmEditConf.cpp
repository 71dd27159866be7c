// Configuration edits from rules ("EditConf"): only instance properties of the settings
// allow-list, each with the values it may take, so cloud data cannot change any other setting.
#include "grm/GrmEditConf.h"

#include "conf/Conf.h"
#include "grm/Grm.h"
#include "grm/GrmConfKey.h"
#include "grm/GrmOperand.h"
#include "grm/GrmSettings.h"
#include "grm/GrmSettingsEdit.h"
#include "xpl/XlogRefusals.h"

// Takes one key and value through a chain of checks, any of which ends the edit with None. The key
// must resolve to a defined property and belong to the current instance, a numeric value must
// parse, and grmSettingAllowed must accept the pair. Only then is the setter for the key's type
// handed to a GrmSettingsEdit, whose commit gives the result.
XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// The instance property a resolved key names; empty for any other key.
std::string instanceProperty(const std::string& resolvedKey)
{
    // The closing dot makes the instance name match whole: with instance "a1",
    // "wyr.instance.a1.dpi" gives "dpi", while a key of "a10" gives nothing.
    std::string prefix = "wyr.instance." + grmInstanceName() + ".";
    if (resolvedKey.compare(0, prefix.size(), prefix) != 0)
        return {};
    return resolvedKey.substr(prefix.size());
}

} // namespace

GrmChange grmEditConf(const std::string& key, const std::string& value, const std::string& ruleId)
{
    std::string resolved;
    int type = grmResolveConfKey(key, resolved);
    if (type == 0)
        return { GrmChange::None };
    std::string property = instanceProperty(resolved);
    if (property.empty()) {
        XLOGW_REFUSAL("%s: refusing to change %s for ruleId : %s (not a setting rules may change)", __func__,
            key.c_str(), ruleId.c_str());
        return { GrmChange::None };
    }
    int64_t number = 0;
    bool isNumber = type == CONF_TYPE_I32 || type == CONF_TYPE_I64;
    if (isNumber && !grmParseInteger(value, false, number)) {
        XLOGE_REFUSAL("Could not set conf value : %s to %s for ruleId : %s", key.c_str(), value.c_str(),
            ruleId.c_str());
        return { GrmChange::None };
    }
    // Numbers are checked in the decimal form of what was parsed, so the text that is checked and
    // the number that is written cannot differ.
    if (!grmSettingAllowed(property, isNumber ? std::to_string(number) : value, ruleId, key))
        return { GrmChange::None };
    GrmSettingsEdit edit;
    switch (type) {
    case CONF_TYPE_I32:
        // The cast loses nothing, because the parse above ran with wide false and refused numbers
        // beyond 32 bits.
        edit.set(resolved, [=] { return confSetI32(resolved, static_cast<int32_t>(number)); });
        break;
    case CONF_TYPE_I64:
        edit.set(resolved, [=] { return confSetI64(resolved, number); });
        break;
    case CONF_TYPE_LIST:
        edit.set(resolved, [=] { return confSetListString(resolved, value); });
        break;
    case CONF_TYPE_BOOL:
        edit.set(resolved, [=] { return confSetBool(resolved, value == "true"); });
        break;
    default:
        edit.set(resolved, [=] { return confSetString(resolved, value); });
        break;
    }
    return edit.commit("grmEditConf", ruleId);
}
