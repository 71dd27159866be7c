// hyperv-newinstance <instance>: the installer's step that gives an unpacked image's instance
// its Hyper-V VM document (Engine/<instance>/HypervVm.json from the template Engine/HypervVm.json),
// done with the back end's own instance creation. Used by tools/run to prepare a demo data
// directory.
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
        vmmgrHypervCreateInstanceForNewImage(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: creating %s failed: %s\n", argv[0], argv[1], e.what());
        return 1;
    }
    return 0;
}
