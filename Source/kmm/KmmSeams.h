// What the key-mapping module takes from outside and tests replace: the editor's hooks, the
// UI module's key names.
//
// Setters are for start-up and tests; null restores the default. The hooks are called on the
// thread of the change that triggers them.
#pragma once

#include <QString>

#include <string>

// After every property write of a control that counts as an edit (the editor's
// kmmEditorMarkEdited). Default: nothing.
void kmmSetEditedHook(void (*hook)());
void kmmReportEdited();
// The held gamepad buttons' combination while the editor listens (the editor's
// kmmEditorAssignGamepadKey; engine thread). Default: nothing.
void kmmSetGamepadComboHook(void (*hook)(const QString& combo));
void kmmReportGamepadCombo(const QString& combo);

// The canonical name of a UI key index (the UI module's uiGetKeyName). Default: no names.
using KmmKeyNameFn = std::string (*)(int keyIndex);
void kmmSetKeyNameSource(KmmKeyNameFn source);
std::string kmmKeyName(int keyIndex);

// The player window's calls the editor's window placement makes (the front end's plrShowNormal
// and plrSetMainWindowGeometry), and its toast, where what ends after the editor closed or the
// popup's choice are told (the window's fShowToast). Default: none, the placement then only
// computes and logs, and a message is only logged.
struct KmmPlayerWindowCalls {
    bool (*showNormal)() = nullptr;
    void (*setGeometry)(int x, int y, int width, int height) = nullptr;
    void (*showToast)(const QString& text) = nullptr;
};
void kmmSetPlayerWindowCalls(const KmmPlayerWindowCalls& calls);
const KmmPlayerWindowCalls& kmmPlayerWindowCalls();
// Tells text in the player window's toast (GUI thread), and logs it.
void kmmTellInPlayerWindow(const QString& text);
