// Text commands from characters and the input method's messages.
#include "plr/window/input/PlrIme.h"

#include <QString>

#include <cmath>

#include "imap/Imap.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/window/input/PlrInputWindow.h"
#include "ui/host/UiHost.h"
#include "ui/input/UiMsgTranslator.h"
#include "xpl/Xlog.h"

// Turns typed characters and input-method messages into text command strings and hands them to
// mnsHandleImeText. plrInputWindowProc passes its messages to plrImeHandleMessage, which picks a
// handler; each handler checks the input mapper's state before it sends. The imeComposing flag in
// the context links them: a composition's start sets it, its end clears it, and typed characters
// are refused in between. The candidate position is kept there too, as fractions of the window
// size that mouse presses also write.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

constexpr char16_t kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27;

// The high half of a surrogate pair waits for its low half, so that characters outside the
// basic plane (emoji) reach the guest whole.
// GUI thread only.
char16_t g_highSurrogate = 0;

bool textEditing()
{
    return imapGetState() == IMAP_STATE_TEXT;
}

// The end and the text of a composition are also accepted in IMAP_STATE_OFF, while its start needs
// IMAP_STATE_TEXT.
bool textOrDisabled()
{
    int state = imapGetState();
    return state == IMAP_STATE_TEXT || state == IMAP_STATE_OFF;
}

void send(const std::string& text, bool deletion, bool enter, bool composing)
{
    mnsHandleImeText(plrImeTextCommand(text, deletion, enter, composing));
}

std::string utf8(const std::u16string& text)
{
    return QString::fromStdU16String(text).toStdString();
}

void character(char16_t unit)
{
    if (QChar::isHighSurrogate(unit)) {
        g_highSurrogate = unit;
        return;
    }
    std::u16string text;
    if (QChar::isLowSurrogate(unit)) {
        if (!g_highSurrogate) {
            XLOGD("%s: a low surrogate without its high half is dropped", "plrInputWindowProc");
            return;
        }
        // For example 0xD83D followed by 0xDE00 becomes one character, U+1F600, sent in a single
        // command.
        text = { g_highSurrogate, unit };
    } else {
        if (g_highSurrogate)
            XLOGD("%s: a high surrogate without its low half is dropped", "plrInputWindowProc");
        text = { unit };
    }
    // Cleared on both paths, so an abandoned high half can't join a later low one.
    g_highSurrogate = 0;
    bool composing = plrCtx().gui.imeComposing;
    if (unit == kBackspace)
        send("", true, false, composing);
    else if (unit == kEnter)
        send("", false, true, composing);
    else
        send(utf8(text), false, false, composing);
}

bool characterMessage(const UiMsg& msg)
{
    // Tab and Escape are left to the key messages. Backspace and Enter must be taken here, because
    // the window procedure doesn't forward their keys in the text state.
    auto unit = static_cast<char16_t>(msg.wParam);
    if (!textEditing() || plrCtx().gui.imeComposing || unit == kTab || unit == kEscape)
        return false;
    // Ctrl+letter is a command, not text; Ctrl with Alt is AltGr and types.
    if (uiHostIsKeyDown(VK_CONTROL) && !uiHostIsKeyDown(VK_MENU))
        return false;
    character(unit);
    return true;
}

// Scaling the stored fractions by the current size keeps the point right after a resize: 0.25 of
// an 800 pixel width gives 200.
QPoint lastClick(const QRect& rect)
{
    const PlrMainContext& ctx = plrCtx();
    return QPoint(int(rect.width() * ctx.gui.imeCandidateX), int(rect.height() * ctx.gui.imeCandidateY));
}

bool startComposition(const UiMsg& msg)
{
    // Set before the state check, so the flag follows the input method even when the start isn't
    // sent to the guest.
    plrCtx().gui.imeComposing = true;
    if (!textEditing())
        return false;
    if (plrImeHasContext(msg.hwnd))
        plrImeSetCandidateWindow(msg.hwnd, lastClick(plrInputWindowScreenRect()));
    else
        XLOGE("%s: Failed to get Imm context", "plrImeMoveCandidateWindow");
    plrImeSendCompositionState(true);
    return true;
}

bool endComposition()
{
    // Cleared before the state check; a flag left set would make characterMessage refuse all later
    // typing.
    plrCtx().gui.imeComposing = false;
    if (!textOrDisabled())
        return false;
    plrImeSendCompositionState(false);
    return true;
}

bool composition(const UiMsg& msg)
{
    if (!textOrDisabled())
        return false;
    // When a message carries both strings, only the result is sent.
    auto flags = static_cast<uint32_t>(msg.lParam);
    if (flags & GCS_RESULTSTR)
        plrImeGetCompositionString(msg.hwnd, GCS_RESULTSTR);
    else if (flags & GCS_COMPSTR)
        plrImeGetCompositionString(msg.hwnd, GCS_COMPSTR);
    return true;
}

} // namespace

// The text "a" while composing gives "s_a_e dl=0 en=0 cp=1".
std::string plrImeTextCommand(const std::string& text, bool deletion, bool enter, bool composing)
{
    return "s_" + text + "_e dl=" + (deletion ? "1" : "0") + " en=" + (enter ? "1" : "0")
        + " cp=" + (composing ? "1" : "0");
}

bool plrImeHandleMessage(const UiMsg& msg)
{
    switch (msg.message) {
    case WM_CHAR:
        return characterMessage(msg);
    case WM_IME_STARTCOMPOSITION:
        return startComposition(msg);
    case WM_IME_ENDCOMPOSITION:
        return endComposition();
    case WM_IME_COMPOSITION:
        return composition(msg);
    case WM_IME_SETCONTEXT:
        // The guest shows the composition: the host draws no composition window of its own
        // (the input window never asks for one on this host).
        return textEditing();
    default:
        return false;
    }
}

void plrImeGetCompositionString(UiHwnd window, int selector)
{
    if (!plrImeHasContext(window)) {
        XLOGE("%s: Failed to get Imm context", __func__);
        return;
    }
    std::u16string text = uiImeGetCompositionString(window, static_cast<uint32_t>(selector));
    if (text.empty())
        return;
    // A result string always goes out with cp=0, even before the composition's end has arrived.
    bool composing = selector == static_cast<int>(GCS_COMPSTR) && plrCtx().gui.imeComposing;
    send(utf8(text), false, false, composing);
}

void plrImeMoveCandidateWindow(UiHwnd window, int x, int y)
{
    PlrMainContext& ctx = plrCtx();
    if (!ctx.gui.imeComposing)
        return;
    if (!plrImeHasContext(window)) {
        XLOGE("%s: Failed to get Imm context", __func__);
        return;
    }
    QRect rect = plrInputWindowScreenRect();
    QPoint point;
    if (x < 0 || y < 0) {
        point = lastClick(rect);
    } else {
        // A 1920x1080 display has aspect 1.78; if fbAspect is 0.56, the sides are swapped to
        // 1080x1920.
        int w = ctx.start.fbWidth, h = ctx.start.fbHeight;
        // A rotated guest reports its cursor in the rotated frame.
        if (h > 0 && std::fabs(ctx.gui.fbAspect - float(w) / float(h)) > 0.1f)
            std::swap(w, h);
        if (w <= 0 || h <= 0 || rect.isEmpty())
            return;
        // With a 1280 wide display in a 640 wide window, x = 600 gives 640 * 640 / 1280 = 320,
        // stored below as 0.5. The 64-bit product can't overflow before the division.
        point = QPoint(int(int64_t(x + 40) * rect.width() / w), int(int64_t(y) * rect.height() / h));
        ctx.gui.imeCandidateX = double(point.x()) / rect.width();
        ctx.gui.imeCandidateY = double(point.y()) / rect.height();
    }
    plrImeSetCandidateWindow(window, point);
}

void plrImeSendCompositionState(bool started)
{
    send("", false, false, started);
}
