// The property set: every property's type, default and guest flag, and what follows from them.
#include <gtest/gtest.h>

#include <span>

#include "ConfTestSupport.h"
#include "conf/Conf.h"
#include "conf/ConfState.h"

namespace
{

// One row of the property set as this test expects it. The rows are written out by hand and not
// taken from the code under test, so a property that is added, dropped or changed there fails here
// until its row follows.
struct ExpectedProp {
    // The bare name, as the directories use it. The row dpi stands behind keys such as
    // wyr.instance.Pie64.dpi, and locale behind wyr.locale.
    const char* name;
    int type; // 1 I32, 2 I64, 3 list, 4 bool, 5 string
    // Kept as text for every type, so 80 for a number and a comma-separated string for a list. An
    // empty default is not the same as zero: prefer_dedicated_gpu is a bool with an empty default,
    // while force_raw_mode has 0.
    const char* defaultValue;
    // Compared with guestHidden. Among the instance properties only grm_ignored_rules and
    // show_sidebar are hidden; among the globals all the shortcuts are.
    bool hidden;
};

// clang-format off
const ExpectedProp kGlobal[] = {
    { "tallowmers_account_id", 5, "", false },
    { "tallowmers_cdn_url", 5, "", false },
    { "tallowmers_cloud_url", 5, "", false },
    { "tallowmers_cloud_url2", 5, "", false },
    { "tallowmers_eb_url", 5, "", false },
    { "campaign_hash", 5, "", false },
    { "campaign_name", 5, "", true },
    { "country", 5, "", false },
    { "dns_server", 5, "", false },
    { "dns_server2", 5, "", false },
    { "enable_adb_access", 4, "0", false },
    { "enable_adb_remote_access", 4, "0", false },
    { "enable_discord_integration", 4, "1", true },
    { "enable_esc_fullscreen", 4, "1", false },
    { "enable_esc_mousecursor", 4, "1", false },
    { "enable_gamepad_detection", 4, "1", false },
    { "enable_image_detection", 4, "1", false },
    { "enable_mem_dedup", 4, "1", false },
    { "enable_native_gamepad", 1, "2", false },
    { "enable_navigationbar", 4, "0", false },
    { "enable_statusbar", 4, "1", false },
    { "feedback_popup_ignored_apps", 3, "", true },
    { "force_raw_mode", 4, "0", false },
    { "guid", 5, "", false },
    { "install_id", 5, "", false },
    { "installed_images", 3, "", false },
    { "key_controls_overlay_enabled", 4, "1", true },
    { "key_controls_overlay_opacity", 1, "80", true },
    { "locale", 5, "", false },
    { "log_levels", 5, "*:I", false },
    { "machine_id", 5, "", false },
    { "media_folder", 5, "", true },
    { "mem_opt_mode", 5, "0", false },
    { "mem_pcd_enabled", 4, "1", false },
    { "mem_pcd_pclimit", 1, "40", false },
    { "mem_pcr_enabled", 4, "0", false },
    { "mem_pcr_pclimit", 1, "96", false },
    { "mem_swap_enabled", 4, "0", false },
    { "mute_all_instances", 4, "0", false },
    { "next_vm_id", 1, "1", false },
    { "prefer_dedicated_gpu", 4, "", false },
    { "qt_renderer", 5, "", false },
    { "shared_folders", 3, "Documents,Pictures,InputMapper,WyrSharedFolder", false },
    { "show_qyv_launch_intro_popup", 4, "1", true },
    { "show_macro_delete_warning", 4, "1", true },
    { "show_raw_mode_warning", 4, "1", true },
    { "show_scheme_delete_warning", 4, "1", true },
    { "show_gamepad_detection_message", 4, "1", true },
    { "startup_macro", 5, "", false },
    { "version_machine_id", 5, "", false },
    { "create_desktop_shortcuts", 4, "1", true },
    { "custom_cursor_enabled", 4, "0", false },
    { "speaker_device", 5, "", false },
    { "microphone_device", 5, "", false },
    { "gamepad_editing_onboarding_done", 4, "0", true },
    { "feature.macros", 4, "", true },
    { "feature.rooting", 4, "0", true },
    { "discord_application_id", 2, "1171453915012817010", true },
    { "translate_token_salt", 5, "k7Qz2mWx9Rpa", true },
    { "mim.batch_operation_interval", 1, "2000", true },
    { "mim.instance_arrangement_layout", 5, "grid", true },
    { "mim.instance_sort_option", 5, "name", true },
    { "mim.instances_per_row", 1, "2", true },
    { "mim.max_fps", 1, "60", true },
    { "shortcut.decrease_volume", 5, "Ctrl + Shift + Down", true },
    { "shortcut.enable_disable_game_controls", 5, "Ctrl + Shift + F10", true },
    { "shortcut.go_back", 5, "Ctrl + Shift + 2", true },
    { "shortcut.go_home", 5, "Ctrl + Shift + 1", true },
    { "shortcut.increase_volume", 5, "Ctrl + Shift + Up", true },
    { "shortcut.install_apk", 5, "Ctrl + Shift + B", true },
    { "shortcut.mute_unmute", 5, "Ctrl + Shift + M", true },
    { "shortcut.open_controls_editor", 5, "Ctrl + Shift + A", true },
    { "shortcut.open_location_provider", 5, "Ctrl + Shift + K", true },
    { "shortcut.open_macro_recorder", 5, "Ctrl + Shift + 7", true },
    { "shortcut.open_media_folder", 5, "Ctrl + Shift + 6", true },
    { "shortcut.open_mim", 5, "Ctrl + Shift + 8", true },
    { "shortcut.open_recent_apps", 5, "Ctrl + Shift + 5", true },
    { "shortcut.open_settings", 5, "Ctrl + Shift + I", true },
    { "shortcut.open_sync_operations", 5, "Ctrl + Shift + 9", true },
    { "shortcut.play_pause_sync_operations", 5, "Ctrl + Shift + P", true },
    { "shortcut.rotate", 5, "Ctrl + Shift + 4", true },
    { "shortcut.screen_translate", 5, "Ctrl + Shift + L", true },
    { "shortcut.shake", 5, "Ctrl + Shift + 3", true },
    { "shortcut.show_hide_on_screen_controls", 5, "Ctrl + Shift + F6", true },
    { "shortcut.take_screenshot", 5, "Ctrl + Shift + S", true },
    { "shortcut.toggle_eco_mode", 5, "Ctrl + Shift + F", true },
    { "shortcut.toggle_fullscreen", 5, "F11", true },
    { "shortcut.toggle_mouse_cursor_lock", 5, "Ctrl + Shift + F8", true },
    { "shortcut.trim_memory", 5, "Ctrl + Shift + T", true },
    { "status.hypervisor", 5, "", false },
    { "status.imap_schema_version", 1, "", false },
    { "status.raw_mode", 4, "", false },
    { "status.ssse3_available", 4, "", false },
};
// clang-format on

// clang-format off
const ExpectedProp kInstance[] = {
    { "abi_list", 3, "", false },
    { "adb_port", 1, "5555", false },
    { "android_google_ad_id", 5, "", false },
    { "android_id", 5, "", false },
    { "astc_decoding_mode", 5, "software", false },
    { "boot_duration", 1, "-1", false },
    { "cpus", 1, "", false },
    { "device_carrier_code", 5, "", false },
    { "device_country_code", 5, "", false },
    { "device_profile_code", 5, "", false },
    { "display_name", 5, "Tallowmers", false },
    { "dpi", 1, "240", false },
    { "eco_mode_max_fps", 1, "5", false },
    { "enable_fps_display", 4, "0", false },
    { "enable_high_fps", 4, "0", false },
    { "enable_root_access", 4, "0", false },
    { "enable_vsync", 4, "0", false },
    { "fb_height", 1, "", false },
    { "fb_width", 1, "", false },
    { "gl_win_height", 1, "-1", false },
    { "gl_win_x", 1, "0", false },
    { "gl_win_y", 1, "0", false },
    { "gl_win_screen", 5, "", false },
    { "graphics_engine", 5, "", false },
    { "graphics_renderer", 5, "", false },
    { "grm_ignored_rules", 3, "", true },
    { "libc_mem_allocator", 5, "", false },
    { "max_fps", 1, "60", false },
    { "pin_to_top", 4, "0", false },
    { "ram", 1, "", false },
    { "show_sidebar", 4, "1", true },
    { "google_login_popup_shown", 4, "0", false },
    { "status.adb_port", 1, "", false },
    { "status.ip_gateway_addr", 5, "10.0.2.2", false },
    { "status.ip_guest_addr", 5, "10.0.2.15", false },
    { "status.ip_addr_prefix_len", 2, "24", false },
};
// clang-format on

void expectDirectory(const ConfDirectory& dir, std::span<const ExpectedProp> rows)
{
    // The size check and the lookups belong together. An extra property in the directory changes
    // the size, while one property swapped for another leaves the size alone and is caught by the
    // failing lookup.
    EXPECT_EQ(dir.size(), rows.size());
    for (const ExpectedProp& row : rows) {
        // Puts the property's name into the failure messages, which would otherwise point at the
        // same few lines for every row.
        SCOPED_TRACE(row.name);
        auto prop = dir.find(row.name);
        // Must be an ASSERT, because the lines below dereference the iterator. It leaves only this
        // helper: the remaining rows of this directory are skipped, but the caller goes on to the
        // next directory.
        ASSERT_NE(prop, dir.end());
        EXPECT_EQ(prop->second.type, row.type);
        EXPECT_EQ(prop->second.defaultValue, row.defaultValue);
        EXPECT_EQ(prop->second.guestHidden, row.hidden);
        // No property of the set is deprecated, which is why the load test has to define one
        // itself before it can try such a key.
        EXPECT_FALSE(prop->second.deprecated);
    }
}

TEST(ConfProps, DirectoriesHoldExactlyTheDefinedSet)
{
    ASSERT_EQ(confInit("", false), 0);
    ConfState& state = confState();
    // The directories are read straight from the shared state and not through a conf function, so
    // the test takes the mutex itself. It is taken after confInit and held to the end of the test,
    // and no conf function is called in between.
    std::lock_guard lock(state.mutex);
    // Globals and instance properties live in two separate directories, so each is compared with
    // its own table. A property moved from one to the other fails in both.
    expectDirectory(state.globalDir, kGlobal);
    expectDirectory(state.instanceDir, kInstance);
}

TEST(ConfProps, GlobalDefaultsAreTheStoredValuesBeforeALoad)
{
    // The check has to come before any file is loaded, because a load replaces the stored values
    // and a global missing from the file then reads empty instead of its default.
    ASSERT_EQ(confInit("", false), 0);
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    // Equal to the number of globals alone: before a load there is no instance, so no default of
    // an instance property may be stored.
    EXPECT_EQ(state.stored.size(), std::size(kGlobal));
    for (const ExpectedProp& row : kGlobal) {
        // The stored values are keyed by the full name, unlike the directories: log_levels in the
        // directory is wyr.log_levels here.
        auto value = state.stored.find(std::string("wyr.") + row.name);
        // A global with an empty default, such as country, must have an entry too, so a missing
        // entry is a failure and not the same as an empty value. The ASSERT also guards the
        // dereference below.
        ASSERT_NE(value, state.stored.end()) << row.name;
        // The stored form is text as well, so the opacity is compared as the string 80 and needs
        // no conversion.
        EXPECT_EQ(value->second.text, row.defaultValue) << row.name;
    }
}

TEST(ConfProps, PropertyTypeQuery)
{
    // The types come from the property definitions, so the query needs neither a loaded file nor a
    // current instance.
    ASSERT_EQ(confInit("", false), 0);
    const struct {
        const char* name;
        // With true the instance properties are searched first and the globals after them, so
        // locale and status.raw_mode are found although both are global. With false only the
        // globals are searched, and dpi gives 0.
        bool instanceFirst;
        // 0 means that no such property exists; the real types start at 1. The full key wyr.locale
        // gives 0 too, because the query takes the bare name.
        int type;
        // clang-format off
    } cases[] = {
        { "dpi", true, CONF_TYPE_I32 },
        { "dpi", false, 0 },
        { "locale", false, CONF_TYPE_STRING },
        { "locale", true, CONF_TYPE_STRING },
        { "max_fps", true, CONF_TYPE_I32 },
        { "status.ip_addr_prefix_len", true, CONF_TYPE_I64 },
        { "shared_folders", false, CONF_TYPE_LIST },
        { "status.raw_mode", true, CONF_TYPE_BOOL },
        { "", true, 0 },
        { "wyr.locale", false, 0 },
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(confGetPropType(c.name, c.instanceFirst), c.type) << c.name << " " << c.instanceFirst;
}

} // namespace
