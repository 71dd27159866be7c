// The list of stored macros: one settings record per row, in creation order, with the map of
// which merged macros run which macro; also the list model the manager window shows.
//
// Lives on the GUI thread; nothing else reads or changes it (playback, the import scan and long
// macro work use copies taken on the GUI thread, MnsListSnapshot.h).
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QStringList>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "mns/list/MnsMergeGraph.h"
#include "mns/store/MnsModel.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStore.h"

// The settings of one macro as QML reads and edits them.
class MnsMacroSettings
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 macroId MEMBER macroId)
    Q_PROPERTY(int loopType MEMBER loopType)
    Q_PROPERTY(int loopNumber MEMBER loopNumber)
    Q_PROPERTY(int loopTime MEMBER loopTime)
    Q_PROPERTY(int loopInterval MEMBER loopInterval)
    Q_PROPERTY(double acceleration READ getAcceleration WRITE setAcceleration)
    Q_PROPERTY(bool isPlayOnStart MEMBER isPlayOnStart)
    Q_PROPERTY(bool isDoNotShowOnFinish MEMBER isDoNotShowOnFinish)
    Q_PROPERTY(bool isRestartPlayer MEMBER isRestartPlayer)
    Q_PROPERTY(int restartPlayerAfterMinutes MEMBER restartPlayerAfterMinutes)

public:
    QString name;
    qint64 macroId = 0; // the record's id the settings were read from; 0: a macro not made yet
    int loopType = 0;
    int loopNumber = 1;
    int loopTime = 0;
    int loopInterval = 0;
    double acceleration = 1.0;
    bool isPlayOnStart = false;
    bool isDoNotShowOnFinish = false;
    bool isRestartPlayer = false;
    int restartPlayerAfterMinutes = 60;
    // The record the settings were read from, as the index holds it (empty: a macro not made
    // yet). Not shown to QML: a Save lands only while the index still holds these settings.
    QJsonObject base;

    double getAcceleration() const { return acceleration; }
    void setAcceleration(double value);
    bool operator==(const MnsMacroSettings& other) const;
    // Copies the nine settings (not the name nor the id) into a record.
    void applyTo(MnsMacroInfo& info) const;
    static MnsMacroSettings from(const MnsMacroInfo& info);
};
Q_DECLARE_METATYPE(MnsMacroSettings)

class MnsMacroViewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        IsNewRole = 0,
        CreationTimeRole,
        NameRole,
        ShortcutRole,
        LoopTypeRole,
        LoopNumberRole,
        LoopTimeRole,
        LoopIntervalRole,
        AccelerationRole,
        IsPlayOnStartRole,
        IsDoNotShowOnFinishRole,
        IsRestartPlayerRole,
        RestartPlayerAfterMinutesRole,
        IsMergeMacroRole,
        IsDependentMacroRole,
    };

    explicit MnsMacroViewModel(QObject* parent = nullptr);
    ~MnsMacroViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The first row whose name equals name ignoring case; the row count when none does.
    int indexOfMacro(const QString& name) const;
    // The row of the record of that id (MnsMacroInfo::id); the row count when none has it.
    int rowOfId(int64_t id) const;
    bool hasMacro(const QString& name) const { return indexOfMacro(name) < count(); }
    int count() const { return static_cast<int>(macros_.size()); }
    MnsMacroInfo& at(int row) { return *macros_.at(row); }
    const MnsMacroInfo& at(int row) const { return *macros_.at(row); }

    // Takes the record; it goes after every row not created later. A record without an id gets
    // a new one.
    void addMacro(std::unique_ptr<MnsMacroInfo> info);
    // A new id for a record (any thread).
    static int64_t newMacroId();
    void registerDependencies(const MnsMacroInfo& info);
    void removeDependent(const QString& name);
    void removeMacro(const QString& name);
    void notifyMacroChanged(const QString& name);
    // Fills a new, not yet shown list from the index (or from the records of it read already);
    // merged macros that run themselves are left out with a log line.
    void loadMacros();
    void loadMacros(MnsInfoList infos);
    // Takes what the index holds in place, in the order a list filled from it has: a row of a
    // macro the records still hold (same name, same creation time text) keeps its id, and its record
    // when nothing of it changed. Changed rows are announced as such; rows that come, go or move
    // reset the model. The windows open over the list stay, with what they hold.
    void takeIndex(MnsInfoList infos);
    // Every row as its index record (in row order).
    QJsonArray indexRows() const;
    // The rows' creation time texts (MnsMacroInfo::storedTime).
    QSet<QString> storedTimes() const;
    // Whether the macro of that id left the list as it took what another instance stored
    // (takeIndex: deleted, renamed or replaced there); name (when given) is its name then.
    bool leftElsewhere(int64_t id, QString* name = nullptr) const;
    // The names of the merged macros that run name (by the name rule: a step may name it in
    // another case).
    MnsMacroNameSet dependentsOf(const QString& name) const;
    using Dependents = std::map<QString, MnsMacroNameSet, MnsMacroNameLess>;
    Dependents& dependents() { return dependents_; }
    // Whether the record, joining this list (in place of the row of its name, if any), runs
    // itself or nests too deep through the macros of the list. Linear in the list's size.
    MnsMergeCheck mergeCheck(const MnsMacroInfo& info) const;
    // The list's rows as a merge graph (valid while the list is not changed).
    MnsMergeGraph mergeGraph() const;

public slots:
    QStringList allowedMergeConfigrations(int index);
    MnsMacroSettings getMacroSettings(int index);
    // The settings of the macro of that id; the defaults (id 0) when it is gone.
    MnsMacroSettings macroSettingsOf(qint64 macroId);
    // The id of the record at row (0 for no row).
    qint64 macroIdAt(int row) const;
    MnsMacroSettings copyMacroSettings(MnsMacroSettings macroSettings);
    // Whether the settings equal those of the macro they were read from (false when it is gone).
    bool compareMacroSettings(const MnsMacroSettings& macroSettings);

signals:
    void scrollToViewEnd();

private:
    int insertPosition(const MnsMacroInfo& info) const;

    std::vector<std::unique_ptr<MnsMacroInfo>> macros_;
    Dependents dependents_;
    QHash<int64_t, QString> leftElsewhere_; // by id: the name the macro had then
};
