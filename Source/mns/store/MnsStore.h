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
#include <QSet>
#include <QString>
#include <QStringList>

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
// mnsMacroInfosOf of the index on disk, its shared creation times separated first.
MnsInfoList mnsLoadMacroMetadata();
// A record's creation time names its macro in the index (what a change was made on, the row of a
// list that read it), so no two records may share one: an index change that would give a time a
// record holds to another is refused (kMnsIndexChanged). Of an index read that holds records of one
// "CreationTime" text (an older folder, a hand's edit), the first keeps it and each other takes
// the next free second: decided again and written under the index's lock (siblings are told),
// before any list takes them. The index as written, as it is now when it could not be written
// (logged), or as read when no two records share a time.
MnsIndexContent mnsSeparateSharedTimes(MnsIndexContent index);
// Gives a record about to join the index a creation time no record of the index holds now, nor
// any of alsoTaken: its own when free, else the next free second after it (after now when it
// has none). Hold an MnsIndexLock around this and the index write that adds the record.
void mnsMakeTimeFree(MnsMacroInfo& info, const QSet<QString>& alsoTaken);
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
        Rename, // the record of name takes newName, and every merged macro's steps run newName
    };
    // What the index must hold now for the change to land: the change was made on a view of the
    // index that another instance may have left since.
    enum Expect {
        Anything,
        NoRecord, // no record has the name: a new macro
        TheRecord, // the record of the name is the macro the change was made on (its creation
                   // time text is createdAt), and holds base's values: what the change replaces
                   // is what its maker saw
    };
    MnsIndexChange(Kind kind = Update, QString name = {}, QString newName = {}, QJsonObject record = {})
        : kind(kind)
        , name(std::move(name))
        , newName(std::move(newName))
        , record(std::move(record))
    {
    }

    Kind kind;
    QString name;
    QString newName;
    QJsonObject record;
    Expect expect = Anything;
    QString createdAt; // TheRecord: the record's "CreationTime" text as read (storedTime)
    QJsonObject base; // TheRecord: values of the record's keys the change was made on
    QStringList fields; // Update: only these keys of record change the stored one (all when empty)
};
// A change that lands only on the macro info stands for (its name and creation time).
MnsIndexChange mnsChangeOn(MnsIndexChange::Kind kind, const MnsMacroInfo& info);

// Refusals of index changes on what the index holds now (logged; the index is as it was):
constexpr int kMnsIndexGone = -10; // the macro the change was made on is no longer in the index
constexpr int kMnsIndexNameTaken = -11; // another record holds the name the change gives
constexpr int kMnsIndexRunsMissing = -12; // a merged macro would run a macro the index lacks
constexpr int kMnsIndexChanged = -13; // the values the change replaces were changed meanwhile
constexpr int kMnsIndexShortcutTaken = -14; // another record holds the shortcut the change gives
bool mnsIsIndexRefusal(int err);

// Holds the index's lock between processes while it lives (any thread; recursive on one thread):
// a landing that checks the index, puts events files in place and writes the index holds it
// throughout, so no other instance's files or index change come between its steps.
class MnsIndexLock
{
public:
    MnsIndexLock();
    ~MnsIndexLock();
    MnsIndexLock(const MnsIndexLock&) = delete;
    MnsIndexLock& operator=(const MnsIndexLock&) = delete;
};
// Whether the changes would land on the index as it is now: 0, -1 for an index that cannot be
// read, or the refusal (logged); shortcutsDropped (when given) takes the names of the records that
// would land without their shortcut. Hold an MnsIndexLock around this and the write that follows.
int mnsCheckIndexChanges(const std::vector<MnsIndexChange>& changes, QStringList* shortcutsDropped = nullptr);
// The names of the index's records now (readable ones), as the records hold them.
QStringList mnsIndexedNames();
// Applies the changes in order; names compare without regard to case. Each change's expectation
// is checked on what the index holds now, and the whole index after it: a change that would give
// one name to two records or leave a merged macro running a macro the index lacks (where the index
// did not already) is refused. No change gives a macro a shortcut another record holds now
// (mnsSameShortcut): a change of the "Shortcut" field, the user's choice, is refused; a whole
// record (an import, a macro stored again) lands without that shortcut ("Shortcut" empty).
// Records the change does not touch keep their text as it was,
// readable or not. ownRows is what this instance knows,
// used only when the index on disk holds no text (so an emptied file does not lose this
// instance's macros). An index that cannot be read as a whole is never written over. 0 written
// (siblings are then told), else (logged; the index on disk is as it was) the write's code
// (mnsWriteFile), -1 for an index that cannot be read, or a refusal (kMnsIndexGone, ...).
int mnsApplyIndexChanges(const std::vector<MnsIndexChange>& changes, const QJsonArray& ownRows);
// Test seam: called just before each index write, with the index lock held (the events files of
// the change in place: a rename's new name, an import's placed files); null removes it. Set it
// while no index change runs.
void mnsSetIndexWriteHook(std::function<void()> hook);
// The same with this instance's rows made only when the index on disk holds no text (making them
// for a list of many macros costs more than the write); shortcutsDropped (when given) takes the
// names of the records written without the shortcut they brought.
int mnsApplyIndexChangesOver(const std::vector<MnsIndexChange>& changes,
    const std::function<QJsonArray()>& ownRows, QStringList* shortcutsDropped = nullptr);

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
// of the index with its events file (at worst a stray file beside it). All under the index's
// lock: a name another record holds now is refused before any file moves. 0, or -1,
// kMnsIndexNameTaken or writeIndex's code (logged) with the index and the files as they were.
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
