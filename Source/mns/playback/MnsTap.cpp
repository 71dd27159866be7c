// The macro taps: each hands the input on first, then (under the mns mutex) records it while a
// recording runs; mirroring to sync targets happens after the mutex is released.
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "imap/Imap.h"
#include "imap/key/ImapKeys.h"
#include "mns/MnsState.h"

namespace
{

std::atomic<MnsTapObserver*> g_observer { nullptr };

// The event's time on the recording's time line, pauses cut out.
int64_t recordingTimestampLocked(const MnsState& s)
{
    return (mnsNowUs() - s.recordStartUs - s.pausedUs) / 1000;
}

// Adds the event to the recording when its file can still hold it; a recording that reached
// what its file may hold (events, bytes, the time line) takes no more and is stopped: true when
// this event found it full first. A key the key-name table cannot name is left out: its file
// could not be read back.
bool recordLocked(MnsState& s, std::unique_ptr<MnsInputEvent> event)
{
    std::string keyName;
    if (auto* key = dynamic_cast<const MnsKeyEvent*>(event.get());
        key && ImapKeyCodeToName(key->key, keyName) != 0)
        return false;
    const size_t bytes = event->writtenBytesBound();
    if (!s.recordingFull && event->Timestamp <= kMnsMaxTimestampMs
        && mnsEventsFileFits(s.recording->events.size() + 1, s.recordingBytes + bytes)) {
        s.recordingBytes += bytes;
        s.recording->events.push_back(std::move(event));
        return false;
    }
    const bool first = !s.recordingFull;
    s.recordingFull = true;
    return first;
}

// Records (when recording) and mirrors (when a sync source) one event made by make(). The
// event is built only when it is needed; keep (when given) turns the recording's copy into the
// form a recording stores, the mirror carries the input as it came.
template <typename Make>
void recordAndMirror(Make make, bool mirrorable = true, void (*keep)(MnsInputEvent&) = nullptr)
{
    MnsState& s = mnsState();
    std::unique_ptr<MnsInputEvent> mirrored;
    bool full = false;
    {
        std::lock_guard lock(s.mutex);
        const bool recording = s.recorderState == Recording;
        const bool mirror = mirrorable && mnsMirrorWanted();
        if (!recording && !mirror)
            return;
        std::unique_ptr<MnsInputEvent> event = make();
        if (!recording) {
            mirrored = std::move(event);
        } else {
            if (mirror)
                mirrored = event->clone();
            if (keep)
                keep(*event);
            event->Timestamp = recordingTimestampLocked(s);
            full = recordLocked(s, std::move(event));
        }
    }
    if (full)
        mnsPostToGuiThread(mnsStopFullRecording);
    if (mirrored)
        mnsMirror(*mirrored);
}

// Kept to hundredths, rounded down in single precision, as the recorder stores positions; the
// double takes the float's shortest decimal form (12.34, not 12.340000152587891).
double hundredths(float percent)
{
    const float kept = std::floor(percent * 100.0f) / 100.0f;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, kept).ptr;
    *end = 0;
    return std::strtod(text, nullptr);
}

void keepHundredths(MnsInputEvent& event)
{
    auto& mouse = static_cast<MnsMouseEvent&>(event);
    mouse.X = hundredths(static_cast<float>(mouse.X));
    mouse.Y = hundredths(static_cast<float>(mouse.Y));
}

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
    recordAndMirror([&] {
        auto event = std::make_unique<MnsKeyEvent>();
        event->key = code;
        event->down = down;
        return event;
    });
}

void mnsHandleMouse(int message, int x, int y, float xPercent, float yPercent, int wheel)
{
    if (MnsTapObserver* observer = g_observer.load())
        observer->mouse(message, x, y, xPercent, yPercent, wheel);
    imapHandleMouse(message, x, y, wheel);
    MnsState& s = mnsState();
    {
        std::lock_guard lock(s.mutex);
        if (message == IMAP_MOUSE_LEFT_DOWN)
            s.leftButtonDown = true;
        else if (message == IMAP_MOUSE_LEFT_UP)
            s.leftButtonDown = false;
        if (message == IMAP_MOUSE_MOVE && !s.leftButtonDown)
            return; // a move counts only while the left button is held
    }
    recordAndMirror(
        [&] {
            auto event = std::make_unique<MnsMouseEvent>();
            event->message = message;
            event->X = xPercent; // widened, not rounded: what a target receives
            event->Y = yPercent;
            event->Delta = wheel;
            return event;
        },
        true, keepHundredths);
}

void mnsHandleImeText(const std::string& text)
{
    if (MnsTapObserver* observer = g_observer.load())
        observer->imeText(text);
    imapHandleImeText(text);
    recordAndMirror([&] {
        auto event = std::make_unique<MnsImeEvent>();
        event->Msg = text;
        return event;
    });
}

void mnsHandleUiEvent(const std::string& name)
{
    if (const auto inject = mnsHostHooks().injectUiEvent)
        inject(mnsUiEventFromName(name));
    recordAndMirror(
        [&] {
            auto event = std::make_unique<MnsUiEvent>();
            event->name = name;
            return event;
        },
        !mnsIsVolumeStep(name));
}

void mnsHandleUiVolumeSet(bool mute, int level, int maxLevel)
{
    if (const auto inject = mnsHostHooks().injectUiVolumeSet)
        inject(mute, level, maxLevel);
    recordAndMirror([&] {
        auto event = std::make_unique<MnsUiVolumeSetEvent>();
        event->Mute = mute;
        event->Level = level;
        event->MaxLevel = maxLevel;
        return event;
    });
}

void mnsRecordGamepadAnalog(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger,
    uint8_t rightTrigger, int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY)
{
    recordAndMirror(
        [&] {
            auto event = std::make_unique<MnsGamepadAnalogEvent>();
            event->PacketNumber = static_cast<int32_t>(packetNumber);
            event->Buttons = buttons;
            event->LeftTrigger = leftTrigger;
            event->RightTrigger = rightTrigger;
            event->LeftStickX = leftX;
            event->LeftStickY = leftY;
            event->RightStickX = rightX;
            event->RightStickY = rightY;
            return event;
        },
        false);
}
