// The Unix-domain address of a socket path, shared by this host's listener and writer.
#pragma once

#include <sys/un.h>

#include <string>

// False when the path is empty or too long for an address.
bool ipcFillUnixAddress(const std::string& path, sockaddr_un& address);
