// One line of a replay trace: host input, time passing, or a change of the engine's setting.
#pragma once

#include <string>
#include <vector>

struct ImapReplayStep {
    std::string verb; // key, mouse, raw, wheel, wait, tick, orientation, state, edge, stick, window
    std::vector<std::string> args;
    int line = 0;
};

// Reads the trace: one step a line, words separated by blanks, "#" starts a comment. False with
// the first bad line in error.
bool imapReplayParse(const std::string& text, std::vector<ImapReplayStep>& steps, std::string& error);
// Runs one step against the engine (lock taken by the entry points); false with the reason.
bool imapReplayRun(const ImapReplayStep& step, std::string& error);
// The engine clock the replay drives (microseconds).
int64_t imapReplayNowUs();
