// The sync window's list model: the running siblings that may become targets.
#include "mns/sync/MnsSync.h"

#include "conf/Conf.h"

namespace
{

// Holds one row per sibling offered in the sync window and serves its name, tick and display name
// to QML under the role names. Rows are added and removed by name, at most one per name, and each
// change is announced to the attached views through Qt's model signals. There is no lock, so calls
// belong on the GUI thread, where the sync roles code queues them.
enum Role { NameRole = 0, CheckedRole = 1, DisplayNameRole = 2 };

// Only a configured instance's own key is read: another name never reaches the store.
QString displayNameOf(const std::string& name)
{
    if (!confGetInstanceNames().count(name))
        return QString::fromStdString(name);
    return QString::fromStdString(confGetString("wyr.instance." + name + ".display_name"));
}

} // namespace

MnsSyncViewModel::~MnsSyncViewModel() = default;

int MnsSyncViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MnsSyncViewModel::data(const QModelIndex& index, int role) const
{
    // The row is checked before the cast to size_t matters: -1 would turn into a huge index.
    if (!index.isValid() || index.row() < 0 || size_t(index.row()) >= rows_.size())
        return {};
    const Row& row = *rows_[size_t(index.row())];
    switch (role) {
    case NameRole:
        return row.name;
    case CheckedRole:
        return row.isChecked;
    case DisplayNameRole:
        return row.displayName;
    default:
        return {};
    }
}

bool MnsSyncViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && index.row() >= 0 && size_t(index.row()) < rows_.size()) {
        Row& row = *rows_[size_t(index.row())];
        if (role == NameRole)
            row.name = value.toString();
        else if (role == CheckedRole)
            row.isChecked = value.toBool();
        else if (role == DisplayNameRole)
            row.displayName = value.toString();
    }
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> MnsSyncViewModel::roleNames() const
{
    return { { NameRole, "name" }, { CheckedRole, "isChecked" }, { DisplayNameRole, "displayName" } };
}

void MnsSyncViewModel::addInstance(const std::string& name)
{
    const QString qname = QString::fromStdString(name);
    for (const auto& row : rows_)
        if (row->name == qname)
            return;
    // The new row goes to the end, so first and last are both the old size: with 2 rows, 2 and 2.
    // Views need the begin call before rows_ changes and the end call after it.
    const int at = int(rows_.size());
    beginInsertRows(QModelIndex(), at, at);
    auto row = std::make_unique<Row>();
    row->name = qname;
    row->displayName = displayNameOf(name);
    rows_.push_back(std::move(row));
    endInsertRows();
}

void MnsSyncViewModel::removeInstance(const std::string& name)
{
    const QString qname = QString::fromStdString(name);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->name != qname)
            continue;
        // Announced while the row still exists, as Qt requires; returning right after the erase is
        // enough because names are unique.
        beginRemoveRows(QModelIndex(), int(i), int(i));
        rows_.erase(rows_.begin() + std::ptrdiff_t(i));
        endRemoveRows();
        return;
    }
}

void MnsSyncViewModel::refreshDisplayNames()
{
    // Going through setData tells the views about each new text while the ticks stay as they are.
    for (size_t i = 0; i < rows_.size(); ++i)
        setData(index(int(i)), displayNameOf(rows_[i]->name.toStdString()), DisplayNameRole);
}
