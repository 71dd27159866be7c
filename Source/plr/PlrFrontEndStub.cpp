// The front end's services as the player core uses them, until the player window exists.

#include "plr/PlrFrontEnd.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

int plrUiInit(int fbWidth, int fbHeight)
{
    PlrMainContext& ctx = plrCtx();
    ctx.fbWidth = fbWidth;
    ctx.fbHeight = fbHeight;
    ctx.fbAspect = fbHeight ? static_cast<float>(fbWidth) / static_cast<float>(fbHeight) : 0.0f;
    XLOGD("%s: no player window in this build (%dx%d)", __func__, fbWidth, fbHeight);
    return 0;
}

void plrLoadTranslations(const QString& locale)
{
    XLOGD("%s: no translations in this build (%s)", __func__, locale.toUtf8().constData());
}

void plrSaveGeometry() {}

void plrAudioModelsInit() {}

bool plrIsAppInstallAllowed(const std::string& package)
{
    return true;
}

bool plrIsAppLaunchAllowed(const std::string& package)
{
    return true;
}

void plrInstallApk(const std::string& path)
{
    XLOGI("%s: no front end in this build to install %s", __func__, path.c_str());
}

void plrImportFilesToGuest(const std::vector<std::string>& paths)
{
    XLOGI("%s: no front end in this build to import %zu files", __func__, paths.size());
}
