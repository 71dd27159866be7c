// The property set: every global and per-instance property of tallowmers.conf.
#include "conf/ConfState.h"

namespace
{

// Holds the two tables that define every property, global and per instance, and feeds them into
// the store's directories. confDefineAllProps walks the tables once, while confInit prepares a
// freshly cleared record, and passes each row to confDefineProp or confDefineInstanceProp. A
// global row gets a stored default at once, while an instance row is only a template until
// confSeedInstance copies it for a named instance. The tables are constant, so a property is added
// or changed by editing a row. confIsRunTimeStatus stands apart from them and classifies a
// property by its name alone.
struct ConfPropRow {
    // The name carries no prefix and may contain dots: confSplitKey ends the instance name at the
    // first dot and keeps the rest, so "wyr.instance.A1.status.adb_port" still gives
    // "status.adb_port". Names must be unique within a table, because a later row with the same
    // name replaces the earlier one in the directory. A global name must not begin with
    // "instance.", or its key would be read as an instance key.
    const char* name;
    // Getters and typed setters must ask for exactly this type; a mismatch is logged and fatal. Go
    // by this column and not by the name: "enable_native_gamepad" is CONF_TYPE_I32 with default
    // "2", so reading it as a bool would stop the program.
    int type;
    // The default is kept as text whatever the type, and an empty one is still a real value: the
    // key exists and reads as "". It must not be null, since a std::string is built from it.
    // Defaults are stored without passing through confCheckEntry, so a row must itself respect the
    // ban on line breaks and the line length limit.
    const char* defaultValue;
    // Changing this to false puts the name under the 31-character limit below, which leaves 27
    // characters after "wyr.". "status.imap_schema_version" has 26 and fits with a key of 30,
    // while "shortcut.open_sync_operations" has 29, would need 33, and so has to stay hidden. The
    // flag plays no part in the type and deprecation checks of getters and setters.
    bool guestHidden;
};

// Every property that is not hidden has a guest key ("wyr." + name) of at most 31 characters.
// clang-format off
constexpr ConfPropRow kGlobalProps[] = {
    { "tallowmers_account_id", CONF_TYPE_STRING, "", false },
    { "tallowmers_cdn_url", CONF_TYPE_STRING, "", false },
    { "tallowmers_cloud_url", CONF_TYPE_STRING, "", false },
    { "tallowmers_cloud_url2", CONF_TYPE_STRING, "", false },
    { "tallowmers_eb_url", CONF_TYPE_STRING, "", false },
    { "campaign_hash", CONF_TYPE_STRING, "", false },
    { "campaign_name", CONF_TYPE_STRING, "", true },
    { "country", CONF_TYPE_STRING, "", false },
    { "dns_server", CONF_TYPE_STRING, "", false },
    { "dns_server2", CONF_TYPE_STRING, "", false },
    { "enable_adb_access", CONF_TYPE_BOOL, "0", false },
    { "enable_adb_remote_access", CONF_TYPE_BOOL, "0", false },
    { "enable_discord_integration", CONF_TYPE_BOOL, "1", true },
    { "enable_esc_fullscreen", CONF_TYPE_BOOL, "1", false },
    { "enable_esc_mousecursor", CONF_TYPE_BOOL, "1", false },
    { "enable_gamepad_detection", CONF_TYPE_BOOL, "1", false },
    { "enable_image_detection", CONF_TYPE_BOOL, "1", false },
    { "enable_mem_dedup", CONF_TYPE_BOOL, "1", false },
    { "enable_native_gamepad", CONF_TYPE_I32, "2", false },
    { "enable_navigationbar", CONF_TYPE_BOOL, "0", false },
    { "enable_statusbar", CONF_TYPE_BOOL, "1", false },
    { "feedback_popup_ignored_apps", CONF_TYPE_LIST, "", true },
    { "force_raw_mode", CONF_TYPE_BOOL, "0", false },
    { "guid", CONF_TYPE_STRING, "", false },
    { "install_id", CONF_TYPE_STRING, "", false },
    { "installed_images", CONF_TYPE_LIST, "", false },
    { "key_controls_overlay_enabled", CONF_TYPE_BOOL, "1", true },
    { "key_controls_overlay_opacity", CONF_TYPE_I32, "80", true },
    { "locale", CONF_TYPE_STRING, "", false },
    { "log_levels", CONF_TYPE_STRING, "*:I", false },
    { "machine_id", CONF_TYPE_STRING, "", false },
    { "media_folder", CONF_TYPE_STRING, "", true },
    { "mem_opt_mode", CONF_TYPE_STRING, "0", false },
    { "mem_pcd_enabled", CONF_TYPE_BOOL, "1", false },
    { "mem_pcd_pclimit", CONF_TYPE_I32, "40", false },
    { "mem_pcr_enabled", CONF_TYPE_BOOL, "0", false },
    { "mem_pcr_pclimit", CONF_TYPE_I32, "96", false },
    { "mem_swap_enabled", CONF_TYPE_BOOL, "0", false },
    { "mute_all_instances", CONF_TYPE_BOOL, "0", false },
    { "next_vm_id", CONF_TYPE_I32, "1", false },
    { "prefer_dedicated_gpu", CONF_TYPE_BOOL, "", false },
    { "qt_renderer", CONF_TYPE_STRING, "", false },
    { "shared_folders", CONF_TYPE_LIST, "Documents,Pictures,InputMapper,WyrSharedFolder", false },
    { "show_qyv_launch_intro_popup", CONF_TYPE_BOOL, "1", true },
    { "show_macro_delete_warning", CONF_TYPE_BOOL, "1", true },
    { "show_raw_mode_warning", CONF_TYPE_BOOL, "1", true },
    { "show_scheme_delete_warning", CONF_TYPE_BOOL, "1", true },
    { "show_gamepad_detection_message", CONF_TYPE_BOOL, "1", true },
    { "startup_macro", CONF_TYPE_STRING, "", false },
    { "version_machine_id", CONF_TYPE_STRING, "", false },
    { "create_desktop_shortcuts", CONF_TYPE_BOOL, "1", true },
    { "custom_cursor_enabled", CONF_TYPE_BOOL, "0", false },
    { "speaker_device", CONF_TYPE_STRING, "", false },
    { "microphone_device", CONF_TYPE_STRING, "", false },
    { "gamepad_editing_onboarding_done", CONF_TYPE_BOOL, "0", true },
    { "feature.macros", CONF_TYPE_BOOL, "", true },
    { "feature.rooting", CONF_TYPE_BOOL, "0", true },
    { "discord_application_id", CONF_TYPE_I64, "1171453915012817010", true },
    { "translate_token_salt", CONF_TYPE_STRING, "k7Qz2mWx9Rpa", true },
    { "mim.batch_operation_interval", CONF_TYPE_I32, "2000", true },
    { "mim.instance_arrangement_layout", CONF_TYPE_STRING, "grid", true },
    { "mim.instance_sort_option", CONF_TYPE_STRING, "name", true },
    { "mim.instances_per_row", CONF_TYPE_I32, "2", true },
    { "mim.max_fps", CONF_TYPE_I32, "60", true },
    { "shortcut.decrease_volume", CONF_TYPE_STRING, "Ctrl + Shift + Down", true },
    { "shortcut.enable_disable_game_controls", CONF_TYPE_STRING, "Ctrl + Shift + F10", true },
    { "shortcut.go_back", CONF_TYPE_STRING, "Ctrl + Shift + 2", true },
    { "shortcut.go_home", CONF_TYPE_STRING, "Ctrl + Shift + 1", true },
    { "shortcut.increase_volume", CONF_TYPE_STRING, "Ctrl + Shift + Up", true },
    { "shortcut.install_apk", CONF_TYPE_STRING, "Ctrl + Shift + B", true },
    { "shortcut.mute_unmute", CONF_TYPE_STRING, "Ctrl + Shift + M", true },
    { "shortcut.open_controls_editor", CONF_TYPE_STRING, "Ctrl + Shift + A", true },
    { "shortcut.open_location_provider", CONF_TYPE_STRING, "Ctrl + Shift + K", true },
    { "shortcut.open_macro_recorder", CONF_TYPE_STRING, "Ctrl + Shift + 7", true },
    { "shortcut.open_media_folder", CONF_TYPE_STRING, "Ctrl + Shift + 6", true },
    { "shortcut.open_mim", CONF_TYPE_STRING, "Ctrl + Shift + 8", true },
    { "shortcut.open_recent_apps", CONF_TYPE_STRING, "Ctrl + Shift + 5", true },
    { "shortcut.open_settings", CONF_TYPE_STRING, "Ctrl + Shift + I", true },
    { "shortcut.open_sync_operations", CONF_TYPE_STRING, "Ctrl + Shift + 9", true },
    { "shortcut.play_pause_sync_operations", CONF_TYPE_STRING, "Ctrl + Shift + P", true },
    { "shortcut.rotate", CONF_TYPE_STRING, "Ctrl + Shift + 4", true },
    { "shortcut.screen_translate", CONF_TYPE_STRING, "Ctrl + Shift + L", true },
    { "shortcut.shake", CONF_TYPE_STRING, "Ctrl + Shift + 3", true },
    { "shortcut.show_hide_on_screen_controls", CONF_TYPE_STRING, "Ctrl + Shift + F6", true },
    { "shortcut.take_screenshot", CONF_TYPE_STRING, "Ctrl + Shift + S", true },
    { "shortcut.toggle_eco_mode", CONF_TYPE_STRING, "Ctrl + Shift + F", true },
    { "shortcut.toggle_fullscreen", CONF_TYPE_STRING, "F11", true },
    { "shortcut.toggle_mouse_cursor_lock", CONF_TYPE_STRING, "Ctrl + Shift + F8", true },
    { "shortcut.trim_memory", CONF_TYPE_STRING, "Ctrl + Shift + T", true },
    { "status.hypervisor", CONF_TYPE_STRING, "", false },
    { "status.imap_schema_version", CONF_TYPE_I32, "", false },
    { "status.raw_mode", CONF_TYPE_BOOL, "", false },
    { "status.ssse3_available", CONF_TYPE_BOOL, "", false },
};
// clang-format on

// clang-format off
constexpr ConfPropRow kInstanceProps[] = {
    { "abi_list", CONF_TYPE_LIST, "", false },
    { "adb_port", CONF_TYPE_I32, "5555", false },
    { "android_google_ad_id", CONF_TYPE_STRING, "", false },
    { "android_id", CONF_TYPE_STRING, "", false },
    { "astc_decoding_mode", CONF_TYPE_STRING, "software", false },
    { "boot_duration", CONF_TYPE_I32, "-1", false },
    { "cpus", CONF_TYPE_I32, "", false },
    { "device_carrier_code", CONF_TYPE_STRING, "", false },
    { "device_country_code", CONF_TYPE_STRING, "", false },
    { "device_profile_code", CONF_TYPE_STRING, "", false },
    { "display_name", CONF_TYPE_STRING, "Tallowmers", false },
    { "dpi", CONF_TYPE_I32, "240", false },
    { "eco_mode_max_fps", CONF_TYPE_I32, "5", false },
    { "enable_fps_display", CONF_TYPE_BOOL, "0", false },
    { "enable_high_fps", CONF_TYPE_BOOL, "0", false },
    { "enable_root_access", CONF_TYPE_BOOL, "0", false },
    { "enable_vsync", CONF_TYPE_BOOL, "0", false },
    { "fb_height", CONF_TYPE_I32, "", false },
    { "fb_width", CONF_TYPE_I32, "", false },
    { "gl_win_height", CONF_TYPE_I32, "-1", false },
    { "gl_win_x", CONF_TYPE_I32, "0", false },
    { "gl_win_y", CONF_TYPE_I32, "0", false },
    { "gl_win_screen", CONF_TYPE_STRING, "", false },
    { "graphics_engine", CONF_TYPE_STRING, "", false },
    { "graphics_renderer", CONF_TYPE_STRING, "", false },
    { "grm_ignored_rules", CONF_TYPE_LIST, "", true },
    { "libc_mem_allocator", CONF_TYPE_STRING, "", false },
    { "max_fps", CONF_TYPE_I32, "60", false },
    { "pin_to_top", CONF_TYPE_BOOL, "0", false },
    { "ram", CONF_TYPE_I32, "", false },
    { "show_sidebar", CONF_TYPE_BOOL, "1", true },
    { "google_login_popup_shown", CONF_TYPE_BOOL, "0", false },
    { "status.adb_port", CONF_TYPE_I32, "", false },
    { "status.ip_gateway_addr", CONF_TYPE_STRING, "10.0.2.2", false },
    { "status.ip_guest_addr", CONF_TYPE_STRING, "10.0.2.15", false },
    { "status.ip_addr_prefix_len", CONF_TYPE_I64, "24", false },
};
// clang-format on

} // namespace

// Expects the bare property name, such as the name part that confSplitKey returns. A full key
// never matches: "status.raw_mode" gives true, but "wyr.status.raw_mode" gives false.
bool confIsRunTimeStatus(std::string_view name)
{
    // The dot belongs to the prefix, so "status.adb_port" matches while the configured "adb_port"
    // does not. A new "status." row in either table is covered without a change here.
    // "dns_server2" lacks the prefix and has to be named; it is compared whole, so "dns_server"
    // stays an ordinary setting.
    return name.starts_with("status.") || name == "dns_server2";
}

// Has to run before the file is loaded: confDefineProp overwrites the stored value with the
// default, so a later run would replace loaded values. The caller already holds both store
// mutexes, which the define functions lock again; this works because they are recursive.
void confDefineAllProps()
{
    // Each row is readable as soon as it is defined: "enable_statusbar" becomes the stored key
    // "wyr.enable_statusbar" with the text "1". The last argument marks a property as deprecated,
    // which no row in these tables is.
    for (const ConfPropRow& row : kGlobalProps)
        confDefineProp(row.name, row.type, row.defaultValue, row.guestHidden, false);
    // These rows enter only the directory, because no instance is known yet and so there is no
    // full key to store. Once an instance "A1" is seeded, the "dpi" row becomes
    // "wyr.instance.A1.dpi" with the text "240".
    for (const ConfPropRow& row : kInstanceProps)
        confDefineInstanceProp(row.name, row.type, row.defaultValue, row.guestHidden, false);
}
