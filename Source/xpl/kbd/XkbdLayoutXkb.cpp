// The keyboard layout's text of a virtual key, on xkbcommon: the X server's keymap when a
// display is there, else the environment's layout names, or a fixed layout chosen for tests.
#include "xpl/kbd/Xkbd.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "xpl/Xlog.h"

// Finds the text a virtual key types by asking xkbcommon about a keymap and a keyboard state built
// for the question. A lookup picks the keymap in a fixed order (chosen by name, X server,
// environment), makes a state with only Num Lock on, then either searches for a letter or goes by
// US position through the evdev table. Everything hangs on one process-wide source. Both public
// functions hold its mutex from start to end, so the helpers use the source without locking it.
XLOG_MODULE(XLOG_MOD_XLIB);

namespace
{

// Drops one reference. A state holds its own reference on its keymap, so the two may be released
// in either order.
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapDeleter>;
using State = std::unique_ptr<xkb_state, StateDeleter>;

// What a dead key writes when it is typed on its own (its spacing form).
struct DeadKey {
    xkb_keysym_t sym;
    const char* text;
};
// clang-format off
constexpr DeadKey kDeadKeys[] = {
    { XKB_KEY_dead_grave, "`" }, { XKB_KEY_dead_acute, "\u00B4" }, { XKB_KEY_dead_circumflex, "^" },
    { XKB_KEY_dead_tilde, "~" }, { XKB_KEY_dead_macron, "\u00AF" }, { XKB_KEY_dead_breve, "\u02D8" },
    { XKB_KEY_dead_abovedot, "\u02D9" }, { XKB_KEY_dead_diaeresis, "\u00A8" },
    { XKB_KEY_dead_abovering, "\u02DA" }, { XKB_KEY_dead_doubleacute, "\u02DD" },
    { XKB_KEY_dead_caron, "\u02C7" }, { XKB_KEY_dead_cedilla, "\u00B8" }, { XKB_KEY_dead_ogonek, "\u02DB" },
    { XKB_KEY_dead_iota, "\u037A" },
};
// clang-format on

constexpr xkb_keycode_t kEvdevToXkb = 8;

// The layout source of the process. The X connection is opened once and kept.
struct LayoutSource {
    std::mutex mutex;
    xkb_context* context = nullptr;
    Keymap fixed; // a layout chosen by name
    Keymap environment; // the environment's names, compiled once
    xcb_connection_t* x11 = nullptr;
    int32_t x11Device = -1;
    // Set before the first attempt, so a missing display or a failed connection is not tried again
    // while the process lives.
    bool x11Tried = false;
};

LayoutSource& source()
{
    // Never deleted, so the mutex and the keymaps stay usable for code that runs during exit.
    static auto* s = new LayoutSource();
    return *s;
}

xkb_context* context(LayoutSource& s)
{
    if (!s.context)
        s.context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    return s.context;
}

Keymap compileNames(LayoutSource& s, const char* layout)
{
    xkb_context* ctx = context(s);
    if (!ctx)
        return nullptr;
    xkb_rule_names names = {};
    names.layout = layout;
    // A null layout passes no names at all, and xkbcommon then takes its defaults from the
    // environment. A named one sets rules and model too, so those do not vary with the host.
    if (layout) {
        names.rules = "evdev";
        names.model = "pc105";
    }
    return Keymap(xkb_keymap_new_from_names(ctx, layout ? &names : nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

bool connectX11(LayoutSource& s)
{
    if (s.x11Tried)
        return s.x11 != nullptr;
    s.x11Tried = true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return false;
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error check must come before any
    // use, and the failure path still has to disconnect.
    if (xcb_connection_has_error(conn)
        || !xkb_x11_setup_xkb_extension(conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        XLOGW("%s: no keyboard extension on display %s: using the environment's layout", __func__, display);
        xcb_disconnect(conn);
        return false;
    }
    s.x11 = conn;
    s.x11Device = xkb_x11_get_core_keyboard_device_id(conn);
    return s.x11Device >= 0;
}

// The keymap in use and the layout group the user is on.
struct Current {
    // Filled only for a keymap fetched from the X server. Otherwise keymap borrows from
    // LayoutSource and must not be used after its mutex is released.
    Keymap owned;
    xkb_keymap* keymap = nullptr;
    xkb_layout_index_t group = 0;
};

Current currentLayout(LayoutSource& s)
{
    Current current;
    // A fixed layout bypasses the X server and stays on group 0, its first layout.
    if (s.fixed) {
        current.keymap = s.fixed.get();
        return current;
    }
    if (connectX11(s)) {
        current.owned = Keymap(
            xkb_x11_keymap_new_from_device(context(s), s.x11, s.x11Device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (current.owned) {
            // The server's state is read only for its active group: with "us,de" and the second
            // layout active the group is 1. If the state cannot be read, group 0 is used with the
            // same keymap.
            State live(xkb_x11_state_new_from_device(current.owned.get(), s.x11, s.x11Device));
            if (live)
                current.group = xkb_state_serialize_layout(live.get(), XKB_STATE_LAYOUT_EFFECTIVE);
            current.keymap = current.owned.get();
            return current;
        }
    }
    // Reused once compiled, so later changes of the variables go unseen. A failed compile leaves
    // null here and is tried again at the next lookup.
    if (!s.environment)
        s.environment = compileNames(s, nullptr);
    current.keymap = s.environment.get();
    return current;
}

// A state of the group with no modifier held and Num Lock on.
State plainState(const Current& current)
{
    State state(xkb_state_new(current.keymap));
    if (!state)
        return state;
    xkb_mod_index_t num = xkb_keymap_mod_get_index(current.keymap, XKB_MOD_NAME_NUM);
    xkb_mod_mask_t locked = num == XKB_MOD_INVALID ? 0 : (1u << num);
    // Num Lock goes in as a locked modifier and the group as the locked layout. A Num Lock index
    // of 4 gives the mask 1 << 4 = 0x10; a keymap without that modifier gives 0.
    xkb_state_update_mask(state.get(), 0, 0, locked, 0, 0, current.group);
    return state;
}

// Letters follow the layout: a letter's virtual key is the key that types that letter.
bool layoutHasLetter(xkb_keymap* keymap, xkb_state* state, char letter)
{
    // The keysyms of a to z are consecutive, so 'q' is XKB_KEY_a + 16.
    xkb_keysym_t wanted = XKB_KEY_a + static_cast<xkb_keysym_t>(letter - 'a');
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); ++code)
        if (xkb_state_key_get_one_sym(state, code) == wanted)
            return true;
    return false;
}

std::string keyText(xkb_state* state, xkb_keycode_t code)
{
    xkb_keysym_t sym = xkb_state_key_get_one_sym(state, code);
    // Dead keys are looked up first because xkbcommon gives no text of its own for them.
    for (const DeadKey& dead : kDeadKeys)
        if (dead.sym == sym)
            return dead.text;
    char text[64] = {};
    xkb_state_key_get_utf8(state, code, text, sizeof text);
    return text;
}

} // namespace

std::string xkbdVirtualKeyLayoutText(uint32_t virtualKey)
{
    LayoutSource& s = source();
    std::lock_guard guard(s.mutex);
    Current current = currentLayout(s);
    if (!current.keymap)
        return "";
    State state = plainState(current);
    if (!state)
        return "";
    // A layout without the Latin letter, such as a Cyrillic one, falls through to the key's US
    // position: 'Q' (0x51) becomes evdev 16, keycode 24, and gives whatever that key types.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        char letter = static_cast<char>('a' + (virtualKey - 'A'));
        if (layoutHasLetter(current.keymap, state.get(), letter))
            return std::string(1, letter);
    }
    uint32_t evdev = xkbdVirtualKeyToEvdev(virtualKey);
    if (evdev == 0)
        return "";
    return keyText(state.get(), evdev + kEvdevToXkb);
}

int xkbdSelectLayout(const std::string& layout)
{
    LayoutSource& s = source();
    std::lock_guard guard(s.mutex);
    if (layout.empty()) {
        s.fixed.reset();
        return 0;
    }
    // Compiled before fixed is touched, so a failure leaves the layout in use as it was.
    Keymap keymap = compileNames(s, layout.c_str());
    if (!keymap) {
        XLOGE("%s: the layout '%s' does not compile", __func__, layout.c_str());
        return -1;
    }
    s.fixed = std::move(keymap);
    return 0;
}
