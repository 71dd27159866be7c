// The macro folder's files: loading the index and events files, applying index changes under
// the shared named mutex, moving and deleting events files, the start-up macro key.
#include "mns/MnsStore.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "conf/Conf.h"
#include "mns/MnsJson.h"
#include "mns/MnsNames.h"
#include "utl/Utl.h"
#include "xpl/Xlog.h"
#include "xpl/XmutexNamed.h"
#include "xpl/Xstr.h"

// Keeps macros on disk as JSON: one index of records plus one events file per macro, all in the
// same folder. The two are written by separate calls, so adding, renaming or removing a macro
// takes an index change and the matching events file call. An index change reads the rows, edits
// them in memory and writes them back under a named lock shared between instances; the events file
// functions do not take that lock. Names are checked before they become events file paths.
XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

constexpr char kIndexFile[] = "MetaData.json";
constexpr char kStartupMacroKey[] = "wyr.startup_macro";

std::mutex g_folderMutex;
std::string g_folder;

std::string indexPath()
{
    return mnsMacroFolder() + "/" + kIndexFile;
}

// QDir::mkdir creates just the last level, so the parent directories must already exist. A failure
// is only logged here; callers go on to their write and return its result.
void ensureFolder()
{
    const QString folder = QString::fromStdString(mnsMacroFolder());
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        XLOGE("Unable to create directory %s", folder.toUtf8().constData());
}

// The array under key of a file's top-level object; false after the message (or silently for a
// file that cannot be opened). With capped, an array of more than mnsMaxEvents() elements is
// refused before the file is parsed.
bool readArrayFile(
    const std::string& path, const char* key, const char* function, QJsonArray* out, bool capped = false)
{
    QJsonObject object;
    const int read = mnsReadJsonFile(path, &object, capped ? key : nullptr);
    if (read == -3)
        XLOGE(
            "%s: %s holds more than the %zu events a macro may hold", function, path.c_str(), mnsMaxEvents());
    if (read != 0)
        return false;
    return mnsJsonArray({ function, __LINE__ }, object, key, out);
}

// Every index change goes through this lock, in this process and in every other instance.
XmutexNamed& indexMutex()
{
    // Built once on first use and never destroyed, so code that runs while the process exits can
    // still lock it.
    static XmutexNamed* mutex = [] {
        auto* m = new XmutexNamed();
        if (m->init(utlGlobalObjectName("mns_macros")) != 0)
            XLOGE("indexMutex: the macro index lock cannot be made; index writes go unguarded");
        return m;
    }();
    return *mutex;
}

// Gives the first match or -1. Case is ignored, so "Farm" and "farm" count as the same macro in
// the index.
int findByName(const QJsonArray& rows, const QString& name)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].toObject().value("Name").toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void removeAllByName(QJsonArray& rows, const QString& name)
{
    // Searches again after each removal, because removeAt shifts the later rows down and an index
    // found earlier would no longer fit.
    for (int i = findByName(rows, name); i >= 0; i = findByName(rows, name))
        rows.removeAt(i);
}

void applyChange(QJsonArray& rows, const MnsIndexChange& change)
{
    switch (change.kind) {
    case MnsIndexChange::Update: {
        // An update keeps the row's place in the order; a name not found is appended, so this also
        // adds new macros.
        const int at = findByName(rows, change.name);
        if (at >= 0)
            rows.replace(at, change.record);
        else
            rows.append(change.record);
        break;
    }
    case MnsIndexChange::SaveLast:
        // Removing first moves the macro to the end and clears duplicates: with rows A, B, C,
        // saving "b" last leaves A, C and the new record.
        removeAllByName(rows, change.name);
        rows.append(change.record);
        break;
    case MnsIndexChange::Remove:
        removeAllByName(rows, change.name);
        break;
    case MnsIndexChange::Rename: {
        const int at = findByName(rows, change.name);
        if (at >= 0) {
            // Values taken from a QJsonArray are copies, so the edited record has to be put back.
            // Its other fields and its position stay; an unknown name changes nothing.
            QJsonObject record = rows[at].toObject();
            record.insert("Name", change.newName);
            rows.replace(at, record);
        }
        break;
    }
    }
}

} // namespace

// Returns a copy made under the lock, so the path stays valid if another thread sets the folder.
// The default is worked out on first use, and again after the folder was set to an empty string.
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

// The name goes into the path unchanged, so it must have passed mnsIsSafeMacroName, as the
// functions below ensure before they call this.
std::string mnsMacroFilePath(const QString& name)
{
    return mnsMacroFolder() + "/" + name.toStdString() + ".json";
}

MnsInfoList mnsLoadMacroMetadata()
{
    QJsonArray rows;
    if (!readArrayFile(indexPath(), "Macros", "mnsLoadMacroMetadata", &rows))
        return {};
    MnsInfoList infos;
    for (const QJsonValue row : rows) {
        std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(row.toObject());
        // One record that cannot be converted empties the whole result, unlike an unsafe name,
        // which drops only its own record.
        if (!info)
            return {};
        // The name becomes a file name; a record that breaks the rules stays in the file
        // untouched (index writes keep it) but is not offered.
        if (!mnsIsSafeMacroName(info->Name)) {
            XLOGE("%s: skipped a record whose name cannot be a macro name: \"%s\"", __func__,
                info->Name.toUtf8().constData());
            continue;
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

// All or nothing: an unreadable file, too many events or one element that does not convert gives
// an empty list, never a shortened macro. Callers cannot tell this from a macro without events.
MnsEventList mnsLoadMacroEvents(const std::string& name)
{
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused the events of a name that cannot be a macro name: \"%s\"", __func__, name.c_str());
        return {};
    }
    QJsonArray elements;
    if (!readArrayFile(
            mnsMacroFilePath(QString::fromStdString(name)), "Events", "mnsLoadMacroEvents", &elements, true))
        return {};
    if (static_cast<size_t>(elements.size()) > mnsMaxEvents()) {
        XLOGE("%s: %s holds %d events, more than a macro may hold (%zu)", __func__, name.c_str(),
            static_cast<int>(elements.size()), mnsMaxEvents());
        return {};
    }
    MnsEventList events;
    events.reserve(elements.size());
    for (const QJsonValue element : elements) {
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(element.toObject());
        if (!event)
            return {};
        events.push_back(std::move(event));
    }
    return events;
}

// Returns 0, or -1 when the write fails. ownRows is used only if the index exists but cannot be
// read or has no "Macros" array.
int mnsApplyIndexChanges(const std::vector<MnsIndexChange>& changes, const QJsonArray& ownRows)
{
    ensureFolder();
    // Held from the read to the return. Without it, two instances could read the same rows and the
    // later write would lose the earlier one's changes.
    std::lock_guard lock(indexMutex());
    QJsonObject index;
    const int read = mnsReadJsonFile(indexPath(), &index);
    QJsonArray rows;
    if (read == -1) {
        rows = QJsonArray(); // no index yet
    } else if (read == 0 && index.value("Macros").isArray()) {
        rows = index.value("Macros").toArray();
    } else {
        XLOGW(
            "%s: the index on disk cannot be read; it is written again from this instance's list", __func__);
        rows = ownRows;
    }
    // Order matters, since each change works on the result of those before it: after a rename of A
    // to B, an update must name B to reach that row.
    for (const MnsIndexChange& change : changes)
        applyChange(rows, change);
    QJsonObject out;
    out.insert("Macros", rows);
    out.insert("MacroSchemaVersion", 3);
    if (mnsWriteJsonFile(indexPath(), out) != 0)
        return -1;
    // Reached only after a successful write, so the other instances are not told of changes that
    // never got to disk.
    mnsNotifySiblings();
    return 0;
}

// Writes the events alone and leaves the index as it is. The file is named after the name
// argument, not after anything in macro.
int mnsSaveMacroEventsFile(const MnsMacro& macro, const QString& name)
{
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused a name that cannot be a macro name: \"%s\"", __func__, name.toUtf8().constData());
        return -1;
    }
    ensureFolder();
    QJsonArray events;
    for (const std::unique_ptr<MnsInputEvent>& event : macro.events)
        events.append(event->toJson());
    QJsonObject object;
    object.insert("Events", events);
    return mnsWriteJsonFile(mnsMacroFilePath(name), object);
}

int mnsRenameMacroFile(const QString& oldName, const QString& newName)
{
    if (!mnsIsSafeMacroName(oldName) || !mnsIsSafeMacroName(newName)) {
        XLOGE("%s: refused to rename \"%s\" to \"%s\": not a macro name", __func__,
            oldName.toUtf8().constData(), newName.toUtf8().constData());
        return -1;
    }
    const std::filesystem::path from = mnsMacroFilePath(oldName);
    const std::filesystem::path to = mnsMacroFilePath(newName);
    std::error_code error;
    // The error_code overloads report failures through error instead of throwing. A missing source
    // counts as success, so a macro without an events file can still be renamed.
    if (!std::filesystem::exists(from, error)) {
        XLOGW("%s: %s has no events file to move", __func__, oldName.toUtf8().constData());
        return 0;
    }
    std::filesystem::rename(from, to, error); // replaces a file of the new name
    if (error) {
        XLOGE("Unable to rename file err: %d", error.value());
        return -1;
    }
    return 0;
}

void mnsDeleteMacroEventsFile(const QString& name)
{
    if (!mnsIsSafeMacroName(name)) {
        XLOGE("%s: refused to delete the file of \"%s\": not a macro name", __func__,
            name.toUtf8().constData());
        return;
    }
    // The result is dropped: a file that is already gone or cannot be removed is not reported to
    // the caller.
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(mnsMacroFilePath(name)), error);
}

void mnsRenameStartupMacro(const QString& oldName, const QString& newName)
{
    // The setting refers to the macro by name, so it has to follow a rename. The comparison is
    // exact, including case, and another macro's setting is left alone.
    if (confGetString(kStartupMacroKey) == oldName.toStdString())
        confSetString(kStartupMacroKey, newName.toStdString());
}

void mnsClearStartupMacro(const QString& name)
{
    if (confGetString(kStartupMacroKey) == name.toStdString())
        confSetString(kStartupMacroKey, "");
}
