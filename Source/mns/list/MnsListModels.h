// The merge window's list of merge configurations and the import window's list of macro files.
// Both live on the GUI thread.
#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mns/store/MnsModel.h"

class MnsMergeConfigrationListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int pCount READ count NOTIFY countChanged)

public:
    enum Role {
        MacrosToRunRole = 0,
        LoopIterationsRole,
        LoopIntervalRole,
        DelayNextScriptRole,
        AccelerationRole
    };

    explicit MnsMergeConfigrationListModel(QObject* parent = nullptr);
    ~MnsMergeConfigrationListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(configrations_.size()); }
    void replaceMergeConfigration(int row, MnsMergeConfigrationRef configuration);
    void setConfigrations(std::vector<MnsMergeConfigrationRef> configurations);
    const std::vector<MnsMergeConfigrationRef>& configrations() const { return configrations_; }
    // The stored macro's steps as the index held them when the list was made from them (none for
    // a list of a macro not made yet): an Update lands only while the index still holds them.
    void setStoredSteps(QJsonArray steps) { storedSteps_ = std::move(steps); }
    const std::optional<QJsonArray>& storedSteps() const { return storedSteps_; }

signals:
    void countChanged(int count);

public slots:
    void addMergeConfigration(QString macroName);
    void removeMergeConfigration(int index);
    void moveMergeConfigration(int srcIndex, int destIndex);
    void bindMergeConfigrations(int index);
    void unbindMergeConfigrations(int index);

private:
    void insertConfigration(int row, MnsMergeConfigrationRef configuration);
    bool isRow(int row) const { return row >= 0 && row < count(); }

    std::vector<MnsMergeConfigrationRef> configrations_;
    std::optional<QJsonArray> storedSteps_;
};

// One macro file offered for import.
struct MnsImportMacroItem {
    MnsImportMacroItem(QString name, std::string filePath, QString newName)
        : name(std::move(name))
        , filePath(std::move(filePath))
        , newName(std::move(newName))
    {
    }
    QString name;
    // As the file system spells it (a name need not be UTF-8); shown as text.
    std::string filePath;
    bool isChecked = true;
    bool isRename = false;
    QString newName;
    // The scan's conversion of the file, taken by the import (null: the import reads the file).
    std::shared_ptr<const MnsMacro> macro;
};

class MnsImportMacroViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { NameRole = 0, FilePathRole, IsCheckedRole, IsRenameRole, NewNameRole };

    explicit MnsImportMacroViewModel(QObject* parent = nullptr);
    ~MnsImportMacroViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends without notifications (the rows are filled before any window shows the model).
    void appendSilently(MnsImportMacroItem item) { rows_.push_back(std::move(item)); }
    // Empties without notifications.
    void clearSilently() { rows_.clear(); }
    const std::vector<MnsImportMacroItem>& rows() const { return rows_; }

private:
    std::vector<MnsImportMacroItem> rows_;
};
