// Macro export (one self-contained file per macro, merged macros flattened) and the import
// scan that sorts picked files into importable, name taken and not a macro.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <string>
#include <vector>

#include "mns/list/MnsListModels.h"

class MnsMacroViewModel;

// Writes the macro's single file; 0, or -1 when it could not be flattened or written (logged).
int mnsConvertMacroToSingleFile(MnsMacroViewModel& list, const QString& name, const std::string& path);
// Exports each name into the folder as long work (GUI thread), from the list as it is when the
// work's turn comes; at its end a toast per exported macro, and one more when any failed. A
// folder that is no local one is told at once.
void mnsExportMacros(const QUrl& folder, const QStringList& names);

// The three lists an import scan fills.
struct MnsImportScanResult {
    std::vector<MnsImportMacroItem> rename;
    std::vector<MnsImportMacroItem> valid;
    std::vector<MnsImportMacroItem> invalid;
};
// The events of the scanned macros a scan keeps for the import, added up (about 130 MB).
constexpr size_t kMnsImportKeptEvents = 2000000;
// Converts each file once and sorts it, keeping each conversion for the import while the
// events kept stay within kMnsImportKeptEvents; storedNames is a copy of the macro list's names
// taken on the GUI thread. Runs on any thread and touches no shared state.
MnsImportScanResult mnsImportMacroScan(const QList<QUrl>& files, const QStringList& storedNames);
