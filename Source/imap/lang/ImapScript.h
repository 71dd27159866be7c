// The script language of Script controls: the keyword table, parsing a "Commands" array into
// commands, the Script primitive and its interpreter (three sections with their own cursors),
// and the commands that put touches, keys and text into the guest.
//
// Everything here runs with the engine lock held (configuration load, key and mouse dispatch,
// timer ticks); the command handlers take the recursive lock again themselves. Scripts come from
// key-mapping files and are hostile input: a line that could make the engine spin, read past a
// list or send what the guest cannot take is refused when it is parsed, and the interpreter
// bounds the commands it runs per section and tick.
#pragma once

#include <jansson.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "imap/ImapPrimitive.h"

// Keyword ids, in table order.
enum ImapScriptKeywordId : int {
    IMAP_SCRIPT_COMMENT = 0,
    IMAP_SCRIPT_KEYDOWN = 1,
    IMAP_SCRIPT_KEYDOWN2 = 2,
    IMAP_SCRIPT_KEYUP = 3,
    IMAP_SCRIPT_KEYUP2 = 4,
    IMAP_SCRIPT_MOUSEDOWN = 5,
    IMAP_SCRIPT_MOUSEUP = 6,
    IMAP_SCRIPT_MOUSEMOVE = 7,
    IMAP_SCRIPT_MOUSEWHEEL = 8,
    IMAP_SCRIPT_TOUCH = 9,
    IMAP_SCRIPT_TEXT = 10,
    IMAP_SCRIPT_WAIT = 11,
    IMAP_SCRIPT_TAP = 12,
    IMAP_SCRIPT_SWIPE = 13,
    IMAP_SCRIPT_LOOP = 14,
    IMAP_SCRIPT_LOOPEND = 15,
    IMAP_SCRIPT_ONRELEASE = 16,
    IMAP_SCRIPT_ENTERSHOOT = 17,
    IMAP_SCRIPT_EXITSHOOT = 18,
    IMAP_SCRIPT_TOGGLESHOOT = 19,
    IMAP_SCRIPT_ONMOUSEMOVE = 20,
    IMAP_SCRIPT_DTOUCH = 21,
    IMAP_SCRIPT_ABORT = 22,
};

// How a keyword's argument is read from the words of its line.
enum ImapScriptArgKind : int {
    IMAP_ARG_NONE_SET = 0,
    IMAP_ARG_INTEGER = 1,
    IMAP_ARG_KEY = 2,
    IMAP_ARG_WORD = 3,
    IMAP_ARG_POINT = 4,
    IMAP_ARG_POINTS = 5,
    IMAP_ARG_NONE = 6,
    IMAP_ARG_TRAILING_INTEGER = 7,
    IMAP_ARG_OPTIONAL_POINTS = 8,
    IMAP_ARG_EXPR_POINTS = 9,
    IMAP_ARG_OPTIONAL_WORD = 10,
};

struct ImapScriptKeyword {
    int id = 0;
    int argCount = 0;
    int kinds[2] = {};
};

// Sections of a script: the key-down part, the mouse-move part and the release part.
enum ImapScriptSection : int {
    IMAP_SECTION_KEYDOWN = 0,
    IMAP_SECTION_MOUSEMOVE = 1,
    IMAP_SECTION_RELEASE = 2,
};
constexpr int kImapScriptSections = 3;

// What a section is doing between timer steps.
enum ImapScriptSectionState : int {
    IMAP_SECTION_IDLE = 0,
    IMAP_SECTION_TAP_HELD = 1,
    IMAP_SECTION_SWIPING = 2,
    IMAP_SECTION_WAITING = 3,
};

// Limits that keep a hostile script from holding the engine lock or overrunning a record.
constexpr int kImapScriptMaxTouchPoints = 16;
// "s_" + text + "_e dl=0 en=0 cp=0" must fit the guest's 125-byte text record.
constexpr const char* kImapScriptTextPrefix = "s_";
constexpr const char* kImapScriptTextSuffix = "_e dl=0 en=0 cp=0";
constexpr size_t kImapScriptMaxText = 125 - 2 - 17;
// Commands one section runs in one timer step before it yields to the next step.
constexpr int kImapScriptMaxStepCommands = 1024;
// Passes and commands of a release section run to its end at once (deactivation).
constexpr int kImapScriptMaxReleasePasses = 256;
constexpr int kImapScriptMaxReleaseCommands = 4096;
// Script runs nested through keys one script sends to another.
constexpr int kImapScriptMaxNesting = 8;

struct ImapScriptPoint {
    double x = 0;
    double y = 0;
};

struct ImapScriptExprPoint {
    ImapExprTree x;
    ImapExprTree y;
};

// One parsed command line.
struct ImapScriptCmd {
    int id = 0;
    int argCount = 0;
    int kinds[2] = {};
    int intArgs[2] = {};
    std::string strArgs[2];
    ImapScriptPoint pointArgs[2];
    std::vector<ImapScriptPoint> points[2];
    std::vector<ImapScriptExprPoint> exprPoints[2];
    int loopPartner = 0; // "loopend": index of the first command of its loop's body
    int loopCounter = 0; // "loop": repetitions still to run
    int line = 0; // index of the line in the "Commands" array
};

// One of the 16 touch entries a script holds.
struct ImapScriptSlot {
    int32_t slot = -1;
    int32_t section = -1;
};

class ImapScriptPrimitive : public ImapPrimitive
{
public:
    ImapScriptPrimitive();
    ~ImapScriptPrimitive() override;

    ImapKeyField key;
    std::vector<ImapScriptCmd> commands;
    int32_t onMouseMoveIndex = -1;
    int32_t onReleaseIndex = -1;

    std::array<int32_t, kImapScriptSections> cursor { -1, -1, -1 };
    std::array<bool, kImapScriptSections> running {};
    std::array<int32_t, kImapScriptSections> sectionState {};
    std::array<int64_t, kImapScriptSections> stepStartUs {};
    bool active = false;
    bool finished = false;
    bool mouseMoveBlocked = true;
    bool exclusiveWait = false;
    int32_t frameWait = 0; // 2 a 'wait frame' is pending, 1 the frame signal came
    bool dtouchFresh = false;

    std::array<ImapScriptSlot, 16> slotTable {};
    std::array<std::vector<int32_t>, kImapScriptSections> heldTouches {};
    std::array<double, kImapScriptSections> swipeX { -1.0, -1.0, -1.0 };
    std::array<double, kImapScriptSections> swipeY { -1.0, -1.0, -1.0 };
    std::array<int32_t, kImapScriptSections> swipePoint {};
    int32_t segmentMs = 0;
    double segmentSpeed = 0;

    int handleKey(ImapKeyCode code, int32_t pressed) override;
    bool takesMouse() const override { return true; }
    int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) override;
    void handleTimer(int32_t elapsedMs) override;
    void exclusiveReset() override;
    void unload() override;
};

// ---- Parsing --------------------------------------------------------------------------------

// Builds the keyword table (also built on first use).
void ImapScriptInit();
// The entry of a lower-case keyword, or null.
const ImapScriptKeyword* imapScriptKeyword(const std::string& word);
// Parses the array into the control's commands: 0, or 22 with the failing line's index in
// *errorIndex (may be null). With validateOnly the control is not touched (may be null).
int ImapScriptLoadCmds(json_t* commands, ImapPrimitive* control, bool validateOnly, int* errorIndex);
// One line: 0 stored or ignored (empty, comment), -1 refused (logged).
int ImapScriptLoadCommand(json_t* line, ImapScriptPrimitive* control);
int imapScriptParseLine(const std::string& line, ImapScriptPrimitive* control);
std::vector<std::string> ImapScriptSplitLine(const std::string& line);
int ImapScriptAddToCmdList(
    const std::vector<std::string>& words, ImapScriptPrimitive* control, const ImapScriptKeyword& keyword);
// Tap defaults and loop links, and the refusal of endless loops that never yield: 0 or 22.
int ImapScriptFixupCmds(ImapScriptPrimitive* control, int* errorIndex);
void ImapScriptToLower(std::string& text);

// ---- Execution ------------------------------------------------------------------------------

// 22 when the key is none of the control's, else 0.
int ImapScriptHandleKey(ImapScriptPrimitive* control, ImapKeyCode key, bool pressed);
// The activation callback: switching off runs the release section to its end and lifts every
// touch the control holds.
void ImapScriptActivate(ImapPrimitive* control, bool on);
int ImapScriptHandleTimer(ImapScriptPrimitive* control, int elapsedMs, bool frameSignal);
void ImapScriptUpdate(ImapScriptPrimitive* control);
void ImapScriptUpdateEachSection(ImapScriptPrimitive* control, int section);
// Runs the section until it must wait or has run budget commands; returns the commands run.
int imapScriptRunSection(ImapScriptPrimitive* control, int section, int budget);
void completeReleaseSection(ImapScriptPrimitive* control);
// Stops the control and frees its expression trees (before the configuration is unloaded).
void ImapScriptFreeCmds(ImapScriptPrimitive* control);

// ---- Section steps and commands (the command at the section's cursor) -----------------------

// Cursor, state and swipe point to 0, running cleared, the section's touches lifted and sent;
// the mouse-move section also clears dtouchFresh and blocks mouse movement.
void ImapScriptResetSection(ImapScriptPrimitive* control, int section);
// The swipe's next segment: its speed from the segment's length and segmentMs. Returns it.
double ImapScriptNextSegment(ImapScriptPrimitive* control, int section);
// The swipe ends: swipe point 0, the section's first entry lifted, touches sent, state idle.
void ImapScriptEndSwipe(ImapScriptPrimitive* control, int section);
// "keydown"/"keyup" through the whole engine; "keydown2"/"keyup2" straight to the guest.
void ImapKeyHandleCmd(ImapScriptPrimitive* control, int section);
// "mousedown", "mouseup", "mousemove", "mousewheel".
void ImapMouseHandleCmd(ImapScriptPrimitive* control, int section);
void ImapTouchHandleCmd(ImapScriptPrimitive* control, int section);
void ImapTextHandleCmd(ImapScriptPrimitive* control, int section);
// Starts a tap or a swipe; the timer step continues them.
void ImapTapHandleCmd(ImapScriptPrimitive* control, int section);
void ImapSwipeHandleCmd(ImapScriptPrimitive* control, int section);
// Touches at the dtouch expressions over the mouse position x, y (percent of the window).
void ImapDTouchHandleCmd(ImapScriptPrimitive* control, int section);
// "entershoot", "exitshoot", "toggleshoot" on the first enabled Pan.
void ImapPanHandleCmd(ImapScriptPrimitive* control, int section);
// The timed parts: a held tap released once its time has passed; one swipe movement step
// (true when the swipe reached one of its points, which ends the timer step).
void imapScriptTapStep(ImapScriptPrimitive* control, int section);
bool imapScriptSwipeStep(ImapScriptPrimitive* control, int section, int elapsedMs);
