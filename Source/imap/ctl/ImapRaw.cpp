// Raw: loading and playback.
#include "imap/ctl/ImapRaw.h"

#include "imap/ImapCfgRead.h"
#include "imap/ImapSeams.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Plays a recorded list of events against the clock once a key combination is down. play() just
// rewinds and notes the start time; handleTimer sends what has fallen due. Releasing the key does
// not stop playback, and a new press restarts it from the first event.
XLOG_MODULE(XLOG_MOD_IMAP);

int ImapRawPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGI("Got Raw with Key %d, pressed %d", code, pressed);
    if (ImapAreKeysPressed(this, key, code))
        play();
    return 0;
}

void ImapRawPrimitive::play()
{
    startUs = imapNowUs();
    current = 0;
    playing = true;
}

void ImapRawPrimitive::handleTimer(int32_t)
{
    if (!playing)
        return;
    const int64_t elapsedUs = imapNowUs() - startUs;
    // Timestamps are milliseconds from the start: with events at 0, 16 and 40, a tick at 20 ms
    // plays two and leaves current at 2.
    while (current < events.size() && int64_t(events[current].timestamp) * 1000 <= elapsedUs) {
        const ImapEvent& event = events[current];
        if (event.eventType == "Touch")
            imapPlayTouchFrame(event, held);
        else if (event.eventType == "Tilt")
            imapPlayTilt(event);
        ++current;
    }
    if (current >= events.size())
        playing = false;
}

int imapRawLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto raw = std::make_unique<ImapRawPrimitive>();
    const ImapCfgRead r(control, index, raw.get());
    int err = 0;
    if ((err = r.keyField("Key", raw->key)) != 0 || (err = imapReadEventList(r, "Events", raw->events)) != 0)
        return err;
    out = std::move(raw);
    return 0;
}
