// The import window's rows and the naming rules that fill them.
#include "kmm/editor/KmmImportSchemesViewModel.h"
#include "kmm/Kmm.h"

#include "kmm/editor/KmmEditorState.h"

namespace
{

// Shared by every model object; refilled by each setup.
// GUI thread only.
std::vector<KmmImportSchemeRow> g_rows;

// The leading space belongs to the suffix, so "FPS" is shown as "FPS (Edited)". Only the shown
// name gets it; the row's name field keeps the name the file gives.
const QString kEdited = QStringLiteral(" (Edited)");

// The bound is read anew at each call, because a setup may have shrunk the shared table since the
// caller got its row number.
bool validRow(int row)
{
    return row >= 0 && size_t(row) < g_rows.size();
}

// A name the editor's copy holds in any letter case is taken: the store and the import's check
// tell schemes apart ignoring case, so the row offers a new name for it.
void proposeName(KmmImportSchemeRow& row, const QString& shown, const QStringList& existing,
    const QStringList& all, const QString& base)
{
    // The shown name decides, not the base: with "FPS" in the editor's copy, "fps" needs a new
    // name while "FPS (Edited)" does not.
    row.isRenameRequired = existing.contains(shown, Qt::CaseInsensitive);
    // Built against the file's names as well as the editor's. Clearing it when no rename is needed
    // matters on a second call for the same row, which must drop the earlier proposal.
    row.updatedName = row.isRenameRequired ? kmmMakeUniqueName(all, base) : QString();
}

} // namespace

KmmImportSchemesViewModel::KmmImportSchemesViewModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int KmmImportSchemesViewModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(g_rows.size());
}

QVariant KmmImportSchemesViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const KmmImportSchemeRow& row = g_rows[size_t(index.row())];
    switch (role) {
    case NameRole:
        return row.name;
    case DisplayNameRole:
        return row.displayName;
    case UpdatedNameRole:
        return row.updatedName;
    case IsRenameRequiredRole:
        return row.isRenameRequired;
    case IsBuiltInRole:
        return row.isBuiltIn;
    case IsUpdatedNameValidRole:
        return row.isUpdatedNameValid;
    default:
        return {};
    }
}

bool KmmImportSchemesViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !validRow(index.row()))
        return false;
    kmmImportRowSetField(g_rows[size_t(index.row())], value, role);
    emit dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> KmmImportSchemesViewModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { DisplayNameRole, "displayName" },
        { UpdatedNameRole, "updatedName" },
        { IsRenameRequiredRole, "isRenameRequired" },
        { IsBuiltInRole, "isBuiltIn" },
        { IsUpdatedNameValidRole, "isUpdatedNameValid" },
    };
}

QVariantMap KmmImportSchemesViewModel::get(int row) const
{
    // The map's keys come from roleNames, so a role added there and in data shows up here too. A
    // row outside the table still gives all the keys, each with an invalid value.
    QVariantMap entry;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        entry.insert(QString::fromLatin1(it.value()), data(index(row, 0), it.key()));
    return entry;
}

void kmmImportRowSetField(KmmImportSchemeRow& row, const QVariant& value, int role)
{
    switch (role) {
    case KmmImportSchemesViewModel::NameRole:
        row.name = value.toString();
        break;
    case KmmImportSchemesViewModel::DisplayNameRole:
        row.displayName = value.toString();
        break;
    case KmmImportSchemesViewModel::UpdatedNameRole:
        row.updatedName = value.toString();
        break;
    case KmmImportSchemesViewModel::IsRenameRequiredRole:
        row.isRenameRequired = value.toBool();
        break;
    case KmmImportSchemesViewModel::IsBuiltInRole:
        row.isBuiltIn = value.toBool();
        break;
    case KmmImportSchemesViewModel::IsUpdatedNameValidRole:
        row.isUpdatedNameValid = value.toBool();
        break;
    default:
        break;
    }
}

KmmImportSchemeRow kmmImportRowAt(int row)
{
    // The row is copied out, so a later setup that refills the table does not touch what the
    // caller holds.
    return validRow(row) ? g_rows[size_t(row)] : KmmImportSchemeRow();
}

int kmmImportRowCount()
{
    return int(g_rows.size());
}

void kmmImportModelSetup(KmmImportSchemesViewModel*, const std::shared_ptr<KmmCfg>& importCfg,
    const std::shared_ptr<KmmCfg>& editingCfg)
{
    // Cleared before the null check, so a setup without a file leaves an empty table instead of
    // the last file's rows.
    g_rows.clear();
    if (!importCfg)
        return;
    QStringList existing;
    if (editingCfg)
        for (const std::shared_ptr<KmmScheme>& scheme : editingCfg->schemes)
            existing.append(scheme->Name);
    QStringList all = existing;
    for (const std::shared_ptr<KmmScheme>& scheme : importCfg->schemes)
        all.append(scheme->Name);

    // Runs parallel to g_rows: seen[i] is the shown name of row i, so an index found here is used
    // on the table directly. Both must grow by one entry per scheme.
    QStringList seen;
    for (const std::shared_ptr<KmmScheme>& scheme : importCfg->schemes) {
        KmmImportSchemeRow row;
        row.name = scheme->Name;
        QString shown = scheme->Name;
        const int first = int(seen.indexOf(shown));
        if (first >= 0) {
            // A built-in scheme and its edited user copy: the user copy is shown as edited.
            if (scheme->BuiltIn) {
                // The built-in scheme keeps the plain name, so the row before it is relabelled.
                // User "FPS" then built-in "FPS" gives "FPS (Edited)" and "FPS"; in the other
                // order the second row takes the suffix itself.
                seen[first] = shown + kEdited;
                KmmImportSchemeRow& earlier = g_rows[size_t(first)];
                earlier.displayName = seen[first];
                // The earlier row was judged under its plain name, so its rename need is worked
                // out again for the new one.
                proposeName(earlier, earlier.displayName, existing, all, shown);
            } else {
                shown += kEdited;
            }
        }
        seen.append(shown);
        row.displayName = shown;
        proposeName(row, shown, existing, all, shown);
        row.isBuiltIn = scheme->BuiltIn;
        row.isUpdatedNameValid = true;
        g_rows.push_back(row);
    }
}
