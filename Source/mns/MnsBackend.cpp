// The macro manager backend: the slots behind the manager's windows and the top bar's macro
// controls.
#include "mns/MnsBackend.h"
#include "mns/sync/MnsSync.h"

#include <QFile>
#include <QStringListModel>

#include <thread>

#include "conf/Conf.h"
#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/list/MnsDeleteRun.h"
#include "mns/list/MnsImportExport.h"
#include "mns/list/MnsImportRun.h"
#include "mns/list/MnsListSnapshot.h"
#include "mns/list/MnsUnifyRun.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsShortcutKey.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"
#include "xpl/proc/Xthr.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// The record's keys that a Save of its settings writes.
const QStringList& settingsFields()
{
    static const QStringList fields { "LoopType", "LoopIterations", "LoopDuration", "LoopInterval",
        "Acceleration", "DoNotShowWindowOnFinish", "RestartPlayer", "RestartPlayerAfterMinutes" };
    return fields;
}

// The values of the settings keys in a record (none when it is empty: settings of no stored macro).
QJsonObject baseOf(const QJsonObject& record)
{
    QJsonObject base;
    for (const QString& field : settingsFields())
        if (record.contains(field))
            base.insert(field, record.value(field));
    return base;
}

// A change of these keys of the macro's record, landing only on that macro and only while the
// index holds base's values for them (what the change was made on).
MnsIndexChange fieldsOf(const MnsMacroInfo& info, const QStringList& fields, const QJsonObject& base)
{
    MnsIndexChange change = mnsChangeOn(MnsIndexChange::Update, info);
    change.fields = fields;
    change.base = base;
    return change;
}

// A change the store did not take (logged where it failed) is shown to the user.
void tellNotSaved(int err = 0)
{
    mnsTellNotSaved(err);
}

// The macro a window was opened on is no longer in the list (deleted, replaced, made plain):
// what the window holds is not saved onto whatever took its place.
void tellGone(const char* who, const MnsMacroViewModel& list, int64_t id, QString name)
{
    const bool elsewhere = list.leftElsewhere(id, &name);
    XLOGE("%s: the macro \"%s\" the window was opened on is %s; nothing is saved", who,
        name.toUtf8().constData(), elsewhere ? "gone in another instance" : "gone or changed form");
    if (elsewhere)
        mnsTellGone(name);
    else
        tellNotSaved();
}

// The merge steps of the record run newName where they ran oldName.
void renameSteps(MnsMacroInfo& record, const QString& oldName, const QString& newName)
{
    for (const MnsMergeConfigrationRef& configuration : record.MergeConfigurations) {
        QStringList names = configuration->names();
        if (!mnsHasMacroName(names, oldName))
            continue;
        for (QString& name : names)
            if (mnsSameMacroName(name, oldName))
                name = newName;
        configuration->MacrosToRun->setStringList(names);
    }
}

} // namespace

void mnsTellNotSaved(int err, bool settingsFile)
{
    if (mnsIsIndexRefusal(err)) {
        // The index left the view the change was made on: the list learns what it holds now
        // (once the work under way ended, or when playback ends).
        mnsPostToGuiThread([] { mnsOnAnyMacroChanged(); });
        if (err == kMnsIndexNameTaken) {
            mnsInvokeQml("fShowMacroMessageToast", { int(MnsNameTaken) });
            return;
        }
        if (err == kMnsIndexShortcutTaken) {
            mnsInvokeQml("fShowMacroMessageToast", { int(MnsBackend::ToastShortcutTaken) });
            return;
        }
    }
    mnsInvokeQml("fShowMacroNotSavedToast", { err, settingsFile });
}

void mnsTellGone(const QString& name)
{
    mnsInvokeQml("fShowMacroGoneToast", { name });
}

MnsBackend::MnsBackend(QObject* parent, std::shared_ptr<MnsMacroViewModel> macroList)
    : QObject(parent)
    , macroList_(std::move(macroList))
{
}

MnsBackend::~MnsBackend()
{
    if (mnsState().backend == this)
        mnsState().backend = nullptr;
}

void MnsBackend::setMacroViewModel(std::shared_ptr<MnsMacroViewModel> macroList)
{
    macroList_ = std::move(macroList);
}

QString MnsBackend::getNewMacroName()
{
    return mnsMakeUniqueMacroName(QStringLiteral("Macro"));
}

bool MnsBackend::onOpenMacroManagerWindow()
{
    return mnsCanOpenMacroManager();
}

void MnsBackend::onMacroRecordClick()
{
    mnsStartRecording();
}

void MnsBackend::onOpenMacroFolderClick()
{
    mnsOpenMacroFolder();
}

void MnsBackend::onMacroPaused()
{
    mnsPauseResumeRecording();
}

void MnsBackend::onMacroStopped()
{
    mnsStopMacro();
}

void MnsBackend::onMacroPlayClick(const QString& macroName)
{
    mnsPlayMacro(macroName.toStdString());
}

void MnsBackend::onMacroDeleteClick(const QString& macroName)
{
    mnsDeleteInBackground(macroName);
}

bool MnsBackend::storeDeleteWarning(bool show)
{
    const char* const key = "wyr.show_macro_delete_warning";
    const int result = confCommitUnseenOrDrop({ key }, [&] { return confSetBool(key, show); });
    if (result != 0)
        XLOGE("%s: the settings file did not take %s=%d (%d)", __func__, key, int(show), result);
    return result == 0;
}

void MnsBackend::onMacroUnify(const QString& macroName, bool)
{
    mnsUnifyInBackground(macroName);
}

bool MnsBackend::storeStartupMacro(const QString& name)
{
    const int err = mnsStoreStartupMacro(name);
    showStartupMacro();
    if (err != 0)
        mnsTellNotSaved(err, true);
    return err == 0;
}

void MnsBackend::showStartupMacro()
{
    const QString startup = QString::fromStdString(mnsStartupMacro());
    for (int row = 0; row < macroList_->count(); ++row) {
        MnsMacroInfo& info = macroList_->at(row);
        if (info.isPlayOnStart != mnsSameMacroName(info.Name, startup)) {
            info.isPlayOnStart = !info.isPlayOnStart;
            macroList_->notifyMacroChanged(info.Name);
        }
    }
}

void MnsBackend::onMacroSettingsSave(const MnsMacroSettings& macroSettings)
{
    const int index = macroList_->rowOfId(macroSettings.macroId);
    if (!isRow(index)) {
        tellGone(__func__, *macroList_, macroSettings.macroId, macroSettings.name);
        return;
    }
    MnsMacroInfo& record = macroList_->at(index);
    const MnsMacroSettings before = MnsMacroSettings::from(record);
    // The start-up choice is stored first, in the settings file: when the file does not take it,
    // nothing is changed.
    const std::string startup = mnsStartupMacro();
    const bool wasStartup = mnsSameMacroName(QString::fromStdString(startup), record.Name);
    const bool startupChanges = macroSettings.isPlayOnStart != wasStartup;
    if (startupChanges && !storeStartupMacro(macroSettings.isPlayOnStart ? record.Name : QString()))
        return;
    macroSettings.applyTo(record);
    if (const int err
        = mnsSaveToMacroMetaData({ fieldsOf(record, settingsFields(), baseOf(macroSettings.base)) });
        err != 0) {
        before.applyTo(record); // what the index on disk still holds
        if (startupChanges)
            mnsStoreStartupMacro(QString::fromStdString(startup));
        showStartupMacro();
        macroList_->notifyMacroChanged(record.Name);
        tellNotSaved(err);
        return;
    }
    showStartupMacro();
    macroList_->notifyMacroChanged(record.Name);
}

bool MnsBackend::prepareRename(const QString& macroName, int index, MnsRenameWork* work)
{
    if (!isRow(index) || !mnsIsSafeMacroName(macroName))
        return false;
    work->id = macroList_->at(index).id;
    work->oldName = macroList_->at(index).Name;
    work->newName = macroName;
    // The start-up macro keeps playing under its new name: stored first, so that a rename the
    // settings file does not take changes nothing. A start-up name no macro holds any more (its
    // macro went in another instance) is not handed to the macro taking the name: nobody chose it.
    work->startup = mnsStartupMacro();
    const QString startup = QString::fromStdString(work->startup);
    const bool wasStartup = mnsSameMacroName(startup, work->oldName);
    work->startupMoved = wasStartup || mnsSameMacroName(startup, macroName);
    if (work->startupMoved && !storeStartupMacro(wasStartup ? macroName : QString()))
        return false;
    // Every merged macro the index holds that runs it names it anew there, those made in another
    // instance too; the list takes that at the end.
    work->changes = { mnsChangeOn(MnsIndexChange::Rename, macroList_->at(index)) };
    work->changes.front().newName = macroName;
    work->ownRows = macroList_->indexRows();
    return true;
}

int MnsBackend::writeRename(const MnsRenameWork& work)
{
    return mnsRenameStoredMacro(
        work.oldName, work.newName, [&work] { return mnsApplyIndexChanges(work.changes, work.ownRows); });
}

bool MnsBackend::landRename(const MnsRenameWork& work, int err)
{
    const int index = macroList_->rowOfId(work.id);
    if (err != 0) {
        // The row shows the name the files keep.
        if (isRow(index)) {
            macroList_->at(index).Name = work.oldName;
            macroList_->notifyMacroChanged(work.oldName);
        }
        if (work.startupMoved)
            mnsStoreStartupMacro(QString::fromStdString(work.startup));
        showStartupMacro();
        tellNotSaved(err);
        return false;
    }
    for (int row = 0; row < macroList_->count(); ++row)
        renameSteps(macroList_->at(row), work.oldName, work.newName);
    auto& dependents = macroList_->dependents();
    for (auto& [key, set] : dependents)
        if (!mnsSameMacroName(key, work.oldName) && set.erase(work.oldName))
            set.insert(work.newName);
    MnsMacroNameSet own = dependents.count(work.oldName) ? dependents[work.oldName] : MnsMacroNameSet {};
    dependents.erase(work.oldName);
    dependents[work.newName] = std::move(own);
    if (isRow(index)) {
        macroList_->at(index).Name = work.newName;
        // The row shows its new name now: a view reads the name again only when told it changed.
        macroList_->notifyMacroChanged(work.newName);
    }
    showStartupMacro();
    return true;
}

bool MnsBackend::onRenameMacro(const QString& macroName, int index)
{
    MnsRenameWork work;
    return prepareRename(macroName, index, &work) && landRename(work, writeRename(work));
}

int MnsBackend::isMacroNameValid(const QString& macroName, int index)
{
    if (macroName.isEmpty())
        return MnsNameEmpty;
    if (mnsIsReservedMacroName(macroName))
        return MnsNameReserved;
    if (mnsHasForbiddenChar(macroName) || !mnsIsSafeMacroName(macroName))
        return MnsNameForbiddenChar;
    for (int row = 0; row < macroList_->count(); ++row)
        if (row != index && mnsSameMacroName(macroList_->at(row).Name, macroName))
            return MnsNameTaken;
    return MnsNameOk;
}

bool MnsBackend::isSameMacroName(const QString& a, const QString& b) const
{
    return mnsSameMacroName(a, b);
}

void MnsBackend::onMacroExport(const QUrl& dest, const QStringList& macros)
{
    mnsExportMacros(dest, macros);
}

void MnsBackend::clearImportMacroModels()
{
    for (MnsImportMacroViewModel* model : { rename_.get(), valid_.get(), invalid_.get() })
        if (model)
            model->clearSilently();
}

void MnsBackend::setImportMacrosModel(const QList<QUrl>& files)
{
    rename_ = std::make_unique<MnsImportMacroViewModel>();
    valid_ = std::make_unique<MnsImportMacroViewModel>();
    invalid_ = std::make_unique<MnsImportMacroViewModel>();
    // What the index holds now too: a list put off while a macro plays may not show a macro
    // another instance made, whose name the user is then asked about.
    QStringList storedNames = mnsIndexedNames();
    for (int row = 0; row < macroList_->count(); ++row)
        storedNames.append(macroList_->at(row).Name);
    const uint64_t scan = ++importScan_;
    QPointer<MnsBackend> self(this);
    // The worker builds plain rows only; the GUI thread puts them into the models, so a second
    // import or a closed window never frees what the worker fills.
    xthrStart("mns-import", [files, storedNames, scan, self] {
        MnsImportScanResult result = mnsImportMacroScan(files, storedNames);
        mnsRunOnGuiThread([self, scan, result = std::move(result)]() mutable {
            if (self)
                self->takeImportScan(scan, std::move(result));
        });
    }).detach();
}

void MnsBackend::takeImportScan(uint64_t scan, MnsImportScanResult result)
{
    if (scan != importScan_)
        return; // a later import replaced this one
    for (MnsImportMacroItem& item : result.rename)
        rename_->appendSilently(std::move(item));
    for (MnsImportMacroItem& item : result.valid)
        valid_->appendSilently(std::move(item));
    for (MnsImportMacroItem& item : result.invalid)
        invalid_->appendSilently(std::move(item));
    mnsInvokeQml("fImportMacros");
}

void MnsBackend::convertAndAddMacro(const QString& filePath, const QString& macroName, bool isNewMacro)
{
    mnsImportInBackground(
        { { QFile::encodeName(filePath).toStdString(), macroName, isNewMacro, nullptr } }, false);
}

void MnsBackend::deleteMacroInTurn(const QString& macroName)
{
    onMacroDeleteClick(macroName);
}

bool MnsBackend::renameMacroWhenIdle(const QString& macroName, int index)
{
    if (mnsLongWorkBusy()) {
        XLOGW("%s: refused to rename a macro while long macro work runs", __func__);
        tellNotSaved();
        return false;
    }
    auto work = std::make_shared<MnsRenameWork>();
    if (!prepareRename(macroName, index, work.get()))
        return false;
    // The files and the whole index are written off the GUI thread; the row shows the new name
    // meanwhile, and takes the old one back, told, when the store refuses it.
    QPointer<MnsBackend> self(this);
    mnsQueueLongWork("rename", [work, self]() -> MnsLongWorkFn {
        return [work, self](MnsLongWorkProgress&) -> MnsLongWorkDone {
            const int err = writeRename(*work);
            return [work, self, err] {
                if (self)
                    self->landRename(*work, err);
            };
        };
    });
    return true;
}

void MnsBackend::importMacros()
{
    std::vector<MnsImportChoice> choices;
    auto choose = [&choices](const MnsImportMacroItem& row, const QString& name, bool isNewMacro) {
        choices.push_back({ row.filePath, name, isNewMacro, row.macro });
    };
    if (rename_)
        for (const MnsImportMacroItem& row : rename_->rows())
            if (row.isChecked)
                choose(row, row.isRename ? row.newName : row.name, row.isRename);
    if (valid_)
        for (const MnsImportMacroItem& row : valid_->rows())
            if (row.isChecked)
                choose(row, row.name, true);
    mnsImportInBackground(std::move(choices));
}

int MnsBackend::validateImportMacroName(const QString& macroName)
{
    const QString name = macroName.trimmed();
    if (name.isEmpty())
        return MnsNameEmpty;
    if (mnsHasForbiddenChar(name))
        return MnsNameForbiddenChar;
    if (mnsIsReservedMacroName(name))
        return MnsNameReserved;
    if (!mnsIsSafeMacroName(name))
        return MnsNameForbiddenChar;
    QStringList names;
    if (rename_)
        for (const MnsImportMacroItem& row : rename_->rows())
            if (row.isChecked)
                names.append(row.isRename ? row.newName : row.name);
    if (valid_)
        for (const MnsImportMacroItem& row : valid_->rows())
            if (row.isChecked)
                names.append(row.name);
    for (int row = 0; row < macroList_->count(); ++row)
        names.append(macroList_->at(row).Name);
    int count = 0;
    for (const QString& other : names)
        count += mnsSameMacroName(other, name);
    return count > 1 ? MnsNameTaken : MnsNameOk;
}

int MnsBackend::selectedImportMacroCount()
{
    int count = 0;
    for (MnsImportMacroViewModel* model : { rename_.get(), valid_.get() })
        if (model)
            for (const MnsImportMacroItem& row : model->rows())
                count += row.isChecked;
    return count;
}

MnsMergeConfigrationListModel* MnsBackend::getMergeConfigrationListModel(int index)
{
    auto* model = new MnsMergeConfigrationListModel();
    if (isRow(index)) {
        model->setConfigrations(macroList_->at(index).MergeConfigurations);
        model->setStoredSteps(macroList_->at(index).toJson().value("MergeConfigurations").toArray());
    }
    return model;
}

void MnsBackend::createMergeMacro(
    const QString& macroName, MnsMergeConfigrationListModel* model, const MnsMacroSettings& macroSettings)
{
    if (!model || !mnsIsSafeMacroName(macroName))
        return;
    // Checked again where it lands: an import may have brought the name since the window checked.
    if (macroList_->hasMacro(macroName)) {
        XLOGE("%s: refused %s: a macro of that name is stored", __func__, macroName.toUtf8().constData());
        mnsInvokeQml("fShowMacroMessageToast", { int(MnsNameTaken) });
        return;
    }
    MnsMacro macro;
    macro.info->Name = macroName;
    macro.info->isNew = true;
    macro.info->CreationTime = QDateTime::currentDateTime();
    macroSettings.applyTo(*macro.info);
    macro.info->MergeConfigurations = model->configrations();
    if (const MnsMergeCheck check = macroList_->mergeCheck(*macro.info); check != MnsMergeCheck::Fine) {
        XLOGE("%s: refused %s: %s", __func__, macroName.toUtf8().constData(), mnsMergeCheckText(check));
        tellNotSaved();
        return;
    }
    // A macro to play on start is named so in the settings file first; nothing is made when the
    // file does not take it.
    const std::string startup = mnsStartupMacro();
    if (macro.info->isPlayOnStart && !storeStartupMacro(macroName))
        return;
    if (const int err = mnsSaveMacroToFile(macro, macroName, true); err != 0) {
        XLOGE("%s: %s could not be stored", __func__, macroName.toUtf8().constData());
        if (macro.info->isPlayOnStart)
            mnsStoreStartupMacro(QString::fromStdString(startup));
        showStartupMacro();
        tellNotSaved(err);
        return;
    }
    macroList_->addMacro(std::move(macro.info));
    showStartupMacro();
    emit macroList_->scrollToViewEnd();
}

void MnsBackend::updateMergeConfigrations(qint64 macroId, MnsMergeConfigrationListModel* model)
{
    const int index = macroList_->rowOfId(macroId);
    // Only the merged macro the window was opened on takes its steps: a plain macro given steps
    // would no longer play its recording.
    if (!isRow(index) || macroList_->at(index).MergeConfigurations.empty() || !model) {
        tellGone(__func__, *macroList_, macroId, isRow(index) ? macroList_->at(index).Name : QString());
        return;
    }
    MnsMacroInfo& record = macroList_->at(index);
    MnsMacroInfo candidate = record;
    candidate.MergeConfigurations = model->configrations();
    // The window edited the row's steps in place: steps the store does not take are read again
    // from the index, as a close without Update does.
    const QString name = record.Name;
    if (const MnsMergeCheck check = macroList_->mergeCheck(candidate); check != MnsMergeCheck::Fine) {
        XLOGE(
            "%s: refused the steps of %s: %s", __func__, name.toUtf8().constData(), mnsMergeCheckText(check));
        resetMergeConfigrations(macroId);
        tellNotSaved();
        return;
    }
    record.MergeConfigurations = candidate.MergeConfigurations;
    macroList_->removeDependent(name);
    macroList_->registerDependencies(record);
    // Lands on the steps the window was opened on: steps changed in another instance meanwhile, or
    // a macro they run deleted there, refuse it.
    QJsonObject base;
    if (model->storedSteps())
        base.insert("MergeConfigurations", *model->storedSteps());
    if (const int err = mnsSaveToMacroMetaData({ fieldsOf(record, { "MergeConfigurations" }, base) });
        err != 0) {
        resetMergeConfigrations(macroId);
        tellNotSaved(err);
    }
}

void MnsBackend::resetMergeConfigrations(qint64 macroId)
{
    const int row = macroList_->rowOfId(macroId);
    if (!isRow(row))
        return; // gone: nothing of it to put back
    const QString macroName = macroList_->at(row).Name;
    const QString created = macroList_->at(row).storedTime();
    macroList_->removeMacro(macroName);
    for (std::unique_ptr<MnsMacroInfo>& info : mnsLoadMacroMetadata())
        if (mnsSameMacroName(info->Name, macroName) && info->storedTime() == created) {
            info->id = macroId; // the same macro, its steps as stored
            macroList_->addMacro(std::move(info));
            return;
        }
}

void MnsBackend::setEditingShortcutMode(bool value)
{
    mnsSetShortcutEditingMode(value);
}

QString MnsBackend::getShortcutKeyPressed()
{
    return QString::fromStdString(mnsGetShortcutKeyPressed());
}

bool MnsBackend::validateShortcut(const QString& shortcut)
{
    // The same text (no key too, as the field has always been told), or a name of the same key.
    for (int row = 0; row < macroList_->count(); ++row)
        if (macroList_->at(row).Shortcut == shortcut
            || mnsSameShortcut(macroList_->at(row).Shortcut, shortcut))
            return false;
    return true;
}

bool MnsBackend::updateMacroShortcut(int index, const QString& shortcut)
{
    if (!isRow(index))
        return false;
    MnsMacroInfo& record = macroList_->at(index);
    MnsMacroInfo changed = record;
    changed.Shortcut = shortcut;
    if (const int err
        = mnsSaveToMacroMetaData({ fieldsOf(changed, { "Shortcut" }, { { "Shortcut", record.Shortcut } }) });
        err != 0) {
        tellNotSaved(err);
        return false;
    }
    record.Shortcut = shortcut;
    macroList_->notifyMacroChanged(record.Name);
    return true;
}

void MnsBackend::syncInstances(const QVariant& instances)
{
    mnsSyncInstances(instances);
}

void MnsBackend::onSyncPaused()
{
    mnsOnSyncPauseResume();
}

void MnsBackend::onSyncStopped()
{
    mnsSyncStop();
}
