// The primary display adapter: the first one that is not the basic render driver.
#include <exception>

#include "cld/Cld.h"
#include "cld/CldGpu.h"
#include "cld/CldInternal.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CLD);

namespace
{

constexpr uint32_t kBasicRenderVendor = 0x1414;
constexpr uint32_t kBasicRenderDevice = 0x8C;

} // namespace

void cldSetPrimaryGpu()
{
    try {
        for (const CldDisplayAdapter& adapter : cldHostDisplayAdapters()) {
            if (adapter.vendorId == kBasicRenderVendor && adapter.deviceId == kBasicRenderDevice)
                continue;
            cldState().primaryGpu = adapter.description;
            return;
        }
    } catch (const std::exception& e) {
        XLOGFE("Error in fetching primary gpu: {}", e.what());
    }
}
