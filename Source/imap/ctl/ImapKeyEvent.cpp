// KeyEvent: loading and behaviour.
#include "imap/ctl/ImapKeyEvent.h"

#include "imap/ImapCfgRead.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Plays one recorded touch list when a key goes down and another when it comes up. Both lists
// share one set of held touches, and eventState tells handleTimer whether to count the hold time
// from the press or from the release before it lifts them.
XLOG_MODULE(XLOG_MOD_IMAP);

int ImapKeyEventPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    if (!ImapPrimHasKey(this, code))
        return XERR_INVAL;
    XLOGI("Got KeyEvent with Key %d, pressed %d", code, pressed);
    if (ImapOneKeyUp(this, key, code)) {
        releaseUs = imapNowUs();
        if (eventState == 1) {
            // The key-down touches are lifted and sent on their own first, so they end even if the
            // key-up list has no touch event.
            held.lift();
            ImapTPSend();
        }
        if (ImapHandleEvents(keyUpEvents, held) == 0)
            eventState = 2;
    } else if (ImapAreKeysPressed(this, key, code)) {
        pressUs = imapNowUs();
        if (ImapHandleEvents(keyDownEvents, held) == 0)
            eventState = 1;
    }
    return 0;
}

void ImapKeyEventPrimitive::handleTimer(int32_t)
{
    if (eventState != 1 && eventState != 2)
        return;
    const int64_t since = eventState == 1 ? pressUs : releaseUs;
    // The hold time runs from the press even if the key stays down: with 100 ms, the touches are
    // lifted on the first tick after that.
    if (since + int64_t(holdTimeMs) * 1000 >= imapNowUs())
        return;
    held.lift();
    eventState = 0;
    ImapTPSend();
}

int imapKeyEventLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto keyEvent = std::make_unique<ImapKeyEventPrimitive>();
    const ImapCfgRead r(control, index, keyEvent.get());
    int err = 0;
    if ((err = r.keyField("Key", keyEvent->key)) != 0)
        return err;
    r.integer("HoldTime", keyEvent->holdTimeMs);
    if ((err = imapReadEventList(r, "KeyDownEvents", keyEvent->keyDownEvents)) != 0
        || (err = imapReadEventList(r, "KeyUpEvents", keyEvent->keyUpEvents)) != 0)
        return err;
    out = std::move(keyEvent);
    return 0;
}
