// Store operations that keep the macro list and the files in step (GUI thread).
#include "mns/MnsBackend.h"
#include "mns/MnsState.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsStaging.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_MNS);

int mnsSaveToMacroMetaData(const std::vector<MnsIndexChange>& changes)
{
    return mnsApplyIndexChangesOver(changes, [] {
        const MnsState& s = mnsState();
        return s.macroList ? s.macroList->indexRows() : QJsonArray();
    });
}

int mnsSaveMacroToFile(const MnsMacro& macro, const QString& name, bool updateIndex)
{
    // The events first: the index never names a macro whose file is not there yet.
    const bool hadFile = xfileExists(mnsMacroFilePath(name)) == 0;
    if (const int err = mnsSaveMacroEventsFile(macro, name); err != 0)
        return err;
    if (!updateIndex)
        return 0;
    MnsIndexChange change { MnsIndexChange::SaveLast, name, {}, macro.info->toJson() };
    change.record.insert("Name", name);
    const int err = mnsSaveToMacroMetaData({ change });
    // No file of a macro the index does not name stays behind.
    if (err != 0 && !hadFile)
        mnsDeleteMacroEventsFile(name);
    return err;
}

int mnsDeleteMacroFile(const QString& name, const std::vector<MnsIndexChange>& alsoChanged)
{
    // The record first: the index never names a macro whose file is gone. The file is linked into
    // the staging folder before, so that a kill after the index write leaves no stray file past
    // the next start.
    std::vector<MnsIndexChange> changes { { MnsIndexChange::Remove, name, {}, {} } };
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
    QObject* root = s.qmlRoot.data();
    const bool windowOpen = root && root->property("pMacroManagerWindow").value<QObject*>() != nullptr;
    mnsInvokeQml("fDestroyMacroManagerWindow");
    auto list = std::make_shared<MnsMacroViewModel>();
    list->loadMacros();
    if (s.macroList)
        list->keepIdsOf(*s.macroList);
    s.retiredList = std::move(s.macroList);
    s.macroList = list;
    if (s.backend)
        s.backend->setMacroViewModel(list);
    s.reloadPending.store(false);
    {
        std::lock_guard lock(s.mutex);
        s.condition.notify_all();
    }
    XLOGI("%s: %d macros", __func__, list->count());
    if (windowOpen)
        mnsInvokeQml("fOpenMacroManagerWindow");
}
