// Playback inside the module: the snapshot a playback works on and the held-input slots its
// events fill.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "mns/list/MnsSchedule.h"
#include "mns/store/MnsModel.h"

class MnsMacroViewModel;

// Everything a playback reads, taken on the GUI thread when it starts: the playback never
// touches the macro list, which the GUI thread may replace meanwhile.
struct MnsPlaybackPlan {
    std::string name;
    MnsMacroInfo settings; // without merge configurations (those are in run)
    MnsRun run; // what one pass plays, and when
    uint64_t seq = 0;
    std::atomic<bool> restartRequested { false };
    // The last key and button pressed by this playback (released when it is stopped).
    std::unique_ptr<MnsInputEvent> heldKey;
    std::unique_ptr<MnsInputEvent> heldButton;
};

// The plan of a stored macro; null after a log line when the name is unknown or the macro runs
// itself (directly or through others, or nests deeper than the cap). A step naming no stored
// macro is in run.missing: such a plan does not play.
std::unique_ptr<MnsPlaybackPlan> mnsMakePlaybackPlan(const MnsMacroViewModel& list, const std::string& name);

// When a time of a pass's schedule (mnsWalkRun) is due on the engine clock: the pass start plus
// offsetMs, saturated rather than overflowing.
int64_t mnsScheduleDueUs(int64_t passStartUs, int64_t offsetMs);

// Set by the playback thread for its events' play(): where presses are remembered.
void mnsSetCurrentPlayback(MnsPlaybackPlan* plan);
// Sends the release of a held key and mouse button (a stopped playback).
void mnsReleaseHeldInput(std::unique_ptr<MnsInputEvent> key, std::unique_ptr<MnsInputEvent> button);
