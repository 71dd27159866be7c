// Configuration keys named by rules: only canonical keys of defined properties get through,
// so cloud data can never reach the store's fatal stop on an undefined key.
#include "grm/GrmConfKey.h"

#include "conf/Conf.h"
#include "grm/GrmState.h"

namespace
{

constexpr char kInstanceMarker[] = "{instance}";

std::string afterFirstDot(const std::string& text)
{
    size_t dot = text.find('.');
    return dot == std::string::npos ? text : text.substr(dot + 1);
}

} // namespace

int grmResolveConfKey(const std::string& key, std::string& resolved)
{
    std::string name = afterFirstDot(key);
    std::string candidate = key;
    int type = 0;
    if (name.substr(0, name.find('.')) == "instance") {
        size_t marker = key.find(kInstanceMarker);
        if (marker == std::string::npos)
            return 0;
        size_t propertyStart = marker + sizeof(kInstanceMarker); // the marker and one separator
        if (propertyStart > key.size())
            return 0;
        type = confGetPropType(key.substr(propertyStart), true);
        candidate.replace(marker, sizeof(kInstanceMarker) - 1, grmInstanceName());
    } else {
        type = confGetPropType(name, false);
    }
    // The derived type must be the one of the very key that will be read or written.
    if (type == 0 || confGetKeyType(candidate) != type)
        return 0;
    resolved = candidate;
    return type;
}
