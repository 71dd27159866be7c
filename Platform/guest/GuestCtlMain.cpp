// guestctl: sends one command line to the guest simulator's control socket and prints the reply.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GuestSimHelp.h"

namespace
{

int usage()
{
    std::fprintf(stderr,
        "usage: guestctl [-s socket] command [args...]\n"
        "  the socket defaults to $WYR_GUEST_CONTROL; try: guestctl help\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* env = std::getenv("WYR_GUEST_CONTROL");
    std::string path = env ? env : "";
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-s") == 0) {
        path = argv[2];
        first = 3;
    }
    // The list of commands needs no simulator: it answers with or without a running player.
    if (first + 1 == argc && std::strcmp(argv[first], "help") == 0) {
        std::printf("ok %s\n", guestSimHelpText().c_str());
        return 0;
    }
    if (first >= argc || path.empty())
        return usage();
    std::string line;
    for (int i = first; i < argc; ++i)
        line += (i > first ? " " : "") + std::string(argv[i]);
    if (line.find('\n') != std::string::npos)
        return usage();
    line += "\n";

    sockaddr_un addr {};
    if (path.size() >= sizeof addr.sun_path) {
        std::fprintf(stderr, "guestctl: socket path too long\n");
        return 2;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // A simulator that never answers cannot hang the caller.
    timeval limit { 30, 0 };
    if (fd < 0 || setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0
        || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::perror("guestctl: connect");
        return 1;
    }
    if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size())) {
        std::perror("guestctl: send");
        return 1;
    }
    std::string reply;
    char c;
    while (recv(fd, &c, 1, 0) == 1 && c != '\n')
        reply += c;
    close(fd);
    std::printf("%s\n", reply.c_str());
    return reply.rfind("ok", 0) == 0 ? 0 : 1;
}
