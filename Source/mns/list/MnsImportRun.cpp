// The import of chosen macro files: conversion and events files on the long-work thread, the
// list and the one index write on the GUI thread.
#include "mns/list/MnsImportRun.h"

#include "mns/MnsBackend.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsListSnapshot.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsShortcutKey.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Of one file's step of the import's progress: its read and conversion, then its events written.
constexpr int kImportReadShare = 600;

// One file's way through the import.
struct Imported {
    MnsImportChoice choice;
    std::shared_ptr<const MnsMacro> macro; // null: the file could not be taken
    MnsStagedEvents events;
    std::unique_ptr<MnsMacroInfo> replaced; // the record a "Replace" took the place of
    QJsonObject record; // what the index write makes of it
    bool shortcutDropped = false; // another macro holds the shortcut it brought
};

// The worker's part: the macro of the file and its events under a temporary name.
void convertAndStage(Imported& one)
{
    const MnsImportChoice& choice = one.choice;
    if (!mnsIsSafeMacroName(choice.name)) {
        XLOGE("%s: refused to import as \"%s\": not a macro name", "mnsImportInBackground",
            choice.name.toUtf8().constData());
        return;
    }
    std::shared_ptr<const MnsMacro> macro = choice.scanned;
    // The scan's conversion stands for the file the user chose, as long as the file is there.
    if (macro && xfileExists(choice.filePath) != 0) {
        XLOGE("%s: %s is gone since it was chosen", "mnsImportInBackground", choice.filePath.c_str());
        return;
    }
    if (!macro) {
        MnsStepPart read(0, kImportReadShare);
        macro = mnsConvertAllMacroFileVersions(choice.filePath);
    }
    MnsStepPart write(kImportReadShare, kMnsStepWhole);
    if (!macro || mnsStageMacroEvents(*macro, choice.name, &one.events) != 0)
        return;
    one.macro = std::move(macro);
}

// The GUI thread's part for one file: its record joins the list in place of the one of its
// name when it replaces it. False (its events dropped) when the list refuses it.
bool takeIntoList(MnsMacroViewModel& list, Imported& one)
{
    std::unique_ptr<MnsMacroInfo> info = mnsDetachedInfo(*one.macro->info);
    info->isNew = true;
    info->Name = one.choice.name;
    // A file exported from a macro keeps its creation time: beside that macro (or the one it
    // replaces) it takes a time of its own.
    mnsMakeTimeFreeOfAll(*info);
    // A merged macro of the current form whose steps reach itself once it joins is refused.
    if (const MnsMergeCheck check = list.mergeCheck(*info); check != MnsMergeCheck::Fine) {
        XLOGE("%s: refused %s: %s", "mnsImportInBackground", one.choice.filePath.c_str(),
            mnsMergeCheckText(check));
        return false;
    }
    const QString& name = one.choice.name;
    // The name was free when the user chose it; what landed meanwhile (another import of the same
    // file, a merged macro made) keeps it: two rows of one name would be one record of the index.
    if (one.choice.isNewMacro && list.hasMacro(name)) {
        XLOGE("%s: refused %s: a macro named %s was stored meanwhile", "mnsImportInBackground",
            one.choice.filePath.c_str(), name.toUtf8().constData());
        return false;
    }
    const int row = one.choice.isNewMacro ? list.count() : list.indexOfMacro(name);
    if (row < list.count()) {
        one.replaced = std::make_unique<MnsMacroInfo>(list.at(row));
        list.removeMacro(name);
    }
    list.addMacro(std::move(info));
    return true;
}

void takeOutOfList(MnsMacroViewModel& list, Imported& one)
{
    list.removeMacro(one.choice.name);
    if (one.replaced)
        list.addMacro(std::move(one.replaced));
}

void tell(int imported, int chosen, bool tellSuccess, const QStringList& withoutShortcut = {})
{
    if (!withoutShortcut.isEmpty())
        mnsInvokeQml("fShowMacroImportWithoutShortcutsToast",
            { imported, chosen - imported, withoutShortcut.join(QStringLiteral(", ")) });
    else if (imported < chosen)
        mnsInvokeQml("fShowMacroImportFailureToast", { imported, chosen - imported });
    else if (!tellSuccess)
        return;
    else if (imported == 1)
        mnsInvokeQml("fShowMacroImportSuccessToast", { int(MnsBackend::ToastImportedOne), 1 });
    else
        mnsInvokeQml("fShowMacroImportSuccessToast", { int(MnsBackend::ToastImportedMany), imported });
}

// The index change of one import: a new macro takes a name no record holds now; a "Replace"
// replaces only the macro of this list the user saw, or, of a name the scan found only in the
// index (this list was put off while a macro played), what the index holds.
MnsIndexChange changeOf(const Imported& one)
{
    MnsIndexChange change { MnsIndexChange::SaveLast, one.choice.name, {}, one.record };
    if (one.replaced)
        change = mnsChangeOn(MnsIndexChange::SaveLast, *one.replaced);
    else if (one.choice.isNewMacro)
        change.expect = MnsIndexChange::NoRecord;
    change.name = one.choice.name;
    change.record = one.record;
    return change;
}

// Whether a record among changes holds the shortcut.
bool shortcutTakenBy(const std::vector<MnsIndexChange>& changes, const QString& shortcut)
{
    for (const MnsIndexChange& change : changes)
        if (mnsSameShortcut(change.record.value("Shortcut").toString(), shortcut))
            return true;
    return false;
}

// Takes the staged files into the list and the folder and names them in one index write; what
// the index does not take goes again. The number imported; withoutShortcut takes the names of
// those stored without the shortcut they brought.
int store(std::vector<Imported>& all, QStringList* withoutShortcut)
{
    MnsMacroViewModel& list = *mnsState().macroList;
    // Each import is decided on what the index holds now, and no other instance's files or index
    // change come between that, its events file's placement and the index write.
    MnsIndexLock lock;
    std::vector<Imported*> stored;
    std::vector<MnsIndexChange> changes;
    for (Imported& one : all) {
        if (!one.macro)
            continue;
        if (!takeIntoList(list, one)) {
            mnsTakeBackStagedEvents(one.events);
            continue;
        }
        MnsMacroInfo& row = list.at(list.indexOfMacro(one.choice.name));
        one.record = row.toJson();
        MnsIndexChange change = changeOf(one);
        QStringList dropped;
        const int refused = mnsCheckIndexChanges({ change }, &dropped);
        // A shortcut another macro holds, in the index or among those imported before it, is not
        // taken along: in the index, in the list and in the note of its placement alike.
        if (refused == 0 && (!dropped.isEmpty() || shortcutTakenBy(changes, row.Shortcut))) {
            XLOGW("%s: %s is imported without its shortcut %s: another macro holds it",
                "mnsImportInBackground", one.choice.name.toUtf8().constData(),
                row.Shortcut.toUtf8().constData());
            row.Shortcut.clear();
            list.notifyMacroChanged(row.Name);
            one.record = row.toJson();
            change.record = one.record;
            one.shortcutDropped = true;
        }
        // The list learns what another instance changed, once this work ended.
        if (mnsIsIndexRefusal(refused))
            mnsPostToGuiThread([] { mnsOnAnyMacroChanged(); });
        if (refused != 0 || mnsPlaceStagedEvents(one.events, one.choice.name, one.record) != 0) {
            mnsTakeBackStagedEvents(one.events);
            takeOutOfList(list, one);
            continue;
        }
        stored.push_back(&one);
        changes.push_back(change);
        if (one.shortcutDropped)
            withoutShortcut->append(one.choice.name);
    }
    if (!changes.empty() && mnsSaveToMacroMetaData(changes) != 0) {
        // The next start would not show them.
        XLOGE("%s: the index could not be written; the %zu macros stored are taken back",
            "mnsImportInBackground", stored.size());
        for (auto one = stored.rbegin(); one != stored.rend(); ++one) {
            mnsTakeBackStagedEvents((*one)->events);
            takeOutOfList(list, **one);
        }
        withoutShortcut->clear();
        return 0;
    }
    for (Imported* one : stored)
        mnsSettleStagedEvents(one->events);
    return int(stored.size());
}

} // namespace

void mnsImportInBackground(std::vector<MnsImportChoice> choices, bool tellSuccess)
{
    mnsQueueLongWork("import", [choices = std::move(choices), tellSuccess]() mutable -> MnsLongWorkFn {
        if (choices.empty()) {
            tell(0, 0, tellSuccess);
            return {};
        }
        return [choices = std::move(choices), tellSuccess](MnsLongWorkProgress& progress) -> MnsLongWorkDone {
            auto all = std::make_shared<std::vector<Imported>>();
            progress.total = int(choices.size());
            for (const MnsImportChoice& choice : choices) {
                all->push_back({ choice, nullptr, {}, nullptr, {}, false });
                convertAndStage(all->back());
                mnsStepDone(progress);
            }
            return [all, tellSuccess] {
                QStringList withoutShortcut;
                const int imported = store(*all, &withoutShortcut);
                tell(imported, int(all->size()), tellSuccess, withoutShortcut);
            };
        };
    });
}
