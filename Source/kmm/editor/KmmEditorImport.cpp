// The import of schemes from a chosen file, in two steps that each run on a worker: reading the
// file into the rows the import window offers, then adding the ticked schemes to the editing copy
// and storing it. The editor waits meanwhile under its cover, and each step's end is told to it.
#include <QCoreApplication>
#include <QQmlApplicationEngine>

#include <algorithm>

#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/editor/KmmImportSchemesViewModel.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// What the worker read of a chosen file.
struct ImportRead {
    std::shared_ptr<KmmCfg> cfg;
    bool compatible = false;
    ImapCfgVerdict refusal; // why the readers refuse the file when no cfg was read
};

// The name a ticked row takes in the editor's copy.
QString targetName(const KmmImportSchemeRow& row)
{
    return row.isRenameRequired ? row.updatedName : row.displayName;
}

// Marks the failing rows; true when every row can be imported under its name.
bool validateRows(const QVariantList& rows, QStringList taken)
{
    bool ok = true;
    for (const QVariant& value : rows) {
        const int index = value.toInt();
        const KmmImportSchemeRow row = kmmImportRowAt(index);
        const QString name = targetName(row);
        const bool valid = index >= 0 && index < kmmImportRowCount() && row.isUpdatedNameValid
            && !name.isEmpty() && !taken.contains(name, Qt::CaseInsensitive);
        if (!valid) {
            ok = false;
            if (KmmImportSchemesViewModel* model = kmmEditor().importModel.data())
                model->setData(
                    model->index(index, 0), false, KmmImportSchemesViewModel::IsUpdatedNameValidRole);
            continue;
        }
        taken.append(name);
    }
    return ok;
}

std::shared_ptr<KmmScheme> findImported(const KmmCfg& cfg, const KmmImportSchemeRow& row)
{
    for (const std::shared_ptr<KmmScheme>& scheme : cfg.schemes)
        if (scheme->Name == row.name && scheme->BuiltIn == row.isBuiltIn)
            return scheme;
    return nullptr;
}

// The first step's end (GUI thread): the rows of a file that can be imported, and the window told.
void offerRows(uint64_t step, const std::string& path, const ImportRead& read)
{
    KmmEditorState& editor = kmmEditor();
    if (!kmmEditorWorkIsCurrent(step))
        return;
    const bool offered = read.cfg && read.compatible;
    // A file past a limit of the readers is told by that limit; an older file as such.
    const QString reason = read.cfg ? QString() : kmmImportRefusedText(read.refusal);
    if (!offered) {
        XLOGW("%s: %s cannot be imported (%s)", __func__, path.c_str(),
            read.cfg ? "parser version too old" : imapCfgVerdictText(read.refusal).c_str());
    } else {
        auto* model = new KmmImportSchemesViewModel(uiGetQmlEngine());
        editor.importCfg = read.cfg;
        kmmImportModelSetup(model, editor.importCfg, editor.cfg);
        editor.importModel = model;
        uiSetContextProperty(QStringLiteral("kmmImportSchemesModel"), model);
    }
    if (editor.window)
        kmmEditorCall(editor.window, "fImportFileRead", { offered, reason });
}

// The second step's end (GUI thread): the editor restarted on what was stored, and the user told.
void tellImported(const KmmEditorStoreResult& stored)
{
    if (kmmEditorTellStored(stored) != 0)
        return;
    kmmEditorStart(false);
    kmmEditorShowToast(QCoreApplication::translate("KmmEditor", "Schemes imported successfully"));
    kmmEditorSendSchemeList();
}

} // namespace

bool kmmImportSchemesModel(const QUrl& src)
{
    const std::string path = uiLocalFilePathOfUrl(src);
    if (path.empty()) {
        XLOGW("%s: not a local file: %s", __func__, src.toString().toUtf8().constData());
        return false;
    }
    kmmEditor().importCfg.reset();
    const uint64_t step = kmmEditorBeginWork(KmmEditorWork::Import);
    XLOGI("%s: reading %s", __func__, path.c_str());
    // A large file takes seconds to read and check.
    kmmEditorRunOffGui("kmm-import", [step, path] {
        auto read = std::make_shared<ImportRead>();
        read->cfg = kmmCfgLoadFromFile(path, &read->compatible, &read->refusal);
        kmmEditorPostToGui([step, path, read] { offerRows(step, path, *read); });
    });
    return true;
}

bool kmmImportSchemes(const QVariantList& rows)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg || !editor.importCfg) {
        XLOGW("%s: nothing to import into", __func__);
        return false;
    }
    // Refused before anything is added: the file would hold more schemes than its readers take.
    if (const size_t total = editor.cfg->schemes.size() + size_t(rows.size());
        total > kImapMaxSchemesPerFile) {
        XLOGW("%s: %zu schemes with the %d ticked: refused", __func__, total, int(rows.size()));
        kmmEditorShowToast(kmmTooManySchemesText(total, true));
        return false;
    }
    QStringList taken;
    for (const std::shared_ptr<KmmScheme>& scheme : editor.cfg->schemes)
        taken.append(scheme->Name);
    if (!validateRows(rows, taken))
        return false;
    for (const QVariant& value : rows) {
        const KmmImportSchemeRow row = kmmImportRowAt(value.toInt());
        const std::shared_ptr<KmmScheme> source = findImported(*editor.importCfg, row);
        if (!source) {
            XLOGW("%s: the file has no scheme %s", __func__, qUtf8Printable(row.name));
            continue;
        }
        std::shared_ptr<KmmScheme> copy = kmmCloneScheme(*source, editor.cfg);
        copy->Name = targetName(row);
        copy->BuiltIn = false;
        copy->IsBookMarked = false;
        copy->Selected = false;
        editor.cfg->schemes.push_back(copy);
    }
    const bool anySelected = std::any_of(editor.cfg->schemes.begin(), editor.cfg->schemes.end(),
        [](const std::shared_ptr<KmmScheme>& scheme) { return scheme->Selected; });
    if (!anySelected && !editor.cfg->schemes.empty())
        kmmEditorSelectScheme(*editor.cfg, editor.cfg->schemes.front());
    editor.importCfg.reset();
    kmmEditorStoreOffGui("kmm-impsave", KmmEditorWork::Import, tellImported);
    return true;
}
