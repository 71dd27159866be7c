// Guest-to-host call requests from a hostile guest, decoded and handled as the device would.
//
// Input: the request bytes (at most one request area); the response area is the real size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "PlrFuzzSupport.h"
#include "cld/Cld.h"
#include "common/QuietLog.h"
#include "conf/Conf.h"
#include "hcall/Hcall.h"
#include "hcall/HcallHandlers.h"
#include "plr/guest/PlrHcall.h"
#include "vmsg/Vmsg.h"
#include "xpl/Xlog.h"

namespace
{

// Waits until the worker ran what this input queued, so the queue never outgrows the run.
void drainWorker()
{
    std::promise<void> done;
    std::future<void> ran = done.get_future();
    hcallQueueTask([&done] { done.set_value(); });
    ran.wait();
}

} // namespace

// The front end's launch check: allowed.
bool plrIsAppLaunchAllowed(const std::string&)
{
    return true;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    xlogLibInit(&zqtest::silentLogger(), "");
    plrfuzz::loadConfiguration("wyr.instance.Pie64.dpi=\"320\"\n");
    // The guest's reactions send statistics: a running cloud client takes them (and, with no
    // cloud address, refuses them at once) so they never pile up.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = { name, nullptr };
    new QCoreApplication(argc, argv);
    cldInit("Fuzz", false);
    hcallSetSink(plrHcallSink());
    hcallServiceStart(*vmsgNewDevice()); // the worker; requests go straight to the decoder
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > HCALL_REQUEST_SIZE)
        return 0;
    // Exactly the guest's bytes: a read past them trips the sanitizer.
    std::vector<uint8_t> request(data, data + size);
    static std::vector<uint8_t> response(HCALL_RESPONSE_SIZE);
    hcallDecode(request.data(), static_cast<uint32_t>(request.size()), response.data(), HCALL_RESPONSE_SIZE);
    drainWorker();
    return 0;
}
