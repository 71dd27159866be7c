// Range checks of the instance settings a machine is built from.
#include "vmmgr/VmmgrSettings.h"

#include "conf/Conf.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

int32_t vmmgrInstanceSetting(const VmmgrSettingRange& range)
{
    int32_t value = confGetInstanceI32(range.key);
    if (value >= range.min && value <= range.max)
        return value;
    XLOGW("Instance setting %s=%d is outside %d..%d: using %d for this start", range.key, value, range.min,
        range.max, range.fallback);
    return range.fallback;
}
