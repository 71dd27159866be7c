// State: loading and behaviour.
#include "imap/ctl/ImapStateControl.h"

#include "imap/ImapCfgRead.h"
#include "imap/ImapSeams.h"
#include "imap/ImapSelect.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// A queue a held-down auto-repeat or a stuck key could grow without end is capped; the oldest
// changes are kept, since they are the ones due first.
constexpr size_t kMaxDelayed = 256;

void setTag(const std::string& name, bool on)
{
    if (on)
        ImapActivateTag(name.c_str());
    else
        ImapDeactivateTag(name.c_str());
    ImapSelectControls();
}

} // namespace

int ImapStatePrimitive::handle(ImapKeyCode code, int32_t pressed, bool deferrable)
{
    if (code == 0 || (code != key && code != keyAlt1))
        return XERR_INVAL;
    if (deferrable && delayMs != 0) {
        if (delayed.size() < kMaxDelayed)
            delayed.push_back({ code, pressed != 0, imapNowUs() });
        return 0;
    }
    XLOGI("Got State with Key %d, pressed %d", code, pressed);
    if (model == "Modifier") {
        setTag(name, pressed != 0);
    } else if (model == "Toggle") {
        if (pressed) {
            toggled = !toggled;
            setTag(name, toggled);
        }
    } else {
        XLOGE("Unexpected Model %s\n", model.c_str());
        return XERR_INVAL;
    }
    return 0;
}

void ImapStatePrimitive::handleTimer(int32_t)
{
    if (delayed.empty())
        return;
    const Change change = delayed.front();
    const int64_t delayUs = int64_t(delayMs) * 1000;
    int64_t due = change.atUs + delayUs;
    // Changes closer together than the delay are replayed at least the delay apart.
    if (change.atUs < lastReplayedUs + delayUs)
        due += delayUs;
    if (imapNowUs() <= due)
        return;
    delayed.pop_front();
    lastReplayedUs = change.atUs;
    handle(change.code, change.pressed ? 1 : 0, false);
}

int imapStateLoad(json_t* control, int64_t index, ImapPrimitivePtr& out)
{
    auto state = std::make_unique<ImapStatePrimitive>();
    const ImapCfgRead r(control, index, state.get());
    int err = 0;
    if ((err = r.keyCode("Key", state->key)) != 0 || (err = r.keyCode("Key_alt1", state->keyAlt1)) != 0
        || (err = r.text("Name", state->name)) != 0 || (err = r.text("Model", state->model)) != 0)
        return err;
    r.integer("Delay", state->delayMs);
    out = std::move(state);
    return 0;
}
