// The list of stored macros: rows, roles, the dependency map and the merge rules.
#include "mns/list/MnsMacroViewModel.h"

#include <QJsonArray>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"

// Holds the macro records in creation order and serves them to views and QML by role. Look-ups by
// name or id scan the rows and give the row count when nothing matches, which bounds checks
// further on turn into an empty answer. The dependents_ map is derived from the merge steps of the
// records, so adding, removing and reloading rows update it too. The loadMacros overload that
// takes records sorts, filters and fills a list without model signals; takeIndex runs it on a
// private list and fits the result into the rows already held. A record's id, not its name or row,
// ties settings handed out earlier to their macro.
XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Used both to show a time and to parse it back, so the two must stay alike. It stops at seconds:
// 14:07:09.250 shows as 14.07.09, and parsing that text gives a time without the milliseconds.
const char* const kListTimeFormat = "yyyy.MM.dd hh.mm.ss";

} // namespace

void MnsMacroSettings::setAcceleration(double value)
{
    if (value != acceleration || std::isnan(value) || std::isnan(acceleration))
        acceleration = value;
}

// Leaves out macroId and base, so settings of two different macros can be equal;
// compareMacroSettings picks the macro by id first. The exact comparison of the speeds works for
// values copied unchanged, and a NaN speed equals nothing, not even itself.
bool MnsMacroSettings::operator==(const MnsMacroSettings& o) const
{
    return name == o.name && loopType == o.loopType && loopNumber == o.loopNumber && loopTime == o.loopTime
        && loopInterval == o.loopInterval && acceleration == o.acceleration
        && isPlayOnStart == o.isPlayOnStart && isDoNotShowOnFinish == o.isDoNotShowOnFinish
        && isRestartPlayer == o.isRestartPlayer && restartPlayerAfterMinutes == o.restartPlayerAfterMinutes;
}

void MnsMacroSettings::applyTo(MnsMacroInfo& info) const
{
    info.LoopType = loopType;
    info.LoopIterations = loopNumber;
    info.LoopDuration = loopTime;
    info.LoopInterval = loopInterval;
    // A speed outside the range a file may carry would be refused when the index is read again.
    if (mnsIsUsableAcceleration(acceleration))
        info.Acceleration = acceleration;
    else
        XLOGE("%s: kept the speed %g of %s: %g is no speed", __func__, info.Acceleration,
            info.Name.toUtf8().constData(), acceleration);
    info.isPlayOnStart = isPlayOnStart;
    info.DoNotShowWindowOnFinish = isDoNotShowOnFinish;
    info.RestartPlayer = isRestartPlayer;
    info.RestartPlayerAfterMinutes = restartPlayerAfterMinutes;
}

// Takes the id and the full index record along with the values, so that the settings can later be
// matched to their macro and to the state they were read in.
MnsMacroSettings MnsMacroSettings::from(const MnsMacroInfo& info)
{
    MnsMacroSettings s;
    s.name = info.Name;
    s.macroId = info.id;
    s.loopType = info.LoopType;
    s.loopNumber = info.LoopIterations;
    s.loopTime = info.LoopDuration;
    s.loopInterval = info.LoopInterval;
    s.acceleration = info.Acceleration;
    s.isPlayOnStart = info.isPlayOnStart;
    s.isDoNotShowOnFinish = info.DoNotShowWindowOnFinish;
    s.isRestartPlayer = info.RestartPlayer;
    s.restartPlayerAfterMinutes = info.RestartPlayerAfterMinutes;
    s.base = info.toJson();
    return s;
}

MnsMacroViewModel::MnsMacroViewModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

MnsMacroViewModel::~MnsMacroViewModel() = default;

int MnsMacroViewModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and a row has no children.
    return parent.isValid() ? 0 : count();
}

QVariant MnsMacroViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const MnsMacroInfo& info = at(index.row());
    switch (role) {
    case IsNewRole:
        return info.isNew;
    case CreationTimeRole:
        return info.CreationTime.toString(QLatin1String(kListTimeFormat));
    case NameRole:
        return info.Name;
    case ShortcutRole:
        return info.Shortcut;
    case LoopTypeRole:
        return info.LoopType;
    case LoopNumberRole:
        return info.LoopIterations;
    case LoopTimeRole:
        return info.LoopDuration;
    case LoopIntervalRole:
        return info.LoopInterval;
    case AccelerationRole:
        return info.Acceleration;
    case IsPlayOnStartRole:
        return info.isPlayOnStart;
    case IsDoNotShowOnFinishRole:
        return info.DoNotShowWindowOnFinish;
    case IsRestartPlayerRole:
        return info.RestartPlayer;
    case RestartPlayerAfterMinutesRole:
        return info.RestartPlayerAfterMinutes;
    case IsMergeMacroRole:
        return !info.MergeConfigurations.empty();
    case IsDependentMacroRole: {
        const auto it = dependents_.find(info.Name);
        // No entry means that no merged macro has named this one. An entry can also hold an empty
        // set, because removeDependent erases names but leaves the keys, hence the second test
        // below.
        if (it == dependents_.end())
            return 0;
        return !it->second.empty();
    }
    default:
        return {};
    }
}

bool MnsMacroViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && index.row() >= 0 && index.row() < count()) {
        MnsMacroInfo& info = at(index.row());
        // The merge and dependent roles have no case here: they are derived from the merge steps
        // and from dependents_.
        switch (role) {
        case IsNewRole:
            info.isNew = value.toBool();
            break;
        case CreationTimeRole:
            info.CreationTime = QDateTime::fromString(value.toString(), QLatin1String(kListTimeFormat));
            break;
        case NameRole:
            info.Name = value.toString();
            break;
        case ShortcutRole:
            info.Shortcut = value.toString();
            break;
        case LoopTypeRole:
            info.LoopType = value.toInt();
            break;
        case LoopNumberRole:
            info.LoopIterations = value.toInt();
            break;
        case LoopTimeRole:
            info.LoopDuration = value.toInt();
            break;
        case LoopIntervalRole:
            info.LoopInterval = value.toInt();
            break;
        case AccelerationRole:
            // An unusable speed leaves the old one in place, the same rule that applyTo keeps.
            if (mnsIsUsableAcceleration(value.toDouble()))
                info.Acceleration = value.toDouble();
            break;
        case IsPlayOnStartRole:
            info.isPlayOnStart = value.toBool();
            break;
        case IsDoNotShowOnFinishRole:
            info.DoNotShowWindowOnFinish = value.toBool();
            break;
        case IsRestartPlayerRole:
            info.RestartPlayer = value.toBool();
            break;
        case RestartPlayerAfterMinutesRole:
            info.RestartPlayerAfterMinutes = value.toInt();
            break;
        default:
            break;
        }
    }
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> MnsMacroViewModel::roleNames() const
{
    return {
        { IsNewRole, "isNew" },
        { CreationTimeRole, "creationTime" },
        { NameRole, "name" },
        { ShortcutRole, "shortcut" },
        { LoopTypeRole, "loopType" },
        { LoopNumberRole, "loopNumber" },
        { LoopTimeRole, "loopTime" },
        { LoopIntervalRole, "loopInterval" },
        { AccelerationRole, "acceleration" },
        { IsPlayOnStartRole, "isPlayOnStart" },
        { IsDoNotShowOnFinishRole, "isDoNotShowOnFinish" },
        { IsRestartPlayerRole, "isRestartPlayer" },
        { RestartPlayerAfterMinutesRole, "restartPlayerAfterMinutes" },
        { IsMergeMacroRole, "isMergeMacro" },
        { IsDependentMacroRole, "isDependentMacro" },
    };
}

int MnsMacroViewModel::indexOfMacro(const QString& name) const
{
    for (int row = 0; row < count(); ++row)
        if (mnsSameMacroName(macros_[row]->Name, name))
            return row;
    return count();
}

// Id 0 marks a macro not made yet, so it matches no row even if a record still carried 0.
int MnsMacroViewModel::rowOfId(int64_t id) const
{
    for (int row = 0; row < count(); ++row)
        if (id != 0 && macros_[row]->id == id)
            return row;
    return count();
}

int64_t MnsMacroViewModel::newMacroId()
{
    static std::atomic<int64_t> last { 0 }; // any thread
    // Increments before returning, so the first id is 1 and 0 stays free to mean no id. The atomic
    // makes ids taken on several threads differ.
    return ++last;
}

// Scans from the end for the last row that is not later than the record. With times 10, 20, 20, 30
// a new 20 passes the 30 and stops at row 2, giving position 3: after its equals, before the 30. A
// record earlier than all rows, or an empty list, gives 0.
int MnsMacroViewModel::insertPosition(const MnsMacroInfo& info) const
{
    for (int row = count() - 1; row >= 0; --row)
        if (!(macros_[row]->CreationTime > info.CreationTime))
            return row + 1;
    return 0;
}

void MnsMacroViewModel::addMacro(std::unique_ptr<MnsMacroInfo> info)
{
    if (info->id == 0)
        info->id = newMacroId();
    // The position is needed before beginInsertRows, which must announce the row while the list is
    // still unchanged.
    const int row = insertPosition(*info);
    beginInsertRows(QModelIndex(), row, row);
    // Must come before the insert, which moves the record out of info.
    registerDependencies(*info);
    macros_.insert(macros_.begin() + row, std::move(info));
    endInsertRows();
}

// Turns steps into a reverse map: a merged macro M with steps A and B adds M to the sets of A and
// of B. A macro without steps adds nothing, and a step repeated in M counts once.
void MnsMacroViewModel::registerDependencies(const MnsMacroInfo& info)
{
    for (const MnsMergeConfigrationRef& configuration : info.MergeConfigurations)
        for (const QString& name : configuration->names())
            dependents_[name].insert(info.Name);
}

// Takes the name out of every set, as a macro that no longer runs others. The entry keyed by the
// name itself stays, since merged macros left in the list may still name it as a step.
void MnsMacroViewModel::removeDependent(const QString& name)
{
    for (auto& [key, set] : dependents_)
        set.erase(name);
}

void MnsMacroViewModel::removeMacro(const QString& name)
{
    const int row = indexOfMacro(name);
    if (row >= count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Before the erase, because name may refer to the Name of the very record that the erase
    // destroys.
    removeDependent(name);
    macros_.erase(macros_.begin() + row);
    endRemoveRows();
}

void MnsMacroViewModel::notifyMacroChanged(const QString& name)
{
    const QModelIndex at = index(indexOfMacro(name), 0);
    // An empty role list tells views that every role of the row may have changed.
    emit dataChanged(at, at, {});
}

// Passes the records in row order, so the results of checks and reaching can be indexed by row, as
// loadMacros and allowedMergeConfigrations do.
MnsMergeGraph MnsMacroViewModel::mergeGraph() const
{
    std::vector<const MnsMacroInfo*> rows;
    rows.reserve(macros_.size());
    for (const std::unique_ptr<MnsMacroInfo>& info : macros_)
        rows.push_back(info.get());
    return MnsMergeGraph(std::move(rows));
}

MnsMergeCheck MnsMacroViewModel::mergeCheck(const MnsMacroInfo& info) const
{
    std::vector<const MnsMacroInfo*> rows;
    rows.reserve(macros_.size() + 1);
    rows.push_back(&info); // first, so its name stands for the record, not for the row it replaces
    for (const std::unique_ptr<MnsMacroInfo>& row : macros_)
        if (!mnsSameMacroName(row->Name, info.Name))
            rows.push_back(row.get());
    // The results follow the order of the rows, so the front one belongs to the record put in
    // first.
    return MnsMergeGraph(std::move(rows)).checks().front();
}

void MnsMacroViewModel::loadMacros()
{
    loadMacros(mnsLoadMacroMetadata());
}

void MnsMacroViewModel::loadMacros(MnsInfoList infos)
{
    macros_.clear();
    dependents_.clear();
    const QString startup = QString::fromStdString(mnsStartupMacro());
    for (std::unique_ptr<MnsMacroInfo>& info : infos) {
        // Whether a macro plays on start comes from the stored startup macro, overwriting what the
        // record carried. The name rule is used, so a difference in case still matches.
        info->isPlayOnStart = mnsSameMacroName(info->Name, startup);
        if (info->id == 0)
            info->id = newMacroId();
    }
    // In creation order, records of the same time in index order: what adding them one by one
    // gives, in n log n however the index orders them.
    std::stable_sort(infos.begin(), infos.end(),
        [](const std::unique_ptr<MnsMacroInfo>& a, const std::unique_ptr<MnsMacroInfo>& b) {
            // Strictly less, as a sort needs; equal times compare as neither before the other, and
            // the stable sort then keeps them in index order.
            return a->CreationTime < b->CreationTime;
        });
    macros_ = std::move(infos);
    // A merged macro that runs itself could never finish; it is kept on disk but not offered.
    // Every record is judged against the whole list before any is left out.
    const std::vector<MnsMergeCheck> checks = mergeGraph().checks();
    XlogRefusals refusals(kXlogModule, "merged macros");
    // Closes the gaps in place. If row 1 of four is refused, rows 2 and 3 move to 1 and 2, and
    // kept ends at 3. kept never passes row, so no record is overwritten before it is looked at.
    size_t kept = 0;
    for (size_t row = 0; row < macros_.size(); ++row)
        if (checks[row] != MnsMergeCheck::Fine)
            XLOGE_REFUSAL("%s: refused the merged macro %s: %s", __func__,
                macros_[row]->Name.toUtf8().constData(), mnsMergeCheckText(checks[row]));
        else
            macros_[kept++] = std::move(macros_[row]);
    // Drops the slots past the kept records, and with them whatever refused records are still
    // there.
    macros_.resize(kept);
    // Only now, so that refused macros do not count as running others.
    for (const std::unique_ptr<MnsMacroInfo>& info : macros_)
        registerDependencies(*info);
}

QStringList MnsMacroViewModel::allowedMergeConfigrations(int index)
{
    QStringList names;
    // Marks the rows that already reach the target through their steps; offering one of them as a
    // step would close a loop. An index that is no row, such as for a macro not made yet, marks
    // nothing, so every name is offered.
    const std::vector<bool> runsTarget
        = index >= 0 && index < count() ? mergeGraph().reaching(index) : std::vector<bool>(macros_.size());
    for (size_t row = 0; row < macros_.size(); ++row)
        if (!runsTarget[row])
            names.append(macros_[row]->Name);
    return names;
}

MnsMacroSettings MnsMacroViewModel::getMacroSettings(int index)
{
    if (index < 0 || index >= count())
        return {};
    return MnsMacroSettings::from(at(index));
}

MnsMacroSettings MnsMacroViewModel::macroSettingsOf(qint64 macroId)
{
    // A missing id gives the row count, which getMacroSettings takes as no row and answers with
    // the defaults.
    return getMacroSettings(rowOfId(macroId));
}

qint64 MnsMacroViewModel::macroIdAt(int row) const
{
    return row >= 0 && row < count() ? at(row).id : 0;
}

// Parameter and result are both values, so the caller gets settings it can edit without touching
// the ones passed in.
MnsMacroSettings MnsMacroViewModel::copyMacroSettings(MnsMacroSettings macroSettings)
{
    return macroSettings;
}

bool MnsMacroViewModel::compareMacroSettings(const MnsMacroSettings& macroSettings)
{
    const int row = rowOfId(macroSettings.macroId);
    // The row test comes first, since at() throws for a row past the end. Settings with id 0 find
    // no row and so compare as false.
    return row < count() && macroSettings == MnsMacroSettings::from(at(row));
}

QJsonArray MnsMacroViewModel::indexRows() const
{
    QJsonArray rows;
    for (const std::unique_ptr<MnsMacroInfo>& info : macros_)
        rows.append(info->toJson());
    return rows;
}

QSet<QString> MnsMacroViewModel::storedTimes() const
{
    QSet<QString> times;
    for (const std::unique_ptr<MnsMacroInfo>& info : macros_)
        times.insert(info->storedTime());
    return times;
}

bool MnsMacroViewModel::leftElsewhere(int64_t id, QString* name) const
{
    const auto it = leftElsewhere_.find(id);
    if (it == leftElsewhere_.end())
        return false;
    if (name)
        *name = it.value();
    return true;
}

MnsMacroNameSet MnsMacroViewModel::dependentsOf(const QString& name) const
{
    const auto it = dependents_.find(name);
    // Returns a copy of the set, so a caller can go on using it while macros are added or removed.
    return it == dependents_.end() ? MnsMacroNameSet {} : it->second;
}

namespace
{

// A row and a record stand for one macro when their names and creation time texts agree.
QString identityOf(const MnsMacroInfo& info)
{
    return mnsMacroNameKey(info.Name) + QLatin1Char('/') + info.storedTime();
}

} // namespace

void MnsMacroViewModel::takeIndex(MnsInfoList infos)
{
    // A private list with no view on it, so it can be filled without signals while getting the
    // same order, startup flag and merge refusals as a fresh load.
    MnsMacroViewModel fresh;
    fresh.loadMacros(std::move(infos));
    // Points at the slots of macros_, so macros_ must not be resized or replaced until the loop
    // over the leftovers below is done.
    QHash<QString, std::unique_ptr<MnsMacroInfo>*> mine;
    for (std::unique_ptr<MnsMacroInfo>& info : macros_)
        mine.insert(identityOf(*info), &info);
    // The rows in the order a fresh list has them; a row of a macro this list holds keeps its id,
    // and its record when nothing of it changed.
    std::vector<std::unique_ptr<MnsMacroInfo>> rows;
    std::vector<int> changed;
    // Stays true only if each new row matches the old record at the same position. Starting from
    // equal sizes also keeps macros_[row] below within bounds, as the test stops at the first
    // false.
    bool sameRows = fresh.macros_.size() == macros_.size();
    for (std::unique_ptr<MnsMacroInfo>& info : fresh.macros_) {
        const int row = int(rows.size());
        // take removes the match, so what remains in mine at the end are macros the index no
        // longer holds.
        std::unique_ptr<MnsMacroInfo>* match = mine.take(identityOf(*info));
        sameRows = sameRows && match && match == &macros_[row];
        // The startup flag is compared separately because loadMacros sets it from the startup
        // macro, which can change while the record does not. Keeping the old record object leaves
        // its address and id as they were.
        if (match && info->toJson() == (*match)->toJson() && info->isPlayOnStart == (*match)->isPlayOnStart) {
            rows.push_back(std::move(*match));
            continue;
        }
        if (match) {
            // The changed record replaces the old one but takes over its id, so settings read
            // earlier still find their macro. If only row 2 of three differs, changed becomes {2}
            // and no reset is needed.
            info->id = (*match)->id;
            info->isNew = (*match)->isNew;
            changed.push_back(row);
        }
        rows.push_back(std::move(info));
    }
    // A macro renamed by another instance has a new identity, so its old id lands here and the
    // renamed record counts as a new macro. Entries are kept for the life of the list.
    for (std::unique_ptr<MnsMacroInfo>* left : mine)
        leftElsewhere_.insert((*left)->id, (*left)->Name);
    if (!sameRows)
        beginResetModel();
    macros_ = std::move(rows);
    // Rebuilt from the final rows, since a changed record may have gained or lost steps.
    dependents_.clear();
    for (const std::unique_ptr<MnsMacroInfo>& info : macros_)
        registerDependencies(*info);
    if (!sameRows) {
        endResetModel();
        // The reset makes views read every row again, so the single row signals below would add
        // nothing.
        return;
    }
    for (const int row : changed)
        emit dataChanged(index(row), index(row), {});
    // Whether a macro is run by a merged one may have changed on any row.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), { IsDependentMacroRole });
}
