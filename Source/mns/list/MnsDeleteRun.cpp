// The delete of a macro: its dependents flattened on the long-work thread, the list, the files
// and the one index write on the GUI thread.
#include "mns/list/MnsDeleteRun.h"

#include <memory>
#include <vector>

#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsFlattenCopy.h"
#include "mns/list/MnsListSnapshot.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

const char* const kWho = "mnsDeleteInBackground";

void tell(MnsBackend::Toast toast)
{
    mnsInvokeQml("fShowMacroMessageToast", { int(toast) });
}

struct Delete {
    QString name;
    MnsMacroNameSet dependents; // the merged macros that ran it when its turn came
    std::unique_ptr<MnsMacroViewModel> list; // the copy the worker walks; destroyed on the GUI thread
    std::vector<MnsFlattenedCopy> flattened; // in the order of dependents; the last may be refused
};

// The worker's part: each dependent in turn, up to the first that cannot become a plain macro.
void flattenDependents(Delete& d, MnsLongWorkProgress& progress)
{
    progress.total = int(d.dependents.size());
    for (const QString& dependent : d.dependents) {
        d.flattened.push_back(mnsFlattenCopy(*d.list, dependent, kWho));
        mnsStepDone(progress);
        const MnsFlattenedCopy::Outcome outcome = d.flattened.back().outcome;
        if (outcome != MnsFlattenedCopy::Done && outcome != MnsFlattenedCopy::NoMacro)
            return;
    }
}

bool isDone(const MnsFlattenedCopy& one)
{
    return one.outcome == MnsFlattenedCopy::Done;
}

// The GUI thread's part. The dependents become plain macros first: their events files are put in
// place and their rows take the flattened records; the index still calls them merged until the
// delete's index write, and a merged macro's own events file is never read. A delete that is
// not saved gives them back their records and their files.
class DeleteStore
{
public:
    explicit DeleteStore(Delete& d)
        : d_(d)
        , list_(*mnsState().macroList)
    {
    }

    void run()
    {
        // No other instance's files or index change come between what is checked here and the
        // index write: a merged macro made meanwhile that runs the macro refuses the delete.
        MnsIndexLock lock;
        if (!flattenedAll() || !unchanged() || !landsOnTheIndex() || !placeAll())
            return;
        // The start-up macro's name goes first: a name the file kept would be given to a later
        // macro.
        const std::string startup = mnsStartupMacro();
        const bool wasStartup = mnsSameMacroName(QString::fromStdString(startup), d_.name);
        if (const int err = wasStartup ? mnsStoreStartupMacro({}) : 0; err != 0) {
            takeBack();
            mnsTellNotSaved(err, true);
            return;
        }
        std::vector<MnsIndexChange> updates;
        for (const MnsFlattenedCopy& one : d_.flattened)
            if (isDone(one))
                updates.push_back(mnsFlattenedChange(one, list_.at(list_.indexOfMacro(one.name))));
        if (const int err = mnsDeleteMacroFile(list_.at(list_.indexOfMacro(d_.name)), updates); err != 0) {
            takeBack();
            if (wasStartup)
                mnsStoreStartupMacro(QString::fromStdString(startup));
            if (MnsBackend* backend = mnsState().backend)
                backend->showStartupMacro();
            mnsTellNotSaved(err);
            return;
        }
        for (MnsFlattenedCopy& one : d_.flattened)
            mnsSettleStagedEvents(one.events);
        list_.removeMacro(d_.name);
        list_.dependents().erase(d_.name);
        // The rows mark what the settings file holds, which this delete read again.
        if (MnsBackend* backend = mnsState().backend)
            backend->showStartupMacro();
    }

private:
    // False (told) when a dependent could not be flattened.
    bool flattenedAll()
    {
        for (const MnsFlattenedCopy& one : d_.flattened) {
            if (isDone(one) || one.outcome == MnsFlattenedCopy::NoMacro)
                continue;
            const bool notWritten = one.outcome == MnsFlattenedCopy::NotWritten;
            XLOGE("%s: %s is not deleted: %s runs it and %s", kWho, d_.name.toUtf8().constData(),
                one.name.toUtf8().constData(),
                notWritten ? "its flattened run could not be written" : "cannot become a plain macro");
            takeBack();
            if (notWritten)
                mnsTellNotSaved(one.err);
            else
                mnsInvokeQml("fShowMacroNotDeletedToast", { one.name });
            return false;
        }
        return true;
    }

    // False (told) when the macros that run it, or any of them, changed while they were flattened
    // (one the copy did not hold is listed now): what the user changed meanwhile is kept.
    bool unchanged()
    {
        bool same = list_.dependentsOf(d_.name) == d_.dependents;
        for (const MnsFlattenedCopy& one : d_.flattened)
            same = same && (isDone(one) ? mnsStillAsFlattened(list_, one) : !list_.hasMacro(one.name));
        if (same)
            return true;
        XLOGE("%s: the macros that run %s changed while they were flattened; it is not deleted", kWho,
            d_.name.toUtf8().constData());
        takeBack();
        tell(MnsBackend::ToastNotSaved);
        return false;
    }

    // False (told) when the index has left what the delete was decided on: the macro is gone or
    // another of its name, a merged macro made elsewhere runs it, or one flattened was changed.
    bool landsOnTheIndex()
    {
        std::vector<MnsIndexChange> changes { mnsChangeOn(
            MnsIndexChange::Remove, list_.at(list_.indexOfMacro(d_.name))) };
        for (const MnsFlattenedCopy& one : d_.flattened)
            if (isDone(one))
                changes.push_back(mnsFlattenedChange(one, one.info));
        const int refused = mnsCheckIndexChanges(changes);
        if (refused == 0)
            return true;
        takeBack();
        mnsTellNotSaved(refused);
        return false;
    }

    // False (told) when an events file could not be put in place.
    bool placeAll()
    {
        for (MnsFlattenedCopy& one : d_.flattened) {
            if (!isDone(one))
                continue;
            if (const int err = mnsPlaceStagedEvents(
                    one.events, list_.at(list_.indexOfMacro(one.name)).Name, one.info.toJson());
                err != 0) {
                XLOGE("%s: %s is not deleted: %s runs it and its flattened run could not be written", kWho,
                    d_.name.toUtf8().constData(), one.name.toUtf8().constData());
                takeBack();
                mnsTellNotSaved(err);
                return false;
            }
            taken_.push_back(mnsTakeFlattenedRecord(list_, one));
        }
        return true;
    }

    void takeBack()
    {
        for (MnsMacroInfo& record : taken_)
            mnsGiveBackRecord(list_, std::move(record));
        taken_.clear();
        for (MnsFlattenedCopy& one : d_.flattened)
            mnsTakeBackStagedEvents(one.events);
    }

    Delete& d_;
    MnsMacroViewModel& list_;
    std::vector<MnsMacroInfo> taken_; // the records the flattened rows had
};

} // namespace

void mnsDeleteInBackground(const QString& clickedName)
{
    // The macro clicked (one that came meanwhile, when there was none of that name then),
    // whatever row or name it has when the delete's turn comes.
    const int64_t id = mnsMacroIdOf(clickedName);
    mnsQueueLongWork("delete", [id, clickedName]() -> MnsLongWorkFn {
        const MnsMacroViewModel& list = *mnsState().macroList;
        const int row = id != 0 ? list.rowOfId(id) : list.indexOfMacro(clickedName);
        if (row >= list.count()) {
            XLOGE("%s: %s is gone; nothing is deleted", kWho, clickedName.toUtf8().constData());
            QString name;
            if (list.leftElsewhere(id, &name))
                mnsTellGone(name);
            else
                tell(MnsBackend::ToastNotSaved);
            return {};
        }
        const QString name = list.at(row).Name;
        auto d = std::make_shared<Delete>();
        d->name = name;
        d->dependents = list.dependentsOf(name);
        if (d->dependents.empty()) {
            DeleteStore(*d).run();
            return {};
        }
        d->list = mnsListSnapshot(list);
        return [d](MnsLongWorkProgress& progress) -> MnsLongWorkDone {
            flattenDependents(*d, progress);
            return [d] { DeleteStore(*d).run(); };
        };
    });
}
