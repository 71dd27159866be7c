// Termination signals reach the GUI thread through a socket pair: the handler only writes the
// signal's number, which is all a signal handler may safely do.
#include "plr/core/PlrSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Never closed: a signal may arrive at any moment until the process is gone.
// Made on the GUI thread before the handlers are installed; a handler writes on any thread,
// the GUI thread reads.
int g_signalPipe[2] = { -1, -1 };
QSocketNotifier* g_notifier = nullptr;

void onSignalRaised(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] ssize_t written = write(g_signalPipe[1], &number, 1);
    errno = saved;
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    }
    return "signal";
}

} // namespace

void plrHandleStopSignals(std::function<void(const char*)> onSignal)
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        XLOGE("%s: no socket pair for signals: %s; they end the player at once", __func__, strerror(errno));
        return;
    }
    // Lives on the application's thread for the life of the process.
    g_notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(g_notifier, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        unsigned char number;
        while (read(g_signalPipe[0], &number, 1) == 1)
            onSignal(signalName(number));
    });
    struct sigaction action = {};
    action.sa_handler = onSignalRaised;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGTERM, SIGINT, SIGHUP })
        sigaction(signal, &action, nullptr);
}
