// Playback inside the module: the snapshot a playback works on and the held-input slots its
// events fill.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mns/store/MnsModel.h"

class MnsMacroViewModel;

// One step of a merged macro, copied.
struct MnsPlanConfig {
    std::vector<std::string> names;
    int32_t loopIterations = 1;
    int32_t loopInterval = 0;
    int32_t delayNextScript = 0;
    double acceleration = 1.0;
};

// A macro a playback may run: plain (no configurations) or merged.
struct MnsPlanMacro {
    std::string name;
    std::vector<MnsPlanConfig> configs;
};

// Everything a playback reads, taken on the GUI thread when it starts: the playback never
// touches the macro list, which the GUI thread may replace meanwhile.
struct MnsPlaybackPlan {
    std::string name;
    MnsMacroInfo settings; // without merge configurations (those are in macros)
    std::map<std::string, MnsPlanMacro> macros; // by lower-cased name
    std::map<std::string, MnsEventList> events; // plain macros' events, by lower-cased name
    uint64_t seq = 0;
    std::atomic<bool> restartRequested { false };
    // The last key and button pressed by this playback (released when it is stopped).
    std::unique_ptr<MnsInputEvent> heldKey;
    std::unique_ptr<MnsInputEvent> heldButton;
};

// The plan of a stored macro; null after a log line when the name is unknown or the macro runs
// itself (directly or through others, or nests deeper than the cap).
std::unique_ptr<MnsPlaybackPlan> mnsMakePlaybackPlan(const MnsMacroViewModel& list, const std::string& name);

// When an event of a pass is due on the engine clock: the pass start plus the timestamp divided
// by the speed, truncated to whole ms; never before the start, and saturated rather than
// overflowing for any timestamp and speed.
int64_t mnsEventDueUs(int64_t passStartUs, int64_t timestampMs, double acceleration);

// Set by the playback thread for its events' play(): where presses are remembered.
void mnsSetCurrentPlayback(MnsPlaybackPlan* plan);
// Sends the release of a held key and mouse button (a stopped playback).
void mnsReleaseHeldInput(std::unique_ptr<MnsInputEvent> key, std::unique_ptr<MnsInputEvent> button);
