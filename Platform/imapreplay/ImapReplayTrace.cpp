// Replay traces: parsing and running their steps.
#include "ImapReplayTrace.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "imap/Imap.h"
#include "imap/ImapShared.h"
#include "imap/ImapTimer.h"
#include "imap/key/ImapKeys.h"

namespace
{

// Microseconds. Only tick() moves it, by whole timer steps, so a replay's timing does not depend
// on real time.
int64_t g_nowUs = 1'000'000'000;

// The number of arguments each verb takes (at least, at most).
const std::map<std::string, std::pair<size_t, size_t>>& verbs()
{
    // clang-format off
    static const std::map<std::string, std::pair<size_t, size_t>> table = {
        { "key", { 2, 2 } },
        { "mouse", { 3, 3 } },
        { "wheel", { 3, 3 } },
        { "raw", { 2, 2 } },
        { "wait", { 1, 1 } },
        { "tick", { 0, 1 } },
        { "orientation", { 1, 1 } },
        { "state", { 1, 1 } },
        { "edge", { 1, 1 } },
        { "stick", { 5, 5 } },
        { "window", { 2, 2 } },
    };
    // clang-format on
    return table;
}

// Maps the action word of a "mouse" step to the message number imapHandleMouse takes. The wheel's
// 522 is absent because it needs a delta and has a verb of its own.
const std::map<std::string, int>& mouseMessages()
{
    static const std::map<std::string, int> table = {
        { "move", 512 },
        { "ldown", 513 },
        { "lup", 514 },
        { "rdown", 516 },
        { "rup", 517 },
        { "mdown", 519 },
        { "mup", 520 },
    };
    return table;
}

// The whole word must be a number: strtod has to consume something and stop at the terminator, so
// "" and "12px" both fail.
bool number(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// Parses through double and compares with the truncated value: "3.0" and "1e3" pass, "2.5" fails
// because 2.5 != 2. On failure value is not touched.
bool integer(const std::string& text, int& value)
{
    double d = 0;
    if (!number(text, d) || d != int(d))
        return false;
    value = int(d);
    return true;
}

void tick()
{
    // The clock moves before the timers run, so code that reads it during the tick sees the new
    // step's time.
    g_nowUs += int64_t(kImapTimerStepMs) * 1000;
    imapTimerTick();
}

bool runKey(const std::vector<std::string>& args, std::string& error)
{
    int code = 0;
    if (ImapKeyNameToCode(args[0].c_str(), &code) != 0) {
        error = args[0] + " is not a key name";
        return false;
    }
    if (args[1] != "down" && args[1] != "up" && args[1] != "tap") {
        error = "a key goes down, up or tap";
        return false;
    }
    // "tap" satisfies both conditions and sends down, then up, with no clock time between them;
    // "down" and "up" satisfy one each.
    if (args[1] != "up")
        imapHandleKey(code, 1);
    if (args[1] != "down")
        imapHandleKey(code, 0);
    return true;
}

bool runStick(const std::vector<std::string>& args, std::string& error)
{
    int pad = 0;
    double v[4] = {};
    if (!integer(args[0], pad) || pad < 0 || pad > 3) {
        error = "a pad is 0 to 3";
        return false;
    }
    // args[0] is the pad, so value i sits at args[i + 1]: "stick 0 0.5 -1 0 0" gives leftX 0.5 and
    // leftY -1. The engine is called only after all four have passed.
    for (size_t i = 0; i < 4; ++i) {
        if (!number(args[i + 1], v[i]) || v[i] < -1 || v[i] > 1) {
            error = "stick values lie in -1 to 1";
            return false;
        }
    }
    ImapAnalog analog;
    analog.pad = pad;
    analog.leftX = v[0];
    analog.leftY = v[1];
    analog.rightX = v[2];
    analog.rightY = v[3];
    ImapHandleGamepadAnalog(analog);
    return true;
}

} // namespace

int64_t imapReplayNowUs()
{
    return g_nowUs;
}

// Checks verbs and word counts only; the values are checked when a step runs. Parsed steps are
// appended, so after a failure the ones before the bad line remain in steps.
bool imapReplayParse(const std::string& text, std::vector<ImapReplayStep>& steps, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in the trace file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        ImapReplayStep step;
        step.line = number;
        if (!(words >> step.verb))
            continue;
        for (std::string word; words >> word;)
            step.args.push_back(word);
        const auto verb = verbs().find(step.verb);
        if (verb == verbs().end()) {
            error = "line " + std::to_string(number) + ": unknown step \"" + step.verb + "\"";
            return false;
        }
        // imapReplayRun indexes args without checking their size and relies on this test. "tick"
        // and "tick 5" pass, "tick 5 6" does not.
        if (step.args.size() < verb->second.first || step.args.size() > verb->second.second) {
            error = "line " + std::to_string(number) + ": wrong number of words for \"" + step.verb + "\"";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

// Expects a step that imapReplayParse accepted. afterTick may be empty; otherwise it runs after
// each timer step, letting the caller collect output while the clock still shows that step's time.
bool imapReplayRun(const ImapReplayStep& step, std::string& error, const std::function<bool()>& afterTick)
{
    const auto& a = step.args;
    int i0 = 0, i1 = 0, i2 = 0;
    if (step.verb == "key")
        return runKey(a, error);
    if (step.verb == "mouse") {
        const auto message = mouseMessages().find(a[0]);
        if (message == mouseMessages().end() || !integer(a[1], i1) || !integer(a[2], i2)) {
            error = "mouse move|ldown|lup|rdown|rup|mdown|mup X Y";
            return false;
        }
        imapHandleMouse(message->second, i1, i2, 0);
        return true;
    }
    if (step.verb == "wheel") {
        if (!integer(a[0], i0) || !integer(a[1], i1) || !integer(a[2], i2)) {
            error = "wheel X Y DELTA";
            return false;
        }
        imapHandleMouse(522, i0, i1, i2);
        return true;
    }
    if (step.verb == "raw") {
        if (!integer(a[0], i0) || !integer(a[1], i1)) {
            error = "raw DX DY";
            return false;
        }
        ImapRawMouse record;
        record.lastX = i0;
        record.lastY = i1;
        imapHandleRawInput(&record);
        return true;
    }
    if (step.verb == "wait" || step.verb == "tick") {
        int count = 1;
        // A bare "tick" skips the parse and keeps the count of 1.
        if (!a.empty() && (!integer(a[0], count) || count < 0 || count > 1000000)) {
            error = "a time of 0 to 1000000";
            return false;
        }
        // "wait MS" runs every timer step that falls in the time; "tick N" runs N steps.
        const int steps = step.verb == "wait" ? count / kImapTimerStepMs : count;
        // The division for "wait" drops the remainder and carries nothing over: with a 10 ms step,
        // "wait 25" would run two ticks and advance the clock by 20 ms.
        for (int i = 0; i < steps; ++i) {
            tick();
            // The caller asked to stop; main tells this from a bad step by its own guestTook flag.
            if (afterTick && !afterTick()) {
                error = "stopped after a timer step";
                return false;
            }
        }
        return true;
    }
    // The range is judged by imapHandleOrientation, whose nonzero result counts as failure. The
    // comma expression sets the message and yields false.
    if (step.verb == "orientation")
        return integer(a[0], i0) && imapHandleOrientation(i0) == 0 ? true
                                                                   : (error = "orientation 0 to 3", false);
    if (step.verb == "state") {
        if (!integer(a[0], i0)) {
            error = "state 1 to 4";
            return false;
        }
        imapSetState(i0);
        return true;
    }
    if (step.verb == "edge") {
        imapEnableScrollOnEdge(a[0] == "on");
        return true;
    }
    if (step.verb == "window") {
        if (!integer(a[0], i0) || !integer(a[1], i1) || i0 <= 0 || i1 <= 0) {
            error = "window WIDTH HEIGHT";
            return false;
        }
        imapSetGlWindowParams(0, 0, i0, i1);
        return true;
    }
    // Only "stick" gets this far, since the other verbs in the table have returned above.
    return runStick(a, error);
}
