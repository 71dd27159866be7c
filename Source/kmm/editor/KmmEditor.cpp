// The controls editor's life cycle: its editing copy, the protection of built-in schemes,
// saving and resetting, and the scheme operations behind its window.
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "conf/Conf.h"
#include "imap/Imap.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmState.h"
#include "kmm/editor/KmmEditorState.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

// Runs the controls editor on a copy of the active configuration, so edits stay out of the game
// until a save. kmmEditorInit comes first and sets the hooks; kmmEditorStart makes the copy, finds
// the window and fills it; edits and scheme operations change the copy and update the Save and
// Reset buttons; kmmEditorClose drops it all. The state is one object, reached through kmmEditor;
// work from other threads is posted to the GUI thread before it uses it. A store compares
// generations, writes the file and only then activates the copy.
XLOG_MODULE(XLOG_MOD_KMM);

// The editor's QML lives in this static library's resources.
static void kmmEditorInitResources()
{
    // The macro declares a function on the spot, so it has to be used outside any namespace.
    // Without the call the linker may leave a static library's resources out, and the QML would
    // not be found.
    Q_INIT_RESOURCE(KmmQml);
}

namespace
{

// Property writes of a control report here; only edits of the open editor's copy count.
void onControlEdited()
{
    kmmEditorMarkEdited();
}

// Gamepad combinations arrive on the engine's thread.
void onGamepadCombo(const QString& combo)
{
    // The combination is captured by value, because the caller's reference need not outlive this
    // call while the assignment runs later on the GUI thread.
    kmmEditorPostToGui([combo] { kmmEditorAssignGamepadKey(combo); });
}

void showOverlay(bool show)
{
    // A hook, when set, replaces the module's own overlay call; the two are not both run.
    KmmEditorState& editor = kmmEditor();
    if (editor.hooks.showOverlay)
        editor.hooks.showOverlay(show);
    else
        kmmOverlayShow(show);
}

void selectFirstWhenNone(KmmCfg& cfg)
{
    if (!cfg.selected && !cfg.schemes.empty())
        kmmEditorSelectScheme(cfg, cfg.schemes.front());
}

// Among the schemes named `name`: the first user scheme, else the last built-in one.
std::shared_ptr<KmmScheme> cloneSource(const KmmCfg& cfg, const QString& name)
{
    // A user scheme wins at once, as it carries the user's changes to the built-in one of that
    // name. For A (built-in), A (user) the second is returned; for two built-in ones the later;
    // for an unknown name null.
    std::shared_ptr<KmmScheme> builtIn;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg.schemes) {
        if (scheme->Name != name)
            continue;
        if (!scheme->BuiltIn)
            return scheme;
        builtIn = scheme;
    }
    return builtIn;
}

QStringList schemeNames(const KmmCfg& cfg)
{
    QStringList names;
    for (const std::shared_ptr<KmmScheme>& scheme : cfg.schemes)
        names.append(scheme->Name);
    return names;
}

// The user file is read whole to tell whether only the engine reads it (seconds for a large one):
// on a worker, and the opening it was made for is told.
void tellWhenForeign(const std::string& package)
{
    if (package.empty())
        return;
    // Taken before the worker starts and compared again on the GUI thread. Start and close both
    // raise the number, so an answer that comes after the editor was closed or reopened is dropped
    // instead of being shown for the wrong opening.
    const uint64_t opening = kmmEditor().opening;
    kmmEditorRunOffGui("kmm-edcheck", [package, opening] {
        if (!kmmUserCfgIsForeign(package))
            return;
        kmmEditorPostToGui([package, opening] {
            if (opening != kmmEditor().opening)
                return;
            // What the engine plays is not what the editor shows, and a save would lose it.
            XLOGW("kmmEditorStart: the user file of %s is one only the engine reads: shown as loaded, never "
                  "saved over",
                package.c_str());
            kmmEditorShowToast(QCoreApplication::translate("KmmEditor",
                "The game controls of this app are in a form the editor cannot read. They keep working, but "
                "changes made here cannot be saved."));
        });
    });
}

// The editing copy stored on a worker (a large file takes seconds to write and check). At the
// end the editor is told, then (the copy stored or not) goes on, and the window learns whether
// the file was written.
void saveOffGui(const std::function<void(bool stored)>& then)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg) {
        XLOGE("%s: no editing copy", __func__);
        kmmEditorCall(editor.window, "fSaveEnded", { false });
        return;
    }
    // Copied now because the end of the store is handled later, when the editing copy may be gone;
    // the log still needs the name.
    const std::string package = editor.cfg->package;
    kmmEditorStoreOffGui(
        "kmm-save", KmmEditorWork::Save, [then, package](const KmmEditorStoreResult& stored) {
            KmmEditorState& editor = kmmEditor();
            XLOGI("Controls editor: the save of %s ended, %s", package.c_str(),
                kmmEditorStoreWrote(stored) ? "written" : "not written");
            // Comes before `then`: on success this drops the editing copy, and `then` may start
            // the editor anew with a fresh one. In the other order the new copy would be dropped.
            const bool active = kmmEditorTellStored(stored) == 0;
            if (then)
                then(active);
            // Tells whether the file was written, which is not the same as `active`: a copy
            // written but not made active gives true here and false to `then`.
            kmmEditorCall(editor.window, "fSaveEnded", { kmmEditorStoreWrote(stored) });
        });
}

} // namespace

KmmEditorState& kmmEditor()
{
    static KmmEditorState state;
    return state;
}

void kmmEditorSetHooks(KmmEditorHooks hooks)
{
    kmmEditor().hooks = std::move(hooks);
}

std::shared_ptr<KmmCfg> kmmEditorGetEditingCfg()
{
    return kmmEditor().cfg;
}

QQuickWindow* kmmEditorGetWindow()
{
    return kmmEditor().window.data();
}

// ---- Shared helpers -------------------------------------------------------------------------

bool kmmEditorCall(QObject* target, const char* function, const QVariantList& args)
{
    if (!target) {
        XLOGW("%s: %s: no window", __func__, function);
        return false;
    }
    bool ok = false;
    // QML functions take their parameters as QVariant, and invokeMethod wants each argument
    // spelled out, hence one case for each count. With four or more arguments ok stays false and
    // only the warning follows.
    switch (args.size()) {
    case 0:
        ok = QMetaObject::invokeMethod(target, function);
        break;
    case 1:
        ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]));
        break;
    case 2:
        ok = QMetaObject::invokeMethod(target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]));
        break;
    case 3:
        ok = QMetaObject::invokeMethod(
            target, function, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]));
        break;
    default:
        break;
    }
    if (!ok)
        XLOGW("%s: %s of %s failed", __func__, function, qUtf8Printable(target->objectName()));
    return ok;
}

void kmmEditorSetWindowProperty(const char* name, const QVariant& value)
{
    if (QQuickWindow* window = kmmEditor().window.data())
        window->setProperty(name, value);
}

void kmmEditorShowToast(const QString& text)
{
    // With the window gone the text is dropped quietly; testing here avoids the warning
    // kmmEditorCall logs for a null target.
    if (QQuickWindow* window = kmmEditor().window.data())
        kmmEditorCall(window, "fShowErrorMessageToast", { text });
}

void kmmEditorPostToGui(std::function<void()> work)
{
    // Queued even when the caller is on the GUI thread already, so the work never runs inside the
    // call that posted it. Without an application object there is no event loop to post to and the
    // work is dropped.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

namespace
{

// The editor's workers still running. Nobody joins them, but the process waits for them as it
// ends: the tables they read (the engine's control types, made before any worker started) are
// destroyed after this record, which is made at the first worker's start.
class RunningWorkers
{
public:
    // Blocks the end of the process until the count is back at zero, so a worker that never
    // returns would keep the process from ending.
    ~RunningWorkers()
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return running_ == 0; });
    }
    void started()
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    void ended()
    {
        std::lock_guard lock(mutex_);
        // Notified with the mutex still held: the destructor cannot leave its wait, and destroy
        // the condition variable, before this call is through with it.
        if (--running_ == 0)
            ended_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int running_ = 0; // guarded by mutex_
};

RunningWorkers& runningWorkers()
{
    // Statics are destroyed in the reverse order of their making, so whatever was made before the
    // first worker started outlives the wait in the destructor.
    static RunningWorkers workers; // its own mutex guards it
    return workers;
}

} // namespace

void kmmEditorRunOffGui(const char* name, std::function<void()> work)
{
    RunningWorkers& workers = runningWorkers();
    // Counted on the calling thread before the new one exists. Counted inside the worker, a
    // process ending in between would see zero and not wait for it.
    workers.started();
    xthrStart(name, [&workers, work = std::move(work)]() mutable {
        work();
        // The captures may hold the last reference to a configuration or other shared object.
        // Released after ended(), they could be destroyed while the process is already taking down
        // its statics.
        work = nullptr; // what it holds goes before the process may end
        workers.ended();
    }).detach();
}

void kmmEditorSendSchemeList()
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.window)
        return;
    // The result has to hold at least three entries. The window's function takes the second one
    // first, so the order of the arguments differs from that of the list.
    const QVariantList list = kmmSchemesToVariantList(editor.cfg);
    kmmEditorCall(editor.window, "fSetModelAndIndex", { list[1], list[0], list[2] });
}

void kmmEditorSelectScheme(KmmCfg& cfg, const std::shared_ptr<KmmScheme>& scheme)
{
    // The pointer in cfg and the schemes' Selected flags must agree, so selections go through
    // here. The old flag is cleared before the new one is set, which keeps the flag true when the
    // same scheme is selected again. A null scheme leaves nothing selected.
    if (cfg.selected)
        cfg.selected->Selected = false;
    cfg.selected = scheme;
    if (scheme)
        scheme->Selected = true;
}

void kmmEditorKeepUntilItemsGone(const std::shared_ptr<void>& object)
{
    if (!object || !QCoreApplication::instance())
        return;
    // The keeper goes with the deferred deletions queued before it, and the object with it.
    auto* keeper = new QObject();
    // The empty function exists for its capture: the connection owns a reference to the object and
    // gives it up when the keeper is destroyed. The caller can therefore drop its own reference at
    // once.
    QObject::connect(keeper, &QObject::destroyed, [object] {});
    keeper->deleteLater();
}

bool kmmEditorSchemeFits()
{
    const std::shared_ptr<KmmCfg>& cfg = kmmEditor().cfg;
    // Strictly less, as the question is whether one more scheme fits: with a limit of N, a copy
    // holding N - 1 passes and one holding N is refused with a toast.
    if (cfg && cfg->schemes.size() < kImapMaxSchemesPerFile)
        return true;
    XLOGW("%s: %zu schemes: no more", __func__, cfg ? cfg->schemes.size() : size_t(0));
    kmmEditorShowToast(kmmTooManySchemesText(kImapMaxSchemesPerFile + 1, false));
    return false;
}

bool kmmEditorControlsFit(size_t count)
{
    // Asked before controls are added, with the number to add, so that a group is taken whole or
    // not at all. Without an editing copy the answer is no.
    const std::shared_ptr<KmmCfg>& cfg = kmmEditor().cfg;
    if (!cfg)
        return false;
    // Without a selected scheme the first control makes one.
    if (!cfg->selected)
        return count <= kImapMaxControlsPerScheme && kmmEditorSchemeFits();
    // The sum may reach the limit but not pass it: with room for two more, a count of 2 passes and
    // 3 is refused with a toast.
    if (cfg->selected->GameControls.size() + count <= kImapMaxControlsPerScheme)
        return true;
    XLOGW("%s: the scheme holds %zu controls: no %zu more", __func__, cfg->selected->GameControls.size(),
        count);
    kmmEditorShowToast(kmmTooManyControlsText());
    return false;
}

void kmmEditorDropCfg()
{
    // The editor's reference moves into the keeper. From here on the editor has no copy, while the
    // object itself lives until the deletions already queued are done.
    kmmEditorKeepUntilItemsGone(std::move(kmmEditor().cfg));
    kmmEditor().cfg.reset();
}

double kmmEditorRound2(double value)
{
    // Two decimals, halves away from zero: 1.237 becomes 123.7, then 124, then 1.24, and -0.125
    // becomes -0.13.
    return std::round(value * 100.0) / 100.0;
}

// ---- Life cycle -----------------------------------------------------------------------------

void kmmEditorInit(QObject* rootWindow)
{
    KmmEditorState& editor = kmmEditor();
    editor.root = rootWindow;
    // The resources go first, since the item components made next are loaded from the QML in them.
    kmmEditorInitResources();
    kmmEditorCreateComponents();
    kmmSetEditedHook(onControlEdited);
    kmmSetGamepadComboHook(onGamepadCombo);
    XLOGI("%s: %d item components", __func__, int(editor.components.size()));
}

void kmmEditorStart(bool resize)
{
    KmmEditorState& editor = kmmEditor();
    // Makes answers still under way for an earlier opening stale, such as the check of the user
    // file in tellWhenForeign.
    ++editor.opening;
    if (editor.window)
        kmmEditorCall(editor.window, "fDestroyChildWindows");
    showOverlay(false);
    // A clone, not the active object: the engine goes on with the active one, and
    // kmmEditorMarkEdited later takes the untouched built-in schemes from it.
    editor.cfg = kmmCloneActiveCfg();
    if (!editor.cfg) {
        // Nothing active yet: an empty configuration of the active package, so the first save
        // creates the package's file.
        XLOGW("%s: no active configuration: editing an empty one", __func__);
        editor.cfg = std::make_shared<KmmCfg>();
        editor.cfg->package = kmmGetActivePackage();
        // kmmEditorStore refuses a copy whose generation differs from the active one, so the empty
        // configuration needs the current number too.
        editor.cfg->generation = kmmGetActiveGeneration();
    }
    selectFirstWhenNone(*editor.cfg);
    // Looked up at every start, because closing clears it. With no root or no such window it stays
    // null, and the calls below then do nothing or log a warning.
    editor.window
        = editor.root ? editor.root->findChild<QQuickWindow*>(QStringLiteral("controlsEditorWin")) : nullptr;
    if (!editor.window)
        XLOGW("%s: no window controlsEditorWin", __func__);
    // The reloads after a save or a reset pass false: the player window stays where it is and the
    // user stays on the tab in use.
    if (resize) {
        if (editor.hooks.placePlayerWindow)
            editor.hooks.placePlayerWindow();
        editor.gamepadTab = kmmIsGamepadConnected();
    }
    // The same tiles again would make the palette's items anew at every opening.
    if (const QVariantList palette = kmmEditorPalette();
        !editor.window || editor.window->property("pPalette").toList() != palette)
        kmmEditorSetWindowProperty("pPalette", palette);
    kmmEditorUpdateResetEnabled();
    kmmEditorLoadControlProps();
    tellWhenForeign(editor.cfg->package);
    imapSetGamepadButtonForward(true);
    editor.focusedSettingsWindow = nullptr;
    editor.focusedVisualItem = nullptr;
    XLOGI("Controls editor started for %s: %d schemes, generation %llu", editor.cfg->package.c_str(),
        int(editor.cfg->schemes.size()), static_cast<unsigned long long>(editor.cfg->generation));
}

void kmmEditorClose()
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.window)
        return;
    // Asked before the window goes: hidden, it no longer counts as active.
    const bool wasActive = editor.window->isActive();
    editor.window->hide();
    // The items go before the copy they show: the keeper made by kmmEditorDropCfg outlasts only
    // deletions queued ahead of it.
    kmmEditorDeleteAllVisualItems();
    kmmEditorDropCfg();
    editor.importCfg.reset();
    ++editor.workStep;
    // A foreign-file answer that arrives after this no longer matches and shows no toast.
    ++editor.opening;
    editor.gamepadTab = false;
    editor.focusedSettingsWindow = nullptr;
    editor.focusedVisualItem = nullptr;
    if (editor.hooks.restorePlayerWindow)
        editor.hooks.restorePlayerWindow();
    // Nothing else gives it back where no window manager runs; the engine stays paused until the
    // player window is active again.
    if (wasActive && editor.hooks.activatePlayerWindow)
        editor.hooks.activatePlayerWindow();
    if (confGetBool("wyr.key_controls_overlay_enabled"))
        showOverlay(true);
    // Cleared near the end, as the steps above still use the window. From now on a second close
    // returns at once and kmmEditorMarkEdited ignores property writes.
    editor.window = nullptr;
    kmmSetEditing(false);
    imapSetGamepadButtonForward(false);
    XLOGI("Controls editor closed");
}

// ---- Built-in protection, saving and resetting ----------------------------------------------

void kmmEditorMarkEdited()
{
    KmmEditorState& editor = kmmEditor();
    // Controls also get property writes while no editor is open; those must not turn a built-in
    // scheme into a user one.
    if (!editor.window || !editor.cfg)
        return;
    const std::shared_ptr<KmmScheme> selected = editor.cfg->selected;
    // The first edit of a built-in scheme turns it into a user scheme in place and adds an
    // untouched built-in copy at the end: A (built-in, selected) becomes A (user, selected), A
    // (built-in). Later edits find BuiltIn false and skip this, so only one copy is added.
    if (selected && selected->BuiltIn) {
        // The write that got here already changed the scheme: the pristine copy comes from the
        // active configuration.
        const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
        if (active) {
            for (const std::shared_ptr<KmmScheme>& scheme : active->schemes) {
                if (!scheme->BuiltIn || scheme->Name != selected->Name)
                    continue;
                std::shared_ptr<KmmScheme> pristine = kmmCloneScheme(*scheme, editor.cfg);
                pristine->BuiltIn = true;
                // The edited scheme stays the selected one; two schemes with the flag set would
                // contradict cfg.selected.
                pristine->Selected = false;
                editor.cfg->schemes.push_back(pristine);
                break;
            }
        }
        selected->BuiltIn = false;
    }
    kmmEditorSetWindowProperty("pEnableSave", true);
    kmmEditorUpdateResetEnabled();
}

void kmmEditorUpdateResetEnabled()
{
    KmmEditorState& editor = kmmEditor();
    bool enable = false;
    const std::shared_ptr<KmmScheme> selected = editor.cfg ? editor.cfg->selected : nullptr;
    const std::shared_ptr<KmmCfg> active = kmmGetActiveCfg();
    // Counted in the active configuration, not in the copy, so an edit alone does not enable
    // Reset. After the first edit of built-in A the active one still holds one A and Reset stays
    // off; once that is saved and reloaded it holds the user A and the built-in A, and Reset comes
    // on.
    if (selected && !selected->BuiltIn && active) {
        const auto sameName = std::count_if(active->schemes.begin(), active->schemes.end(),
            [&](const std::shared_ptr<KmmScheme>& scheme) { return scheme->Name == selected->Name; });
        enable = sameName == 2;
    }
    kmmEditorSetWindowProperty("pEnableReset", enable);
}

KmmEditorStoreResult kmmEditorStore(const std::shared_ptr<KmmCfg>& cfg)
{
    // Has to run inside a store's turn, which keeps the active generation from changing between
    // this check, the write and the activation. A copy made at generation 4 is refused once 5 is
    // active, as writing it would undo what was stored in between.
    const uint64_t active = kmmGetActiveGeneration();
    const uint64_t checked = cfg->generation;
    if (checked != active) {
        XLOGW("%s: controls of %s changed while editing (copy of generation %llu, active %llu): not saved",
            __func__, cfg->package.c_str(), static_cast<unsigned long long>(cfg->generation),
            static_cast<unsigned long long>(active));
        return { KmmEditorStored::ChangedMeanwhile };
    }
    // The file first: a configuration that could not be stored does not become active, and the
    // copy stays with the user.
    ImapCfgVerdict refusal;
    if (const int err = kmmSaveCfgForPackage(cfg, cfg->package, &refusal); err != 0) {
        XLOGE("%s: controls of %s could not be saved, err = %d", __func__, cfg->package.c_str(), err);
        return { KmmEditorStored::NotSaved, err, refusal };
    }
    // Activated with save false because the file was written just above. A failure here is
    // reported apart from NotSaved, since the file already holds the new controls.
    return { kmmActivateInTurn(cfg, false, checked) == 0 ? KmmEditorStored::Stored
                                                         : KmmEditorStored::NotActive };
}

bool kmmEditorStoreWrote(const KmmEditorStoreResult& stored)
{
    return stored.what == KmmEditorStored::Stored || stored.what == KmmEditorStored::NotActive;
}

int kmmEditorTellStored(const KmmEditorStoreResult& stored)
{
    switch (stored.what) {
    case KmmEditorStored::ChangedMeanwhile:
        // The copy is kept and Save comes back on, so the user's work is not lost with the failed
        // store.
        kmmEditorSetWindowProperty("pEnableSave", true);
        kmmEditorShowToast(QCoreApplication::translate("KmmEditor",
            "The game controls were changed while you edited them. Your changes were not "
            "saved: close the editor and open it again."));
        return -1;
    case KmmEditorStored::NotSaved:
        kmmEditorSetWindowProperty("pEnableSave", true);
        kmmEditorShowToast(
            stored.refusal.refused() ? kmmRefusedText(stored.refusal) : kmmNotSavedText(stored.err));
        return -1;
    case KmmEditorStored::Stored:
    case KmmEditorStored::NotActive:
        break;
    }
    // Reached once the file is written, whether or not the copy became active. The editor must not
    // go on changing an object that may now be the active configuration, so it lets go of it; a
    // caller that continues has to start again with a new clone.
    kmmEditorDropCfg();
    return stored.what == KmmEditorStored::Stored ? 0 : -1;
}

void kmmEditorSave()
{
    saveOffGui(nullptr);
}

void kmmEditorSaveAndReload()
{
    saveOffGui([](bool stored) {
        // Only after a full success is there a new active configuration to clone; otherwise the
        // window stays as it is with its message.
        if (stored)
            kmmEditorStart(false);
    });
}

void kmmEditorResetAndReload()
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg)
        return;
    // The items on show belong to controls of the scheme about to be removed, so they go first.
    kmmEditorDeleteAllVisualItems();
    if (editor.cfg->selected) {
        const QString name = editor.cfg->selected->Name;
        std::vector<std::shared_ptr<KmmScheme>>& schemes = editor.cfg->schemes;
        // Removes the user schemes with the selected name and selects the built-in one instead: A
        // (user, selected), A (built-in) ends as A (built-in, selected). Either order works, as
        // the selection is moved or cleared before a scheme is erased.
        for (auto it = schemes.begin(); it != schemes.end();) {
            if ((*it)->Name != name) {
                ++it;
            } else if ((*it)->BuiltIn) {
                kmmEditorSelectScheme(*editor.cfg, *it);
                ++it;
            } else {
                if (editor.cfg->selected == *it)
                    editor.cfg->selected = nullptr;
                // Called before the erase, which would otherwise drop what may be the last
                // reference while items wait for deletion.
                kmmEditorKeepUntilItemsGone(*it);
                it = schemes.erase(it);
            }
        }
    }
    saveOffGui([](bool stored) {
        if (stored)
            kmmEditorStart(false);
        else
            kmmEditorLoadControlProps();
    });
}

// ---- Scheme operations ----------------------------------------------------------------------

QVariantList kmmEditorGetSchemes()
{
    return kmmSchemesToVariantList(kmmEditor().cfg);
}

QVariantList kmmEditorCloneScheme(const QString& schemeName)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg)
        return kmmSchemesToVariantList(nullptr);
    if (!kmmEditorSchemeFits())
        return kmmSchemesToVariantList(editor.cfg);
    KmmCfg& cfg = *editor.cfg;
    const std::shared_ptr<KmmScheme> source = cloneSource(cfg, schemeName);
    // An unknown name is no error: it gives an empty scheme, named after "Custom" instead of the
    // name asked for.
    std::shared_ptr<KmmScheme> copy
        = source ? kmmCloneScheme(*source, editor.cfg) : std::make_shared<KmmScheme>();
    const QString base = source ? schemeName : QCoreApplication::translate("KmmEditor", "Custom");
    copy->Name = kmmMakeUniqueName(schemeNames(cfg), base);
    // A copy is the user's own even when its source is built in, so it can be edited in place and
    // deleted.
    copy->BuiltIn = false;
    copy->IsBookMarked = false;
    cfg.schemes.push_back(copy);
    kmmEditorSelectScheme(cfg, copy);
    kmmEditorLoadControlProps();
    kmmEditorSetWindowProperty("pEnableSave", true);
    kmmEditorUpdateResetEnabled();
    return kmmSchemesToVariantList(editor.cfg);
}

QVariantList kmmEditorRenameScheme(const QString& schemeName, const QString& newName)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg)
        return kmmSchemesToVariantList(nullptr);
    const auto& schemes = editor.cfg->schemes;
    const auto last = std::find_if(schemes.rbegin(), schemes.rend(),
        [&](const std::shared_ptr<KmmScheme>& scheme) { return scheme->Name == schemeName; });
    if (last == schemes.rend()) {
        XLOGW("%s: no scheme %s", __func__, qUtf8Printable(schemeName));
        return kmmSchemesToVariantList(editor.cfg);
    }
    // A name another scheme carries in any letter case is taken: the merge and the copies' names
    // tell schemes apart ignoring case.
    const bool taken
        = std::any_of(schemes.begin(), schemes.end(), [&](const std::shared_ptr<KmmScheme>& scheme) {
              // Schemes with exactly the old name are left out of the comparison, so a change of
              // letter case alone is allowed: "Fps" may become "FPS", but not when another scheme
              // is called "fps".
              return scheme->Name != schemeName
                  && QString::compare(scheme->Name, newName, Qt::CaseInsensitive) == 0;
          });
    if (taken) {
        XLOGW("%s: %s is taken: %s keeps its name", __func__, qUtf8Printable(newName),
            qUtf8Printable(schemeName));
        return kmmSchemesToVariantList(editor.cfg);
    }
    (*last)->Name = newName;
    kmmEditorSetWindowProperty("pEnableSave", true);
    kmmEditorUpdateResetEnabled();
    return kmmSchemesToVariantList(editor.cfg);
}

void kmmEditorDeleteScheme(const QString& schemeName)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg)
        return;
    KmmCfg& cfg = *editor.cfg;
    const auto found
        = std::find_if(cfg.schemes.begin(), cfg.schemes.end(), [&](const std::shared_ptr<KmmScheme>& scheme) {
              // Built-in schemes cannot be deleted; when one shares the name, only the first user
              // scheme goes.
              return scheme->Name == schemeName && !scheme->BuiltIn;
          });
    if (found == cfg.schemes.end()) {
        XLOGW("%s: no user scheme %s", __func__, qUtf8Printable(schemeName));
        return;
    }
    // Copied out before the erase, which invalidates `found`; the scheme is still needed for the
    // tests below and for the keeper.
    const std::shared_ptr<KmmScheme> removed = *found;
    cfg.schemes.erase(found);
    // Deleting a scheme that is not selected leaves the selection and the items on show alone.
    if (removed->Selected && cfg.selected && cfg.selected->Name == schemeName) {
        cfg.selected = nullptr;
        if (!cfg.schemes.empty()) {
            std::shared_ptr<KmmScheme> candidate = cfg.schemes.front();
            // The first scheme left is selected, but a user scheme of the same name goes before a
            // built-in one. With A (built-in), B (user, selected), A (user), deleting B selects
            // the user's A. When no scheme is left, nothing is selected.
            if (candidate->BuiltIn) {
                for (const std::shared_ptr<KmmScheme>& scheme : cfg.schemes)
                    if (!scheme->BuiltIn && scheme->Name == candidate->Name) {
                        candidate = scheme;
                        break;
                    }
            }
            kmmEditorSelectScheme(cfg, candidate);
        }
        kmmEditorLoadControlProps();
    }
    kmmEditorKeepUntilItemsGone(removed);
    kmmEditorSetWindowProperty("pEnableSave", true);
    kmmEditorUpdateResetEnabled();
}

void kmmEditorSchemeChanged(const QString& schemeName)
{
    KmmEditorState& editor = kmmEditor();
    // An empty name is ignored without the warning an unknown one gets.
    if (schemeName.isEmpty() || !editor.cfg)
        return;
    const auto& schemes = editor.cfg->schemes;
    const auto last = std::find_if(schemes.rbegin(), schemes.rend(),
        [&](const std::shared_ptr<KmmScheme>& scheme) { return scheme->Name == schemeName; });
    if (last == schemes.rend()) {
        XLOGW("%s: no scheme %s", __func__, qUtf8Printable(schemeName));
        return;
    }
    kmmEditorSelectScheme(*editor.cfg, *last);
    // Which scheme is selected is part of the configuration, so a mere switch is also something to
    // save.
    kmmEditorSetWindowProperty("pEnableSave", true);
    kmmEditorUpdateResetEnabled();
    kmmEditorLoadControlProps();
}
