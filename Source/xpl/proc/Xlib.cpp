// Dynamic libraries by absolute path in the install directory (or a host library by its
// shared-object name), resolved by export name.
#include "xpl/proc/Xlib.h"

#include <dlfcn.h>
#include <unistd.h>

#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xhost.h"

XLOG_MODULE(XLOG_MOD_XLIB);

Xlib::Xlib(const std::string& name)
{
    load(name);
}

int Xlib::load(const std::string& name)
{
    name_ = name;
    handle_ = nullptr; // a library loaded before stays loaded, but is no longer ours
    std::string path = xplLibraryPath(name);
    int err = XERR_INVAL;
    if (!path.empty()) {
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_)
            return 0;
        err = access(path.c_str(), F_OK) == 0 ? XERR_LIBBAD : XERR_NOENT;
        XLOGD("dlopen %s: %s", path.c_str(), dlerror());
    }
    XLOGE("error loading library %s: err %u\n", name.c_str(), static_cast<unsigned>(err));
    return err;
}

int Xlib::loadHost(const std::string& soname)
{
    name_ = soname;
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_)
        return 0;
    XLOGW("host library %s not loaded: %s", soname.c_str(), dlerror());
    return XERR_NOENT;
}

void* Xlib::resolve(const std::string& symbol)
{
    if (!handle_)
        return nullptr;
    void* address = dlsym(handle_, symbol.c_str());
    if (!address)
        XLOGE("error finding symbol %s in library %s: err %u\n", symbol.c_str(), name_.c_str(),
            static_cast<unsigned>(XERR_NOENT));
    return address;
}
