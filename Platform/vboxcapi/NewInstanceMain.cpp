// vbox-newinstance <instance>: the installer's step that turns an unpacked image's
// Engine/<instance> (its "Android.vorp.in" and "Data.vhd") into a registered machine, done
// with the back end's own instance creation. Used by tools/run to prepare a demo data directory.
#include <cstdio>
#include <exception>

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
        vmmgrVboxCreateInstanceForNewImage(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: creating %s failed: %s\n", argv[0], argv[1], e.what());
        return 1;
    }
    return 0;
}
