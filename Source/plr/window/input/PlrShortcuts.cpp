// Keyboard shortcuts: parsing the combinations, matching key-downs, running the actions.
#include "plr/window/input/PlrShortcuts.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "conf/Conf.h"
#include "gr/Gr.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmBackend.h"
#include "mns/Mns.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrMainWindowCall.h"
#include "plr/window/PlrBackendCall.h"
#include "plr/window/PlrUi.h"
#include "plr/window/input/PlrCursor.h"
#include "ui/Ui.h"
#include "xpl/Xlog.h"
#include "xpl/kbd/Xkbd.h"

// Turns combination texts from the configuration into a list of entries, each holding a key index,
// four modifier flags and an action, and runs the action whose entry matches a key-down. The list
// is built by a rebuild, which empties it and parses one configuration string per shortcut;
// dispatch then walks it in order. Two flags steer dispatch: while matching is enabled the list is
// consulted, and only while it is disabled can editing mode record the pressed combination as
// text. Most actions are thin calls to the player backend, the main window or its sidebar.
XLOG_MODULE(XLOG_MOD_PLR);

namespace
{

// Indexes in the numbering of uiGetKeyIndex and uiGetKeyName. The parser and the editing mode both
// compare against them, so they must change together with the UI key table.
constexpr int kKeyShift = 5, kKeyCtrl = 6, kKeyAlt = 7, kKeyWin = 71;
constexpr int kKeyF = 50, kKeyO = 59, kKeyT = 64, kKeyZero = 35;

// GUI thread only.
std::vector<PlrShortcutEntry> g_list;
bool g_enabled = true;
bool g_editing = false;
std::string g_combo;

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

void backend(const char* slot)
{
    if (!plrCallBackend(slot))
        XLOGW("%s: the player backend did not take %s", "plrShortcutDispatch", slot);
}

void sidebar(const char* function)
{
    plrCallMainWindowChild("sidebar", function);
}

void mainWindow(const char* function)
{
    plrCallMainWindow(function);
}

// A shortcut that is the guest's input (its Back, Home and recent-apps keys, a shake) waits
// like every other input while a modal window over the player waits for its answer.
std::function<void()> guestInput(const char* name, std::function<void()> action)
{
    // The hold is asked at each press, not when the list is built. Dispatch still reports the key
    // as consumed when the action is skipped. Only the pointer to name is captured, so it must
    // outlive the list, as a string literal does.
    return [name, action = std::move(action)] {
        if (imapGuestInputHeld()) {
            XLOGI("Shortcut %s: not sent to the guest while a modal window is open", name);
            return;
        }
        action();
    };
}

void toggleGameControls()
{
    // The backend flips the state and returns the new one, which is passed on to the sidebar; if
    // the call cannot be made, the sidebar is left as it was.
    bool state = false;
    QObject* object = plrBackendObject();
    if (!object || !QMetaObject::invokeMethod(object, "toggleKeymappingState", Q_RETURN_ARG(bool, state)))
        return;
    plrCallMainWindowChild("sidebar", "fToggleGameControlsState", { state });
}

void toggleKeyOverlay()
{
    bool show = !confGetBool("wyr.key_controls_overlay_enabled");
    if (plrCtx().objects.kmmBackend) {
        // A non-zero result is shown to the user and ends the toggle here, so the sidebar does not
        // show a state that was not saved.
        if (const int err = kmmToggleOverlayVisibility(show, true); err != 0) {
            plrCallMainWindow("fTellNotSaved", { err });
            return;
        }
    }
    plrCallMainWindowChild("sidebar", "fToggleGameControlsVisibility", { show });
}

// The render library's own combinations: Ctrl+Alt+Shift with F, O or T.
bool renderLibraryCombination(int key)
{
    if (key != kKeyF && key != kKeyO && key != kKeyT)
        return false;
    GrApi* api = grGetApi();
    // Two conversions: UI key index to virtual key, then virtual key to scan code, which is what
    // the render library takes.
    unsigned scanCode = xkbdVirtualKeyToScanCode(uiKeyIndexToVirtualKey(unsigned(key)));
    if (api && api->sendKeyScanCode)
        api->sendKeyScanCode(scanCode);
    return true;
}

// Editing mode: the pressed combination as the settings page stores it.
void buildCombo(int key, bool ctrl, bool alt, bool shift, bool win)
{
    // Modifiers are listed in the fixed order Ctrl, Alt, Shift, Win. Ctrl and Shift with key 50
    // gives parts 6, 5 and then the names of 6, 5 and 50 joined by " + ".
    std::vector<int> parts;
    if (ctrl) {
        parts.push_back(kKeyCtrl);
        if (alt)
            parts.push_back(kKeyAlt);
        if (shift)
            parts.push_back(kKeyShift);
        if (win)
            parts.push_back(kKeyWin);
    } else if (alt) {
        parts.push_back(kKeyAlt);
        if (shift)
            parts.push_back(kKeyShift);
        if (win)
            parts.push_back(kKeyWin);
    } else if (shift) {
        parts.push_back(kKeyShift);
        if (win)
            parts.push_back(kKeyWin);
    } else {
        if (key == kKeyZero) {
            QString text = QCoreApplication::translate("PlrShortcuts", "Cannot use windows shortcuts");
            plrCallMainWindow("fShowSettingToast", { text });
            // Leaves the combination empty, since dispatch cleared it before calling.
            return;
        }
        // A key pressed without Ctrl, Alt or Shift gets Ctrl and Shift put in front of it.
        parts = { kKeyCtrl, kKeyShift };
    }
    for (int part : parts)
        g_combo += uiGetKeyName(unsigned(part)) + " + ";
    g_combo += uiGetKeyName(unsigned(key));
}

} // namespace

void plrShortcutInit()
{
    plrShortcutListReinit();
}

void plrShortcutAddToList(const std::string& key, std::function<void()> action)
{
    PlrShortcutEntry entry;
    entry.action = std::move(action);
    // Names may come in any order: three that look up to 6, 5 and 50 set ctrl, shift and key 50.
    // If several are not modifiers, the last one decides the key.
    for (const QString& part : QString::fromStdString(confGetString(key)).split('+', Qt::SkipEmptyParts)) {
        std::string name = trimmed(part.toStdString());
        if (name.empty())
            continue;
        int index = int(uiGetKeyIndex(name));
        switch (index) {
        case 0:
            XLOGW("%s: Unknown shortcut key name: %s", __func__, name.c_str());
            entry.key = 0;
            break;
        case kKeyShift:
            entry.shift = true;
            break;
        case kKeyCtrl:
            entry.ctrl = true;
            break;
        case kKeyAlt:
            entry.alt = true;
            break;
        case kKeyWin:
            entry.win = true;
            break;
        default:
            entry.key = index;
            break;
        }
    }
    // Added even when the text was empty or held an unknown name.
    g_list.push_back(std::move(entry));
}

void plrShortcutListReinit()
{
    // Invalidates references to the old entries. The order of the calls below matters: when two
    // shortcuts share a combination, dispatch runs the one added first.
    g_list.clear();
    auto add = [](const char* name, std::function<void()> action) {
        plrShortcutAddToList(std::string("wyr.shortcut.") + name, std::move(action));
    };
    add("decrease_volume", [] {
        plrOpenVolumePopup();
        backend("onVolumeDown");
    });
    add("enable_disable_game_controls", toggleGameControls);
    add("go_back", guestInput("go_back", [] { backend("onBackClicked"); }));
    add("go_home", guestInput("go_home", [] { backend("onHomeClicked"); }));
    add("increase_volume", [] {
        plrOpenVolumePopup();
        backend("onVolumeUp");
    });
    add("install_apk", [] { sidebar("fHandleInstallApkBtnClicked"); });
    add("mute_unmute", [] { sidebar("fRequestMuteUnmute"); });
    add("open_controls_editor", [] { sidebar("fOpenControlsEditorWindow"); });
    // Read only during a rebuild, so a change of this setting takes effect at the next one.
    if (confGetBool("wyr.feature.macros"))
        add("open_macro_recorder", [] { mainWindow("fOpenMacroManagerWindow"); });
    add("open_media_folder", [] {
        if (!plrCallBackend("openMediaFolder", QString()))
            XLOGW("%s: the player backend did not take %s", "plrShortcutDispatch", "openMediaFolder");
    });
    add("open_location_provider", [] { backend("openLocationProvider"); });
    add("open_mim", [] { backend("launchMultiInstanceManager"); });
    add("open_recent_apps", guestInput("open_recent_apps", [] { backend("onRecentAppsClicked"); }));
    add("open_settings", [] { mainWindow("fOpenSettingsWindow"); });
    add("open_sync_operations", [] { mainWindow("fOpenSyncOperationsWindow"); });
    add("play_pause_sync_operations", mnsSyncPauseResume);
    add("rotate", [] { backend("onRotateClicked"); });
    add("screen_translate", [] {
        // Checked at the press; in other states nothing opens, yet the key still counts as
        // consumed.
        if (plrGetState() == Ready)
            mainWindow("fOpenScreenTranslateWindow");
    });
    add("shake", guestInput("shake", [] { backend("shake"); }));
    add("show_hide_on_screen_controls", toggleKeyOverlay);
    add("take_screenshot", [] { sidebar("fHandleScreenshotBtnClicked"); });
    add("toggle_eco_mode", [] { plrEnableEcoMode(!plrCtx().gui.ecoModeEnabled); });
    add("toggle_fullscreen", [] { backend("onFullscreenClicked"); });
    add("toggle_mouse_cursor_lock", [] { backend("onLockMouseCursorClicked"); });
    add("trim_memory", [] { sidebar("fTrimMemoryClick"); });
}

const std::vector<PlrShortcutEntry>& plrShortcutList()
{
    return g_list;
}

void plrShortcutSetEnabled(bool enabled)
{
    g_enabled = enabled;
}

// Has no effect on dispatch while matching is enabled; that must be switched off as well for a
// combination to be recorded.
void plrShortcutSetEditingMode(bool editing)
{
    g_editing = editing;
}

std::string plrShortcutGetCombo()
{
    return g_combo;
}

bool plrShortcutDispatch(int key, bool ctrl, bool alt, bool shift, bool win)
{
    if (g_enabled) {
        for (const PlrShortcutEntry& entry : g_list) {
            // Modifiers must match exactly: an entry for Ctrl with key 50 does not fire while
            // Shift is held too.
            if (entry.key == key && entry.ctrl == ctrl && entry.alt == alt && entry.shift == shift
                && entry.win == win) {
                // A copy: the action may rebuild the list it came from.
                std::function<void()> action = entry.action;
                if (action)
                    action();
                return true;
            }
        }
        // Reached only when no entry matched, so a configured shortcut takes precedence over the
        // render library's own combination.
        return ctrl && alt && shift && renderLibraryCombination(key);
    }
    if (!g_editing)
        return false;
    // Cleared before the modifier test, so pressing a modifier alone leaves an empty text until
    // another key follows.
    g_combo.clear();
    if (key == kKeyShift || key == kKeyCtrl || key == kKeyAlt || key == kKeyWin)
        return false;
    buildCombo(key, ctrl, alt, shift, win);
    // Recording never consumes the key-down.
    return false;
}
