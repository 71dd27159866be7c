// The macro taps: host keys, mouse and IME text pass on to the input mapper unchanged.
#include "mns/Mns.h"

#include "imap/Imap.h"

void mnsHandleKey(int code, bool down)
{
    imapHandleKey(code, down ? 1 : 0);
}

void mnsHandleMouse(int message, int x, int y, int wheel)
{
    imapHandleMouse(message, x, y, wheel);
}

void mnsHandleImeText(const std::string& text)
{
    imapHandleImeText(text);
}
