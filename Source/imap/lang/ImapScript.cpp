// The Script primitive and its interpreter: key and mouse doors, the timer step, the three
// sections with their control flow, deactivation and freeing.
#include "imap/lang/ImapScript.h"

#include "imap/ImapContext.h"
#include "imap/ImapSeams.h"
#include "imap/ImapTouch.h"
#include "imap/key/ImapKeyOps.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"

// Key and mouse events mostly just set flags here, and the commands run later from the timer.
// ImapScriptHandleKey starts a control or marks its release section as running;
// ImapScriptHandleTimer first advances held taps and swipes, then ImapScriptUpdate runs each
// marked section from its own cursor until a command returns Flow::Stop or the budget is spent.
// Switching a control off is the exception: ImapScriptActivate runs the release section to its end
// at once. All progress lives in the control's per-section arrays, so the engine lock must be held
// throughout.
XLOG_MODULE(XLOG_MOD_IMAP);

namespace
{

// Script runs on the stack: a key one script sends may start or stop another script.
// Engine lock held, like every script run.
int g_nesting = 0;

// Holds one count for as long as a run lasts; the destructor gives it back on every way out of
// imapScriptRunSection. With a limit of 8, the ninth nested run is the first to be refused.
class NestingGuard
{
public:
    NestingGuard() { ++g_nesting; }
    ~NestingGuard() { --g_nesting; }
    bool tooDeep() const { return g_nesting > kImapScriptMaxNesting; }
};

// One of the two key lists is enough to let the event through, but ImapManyKeysUp can still veto
// it.
bool acceptsEvent(ImapScriptPrimitive* control, ImapKeyCode key, bool pressed)
{
    const bool free = ImapSoleKeyFree(control->key.main, key, pressed)
        || ImapSoleKeyFree(control->key.alt1, key, pressed);
    return free && !ImapManyKeysUp(control, control->key, key);
}

// Leaves the cursor alone: a key-down section that ended has put it back to 0, and
// ImapScriptUpdate turns the initial -1 into 0. Clearing finished is what lets a later key release
// start the release section.
void start(ImapScriptPrimitive* control)
{
    control->running[IMAP_SECTION_KEYDOWN] = true;
    control->active = true;
    control->finished = false;
    control->mouseMoveBlocked = false;
}

// What a command does to the section's run: go on with the next command in the same step,
// or stop until a later step.
enum class Flow { Next, Stop };

// Executes commands that produce input and go on at once.
bool runsAndContinues(int id)
{
    switch (id) {
    case IMAP_SCRIPT_KEYDOWN:
    case IMAP_SCRIPT_KEYDOWN2:
    case IMAP_SCRIPT_KEYUP:
    case IMAP_SCRIPT_KEYUP2:
    case IMAP_SCRIPT_MOUSEDOWN:
    case IMAP_SCRIPT_MOUSEUP:
    case IMAP_SCRIPT_MOUSEMOVE:
    case IMAP_SCRIPT_MOUSEWHEEL:
    case IMAP_SCRIPT_TOUCH:
    case IMAP_SCRIPT_TEXT:
    case IMAP_SCRIPT_ENTERSHOOT:
    case IMAP_SCRIPT_EXITSHOOT:
    case IMAP_SCRIPT_TOGGLESHOOT:
        return true;
    default:
        return false;
    }
}

void runInputCommand(ImapScriptPrimitive* c, int s, int id)
{
    switch (id) {
    case IMAP_SCRIPT_KEYDOWN:
    case IMAP_SCRIPT_KEYDOWN2:
    case IMAP_SCRIPT_KEYUP:
    case IMAP_SCRIPT_KEYUP2:
        ImapKeyHandleCmd(c, s);
        break;
    case IMAP_SCRIPT_TOUCH:
        ImapTouchHandleCmd(c, s);
        break;
    case IMAP_SCRIPT_TEXT:
        ImapTextHandleCmd(c, s);
        break;
    case IMAP_SCRIPT_ENTERSHOOT:
    case IMAP_SCRIPT_EXITSHOOT:
    case IMAP_SCRIPT_TOGGLESHOOT:
        ImapPanHandleCmd(c, s);
        break;
    // Takes the four mouse commands. An id added to runsAndContinues without a case here would
    // land in the mouse handler as well.
    default:
        ImapMouseHandleCmd(c, s);
        break;
    }
}

// Needs at least two visits: the first notes the time and stops with the cursor still on the wait,
// later ones compare. The section state tells the two apart.
Flow numericWait(ImapScriptPrimitive* c, int s, const ImapScriptCmd& cmd)
{
    XLOGI("Got Wait, sleeping for %d", cmd.intArgs[0]);
    const int64_t now = imapNowUs();
    if (c->sectionState[s] == IMAP_SECTION_WAITING) {
        // The cast comes before the multiplication because a wait of 3,000,000 ms is 3,000,000,000
        // us, more than an int holds. A wait of 50 begun at 1,000,000 us still holds at 1,050,000
        // and ends at the first step after that.
        if (now <= c->stepStartUs[s] + int64_t(cmd.intArgs[0]) * 1000)
            return Flow::Stop;
        c->sectionState[s] = IMAP_SECTION_IDLE;
        ++c->cursor[s];
        return Flow::Next;
    }
    c->stepStartUs[s] = now;
    c->sectionState[s] = IMAP_SECTION_WAITING;
    return Flow::Stop;
}

Flow wait(ImapScriptPrimitive* c, int s, const ImapScriptCmd& cmd)
{
    const std::string& on = cmd.strArgs[0];
    if (on.empty())
        return numericWait(c, s, cmd);
    if (on == "frame") {
        // A handshake with ImapScriptHandleTimer: 2 asks for a frame, the frame signal turns it
        // into 1, and the wait then clears it. Ordinary timer steps find 2 and stop again. The
        // field is one per control, not one per section.
        if (c->frameWait != 1) {
            c->frameWait = 2;
            return Flow::Stop;
        }
        c->frameWait = 0;
        ++c->cursor[s];
        return Flow::Next;
    }
    // Every word other than "onkeypressed" waits for the mouse-move section. Once that section has
    // stopped the cursor moves on, but the next command runs in the next step.
    const int other = on == "onkeypressed" ? IMAP_SECTION_KEYDOWN : IMAP_SECTION_MOUSEMOVE;
    if (!c->running[other])
        ++c->cursor[s];
    return Flow::Stop;
}

// The loop command sits just before its body, hence loopPartner - 1. With "loop 3" the counter
// goes 3, 2, 1 over two jumps back and the third pass falls through, so the body runs three times;
// a count of 0 or 1 runs it once. A loop without a count jumps back each time. Leaving a loop also
// ends the step.
Flow loopEnd(ImapScriptPrimitive* c, int s, const ImapScriptCmd& cmd)
{
    ImapScriptCmd& loop = c->commands[size_t(cmd.loopPartner - 1)];
    if (loop.argCount != 1 || loop.loopCounter > 1) {
        if (loop.argCount == 1)
            --loop.loopCounter;
        c->cursor[s] = cmd.loopPartner;
        return Flow::Next;
    }
    if (loop.loopCounter > 0)
        --loop.loopCounter;
    ++c->cursor[s];
    return Flow::Stop;
}

// A marker ends the section before it. The key-down section stops, but the control stays active
// for its other sections unless one of them has already set finished. The mouse-move section goes
// back to its first command and stays marked as running.
Flow marker(ImapScriptPrimitive* c, int s)
{
    if (s == IMAP_SECTION_KEYDOWN) {
        c->cursor[s] = 0;
        c->running[s] = false;
        if (c->finished)
            c->active = false;
    } else if (s == IMAP_SECTION_MOUSEMOVE) {
        c->cursor[s] = c->onMouseMoveIndex + 1;
    }
    return Flow::Stop;
}

// Without a word both sections are reset. A reset puts the cursor to 0, so a section that reset
// itself must not step on as the others do. The release section cannot reset itself here and goes
// on with its next command.
Flow abort(ImapScriptPrimitive* c, int s, const ImapScriptCmd& cmd)
{
    const std::string& what = cmd.strArgs[0];
    bool resetOwn = false;
    if (what.empty() || what == "onkeypressed") {
        ImapScriptResetSection(c, IMAP_SECTION_KEYDOWN);
        resetOwn = resetOwn || s == IMAP_SECTION_KEYDOWN;
    }
    if (what.empty() || what == "onmousemove") {
        ImapScriptResetSection(c, IMAP_SECTION_MOUSEMOVE);
        resetOwn = resetOwn || s == IMAP_SECTION_MOUSEMOVE;
    }
    if (!resetOwn) {
        ++c->cursor[s];
        return Flow::Next;
    }
    // A section that aborted itself has ended its run, as one that ran past its last command:
    // the next start begins at its first command, and the control is free to start again.
    c->finished = true;
    if (!c->running[IMAP_SECTION_KEYDOWN])
        c->active = false;
    return Flow::Stop;
}

Flow runCommand(ImapScriptPrimitive* c, int s)
{
    const ImapScriptCmd& cmd = c->commands[size_t(c->cursor[s])];
    if (runsAndContinues(cmd.id)) {
        // The handler reads its command at the section's cursor, so the cursor may move only
        // afterwards.
        runInputCommand(c, s, cmd.id);
        ++c->cursor[s];
        return Flow::Next;
    }
    switch (cmd.id) {
    case IMAP_SCRIPT_DTOUCH:
        ImapDTouchHandleCmd(c, s);
        ++c->cursor[s];
        return Flow::Stop;
    case IMAP_SCRIPT_TAP:
        // The cursor stays on the command while the tap is held, so each step comes back here; the
        // state check keeps it from starting twice. Swipes work the same way.
        if (c->sectionState[s] != IMAP_SECTION_TAP_HELD)
            ImapTapHandleCmd(c, s);
        return Flow::Stop;
    case IMAP_SCRIPT_SWIPE:
        if (c->sectionState[s] != IMAP_SECTION_SWIPING)
            ImapSwipeHandleCmd(c, s);
        return Flow::Stop;
    case IMAP_SCRIPT_WAIT:
        return wait(c, s, cmd);
    case IMAP_SCRIPT_LOOP:
        // Set on every entry, so an inner loop starts with its full count in each pass of the
        // outer one.
        c->commands[size_t(c->cursor[s])].loopCounter = cmd.argCount == 1 ? cmd.intArgs[0] : 0;
        ++c->cursor[s];
        return Flow::Next;
    case IMAP_SCRIPT_LOOPEND:
        return loopEnd(c, s, cmd);
    case IMAP_SCRIPT_ONRELEASE:
    case IMAP_SCRIPT_ONMOUSEMOVE:
        return marker(c, s);
    case IMAP_SCRIPT_ABORT:
        return abort(c, s, cmd);
    default:
        ++c->cursor[s];
        return Flow::Next;
    }
}

} // namespace

ImapScriptPrimitive::ImapScriptPrimitive()
    : ImapPrimitive(IMAP_PRIM_SCRIPT)
{
    onActivate = ImapScriptActivate;
}

ImapScriptPrimitive::~ImapScriptPrimitive() = default;

int ImapScriptPrimitive::handleKey(ImapKeyCode code, int32_t pressed)
{
    return ImapScriptHandleKey(this, code, pressed != 0);
}

// Only marks the section as running, so several moves between two timer steps lead to one run.
// mouseMoveBlocked keeps moves out before the first start and after the keys are let go.
int ImapScriptPrimitive::handleMouse(int32_t, int32_t, int32_t, int32_t)
{
    if (active && !mouseMoveBlocked)
        running[IMAP_SECTION_MOUSEMOVE] = true;
    return 0;
}

void ImapScriptPrimitive::handleTimer(int32_t elapsedMs)
{
    ImapScriptHandleTimer(this, elapsedMs, false);
}

// Counts as a switch-off, so the release section still runs when another control takes over.
void ImapScriptPrimitive::exclusiveReset()
{
    ImapScriptActivate(this, false);
}

void ImapScriptPrimitive::unload()
{
    ImapScriptFreeCmds(this);
}

int ImapScriptHandleKey(ImapScriptPrimitive* control, ImapKeyCode key, bool pressed)
{
    if (!ImapPrimHasKey(control, key))
        return XERR_INVAL;
    if (!acceptsEvent(control, key, pressed))
        return 0;
    if (ImapAreKeysPressed(control, control->key, key)) {
        // A repeated press while the script is active does not restart it.
        if (control->active)
            return 0;
        if (!control->exclusive) {
            start(control);
            return 0;
        }
        // Exclusive: the others let go now, this one starts once their delay has passed.
        ImapExclusiveReset(control);
        control->exclusiveWait = true;
        control->lastActivityUs = imapNowUs();
        return 0;
    }
    // Reached when the key combination is not complete. The key-down section is not stopped: both
    // sections then advance in the same timer steps.
    if (control->active && !control->finished) {
        control->running[IMAP_SECTION_RELEASE] = true;
        control->mouseMoveBlocked = true;
    }
    return 0;
}

int ImapScriptHandleTimer(ImapScriptPrimitive* control, int elapsedMs, bool frameSignal)
{
    if (control->exclusiveWait) {
        // The step that ends the wait only starts the control; its first command runs in the next
        // one.
        if (imapExclusiveWaitDone(control)) {
            start(control);
            control->exclusiveWait = false;
            imapExclusiveTake(control);
        }
        return 0;
    }
    if (!control->active)
        return 0;
    control->lastActivityUs = imapNowUs();
    // Taps and swipes advance before any command runs. A swipe that reaches one of its points ends
    // the step for the whole control, later sections included.
    for (int s = 0; s < kImapScriptSections; ++s) {
        if (control->sectionState[s] == IMAP_SECTION_TAP_HELD)
            imapScriptTapStep(control, s);
        else if (control->sectionState[s] == IMAP_SECTION_SWIPING
            && imapScriptSwipeStep(control, s, elapsedMs))
            return 0;
    }
    // A frame signal runs commands only if a "wait frame" is pending, so signals do not speed up
    // other scripts.
    if (frameSignal) {
        if (control->frameWait != 2)
            return 0;
        control->frameWait = 1;
    }
    ImapScriptUpdate(control);
    return 0;
}

// Each flag is tested just before its section runs, so an abort in the key-down section already
// stops the mouse-move section in the same step.
void ImapScriptUpdate(ImapScriptPrimitive* control)
{
    if (control->running[IMAP_SECTION_KEYDOWN]) {
        if (control->cursor[IMAP_SECTION_KEYDOWN] < 0)
            control->cursor[IMAP_SECTION_KEYDOWN] = 0;
        ImapScriptUpdateEachSection(control, IMAP_SECTION_KEYDOWN);
        XLOGD("KeyDown %d", control->cursor[IMAP_SECTION_KEYDOWN]);
    }
    if (control->running[IMAP_SECTION_MOUSEMOVE]) {
        if (control->onMouseMoveIndex == -1) {
            control->running[IMAP_SECTION_MOUSEMOVE] = false;
        } else {
            // The section begins after its marker, at index 1 or higher, so 0 and -1 can only mean
            // a new start: with the marker at 4 the cursor becomes 5. The rewind in marker()
            // leaves it above 0 and does not set dtouchFresh again.
            if (control->cursor[IMAP_SECTION_MOUSEMOVE] <= 0) {
                control->dtouchFresh = true;
                control->cursor[IMAP_SECTION_MOUSEMOVE] = control->onMouseMoveIndex + 1;
            }
            ImapScriptUpdateEachSection(control, IMAP_SECTION_MOUSEMOVE);
            XLOGD("MouseMove %d", control->cursor[IMAP_SECTION_MOUSEMOVE]);
        }
    }
    if (control->running[IMAP_SECTION_RELEASE]) {
        if (control->onReleaseIndex == -1) {
            control->running[IMAP_SECTION_RELEASE] = false;
        } else {
            if (control->cursor[IMAP_SECTION_RELEASE] <= 0)
                control->cursor[IMAP_SECTION_RELEASE] = control->onReleaseIndex + 1;
            ImapScriptUpdateEachSection(control, IMAP_SECTION_RELEASE);
            XLOGD("KeyUp %d", control->cursor[IMAP_SECTION_RELEASE]);
        }
    }
}

void ImapScriptUpdateEachSection(ImapScriptPrimitive* control, int section)
{
    // The cursor stays where the budget ran out, so the next step resumes there.
    if (imapScriptRunSection(control, section, kImapScriptMaxStepCommands) == kImapScriptMaxStepCommands)
        XLOGW("Script section %d ran %d commands in one step: it goes on in the next", section,
            kImapScriptMaxStepCommands);
}

int imapScriptRunSection(ImapScriptPrimitive* control, int section, int budget)
{
    const NestingGuard nesting;
    if (nesting.tooDeep()) {
        XLOGW("Scripts nested %d deep: section %d waits for the next step", kImapScriptMaxNesting, section);
        return 0;
    }
    int ran = 0;
    while (ran < budget) {
        // Tested before each command because the previous one may have ended the run, through a
        // marker or an abort.
        if (!control->running[section])
            return ran;
        // Must come before the cast below, where -1 would become a huge index and look like the
        // end of the list.
        if (control->cursor[section] < 0)
            control->cursor[section] = 0;
        // Past the last command the run is over. The section's own flag is cleared first, so that
        // a key-down section ending here also drops active; if another section ends while key-down
        // still runs, the control stays active.
        if (size_t(control->cursor[section]) >= control->commands.size()) {
            control->cursor[section] = 0;
            control->running[section] = false;
            control->finished = true;
            if (!control->running[IMAP_SECTION_KEYDOWN])
                control->active = false;
            return ran;
        }
        ++ran;
        if (runCommand(control, section) == Flow::Stop)
            return ran;
    }
    return ran;
}

// Runs the release section without letting time pass: what it would wait for is stepped over, and
// the passes follow each other at once.
void completeReleaseSection(ImapScriptPrimitive* control)
{
    int& cursor = control->cursor[IMAP_SECTION_RELEASE];
    int budget = kImapScriptMaxReleaseCommands;
    for (int pass = 0; control->running[IMAP_SECTION_RELEASE]; ++pass) {
        if (control->onReleaseIndex == -1) {
            control->running[IMAP_SECTION_RELEASE] = false;
            return;
        }
        // A release section that loops for ever is cut off.
        if (pass == kImapScriptMaxReleasePasses || budget <= 0) {
            XLOGW("Release section still running after %d passes: stopped", pass);
            control->running[IMAP_SECTION_RELEASE] = false;
            return;
        }
        // Remembers where the pass began. A wait at 7 leaves the cursor at 7 and is stepped over
        // to 8, while a dtouch at 7 has already moved to 8 and is not stepped again.
        int b = cursor;
        if (b <= 0)
            cursor = b = control->onReleaseIndex + 1;
        // A run refused for nesting too deep returns 0 and uses no budget, so the pass limit is
        // needed as well.
        budget -= imapScriptRunSection(control, IMAP_SECTION_RELEASE, budget);
        XLOGD("KeyUp %d", cursor);
        // Step over what the section stopped at (a wait, a tap, a swipe, a marker).
        if (cursor != b + 1)
            ++cursor;
    }
}

void ImapScriptActivate(ImapPrimitive* primitive, bool on)
{
    XLOGD("Got %s activate %d\n", "ImapScriptActivate", int(on));
    if (on)
        return;
    auto* control = static_cast<ImapScriptPrimitive*>(primitive);
    ImapContext& ctx = imapCtx();
    for (const ImapKeyList* list : { &control->key.main, &control->key.alt1 }) {
        for (ImapKeyCode key : *list) {
            // The key is marked up in the shared context, which other controls see too, before its
            // release is handed to this script.
            ctx.pressedKeys[key] = false;
            ImapScriptHandleKey(control, key, false);
        }
    }
    // Has to come before the resets, which would clear the running flag the releases above have
    // just set.
    completeReleaseSection(control);
    for (int s = 0; s < kImapScriptSections; ++s)
        ImapScriptResetSection(control, s);
    control->active = false;
    // A start still waiting for exclusivity would otherwise begin after the switch-off.
    control->exclusiveWait = false;
}

// Unlike a switch-off this does not run the release section. The commands stay in the list; just
// their expression points are emptied.
void ImapScriptFreeCmds(ImapScriptPrimitive* control)
{
    for (int s = 0; s < kImapScriptSections; ++s)
        ImapScriptResetSection(control, s);
    control->active = false;
    for (ImapScriptCmd& cmd : control->commands) {
        for (auto& points : cmd.exprPoints)
            points.clear();
    }
}
