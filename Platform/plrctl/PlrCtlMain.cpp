// plrctl: talks to a running player the way a synchronising sibling instance does (keys, mouse
// events and text as player requests), and installs a key-mapping file as a package's user file.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "imap/key/ImapKeys.h"
#include "imap/load/ImapLoad.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"
#include "utl/Utl.h"
#include "xpl/Xpl.h"

namespace
{

// Turns one command line into either a file installation or requests to a running player. main
// strips a leading -i, then picks the action by command word and argument count; whatever fits no
// command ends here, with the help on stderr. cfg-install is served before the IPC client is set
// up, so it needs no player. Exit status 2 means a bad command line or name, 1 a file that could
// not be read or put in place; the outcome of a send does not affect it.
int usage()
{
    std::fprintf(stderr,
        "usage: plrctl [-i instance] key NAME [down|up|tap]    a key as a synchronising instance sends it\n"
        "       plrctl [-i instance] mouse EVENT X Y [DELTA]   a mouse event, X and Y in percent (513 down,\n"
        "                                                      512 move, 514 up)\n"
        "       plrctl [-i instance] text TEXT                 text as the IME sends it\n"
        "       plrctl cfg-install PACKAGE FILE                installs FILE as PACKAGE's user key-mapping "
        "file\n"
        "  the instance defaults to $ZQ_INSTANCE, else Nougat64\n");
    return 2;
}

int sendKey(IpcClient& client, const char* name, const std::string& how)
{
    int code = 0;
    if (ImapKeyNameToCode(name, &code) != 0) {
        std::fprintf(stderr, "plrctl: %s is not a key name\n", name);
        return 2;
    }
    // "tap" passes both this test and the next, which gives a press followed by a release.
    if (how != "up")
        plrMnsSyncKeyEventRpc(&client, code, true);
    if (how != "down")
        plrMnsSyncKeyEventRpc(&client, code, false);
    return 0;
}

// Writes the copy beside the target and renames it over, so the player never reads half a file.
int installCfg(const std::string& package, const std::string& source)
{
    // The name becomes part of the target path, so it is checked before any file is touched.
    if (!imapIsValidPackageName(package)) {
        std::fprintf(stderr, "plrctl: %s is not a package name\n", package.c_str());
        return 2;
    }
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "plrctl: cannot read %s\n", source.c_str());
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked before anything is written, so an oversized file leaves the installed one alone.
    // Exactly kImapMaxCfgBytes still passes.
    if (long(bytes.size()) > kImapMaxCfgBytes) {
        std::fprintf(stderr, "plrctl: %s is larger than the player reads\n", source.c_str());
        return 1;
    }
    const std::string dir = imapCfgDir() + "UserFiles/";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // The error code is tested, not the return value, which is also false when the directory
    // already exists.
    if (error) {
        std::fprintf(stderr, "plrctl: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    const std::string target = dir + package + ".cfg";
    // Being in the same directory keeps both names on one file system, which rename needs.
    const std::string temp = target + "-temp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings out a full disk before the rename; a failed open ends up here too. The
        // inner block then closes the file.
        if (!out.flush()) {
            std::fprintf(stderr, "plrctl: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::perror("plrctl: rename");
        return 1;
    }
    std::printf("%s\n", target.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    xplLibInit(nullptr, "");
    // Only failures on the terminal: a failed send is logged at E by the request senders.
    xlogSetLevels("*:E");
    QCoreApplication app(argc, argv);
    const char* env = std::getenv("ZQ_INSTANCE");
    // An empty variable counts as unset.
    std::string instance = env && *env ? env : "Nougat64";
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-i") == 0) {
        instance = argv[2];
        first = 3;
    }
    if (first >= argc)
        return usage();
    const std::string command = argv[first];
    // For "plrctl -i A key HOME", argc is 5 and first is 3, so args is 5 - 3 - 1 = 1.
    const int args = argc - first - 1;
    char** arg = argv + first + 1;
    if (command == "cfg-install")
        return args == 2 ? installCfg(arg[0], arg[1]) : usage();

    IpcClient client;
    ipcClientInit(&client, utlObjectName("plr_" + instance));
    if (command == "key" && (args == 1 || args == 2)) {
        const std::string how = args == 2 ? arg[1] : "tap";
        if (how != "down" && how != "up" && how != "tap")
            return usage();
        return sendKey(client, arg[0], how);
    }
    if (command == "mouse" && (args == 3 || args == 4)) {
        // atoi and atof turn text that is not a number into 0, and a missing DELTA is sent as 0.
        plrMnsSyncMouseEventRpc(&client, std::atoi(arg[0]), std::atof(arg[1]), std::atof(arg[2]),
            args == 4 ? std::atoi(arg[3]) : 0);
        return 0;
    }
    if (command == "text" && args == 1) {
        plrMnsSyncImeEventRpc(&client, arg[0]);
        return 0;
    }
    return usage();
}
