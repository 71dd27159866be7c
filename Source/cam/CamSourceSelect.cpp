// Which cameras the process uses: the host's through Qt Multimedia (its library loaded at the
// first use), or what $WYR_CAMERA_SOURCE names.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "cam/CamSource.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"

XLOG_MODULE(XLOG_MOD_CAM);

namespace
{

// A host without cameras.
class NoCameras final : public CamSource
{
public:
    int cameraCount() override { return 0; }
    std::unique_ptr<CamCamera> openDefault() override { return nullptr; }
};

std::atomic<CamSource*> g_override { nullptr };

constexpr char kQtCameraLibrary[] = "ZQ-CamQt.dll";

// The host's cameras from their library; none when it cannot be loaded.
std::unique_ptr<CamSource> loadQtSource()
{
    static Xlib library;
    using Create = CamSource* (*)(const XlogLogger*);
    Create create = nullptr;
    if (library.load(kQtCameraLibrary) == 0)
        create = reinterpret_cast<Create>(library.resolve("camQtSourceCreate"));
    if (!create) {
        XLOGW("Camera: none (%s could not be loaded)", kQtCameraLibrary);
        return std::make_unique<NoCameras>();
    }
    return std::unique_ptr<CamSource>(create(xlogGetLogger()));
}

CamSource& choose()
{
    static std::unique_ptr<CamSource>& chosen = *new std::unique_ptr<CamSource>;
    static std::once_flag once;
    std::call_once(once, [] {
        const char* wanted = std::getenv("WYR_CAMERA_SOURCE");
        if (wanted && std::strcmp(wanted, "synthetic") == 0) {
            XLOGI("Camera: the synthetic colour-bar camera ($WYR_CAMERA_SOURCE)");
            chosen = camNewSyntheticSource();
        } else if (wanted && std::strcmp(wanted, "none") == 0) {
            XLOGI("Camera: none ($WYR_CAMERA_SOURCE)");
            chosen = std::make_unique<NoCameras>();
        } else {
            chosen = loadQtSource();
        }
    });
    return *chosen;
}

} // namespace

CamSource& camSource()
{
    CamSource* source = g_override.load();
    return source ? *source : choose();
}

void camSetSource(CamSource* source)
{
    g_override = source;
}
