// The Direct3D side of this host: there is no DXGI factory, so no adapter and no device.
#include "ui/host/UiHost.h"

namespace
{

bool enumAdapters(std::vector<UiGraphicsAdapter>* adapters)
{
    adapters->clear();
    return false;
}

bool createHardwareDevice(const uint32_t* levels, int levelCount, uint32_t* reached)
{
    return false;
}

constexpr UiD3dHost kHostD3d = { enumAdapters, createHardwareDevice };
// GUI thread only, like every host call.
const UiD3dHost* g_d3d = &kHostD3d;

} // namespace

const UiD3dHost& uiD3dHost()
{
    return *g_d3d;
}

const UiD3dHost* uiSetD3dHost(const UiD3dHost* host)
{
    const UiD3dHost* previous = g_d3d;
    g_d3d = host ? host : &kHostD3d;
    return previous;
}
