// Instance management across every hypervisor an instance's Android image supports.
#include <algorithm>

#include "utl/Utl.h"
#include "vmmgr/Vmmgr.h"
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xlog.h"

// Sends each instance operation to the back ends that the instance's Android image lists. The
// public functions first look up the image through backendsOf, then call VirtualBox before
// Hyper-V, one after the other on the calling thread. Cancelling and progress skip the lookup and
// go straight to the VirtualBox-derived back end.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

struct ImageBackends {
    bool known = false;
    bool vbox = false;
    bool hyperv = false;
};

// Without an image both back end flags stay false, so callers do nothing beyond this log entry and
// return normally.
ImageBackends backendsOf(const char* caller, const std::string& instance)
{
    ImageBackends result;
    auto image = utlFindImageForInstance(instance);
    if (image == utlAndroidImages().end()) {
        XLOGFE("{}: no Android image for instance {}", caller, instance);
        return result;
    }
    const auto& list = image->supportedHypervisors;
    result.known = true;
    // The match is exact and case-sensitive: a list of "vbox" and "hyperv" sets both flags, "VBox"
    // sets neither.
    result.vbox = std::find(list.begin(), list.end(), "vbox") != list.end();
    result.hyperv = std::find(list.begin(), list.end(), "hyperv") != list.end();
    return result;
}

// The lookup uses the source, so the copy gets the same back ends as the instance it comes from.
// An exception from the first back end skips the second.
void createCopy(const char* caller, const std::string& source, const std::string& target, bool fromOrigDisk)
{
    ImageBackends backends = backendsOf(caller, source);
    if (backends.vbox)
        vmmgrVboxCreateInstance(source, target, fromOrigDisk);
    if (backends.hyperv)
        vmmgrHypervCreateInstance(source, target, fromOrigDisk);
}

} // namespace

void vmmgrCreateInstance(const std::string& sourceInstance, const std::string& newInstance)
{
    createCopy(__func__, sourceInstance, newInstance, false);
}

void vmmgrCreateInstanceFromOrigDisk(const std::string& sourceInstance, const std::string& newInstance)
{
    createCopy(__func__, sourceInstance, newInstance, true);
}

void vmmgrCreateInstanceForNewImage(const std::string& instance)
{
    ImageBackends backends = backendsOf(__func__, instance);
    if (backends.vbox)
        vmmgrVboxCreateInstanceForNewImage(instance);
    if (backends.hyperv)
        vmmgrHypervCreateInstanceForNewImage(instance);
}

void vmmgrDeleteInstance(const std::string& instance)
{
    ImageBackends backends = backendsOf(__func__, instance);
    if (backends.vbox)
        vmmgrVboxDeleteInstance(instance);
    if (backends.hyperv)
        vmmgrHypervDeleteInstance(instance);
}

// Takes no instance name, since the back end's cancel has none either; Hyper-V declares no
// counterpart.
void vmmgrCancelCloning()
{
    vmmgrVboxCancelCloning();
}

int32_t vmmgrGetCloningProgress()
{
    return vmmgrVboxCloningProgress();
}
