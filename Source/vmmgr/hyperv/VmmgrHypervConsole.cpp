// The guest's serial console on Hyper-V: the named pipe of the VM's first COM port, read line
// by line into the log.
#include <chrono>
#include <thread>

#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xpipe.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

// How often the reader looks at its stop flag while the guest is silent.
constexpr int kPollMs = 100;
// How long a stopping machine waits for its reader.
constexpr auto kStopWait = std::chrono::seconds(2);
// The guest decides a line's length: a longer one is logged in pieces of this size.
constexpr size_t kMaxLine = 4000;

void logLine(const std::string& line)
{
    if (!line.empty())
        XLOGFI("[GUEST]: {}", line);
}

} // namespace

std::shared_ptr<VmmgrHypervConsole> VmmgrHypervConsole::start(const std::string& pipeName)
{
    auto console = std::make_shared<VmmgrHypervConsole>();
    xthrStart("vm-console", [console, pipeName] { console->read(pipeName); }).detach();
    return console;
}

void VmmgrHypervConsole::read(const std::string& pipeName)
{
    XpipeReader pipe;
    int err = pipe.open(pipeName);
    if (err != 0) {
        XLOGW("Serial console: cannot open %s: err = %d [%s]", pipeName.c_str(), err,
            xerrToString(err).c_str());
    } else {
        std::string line;
        char buffer[4096];
        while (!stopping_.load()) {
            size_t got = 0;
            err = pipe.read(buffer, sizeof buffer, kPollMs, &got);
            if (err == XERR_TIMEDOUT)
                continue;
            if (err != 0)
                break;
            for (size_t i = 0; i < got; ++i) {
                // The line feed ends a line and is not part of it; a carriage return stays.
                if (buffer[i] == '\n') {
                    logLine(line);
                    line.clear();
                    continue;
                }
                line += buffer[i];
                if (line.size() >= kMaxLine) {
                    logLine(line);
                    line.clear();
                }
            }
        }
        logLine(line);
        XLOGI("Serial console: %s ended", pipeName.c_str());
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
    ended_.notify_all();
}

void VmmgrHypervConsole::stop()
{
    stopping_ = true;
    std::unique_lock lock(mutex_);
    ended_.wait_for(lock, kStopWait, [this] { return finished_; });
}
