// A scripted sibling player for the whole-process tests: the instance's status mutex, its
// request server with the sibling-state decoder, and the real monitor; each state change it
// learns is printed as "state <instance> <state> <extra data>".
//
// Usage: e2e_CsmSibling INSTANCE    (the data directory comes from the registry file)
#include <QCoreApplication>

#include <cstdio>
#include <mutex>

#include "conf/Conf.h"
#include "csm/Csm.h"
#include "ipc/IpcServer.h"
#include "utl/Utl.h"
#include "xpl/proc/XmutexNamed.h"

namespace
{

std::mutex g_print;

void printChange(std::string instance, int32_t state, std::string extraData)
{
    std::lock_guard lock(g_print);
    std::printf("state %s %d %s\n", instance.c_str(), state, extraData.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    std::string instance = argv[1];
    if (confInit(utlGetDataDir() + "tallowmers.conf", false) != 0)
        return 3;
    XmutexNamed status;
    if (status.init(utlGlobalObjectName("plr_" + instance + "_status")) != 0 || !status.try_lock())
        return 4;
    IpcServerThread* server = nullptr;
    ipcServerInit(&server, utlObjectName("plr_" + instance), csmDecode);
    csmSetStateCallback(printChange);
    csmInit(instance);
    std::printf("started\n");
    std::fflush(stdout);
    return app.exec();
}
