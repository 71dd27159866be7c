// A private X server (Xvfb on the first free display, without GLX) for tests that need a real
// display.
#pragma once

namespace zqtest
{

// Started by start(), which also sets DISPLAY; stopped with the
// object, or with the test program when that dies.
class Xvfb
{
public:
    // What start() asks of the server: OpenGL through GLX (Mesa's software driver) as a desktop
    // has, and the screen's dots per inch.
    struct Options {
        bool gl = false;
        int dpi = 96;
    };

    ~Xvfb();
    bool start() { return start(Options {}); }
    bool start(const Options& options);
    // Starts openbox on the server and returns once it manages the screen; it ends with the
    // server.
    bool startWindowManager();

private:
    int pid_ = -1;
};

} // namespace zqtest
