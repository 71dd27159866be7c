// The module's seams and their defaults.
#include "kmm/KmmSeams.h"

#include <atomic>

#include "xpl/Xlog.h"

// Keeps the replaceable functions through which the key-mapping module calls out. Setters store
// them, and the report and lookup functions call what is stored; with nothing set, a report does
// nothing and a key name comes back empty. The single pointers are atomic since setter and caller
// may be on different threads.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

std::atomic<void (*)()> g_editedHook { nullptr };
std::atomic<void (*)(const QString&)> g_gamepadComboHook { nullptr };
std::atomic<KmmKeyNameFn> g_keyNames { nullptr };

} // namespace

void kmmSetEditedHook(void (*hook)())
{
    g_editedHook = hook;
}

void kmmReportEdited()
{
    // Loaded once into a local, so the pointer tested is the one called even when a setter stores
    // null in between.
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

namespace
{
// Set once at start-up on the GUI thread (the player's bring-up); read there.
KmmPlayerWindowCalls g_playerWindowCalls;
} // namespace

void kmmSetPlayerWindowCalls(const KmmPlayerWindowCalls& calls)
{
    g_playerWindowCalls = calls;
}

const KmmPlayerWindowCalls& kmmPlayerWindowCalls()
{
    return g_playerWindowCalls;
}

void kmmTellInPlayerWindow(const QString& text)
{
    XLOGI("Told in the player window: %s", qUtf8Printable(text));
    if (g_playerWindowCalls.showToast)
        g_playerWindowCalls.showToast(text);
}
