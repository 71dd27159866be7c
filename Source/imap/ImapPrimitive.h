// The primitive model: the type enumeration, the head every control record starts with, key
// fields, coordinate expressions, events, and the hooks through which the engine drives a type.
//
// A primitive is one control of the selected scheme. Its record is a class derived from
// ImapPrimitive; the engine (dispatch, timer, selection, state changes, exclusivity) calls the
// virtual hooks below with the engine lock held. A type overrides the hooks it has behaviour
// for; the defaults mean "not this type's business". Records are created, read and released
// only under the engine lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "imap/key/ImapKeys.h"
#include "imap/lang/ImapExpr.h"
#include "xpl/Xerr.h"

enum ImapPrimitiveType : int32_t {
    IMAP_PRIM_ALIAS = 0,
    IMAP_PRIM_TAP = 1,
    IMAP_PRIM_TAP_REPEAT = 2,
    IMAP_PRIM_SWIPE = 3,
    IMAP_PRIM_GENERIC_SWIPE = 4,
    IMAP_PRIM_SCROLL = 5,
    IMAP_PRIM_DPAD = 6,
    IMAP_PRIM_PAN = 7,
    IMAP_PRIM_PAN_AUTO_DISABLE = 8,
    IMAP_PRIM_ROTATE = 9,
    IMAP_PRIM_ZOOM = 10,
    IMAP_PRIM_MOUSE_ZOOM = 11,
    IMAP_PRIM_TILT = 12,
    IMAP_PRIM_MOBA_DPAD = 13,
    IMAP_PRIM_MOBA_SKILL = 14,
    IMAP_PRIM_RAW = 16,
    IMAP_PRIM_KEY_INPUT = 17,
    IMAP_PRIM_SEND_ORIGINAL_KEYS = 18,
    IMAP_PRIM_DONT_FORWARD_KEYS = 19,
    IMAP_PRIM_COMBO = 20,
    IMAP_PRIM_KEY_EVENT = 21,
    IMAP_PRIM_FREE_LOOK = 22,
    IMAP_PRIM_STATE = 23,
    IMAP_PRIM_SCRIPT = 24,
    IMAP_PRIM_EDGE_SCROLL = 25,
    IMAP_PRIM_CALLBACK = 26,
};

// The upper-case display name of a type; empty for 4, 11, 15, 25, 26 and unknown values.
const char* ImapGetPrimTypeName(int type);

using ImapKeyList = std::vector<ImapKeyCode>;

// A key setting: the main combination ("Key") and its alternative ("Key_alt1").
struct ImapKeyField {
    ImapKeyList main;
    ImapKeyList alt1;
};

struct ImapExprTreeDeleter {
    void operator()(ImapExprNode* tree) const { ImapFreeExprTree(tree); }
};
using ImapExprTree = std::unique_ptr<ImapExprNode, ImapExprTreeDeleter>;

// A coordinate expression ("XExpr") with its text and the tracked-image names it reads.
struct ImapCoordExpr {
    std::string text;
    ImapExprTree tree;
    std::vector<ImapExprVar> vars;
};

// One point of an event's "Points".
struct ImapPoint {
    double x = 0;
    double y = 0;
};

// One event of an event list (Raw "Events", KeyEvent "KeyDownEvents"/"KeyUpEvents").
struct ImapEvent {
    std::string eventType;
    int32_t timestamp = 0;
    double x = 0;
    double y = 0;
    int32_t delta = 0;
    std::string keyName;
    std::vector<ImapPoint> points;
    std::string msg;
    double ax = 0;
    double ay = 0;
    double az = 0;
};

// Stick and trigger values from the gamepad poller (or injected by macro playback).
struct ImapAnalog {
    int pad = 0;
    float leftTrigger = 0;
    float rightTrigger = 0;
    double leftX = 0;
    double leftY = 0;
    double rightX = 0;
    double rightY = 0;
    uint8_t rawLeftTrigger = 0;
    uint8_t rawRightTrigger = 0;
    int16_t rawLeftX = 0;
    int16_t rawLeftY = 0;
    int16_t rawRightX = 0;
    int16_t rawRightY = 0;
};

struct ImapControlPlacement;

// Which point of a placement record a coordinate pair fills.
enum ImapPlacementPoint : int {
    IMAP_PLACE_NONE = -1,
    IMAP_PLACE_POSITION = 0,
    IMAP_PLACE_LOOK_AROUND = 1,
    IMAP_PLACE_SHOOT = 2,
    IMAP_PLACE_CANCEL = 3,
};

// A coordinate pair that may follow a tracked image.
struct ImapCoordPair {
    double* x;
    double* y;
    const ImapCoordExpr* xExpr;
    const ImapCoordExpr* yExpr;
    ImapPlacementPoint point;
};

class ImapPrimitive;
using ImapActivateFn = void (*)(ImapPrimitive* primitive, bool active);
using ImapImageDetectFn = void (*)(ImapPrimitive* primitive, const char* const* names, int count);

class ImapPrimitive
{
public:
    explicit ImapPrimitive(ImapPrimitiveType primitiveType)
        : type(primitiveType)
    {
    }
    virtual ~ImapPrimitive() = default;
    ImapPrimitive(const ImapPrimitive&) = delete;
    ImapPrimitive& operator=(const ImapPrimitive&) = delete;

    ImapPrimitiveType type;
    bool enabled = false;
    bool inbuilt = false; // created by the inbuilt loader; selection leaves it alone
    bool builtin = false; // kept by an unload (no loader sets it)
    std::vector<std::string> tags;
    std::unordered_set<ImapKeyCode> keys; // every code of the main key fields
    std::unordered_set<ImapKeyCode> keysAlt1; // every code of the "_alt1" key fields
    ImapExprTree enableCondition;
    ImapExprTree startCondition;
    ImapActivateFn onActivate = nullptr;
    ImapImageDetectFn onImageDetect = nullptr;
    int32_t tweaks = 0;
    bool startConditionMet = false;
    bool exclusive = false;
    int32_t exclusiveDelayMs = 200;
    int64_t lastActivityUs = 0;

    // A key went down (pressed non-zero) or up: 22 when it is not this primitive's business,
    // any other value when the primitive consumed it.
    virtual int handleKey(ImapKeyCode code, int32_t pressed) { return XERR_INVAL; }
    // Mouse messages in render-window pixels; only offered when takesMouse().
    virtual bool takesMouse() const { return false; }
    virtual int handleMouse(int32_t message, int32_t x, int32_t y, int32_t wheel) { return 0; }
    // Stick and trigger values; only offered when takesGamepadAnalog().
    virtual bool takesGamepadAnalog() const { return false; }
    virtual int handleGamepadAnalog(const ImapAnalog& analog) { return XERR_INVAL; }
    // One timer step of elapsedMs (always 16).
    virtual void handleTimer(int32_t elapsedMs) { }
    // Whether the timer must keep ticking for it while it is enabled: a loaded control always,
    // a built-in one only while it moves or plays (then it overrides this).
    virtual bool needsTicks() const { return !inbuilt; }
    // Another exclusive primitive fired: end this one's touch.
    virtual void exclusiveReset() { }
    // The engine leaves the mapping state for off or pass-through.
    virtual void leaveMapping() { }
    // The gamepad turned into a mouse.
    virtual void resetGamepad() { }
    // imapEnable: the engine is switched off (held host input released) or on again.
    virtual void engineDisable() { }
    virtual void engineEnable() { }
    // Just before the record is released by an unload.
    virtual void unload() { }
    // Starts playing a recorded sequence from its first event (the orientation sequences).
    virtual void play() { }
    // A script's "entershoot" (17), "exitshoot" (18) or "toggleshoot" (19); a Pan acts on it.
    virtual void scriptShoot(int command) { }
    // The coordinate pairs control selection moves and reports, in placement order.
    virtual void coordPairs(std::vector<ImapCoordPair>& pairs) { }
    // Fills the type's extra placement fields (overlay flags) after the pairs were moved.
    virtual void completePlacement(ImapControlPlacement& placement) { }
};

using ImapPrimitivePtr = std::unique_ptr<ImapPrimitive>;
