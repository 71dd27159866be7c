// The simulator's control commands and the local socket that serves them, one line each way.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "GuestSim.h"

class GuestSimControl
{
public:
    explicit GuestSimControl(GuestSim& sim)
        : sim_(sim)
    {
    }
    ~GuestSimControl();

    // Its help comes from the list of every command (GuestSimHelp.h).
    void add(const std::string& name, GuestSimCommandFn fn);
    // Runs "<name> <args>"; an unknown name is an error reply.
    GuestSimReply run(const std::string& line);
    // "name - help" of the commands added, sorted, joined by "; ".
    std::string help() const;

    // Listens on path (owner-only; peers of another user are refused). 0 or an XERR code.
    int listen(const std::string& path);
    void stop();
    const std::string& path() const { return path_; }

private:
    struct Command {
        std::string help;
        GuestSimCommandFn fn;
    };
    struct Client {
        int fd;
        std::string pending;
    };
    void serve();
    void serveClient(Client& client);

    GuestSim& sim_;
    mutable std::mutex mutex_;
    std::map<std::string, Command> commands_;
    std::string path_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    std::thread thread_;
};
