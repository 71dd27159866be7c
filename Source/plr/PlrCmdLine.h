// The command line, instance ownership and hand-over of a second start's command.
#pragma once

#include <QStringList>

class IpcClient;

// Result of reading the command line.
enum class PlrCmdLineResult {
    Ok,
    InstanceMissing, // "Instance name missing" was logged; main ends with 22
};

// Defines the nine options on plrCtx().cmdParser, takes the URL-protocol path or the plain
// arguments, and stores instanceName, warmup and hidden.
PlrCmdLineResult plrReadCommandLine(const QStringList& arguments);

// Becomes the owner of the instance (true), or hands the command to the running owner and
// answers false: main then ends with 114. Runs on the GUI thread.
bool plrTakeInstanceOwnership();
// Releases the lifetime mutex (teardown, under stateLock) and later the status mutex.
void plrReleaseLifetimeMutex();
void plrReleaseStatusMutex();

// Carries out the parsed "cmd": in the running owner (remote) or locally once the guest is ready.
void plrPerformCommandLineAction(bool remote);
// Asks the owner to raise its window; true when it came to the front.
bool plrBringToFront(IpcClient* client);

// Whether an instance name from outside may name files and objects: letters, digits, "_".
bool plrIsSafeInstanceName(const std::string& name);
// Whether text is a valid Android package name (dot-separated Java identifiers, two or more).
bool plrIsValidPackageName(const std::string& name);
