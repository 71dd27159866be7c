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
    ~Xvfb();
    bool start();
    // Starts openbox on the server and returns once it manages the screen; it ends with the
    // server.
    bool startWindowManager();

private:
    int pid_ = -1;
};

} // namespace zqtest
