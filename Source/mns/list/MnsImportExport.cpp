// Export of macros as single files and the import scan.
#include "mns/list/MnsImportExport.h"

#include <QFile>
#include <QJsonArray>

#include <filesystem>

#include "mns/MnsState.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/store/MnsJson.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStore.h"
#include "ui/dialogs/UiFileChooser.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace fs = std::filesystem;

namespace
{

// Toast codes of the manager window: "Macros exported successfully." and its failure.
constexpr int kToastExported = 8;
constexpr int kToastNotExported = 13;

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
    object.remove("Name");
    object.insert("MacroSchemaVersion", 3);
    return mnsWriteJsonFile(path, object);
}

int mnsExportMacros(MnsMacroViewModel& list, const QUrl& folder, const QStringList& names)
{
    const std::string folderPath = uiLocalFilePathOfUrl(folder);
    if (folderPath.empty()) {
        XLOGE(
            "%s: not a local folder: %s; nothing exported", __func__, folder.toString().toUtf8().constData());
        mnsInvokeQml("fShowMacroMessageToast", { kToastNotExported });
        return static_cast<int>(names.size());
    }
    int failed = 0;
    for (const QString& name : names) {
        if (!mnsIsSafeMacroName(name) || !list.hasMacro(name)) {
            XLOGE("%s: \"%s\" is no stored macro; not exported", __func__, name.toUtf8().constData());
            ++failed;
            continue;
        }
        const std::string destination
            = (fs::path(folderPath) / QFile::encodeName(name + ".json").toStdString()).string();
        const int result = mnsConvertMacroToSingleFile(list, name, destination);
        if (result != 0) {
            XLOGE("Failed to copy macro file %s to %s. Err = %d", mnsMacroFilePath(name).c_str(),
                destination.c_str(), result);
            ++failed;
            continue;
        }
        mnsInvokeQml("fShowMacroMessageToast", { kToastExported });
    }
    if (failed > 0)
        mnsInvokeQml("fShowMacroMessageToast", { kToastNotExported });
    return failed;
}

MnsImportScanResult mnsImportMacroScan(const QList<QUrl>& files, const QStringList& storedNames)
{
    MnsImportScanResult result;
    for (const QUrl& url : files) {
        const std::string local = uiLocalFilePathOfUrl(url);
        const std::string path = local.empty() ? url.toString().toStdString() : local;
        const QString name = QFile::decodeName(QByteArray::fromStdString(fs::path(path).filename().string()))
                                 .section('.', 0, 0);
        if (!mnsConvertAllMacroFileVersions(path)) {
            result.invalid.emplace_back(name, path, QString());
            continue;
        }
        if (!mnsIsSafeMacroName(name)) {
            XLOGW("%s: %s is not offered: its name cannot be a macro name", __func__, path.c_str());
            continue;
        }
        if (storedNames.contains(name, Qt::CaseInsensitive))
            result.rename.emplace_back(name, path, mnsMakeUniqueMacroName(name));
        else
            result.valid.emplace_back(name, path, QString());
    }
    return result;
}
