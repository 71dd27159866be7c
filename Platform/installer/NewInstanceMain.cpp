// zq-newinstance <instance>: the installer's step that makes an unpacked image's instance on
// every back end its image lists, with the back ends' own instance creation: the
// VirtualBox-derived one turns Engine/<instance>'s "Android.vorp.in" and "Data.vhd" into a
// registered machine, the Hyper-V one gives it its VM document from Engine/HypervVm.json.
// Used by tools/run to prepare a demo data directory.
#include <cstdio>
#include <exception>

#include "vmmgr/Vmmgr.h"
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xpl.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <instance>\n", argv[0]);
        return 2;
    }
    int err = xplLibInit(nullptr, "");
    if (err != 0)
        return err;
    try {
        vmmgrVboxInit();
        vmmgrCreateInstanceForNewImage(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: creating %s failed: %s\n", argv[0], argv[1], e.what());
        return 1;
    }
    return 0;
}
