// The module's seams and their defaults.
#include "kmm/KmmSeams.h"

#include <atomic>

namespace
{

std::atomic<void (*)()> g_editedHook { nullptr };
std::atomic<void (*)(const QString&)> g_gamepadComboHook { nullptr };
std::atomic<KmmKeyNameFn> g_keyNames { nullptr };
std::atomic<KmmKeyTextFn> g_keyText { nullptr };

struct KeyText {
    int virtualKey;
    const char* text;
};

// The OEM keys of a US layout without Shift. Oem8 has no character there; Oem102 (the key
// beside the left Shift on 102-key keyboards) gives the backslash.
constexpr KeyText kUsKeyTexts[] = {
    { 186, ";" },
    { 187, "=" },
    { 188, "," },
    { 189, "-" },
    { 190, "." },
    { 191, "/" },
    { 192, "`" },
    { 219, "[" },
    { 220, "\\" },
    { 221, "]" },
    { 222, "'" },
    { 223, "" },
    { 226, "\\" },
};

} // namespace

void kmmSetEditedHook(void (*hook)())
{
    g_editedHook = hook;
}

void kmmReportEdited()
{
    if (void (*hook)() = g_editedHook.load())
        hook();
}

void kmmSetGamepadComboHook(void (*hook)(const QString& combo))
{
    g_gamepadComboHook = hook;
}

void kmmReportGamepadCombo(const QString& combo)
{
    if (void (*hook)(const QString&) = g_gamepadComboHook.load())
        hook(combo);
}

void kmmSetKeyNameSource(KmmKeyNameFn source)
{
    g_keyNames = source;
}

std::string kmmKeyName(int keyIndex)
{
    KmmKeyNameFn source = g_keyNames.load();
    return source ? source(keyIndex) : std::string();
}

void kmmSetKeyTextSource(KmmKeyTextFn source)
{
    g_keyText = source;
}

std::string kmmKeyText(int virtualKey)
{
    KmmKeyTextFn source = g_keyText.load();
    return source ? source(virtualKey) : kmmUsKeyText(virtualKey);
}

std::string kmmUsKeyText(int virtualKey)
{
    for (const KeyText& key : kUsKeyTexts) {
        if (key.virtualKey == virtualKey)
            return key.text;
    }
    return {};
}
