// What the editor exchanges with files and the cloud: scheme export and two-step import, the
// script check, the cloud's fresh configuration and the user files folder.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>

#include "cld/Cld.h"
#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/editor/KmmImportSchemesViewModel.h"
#include "kmm/store/KmmFile.h"
#include "ui/Ui.h"
#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

const QString kEdited = QStringLiteral(" (Edited)");
constexpr int kParserVersion = 17;

// The local path of a chosen file, byte for byte as the file system names it; "" for an address
// that is no plain local file.
std::string localPath(const QUrl& url)
{
    return uiLocalFilePathOfUrl(url);
}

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

void showToastWhenOpen(const QString& text)
{
    if (kmmEditor().window)
        kmmEditorShowToast(text);
}

void showExportFailed()
{
    kmmEditorShowToast(QCoreApplication::translate(
        "KmmEditor", "The schemes could not be exported: the file cannot be written there."));
}

void postToGui(std::function<void()> work)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

} // namespace

// ---- Export ---------------------------------------------------------------------------------

QVariantList kmmGetExportSchemesModel()
{
    const std::shared_ptr<KmmCfg> cfg = kmmEditor().cfg;
    QStringList names;
    if (!cfg)
        return { names, QString() };
    for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes) {
        const QString& name = scheme->Name;
        const int at = int(names.indexOf(name));
        if (at < 0) {
            names.append(name);
        } else if (scheme->BuiltIn) {
            names[at] = name + kEdited;
            names.append(name);
        } else {
            names.append(name + kEdited);
        }
    }
    return { names, QString::fromStdString(cfg->package) };
}

void kmmExportSchemes(const QUrl& dest, const QVariantList& schemes)
{
    const std::shared_ptr<KmmCfg> editing = kmmEditor().cfg;
    if (!editing) {
        XLOGW("%s: the editor is closed", __func__);
        return;
    }
    const std::string path = localPath(dest);
    if (path.empty()) {
        XLOGE("%s: not a local file: %s", __func__, dest.toString().toUtf8().constData());
        showExportFailed();
        return;
    }
    const std::shared_ptr<KmmCfg> copy = editing->clone();
    auto out = std::make_shared<KmmCfg>();
    out->Strings = copy->Strings;
    out->ParserVersion = copy->ParserVersion;
    out->CloudUpdateTimeUTC = copy->CloudUpdateTimeUTC;
    QStringList allNames;
    for (const std::shared_ptr<KmmScheme>& scheme : copy->schemes)
        allNames.append(scheme->Name);
    for (const std::shared_ptr<KmmScheme>& scheme : copy->schemes) {
        if (allNames.count(scheme->Name) > 1 && !scheme->BuiltIn)
            scheme->Name += kEdited;
        if (schemes.contains(QVariant(scheme->Name))) {
            scheme->BuiltIn = false;
            out->schemes.push_back(scheme);
        }
    }
    const int result = kmmCfgSaveToFile(out, path, true);
    if (result != 0) {
        XLOGE("Failed to copy schemes to %s. Err = %d", path.c_str(), result);
        showExportFailed();
        return;
    }
    kmmEditorShowToast(QCoreApplication::translate("KmmEditor", "Schemes exported successfully"));
}

// ---- Import ---------------------------------------------------------------------------------

bool kmmImportSchemesModel(const QUrl& src)
{
    KmmEditorState& editor = kmmEditor();
    const std::string path = localPath(src);
    if (path.empty()) {
        XLOGW("%s: not a local file: %s", __func__, src.toString().toUtf8().constData());
        return false;
    }
    auto* model = new KmmImportSchemesViewModel(uiGetQmlEngine());
    bool compatible = false;
    editor.importCfg = kmmCfgLoadFromFile(path, &compatible);
    if (!editor.importCfg || !compatible) {
        XLOGW("%s: %s cannot be imported (%s)", __func__, path.c_str(),
            editor.importCfg ? "parser version too old" : "not a key-mapping file");
        editor.importCfg.reset();
        return false;
    }
    kmmImportModelSetup(model, editor.importCfg, editor.cfg);
    editor.importModel = model;
    uiSetContextProperty(QStringLiteral("kmmImportSchemesModel"), model);
    return true;
}

bool kmmImportSchemes(const QVariantList& rows)
{
    KmmEditorState& editor = kmmEditor();
    if (!editor.cfg || !editor.importCfg) {
        XLOGW("%s: nothing to import into", __func__);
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
    if (kmmEditorCommit() != 0)
        return false;
    kmmEditorStart(false);
    kmmEditorShowToast(QCoreApplication::translate("KmmEditor", "Schemes imported successfully"));
    kmmEditorSendSchemeList();
    return true;
}

// ---- Script check ---------------------------------------------------------------------------

void kmmEditorValidateScriptCommands(const QString& commands)
{
    QJsonArray lines;
    for (const QString& line : commands.split(QLatin1Char('\n')))
        lines.append(line);
    const QByteArray text = QJsonDocument(
        QJsonObject { { QStringLiteral("Commands"),
            lines } }).toJson(QJsonDocument::Indented);
    int errorIndex = 0;
    int parserFailed = 0;
    const int result = imapValidateScriptCommands(text.constData(), &errorIndex, &parserFailed);
    if (parserFailed)
        XLOGE("Failed to parse script command : %s. Error Index : %d", qUtf8Printable(commands), errorIndex);
    kmmEditorCall(kmmEditor().scriptEditorWindow, "fScriptValidated", { result == 0 });
}

// ---- The cloud's configuration ----------------------------------------------------------------

void kmmOnUpdateCfgClicked()
{
    const std::shared_ptr<KmmCfg> cfg = kmmEditor().cfg;
    if (!cfg)
        return;
    const std::string package = cfg->package;
    cldGetPackageCfgAsync(kParserVersion, package,
        [package](int status, const QByteArray& body) { kmmOnUpdateCfgReply(package, status, body); });
}

void kmmOnUpdateCfgReply(const std::string& package, int status, const QByteArray& body)
{
    if (status == -1) {
        postToGui([] {
            showToastWhenOpen(QCoreApplication::translate(
                "KmmEditor", "An unexpected error has occurred while updating controls."));
        });
        return;
    }
    const QByteArray answer = status == 0 ? body : QByteArray();
    postToGui([answer, package] { kmmApplyUpdatedCfg(answer, package); });
}

void kmmApplyUpdatedCfg(const QByteArray& body, const std::string& package)
{
    KmmEditorState& editor = kmmEditor();
    QString message;
    if (body.isEmpty()) {
        message = QCoreApplication::translate(
            "KmmEditor", "There are currently no control schemes available for this app.");
    } else {
        QString problem;
        const std::shared_ptr<KmmCfg> downloaded = kmmReadDownloadedCfg(body, &problem);
        const int merged
            = downloaded && editor.hooks.mergeCfg ? editor.hooks.mergeCfg(downloaded, package) : -1;
        if (!downloaded || merged != 0) {
            XLOGE("%s: %s: the cloud's configuration %s", __func__, package.c_str(),
                downloaded ? "could not be merged" : qUtf8Printable("was refused: " + problem));
            message = QCoreApplication::translate(
                "KmmEditor", "An unexpected error has occurred while updating controls.");
        } else {
            message = QCoreApplication::translate("KmmEditor", "CFG has been updated");
            kmmEditorDropCfg();
            if (editor.window) {
                kmmEditorStart(false);
                kmmEditorCall(editor.window, "fReinitWindow");
            }
        }
    }
    showToastWhenOpen(message);
}

// ---- The user files folder ------------------------------------------------------------------

void kmmOpenUserfilesFolder()
{
    // The folder the package's user files are saved in.
    const QString folder = QDir::cleanPath(QString::fromStdString(imapCfgDir() + "UserFiles"));
    if (!QDir().mkpath(folder))
        XLOGW("%s: %s cannot be made", __func__, qUtf8Printable(folder));
    const QString native = QDir::toNativeSeparators(folder);
    KmmEditorState& editor = kmmEditor();
    if (editor.hooks.openFolder) {
        editor.hooks.openFolder(native);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(native)))
        XLOGW("%s: no file manager opened %s", __func__, qUtf8Printable(native));
}
