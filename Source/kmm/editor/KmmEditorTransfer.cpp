// What the editor exchanges with files and the cloud: scheme export, the script check, the
// cloud's fresh configuration and the user files folder (the import is KmmEditorImport.cpp).
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cld/Cld.h"
#include "imap/Imap.h"
#include "imap/load/ImapLoad.h"
#include "kmm/Kmm.h"
#include "kmm/KmmSeams.h"
#include "kmm/KmmStoreTurn.h"
#include "kmm/editor/KmmEditorState.h"
#include "kmm/store/KmmFile.h"
#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

// Export, script check and cloud update each start from the editing copy or the script text and
// report back through a toast or a QML call. The update takes the longest path: the reply is
// posted to the GUI thread, which begins a numbered step, the merge runs in the store queue, and
// its end is posted back, where the step number decides whether the open editor may be restarted.
// Export works on a clone, so the copy being edited keeps its names and flags.
XLOG_MODULE(XLOG_MOD_KMM);

namespace
{

// Used both for the names offered for export and for matching the chosen ones, so the two places
// must build names alike.
const QString kEdited = QStringLiteral(" (Edited)");
constexpr int kParserVersion = 17;

// The local path of a chosen file, byte for byte as the file system names it; "" for an address
// that is no plain local file.
std::string localPath(const QUrl& url)
{
    return uiLocalFilePathOfUrl(url);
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

} // namespace

// ---- Export ---------------------------------------------------------------------------------

QVariantList kmmGetExportSchemesModel()
{
    const std::shared_ptr<KmmCfg> cfg = kmmEditor().cfg;
    QStringList names;
    // The same two-part shape as the full answer, with no names and no package.
    if (!cfg)
        return { names, QString() };
    for (const std::shared_ptr<KmmScheme>& scheme : cfg->schemes) {
        const QString& name = scheme->Name;
        const int at = int(names.indexOf(name));
        if (at < 0) {
            names.append(name);
        } else if (scheme->BuiltIn) {
            // The built-in scheme keeps the plain name whichever comes first. With a user's
            // "Default" listed before the built-in one, the entry already there becomes "Default
            // (Edited)" and "Default" is appended.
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
    // The loop below renames schemes and clears their built-in flag, which must not reach the copy
    // the user is editing.
    const std::shared_ptr<KmmCfg> copy = editing->clone();
    auto out = std::make_shared<KmmCfg>();
    out->Strings = copy->Strings;
    out->ParserVersion = copy->ParserVersion;
    out->CloudUpdateTimeUTC = copy->CloudUpdateTimeUTC;
    // The names as they stand before any renaming, so that adding the suffix to one scheme does
    // not change how often its name counts for the others.
    QStringList allNames;
    for (const std::shared_ptr<KmmScheme>& scheme : copy->schemes)
        allNames.append(scheme->Name);
    for (const std::shared_ptr<KmmScheme>& scheme : copy->schemes) {
        if (allNames.count(scheme->Name) > 1 && !scheme->BuiltIn)
            scheme->Name += kEdited;
        if (schemes.contains(QVariant(scheme->Name))) {
            // Cleared only after the name test above, which needs the scheme's own flag: a
            // built-in scheme sharing its name would otherwise get the suffix and miss its match.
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

// ---- Script check ---------------------------------------------------------------------------

void kmmEditorValidateScriptCommands(const QString& commands)
{
    // One array element per line, empty lines included: "a\nb" becomes ["a", "b"], and an empty
    // script becomes one empty string.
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
    // Only the result decides what the script editor is told; the parser flag and the error index
    // serve the log.
    kmmEditorCall(kmmEditor().scriptEditorWindow, "fScriptValidated", { result == 0 });
}

// ---- The cloud's configuration ----------------------------------------------------------------

void kmmOnUpdateCfgClicked()
{
    const std::shared_ptr<KmmCfg> cfg = kmmEditor().cfg;
    if (!cfg)
        return;
    const std::string package = cfg->package;
    // The package name is captured by value, so the reply does not depend on the editing copy
    // still being there.
    cldGetPackageCfgAsync(kParserVersion, package,
        [package](int status, const QByteArray& body) { kmmOnUpdateCfgReply(package, status, body); });
}

// Three outcomes: -1 is told as an error, 0 passes the body on, and any other status passes an
// empty body, which kmmApplyUpdatedCfg reports as no schemes being available. Both paths post to
// the GUI thread, because the toast and the editor state belong to it.
void kmmOnUpdateCfgReply(const std::string& package, int status, const QByteArray& body)
{
    if (status == -1) {
        kmmEditorPostToGui([] {
            showToastWhenOpen(QCoreApplication::translate(
                "KmmEditor", "An unexpected error has occurred while updating controls."));
        });
        return;
    }
    const QByteArray answer = status == 0 ? body : QByteArray();
    kmmEditorPostToGui([answer, package] { kmmApplyUpdatedCfg(answer, package); });
}

namespace
{

// What the update's merge came to, told on the GUI thread.
struct UpdateEnd {
    bool merged = false;
    QString message;
};

// Runs in the store queue, so it takes the merge function as an argument and leaves the GUI-only
// editor state alone. An unreadable body or an empty merge function counts as -1, without a merge
// being tried.
UpdateEnd mergeInTurn(const QByteArray& body, const std::string& package,
    const std::function<int(const std::shared_ptr<KmmCfg>&, const std::string&, ImapCfgVerdict*)>& merge)
{
    QString problem;
    std::shared_ptr<KmmCfg> downloaded = kmmReadDownloadedCfg(body, &problem);
    ImapCfgVerdict refusal;
    const int merged = downloaded && merge ? merge(downloaded, package, &refusal) : -1;
    if (downloaded && merged == 0)
        return { true, QCoreApplication::translate("KmmEditor", "CFG has been updated") };
    XLOGE("%s: %s: the cloud's configuration %s", "kmmApplyUpdatedCfg", package.c_str(),
        downloaded ? "could not be merged" : qUtf8Printable("was refused: " + problem));
    // A refusal with a text of its own is told in place of the general error.
    if (const QString limit = kmmMergeRefusedText(refusal); !limit.isEmpty())
        return { false, limit };
    return { false,
        QCoreApplication::translate(
            "KmmEditor", "An unexpected error has occurred while updating controls.") };
}

// Back on the GUI thread. When the step is no longer current, the merge has still run, so its
// message is shown in whichever window there is, but the editing copy is left alone, as it may
// belong to a later opening.
void updateEnded(uint64_t step, const UpdateEnd& end)
{
    KmmEditorState& editor = kmmEditor();
    if (!kmmEditorWorkIsCurrent(step)) {
        XLOGI("kmmApplyUpdatedCfg: the editor closed during the update");
        if (editor.window)
            kmmEditorShowToast(end.message);
        else
            kmmTellInPlayerWindow(end.message);
        return;
    }
    if (end.merged) {
        // The copy was taken before the merge, so it is dropped before the editor starts again.
        // After a failed merge it stays, and the user's changes with it.
        kmmEditorDropCfg();
        if (editor.window) {
            kmmEditorStart(false);
            kmmEditorCall(editor.window, "fReinitWindow");
        }
    }
    showToastWhenOpen(end.message);
}

} // namespace

void kmmApplyUpdatedCfg(const QByteArray& body, const std::string& package)
{
    // Tested before a step begins, so the window is never covered for an empty answer.
    if (body.isEmpty()) {
        showToastWhenOpen(QCoreApplication::translate(
            "KmmEditor", "There are currently no control schemes available for this app."));
        return;
    }
    // The step number and the merge hook are taken here, on the GUI thread, and travel with the
    // job by value, so the worker need not read the editor state.
    const uint64_t step = kmmEditorBeginWork(KmmEditorWork::Save);
    // Read, merged and written in its turn, off the GUI thread: after the stores asked for before.
    kmmStoreQueue("kmm-merge", [step, body, package, merge = kmmEditor().hooks.mergeCfg] {
        const UpdateEnd end = mergeInTurn(body, package, merge);
        kmmEditorPostToGui([step, end] { updateEnded(step, end); });
    });
}

// ---- The user files folder ------------------------------------------------------------------

void kmmOpenUserfilesFolder()
{
    // The folder the package's user files are saved in.
    const QString folder = QDir::cleanPath(QString::fromStdString(imapCfgDir() + "UserFiles"));
    // An existing folder counts as success. A failure is only logged, and opening is still tried.
    if (!QDir().mkpath(folder))
        XLOGW("%s: %s cannot be made", __func__, qUtf8Printable(folder));
    const QString native = QDir::toNativeSeparators(folder);
    KmmEditorState& editor = kmmEditor();
    // A set hook takes the place of the desktop's file manager.
    if (editor.hooks.openFolder) {
        editor.hooks.openFolder(native);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(native)))
        XLOGW("%s: no file manager opened %s", __func__, qUtf8Printable(native));
}
