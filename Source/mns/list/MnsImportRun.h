// The import of the macro files the user chose: converted (unless the scan already did) and
// their events written under temporary names on the long-work thread, then taken into the list,
// put in place and named by one index write on the GUI thread.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "mns/store/MnsModel.h"

// One file to import and the name its macro takes.
struct MnsImportChoice {
    std::string filePath;
    QString name;
    bool isNewMacro = true; // false: it replaces the stored macro of that name
    std::shared_ptr<const MnsMacro> scanned; // the scan's conversion; null: the file is read here
};

// Queues the import (GUI thread). At its end the user is told how many macros were imported and
// how many were not; with tellSuccess false an import of every file is not told.
void mnsImportInBackground(std::vector<MnsImportChoice> choices, bool tellSuccess = true);
