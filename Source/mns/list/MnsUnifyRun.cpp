// Unify of a merged macro: flattening and the events file on the long-work thread, the list and
// the index on the GUI thread.
#include "mns/list/MnsUnifyRun.h"

#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsFlattenCopy.h"
#include "mns/list/MnsListSnapshot.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

void tell(MnsBackend::Toast toast)
{
    mnsInvokeQml("fShowMacroMessageToast", { int(toast) });
}

// The worker's part and what it gives back: the copy it walked, destroyed on the GUI thread.
struct Unify {
    std::unique_ptr<MnsMacroViewModel> list;
    MnsFlattenedCopy flattened;
};

// Why a unify of the macro of that id stopped: another instance deleted or renamed it, or it
// changed meanwhile.
void tellNotUnified(int64_t id)
{
    QString name;
    if (mnsState().macroList->leftElsewhere(id, &name))
        mnsTellGone(name);
    else
        tell(MnsBackend::ToastNotSaved);
}

// The GUI thread's part: the row becomes plain over its new events file once the index says so.
void storeFlattened(MnsFlattenedCopy& flattened, int64_t id)
{
    MnsMacroViewModel& list = *mnsState().macroList;
    const QString& name = flattened.name;
    // No other instance's files or index change come between the placement and the index write.
    MnsIndexLock lock;
    if (flattened.outcome == MnsFlattenedCopy::TooLarge) {
        tell(MnsBackend::ToastTooLargeToUnify);
        return;
    }
    if (flattened.outcome != MnsFlattenedCopy::Done) {
        mnsTellNotSaved(flattened.err);
        return;
    }
    if (!mnsStillAsFlattened(list, flattened)) {
        XLOGE("%s: %s changed while it was flattened; it stays as it is", "mnsUnifyInBackground",
            name.toUtf8().constData());
        mnsTakeBackStagedEvents(flattened.events);
        tellNotUnified(id);
        return;
    }
    // What the index holds now decides: the merged macro is still there, its steps as flattened.
    if (const int refused = mnsCheckIndexChanges({ mnsFlattenedChange(flattened, flattened.info) });
        refused != 0) {
        mnsTakeBackStagedEvents(flattened.events);
        mnsTellNotSaved(refused);
        return;
    }
    // The note of the replacement holds the record the index write below makes.
    if (const int err = mnsPlaceStagedEvents(
            flattened.events, list.at(list.indexOfMacro(name)).Name, flattened.info.toJson());
        err != 0) {
        mnsTakeBackStagedEvents(flattened.events);
        mnsTellNotSaved(err);
        return;
    }
    // The index still calls it merged until this write; a merged macro's own events file is
    // never read. The record takes the settings the flattened run plays with.
    MnsMacroInfo merged = mnsTakeFlattenedRecord(list, flattened);
    const MnsMacroInfo& record = list.at(list.indexOfMacro(name));
    if (const int err = mnsSaveToMacroMetaData({ mnsFlattenedChange(flattened, record) }); err != 0) {
        // The next start would show it merged: so does the list, over the events file it had.
        mnsTakeBackStagedEvents(flattened.events);
        mnsGiveBackRecord(list, std::move(merged));
        mnsTellNotSaved(err);
        return;
    }
    mnsSettleStagedEvents(flattened.events);
    tell(MnsBackend::ToastUnified);
}

} // namespace

void mnsUnifyInBackground(const QString& clickedName)
{
    // The macro clicked (one that came meanwhile, when there was none of that name then),
    // whatever row or name it has when the unify's turn comes.
    const int64_t id = mnsMacroIdOf(clickedName);
    mnsQueueLongWork("unify", [id, clickedName]() -> MnsLongWorkFn {
        const MnsMacroViewModel& list = *mnsState().macroList;
        const int row = id != 0 ? list.rowOfId(id) : list.indexOfMacro(clickedName);
        if (row >= list.count()) {
            XLOGE(
                "%s: %s is gone; nothing to unify", "mnsUnifyInBackground", clickedName.toUtf8().constData());
            tellNotUnified(id);
            return {};
        }
        const QString name = list.at(row).Name;
        const int64_t rowId = list.at(row).id;
        auto unify = std::make_shared<Unify>();
        unify->list = mnsListSnapshot(list);
        return [name, rowId, unify](MnsLongWorkProgress& progress) -> MnsLongWorkDone {
            progress.total = 1;
            unify->flattened = mnsFlattenCopy(*unify->list, name, "mnsUnifyInBackground");
            mnsStepDone(progress);
            return [unify, rowId] { storeFlattened(unify->flattened, rowId); };
        };
    });
}
