// The record of the commands an audio device's command thread has run.
#include "HandledCommands.h"

#include <condition_variable>
#include <mutex>

#include "common/HangBound.h"

namespace audtest
{

namespace
{

// Written by the command thread, read by the test's; under its mutex.
struct Handled {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<uint32_t> codes;
};
Handled g_handled;

} // namespace

void forgetHandledCommands()
{
    std::lock_guard<std::mutex> lock(g_handled.mutex);
    g_handled.codes.clear();
}

void noteHandledCommand(uint32_t code)
{
    {
        std::lock_guard<std::mutex> lock(g_handled.mutex);
        g_handled.codes.push_back(code);
    }
    g_handled.cv.notify_all();
}

std::vector<uint32_t> handledCommands()
{
    std::lock_guard<std::mutex> lock(g_handled.mutex);
    return g_handled.codes;
}

bool waitForHandledCommands(size_t count)
{
    std::unique_lock<std::mutex> lock(g_handled.mutex);
    return g_handled.cv.wait_for(lock, zqtest::hangBound(), [&] { return g_handled.codes.size() >= count; });
}

} // namespace audtest
