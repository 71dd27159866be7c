// The actions of a pressed rule popup button: settings changes, pages, downloads, graphics
// mode test, machine restart, app data, "do not show again", then a player restart or a launch.

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/Grm.h"
#include "grm/GrmConfKey.h"
#include "grm/GrmEditConf.h"
#include "grm/GrmSettings.h"
#include "grm/GrmSettingsEdit.h"
#include "grm/GrmState.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/XlogRefusals.h"
#include "xpl/Xstr.h"
#include "xpl/proc/Xproc.h"

XLOG_MODULE(XLOG_MOD_GRM);

namespace
{

// How long the graphics-mode test may run before the action gives up on it.
constexpr uint32_t kGlCheckTimeoutMs = 120000;

struct Outcome {
    bool restart = false;
    bool launch = false;
    bool notSaved = false; // a settings change failed to save: no restart would show it
    int notSavedErr = 0; // the first failed save's code: the user is told why
};

void noteNotSaved(Outcome& outcome, const GrmChange& change)
{
    if (change.kind != GrmChange::NotSaved)
        return;
    if (!outcome.notSaved)
        outcome.notSavedErr = change.err;
    outcome.notSaved = true;
}

// A settings action's change: saved or not, it asks for the restart that would show it.
void note(Outcome& outcome, const GrmChange& change)
{
    if (change.kind == GrmChange::None)
        return;
    outcome.restart = true;
    noteNotSaved(outcome, change);
}

using Dictionary = std::map<std::string, std::string>;

const std::string* find(const Dictionary& dictionary, const char* key)
{
    auto it = dictionary.find(key);
    return it == dictionary.end() ? nullptr : &it->second;
}

std::string valueOf(const Dictionary& dictionary, const char* key)
{
    const std::string* value = find(dictionary, key);
    return value ? *value : "";
}

std::string upToComma(const std::string& text)
{
    return text.substr(0, text.find(','));
}

bool parseI32(const std::string& text, int32_t& out)
{
    int64_t number = 0;
    if (!grmParseInteger(text, false, number))
        return false;
    out = static_cast<int32_t>(number);
    return true;
}

GrmPlayerServices services()
{
    GrmState& state = grmState();
    std::lock_guard lock(state.mutex);
    return state.services;
}

void notifyInstanceConfigChanged()
{
    if (auto notifyChanged = services().notifyInstanceConfigChanged)
        notifyChanged();
}

// An integer action on one instance property.
GrmChange setInstanceInteger(const std::string& text, const char* property, const char* failure,
    const std::string& ruleId, bool notify)
{
    int32_t value = 0;
    if (!parseI32(text, value)) {
        XLOGE_REFUSAL(failure, text.c_str(), ruleId.c_str());
        return { GrmChange::None };
    }
    if (!grmSettingAllowed(property, std::to_string(value), ruleId))
        return { GrmChange::None };
    GrmSettingsEdit edit;
    edit.setInstanceI32(property, value);
    GrmChange change = edit.commit("grmPerformAction", ruleId);
    if (notify && change.kind == GrmChange::Saved)
        notifyInstanceConfigChanged();
    return change;
}

GrmChange setCpuCores(const std::string& text, const std::string& ruleId)
{
    int32_t cores = 0;
    if (!parseI32(text, cores)) {
        XLOGE_REFUSAL("Could not set cores : %s for ruleId : %s", text.c_str(), ruleId.c_str());
        return { GrmChange::None };
    }
    return setInstanceInteger(std::to_string(std::min(cores, 8)), "cpus", "", ruleId, true);
}

GrmChange setResolution(const std::string& text, const std::string& ruleId)
{
    std::string pair = upToComma(text);
    size_t x = pair.find('x');
    std::string width = pair.substr(0, x);
    std::string height = x == std::string::npos ? "" : pair.substr(x + 1);
    int32_t w = 0, h = 0;
    if (!parseI32(width, w) || !parseI32(height, h)) {
        XLOGE_REFUSAL("Could not set height : %s and width : %s for ruleId : %s", height.c_str(),
            width.c_str(), ruleId.c_str());
        return { GrmChange::None };
    }
    // Both or neither: a window of one allowed side and one refused side cannot start.
    if (!grmSettingAllowed("fb_width", std::to_string(w), ruleId)
        || !grmSettingAllowed("fb_height", std::to_string(h), ruleId))
        return { GrmChange::None };
    GrmSettingsEdit edit;
    edit.setInstanceI32("fb_height", h);
    edit.setInstanceI32("fb_width", w);
    return edit.commit("grmPerformAction", ruleId);
}

GrmChange setFps(const std::string& text, const std::string& ruleId)
{
    int32_t fps = 0;
    if (!parseI32(text, fps)) {
        XLOGE_REFUSAL("Could not set fps : %s for ruleId : %s", text.c_str(), ruleId.c_str());
        return { GrmChange::None };
    }
    if (!grmSettingAllowed("max_fps", std::to_string(fps), ruleId))
        return { GrmChange::None };
    GrmSettingsEdit edit;
    if (fps >= 61) {
        edit.setInstanceBool("enable_high_fps", true);
        if (confGetInstanceBool("enable_vsync"))
            edit.setInstanceBool("enable_vsync", false);
    }
    edit.setInstanceI32("max_fps", fps);
    return edit.commit("grmPerformAction", ruleId);
}

// Tests the graphics mode with the sibling program, then stores it.
GrmChange switchGlMode(const std::string& text, const std::string& ruleId)
{
    std::string value = upToComma(text);
    size_t underscore = value.find('_');
    std::string engine = xstrToLower(value.substr(0, underscore));
    std::string renderer
        = xstrToLower(underscore == std::string::npos ? value : value.substr(underscore + 1));
    std::string rendererCode = xstrEqualsNoCase(renderer, "gl") ? "1" : "4";
    std::string engineCode = xstrEqualsNoCase(engine, "pga") ? "1" : "2";
    // Refused before the test program runs: only a mode the instance may store is tested.
    if (!grmSettingAllowed("graphics_engine", engine, ruleId)
        || !grmSettingAllowed("graphics_renderer", renderer, ruleId))
        return { GrmChange::None };
    XprocHandle process = nullptr;
    if (int error
        = xprocCreate(&process, { utlGetInstallDir() + "/ZQ-GLCheck.exe", rendererCode, engineCode });
        error != 0) {
        XLOGE("%s: xprocCreate failed for ZQ-GlCheck.exe: err %d", "grmPerformAction", error);
        return { GrmChange::None };
    }
    // The test is bounded: a hung test program must not freeze the window for good.
    if (xprocWaitTimeout(&process, kGlCheckTimeoutMs, nullptr) != 0) {
        XLOGE_REFUSAL("Cannot switch to glmode: %s for ruleId: %s", value.c_str(), ruleId.c_str());
        xplCloseHandle(&process);
        return { GrmChange::None };
    }
    GrmSettingsEdit edit;
    edit.setInstanceString("graphics_engine", engine);
    edit.setInstanceString("graphics_renderer", renderer);
    GrmChange change = edit.commit("grmPerformAction", ruleId);
    if (change.kind == GrmChange::Saved)
        notifyInstanceConfigChanged();
    return change;
}

// A text action on one instance property.
GrmChange setString(const char* property, const std::string& value, const std::string& ruleId)
{
    if (!grmSettingAllowed(property, value, ruleId))
        return { GrmChange::None };
    GrmSettingsEdit edit;
    edit.setInstanceString(property, value);
    return edit.commit("grmPerformAction", ruleId);
}

// The profile is stored before the guest is asked to take it; a restart the button asks for
// then starts with it. It asks for no restart of its own, but a profile the file did not take
// is not sent and stops the button's restart: the rule would find the old profile at every start.
// A profile the guest refuses is taken back out of the file by the player.
void setDeviceProfile(const std::string& profile, const std::string& ruleId, Outcome& outcome)
{
    const std::string former = confGetInstanceString("device_profile_code");
    GrmChange change = setString("device_profile_code", profile, ruleId);
    noteNotSaved(outcome, change);
    if (change.kind != GrmChange::Saved)
        return;
    const std::string carrier = confGetInstanceString("device_carrier_code");
    if (auto send = services().sendDeviceProfile)
        send(profile, carrier, former);
    else
        gcallSetDeviceProfileRpc(profile, carrier);
}

void restartMachine()
{
    auto confirm = services().confirmMachineRestart;
    if (!confirm) {
        XLOGW("%s: no way to ask the user; the computer is not restarted", __func__);
        return;
    }
    confirm([] {
        // Only the install directory's stand-in runs: this host is never restarted.
        int error = xprocCreate(nullptr, { utlGetInstallDir() + "/shutdown.exe", "-r", "-t", "0" });
        XLOGI("%s: asked for a computer restart: %d", "grmPerformAction", error);
    });
}

void openPage(const std::string& url)
{
    if (auto open = services().openUrl)
        open(url);
    else
        XLOGW("%s: no browser to open %s", __func__, url.c_str());
}

GrmChange ignoreRuleSet(const std::string& ruleId)
{
    std::list<std::string> ignored = confGetInstanceList("grm_ignored_rules");
    ignored.push_back(ruleId);
    GrmSettingsEdit edit;
    edit.setInstanceList("grm_ignored_rules", ignored);
    return edit.commit("grmPerformAction", ruleId);
}

// Says that a rule's settings were not saved: the user pressed its button and sees why
// nothing changed (err, the failure's code, says why).
void tellNotSaved(const std::string& ruleId, int err, bool restartDropped)
{
    XLOGE("%s: the changes of ruleId : %s were not saved%s; err = %d [%s]", "grmPerformAction",
        ruleId.c_str(), restartDropped ? "; the player is not restarted" : "", err,
        xerrToString(err).c_str());
    if (auto tell = services().tellNotSaved)
        tell(err);
    else
        XLOGW("%s: no way to tell the user", "grmPerformAction");
}

void downloadFile(const std::string& package, const GrmAction& action)
{
    std::string url = valueOf(action.dictionary, "url");
    cldGetUrlAsync(url, [package, url, action = &action](int status, const QByteArray& body) {
        grmOnActionFileDownloaded(package, url, action, status, body);
    });
}

// Carries out one action; what it asks of the end of the walk goes into outcome.
void perform(const std::string& package, const GrmAction& action, bool dontShowAgain,
    const std::string& ruleId, Outcome& outcome)
{
    const Dictionary& dictionary = action.dictionary;
    const std::string* value = find(dictionary, "actionValue");
    switch (action.type) {
    case GRM_ACTION_UPDATE_RAM:
        if (value)
            note(outcome,
                setInstanceInteger(*value, "ram", "Could not set RAM : %s for ruleId : %s", ruleId, true));
        break;
    case GRM_ACTION_USER_BROWSER:
        openPage(valueOf(dictionary, "click_action_value"));
        break;
    case GRM_ACTION_DOWNLOAD_FILE_AND_EXECUTE:
        if (find(dictionary, "url"))
            downloadFile(package, action);
        break;
    case GRM_ACTION_GL_MODE:
        if (value)
            note(outcome, switchGlMode(*value, ruleId));
        break;
    case GRM_ACTION_MEM_ALLOCATOR:
        if (value)
            note(outcome, setString("libc_mem_allocator", *value, ruleId));
        break;
    case GRM_ACTION_DEVICE_PROFILE:
        if (const std::string* code = find(dictionary, "pCode"))
            setDeviceProfile(upToComma(*code), ruleId, outcome);
        break;
    case GRM_ACTION_DPI:
        if (value)
            note(outcome,
                setInstanceInteger(*value, "dpi", "Could not set dpi : %s for ruleId : %s", ruleId, false));
        break;
    case GRM_ACTION_CPU_CORES:
        if (value)
            note(outcome, setCpuCores(*value, ruleId));
        break;
    case GRM_ACTION_RESOLUTION:
        if (value)
            note(outcome, setResolution(*value, ruleId));
        break;
    case GRM_ACTION_RESTART_PLAYER:
        outcome.restart = true;
        break;
    case GRM_ACTION_RESTART_MACHINE:
        restartMachine();
        break;
    case GRM_ACTION_FPS:
        if (value)
            note(outcome, setFps(*value, ruleId));
        break;
    case GRM_ACTION_EDIT_CONF:
        if (value || find(dictionary, "param"))
            note(outcome, grmEditConf(valueOf(dictionary, "param"), value ? *value : "", ruleId));
        break;
    case GRM_ACTION_CLEAR_APP_DATA:
        gcallClearAppDataRpc(package);
        break;
    case GRM_ACTION_CONTINUE_ANYWAY:
        // Not remembered is told, but the launch the user asked for goes ahead.
        if (dontShowAgain)
            noteNotSaved(outcome, ignoreRuleSet(ruleId));
        outcome.launch = true;
        break;
    default:
        outcome.launch = true;
        break;
    }
}

} // namespace

void grmPerformAction(const std::string& package, const std::list<std::unique_ptr<GrmAction>>& actions,
    bool dontShowAgain, const std::string& ruleId)
{
    Outcome outcome;
    {
        // A button of many refused actions logs a few of them and a count.
        const std::string what = "the actions of ruleId : " + ruleId;
        XlogRefusals refusals(kXlogModule, what.c_str());
        for (const auto& action : actions)
            perform(package, *action, dontShowAgain, ruleId, outcome);
    }
    if (outcome.notSaved)
        tellNotSaved(ruleId, outcome.notSavedErr, outcome.restart);
    // A restart after a failed save would bring the old values back, and a rule that fires at
    // every start would restart the player again and again.
    if (outcome.restart && outcome.notSaved)
        return;
    if (outcome.restart) {
        if (auto restart = services().restartPlayer)
            restart();
        else
            XLOGW("%s: no player to restart", __func__);
        return;
    }
    if (!outcome.launch)
        return;
    AppcAppInfo app;
    if (AppcInstance* cache = appcGetInstance())
        cache->getApp(package, app);
    gcallLaunchActivityRpc(package, app.activity);
}
