// Recorded event lists: reading and playing.
#include "imap/ctl/ImapEvents.h"

#include "imap/ImapLoadPrim.h"
#include "imap/ImapMotion.h"
#include "imap/ImapTouch.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Reads recorded events from a control's JSON array and plays them back as touches or tilt. A
// touch frame first lifts what the ImapHeldTouches still holds and then allocates a slot for each
// of its points, so a caller must pass the same object from frame to frame. Tilt events are
// skipped by ImapHandleEvents and have their own function.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Must not exceed the size of ImapHeldTouches::slots, which is indexed up to this limit.
constexpr size_t kMaxPoints = 16;

} // namespace

void ImapHeldTouches::lift()
{
    for (int32_t i = 0; i < count && i < int32_t(slots.size()); ++i)
        ImapTPFree(&slots[size_t(i)]);
    // Resetting slots and count makes a second call free nothing.
    slots.fill(-1);
    count = 0;
}

// Events are appended as they are read, so those before a refused element stay in the list on
// failure.
int imapReadEventList(const ImapCfgRead& reader, const char* key, std::vector<ImapEvent>& events)
{
    json_t* list = json_object_get(reader.object(), key);
    if (!list) {
        IMAP_LOG_AS(XLOG_LEVEL_E, reader.function(), "%s not defined for primitive at index %d\n", key,
            int(reader.index()));
        return XERR_INVAL;
    }
    if (!json_is_array(list))
        return 0;
    for (size_t i = 0; i < json_array_size(list); ++i) {
        json_t* element = json_array_get(list, i);
        if (!json_is_object(element)) {
            IMAP_LOG_AS(XLOG_LEVEL_E, reader.function(), "Unexpected json type %d, index %d\n",
                int(json_typeof(element)), int(i));
            return XERR_INVAL;
        }
        ImapEvent event;
        if (int err = ImapLoadEvent(element, int64_t(i), event); err != 0)
            return err;
        if (event.points.size() > kMaxPoints) {
            // Sixteen touches is all the guest has.
            IMAP_LOG_AS(XLOG_LEVEL_W, reader.function(), "%s event %d: %d points, keeping the first %d\n",
                key, int(i), int(event.points.size()), int(kMaxPoints));
            event.points.resize(kMaxPoints);
        }
        events.push_back(std::move(event));
    }
    return 0;
}

void imapPlayTouchFrame(const ImapEvent& event, ImapHeldTouches& held)
{
    held.lift();
    // Limits the frame again here, because events need not have come through imapReadEventList and
    // the slot array has no room for more.
    const size_t points = std::min(event.points.size(), kMaxPoints);
    held.count = int32_t(points);
    for (size_t i = 0; i < points; ++i) {
        const ImapPoint& point = event.points[i];
        held.slots[i] = ImapTPAlloc();
        ImapTPSet(held.slots[i], point.x, point.y, false);
        XLOGD("Allocated TP[%d] at %lf, %lf\n", int(i), point.x, point.y);
    }
    if (points == 0)
        XLOGD("Freeing all TPs");
    ImapTPSend();
}

void imapPlayTilt(const ImapEvent& event)
{
    imapSendAccelerometer(float(event.ax), float(event.ay), -float(event.az));
}

int ImapHandleEvents(const std::vector<ImapEvent>& events, ImapHeldTouches& held)
{
    // Frames follow one another without a pause. After the list, the touches of its last touch
    // frame are still held, and lifting them is up to the caller.
    for (const ImapEvent& event : events) {
        if (event.eventType == "Touch")
            imapPlayTouchFrame(event, held);
    }
    return 0;
}
