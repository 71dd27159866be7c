// Macro names: the rules a name must pass before it becomes a file name, and free names.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

// Validation results, the manager window's toast codes.
enum MnsNameCheck : int {
    MnsNameOk = 0,
    MnsNameEmpty = 1,
    MnsNameTaken = 2,
    MnsNameForbiddenChar = 4,
    MnsNameReserved = 10,
};

// The 23 reserved names (device names and "MetaData", the index file's base name).
const QStringList& mnsReservedMacroNames();
bool mnsIsReservedMacroName(const QString& name);
// One of the nine characters <>\/|?*:" occurs in the name.
bool mnsHasForbiddenChar(const QString& name);
// The longest name in UTF-8 bytes (the file name adds ".json").
constexpr int kMnsMaxNameBytes = 200;
// Whether a name may be used as the base of a file in the macro folder: not empty, not
// reserved, no forbidden character, no "..", not longer than the cap. Names read from files
// pass this before any path is built from them.
bool mnsIsSafeMacroName(const QString& name);
bool mnsIsSafeMacroName(const std::string& name);

// "%s (%d)" from base with the smallest N from 1 for which the macro folder holds no file of
// that name with ".json", which no record of the index holds and which is not the start-up
// macro's name (compared without regard to case). The base itself is never returned.
QString mnsMakeUniqueMacroName(const QString& base);
