// Macro names: the rules a name must pass before it becomes a file name, and free names.
#pragma once

#include <QString>
#include <QStringList>

#include <set>
#include <string>

// Validation results, the manager window's toast codes.
enum MnsNameCheck : int {
    MnsNameOk = 0,
    MnsNameEmpty = 1,
    MnsNameTaken = 2,
    MnsNameForbiddenChar = 4,
    MnsNameReserved = 10,
};

// The one rule by which two macro names are the same name: without regard to case (names are
// file names that must not differ in case alone). Every lookup, rename, list and map of macro
// names goes through these, the steps of merged macros included.
bool mnsSameMacroName(const QString& a, const QString& b);
// The form of a name that a hash or a set of names holds: equal for the same name.
QString mnsMacroNameKey(const QString& name);
// The order of an ordered map or set of names: names that are the same name are equivalent.
struct MnsMacroNameLess {
    bool operator()(const QString& a, const QString& b) const;
};
using MnsMacroNameSet = std::set<QString, MnsMacroNameLess>;
// Whether names holds name.
bool mnsHasMacroName(const QStringList& names, const QString& name);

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
