// The actions of a pressed rule popup button: settings changes, pages, downloads, graphics
// mode test, machine restart, app data, "do not show again", then a player restart or a launch.
#include <QDir>
#include <QSaveFile>

#include "appc/Appc.h"
#include "cld/Cld.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "grm/Grm.h"
#include "grm/GrmConfKey.h"
#include "grm/GrmEditConf.h"
#include "grm/GrmSettings.h"
#include "grm/GrmState.h"
#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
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
};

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

// An integer action on one instance property: true when written and committed.
bool setInstanceInteger(const std::string& text, const char* property, const char* failure,
    const std::string& ruleId, bool notify)
{
    int32_t value = 0;
    if (!parseI32(text, value)) {
        XLOGE(failure, text.c_str(), ruleId.c_str());
        return false;
    }
    if (!grmSettingAllowed(property, std::to_string(value), ruleId))
        return false;
    confSetInstanceI32(property, value);
    confCommit();
    if (notify) {
        if (auto notifyChanged = services().notifyInstanceConfigChanged)
            notifyChanged();
    }
    return true;
}

bool setCpuCores(const std::string& text, const std::string& ruleId)
{
    int32_t cores = 0;
    if (!parseI32(text, cores)) {
        XLOGE("Could not set cores : %s for ruleId : %s", text.c_str(), ruleId.c_str());
        return false;
    }
    return setInstanceInteger(std::to_string(std::min(cores, 8)), "cpus", "", ruleId, true);
}

bool setResolution(const std::string& text, const std::string& ruleId)
{
    std::string pair = upToComma(text);
    size_t x = pair.find('x');
    std::string width = pair.substr(0, x);
    std::string height = x == std::string::npos ? "" : pair.substr(x + 1);
    int32_t w = 0, h = 0;
    if (!parseI32(width, w) || !parseI32(height, h)) {
        XLOGE("Could not set height : %s and width : %s for ruleId : %s", height.c_str(), width.c_str(),
            ruleId.c_str());
        return false;
    }
    // Both or neither: a window of one allowed side and one refused side cannot start.
    if (!grmSettingAllowed("fb_width", std::to_string(w), ruleId)
        || !grmSettingAllowed("fb_height", std::to_string(h), ruleId))
        return false;
    confSetInstanceI32("fb_height", h);
    confSetInstanceI32("fb_width", w);
    confCommit();
    return true;
}

bool setFps(const std::string& text, const std::string& ruleId)
{
    int32_t fps = 0;
    if (!parseI32(text, fps)) {
        XLOGE("Could not set fps : %s for ruleId : %s", text.c_str(), ruleId.c_str());
        return false;
    }
    if (!grmSettingAllowed("max_fps", std::to_string(fps), ruleId))
        return false;
    if (fps >= 61) {
        confSetInstanceBool("enable_high_fps", true);
        if (confGetInstanceBool("enable_vsync"))
            confSetInstanceBool("enable_vsync", false);
    }
    confSetInstanceI32("max_fps", fps);
    confCommit();
    return true;
}

// Tests the graphics mode with the sibling program, then stores it; true when switched.
bool switchGlMode(const std::string& text, const std::string& ruleId)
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
        return false;
    XprocHandle process = nullptr;
    if (int error
        = xprocCreate(&process, { utlGetInstallDir() + "/ZQ-GLCheck.exe", rendererCode, engineCode });
        error != 0) {
        XLOGE("%s: xprocCreate failed for ZQ-GlCheck.exe: err %d", "grmPerformAction", error);
        return false;
    }
    // The test is bounded: a hung test program must not freeze the window for good.
    if (xprocWaitTimeout(&process, kGlCheckTimeoutMs, nullptr) != 0) {
        XLOGE("Cannot switch to glmode: %s for ruleId: %s", value.c_str(), ruleId.c_str());
        xplCloseHandle(&process);
        return false;
    }
    confSetInstanceString("graphics_engine", engine);
    confSetInstanceString("graphics_renderer", renderer);
    confCommit();
    if (auto notifyChanged = services().notifyInstanceConfigChanged)
        notifyChanged();
    return true;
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

void ignoreRuleSet(const std::string& ruleId)
{
    std::list<std::string> ignored = confGetInstanceList("grm_ignored_rules");
    ignored.push_back(ruleId);
    confSetInstanceList("grm_ignored_rules", ignored);
    confCommit();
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
        if (value
            && setInstanceInteger(*value, "ram", "Could not set RAM : %s for ruleId : %s", ruleId, true))
            outcome.restart = true;
        break;
    case GRM_ACTION_USER_BROWSER:
        openPage(valueOf(dictionary, "click_action_value"));
        break;
    case GRM_ACTION_DOWNLOAD_FILE_AND_EXECUTE:
        if (find(dictionary, "url"))
            downloadFile(package, action);
        break;
    case GRM_ACTION_GL_MODE:
        if (value && switchGlMode(*value, ruleId))
            outcome.restart = true;
        break;
    case GRM_ACTION_MEM_ALLOCATOR:
        if (value && grmSettingAllowed("libc_mem_allocator", *value, ruleId)) {
            confSetInstanceString("libc_mem_allocator", *value);
            confCommit();
            outcome.restart = true;
        }
        break;
    case GRM_ACTION_DEVICE_PROFILE:
        if (const std::string* code = find(dictionary, "pCode")) {
            std::string profile = upToComma(*code);
            if (!grmSettingAllowed("device_profile_code", profile, ruleId))
                break;
            confSetInstanceString("device_profile_code", profile);
            gcallSetDeviceProfileRpc(profile, confGetInstanceString("device_carrier_code"));
        }
        break;
    case GRM_ACTION_DPI:
        if (value
            && setInstanceInteger(*value, "dpi", "Could not set dpi : %s for ruleId : %s", ruleId, false))
            outcome.restart = true;
        break;
    case GRM_ACTION_CPU_CORES:
        if (value && setCpuCores(*value, ruleId))
            outcome.restart = true;
        break;
    case GRM_ACTION_RESOLUTION:
        if (value && setResolution(*value, ruleId))
            outcome.restart = true;
        break;
    case GRM_ACTION_RESTART_PLAYER:
        outcome.restart = true;
        break;
    case GRM_ACTION_RESTART_MACHINE:
        restartMachine();
        break;
    case GRM_ACTION_FPS:
        if (value && setFps(*value, ruleId))
            outcome.restart = true;
        break;
    case GRM_ACTION_EDIT_CONF:
        if (value || find(dictionary, "param")) {
            if (grmEditConf(valueOf(dictionary, "param"), value ? *value : "", ruleId))
                outcome.restart = true;
        }
        break;
    case GRM_ACTION_CLEAR_APP_DATA:
        gcallClearAppDataRpc(package);
        break;
    case GRM_ACTION_CONTINUE_ANYWAY:
        if (dontShowAgain)
            ignoreRuleSet(ruleId);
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
    for (const auto& action : actions)
        perform(package, *action, dontShowAgain, ruleId, outcome);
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
