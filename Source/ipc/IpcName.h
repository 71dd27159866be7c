// Where a local-socket server of a given name lives on this host.
#pragma once

#include <string>

// Full socket path of a server name: the per-user runtime directory plus the name; an
// absolute path is used as given. Empty when the runtime directory is unusable.
std::string ipcSocketPath(const std::string& name);
