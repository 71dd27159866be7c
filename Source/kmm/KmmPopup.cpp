// The side bar's game-controls popup: its copy of the active configuration, scheme choice and
// mouse sensitivity, and its commit; and the pan hint shown when an app first appears.
#include <optional>

#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/model/KmmControls.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

struct PopupState {
    std::shared_ptr<KmmCfg> cfg;
    bool changed = false;
    bool hasPan = false;
    double sensitivityX = 1.0;
    double sensitivityY = 1.0;
    // What the user did in this popup, replayed onto a newer configuration at commit.
    std::optional<std::pair<double, double>> sensitivity;
};

PopupState& popup()
{
    static PopupState state;
    return state;
}

std::vector<KmmControlPan*> panControls(const KmmScheme& scheme)
{
    std::vector<KmmControlPan*> pans;
    for (KmmControl* control : scheme.GameControls)
        if (control->type == KMM_CONTROL_PAN)
            pans.push_back(static_cast<KmmControlPan*>(control));
    return pans;
}

void scan()
{
    PopupState& p = popup();
    p.changed = false;
    p.hasPan = false;
    if (!p.cfg || !p.cfg->selected)
        return;
    for (const KmmControlPan* pan : panControls(*p.cfg->selected)) {
        p.hasPan = true;
        p.sensitivityX = pan->sensitivity;
        p.sensitivityY = pan->sensitivity * pan->sensitivityRatioY;
    }
}

// Selects the scheme of that name (a user scheme wins over a built-in one of the same name);
// none selected when no name matches.
void selectByName(KmmCfg& cfg, const QString& name)
{
    std::shared_ptr<KmmScheme> chosen;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg.schemes) {
        if (scheme->Name != name) {
            scheme->Selected = false;
            continue;
        }
        if (chosen && scheme->BuiltIn)
            continue;
        if (chosen)
            chosen->Selected = false;
        scheme->Selected = true;
        chosen = scheme;
    }
    cfg.selected = chosen;
}

// The selected scheme's Pan controls take the sensitivity, in a user scheme (a built-in selected
// scheme is first copied into one of the same name). Whether any field changed.
bool applySensitivity(const std::shared_ptr<KmmCfg>& cfg, double x, double y)
{
    if (!cfg->selected)
        return false;
    if (cfg->selected->BuiltIn) {
        std::shared_ptr<KmmScheme> copy = kmmCloneScheme(*cfg->selected, cfg);
        copy->BuiltIn = false;
        cfg->selected->Selected = false;
        copy->Selected = true;
        cfg->schemes.push_back(copy);
        cfg->selected = copy;
    }
    const double ratio = x > 0 ? y / x : 0;
    bool changed = false;
    for (KmmControlPan* pan : panControls(*cfg->selected)) {
        if (pan->sensitivity == x && pan->sensitivityRatioY == ratio)
            continue;
        pan->sensitivity = x;
        pan->sensitivityRatioY = ratio;
        changed = true;
    }
    return changed;
}

// The copy as the configuration to activate: itself, or, when another configuration became active
// since the copy was taken, the newer one with this popup's choices applied.
std::shared_ptr<KmmCfg> commitTarget(const std::shared_ptr<KmmCfg>& copy)
{
    const uint64_t active = kmmGetActiveGeneration();
    if (copy->generation == active)
        return copy;
    std::shared_ptr<KmmCfg> newer = kmmCloneActiveCfg();
    if (!newer || newer->package != copy->package)
        return copy;
    XLOGI("%s: the controls changed meanwhile (generation %llu, now %llu): the popup's choices applied onto "
          "them",
        __func__, (unsigned long long)copy->generation, (unsigned long long)active);
    if (copy->selected) {
        for (const std::shared_ptr<KmmScheme>& scheme : newer->schemes)
            if (scheme->Name == copy->selected->Name) {
                selectByName(*newer, copy->selected->Name);
                break;
            }
    }
    if (const auto& s = popup().sensitivity)
        applySensitivity(newer, s->first, s->second);
    return newer;
}

// Saves and activates the popup's choices; a save that failed activates nothing (the game and
// the next start keep the file's controls) and its code is returned for the user to be told.
int commit()
{
    PopupState& p = popup();
    int err = 0;
    if (p.changed && p.cfg)
        err = kmmSetActiveCfg(commitTarget(p.cfg), true);
    if (err != 0)
        XLOGW("%s: the popup's choices were not saved, err = %d: the controls stay as stored", __func__, err);
    p.cfg.reset();
    p.sensitivity.reset();
    return err;
}

} // namespace

void kmmPopupStart()
{
    PopupState& p = popup();
    p.cfg = kmmCloneActiveCfg();
    p.sensitivity.reset();
    scan();
}

int kmmSetActiveScheme(const QString& name)
{
    PopupState& p = popup();
    if (!p.cfg)
        return 0;
    selectByName(*p.cfg, name);
    p.changed = true;
    // The selected sensitivity belongs to the scheme left behind.
    p.sensitivity.reset();
    const int err = commit();
    // What is active now: the choice when it was saved, else what the file still holds.
    p.cfg = kmmCloneActiveCfg();
    scan();
    return err;
}

void kmmSetMouseSensitivity(double x, double y)
{
    PopupState& p = popup();
    if (!p.cfg)
        return;
    p.sensitivity = { x, y };
    if (applySensitivity(p.cfg, x, y))
        p.changed = true;
}

int kmmPopupCommit()
{
    return commit();
}

bool kmmHasPanControl()
{
    return popup().hasPan;
}

double kmmPopupSensitivityX()
{
    return popup().sensitivityX;
}

double kmmPopupSensitivityY()
{
    return popup().sensitivityY;
}

std::shared_ptr<KmmCfg> kmmPopupCfg()
{
    return popup().cfg;
}

bool kmmGetPanControlHint(QString* out)
{
    QString keyText;
    {
        kmmLock();
        const std::shared_ptr<KmmCfg> cfg = kmmGetActiveCfg();
        const std::shared_ptr<KmmScheme> scheme = cfg ? cfg->selected : nullptr;
        const std::vector<KmmControlPan*> pans
            = scheme && scheme->Images.empty() ? panControls(*scheme) : std::vector<KmmControlPan*>();
        if (pans.empty()) {
            kmmUnlock();
            return false;
        }
        const bool gamepad = scheme->hasGamepadBindings && kmmGetGamepadControlsSelected(cfg->package);
        const KmmKeyPair& key = pans.front()->keyStartStop;
        keyText = key.size() > (gamepad ? 1u : 0u) ? key[gamepad ? 1 : 0] : QString();
        kmmUnlock();
    }
    // Display names come from GUI-thread tables: made after the lock, on the caller's (GUI) thread.
    if (!keyText.isEmpty() && out)
        *out = kmmGetKeyList(keyText);
    return true;
}
