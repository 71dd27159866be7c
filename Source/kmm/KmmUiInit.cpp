// The key-mapping layer's part of the UI bring-up: its QML resources and the engine's hooks.
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "kmm/Kmm.h"

#include <QtGlobal>

namespace
{

void onEngineRefresh(const std::vector<ImapControlPlacement>&)
{
    kmmRequestOverlayRefresh();
}

void onEngineGamepadKey(const char* name, bool pressed)
{
    kmmOnGamepadKey(name ? name : "", pressed ? 1 : 0);
}

} // namespace

void kmmUiInit()
{
    Q_INIT_RESOURCE(KmmQml);
    ImapFrontEndHooks hooks = imapFrontEndHooks();
    hooks.requestOverlayRefresh = onEngineRefresh;
    hooks.gamepadKey = onEngineGamepadKey;
    imapSetFrontEndHooks(hooks);
}
