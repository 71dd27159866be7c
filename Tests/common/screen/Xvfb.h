// A private X server (Xvfb on the first free display) for tests that need a real display: with
// GLX (Mesa's software OpenGL) and a window manager it is the desktop a user runs the player on.
#pragma once

#include <string>

namespace zqtest
{

// The two desktops whole-process window tests run on: openbox alone, where nothing composites and
// a window's see-through parts show black; and openbox with a compositing manager (xcompmgr),
// where they show what lies beneath.
enum class Desktop { Plain, Composited };
inline constexpr Desktop kDesktops[] = { Desktop::Plain, Desktop::Composited };
// "Plain" or "Composited", for test names.
const char* desktopName(Desktop desktop);

// Started by start(), which also sets DISPLAY; stopped with the
// object, or with the test program when that dies.
class Xvfb
{
public:
    // What start() asks of the server: OpenGL through GLX (Mesa's software driver) as a desktop
    // has, or none, like a host whose OpenGL cannot be used (every Qt Quick window then takes the
    // software scene graph); the screen's dots per inch and its size.
    struct Options {
        bool gl = true;
        int dpi = 96;
        int width = 1280;
        int height = 1024;
    };

    ~Xvfb();
    bool start();
    bool start(const Options& options);
    // Starts openbox on the server and returns once it manages the screen; it ends with the
    // server.
    bool startWindowManager();
    // Starts xcompmgr on the server and returns once it owns the screen's compositing manager
    // selection (_NET_WM_CM_S0), the mark applications read; it ends with the server.
    bool startCompositingManager();
    // The desktop of the whole-process window tests: the server with GLX, managed by openbox,
    // with a compositing manager when asked.
    bool startDesktop(Desktop desktop = Desktop::Plain) { return start() && startDesktopOn(desktop); }
    // The window manager, and the compositing manager when asked, on a started server.
    bool startDesktopOn(Desktop desktop);
    bool openGl() const { return gl_; }
    // The DISPLAY value of the server (":N"), once started.
    const std::string& name() const { return name_; }

private:
    int pid_ = -1;
    bool gl_ = true;
    std::string name_;
};

} // namespace zqtest
