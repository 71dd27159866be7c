// Export of macros as single files and the import scan.
#include "mns/MnsImportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include "mns/MnsJson.h"
#include "mns/MnsKv4.h"
#include "mns/MnsMacroViewModel.h"
#include "mns/MnsNames.h"
#include "mns/MnsState.h"
#include "mns/MnsStore.h"
#include "ui/UiFileChooser.h"
#include "xpl/Xlog.h"

// Writes stored macros out as single JSON files and sorts files picked for import into three
// groups. Export goes name by name: the macro is unified, its events are put into the object made
// from its info, and the result is written to the chosen folder. The import scan adds nothing to a
// macro list; it returns rows for valid, clashing and unconvertible files. The file name carries
// the macro's name in both directions.
XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// Toast code of the manager window: "Macros exported successfully."
constexpr int kToastExported = 8;

} // namespace

int mnsConvertMacroToSingleFile(MnsMacroViewModel& list, const QString& name, const std::string& path)
{
    std::unique_ptr<MnsMacro> macro = mnsUnifyMacro(list, name);
    if (!macro)
        return -1;
    QJsonObject object = macro->info->toJson();
    QJsonArray events;
    for (const std::unique_ptr<MnsInputEvent>& event : macro->events)
        events.append(event->toJson());
    object.insert("Events", events);
    // The name travels as the file name, which the import scan reads back.
    object.remove("Name");
    object.insert("MacroSchemaVersion", 3);
    return mnsWriteJsonFile(path, object);
}

int mnsExportMacros(MnsMacroViewModel& list, const QUrl& folder, const QStringList& names)
{
    const QString folderPath = uiLocalPathOfUrl(folder);
    if (folderPath.isEmpty()) {
        XLOGE(
            "%s: not a local folder: %s; nothing exported", __func__, folder.toString().toUtf8().constData());
        // Every requested name counts as failed, so 0 keeps meaning that nothing went wrong.
        return static_cast<int>(names.size());
    }
    int failed = 0;
    for (const QString& name : names) {
        // Checked before the name becomes part of the destination path; a bad name is counted and
        // the rest still go out.
        if (!mnsIsSafeMacroName(name) || !list.hasMacro(name)) {
            XLOGE("%s: \"%s\" is no stored macro; not exported", __func__, name.toUtf8().constData());
            ++failed;
            continue;
        }
        const std::string destination = QDir(folderPath).filePath(name + ".json").toStdString();
        const int result = mnsConvertMacroToSingleFile(list, name, destination);
        if (result != 0) {
            XLOGE("Failed to copy macro file %s to %s. Err = %d", mnsMacroFilePath(name).c_str(),
                destination.c_str(), result);
            ++failed;
            continue;
        }
        mnsInvokeQml("fShowMacroMessageToast", { kToastExported });
    }
    return failed;
}

MnsImportScanResult mnsImportMacroScan(const QList<QUrl>& files, const QStringList& storedNames)
{
    MnsImportScanResult result;
    for (const QUrl& url : files) {
        const QString local = uiLocalPathOfUrl(url);
        const QString path = local.isEmpty() ? url.toString() : local;
        // Cut at the first dot: "Farm.v2.json" gives "Farm".
        const QString name = QFileInfo(path).fileName().section('.', 0, 0);
        // Conversion comes first, so a file that fails it is listed as invalid whatever its name.
        if (!mnsConvertAllMacroFileVersions(path.toStdString())) {
            result.invalid.emplace_back(name, path, QString());
            continue;
        }
        if (!mnsIsSafeMacroName(name)) {
            XLOGW("%s: %s is not offered: its name cannot be a macro name", __func__,
                path.toUtf8().constData());
            continue;
        }
        // Case is ignored: "farm" clashes with a stored "Farm" and gets a unique name proposed.
        if (storedNames.contains(name, Qt::CaseInsensitive))
            result.rename.emplace_back(name, path, mnsMakeUniqueMacroName(name));
        else
            result.valid.emplace_back(name, path, QString());
    }
    return result;
}
