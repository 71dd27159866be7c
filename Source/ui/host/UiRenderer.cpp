// The Qt Quick graphics backend by name, and the Direct3D 11 capability check behind "Auto".
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <iterator>

#include "ui/UiLibState.h"
#include "ui/host/UiHost.h"
#include "xpl/Xlog.h"

// Turns a backend name into the Qt Quick graphics API to set, and falls back to the software scene
// graph where OpenGL cannot be used. Two functions set the backend, one as a default and one by
// name; both look at the environment before they probe for an OpenGL context. The name "Auto" runs
// the Direct3D 11 check, which drops the software adapter from the host's list and then asks for a
// hardware device. Qt wants the backend set before the first QQuickWindow is constructed, so both
// setters belong before that point.
XLOG_MODULE(XLOG_MOD_UI);

namespace
{

// Names and QSGRendererInterface::GraphicsApi values; the index is the value.
constexpr const char* kBackendNames[] = { "Unknown", "Software", "OpenGL", "Direct3D12", "OpenVG",
    "OpenGLRhi", "Direct3D11Rhi", "VulkanRhi", "MetalRhi" };
// These index kBackendNames and are cast to GraphicsApi unchanged, so they must stay in step with
// the array and with Qt's enum.
constexpr int kApiSoftware = 1;
constexpr int kApiDirect3D11Rhi = 6;

constexpr uint32_t kSoftwareAdapterVendor = 0x1414;
constexpr uint32_t kSoftwareAdapterDevice = 0x8C;

struct FeatureLevel {
    uint32_t level;
    const char* name;
};
// In the order the device creation tries them.
// clang-format off
constexpr FeatureLevel kFeatureLevels[] = {
    { 0xB100, "D3D_FEATURE_LEVEL_11_1" }, { 0xB000, "D3D_FEATURE_LEVEL_11_0" },
    { 0xA100, "D3D_FEATURE_LEVEL_10_1" }, { 0xA000, "D3D_FEATURE_LEVEL_10_0" },
    { 0x9300, "D3D_FEATURE_LEVEL_9_3" }, { 0x9200, "D3D_FEATURE_LEVEL_9_2" },
    { 0x9100, "D3D_FEATURE_LEVEL_9_1" },
};
// clang-format on
constexpr uint32_t kLevel11_1 = 0xB100;

const char* featureLevelName(uint32_t level)
{
    for (const FeatureLevel& known : kFeatureLevels)
        if (known.level == level)
            return known.name;
    return "Unknown";
}

bool isSoftwareAdapter(const UiGraphicsAdapter& adapter)
{
    // Both ids have to match, so another adapter of the same vendor still counts as hardware.
    return adapter.vendorId == kSoftwareAdapterVendor && adapter.deviceId == kSoftwareAdapterDevice;
}

// The software scene graph chosen by the environment (QT_QUICK_BACKEND, else QMLSCENE_DEVICE, as
// Qt reads them). Qt then renders with it whatever backend is set by API, so no OpenGL is probed.
bool environmentChoosesSoftware()
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so in either
    // case the second variable decides.
    QByteArray chosen = qgetenv("QT_QUICK_BACKEND");
    if (chosen.isEmpty())
        chosen = qgetenv("QMLSCENE_DEVICE");
    return chosen == "software" || chosen == "softwarecontext";
}

} // namespace

int uiRendererNameToApi(const std::string& name)
{
    if (name == "Auto")
        return uiCheckD3D11Support() ? kApiDirect3D11Rhi : kApiSoftware;
    // Starts at 1, so "Unknown" and a name not in the table both end as 0. The match is
    // case-sensitive: "OpenGL" sits at index 2 and gives 2.
    for (int api = 1; api < static_cast<int>(std::size(kBackendNames)); ++api)
        if (name == kBackendNames[api])
            return api;
    return 0;
}

const char* uiRendererApiName(int api)
{
    if (api < 0 || api >= static_cast<int>(std::size(kBackendNames)))
        return kBackendNames[0];
    return kBackendNames[api];
}

void uiChooseDefaultSceneGraph()
{
    if (environmentChoosesSoftware()) {
        XLOGI("Qt Quick windows render with the software scene graph: the environment chose it");
        return;
    }
    std::string problem;
    if (uiGlContextsWork(&problem)) {
        XLOGI("Qt Quick windows may render with OpenGL: a context can be made on the platform '%s'",
            QGuiApplication::platformName().toUtf8().constData());
        return;
    }
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    XLOGI("Qt Quick windows render with the software scene graph: %s", problem.c_str());
}

void uiSetQtRenderer(const std::string& name)
{
    int api = uiRendererNameToApi(name);
    std::string problem;
    // Every backend but the software one renders through OpenGL on this host.
    if (api != kApiSoftware && environmentChoosesSoftware()) {
        XLOGI("Setting qt renderer: %s (instead of %s: the environment chose it)",
            uiRendererApiName(kApiSoftware), uiRendererApiName(api));
        // Changed only after the log line, which still has to name the requested backend.
        api = kApiSoftware;
    } else if (api != kApiSoftware && !uiGlContextsWork(&problem)) {
        XLOGI("Setting qt renderer: %s (instead of %s: %s)", uiRendererApiName(kApiSoftware),
            uiRendererApiName(api), problem.c_str());
        api = kApiSoftware;
    } else {
        XLOGI("Setting qt renderer: %s", uiRendererApiName(api));
    }
    QQuickWindow::setSceneGraphBackend(static_cast<QSGRendererInterface::GraphicsApi>(api));
}

QList<UiGraphicsAdapter> uiGetHardwareAdapters()
{
    std::vector<UiGraphicsAdapter> all;
    QList<UiGraphicsAdapter> hardware;
    // The caller cannot tell a missing factory from a host with only the software adapter: both
    // give an empty list.
    if (!uiD3dHost().enumAdapters(&all))
        return hardware;
    for (const UiGraphicsAdapter& adapter : all)
        if (!isSoftwareAdapter(adapter))
            hardware.append(adapter);
    return hardware;
}

bool uiCheckD3D11Support()
{
    if (uiGetHardwareAdapters().isEmpty()) {
        XLOGI("No hardware display adapter available");
        return false;
    }
    uint32_t levels[std::size(kFeatureLevels)];
    for (size_t i = 0; i < std::size(kFeatureLevels); ++i)
        levels[i] = kFeatureLevels[i].level;
    uint32_t reached = 0;
    if (!uiD3dHost().createHardwareDevice(levels, static_cast<int>(std::size(levels)), &reached)) {
        XLOGI("D3D11CreateDevice api failed");
        return false;
    }
    XLOGI("DirectX feature level supported: %s", featureLevelName(reached));
    // Only 11_1 passes. A device that reached 0xB000 is logged as 11_0 but gives false, and "Auto"
    // then resolves to the software backend.
    return reached == kLevel11_1;
}
