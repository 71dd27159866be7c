// The command line, instance ownership and hand-over of a second start's command.
#pragma once

#include <QStringList>

#include <functional>
#include <string>

class IpcClient;

// Result of reading the command line.
enum class PlrCmdLineResult {
    Ok,
    InstanceMissing, // "Instance name missing" was logged; main ends with 22
    UrlRefused, // a link from a web page named what it must not (logged); main ends with 22
};

// What a URL-protocol start ("tallowmersgp:" + percent-encoded JSON) asks for.
struct PlrUrlStart {
    enum class Outcome {
        Install, // arguments: an install from the store into a known instance
        InvalidJson, // a field of the wrong type (logged)
        Refused, // reason says what is wrong
    };
    Outcome outcome = Outcome::Refused;
    QStringList arguments;
    std::string reason;
};
// Reads a URL-protocol argument. The page is not trusted: the instance must be one that
// isKnownInstance accepts; the package may be empty (the store's front page) or a valid
// package name.
PlrUrlStart plrParseUrlStart(
    const QString& url, const std::function<bool(const std::string&)>& isKnownInstance);

// Defines the nine options on plrCtx().start.cmdParser, takes the URL-protocol path or the plain
// arguments, and stores instanceName, warmup and hidden.
PlrCmdLineResult plrReadCommandLine(const QStringList& arguments);

// Becomes the owner of the instance (0), or hands the command to the running owner and
// answers kPlrExitAlreadyRunning, or answers the error of a lock that could not be opened
// (logged with its cause). main ends with any nonzero answer. Runs on the GUI thread.
int plrTakeInstanceOwnership();
// Lets go of the takeover and dontHandover mutexes this thread still holds (a stop, or a
// teardown without one), under the decision mutex. GUI thread.
void plrReleaseHandoverLocks();
// Releases the lifetime mutex (teardown, under stateLock) and later the status mutex; lock
// files this process made go with them.
void plrReleaseLifetimeMutex();
void plrReleaseStatusMutex();

// Carries out the parsed "cmd": in the running owner (remote) or locally once the guest is
// ready. 0, or (remote) the failure of a command that did not reach the owner (logged).
int plrPerformCommandLineAction(bool remote);
// Asks the owner to raise its window; true when it came to the front.
bool plrBringToFront(IpcClient* client);

// Whether an instance name from outside may name files and objects: letters, digits, "_".
bool plrIsSafeInstanceName(const std::string& name);
// Whether text is a valid Android package name (dot-separated Java identifiers, two or more).
bool plrIsValidPackageName(const std::string& name);
