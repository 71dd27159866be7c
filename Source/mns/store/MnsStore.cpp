// The macro folder's files: loading the index and events files, applying index changes under
// the shared named mutex, moving and deleting events files, the start-up macro key.
#include "mns/store/MnsStore.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QSet>

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "conf/Conf.h"
#include "mns/MnsStepProgress.h"
#include "mns/store/MnsIndexFile.h"
#include "mns/store/MnsJson.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsShortcutKey.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/XlogRefusals.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"
#include "xpl/proc/XmutexNamed.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

constexpr char kIndexFile[] = "MetaData.json";
constexpr char kStartupMacroKey[] = "wyr.startup_macro";
// The events file's text around its events: "{\n    \"Events\": [\n", the events with ",\n"
// between them, "\n    ]\n}\n" (an empty array closes with "    ]\n}\n").
constexpr char kEventsHead[] = "{\n    \"Events\": [\n";
constexpr char kEventsTail[] = "\n    ]\n}\n";
constexpr size_t kEventsFrameBytes = sizeof kEventsHead - 1 + sizeof kEventsTail - 1;
// An empty "Events" member of the top-level object as the indented layout writes it (only a
// member of that object stands four blanks in; a string's line end is written escaped), and
// the part of it that opens the array.
constexpr char kEmptyEvents[] = "\n    \"Events\": [\n    ]";
constexpr char kEventsOpen[] = "\n    \"Events\": [\n";

// Guarded by g_folderMutex.
std::mutex g_folderMutex;
std::string g_folder;
// Set by tests while no index change runs; read by the thread that writes the index.
std::function<void()> g_indexWriteHook;

std::string indexPath()
{
    return mnsMacroFolder() + "/" + kIndexFile;
}

void ensureFolder()
{
    const QString folder = QString::fromStdString(mnsMacroFolder());
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        XLOGE("Unable to create directory %s", folder.toUtf8().constData());
}

// The "Events" array of an events file; false after the message. An array of more than
// mnsMaxEvents() elements is refused before the file is parsed.
bool readEventsFile(const std::string& path, QJsonArray* out)
{
    QJsonObject object;
    const int read = mnsReadJsonFile(path, &object, "Events");
    if (read == -1)
        XLOGE("%s: %s is missing or cannot be opened", "mnsLoadMacroEvents", path.c_str());
    if (read == -3)
        XLOGE("%s: %s holds more than the %zu events a macro may hold", "mnsLoadMacroEvents", path.c_str(),
            mnsMaxEvents());
    if (read != 0)
        return false;
    return mnsJsonArray({ "mnsLoadMacroEvents", __LINE__ }, object, "Events", out);
}

} // namespace

bool mnsMacroFileText(
    const QJsonObject& record, const MnsEventList& events, const QString& name, QByteArray* text)
{
    if (events.size() > mnsMaxEvents()) {
        XLOGE("%s: %s not written: its %zu events are more than a macro may hold (%zu)",
            "mnsSaveMacroEventsFile", name.toUtf8().constData(), events.size(), mnsMaxEvents());
        return false;
    }
    // The record's text with an empty "Events" at its place among the members, which the events
    // then fill as the indented layout writes them.
    QJsonObject outline = record;
    outline.insert("Events", QJsonArray());
    const QByteArray around = QJsonDocument(outline).toJson(QJsonDocument::Indented);
    const int at = around.indexOf(kEmptyEvents);
    if (at < 0) {
        XLOGE("%s: %s not written: its layout has no place for its events", "mnsSaveMacroEventsFile",
            name.toUtf8().constData());
        return false;
    }
    const int64_t cap = mnsMaxFileBytes();
    if (events.empty()) {
        *text = around;
    } else {
        *text = around.left(at + int(sizeof kEventsOpen) - 1);
        for (size_t one = 0; one < events.size() && text->size() <= cap; ++one) {
            if (one > 0)
                *text += ",\n";
            *text += "        ";
            *text += mnsIndentedText(events[one]->toJson(), 2);
            mnsStepAt(one + 1, events.size());
        }
        *text += "\n    ]";
        *text += around.mid(at + int(sizeof kEmptyEvents) - 1);
    }
    if (text->size() > cap) {
        XLOGE("%s: %s not written: its events take more than a macro file may hold (%lld bytes)",
            "mnsSaveMacroEventsFile", name.toUtf8().constData(), static_cast<long long>(cap));
        return false;
    }
    return true;
}

namespace
{

// Every index change goes through this lock, in this process and in every other instance.
XmutexNamed& indexMutex()
{
    static XmutexNamed* mutex = [] {
        auto* m = new XmutexNamed();
        if (m->init(utlGlobalObjectName("mns_macros")) != 0)
            XLOGE("indexMutex: the macro index lock cannot be made; index writes go unguarded");
        return m;
    }();
    return *mutex;
}

int findByName(const std::vector<MnsIndexRow>& rows, const QString& name)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].readable && mnsSameMacroName(rows[i].object.value("Name").toString(), name))
            return static_cast<int>(i);
    return -1;
}

void removeAllByName(std::vector<MnsIndexRow>& rows, const QString& name)
{
    for (int i = findByName(rows, name); i >= 0; i = findByName(rows, name))
        rows.erase(rows.begin() + i);
}

// A record this process writes: its text is made anew from the object.
MnsIndexRow madeRow(const QJsonObject& record)
{
    return { {}, true, record };
}

QString nameOf(const MnsIndexRow& row)
{
    return row.object.value("Name").toString();
}

// The "CreationTime" text that names the record in the index; false for a record without one.
bool timeOf(const MnsIndexRow& row, QString* time)
{
    const QJsonValue value = row.object.value("CreationTime");
    if (!row.readable || !value.isString())
        return false;
    *time = value.toString();
    return true;
}

QSet<QString> timesOf(const std::vector<MnsIndexRow>& rows)
{
    QSet<QString> times;
    for (const MnsIndexRow& row : rows)
        if (QString time; timeOf(row, &time))
            times.insert(time);
    return times;
}

// The first second after from (after now for no time) whose stored form none of taken holds.
QString nextFreeTime(const QDateTime& from, const QSet<QString>& taken)
{
    QDateTime at = from.isValid() ? from : QDateTime::currentDateTime();
    QString time;
    do {
        at = at.addSecs(1);
        time = mnsStoredTime(at);
    } while (taken.contains(time));
    return time;
}

// The creation time text of a macro's record; false for a record without one or one that is no
// macro (left out of the list, kept as it is).
bool macroTimeOf(const MnsIndexRow& row, QString* time)
{
    return timeOf(row, time) && mnsIsSafeMacroName(nameOf(row));
}

// Whether two macro records share a creation time text.
bool sharesTimes(const std::vector<MnsIndexRow>& rows)
{
    QSet<QString> seen;
    for (const MnsIndexRow& row : rows) {
        QString time;
        if (!macroTimeOf(row, &time))
            continue;
        if (seen.contains(time))
            return true;
        seen.insert(time);
    }
    return false;
}

// Each macro record that shares its creation time with one before it takes the next free second;
// the first keeps its text as it is. Whether one moved.
bool separateTimes(std::vector<MnsIndexRow>& rows)
{
    QSet<QString> taken = timesOf(rows);
    QSet<QString> seen;
    // Where the search for a free second goes on, by the shared text: many records of one time
    // cost one walk over the seconds they take, not one walk each.
    QHash<QString, QDateTime> searchFrom;
    XlogRefusals shared(kXlogModule, "macros of a shared creation time");
    bool moved = false;
    for (MnsIndexRow& row : rows) {
        QString time;
        if (!macroTimeOf(row, &time))
            continue;
        if (!seen.contains(time)) {
            seen.insert(time);
            continue;
        }
        const auto from = searchFrom.constFind(time);
        const QString free = nextFreeTime(from != searchFrom.cend() ? *from : mnsReadStoredTime(time), taken);
        taken.insert(free);
        searchFrom.insert(time, mnsReadStoredTime(free));
        XLOGW_REFUSAL("%s: %s shares its creation time \"%s\" with another macro; it takes %s",
            "mnsSeparateSharedTimes", nameOf(row).toUtf8().constData(), time.toUtf8().constData(),
            free.toUtf8().constData());
        QJsonObject record = row.object;
        record.insert("CreationTime", free);
        row = madeRow(record);
        moved = true;
    }
    return moved;
}

// The steps of every merged record run newName where they ran oldName (in any case: a step runs
// the macro its name resolves to).
void renameInSteps(std::vector<MnsIndexRow>& rows, const QString& oldName, const QString& newName)
{
    for (MnsIndexRow& row : rows) {
        if (!row.readable || !row.object.value("MergeConfigurations").isArray())
            continue;
        bool renamed = false;
        QJsonArray steps = row.object.value("MergeConfigurations").toArray();
        for (QJsonValueRef stepRef : steps) {
            QJsonObject step = stepRef.toObject();
            QJsonArray names = step.value("MacrosToRun").toArray();
            for (QJsonValueRef name : names)
                if (mnsSameMacroName(name.toString(), oldName)) {
                    name = newName;
                    renamed = true;
                }
            step.insert("MacrosToRun", names);
            stepRef = step;
        }
        if (renamed) {
            QJsonObject record = row.object;
            record.insert("MergeConfigurations", steps);
            row = madeRow(record);
        }
    }
}

// Whether the index now holds what the change was made on; 0, or the refusal (logged).
int expectationMet(const std::vector<MnsIndexRow>& rows, const MnsIndexChange& change)
{
    const QByteArray name = change.name.toUtf8();
    const int at = findByName(rows, change.name);
    if (change.kind == MnsIndexChange::Rename && !mnsSameMacroName(change.newName, change.name)
        && findByName(rows, change.newName) >= 0) {
        XLOGE("%s: %s is not renamed: a macro named %s is stored", "mnsApplyIndexChanges", name.constData(),
            change.newName.toUtf8().constData());
        return kMnsIndexNameTaken;
    }
    switch (change.expect) {
    case MnsIndexChange::Anything:
        return 0;
    case MnsIndexChange::NoRecord:
        if (at < 0)
            return 0;
        XLOGE("%s: a macro named %s is stored meanwhile", "mnsApplyIndexChanges", name.constData());
        return kMnsIndexNameTaken;
    case MnsIndexChange::TheRecord:
        if (at < 0 || rows[at].object.value("CreationTime").toString() != change.createdAt) {
            XLOGE("%s: the macro %s the change was made on is gone from the index", "mnsApplyIndexChanges",
                name.constData());
            return kMnsIndexGone;
        }
        // Compared in the form this build writes, whatever form the record was written in.
        const std::unique_ptr<MnsMacroInfo> info
            = change.base.isEmpty() ? nullptr : mnsConvertJsonObjToMacroInfo(rows[at].object);
        const QJsonObject held = info ? info->toJson() : rows[at].object;
        for (auto value = change.base.begin(); value != change.base.end(); ++value)
            if (held.value(value.key()) != value.value()) {
                XLOGE("%s: %s of %s was changed meanwhile; the change made on what it was is not saved",
                    "mnsApplyIndexChanges", value.key().toUtf8().constData(), name.constData());
                return kMnsIndexChanged;
            }
        return 0;
    }
    return 0;
}

// The other record that holds the shortcut the change gives its macro (one the macro's record did
// not hold already), -1 when none: one key plays one macro, whichever instance gave it.
int shortcutHolder(const std::vector<MnsIndexRow>& rows, const MnsIndexChange& change)
{
    const bool wholeRecord = change.kind == MnsIndexChange::SaveLast
        || (change.kind == MnsIndexChange::Update && change.fields.isEmpty());
    const QString shortcut = change.record.value("Shortcut").toString();
    if ((!wholeRecord && !change.fields.contains("Shortcut")) || shortcut.isEmpty())
        return -1;
    const int own = findByName(rows, change.name);
    if (own >= 0 && mnsSameShortcut(rows[own].object.value("Shortcut").toString(), shortcut))
        return -1;
    for (size_t at = 0; at < rows.size(); ++at)
        if (rows[at].readable && !mnsSameMacroName(nameOf(rows[at]), change.name)
            && mnsSameShortcut(rows[at].object.value("Shortcut").toString(), shortcut))
            return int(at);
    return -1;
}

void applyChange(std::vector<MnsIndexRow>& rows, const MnsIndexChange& change)
{
    switch (change.kind) {
    case MnsIndexChange::Update: {
        const int at = findByName(rows, change.name);
        QJsonObject record = change.record;
        if (at >= 0 && !change.fields.isEmpty()) {
            record = rows[at].object;
            for (const QString& field : change.fields)
                record.insert(field, change.record.value(field));
        }
        if (at >= 0)
            rows[at] = madeRow(record);
        else
            rows.push_back(madeRow(record));
        break;
    }
    case MnsIndexChange::SaveLast:
        removeAllByName(rows, change.name);
        rows.push_back(madeRow(change.record));
        break;
    case MnsIndexChange::Remove:
        removeAllByName(rows, change.name);
        break;
    case MnsIndexChange::Rename: {
        const int at = findByName(rows, change.name);
        if (at >= 0) {
            QJsonObject record = rows[at].object;
            record.insert("Name", change.newName);
            rows[at] = madeRow(record);
        }
        renameInSteps(rows, change.name, change.newName);
        break;
    }
    }
}

// What is wrong with an index as a whole, each fault with its refusal: two records of one name,
// a merged record that runs a macro no record has.
std::map<QString, int> faultsOf(const std::vector<MnsIndexRow>& rows)
{
    std::map<QString, int> faults;
    std::set<QString> names;
    for (const MnsIndexRow& row : rows)
        if (row.readable && !names.insert(mnsMacroNameKey(nameOf(row))).second)
            faults["two " + mnsMacroNameKey(nameOf(row))] = kMnsIndexNameTaken;
    // The creation time names a macro: a record that joins takes a time no other holds.
    std::set<QString> times;
    for (const MnsIndexRow& row : rows)
        if (QString time; timeOf(row, &time) && !times.insert(time).second)
            faults["two created \"" + time + "\""] = kMnsIndexChanged;
    for (const MnsIndexRow& row : rows) {
        if (!row.readable)
            continue;
        for (const QJsonValue step : row.object.value("MergeConfigurations").toArray())
            for (const QJsonValue run : step.toObject().value("MacrosToRun").toArray())
                if (!names.count(mnsMacroNameKey(run.toString())))
                    faults[mnsMacroNameKey(nameOf(row)) + " runs " + mnsMacroNameKey(run.toString())]
                        = kMnsIndexRunsMissing;
    }
    return faults;
}

// A change whose macro would share its shortcut with another record: the user's choice of that
// shortcut is refused (kMnsIndexShortcutTaken); a whole record brought in (an import, a macro
// stored again) lands without it, its name added to dropped. 0, or the refusal (logged).
int applyShortcutChecked(std::vector<MnsIndexRow>& rows, const MnsIndexChange& change, QStringList* dropped)
{
    const int holder = shortcutHolder(rows, change);
    if (holder < 0) {
        applyChange(rows, change);
        return 0;
    }
    const QByteArray name = change.name.toUtf8();
    const QByteArray shortcut = change.record.value("Shortcut").toString().toUtf8();
    const QByteArray other = nameOf(rows[holder]).toUtf8();
    if (change.fields.contains("Shortcut")) {
        XLOGE("%s: %s does not take the shortcut %s: the macro %s holds it", "mnsApplyIndexChanges",
            name.constData(), shortcut.constData(), other.constData());
        return kMnsIndexShortcutTaken;
    }
    XLOGW("%s: %s is stored without its shortcut %s: the macro %s holds it", "mnsApplyIndexChanges",
        name.constData(), shortcut.constData(), other.constData());
    MnsIndexChange without = change;
    without.record.insert("Shortcut", QString());
    applyChange(rows, without);
    if (dropped)
        dropped->append(change.name);
    return 0;
}

// The changes applied to rows, each on what it expects; 0, or the first refusal (logged).
int applyChecked(
    std::vector<MnsIndexRow>& rows, const std::vector<MnsIndexChange>& changes, QStringList* dropped)
{
    const std::map<QString, int> before = faultsOf(rows);
    for (const MnsIndexChange& change : changes) {
        if (const int refused = expectationMet(rows, change); refused != 0)
            return refused;
        if (const int refused = applyShortcutChecked(rows, change, dropped); refused != 0)
            return refused;
    }
    for (const auto& [fault, refusal] : faultsOf(rows))
        if (!before.count(fault)) {
            XLOGE("%s: refused: the index would hold %s", "mnsApplyIndexChanges", fault.toUtf8().constData());
            return refusal;
        }
    return 0;
}

// The index on disk as rows to change; 0, or -1 (logged) when it cannot be read as a whole.
int readForChange(std::vector<MnsIndexRow>& rows, const std::function<QJsonArray()>& ownRows)
{
    switch (mnsReadIndexFile(indexPath(), &rows)) {
    case MnsIndexRead::Missing:
    case MnsIndexRead::Read:
        return 0;
    case MnsIndexRead::Empty:
        // Nothing on disk to keep: this instance's list is the best there is.
        XLOGW("%s: the index on disk is empty; it is written again from this instance's list",
            "mnsApplyIndexChanges");
        for (const QJsonValue row : ownRows())
            rows.push_back(madeRow(row.toObject()));
        return 0;
    case MnsIndexRead::Broken:
        // Written over, it would lose every record it holds.
        XLOGE("%s: the index on disk cannot be read; it is kept as it is and the change is not saved",
            "mnsApplyIndexChanges");
        return -1;
    }
    return -1;
}

// The events file under the new name as well: a hard link to the same file (a copy where the
// file system has no links), replacing a stray file of that name.
int addNewName(const std::string& from, const std::string& to)
{
    // A name of this process's own: two instances renaming at once never share one.
    const std::string temp = xfileTempNameBeside(to);
    int err = xfileLink(from, temp);
    if (err == 0) {
        err = xfileMove(temp, to);
        xfileDelete(temp); // still there when to already was a link of the same file
    } else {
        std::string bytes;
        err = xfileReadAll(from, bytes, mnsMaxFileBytes());
        if (err == 0)
            err = xfileReplace(to, bytes);
    }
    if (err != 0)
        XLOGE("Unable to rename file err: %d", err);
    return err;
}

// The names of the index's readable records, for the start-up check.
std::set<std::string> recordNames(const std::vector<MnsIndexRow>& rows)
{
    std::set<std::string> names;
    for (const MnsIndexRow& row : rows)
        if (row.readable && row.object.value("Name").isString())
            names.insert(row.object.value("Name").toString().toStdString());
    return names;
}

} // namespace

std::string mnsMacroFolder()
{
    std::lock_guard lock(g_folderMutex);
    if (g_folder.empty())
        g_folder = xstrWideToUtf8(utlDataDir()) + "/Engine/UserData/InputMapper/UserScripts";
    return g_folder;
}

void mnsSetMacroFolder(const std::string& folder)
{
    std::lock_guard lock(g_folderMutex);
    g_folder = folder;
}

std::string mnsIndexFilePath()
{
    return indexPath();
}

std::string mnsMacroFilePath(const QString& name)
{
    return mnsMacroFolder() + "/" + name.toStdString() + ".json";
}

MnsIndexContent mnsReadMacroIndex()
{
    MnsIndexContent index;
    MnsIndexFault fault;
    index.read = mnsReadIndexFile(indexPath(), &index.rows, &fault);
    // The whole file's message: no "Macros" array, or one of another type.
    const MnsJsonSite site { "mnsLoadMacroMetadata", __LINE__ };
    if (index.read == MnsIndexRead::Empty || fault.kind == MnsIndexFault::NoMacros)
        mnsJsonLogNotDefined(site, "Macros");
    else if (fault.kind == MnsIndexFault::MacrosNotArray)
        mnsJsonLogInvalidType(site, "Macros", fault.macrosType, "Array");
    return index;
}

MnsInfoList mnsMacroInfosOf(const MnsIndexContent& index)
{
    if (index.read != MnsIndexRead::Read)
        return {};
    const std::vector<MnsIndexRow>& rows = index.rows;
    XlogRefusals refusals(kXlogModule, "macro index");
    MnsInfoList infos;
    for (size_t at = 0; at < rows.size(); ++at) {
        // A record that cannot be read is left out alone; index writes keep its text as it is.
        std::unique_ptr<MnsMacroInfo> info
            = rows[at].readable ? mnsConvertJsonObjToMacroInfo(rows[at].object) : nullptr;
        if (!info) {
            XLOGE_REFUSAL("%s: refused record %zu of the index: %s", "mnsLoadMacroMetadata", at + 1,
                rows[at].readable ? "a value is missing or out of range" : "it is no JSON object");
            continue;
        }
        // The name becomes a file name; a record that breaks the rules stays in the file
        // untouched (index writes keep it) but is not offered.
        if (!mnsIsSafeMacroName(info->Name)) {
            XLOGE_REFUSAL("%s: skipped a record whose name cannot be a macro name: \"%s\"",
                "mnsLoadMacroMetadata", info->Name.toUtf8().constData());
            continue;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

MnsInfoList mnsLoadMacroMetadata()
{
    return mnsMacroInfosOf(mnsSeparateSharedTimes(mnsReadMacroIndex()));
}

MnsIndexContent mnsSeparateSharedTimes(MnsIndexContent index)
{
    if (index.read != MnsIndexRead::Read || !sharesTimes(index.rows))
        return index;
    // Decided again on what the index holds once no other instance writes it.
    std::lock_guard lock(indexMutex());
    MnsIndexContent now;
    now.read = mnsReadIndexFile(indexPath(), &now.rows);
    std::vector<MnsIndexRow> separated = now.rows;
    if (now.read != MnsIndexRead::Read || !separateTimes(separated))
        return now;
    if (const int err = mnsWriteFile(indexPath(), mnsIndexText(separated)); err != 0) {
        XLOGE("%s: the index could not be written (%d); its macros of one creation time keep it", __func__,
            err);
        return now;
    }
    mnsNotifySiblings();
    now.rows = std::move(separated);
    return now;
}

void mnsMakeTimeFree(MnsMacroInfo& info, const QSet<QString>& alsoTaken)
{
    std::lock_guard lock(indexMutex());
    std::vector<MnsIndexRow> rows;
    mnsReadIndexFile(indexPath(), &rows);
    const QSet<QString> taken = timesOf(rows) + alsoTaken;
    const QString wanted = info.storedTime();
    if (!taken.contains(wanted))
        return;
    const QString free = nextFreeTime(info.CreationTime, taken);
    XLOGI("%s: %s takes the creation time %s: \"%s\" is another macro's", __func__,
        info.Name.toUtf8().constData(), free.toUtf8().constData(), wanted.toUtf8().constData());
    info.CreationTime = mnsReadStoredTime(free);
    info.CreationText = free;
}

void mnsCheckMacroFiles(const MnsIndexContent& index)
{
    if (index.read == MnsIndexRead::Broken)
        return;
    const std::set<std::string> names = recordNames(index.rows);
    XlogRefusals refusals(kXlogModule, "macro files");
    for (const std::string& name : names)
        if (mnsIsSafeMacroName(name) && xfileExists(mnsMacroFilePath(QString::fromStdString(name))) != 0)
            XLOGW_REFUSAL(
                "%s: the macro %s of the index has no events file", "mnsCheckMacroFiles", name.c_str());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(mnsMacroFolder(), error)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json" || file.filename() == kIndexFile)
            continue;
        if (!names.count(file.stem().string()))
            XLOGW_REFUSAL("%s: %s is the events file of no macro of the index", "mnsCheckMacroFiles",
                file.filename().c_str());
    }
}

MnsEventList mnsLoadMacroEvents(const std::string& name, bool* read)
{
    if (read)
        *read = false;
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused the events of a name that cannot be a macro name: \"%s\"", __func__, name.c_str());
        return {};
    }
    QJsonArray elements;
    {
        MnsStepPart parse(0, kMnsReadParseShare);
        if (!readEventsFile(mnsMacroFilePath(QString::fromStdString(name)), &elements))
            return {};
    }
    if (static_cast<size_t>(elements.size()) > mnsMaxEvents()) {
        XLOGE("%s: %s holds %d events, more than a macro may hold (%zu)", __func__, name.c_str(),
            static_cast<int>(elements.size()), mnsMaxEvents());
        return {};
    }
    MnsEventList events;
    events.reserve(elements.size());
    MnsStepPart convert(kMnsReadParseShare, kMnsStepWhole);
    for (const QJsonValue element : elements) {
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(element.toObject());
        if (!event)
            return {};
        events.push_back(std::move(event));
        mnsStepAt(events.size(), size_t(elements.size()));
    }
    if (read)
        *read = true;
    return events;
}

int mnsApplyIndexChanges(const std::vector<MnsIndexChange>& changes, const QJsonArray& ownRows)
{
    return mnsApplyIndexChangesOver(changes, [&ownRows] { return ownRows; });
}

int mnsApplyIndexChangesOver(const std::vector<MnsIndexChange>& changes,
    const std::function<QJsonArray()>& ownRows, QStringList* shortcutsDropped)
{
    ensureFolder();
    std::lock_guard lock(indexMutex());
    std::vector<MnsIndexRow> rows;
    if (const int err = readForChange(rows, ownRows); err != 0)
        return err;
    QStringList dropped;
    if (const int refused = applyChecked(rows, changes, &dropped); refused != 0)
        return refused;
    if (g_indexWriteHook)
        g_indexWriteHook();
    if (const int err = mnsWriteFile(indexPath(), mnsIndexText(rows)); err != 0)
        return err;
    if (shortcutsDropped)
        *shortcutsDropped = dropped;
    mnsNotifySiblings();
    return 0;
}

int mnsCheckIndexChanges(const std::vector<MnsIndexChange>& changes, QStringList* shortcutsDropped)
{
    std::lock_guard lock(indexMutex());
    std::vector<MnsIndexRow> rows;
    if (const int err = readForChange(rows, [] { return QJsonArray(); }); err != 0)
        return err;
    return applyChecked(rows, changes, shortcutsDropped);
}

QStringList mnsIndexedNames()
{
    std::vector<MnsIndexRow> rows;
    mnsReadIndexFile(indexPath(), &rows);
    QStringList names;
    for (const MnsIndexRow& row : rows)
        if (row.readable)
            names.append(nameOf(row));
    return names;
}

MnsIndexChange mnsChangeOn(MnsIndexChange::Kind kind, const MnsMacroInfo& info)
{
    MnsIndexChange change { kind, info.Name, {}, info.toJson() };
    change.expect = MnsIndexChange::TheRecord;
    change.createdAt = change.record.value("CreationTime").toString();
    return change;
}

bool mnsIsIndexRefusal(int err)
{
    return err == kMnsIndexGone || err == kMnsIndexNameTaken || err == kMnsIndexRunsMissing
        || err == kMnsIndexChanged || err == kMnsIndexShortcutTaken;
}

MnsIndexLock::MnsIndexLock()
{
    indexMutex().lock();
}

MnsIndexLock::~MnsIndexLock()
{
    indexMutex().unlock();
}

int mnsSaveMacroEventsFile(const MnsMacro& macro, const QString& name)
{
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused a name that cannot be a macro name: \"%s\"", __func__, name.toUtf8().constData());
        return -1;
    }
    return mnsSaveMacroEventsAt(macro, mnsMacroFilePath(name), name);
}

int mnsSaveMacroEventsAt(const MnsMacro& macro, const std::string& path, const QString& name)
{
    QByteArray text;
    {
        MnsStepPart made(0, kMnsWriteTextShare);
        if (!mnsMacroFileText(QJsonObject(), macro.events, name, &text))
            return -2;
    }
    MnsStepPart write(kMnsWriteTextShare, kMnsStepWhole);
    ensureFolder();
    return mnsWriteFile(path, text, mnsStepAt);
}

bool mnsEventsFileFits(size_t count, size_t eventBytes)
{
    return count <= mnsMaxEvents() && kEventsFrameBytes + eventBytes <= size_t(mnsMaxFileBytes());
}

int mnsRenameStoredMacro(
    const QString& oldName, const QString& newName, const std::function<int()>& writeIndex)
{
    if (!mnsIsSafeMacroName(oldName) || !mnsIsSafeMacroName(newName)) {
        XLOGE("%s: refused to rename \"%s\" to \"%s\": not a macro name", __func__,
            oldName.toUtf8().constData(), newName.toUtf8().constData());
        return -1;
    }
    const std::string from = mnsMacroFilePath(oldName);
    const std::string to = mnsMacroFilePath(newName);
    // No other instance's files or index change come between the check, the move and the write.
    std::lock_guard lock(indexMutex());
    if (!mnsSameMacroName(newName, oldName) && mnsHasMacroName(mnsIndexedNames(), newName)) {
        XLOGE("%s: %s is not renamed: a macro named %s is stored", __func__, oldName.toUtf8().constData(),
            newName.toUtf8().constData());
        return kMnsIndexNameTaken;
    }
    // Whenever this stops, every record of the index has its file: the new name's file is made
    // before the index names it, and the old one goes only once the index no longer does.
    const bool moving = from != to && xfileExists(from) == 0;
    if (!moving && from != to)
        XLOGW("%s: %s has no events file to move", __func__, oldName.toUtf8().constData());
    if (moving && addNewName(from, to) != 0)
        return -1;
    if (const int err = writeIndex(); err != 0) {
        if (moving)
            xfileDelete(to);
        return err;
    }
    if (moving && xfileDelete(from) != 0)
        XLOGW("%s: %s stays beside its new name %s", __func__, from.c_str(), to.c_str());
    return 0;
}

void mnsSetIndexWriteHook(std::function<void()> hook)
{
    g_indexWriteHook = std::move(hook);
}

void mnsDeleteMacroEventsFile(const QString& name)
{
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused to delete the file of \"%s\": not a macro name", __func__,
            name.toUtf8().constData());
        return;
    }
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(mnsMacroFilePath(name)), error);
}

std::string mnsStartupMacro()
{
    // Another instance of the data folder may have changed it since this one last read the file.
    if (confReload() != 0)
        XLOGW(
            "%s: the settings file could not be read again; %s is as last read", __func__, kStartupMacroKey);
    return confGetString(kStartupMacroKey);
}

int mnsStoreStartupMacro(const QString& name)
{
    const std::string value = name.toStdString();
    // What the file holds now decides whether there is anything to write.
    mnsStartupMacro();
    if (confGetString(kStartupMacroKey) == value && !confIsPropModified(kStartupMacroKey))
        return 0;
    const int result = confCommitUnseenOrDrop(
        { kStartupMacroKey }, [&] { return confSetString(kStartupMacroKey, value); });
    if (result != 0)
        XLOGE("%s: the settings file did not take \"%s\" as the start-up macro (%d); it keeps \"%s\"",
            __func__, value.c_str(), result, confGetString(kStartupMacroKey).c_str());
    return result;
}
