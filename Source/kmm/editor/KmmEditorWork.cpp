// The editor's steps that run on workers while its window waits under a cover: their numbers,
// which a close or a later step makes stale, and the store of the editing copy that an import and
// a save end with.
#include <QCoreApplication>
#include <QQuickWindow>

#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// The window's "pBusy" while the step runs, and the step's name in the log.
const char* workName(KmmEditorWork work)
{
    switch (work) {
    case KmmEditorWork::Import:
        return "import";
    case KmmEditorWork::Save:
        return "save";
    }
    return "";
}

// The end of a step whose editor closed meanwhile, told in the editor opened again, else in the
// player window.
void tellWhereTheUserIs(KmmEditorWork work, const KmmEditorStoreResult& result)
{
    QString text;
    switch (result.what) {
    case KmmEditorStored::Stored:
    case KmmEditorStored::NotActive:
        text = work == KmmEditorWork::Save
            ? QCoreApplication::translate("KmmEditor", "Changes saved")
            : QCoreApplication::translate("KmmEditor", "Schemes imported successfully");
        break;
    case KmmEditorStored::ChangedMeanwhile:
        text = QCoreApplication::translate("KmmEditor",
            "The game controls were changed while you edited them. Your changes were not saved.");
        break;
    case KmmEditorStored::NotSaved:
        text = kmmNotSavedText(result.err);
        break;
    }
    QQuickWindow* reopened = kmmEditorGetWindow();
    if (!reopened) {
        kmmTellInPlayerWindow(text);
        return;
    }
    // Opened again on the controls from before the store: with no edits of its own yet and no
    // step of its own running, it shows what was stored.
    if (kmmEditorStoreWrote(result) && !reopened->property("pEnableSave").toBool()
        && reopened->property("pBusy").toString().isEmpty())
        kmmEditorStart(false);
    kmmEditorShowToast(text);
}

} // namespace

uint64_t kmmEditorBeginWork(KmmEditorWork work)
{
    kmmEditorSetWindowProperty("pBusy", QString::fromLatin1(workName(work)));
    return ++kmmEditor().workStep;
}

bool kmmEditorWorkIsCurrent(uint64_t step)
{
    if (step != kmmEditor().workStep)
        return false;
    kmmEditorSetWindowProperty("pBusy", QString());
    return true;
}

void kmmEditorStoreOffGui(
    const char* thread, KmmEditorWork work, std::function<void(const KmmEditorStoreResult&)> told)
{
    // The worker stores a copy of its own: the editor's stays with the user should the store fail,
    // and what still reaches the editor's copy meanwhile (a gamepad key) does not meet the writer.
    std::shared_ptr<KmmCfg> copy = kmmEditor().cfg->clone();
    const uint64_t step = kmmEditorBeginWork(work);
    // In the order the user acted: a scheme chosen in the popup after this lands after it.
    kmmStoreQueue(thread, [step, work, copy = std::move(copy), told = std::move(told)]() mutable {
        const KmmEditorStoreResult result = kmmEditorStore(copy);
        // The copy's controls belong to the GUI thread: the last owner lets them go there.
        kmmEditorPostToGui([step, work, result, copy = std::move(copy), told = std::move(told)]() mutable {
            copy.reset();
            if (!kmmEditorWorkIsCurrent(step)) {
                XLOGI("kmmEditorStoreOffGui: the editor closed during the %s", workName(work));
                tellWhereTheUserIs(work, result);
                return;
            }
            told(result);
        });
    });
}
