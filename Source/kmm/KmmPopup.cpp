// The side bar's game-controls popup: its copy of the active configuration, scheme choice and
// mouse sensitivity, and its commit; and the pan hint shown when an app first appears.
#include <QCoreApplication>

#include <algorithm>
#include <optional>

#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/model/KmmControls.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// What the user chose in a popup, stored in its turn onto whatever is active then: the scheme
// of that name selected, and the sensitivity when the user set one.
struct PopupChoice {
    std::string package;
    QString scheme;
    std::optional<std::pair<double, double>> sensitivity;
};

struct PopupState {
    // The popup's copy: what it shows.
    std::shared_ptr<KmmCfg> cfg;
    bool changed = false;
    bool hasPan = false;
    double sensitivityX = 1.0;
    double sensitivityY = 1.0;
    // What the user did in this popup, stored onto the active configuration at commit.
    std::optional<std::pair<double, double>> sensitivity;
    // The choices queued and not landed yet, and the last of them: a popup opened meanwhile shows
    // it as made.
    int pending = 0;
    std::optional<PopupChoice> lastQueued;
    // Counts kmmPopupReset: the landings of choices queued before one change nothing.
    uint64_t epoch = 0;
    // Told when a choice that did not land changed what the popup shows.
    std::function<void()> changedListener;
};

// GUI thread only.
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

bool hasScheme(const KmmCfg& cfg, const QString& name)
{
    return std::any_of(cfg.schemes.begin(), cfg.schemes.end(),
        [&](const std::shared_ptr<KmmScheme>& scheme) { return scheme->Name == name; });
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

std::ptrdiff_t selectedIndex(const KmmCfg& cfg)
{
    const auto found = std::find(cfg.schemes.begin(), cfg.schemes.end(), cfg.selected);
    return found == cfg.schemes.end() ? -1 : found - cfg.schemes.begin();
}

QString selectedNameOf(const std::shared_ptr<KmmCfg>& cfg)
{
    return cfg && cfg->selected ? cfg->selected->Name : QString();
}

// What storing a choice came to.
struct PopupLanding {
    enum What { Landed, Unchanged, Refused, NotSaved } what = Refused;
    int err = 0;
    // The scheme played once the store ended.
    QString played;
    // The configurations the store let go: their controls go on the GUI thread.
    std::vector<std::shared_ptr<KmmCfg>> released;
};

// In the choice's turn: the choice applied onto the configuration active now (a store that
// landed before it, the editor's Save included, is kept), written, then made active. A choice
// whose app is no longer the active one, or whose scheme is gone, is refused.
PopupLanding land(const PopupChoice& choice)
{
    PopupLanding landing;
    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    landing.released.push_back(active);
    if (!active || active->package != choice.package || !hasScheme(*active, choice.scheme)) {
        XLOGW("%s: scheme %s of %s refused: the active controls (%s) no longer have it", __func__,
            qUtf8Printable(choice.scheme), choice.package.c_str(), active ? active->package.c_str() : "none");
        landing.played = selectedNameOf(active);
        return landing;
    }
    // Cloned outside the engine lock: the turn keeps every store out, and nobody else changes it.
    std::shared_ptr<KmmCfg> target = active->clone();
    landing.released.push_back(target);
    selectByName(*target, choice.scheme);
    bool changed = selectedIndex(*target) != selectedIndex(*active);
    if (choice.sensitivity)
        changed = applySensitivity(target, choice.sensitivity->first, choice.sensitivity->second) || changed;
    if (!changed) {
        landing.what = PopupLanding::Unchanged;
        landing.played = selectedNameOf(active);
        return landing;
    }
    const int err = kmmActivateInTurn(target, true, active->generation);
    if (err == 0)
        landing.what = PopupLanding::Landed;
    else if (kmmGetActivePackage() != choice.package)
        landing.what = PopupLanding::Refused;
    else {
        landing.what = PopupLanding::NotSaved;
        landing.err = err;
    }
    if (err != 0)
        XLOGW("%s: the popup's choice was not stored, err = %d: the controls stay as stored", __func__, err);
    landing.played = selectedNameOf(kmmGetActiveCfg());
    return landing;
}

// Back on the GUI thread: a choice that did not land is told in the player window, and an open
// popup whose choices all ended shows what is played.
void landed(uint64_t epoch, const PopupLanding& landing)
{
    XLOGI("%s: a choice's store ended, %s is played", "kmmPopup", qUtf8Printable(landing.played));
    PopupState& p = popup();
    if (epoch != p.epoch)
        return;
    if (--p.pending == 0)
        p.lastQueued.reset();
    if (landing.what == PopupLanding::Landed || landing.what == PopupLanding::Unchanged)
        return;
    kmmTellInPlayerWindow(landing.what == PopupLanding::NotSaved
            ? kmmNotSavedText(landing.err)
            : QCoreApplication::translate(
                "KmmEditor", "Your choice was not saved: the game controls changed meanwhile."));
    if (!p.cfg || p.pending != 0)
        return;
    selectByName(*p.cfg, landing.played);
    p.sensitivity.reset();
    scan();
    if (p.changedListener)
        p.changedListener();
}

// Stores the choice off the GUI thread (a whole file written and read), in the order the user
// acted; the popup shows it meanwhile.
void queue(PopupChoice choice)
{
    PopupState& p = popup();
    ++p.pending;
    p.lastQueued = choice;
    kmmStoreQueue("kmm-popupsave", [epoch = p.epoch, choice = std::move(choice)] {
        PopupLanding landing = land(choice);
        kmmEditorPostToGui([epoch, landing = std::move(landing)] { landed(epoch, landing); });
    });
}

} // namespace

void kmmPopupStart()
{
    PopupState& p = popup();
    p.cfg = kmmCloneActiveCfg();
    p.sensitivity.reset();
    // A choice still being stored shows as made.
    if (p.cfg && p.lastQueued && p.lastQueued->package == p.cfg->package
        && hasScheme(*p.cfg, p.lastQueued->scheme)) {
        selectByName(*p.cfg, p.lastQueued->scheme);
        if (const auto& s = p.lastQueued->sensitivity)
            applySensitivity(p.cfg, s->first, s->second);
    }
    scan();
}

int kmmSetActiveScheme(const QString& name)
{
    PopupState& p = popup();
    if (!p.cfg)
        return 0;
    selectByName(*p.cfg, name);
    // The selected sensitivity belongs to the scheme left behind.
    p.sensitivity.reset();
    queue({ p.cfg->package, name, std::nullopt });
    scan();
    return 0;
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
    PopupState& p = popup();
    if (p.changed && p.cfg && p.sensitivity)
        queue({ p.cfg->package, selectedNameOf(p.cfg), p.sensitivity });
    p.cfg.reset();
    p.sensitivity.reset();
    p.changed = false;
    return 0;
}

void kmmPopupReset()
{
    PopupState& p = popup();
    std::function<void()> listener = std::move(p.changedListener);
    const uint64_t epoch = p.epoch + 1;
    p = PopupState {};
    p.changedListener = std::move(listener);
    p.epoch = epoch;
}

void kmmPopupSetChangedListener(std::function<void()> listener)
{
    popup().changedListener = std::move(listener);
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
