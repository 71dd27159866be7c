// Playing one event: held-input bookkeeping, mirroring to sync targets, injection; and the
// release of held input after a stop.
#include "imap/Imap.h"
#include "mns/MnsState.h"
#include "mns/playback/MnsPlayback.h"

namespace
{

// Plays single events into the input mapper or the host's hooks, and lets go of what a stopped
// playback still held. The playback thread sets its plan here first; key and button presses played
// on that thread then leave a copy in the plan, which mnsReleaseHeldInput() gets after a stop.
// Being thread-local, the pointer is null on a thread that set no plan, and play() records nothing
// there. It does not own the plan, so it must be cleared before the plan goes away.
thread_local MnsPlaybackPlan* t_playback = nullptr;

// Must name the same messages as releaseOf(): a press missing there would be held but get no
// release.
bool isButtonPress(int message)
{
    return message == IMAP_MOUSE_LEFT_DOWN || message == IMAP_MOUSE_RIGHT_DOWN
        || message == IMAP_MOUSE_MIDDLE_DOWN || message == IMAP_MOUSE_X1_DOWN
        || message == IMAP_MOUSE_X2_DOWN;
}

int releaseOf(int message)
{
    switch (message) {
    case IMAP_MOUSE_LEFT_DOWN:
        return IMAP_MOUSE_LEFT_UP;
    case IMAP_MOUSE_RIGHT_DOWN:
        return IMAP_MOUSE_RIGHT_UP;
    case IMAP_MOUSE_MIDDLE_DOWN:
        return IMAP_MOUSE_MIDDLE_UP;
    case IMAP_MOUSE_X1_DOWN:
        return IMAP_MOUSE_X1_UP;
    case IMAP_MOUSE_X2_DOWN:
        return IMAP_MOUSE_X2_UP;
    default:
        return -1;
    }
}

// Mirrors the event when this instance is a sync source and the event did not come from one.
void mirrorUnlessFromSync(const MnsInputEvent& event, bool fromSync)
{
    if (fromSync)
        return;
    bool wanted = false;
    {
        // The mutex covers only the question; mnsMirror() runs after this scope has let it go.
        std::lock_guard lock(mnsState().mutex);
        wanted = mnsMirrorWanted();
    }
    if (wanted)
        mnsMirror(event);
}

} // namespace

void mnsSetCurrentPlayback(MnsPlaybackPlan* plan)
{
    t_playback = plan;
}

void MnsKeyEvent::play(bool fromSync)
{
    // The plan keeps its own copy, so the release does not depend on the run's event list.
    if (down && t_playback)
        t_playback->heldKey = clone();
    mirrorUnlessFromSync(*this, fromSync);
    mnsNotifyPlayed(*this, false);
    imapHandleKey(key, down ? 1 : 0);
}

void MnsMouseEvent::play(bool fromSync)
{
    if (isButtonPress(message) && t_playback)
        t_playback->heldButton = clone();
    mirrorUnlessFromSync(*this, fromSync);
    mnsNotifyPlayed(*this, false);
    imapHandleEventMouse(0, message, float(X), float(Y), Delta);
}

void MnsImeEvent::play(bool fromSync)
{
    mirrorUnlessFromSync(*this, fromSync);
    mnsNotifyPlayed(*this, false);
    imapHandleImeText(Msg);
}

void MnsUiEvent::play(bool fromSync)
{
    // Volume steps are not mirrored from here; MnsUiVolumeSetEvent, which carries the level
    // itself, is.
    if (!mnsIsVolumeStep(name))
        mirrorUnlessFromSync(*this, fromSync);
    mnsNotifyPlayed(*this, false);
    // Without a hook the event is still notified, but nothing is injected.
    if (const auto inject = mnsHostHooks().injectUiEvent)
        inject(mnsUiEventFromName(name));
}

void MnsUiVolumeSetEvent::play(bool fromSync)
{
    mirrorUnlessFromSync(*this, fromSync);
    mnsNotifyPlayed(*this, false);
    if (const auto inject = mnsHostHooks().injectUiVolumeSet)
        inject(Mute, Level, MaxLevel);
}

void MnsGamepadAnalogEvent::play(bool fromSync)
{
    mnsNotifyPlayed(*this, false);
    imapSetGamepadState(uint32_t(PacketNumber), uint16_t(Buttons), uint8_t(LeftTrigger),
        uint8_t(RightTrigger), int16_t(LeftStickX), int16_t(LeftStickY), int16_t(RightStickX),
        int16_t(RightStickY));
}

// Either pointer may be null, as the casts then give null and that part is skipped. The releases
// bypass play(), so mirrorUnlessFromSync() does not run for them.
void mnsReleaseHeldInput(std::unique_ptr<MnsInputEvent> key, std::unique_ptr<MnsInputEvent> button)
{
    if (auto* held = dynamic_cast<MnsKeyEvent*>(key.get()); held && held->down) {
        MnsKeyEvent release = *held;
        release.down = false;
        mnsNotifyPlayed(release, true);
        imapHandleKey(held->key, 0);
    }
    if (auto* held = dynamic_cast<MnsMouseEvent*>(button.get())) {
        const int message = releaseOf(held->message);
        if (message >= 0) {
            MnsMouseEvent release = *held;
            release.message = message;
            mnsNotifyPlayed(release, true);
            // The button goes up where it was pressed, at the held event's coordinates.
            imapHandleEventMouse(0, message, float(held->X), float(held->Y), held->Delta);
        }
    }
}
