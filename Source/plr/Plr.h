// The player process (module PLR): one process is one named Android instance, from the command
// line to its exit.
//
// Threads: the GUI thread runs start-up, the window and teardown; the machine is opened on the
// core-service thread ("plr-coresvc"); requests from the local socket arrive on the IPC server
// thread, the guest's calls on the guest-call worker ("hcall-worker"); short jobs of the window
// (installs, drops, uploads) run on threads of their own. Every thread of the process, what it
// owns and what it may wait on is listed in ARCHITECTURE.md ("Threads and locks"). The rooms of
// Source/plr and what each may include are described there too.
#pragma once

// Runs the player: start-up in its fixed order, the event loop, teardown; the exit code. Called
// once, from main, on the thread that becomes the GUI thread.
int plrMain(int argc, char** argv);

// Exit codes of the player besides the failing step's own code.
constexpr int kPlrExitNoInstance = 22;
constexpr int kPlrExitAlreadyRunning = 114;
constexpr int kPlrExitConfiguration = 1000;
constexpr int kPlrExitCloud = 1001;
