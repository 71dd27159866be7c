// Reading macro files of either form (the current one with "MacroSchemaVersion", the older
// single-file one), the older form's conversion, and flattening merged macros.
//
// No shared state: runs on the import worker and on the GUI thread.
#pragma once

#include <QJsonObject>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "mns/store/MnsModel.h"
#include "mns/store/MnsNames.h"

class MnsMacroViewModel;

// The macro in a file (named after the file, without its last extension), or null after
// "Failed to parse macro file %s".
std::unique_ptr<MnsMacro> mnsConvertAllMacroFileVersions(const std::string& path);
// The older form's top-level object; null after the reason.
std::unique_ptr<MnsMacro> mnsLoadKv4Macro(const QJsonObject& object);
// An element of an older "Events" array: false for a refused one; out holds the object to read,
// with an IME text rewritten.
bool mnsCheckKv4MacroEvents(const QJsonValue& element, QJsonObject* out);
// The IME text rewrite of the older form.
QString mnsRewriteKv4ImeText(QString text);

// The recordings of a file by name (a step names one by the name rule).
using MnsKv4Recordings = std::map<QString, QJsonObject, MnsMacroNameLess>;
// Flattening of the older form's merged macro into target; offset (ms) is read and advanced.
bool mnsUnifyKv4MergeMacroEvents(
    const QJsonObject& object, MnsMacro& target, int64_t& offset, const MnsKv4Recordings& table);
bool mnsUnifyKv4SingleMacroEvents(
    const QJsonObject& object, MnsMacro& target, double acceleration, int64_t& offset);

// A stored macro's flattened copy, which plays as the macro does: a plain macro's record and
// events as stored; a merged macro's record without merge configurations, at speed 1 with the
// events at the times its playback plays them (MnsSchedule.h), and the time its pass waits after
// its last event added to its loop interval. Null when flattening is refused, with *unreadable
// (when given) true where a part's events could not be read or a step names no stored macro.
std::unique_ptr<MnsMacro> mnsUnifyMacro(
    MnsMacroViewModel& list, const QString& name, bool* unreadable = nullptr);
