// Store operations that keep the macro list and the files in step (GUI thread).
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_MNS);

int mnsSaveToMacroMetaData(const std::vector<MnsIndexChange>& changes, QStringList* shortcutsDropped)
{
    QStringList dropped;
    const int err = mnsApplyIndexChangesOver(
        changes,
        [] {
            const MnsState& s = mnsState();
            return s.macroList ? s.macroList->indexRows() : QJsonArray();
        },
        &dropped);
    // The list shows what the index holds: a macro stored without the shortcut it brought plays
    // on no key, and the key plays the macro that held it.
    if (MnsMacroViewModel* list = mnsState().macroList.get())
        for (const QString& name : dropped)
            if (const int row = list->indexOfMacro(name); row < list->count()) {
                list->at(row).Shortcut.clear();
                list->notifyMacroChanged(name);
            }
    if (shortcutsDropped)
        *shortcutsDropped = dropped;
    return err;
}

void mnsMakeTimeFreeOfAll(MnsMacroInfo& info)
{
    const MnsState& s = mnsState();
    mnsMakeTimeFree(info, s.macroList ? s.macroList->storedTimes() : QSet<QString>());
}

int mnsSaveMacroToFile(MnsMacro& macro, const QString& name, bool updateIndex)
{
    // Nothing of another instance comes between the check, the file and the index write.
    MnsIndexLock lock;
    if (updateIndex)
        mnsMakeTimeFreeOfAll(*macro.info);
    // A new macro takes no name the index holds now: its events would replace another's.
    MnsIndexChange change { MnsIndexChange::SaveLast, name, {}, macro.info->toJson() };
    change.record.insert("Name", name);
    if (updateIndex) {
        change.expect = MnsIndexChange::NoRecord;
        if (const int refused = mnsCheckIndexChanges({ change }); refused != 0)
            return refused;
    }
    // The events first: the index never names a macro whose file is not there yet.
    const bool hadFile = xfileExists(mnsMacroFilePath(name)) == 0;
    if (const int err = mnsSaveMacroEventsFile(macro, name); err != 0)
        return err;
    if (!updateIndex)
        return 0;
    const int err = mnsSaveToMacroMetaData({ change });
    // No file of a macro the index does not name stays behind.
    if (err != 0 && !hadFile)
        mnsDeleteMacroEventsFile(name);
    return err;
}

int mnsDeleteMacroFile(const MnsMacroInfo& info, const std::vector<MnsIndexChange>& alsoChanged)
{
    // The record first: the index never names a macro whose file is gone. The file is linked into
    // the staging folder before, so that a kill after the index write leaves no stray file past
    // the next start. Under the lock: the file goes only with the record of this macro.
    MnsIndexLock lock;
    const QString& name = info.Name;
    std::vector<MnsIndexChange> changes { mnsChangeOn(MnsIndexChange::Remove, info) };
    changes.insert(changes.end(), alsoChanged.begin(), alsoChanged.end());
    const std::string link = mnsLinkForRemoval(name);
    const int err = mnsSaveToMacroMetaData(changes);
    if (err == 0)
        mnsDeleteMacroEventsFile(name);
    mnsDropRemovalLink(link);
    return err;
}

int64_t mnsMacroIdOf(const QString& name)
{
    const MnsMacroViewModel& list = *mnsState().macroList;
    return list.macroIdAt(list.indexOfMacro(name));
}

void mnsReloadMacroList()
{
    MnsState& s = mnsState();
    // In place: the manager and the windows open over it stay, with what the user typed.
    s.macroList->takeIndex(mnsLoadMacroMetadata());
    s.reloadPending.store(false);
    {
        std::lock_guard lock(s.mutex);
        s.condition.notify_all();
    }
    XLOGI("%s: %d macros", __func__, s.macroList->count());
}
