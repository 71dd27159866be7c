// The macro list model and settings, the merge-configuration and import list models.
#include <QSignalSpy>
#include <QStringListModel>

#include "MnsTestSupport.h"
#include "mns/list/MnsListModels.h"
#include "mns/list/MnsMacroViewModel.h"

namespace
{

// Checks the list models by driving them directly, with no macro folder and no backend. Macro rows
// come from in-memory records that differ by name, creation time and merge configurations, and the
// expectations read back order, roles, dependency marks and settings. The merge list is checked by
// its row grouping after each bind, unbind and move, so those steps build on one another and their
// order matters. The import list is checked for its starting flags and its proposed name.
std::unique_ptr<MnsMacroInfo> record(
    const QString& name, const QDateTime& created, std::vector<MnsMergeConfigrationRef> merge = {})
{
    auto info = std::make_unique<MnsMacroInfo>();
    info->Name = name;
    info->CreationTime = created;
    info->MergeConfigurations = std::move(merge);
    return info;
}

// One string per row, with the macros of a row joined by "+": "B+C" is a single row running two
// macros, while "B", "C" are two rows.
QStringList rowNames(const MnsMergeConfigrationListModel& model)
{
    QStringList out;
    for (const MnsMergeConfigrationRef& c : model.configrations())
        out.append(c->names().join("+"));
    return out;
}

// Whole seconds only, since the role's text has no milliseconds and the round trip through it must
// give back an equal time. The single-digit parts show the zero padding.
const QDateTime kT0(QDate(2024, 3, 5), QTime(7, 8, 9));

} // namespace

TEST(MnsMacroList, RowsRolesAndOrder)
{
    MnsMacroViewModel list;
    list.addMacro(record("B", kT0.addSecs(10)));
    list.addMacro(record("A", kT0));
    list.addMacro(record("C", kT0.addSecs(10))); // same time: after B
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0).Name, "A");
    EXPECT_EQ(list.at(2).Name, "C");
    const QModelIndex a = list.index(0);
    EXPECT_EQ(list.data(a, MnsMacroViewModel::CreationTimeRole).toString(), "2024.03.05 07.08.09");
    list.setData(a, "2024.03.05 07.08.09", MnsMacroViewModel::CreationTimeRole);
    EXPECT_EQ(list.at(0).CreationTime, kT0);
    EXPECT_EQ(list.data(a, MnsMacroViewModel::IsDependentMacroRole), QVariant(0));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // The write is accepted and signalled, yet the role still reads false afterwards: A has no
    // merge configurations.
    EXPECT_TRUE(list.setData(a, true, MnsMacroViewModel::IsMergeMacroRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(list.data(a, MnsMacroViewModel::IsMergeMacroRole).toBool());
    EXPECT_EQ(list.roleNames().value(0), "isNew");
    EXPECT_EQ(list.indexOfMacro("c"), 2);
    // A name not found gives the row count, here 3, and not -1, so a caller must compare with
    // count() before using the result as a row.
    EXPECT_EQ(list.indexOfMacro("nobody"), 3);

    // M is the latest macro and lands last, so index a still points at A, which M now runs.
    list.addMacro(
        record("M", kT0.addSecs(20), { std::make_shared<MnsMergeConfigration>(QStringList { "A" }) }));
    EXPECT_TRUE(list.data(a, MnsMacroViewModel::IsDependentMacroRole).toBool());
    list.removeDependent("M");
    EXPECT_FALSE(list.data(a, MnsMacroViewModel::IsDependentMacroRole).toBool());
}

TEST(MnsMacroList, AllowedMergesNeverMakeACycle)
{
    MnsMacroViewModel list;
    list.addMacro(record("A", kT0));
    // Outer names Inner before Inner is in the list, so the relation has to hold whichever of the
    // two is added first.
    list.addMacro(
        record("Outer", kT0.addSecs(1), { std::make_shared<MnsMergeConfigration>(QStringList { "Inner" }) }));
    list.addMacro(
        record("Inner", kT0.addSecs(2), { std::make_shared<MnsMergeConfigration>(QStringList { "A" }) }));
    // Row -1 stands for a macro not in the list yet: nothing can run it, so every macro is
    // allowed.
    EXPECT_EQ(list.allowedMergeConfigrations(-1), (QStringList { "A", "Outer", "Inner" }));
    // Inner cannot take itself nor Outer, which runs it.
    EXPECT_EQ(list.allowedMergeConfigrations(2), (QStringList { "A" }));
    // Inner runs A and Outer runs Inner, so A may take neither; the check has to follow indirect
    // runs too.
    EXPECT_EQ(list.allowedMergeConfigrations(0), (QStringList {}));
}

TEST(MnsMacroList, Settings)
{
    MnsMacroViewModel list;
    const MnsMacroSettings defaults = list.getMacroSettings(-1);
    EXPECT_EQ(defaults.loopNumber, 1);
    EXPECT_EQ(defaults.acceleration, 1.0);
    EXPECT_EQ(defaults.restartPlayerAfterMinutes, 60);
    list.addMacro(record("A", kT0));
    MnsMacroSettings s = list.getMacroSettings(0);
    EXPECT_TRUE(list.compareMacroSettings(s));
    s.loopTime = 5;
    EXPECT_FALSE(list.compareMacroSettings(s));
    // A speed of 0 never reaches a record.
    s.acceleration = 0;
    s.applyTo(list.at(0));
    EXPECT_EQ(list.at(0).Acceleration, 1.0);
    // The refused speed does not hold back the rest: loopTime 5 is still stored.
    EXPECT_EQ(list.at(0).LoopDuration, 5);
}

TEST(MnsMergeList, AddBindUnbindMove)
{
    MnsMergeConfigrationListModel model;
    QSignalSpy counts(&model, &MnsMergeConfigrationListModel::countChanged);
    model.addMergeConfigration("A");
    EXPECT_EQ(model.property("pCount").toInt(), 1);
    model.addMergeConfigration("B");
    model.addMergeConfigration("C");
    // Gives B a value other than the default, so that the bind below can be seen to drop it.
    model.setData(model.index(1), 5, MnsMergeConfigrationListModel::LoopIterationsRole);
    // Binding joins a row to the one before it: row 2 goes into row 1, and later row 1 into row 0.
    model.bindMergeConfigrations(2); // [A] [B+C]
    EXPECT_EQ(rowNames(model), (QStringList { "A", "B+C" }));
    EXPECT_EQ(model.configrations()[1]->LoopIterations, 1); // loop settings dropped
    model.bindMergeConfigrations(1);
    EXPECT_EQ(rowNames(model), (QStringList { "A+B+C" }));
    counts.clear();
    model.unbindMergeConfigrations(0);
    EXPECT_EQ(rowNames(model), (QStringList { "A", "B", "C" }));
    QList<int> seen;
    for (const QList<QVariant>& args : counts)
        seen.append(args.at(0).toInt());
    // Counts told during the unbind: 2, 3, 4 as the single rows join the bound one, 3 once that is
    // gone, and 3 told once more.
    EXPECT_EQ(seen, (QList<int> { 2, 3, 4, 3, 3 }));
    // The target is the row's final position: A ends at row 2, not in front of the row that was
    // there.
    model.moveMergeConfigration(0, 2);
    EXPECT_EQ(rowNames(model), (QStringList { "B", "C", "A" }));
    model.moveMergeConfigration(2, 0);
    EXPECT_EQ(rowNames(model), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(model.flags(model.index(0)), Qt::ItemIsEditable);
    QStringListModel names(QStringList { "X", "Y" });
    model.setData(model.index(0), QVariant::fromValue<QObject*>(&names),
        MnsMergeConfigrationListModel::MacrosToRunRole);
    EXPECT_EQ(rowNames(model).first(), "X+Y");
}

TEST(MnsImportList, RowsAndRoles)
{
    MnsImportMacroViewModel model;
    model.appendSilently({ "Farm", "/x/Farm.json", "Farm (1)" });
    EXPECT_TRUE(model.data(model.index(0), MnsImportMacroViewModel::IsCheckedRole).toBool());
    EXPECT_FALSE(model.data(model.index(0), MnsImportMacroViewModel::IsRenameRole).toBool());
    model.setData(model.index(0), true, MnsImportMacroViewModel::IsRenameRole);
    EXPECT_EQ(model.data(model.index(0), MnsImportMacroViewModel::NewNameRole).toString(), "Farm (1)");
}
