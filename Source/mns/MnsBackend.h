// "mnsBackend": the object through which the macro manager's windows and the top bar's macro
// controls reach the macro subsystem. Every slot runs on the GUI thread.
#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mns/list/MnsListModels.h"
#include "mns/list/MnsMacroViewModel.h"

struct MnsImportScanResult;

// A rename as the GUI thread gathers it: the macro by its id, what the index is to take.
struct MnsRenameWork {
    int64_t id = 0;
    QString oldName;
    QString newName;
    std::string startup; // the start-up name the settings file held before
    bool startupMoved = false; // the rename changed it
    std::vector<struct MnsIndexChange> changes;
    QJsonArray ownRows;
};

class MnsBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MnsMacroViewModel* pMacroViewModel READ macroViewModel CONSTANT)
    Q_PROPERTY(MnsImportMacroViewModel* pRenameImportMacroModel READ renameImportModel CONSTANT)
    Q_PROPERTY(MnsImportMacroViewModel* pValidImportMacroModel READ validImportModel CONSTANT)
    Q_PROPERTY(MnsImportMacroViewModel* pInValidImportMacroModel READ invalidImportModel CONSTANT)

public:
    // Toast codes of the manager window that the backend raises.
    enum Toast {
        ToastNotSaved = 5,
        ToastImportedMany = 7,
        ToastImportedOne = 11,
        ToastUnified = 12,
        ToastTooLargeToUnify = 17,
        ToastShortcutTaken = 19,
    };

    MnsBackend(QObject* parent, std::shared_ptr<MnsMacroViewModel> macroList);
    ~MnsBackend() override;

    MnsMacroViewModel* macroViewModel() const { return macroList_.get(); }
    MnsImportMacroViewModel* renameImportModel() const { return rename_.get(); }
    MnsImportMacroViewModel* validImportModel() const { return valid_.get(); }
    MnsImportMacroViewModel* invalidImportModel() const { return invalid_.get(); }
    void setMacroViewModel(std::shared_ptr<MnsMacroViewModel> macroList);
    // The import scan's rows for the scan of that number; an older scan's rows are dropped.
    void takeImportScan(uint64_t scan, MnsImportScanResult result);
    // Marks the row the settings file names as the start-up macro, and no other.
    void showStartupMacro();

public slots:
    QString getNewMacroName();
    bool onOpenMacroManagerWindow();
    void onMacroRecordClick();
    void onOpenMacroFolderClick();
    void onMacroPaused();
    void onMacroStopped();
    void onMacroPlayClick(const QString& macroName);
    // The delete, in turn with the long macro work that runs or waits (an export of the macro
    // reads it to its end); the merged macros that run it are flattened first, off the GUI
    // thread (MnsDeleteRun.h).
    void onMacroDeleteClick(const QString& macroName);
    // The delete dialog's "do not show again": stored in the settings file at once; false (the
    // key as the file holds it) when the file does not take it.
    bool storeDeleteWarning(bool show);
    // The delete dialog's delete: onMacroDeleteClick.
    void deleteMacroInTurn(const QString& macroName);
    // Unifies the merged macro off the GUI thread and tells its end (MnsUnifyRun.h). A delete
    // flattens the macros that run the deleted one itself, in its own index write: the flag
    // changes nothing.
    void onMacroUnify(const QString& macroName, bool unifyOnDeletingDependent);
    // Saves the settings onto the macro they were read from (macroSettings.macroId), wherever its
    // row is now; refused and told when that macro is gone.
    void onMacroSettingsSave(const MnsMacroSettings& macroSettings);
    // False when the store refused the rename (the user was told; the macro keeps its name).
    bool onRenameMacro(const QString& macroName, int index);
    // The manager's rename: refused and told while long macro work runs or waits (it may be
    // reading or writing the macro's files); else its files and the index are written on the
    // long-work thread and the list takes it at the end, by the macro's id (a refusal puts the old
    // name back and is told). True: it goes on.
    bool renameMacroWhenIdle(const QString& macroName, int index);
    int isMacroNameValid(const QString& macroName, int index);
    // Whether the two are one macro's name (the windows compare names by the store's rule).
    bool isSameMacroName(const QString& a, const QString& b) const;
    void onMacroExport(const QUrl& dest, const QStringList& macros);
    void clearImportMacroModels();
    void setImportMacrosModel(const QList<QUrl>& files);
    void convertAndAddMacro(const QString& filePath, const QString& macroName, bool isNewMacro);
    void importMacros();
    int validateImportMacroName(const QString& macroName);
    int selectedImportMacroCount();
    MnsMergeConfigrationListModel* getMergeConfigrationListModel(int index);
    void createMergeMacro(const QString& macroName, MnsMergeConfigrationListModel* mergeConfigrationListModel,
        const MnsMacroSettings& macroSettings);
    // The merge window's Update: the steps go to the merged macro of that id (MnsMacroInfo::id);
    // refused and told when it is gone or no longer merged.
    void updateMergeConfigrations(qint64 macroId, MnsMergeConfigrationListModel* mergeConfigrationListModel);
    // The merged macro of that id takes its steps from the index again (a close without Update).
    void resetMergeConfigrations(qint64 macroId);
    void setEditingShortcutMode(bool value);
    QString getShortcutKeyPressed();
    bool validateShortcut(const QString& shortcut);
    // Sets the row's shortcut once the index holds it; false when the store refused it (the user
    // was told; the row keeps its shortcut).
    bool updateMacroShortcut(int index, const QString& shortcut);
    void syncInstances(const QVariant& instances);
    void onSyncPaused();
    void onSyncStopped();

private:
    bool isRow(int index) const { return index >= 0 && index < macroList_->count(); }
    // Stores the start-up macro's name ("" none) in the settings file and marks the rows by what
    // the file then holds; false (the user was told) when the file did not take it.
    bool storeStartupMacro(const QString& name);
    // A rename's steps: what it changes (false: refused, told where needed), the files and the
    // index (any thread), the list taking it or the user told (false).
    bool prepareRename(const QString& macroName, int index, MnsRenameWork* work);
    static int writeRename(const MnsRenameWork& work);
    bool landRename(const MnsRenameWork& work, int err);

    std::shared_ptr<MnsMacroViewModel> macroList_;
    std::unique_ptr<MnsImportMacroViewModel> rename_;
    std::unique_ptr<MnsImportMacroViewModel> valid_;
    std::unique_ptr<MnsImportMacroViewModel> invalid_;
    uint64_t importScan_ = 0;
};

// Tells the manager that a change was not stored, and why when err (the store's code, 0 when no
// reason is known) says it; settingsFile when the settings file refused it (GUI thread).
void mnsTellNotSaved(int err, bool settingsFile = false);
// Tells the manager that a change of the macro name was not stored: the macro left the list, as
// another instance deleted or renamed it (GUI thread).
void mnsTellGone(const QString& name);
