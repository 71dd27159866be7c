// The engine's one context and its recursive lock.
//
// The context is created before main and never destroyed; imapLibInit gives it its working
// values and imapLibFini returns it to its constructed state. Every field is guarded by the
// engine lock (imapLock), except `state`, which imapGetState reads without it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "imap/Imap.h"
#include "imap/ImapPrimitive.h"
#include "imgd/ImgdImage.h"

struct InpService;

constexpr int kImapTouchSlots = 16;
constexpr int32_t kImapLifted = 0x7FFFFFFF;
constexpr int32_t kImapTouchMax = 0x7FFF;

// The engine's recursive lock. The last release by a thread tells the timer thread, while it
// sleeps, to look whether the change made under the lock needs ticks (a key went down, a control
// was loaded, a wheel started a scroll), so an idle engine wakes nobody.
class ImapEngineLock
{
public:
    void lock();
    bool try_lock();
    void unlock();

private:
    std::recursive_mutex mutex_;
};

struct ImapTouchPoint {
    int32_t x = kImapLifted;
    int32_t y = kImapLifted;
};

struct ImapFoundPosition {
    double x = 0;
    double y = 0;
};

// The XInput-shaped gamepad state (16 bytes).
struct ImapGamepadState {
    uint32_t packetNumber = 0;
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t leftX = 0;
    int16_t leftY = 0;
    int16_t rightX = 0;
    int16_t rightY = 0;
};
static_assert(sizeof(ImapGamepadState) == 16);

struct ImapCurvePoint {
    double x = 0;
    double y = 0;
    double slope = 0;
    double intercept = 0;
};

struct ImapContext {
    int32_t initialized = 0;
    // Where guest input goes (imapLibInit); null: nowhere. Sends are made under the engine lock.
    InpService* input = nullptr;
    // A modal window stands over the game (imapHoldGuestInput): nothing goes to the guest.
    // Written under the engine lock, read by the senders and by other modules on any thread.
    std::atomic<bool> guestInputHeld { false };
    std::atomic<int32_t> state { 0 };
    int32_t guestWidth = 0;
    int32_t guestHeight = 0;
    int32_t orientation = 0;
    int32_t gamepadMode = 0; // 0 mapped, 1 native
    int32_t requestedGamepadMode = 0;
    std::vector<ImapPrimitivePtr> primitives;
    std::vector<ImgdImage*> images; // owned; the array is handed to image detection
    std::string package;
    bool imageDetectionOff = false;
    std::map<ImapKeyCode, bool> pressedKeys;
    std::array<ImapTouchPoint, kImapTouchSlots> touchPoints {};
    bool touchDirty = false;
    ImapEngineLock lock;
    bool mouseTouch = false;
    int32_t mouseTouchSlot = 0;
    int64_t lastMouseMoveUs = 0; // last left-button move sent (the 8 ms filter)
    std::array<int32_t, 4> sourceTouchSlots { -1, -1, -1, -1 };
    std::array<bool, 9> dpadReleased {}; // per stick analog index 1-8: back at rest
    std::array<int64_t, 9> dpadReleaseTime {};
    int32_t glX = 0;
    int32_t glY = 0;
    int32_t glWidth = 0;
    int32_t glHeight = 0;
    bool mouseAcceleration = false;
    ImapPrimitive* mobaSkillCapture = nullptr;
    ImapPrimitive* mobaDpadCapture = nullptr; // the MOBADpad whose walk runs
    int64_t mobaLastSkillTime = 0; // start of the last skill without "AutoAttack"
    bool gamepadMouse = false;
    ImapGamepadState injectedGamepadState {};
    std::map<std::string, ImapFoundPosition> activeTags;
    std::vector<ImapCurvePoint> inflectionPoints;
    std::vector<std::string> alwaysForwardKeys;
    std::set<ImapKeyCode> extendedKeys;
    double mouseX = 0;
    double mouseY = 0;
    bool leftDown = false;
    bool middleDown = false;
    bool rightDown = false;
    std::atomic<bool> scrollOnEdge { false };
    int32_t freeLookState = 0;
    bool brawlFlag = false;
    bool freeFireFlag = false;
    bool foxNextFlag = false;
    std::atomic<int32_t> resumeState { -1 };
    std::map<int32_t, int32_t> rawButtonMessages;
    int32_t pointerX = 0;
    int32_t pointerY = 0;
    bool gamepadForward = false;
    std::map<ImapKeyCode, std::vector<ImapKeyCode>> keyPairs;
    std::map<std::string, ImapFoundPosition> foundImages;
    std::set<std::string> exprImageNames;
    std::unordered_map<std::string, ImgdImage*> imagesById;
    std::set<ImapPrimitive*> exclusiveActive;
    std::array<ImapPrimitive*, 2> orientationSequences {};
    std::vector<ImapControlPlacement> placements;
    // Overrides of the inbuilt primitives by the loaded file, and the MouseZoom gesture flag.
    bool zoomOverride = false;
    bool mouseZoomOverride = false;
    bool scrollOverride = false;
    bool mouseZoomActive = false;
    std::vector<int32_t> pointTouchSlots;
    // Key statistics, reset by ImapDumpKeyStats.
    int32_t keyPresses = 0;
    int32_t keyPressesConsumed = 0;
    int32_t keyPressesForwarded = 0;
    int32_t nativeGamepadUsed = 0;
    std::map<std::string, int32_t> keyPressCounts;
    // Gamepads (ImapGamepad*): detection is also read by the enumeration thread.
    bool gamepadInitialized = false;
    std::atomic<bool> gamepadDetection { false };
    std::atomic<bool> gamepadEnumPending { false };
    std::array<ImapGamepadState, 4> padStates {};
    std::array<bool, 4> padConnected {};
    int64_t gamepadMouseSince = 0;
    bool gamepadMouseMoving = false;
};

// The context (created on first use, before main, never destroyed).
ImapContext& imapCtx();

// Where a record for the guest goes now: null while guest input is held or before init. Every
// sender of input records asks here, engine lock held.
InpService* imapGuestInput();

// Holds the engine lock for a scope.
using ImapLockGuard = std::lock_guard<ImapEngineLock>;
