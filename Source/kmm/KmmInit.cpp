// Key mapping until it is built: no overlay, no editor, and activation only reloads the
// input mapper (which reads the package's file itself).
#include "kmm/Kmm.h"

#include "imap/Imap.h"

void kmmOverlayShow(bool show) {}

void kmmEditorClose() {}

int kmmSetActivePackage(const std::string& package)
{
    // Without a model to compare against, every activation reloads: a changed file is picked up.
    return imapReloadCfg(package);
}
