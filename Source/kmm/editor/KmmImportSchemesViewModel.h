// The list model of the import window: one row per scheme of the file being imported, with the
// name it would take in the editor's copy. Every model object shows the one row table, which
// each setup refills (GUI thread only).
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

#include "kmm/model/KmmModel.h"

struct KmmImportSchemeRow {
    QString name;
    QString displayName;
    QString updatedName;
    bool isRenameRequired = false;
    bool isBuiltIn = false;
    bool isUpdatedNameValid = true;
};

class KmmImportSchemesViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role : int {
        NameRole = 0,
        DisplayNameRole = 1,
        UpdatedNameRole = 2,
        IsRenameRequiredRole = 3,
        IsBuiltInRole = 4,
        IsUpdatedNameValidRole = 5,
    };

    explicit KmmImportSchemesViewModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap get(int row) const;
};

// Fills the row table from the file's schemes against the editor's copy.
void kmmImportModelSetup(KmmImportSchemesViewModel* model, const std::shared_ptr<KmmCfg>& importCfg,
    const std::shared_ptr<KmmCfg>& editingCfg);
// A copy of a row (an empty row outside the table).
KmmImportSchemeRow kmmImportRowAt(int row);
// The number of rows of the table.
int kmmImportRowCount();
// The field write behind setData.
void kmmImportRowSetField(KmmImportSchemeRow& row, const QVariant& value, int role);
