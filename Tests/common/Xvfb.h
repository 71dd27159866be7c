// A private X server (Xvfb on the first free display) for tests that need a real display: with
// GLX (Mesa's software OpenGL) and a window manager it is the desktop a user runs the player on.
#pragma once

#include <string>

namespace zqtest
{

// Started by start(), which also sets DISPLAY; stopped with the
// object, or with the test program when that dies.
class Xvfb
{
public:
    enum class OpenGl { On, Off };
    ~Xvfb();
    // Off: the server offers no GLX, like a host whose OpenGL cannot be used; every Qt Quick
    // window then takes the software scene graph.
    bool start(OpenGl gl = OpenGl::On);
    // Starts openbox on the server and returns once it manages the screen; it ends with the
    // server.
    bool startWindowManager();
    // The desktop of the whole-process window tests: the server with GLX, managed by openbox.
    bool startDesktop() { return start(OpenGl::On) && startWindowManager(); }
    bool openGl() const { return gl_ == OpenGl::On; }
    // The DISPLAY value of the server (":N"), once started.
    const std::string& name() const { return name_; }

private:
    int pid_ = -1;
    OpenGl gl_ = OpenGl::On;
    std::string name_;
};

} // namespace zqtest
