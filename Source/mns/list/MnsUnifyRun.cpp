// Unify of a merged macro: flattening and the events file on the long-work thread, the list and
// the index on the GUI thread.
#include "mns/list/MnsUnifyRun.h"

#include <QJsonArray>

#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsListSnapshot.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

QJsonArray stepsOf(const MnsMacroInfo& info)
{
    QJsonArray steps;
    for (const MnsMergeConfigrationRef& step : info.MergeConfigurations)
        steps.append(step->toJson());
    return steps;
}

void tell(MnsBackend::Toast toast)
{
    mnsInvokeQml("fShowMacroMessageToast", { int(toast) });
}

// What the worker made of the merged macro.
struct Flattened {
    std::unique_ptr<MnsMacroViewModel> list; // the copy it walked; destroyed on the GUI thread
    MnsStagedEvents events; // staged empty: it could not be flattened or written
    MnsMacroInfo info; // its record as the flattened run plays it
    bool tooLarge = false;
};

void flattenCopy(const QString& name, Flattened& out)
{
    // Flattening refuses a run past what a macro may hold and a part whose events cannot be read,
    // and the writer refuses a text past what its file may hold: the macro then stays merged.
    bool unreadable = false;
    const std::unique_ptr<MnsMacro> unified = mnsUnifyMacro(*out.list, name, &unreadable);
    if (!unified) {
        XLOGE("%s: %s cannot be flattened; it stays a merged macro", "mnsUnifyInBackground",
            name.toUtf8().constData());
        out.tooLarge = !unreadable;
        return;
    }
    if (const int written = mnsStageMacroEvents(*unified, name, &out.events); written != 0) {
        XLOGE("%s: the events of %s could not be written; it stays a merged macro", "mnsUnifyInBackground",
            name.toUtf8().constData());
        out.tooLarge = written == -2;
        return;
    }
    out.info = *unified->info;
}

// The GUI thread's part: the row becomes plain over its new events file once the index says so.
void storeFlattened(const QString& name, const QJsonArray& stepsBefore, Flattened& flattened)
{
    MnsMacroViewModel& list = *mnsState().macroList;
    const int row = list.indexOfMacro(name);
    if (flattened.events.staged.empty()) {
        tell(flattened.tooLarge ? MnsBackend::ToastTooLargeToUnify : MnsBackend::ToastNotSaved);
        return;
    }
    if (row >= list.count() || stepsOf(list.at(row)) != stepsBefore) {
        XLOGE("%s: %s changed while it was flattened; it stays as it is", "mnsUnifyInBackground",
            name.toUtf8().constData());
        mnsTakeBackStagedEvents(flattened.events);
        tell(MnsBackend::ToastNotSaved);
        return;
    }
    MnsMacroInfo& record = list.at(row);
    if (mnsPlaceStagedEvents(flattened.events, record.Name, flattened.info.toJson()) != 0) {
        mnsTakeBackStagedEvents(flattened.events);
        tell(MnsBackend::ToastNotSaved);
        return;
    }
    // The index still calls it merged until this write; a merged macro's own events file is
    // never read. The record takes the settings the flattened run plays with.
    MnsMacroInfo merged = std::move(record);
    record = std::move(flattened.info);
    if (mnsSaveToMacroMetaData({ { MnsIndexChange::Update, record.Name, {}, record.toJson() } }) != 0) {
        // The next start would show it merged: so does the list, over the events file it had.
        mnsTakeBackStagedEvents(flattened.events);
        record = std::move(merged);
        tell(MnsBackend::ToastNotSaved);
        return;
    }
    mnsSettleStagedEvents(flattened.events);
    list.removeDependent(record.Name);
    list.notifyMacroChanged(record.Name);
    tell(MnsBackend::ToastUnified);
}

} // namespace

void mnsUnifyInBackground(const QString& name)
{
    mnsQueueLongWork("unify", [name]() -> MnsLongWorkFn {
        const MnsMacroViewModel& list = *mnsState().macroList;
        const int row = list.indexOfMacro(name);
        if (row >= list.count()) {
            XLOGE("%s: %s is no stored macro; nothing to unify", "mnsUnifyInBackground",
                name.toUtf8().constData());
            tell(MnsBackend::ToastNotSaved);
            return {};
        }
        auto flattened = std::make_shared<Flattened>();
        flattened->list = mnsListSnapshot(list);
        return [name, flattened, steps = stepsOf(list.at(row))](MnsLongWorkProgress&) -> MnsLongWorkDone {
            flattenCopy(name, *flattened);
            return [name, flattened, steps] { storeFlattened(name, steps, *flattened); };
        };
    });
}
