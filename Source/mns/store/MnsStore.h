// The macro store: the index "MetaData.json" and one "<Name>.json" events file per macro in
// the macro folder that every instance shares.
//
// Writers run on the GUI thread; the loaders also on the playback and import threads (files
// are replaced whole, so a reader sees one version). The index is changed under a named mutex
// shared by all instances: the file on disk is read again and only the caller's change is
// applied to it, so two instances saving at once lose nothing, and records this build cannot
// read stay as they are.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mns/store/MnsIndexFile.h"
#include "mns/store/MnsModel.h"

using MnsInfoList = std::vector<std::unique_ptr<MnsMacroInfo>>;

// The macro folder (UTF-8, no trailing "/"): <data dir>/Engine/UserData/InputMapper/UserScripts.
std::string mnsMacroFolder();
// Tests and tools point the store elsewhere; "" goes back to the data directory's folder.
void mnsSetMacroFolder(const std::string& folder);
// The events file of a name (the name must pass mnsIsSafeMacroName).
std::string mnsMacroFilePath(const QString& name);
// The index file.
std::string mnsIndexFilePath();

// The index as one read of it found it: the start-up reads it once and feeds the list and the
// check of the files from it.
struct MnsIndexContent {
    MnsIndexRead read = MnsIndexRead::Missing;
    std::vector<MnsIndexRow> rows;
};
// Reads the index; an empty or broken one is logged (why it is no index).
MnsIndexContent mnsReadMacroIndex();
// The index's records in file order; empty on a missing or broken file. A record that is no
// JSON object, does not convert, or whose name breaks the name rules is left out with a log
// line; the others are kept.
MnsInfoList mnsMacroInfosOf(const MnsIndexContent& index);
// mnsMacroInfosOf of the index on disk.
MnsInfoList mnsLoadMacroMetadata();
// Logs every record of the index without its events file and every events file without its
// record (start-up); nothing is changed.
void mnsCheckMacroFiles(const MnsIndexContent& index);
// A macro's events in file order; empty on a missing or bad file, an unsafe name, or more
// events than a macro may hold. read (when given) tells a file read whole from one that was
// missing or refused (logged, with the parser's or the refusal's reason).
MnsEventList mnsLoadMacroEvents(const std::string& name, bool* read = nullptr);

// One change of the index, applied to what is on disk.
struct MnsIndexChange {
    enum Kind {
        Update, // replace the record of that name in place (appended when absent)
        SaveLast, // drop every record of that name, append this one (a macro saved again)
        Remove, // drop every record of that name
        Rename, // the record of name takes newName
    };
    Kind kind = Update;
    QString name;
    QString newName;
    QJsonObject record;
};
// Applies the changes in order; names compare without regard to case. Records the change does
// not touch keep their text as it was, readable or not. ownRows is what this instance knows,
// used only when the index on disk holds no text (so an emptied file does not lose this
// instance's macros). An index that cannot be read as a whole is never written over. 0 written
// (siblings are then told), else (logged; the index on disk is as it was) the write's code
// (mnsWriteFile), -1 for an index that cannot be read.
int mnsApplyIndexChanges(const std::vector<MnsIndexChange>& changes, const QJsonArray& ownRows);
// The same with this instance's rows made only when the index on disk holds no text (making them
// for a list of many macros costs more than the write).
int mnsApplyIndexChangesOver(
    const std::vector<MnsIndexChange>& changes, const std::function<QJsonArray()>& ownRows);

// A macro file's text in the indented layout QJsonDocument writes: the record's members with the
// events under "Events". Made event by event (the step's progress moves with them), it is
// refused (false, logged under name) as soon as it passes mnsMaxFileBytes(), or when there are
// more events than a macro may hold.
bool mnsMacroFileText(
    const QJsonObject& record, const MnsEventList& events, const QString& name, QByteArray* text);
// Writes the macro's events file; 0, -1 (logged; not a macro name), the write's code (logged,
// mnsWriteFile), or -2 (logged, the file as it was) when the macro holds more events than a
// macro may or its text would pass mnsMaxFileBytes().
int mnsSaveMacroEventsFile(const MnsMacro& macro, const QString& name);
// The same at a path of the macro folder (name only tells the log whose events they are).
int mnsSaveMacroEventsAt(const MnsMacro& macro, const std::string& path, const QString& name);
// Whether an events file of count events whose writtenBytesBound() add up to eventBytes is
// within what the readers take (the recorder asks before it adds an event).
bool mnsEventsFileFits(size_t count, size_t eventBytes);
// Renames a macro: its events file takes the new name (a missing one is no error) and
// writeIndex writes the index change, ordered so that a crash at any point leaves every record
// of the index with its events file (at worst a stray file beside it). 0, or -1 or
// writeIndex's code (logged) with the index and the files as they were.
int mnsRenameStoredMacro(
    const QString& oldName, const QString& newName, const std::function<int()>& writeIndex);
// Deletes the events file; a missing one is no error.
void mnsDeleteMacroEventsFile(const QString& name);

// The name of the macro that plays on start ("" none), as the settings file holds it now: the
// file is read again first, so a choice another instance committed is what this one decides on.
std::string mnsStartupMacro();
// Stores the start-up macro's name ("" none) in the settings file at once: a choice the user
// makes is kept when it is made. 0, or the commit's failure (logged; the key still reads what
// the file holds).
int mnsStoreStartupMacro(const QString& name);

// Tells every sibling instance that the macro files changed (request 2018), from the notify
// thread, never from the caller's. Tests replace the sender; null restores the IPC one.
void mnsNotifySiblings();
void mnsSetSiblingNotifier(std::function<void()> sender);
// Waits until every notification queued before the call was sent (tests).
void mnsFlushSiblingNotifications();
