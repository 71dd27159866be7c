// Export of macros as single files and the import scan.
#include "mns/list/MnsImportExport.h"

#include <QFile>

#include <filesystem>

#include "mns/MnsLongWork.h"
#include "mns/MnsState.h"
#include "mns/MnsStepProgress.h"
#include "mns/list/MnsKv4.h"
#include "mns/list/MnsListSnapshot.h"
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

// Of one macro's step of the export's progress: read (and flattened) up to this share, its file
// made and written in the rest.
constexpr int kExportReadShare = 450;

// Toast codes of the manager window: "Macros exported successfully." and its failure.
constexpr int kToastExported = 8;
constexpr int kToastNotExported = 13;

// Writes the single file of one macro of the copy into the folder; false (logged) when it was not.
bool exportOne(MnsMacroViewModel& copy, const QString& name, const std::string& folderPath)
{
    if (!mnsIsSafeMacroName(name) || !copy.hasMacro(name)) {
        XLOGE("%s: \"%s\" is no stored macro; not exported", "mnsExportMacros", name.toUtf8().constData());
        return false;
    }
    const std::string destination
        = (fs::path(folderPath) / QFile::encodeName(name + ".json").toStdString()).string();
    const int result = mnsConvertMacroToSingleFile(copy, name, destination);
    if (result != 0)
        XLOGE("Failed to copy macro file %s to %s. Err = %d", mnsMacroFilePath(name).c_str(),
            destination.c_str(), result);
    return result == 0;
}

} // namespace

int mnsConvertMacroToSingleFile(MnsMacroViewModel& list, const QString& name, const std::string& path)
{
    std::unique_ptr<MnsMacro> macro;
    {
        MnsStepPart read(0, kExportReadShare);
        macro = mnsUnifyMacro(list, name);
    }
    if (!macro)
        return -1;
    QJsonObject record = macro->info->toJson();
    record.remove("Name");
    record.insert("MacroSchemaVersion", 3);
    QByteArray text;
    MnsStepPart write(kExportReadShare, kMnsStepWhole);
    {
        MnsStepPart made(0, kMnsWriteTextShare);
        if (!mnsMacroFileText(record, macro->events, name, &text))
            return -2;
    }
    MnsStepPart written(kMnsWriteTextShare, kMnsStepWhole);
    return mnsWriteUserFile(path, text, mnsStepAt);
}

void mnsExportMacros(const QUrl& folder, const QStringList& names)
{
    const std::string folderPath = uiLocalFilePathOfUrl(folder);
    if (folderPath.empty()) {
        XLOGE(
            "%s: not a local folder: %s; nothing exported", __func__, folder.toString().toUtf8().constData());
        mnsInvokeQml("fShowMacroMessageToast", { kToastNotExported });
        return;
    }
    // The macros as the list holds them when the export's turn comes: a later change of the list
    // does not reach the files being written.
    mnsQueueLongWork("export", [folderPath, names]() -> MnsLongWorkFn {
        std::shared_ptr<MnsMacroViewModel> copy = mnsListSnapshot(*mnsState().macroList);
        return [folderPath, names, copy](MnsLongWorkProgress& progress) -> MnsLongWorkDone {
            progress.total = int(names.size());
            auto exported = std::make_shared<std::vector<bool>>();
            for (const QString& name : names) {
                exported->push_back(exportOne(*copy, name, folderPath));
                mnsStepDone(progress);
            }
            return [exported, copy] {
                int failed = 0;
                for (const bool one : *exported)
                    if (one)
                        mnsInvokeQml("fShowMacroMessageToast", { kToastExported });
                    else
                        ++failed;
                if (failed > 0)
                    mnsInvokeQml("fShowMacroMessageToast", { kToastNotExported });
            };
        };
    });
}

MnsImportScanResult mnsImportMacroScan(const QList<QUrl>& files, const QStringList& storedNames)
{
    MnsImportScanResult result;
    size_t keptEvents = 0;
    for (const QUrl& url : files) {
        const std::string local = uiLocalFilePathOfUrl(url);
        const std::string path = local.empty() ? url.toString().toStdString() : local;
        const QString name = QFile::decodeName(QByteArray::fromStdString(fs::path(path).filename().string()))
                                 .section('.', 0, 0);
        std::shared_ptr<const MnsMacro> macro = mnsConvertAllMacroFileVersions(path);
        if (!macro) {
            result.invalid.emplace_back(name, path, QString());
            continue;
        }
        if (!mnsIsSafeMacroName(name)) {
            XLOGW("%s: %s is not offered: its name cannot be a macro name", __func__, path.c_str());
            continue;
        }
        std::vector<MnsImportMacroItem>& rows
            = mnsHasMacroName(storedNames, name) ? result.rename : result.valid;
        rows.emplace_back(name, path, &rows == &result.rename ? mnsMakeUniqueMacroName(name) : QString());
        // The import takes what was read here; past what the scan keeps, a file is read again then.
        keptEvents += macro->events.size();
        if (keptEvents <= kMnsImportKeptEvents)
            rows.back().macro = std::move(macro);
    }
    return result;
}
