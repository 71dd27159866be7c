// Key names and key codes of the input mapping engine: the one table of 250 names, the gamepad
// label and OEM tables, and the small parsers and lookups over key names.
//
// Key codes (ImapKeyCode): 8-226 keyboard keys (the Windows virtual-key codes), 257-261 mouse
// buttons, 262 "Shake", 263/264 the wheel, 266 + 24 * pad + control for the gamepad controls
// of pads 0-3. Every table here is constant and built before main: any thread may read it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

using ImapKeyCode = int32_t;

constexpr ImapKeyCode kImapKeyMouseLButton = 257;
constexpr ImapKeyCode kImapKeyMouseMButton = 258;
constexpr ImapKeyCode kImapKeyMouseRButton = 259;
constexpr ImapKeyCode kImapKeyMouseXButton1 = 260;
constexpr ImapKeyCode kImapKeyMouseXButton2 = 261;
constexpr ImapKeyCode kImapKeyShake = 262;
constexpr ImapKeyCode kImapKeyWheelUp = 263;
constexpr ImapKeyCode kImapKeyWheelDown = 264;
constexpr ImapKeyCode kImapKeyGamepadFirst = 266;
constexpr ImapKeyCode kImapKeyGamepadLast = 361;
constexpr int kImapGamepadControls = 24;

inline bool imapIsGamepadKey(ImapKeyCode code)
{
    return code >= kImapKeyGamepadFirst && code <= kImapKeyGamepadLast;
}

// 0 and the code of the name (compared without regard to ASCII case, otherwise exactly: no
// trimming, no suffix stripping); 22 (out unchanged) for a name not in the table.
int ImapKeyNameToCode(const char* name, int* code);
// 0 and the alphabetically first name (ignoring case) of the code; -1 and an empty name when
// no name has the code.
int ImapKeyCodeToName(int code, std::string& name);
// The number of names in the table (250).
int imapKeyNameCount();
// The table entry at index (0 .. count - 1) in case-insensitive name order.
void imapKeyNameAt(int index, const char** name, int* code);

// Short display labels of the gamepad controls by exact name (no pad suffix); the stick labels
// are translated (context "QObject") when the table is first read.
const std::unordered_map<std::string, std::string>& ImapGamepadLabelTable();
// OEM key name -> virtual-key code, exact names.
const std::unordered_map<std::string, int>& ImapOemKeyTable();

// Splits a key combination at "+", blanks, tabs and line feeds and appends each name's code;
// 0, or 22 at the first token that is not a key name (earlier codes stay appended).
int ImapParseKeyList(const std::string& text, std::vector<ImapKeyCode>& codes);
// "LeftStick" 1, "RightStick" 5, "LeftTrigger" 9, "RightTrigger" 13 (case ignored) plus an
// optional ".pad" (0-3): 0 and the index; 22 (out unchanged) for anything else.
int ImapParseAnalogName(const char* name, int* index);
// Cuts ".n" off a gamepad name and reads n into pad; a name without "." stays as it is.
void ImapSplitPadSuffix(std::string& name, int* pad);
// The Linux input button code of a gamepad control named without pad suffix; 0, or 22.
int ImapGamepadKeyToNative(const char* name, int* code);
// The host input flags that release a mouse button; other codes leave both outputs unchanged.
void ImapMouseButtonToInputFlags(ImapKeyCode code, uint32_t* flags, uint32_t* mouseData);
// "A"-"Z", "0"-"9", "Num0"-"Num9", "Oem1"-"Oem3", "Oem4"-"Oem8", "Mul"-"Add", "Sub"-"Div", "Space".
bool ImapIsCharacterKey(ImapKeyCode code);
// Exactly one of Ctrl and Alt is held and the code is a character key.
bool ImapIsShortcutCharKey(ImapKeyCode code, bool ctrlHeld, bool altHeld);

// Host input flags of a mouse-button release (the SendInput shape).
constexpr uint32_t kImapMouseLeftUp = 0x0004;
constexpr uint32_t kImapMouseRightUp = 0x0010;
constexpr uint32_t kImapMouseMiddleUp = 0x0040;
constexpr uint32_t kImapMouseXUp = 0x0100;
constexpr uint32_t kImapXButton1 = 1;
constexpr uint32_t kImapXButton2 = 2;
