// The control socket: an owner-only AF_UNIX stream socket; each request and reply is one line.
#include "GuestSimControl.h"
#include "GuestSimHelp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Serves text commands to local peers from one thread. serve() polls a wake descriptor, the
// listening socket and the connected peers; serveClient() cuts received bytes into lines and
// passes each to run(), whose reply goes back as one line. Commands live in a map guarded by
// mutex_, so add(), run() and help() may be called from different threads. listen() must succeed
// before there is a thread for stop() to end.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr size_t kMaxLine = 64 * 1024;
constexpr size_t kMaxClients = 16;

// The kernel supplies these credentials, so the peer cannot choose them; a failed query counts as
// another user.
bool samePeerUser(int fd)
{
    ucred cred {};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

// Sends until all bytes are out, as send() may take only part. MSG_NOSIGNAL turns a vanished peer
// into an error instead of a SIGPIPE that would end the process.
void writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += size_t(n);
    }
}

std::string replyLine(const GuestSimReply& reply)
{
    std::string line = reply.ok ? "ok" : "err";
    if (!reply.text.empty())
        line += " " + reply.text;
    // A line break inside the text would look like the end of the reply: "a\nb" goes out as "ok a
    // b". An empty text gives just "ok".
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line + "\n";
}

} // namespace

// Reads what a peer sent and answers every complete line; closes the peer (fd -1) on end of
// stream or an overlong line.
void GuestSimControl::serveClient(Client& c)
{
    char buf[4096];
    const ssize_t n = recv(c.fd, buf, sizeof buf, 0);
    if (n <= 0) {
        close(c.fd);
        c.fd = -1;
        return;
    }
    // Requests may arrive in pieces: "sta" stays pending, then "ge\nkeys\n" completes it, and
    // "stage" and "keys" are run in order.
    c.pending.append(buf, size_t(n));
    size_t end;
    while ((end = c.pending.find('\n')) != std::string::npos) {
        std::string line = c.pending.substr(0, end);
        c.pending.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Runs on the serving thread, so a command that waits holds up the other peers and stop()
        // until it returns.
        writeAll(c.fd, replyLine(run(line)));
    }
    // Complete lines are gone by now, so only an unfinished line counts towards the limit.
    if (c.pending.size() > kMaxLine) {
        writeAll(c.fd, replyLine({ false, "line too long" }));
        close(c.fd);
        c.fd = -1;
    }
}

GuestSimControl::~GuestSimControl()
{
    // A std::thread destroyed while still joinable would terminate the process.
    stop();
}

void GuestSimControl::add(const std::string& name, GuestSimCommandFn fn)
{
    const char* help = guestSimCommandHelp(name);
    if (!help)
        XLOGE("guestsim: command %s has no help text", name.c_str());
    std::lock_guard<std::mutex> lock(mutex_);
    // Adding a name again replaces its earlier command.
    commands_[name] = Command { help ? help : "", std::move(fn) };
}

GuestSimReply GuestSimControl::run(const std::string& line)
{
    const size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    const std::string args = space == std::string::npos ? "" : line.substr(space + 1);
    GuestSimCommandFn fn;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = commands_.find(name);
        if (it == commands_.end())
            return { false, "unknown command " + name };
        // Copied so the call happens with the mutex released; "help" locks the same mutex and
        // would otherwise deadlock.
        fn = it->second.fn;
    }
    return fn(sim_, args);
}

std::string GuestSimControl::help() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    for (const auto& [name, command] : commands_)
        text += (text.empty() ? "" : "; ") + name + " - " + command.help;
    return text;
}

int GuestSimControl::listen(const std::string& path)
{
    sockaddr_un addr {};
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        XLOGE("guestsim: control socket path too long or empty: %s", path.c_str());
        return XERR_NAMETOOLONG;
    }
    struct stat st {
    };
    // bind() fails on an existing path, so an old socket is removed first. lstat() does not follow
    // links, so a symbolic link is refused like any other file.
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            XLOGE("guestsim: %s exists and is not a socket", path.c_str());
            return XERR_EXIST;
        }
        unlink(path.c_str());
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    addr.sun_family = AF_UNIX;
    // The structure is zeroed and the path is shorter than sun_path, so a terminating zero
    // remains.
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    // Owner-only from the moment the file exists.
    const mode_t old = umask(0177);
    const int rc = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The mask belongs to the whole process, so it is put back right after bind().
    umask(old);
    if (rc != 0 || ::listen(fd, 8) != 0) {
        // Saved first, because logging and close() may change errno.
        const int err = errno;
        XLOGE("guestsim: cannot listen on %s: err = %d [%s]", path.c_str(), err, xerrToString(err).c_str());
        close(fd);
        return err;
    }
    chmod(path.c_str(), 0600);
    listenFd_ = fd;
    wakeFd_ = eventfd(0, EFD_CLOEXEC);
    path_ = path;
    // Started last, since serve() reads both descriptors at once.
    thread_ = xthrStart("sim-guestctl", [this] { serve(); });
    XLOGI("guestsim: control socket %s", path.c_str());
    return 0;
}

// Does nothing if no thread was started, so a second call is harmless. Must not run on the serving
// thread, which cannot join itself.
void GuestSimControl::stop()
{
    if (!thread_.joinable())
        return;
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
    thread_.join();
    // Closed only after the join, while no poll() can still be using them.
    close(listenFd_);
    close(wakeFd_);
    unlink(path_.c_str());
    listenFd_ = wakeFd_ = -1;
}

void GuestSimControl::serve()
{
    std::vector<Client> clients;
    for (;;) {
        std::vector<pollfd> fds { { wakeFd_, POLLIN, 0 }, { listenFd_, POLLIN, 0 } };
        for (const Client& c : clients)
            fds.push_back({ c.fd, POLLIN, 0 });
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // Tested first, so a stop goes ahead of requests already waiting.
        if (fds[0].revents)
            break;
        // Peer i sits at fds[2 + i]. Closed peers are therefore erased only after this loop, and
        // new ones are added later still, to be polled in the next round.
        for (size_t i = 0; i + 2 < fds.size(); ++i) {
            if (fds[2 + i].revents & (POLLIN | POLLHUP | POLLERR))
                serveClient(clients[i]);
        }
        std::erase_if(clients, [](const Client& c) { return c.fd < 0; });
        if (fds[1].revents & POLLIN) {
            const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0 && (!samePeerUser(fd) || clients.size() >= kMaxClients)) {
                XLOGE("guestsim: control peer refused (other user or too many peers)");
                close(fd);
            } else if (fd >= 0) {
                // A peer that stops reading its replies cannot hold the thread.
                timeval limit { 1, 0 };
                setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
                clients.push_back({ fd, {} });
            }
        }
    }
    for (const Client& c : clients)
        close(c.fd);
}
