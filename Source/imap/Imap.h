// The input mapping engine's entry points: start and stop, the engine lock and state, host key
// and mouse input, configuration loading and the found-images callback.
//
// Results: 0, XERR_NOENT (2) when the engine is not initialised, XERR_INVAL (22) for invalid
// arguments (each function says where it differs). Every entry that touches the controls or the
// touch slots takes the engine's recursive lock; other subsystems may hold it (imapLock) around
// calls that must see a consistent engine. Lock order: the engine lock before the messaging
// device's locks and before image detection's lock. Guest input is sent with the engine lock
// held; the senders wait for the guest at most the messaging device's guest wait limit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InpService;

// ---- Limits -----------------------------------------------------------------------------

// The version of the key-mapping file format the engine writes and asks the cloud for, and the
// oldest "MetaData"."ParserVersion" it reads.
constexpr int kImapParserVersion = 17;
constexpr int kImapMinParserVersion = 14;
// Configuration files larger than this are refused before parsing.
constexpr long kImapMaxCfgBytes = 8L << 20;

// The engine's states (imapSetState, imapGetState).
enum ImapState : int {
    IMAP_STATE_OFF = 1, // keys only tracked
    IMAP_STATE_MAPPING = 2,
    IMAP_STATE_TEXT = 3, // the guest edits text: keys go to it as they are
    IMAP_STATE_PASS_THROUGH = 4,
};

// The mouse messages of imapHandleMouse and imapHandleEventMouse (the host's window message
// numbers; the X buttons use the small numbers of the raw button flags).
enum ImapMouseMessage : int {
    IMAP_MOUSE_X1_UP = 1,
    IMAP_MOUSE_X1_DOWN = 2,
    IMAP_MOUSE_X2_UP = 3,
    IMAP_MOUSE_X2_DOWN = 4,
    IMAP_MOUSE_MOVE = 512,
    IMAP_MOUSE_LEFT_DOWN = 513,
    IMAP_MOUSE_LEFT_UP = 514,
    IMAP_MOUSE_RIGHT_DOWN = 516,
    IMAP_MOUSE_RIGHT_UP = 517,
    IMAP_MOUSE_MIDDLE_DOWN = 519,
    IMAP_MOUSE_MIDDLE_UP = 520,
    IMAP_MOUSE_WHEEL = 522,
};

// ---- Start, stop, lock ------------------------------------------------------------------

// Initialises the engine for the guest display and the GL (render) window rectangle,
// publishes the parser version and starts the 16 ms timer thread. 0. The engine sends the
// guest's input records through input until imapLibFini (null: it sends none); its owner keeps
// it that long.
int imapLibInit(
    InpService* input, int guestWidth, int guestHeight, int glX, int glY, int glWidth, int glHeight);
// Stops the timer thread (joins it), unloads the configuration and returns the context to its
// constructed state. The player calls it at exit; tests between cases. Not with imapLock held
// (the timer thread may be waiting for it).
void imapLibFini();
void imapLock();
void imapUnlock();
// One timer tick (what the timer thread runs every 16 ms), for tests and tools.
void imapTimerTick();

// ---- State ------------------------------------------------------------------------------

// One of ImapState; other values are refused.
void imapSetState(int state);
int imapGetState();
// imapLibInit has run and imapLibFini not since (takes the engine lock; a caller that acts on
// the answer holds it around both).
bool imapIsInitialized();
// Off: remembers the state, releases held keys and host input, state 1. On: restores it.
void imapEnable(bool on);
// A modal window stands over the game (hold) or is gone. Holding lets go of held keys, lifts
// every touch the guest holds (the buttons count as released) and pauses the mapping as
// imapEnable(false) does; until the hold ends no record reaches the guest, whatever sends it
// (host input, macro playback, mirrored input, gamepads, the timer's controls), and neither
// imapEnable(true) nor imapSetState turns the mapping on (a state asked for meanwhile is the one
// imapEnable(true) restores). The end sends the touches as they stand then; the mapping stays
// paused until imapEnable(true). Any thread.
void imapHoldGuestInput(bool hold);
bool imapGuestInputHeld();
// The state imapEnable(true) restores; -1 none.
void imapSetResumeState(int state);
// Guest orientation 0-3; -1 before init, 22 above 3.
int imapHandleOrientation(int orientation);
// The render window's rectangle in pixels; -1 before init.
int imapSetGlWindowParams(int x, int y, int width, int height);
void imapEnableScrollOnEdge(bool on);
// Sends IME text to the guest; 2 before init.
int imapHandleImeText(const std::string& text);
// Presses and releases the key "Shake".
void imapShake();
// 0 mapped gamepad, 1 native: tells the guest for pads 0-3.
int ImapSetGamepadMode(int mode);
void imapEnableGamepadDetection(bool on);
// Macro playback injects a gamepad state (pad slot 3).
void imapSetGamepadState(uint32_t packetNumber, uint16_t buttons, uint8_t leftTrigger, uint8_t rightTrigger,
    int16_t leftX, int16_t leftY, int16_t rightX, int16_t rightY);
void imapSetGamepadButtonForward(bool on);

// ---- Input ------------------------------------------------------------------------------

// A key code went down (pressed non-zero) or up. 2 before init, else 0.
int imapHandleKey(int code, int pressed);
// A mouse message (ImapMouseMessage) at render-window pixels. 2 before init.
int imapHandleMouse(int message, int x, int y, int wheel);
// A mouse event of an automatic source 0-3 (1: instance synchronisation) in percent of the
// guest display; 22 for another source.
int imapHandleEventMouse(int source, int message, float x, float y, int wheel);

// The raw mouse record the input window hands on while raw input is on.
struct ImapRawMouse {
    uint32_t headerType = 0; // 0 mouse
    uint16_t flags = 0; // 0 relative motion
    uint16_t buttonFlags = 0;
    uint16_t buttonData = 0; // the wheel delta with button flag 0x400
    uint32_t rawButtons = 0;
    int32_t lastX = 0;
    int32_t lastY = 0;
    uint32_t extraInformation = 0;
};
// 2 before init, -1 for a null record, else 0.
int imapHandleRawInput(const ImapRawMouse* record);

// ---- Configuration ----------------------------------------------------------------------

// Loads the package's key-mapping file (user file first, then the default one) and adds the
// inbuilt controls. 0, -1 when no usable file exists, 22 for a file the engine refuses.
int imapLoadCfg(const std::string& package);
// imapLoadCfg, result ignored; the key-mapping layer calls it when a configuration changes.
int imapReloadCfg(const std::string& package);
// Releases held keys, every control and image; called with the lock held.
int imapUnloadCfg();
// Checks a Script control's command text ({"Commands": [...]}) without loading it: 0, or 22
// with *failed 1 and the failing line in *errorIndex when a line is wrong (*failed 0 when the
// text itself is not such an object).
int imapValidateScriptCommands(const char* text, int* errorIndex, int* failed);
// Image detection's callback with the ids of the images it sees in the current frame.
void imapSetTags(void* context, const char* const* tags, int count);

// ---- Key overlay ------------------------------------------------------------------------

// One loaded control as the key overlay shows it; -1.0 marks a point not computed.
struct ImapControlPlacement {
    uint8_t selected = 0;
    double x = 0;
    double y = 0;
    double lookAroundX = 0;
    double lookAroundY = 0;
    double shootX = 0;
    double shootY = 0;
    double cancelX = 0;
    double cancelY = 0;
    uint8_t shootShown = 0;
    uint8_t lookAroundShown = 0;
    uint8_t cancelShown = 0;
};
// The placements of the loaded controls, one per control in loading order (empty when nothing
// is loaded). With imapLock held; valid until it is released.
const std::vector<ImapControlPlacement>& imapControlPlacements();
