// The macro taps: host keys, mouse and IME text pass on to the input mapper unchanged; gamepad
// analog values are for recording only.
#include "mns/Mns.h"

#include <atomic>

#include "imap/Imap.h"

namespace {

std::atomic<MnsTapObserver*> g_observer { nullptr };

} // namespace

void mnsSetTapObserver(MnsTapObserver* observer)
{
    g_observer.store(observer);
}

void mnsHandleKey(int code, bool down)
{
    if (MnsTapObserver* observer = g_observer.load())
        observer->key(code, down);
    imapHandleKey(code, down ? 1 : 0);
}

void mnsHandleMouse(int message, int x, int y, float xPercent, float yPercent, int wheel)
{
    if (MnsTapObserver* observer = g_observer.load())
        observer->mouse(message, x, y, xPercent, yPercent, wheel);
    imapHandleMouse(message, x, y, wheel);
}

void mnsHandleImeText(const std::string& text)
{
    if (MnsTapObserver* observer = g_observer.load())
        observer->imeText(text);
    imapHandleImeText(text);
}

void mnsRecordGamepadAnalog(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
                            int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY)
{
    // Nothing is recorded until macro recording exists.
}

void mnsSyncPauseResume() {}
