// Flattening a merged macro from a copy of the list, and the row taking the flattened record.
#include "mns/list/MnsFlattenCopy.h"

#include "mns/MnsStepProgress.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsMacroViewModel.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Of the step of long work that flattens a macro: its parts read and the run flattened, then the
// events written.
constexpr int kFlattenReadShare = 600;

} // namespace

MnsFlattenedCopy mnsFlattenCopy(MnsMacroViewModel& copy, const QString& name, const char* who)
{
    MnsFlattenedCopy out;
    out.name = name;
    const int row = copy.indexOfMacro(name);
    if (row >= copy.count())
        return out;
    out.before = copy.at(row).toJson();
    // Flattening refuses a run past what a macro may hold and a part whose events cannot be read,
    // and the writer refuses a text past what its file may hold: the macro then stays merged.
    bool unreadable = false;
    std::unique_ptr<MnsMacro> unified;
    {
        MnsStepPart read(0, kFlattenReadShare);
        unified = mnsUnifyMacro(copy, name, &unreadable);
    }
    MnsStepPart write(kFlattenReadShare, kMnsStepWhole);
    if (!unified) {
        XLOGE("%s: %s cannot be flattened; it stays a merged macro", who, name.toUtf8().constData());
        out.outcome = unreadable ? MnsFlattenedCopy::Unreadable : MnsFlattenedCopy::TooLarge;
        return out;
    }
    if (const int written = mnsStageMacroEvents(*unified, name, &out.events); written != 0) {
        XLOGE("%s: the events of %s could not be written; it stays a merged macro", who,
            name.toUtf8().constData());
        out.outcome = written == -2 ? MnsFlattenedCopy::TooLarge : MnsFlattenedCopy::NotWritten;
        out.err = written;
        return out;
    }
    out.info = *unified->info;
    out.outcome = MnsFlattenedCopy::Done;
    return out;
}

bool mnsStillAsFlattened(const MnsMacroViewModel& list, const MnsFlattenedCopy& flattened)
{
    const int row = list.indexOfMacro(flattened.name);
    return row < list.count() && list.at(row).toJson() == flattened.before;
}

MnsMacroInfo mnsTakeFlattenedRecord(MnsMacroViewModel& list, MnsFlattenedCopy& flattened)
{
    MnsMacroInfo& record = list.at(list.indexOfMacro(flattened.name));
    MnsMacroInfo was = std::move(record);
    // What only this instance holds about the row stays as the row has it.
    flattened.info.isNew = was.isNew;
    flattened.info.isPlayOnStart = was.isPlayOnStart;
    record = flattened.info;
    list.removeDependent(record.Name);
    list.notifyMacroChanged(record.Name);
    return was;
}

void mnsGiveBackRecord(MnsMacroViewModel& list, MnsMacroInfo record)
{
    const int row = list.indexOfMacro(record.Name);
    if (row >= list.count())
        return;
    list.at(row) = std::move(record);
    list.registerDependencies(list.at(row));
    list.notifyMacroChanged(list.at(row).Name);
}

MnsIndexChange mnsFlattenedChange(const MnsFlattenedCopy& flattened, const MnsMacroInfo& record)
{
    MnsIndexChange change = mnsChangeOn(MnsIndexChange::Update, record);
    change.createdAt = flattened.before.value("CreationTime").toString();
    change.base.insert("MergeConfigurations", flattened.before.value("MergeConfigurations"));
    return change;
}
