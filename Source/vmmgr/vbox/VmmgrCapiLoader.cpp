// The C binding's loader: the hypervisor's C API library from $VBOX_APP_HOME, by absolute path.
#include <cstdlib>
#include <string>

#include "vmmgr/vbox/VmmgrGlue.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xlib.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr const char* kCapiLibrary = "VBoxCAPI.dll";

// Loaded once, never unloaded: the table stays valid for the life of the process.
Xlib& capiLibrary()
{
    static Xlib library;
    return library;
}

} // namespace

const VboxCapiFunctions* vmmgrCapiLoad()
{
    const char* home = std::getenv("VBOX_APP_HOME");
    if (!home || home[0] != '/') {
        XLOGE("VBOX_APP_HOME is not an absolute path: %s", home ? home : "(unset)");
        return nullptr;
    }
    Xlib& library = capiLibrary();
    if (!library.isLoaded() && library.load(std::string(home) + "/" + kCapiLibrary) != 0)
        return nullptr;
    auto entry = reinterpret_cast<VboxGetCapiFunctionsFn>(library.resolve(VBOXCAPI_ENTRY_NAME));
    if (!entry)
        return nullptr;
    const VboxCapiFunctions* table = entry(VBOXCAPI_VERSION);
    if (!table || table->version != VBOXCAPI_VERSION) {
        XLOGE("%s does not provide the C API version 0x%x", kCapiLibrary, VBOXCAPI_VERSION);
        return nullptr;
    }
    return table;
}
