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
// Exports each name into the folder; a toast per exported macro, and one more when any failed.
// The number that failed.
int mnsExportMacros(MnsMacroViewModel& list, const QUrl& folder, const QStringList& names);

// The three lists an import scan fills.
struct MnsImportScanResult {
    std::vector<MnsImportMacroItem> rename;
    std::vector<MnsImportMacroItem> valid;
    std::vector<MnsImportMacroItem> invalid;
};
// Converts each file once and sorts it; storedNames is a copy of the macro list's names taken
// on the GUI thread. Runs on any thread and touches no shared state.
MnsImportScanResult mnsImportMacroScan(const QList<QUrl>& files, const QStringList& storedNames);
