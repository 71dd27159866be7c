// Whether this host can make the OpenGL context Qt Quick's default scene graph renders with.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QVariant>

#include "ui/host/UiHost.h"

namespace
{

std::string onPlatform(const char* what)
{
    return std::string(what) + " on the platform '" + QGuiApplication::platformName().toStdString() + "'";
}

// A window system without GL (the offscreen platform, an X server without GLX, a remote
// desktop) fails here instead of aborting in the scene graph's render loop later.
bool probeGlContext(std::string* problem)
{
    QOpenGLContext context;
    if (!context.create()) {
        *problem = onPlatform("no OpenGL context can be made");
        return false;
    }
    // On X11 Qt renders through GLX; on a server without GLX it takes EGL instead, whose
    // windows stay black there.
    if (QGuiApplication::platformName() == "xcb"
        && qstrcmp(context.nativeHandle().typeName(), "QEGLNativeContext") == 0) {
        *problem = onPlatform("the X server offers no GLX (an EGL context draws nothing into its windows)");
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface)) {
        *problem = onPlatform("an OpenGL context cannot be made current");
        return false;
    }
    context.doneCurrent();
    return true;
}

// GUI thread only.
UiGlProbe g_probe = nullptr;

} // namespace

bool uiGlContextsWork(std::string* problem)
{
    if (g_probe)
        return g_probe(problem);
    // Asked once: the answer does not change while the process runs.
    static std::string found;
    static const bool works = probeGlContext(&found);
    *problem = found;
    return works;
}

UiGlProbe uiSetGlProbe(UiGlProbe probe)
{
    UiGlProbe previous = g_probe;
    g_probe = probe;
    return previous;
}
