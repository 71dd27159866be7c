// The merge-configuration and import list models.
#include "mns/list/MnsListModels.h"

#include <QFile>
#include <QStringListModel>
#include <utility>

// Two editable list models for Qt views: one over the configurations of a merged macro, the other
// over the files offered for import. Both answer data and setData by role. The merge model holds
// shared references to its configurations, and its structural edits pass through the begin and end
// calls views rely on, followed by countChanged where the number of rows may differ. Binding and
// unbinding are composed from the replace, insert and remove methods, so they notify views through
// those.
MnsMergeConfigrationListModel::MnsMergeConfigrationListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

MnsMergeConfigrationListModel::~MnsMergeConfigrationListModel() = default;

int MnsMergeConfigrationListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant MnsMergeConfigrationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isRow(index.row()))
        return {};
    const MnsMergeConfigration& c = *configrations_[index.row()];
    switch (role) {
    case MacrosToRunRole:
        // Hands out a plain pointer to the name list; ownership stays with the configuration, so
        // the pointer is good only while that list lives.
        return QVariant::fromValue(c.MacrosToRun.get());
    case LoopIterationsRole:
        return c.LoopIterations;
    case LoopIntervalRole:
        return c.LoopInterval;
    case DelayNextScriptRole:
        return c.DelayNextScript;
    case AccelerationRole:
        return c.Acceleration;
    default:
        return {};
    }
}

// Edits the configuration in place, so other holders of the same reference see the change. Text
// that is not a number turns into 0 through toInt.
bool MnsMergeConfigrationListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && isRow(index.row())) {
        MnsMergeConfigration& c = *configrations_[index.row()];
        switch (role) {
        case MacrosToRunRole:
            // Copies the names into the existing list model instead of swapping the model, so
            // pointers given out by data stay valid. A value that is not a QStringListModel
            // changes nothing.
            if (auto* names = qobject_cast<QStringListModel*>(value.value<QObject*>()))
                c.MacrosToRun->setStringList(names->stringList());
            break;
        case LoopIterationsRole:
            c.LoopIterations = value.toInt();
            break;
        case LoopIntervalRole:
            c.LoopInterval = value.toInt();
            break;
        case DelayNextScriptRole:
            c.DelayNextScript = value.toInt();
            break;
        case AccelerationRole:
            // Keeps the speed positive: 0, negative numbers and text that does not convert leave
            // the old value in place.
            if (value.toDouble() > 0)
                c.Acceleration = value.toDouble();
            break;
        default:
            break;
        }
    }
    emit dataChanged(index, index, { role });
    return true;
}

Qt::ItemFlags MnsMergeConfigrationListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags;
}

// Qt Quick delegates reach the roles by these names, so renaming one here means changing its users
// as well.
QHash<int, QByteArray> MnsMergeConfigrationListModel::roleNames() const
{
    return {
        { MacrosToRunRole, "macrosToRun" },
        { LoopIterationsRole, "loopIterations" },
        { LoopIntervalRole, "loopInterval" },
        { DelayNextScriptRole, "delayNextScript" },
        { AccelerationRole, "acceleration" },
    };
}

// Puts another object in the row, leaving the old one to whoever still shares it. The empty role
// list tells views that every role may have changed.
void MnsMergeConfigrationListModel::replaceMergeConfigration(int row, MnsMergeConfigrationRef configuration)
{
    if (!isRow(row))
        return;
    configrations_[row] = std::move(configuration);
    emit dataChanged(index(row), index(row), {});
}

// A reset makes views drop their indexes and read the rows anew; countChanged follows it, so
// listeners already find the new list.
void MnsMergeConfigrationListModel::setConfigrations(std::vector<MnsMergeConfigrationRef> configurations)
{
    beginResetModel();
    configrations_ = std::move(configurations);
    endResetModel();
    emit countChanged(count());
}

// row must lie between 0 and count(), where count() appends; the callers here keep to that.
void MnsMergeConfigrationListModel::insertConfigration(int row, MnsMergeConfigrationRef configuration)
{
    beginInsertRows(QModelIndex(), row, row);
    configrations_.insert(configrations_.begin() + row, std::move(configuration));
    endInsertRows();
    emit countChanged(count());
}

// Appends a configuration that runs this one macro, its other settings being those a new
// configuration starts with.
void MnsMergeConfigrationListModel::addMergeConfigration(QString macroName)
{
    insertConfigration(count(), std::make_shared<MnsMergeConfigration>(QStringList { std::move(macroName) }));
}

void MnsMergeConfigrationListModel::removeMergeConfigration(int index)
{
    if (!isRow(index))
        return;
    beginRemoveRows(QModelIndex(), index, index);
    configrations_.erase(configrations_.begin() + index);
    endRemoveRows();
    emit countChanged(count());
}

// destIndex is the row the item has after the move. Equal or out-of-range rows are ignored.
void MnsMergeConfigrationListModel::moveMergeConfigration(int srcIndex, int destIndex)
{
    if (srcIndex == destIndex || !isRow(srcIndex) || !isRow(destIndex))
        return;
    // Qt wants the row to insert before, counted while the item is still in its old place. Moving
    // row 1 to row 3 in A B C D passes 4 and gives A C D B; moving row 3 to row 1 passes 1 and
    // gives A D B C.
    const int destination = destIndex > srcIndex ? destIndex + 1 : destIndex;
    beginMoveRows(QModelIndex(), srcIndex, srcIndex, QModelIndex(), destination);
    MnsMergeConfigrationRef moved = configrations_[srcIndex];
    configrations_.erase(configrations_.begin() + srcIndex);
    configrations_.insert(configrations_.begin() + destIndex, std::move(moved));
    endMoveRows();
}

// Joins a row to the one above it, which is why row 0 is refused: [A] and [B, C] become [A, B, C].
// The joined configuration is built from the names alone, so loop, delay and speed settings of the
// two are not carried over.
void MnsMergeConfigrationListModel::bindMergeConfigrations(int index)
{
    if (index < 1 || !isRow(index))
        return;
    QStringList names = configrations_[index - 1]->names();
    names.append(configrations_[index]->names());
    replaceMergeConfigration(index - 1, std::make_shared<MnsMergeConfigration>(names));
    removeMergeConfigration(index);
    emit countChanged(count());
}

// Splits a row into one new configuration per name, in the same order. The new rows go in behind
// the old one, so index still points at it when it is removed: binding row 1 of X, [A, B], Y apart
// gives X, A, B, Y. A row without names just disappears.
void MnsMergeConfigrationListModel::unbindMergeConfigrations(int index)
{
    if (!isRow(index))
        return;
    const QStringList names = configrations_[index]->names();
    for (int i = 0; i < names.size(); ++i)
        insertConfigration(index + 1 + i, std::make_shared<MnsMergeConfigration>(QStringList { names[i] }));
    removeMergeConfigration(index);
    emit countChanged(count());
}

MnsImportMacroViewModel::MnsImportMacroViewModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

MnsImportMacroViewModel::~MnsImportMacroViewModel() = default;

int MnsImportMacroViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MnsImportMacroViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const MnsImportMacroItem& row = rows_[index.row()];
    switch (role) {
    case NameRole:
        return row.name;
    case FilePathRole:
        // The path is stored as bytes in the file system's encoding, hence the decoding here and
        // the matching encoding in setData.
        return QFile::decodeName(QByteArray::fromStdString(row.filePath));
    case IsCheckedRole:
        return row.isChecked;
    case IsRenameRole:
        return row.isRename;
    case NewNameRole:
        return row.newName;
    default:
        return {};
    }
}

// Stores the value as given; no role here affects another, so setting newName does not turn
// isRename on.
bool MnsImportMacroViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && index.row() >= 0 && index.row() < rowCount()) {
        MnsImportMacroItem& row = rows_[index.row()];
        switch (role) {
        case NameRole:
            row.name = value.toString();
            break;
        case FilePathRole:
            row.filePath = QFile::encodeName(value.toString()).toStdString();
            break;
        case IsCheckedRole:
            row.isChecked = value.toBool();
            break;
        case IsRenameRole:
            row.isRename = value.toBool();
            break;
        case NewNameRole:
            row.newName = value.toString();
            break;
        default:
            break;
        }
    }
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> MnsImportMacroViewModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { FilePathRole, "filePath" },
        { IsCheckedRole, "isChecked" },
        { IsRenameRole, "isRename" },
        { NewNameRole, "newName" },
    };
}
