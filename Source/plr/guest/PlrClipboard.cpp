// The clipboard in both directions: host changes made by other programs go to the guest, the
// guest's text goes onto the host clipboard (GUI thread throughout).
#include <QClipboard>
#include <QGuiApplication>

#include "gcall/Gcall.h"
#include "kmm/KmmBackend.h"
#include "plr/core/PlrContext.h"
#include "plr/guest/PlrFiles.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Set while the guest's text is put on the clipboard: platforms that report the change at
// once, or cannot tell who owns the clipboard, must not send it back.
// GUI thread only, like the clipboard.
bool g_settingFromGuest = false;

} // namespace

void plrConnectClipboard()
{
    static bool connected = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (connected || !clipboard)
        return;
    connected = true;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, plrOnClipboardChanged);
}

void plrOnClipboardChanged()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (plrGetState() == Ready && !g_settingFromGuest && !clipboard->ownsClipboard())
        plrSendClipboardToGuest();
    // The script editor offers Paste from the key-mapping backend's copy.
    if (KmmBackend* kmm = plrCtx().objects.kmmBackend)
        kmm->setClipboardText(clipboard->text());
}

void plrSendClipboardToGuest()
{
    std::string text = plrClipboardTextForGuest(QGuiApplication::clipboard()->text());
    // The text itself never reaches the log.
    gcallPost(
        "gcallSetClipboardTextRpc", [text = std::move(text)] { return gcallSetClipboardTextRpc(text); });
}

void plrSetHostClipboardText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    g_settingFromGuest = true;
    clipboard->setText(text, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    g_settingFromGuest = false;
}
