// Events files written under a temporary name, placed just before the index write, and what a
// killed writer left of them.
#include "mns/store/MnsStaging.h"

#include <QCryptographicHash>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "mns/store/MnsJson.h"
#include "mns/store/MnsNames.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_MNS);

namespace fs = std::filesystem;

namespace
{

// Below the macro folder, so only the macro store's own start sweeps it (the player's sweep
// of its folders does not look into the folders below them) and no listing of the macro
// folder takes its files for macros.
std::string stagingFolder()
{
    return mnsMacroFolder() + "/.staging";
}

// The base of the staged files' names: the placed file is one of them until its index write.
constexpr std::string_view kEventsBase = "events";

std::string newTempName(std::string_view base)
{
    return xfileTempNameBeside(stagingFolder() + "/" + std::string(base));
}

// The part of a staging file's name that names its writer ("-temp-<pid>-"), "" for none: the
// files of one writer share it.
std::string writerMark(const std::string& name)
{
    const size_t mark = name.rfind(kXfileReplaceTempMark);
    const size_t last = name.rfind('-');
    return mark == std::string::npos || last < mark + kXfileReplaceTempMark.size()
        ? std::string()
        : name.substr(mark, last + 1 - mark);
}

// The replaced file's second link is named after its note, and not of the temporary kind: the
// sweep of temporary files leaves it (its times are the old file's, which tell nothing of its
// writer); the note tells whether its writer still runs and where it belongs.
constexpr std::string_view kKeptSuffix = ".kept";

// The index file's text ("" when there is none); false when it cannot be read.
bool readIndexText(std::string* text)
{
    return xfileReadAll(mnsIndexFilePath(), *text, mnsMaxFileBytes()) == 0
        || xfileExists(mnsIndexFilePath()) != 0;
}

// A digest of the index file's text ("" when it cannot be read): one that stays the same tells
// that no index write came between.
QString digestOf(const std::string& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex());
}

QString indexDigest()
{
    std::string text;
    return readIndexText(&text) ? digestOf(text) : QString();
}

// The readable record of name among rows; null when none.
const QJsonObject* recordOf(const std::vector<MnsIndexRow>& rows, const QString& name)
{
    for (const MnsIndexRow& row : rows)
        if (row.readable && mnsSameMacroName(row.object.value("Name").toString(), name))
            return &row.object;
    return nullptr;
}

// The note of a replacement: the macro's name, the record its index write makes, the record of
// the name the index holds before it (null for none) and a digest of that index (a record the
// same as the one replaced cannot tell the two apart).
int writeNote(const std::string& path, const QString& name, const QJsonObject& record)
{
    std::string text;
    std::vector<MnsIndexRow> rows;
    if (!readIndexText(&text))
        return XERR_IO;
    if (!text.empty() && mnsParseIndexText(QByteArray::fromStdString(text), &rows) == MnsIndexRead::Broken)
        rows.clear();
    const QJsonObject* before = recordOf(rows, name);
    return mnsWriteJsonFile(path,
        QJsonObject { { "Name", name }, { "Record", record },
            { "Before", before ? QJsonValue(*before) : QJsonValue(QJsonValue::Null) },
            { "Index", digestOf(text) } });
}

void logFailure(const char* function, const char* what, const QString& name, int err)
{
    XLOGE("%s: %s %s, err = %d [%s]", function, what, name.toUtf8().constData(), err,
        xerrToString(err).c_str());
}

// The replaced file back at its name. A kill between the second link and the rename leaves both
// names on the one file, and a rename between two links of one file does nothing: the second
// name is removed instead.
int putBack(const std::string& kept, const std::string& path)
{
    std::error_code error;
    if (fs::equivalent(kept, path, error))
        return xfileDelete(kept);
    return xfileMove(kept, path);
}

// The names of the index's records, as name keys.
std::set<QString> namedByIndex(const MnsIndexContent& index)
{
    std::set<QString> names;
    for (const MnsIndexRow& row : index.rows)
        if (row.readable && row.object.value("Name").isString())
            names.insert(mnsMacroNameKey(row.object.value("Name").toString()));
    return names;
}

// A replaced file's second link found in the staging folder, with what its note says and, seen
// before the staged files of gone writers are swept, which writers' files are in place.
struct Replacement {
    fs::path kept;
    fs::path note;
    QString name; // "" when the note is missing or unreadable
    QJsonObject record; // what the writer's index write makes
    std::optional<QJsonObject> before; // the record of the name before it (a note of an older
                                       // build has none: its digest alone tells)
    bool beforeKnown = false;
    QString index; // the index's digest before the placement
    std::string writer; // the writer's mark
    bool placedHere = false; // the events file of the name is the one this writer placed
    std::string keptFrom; // the mark of the writer that placed the kept file ("" none)
};

Replacement readReplacement(const fs::path& kept)
{
    Replacement one;
    one.kept = kept;
    one.note = kept.parent_path() / kept.stem();
    one.writer = writerMark(one.note.filename().string());
    QJsonObject note;
    if (mnsReadJsonFile(one.note.string(), &note) == 0 && note.value("Name").isString()
        && note.value("Record").isObject() && note.value("Index").isString()
        && mnsIsSafeMacroName(note.value("Name").toString())) {
        one.name = note.value("Name").toString();
        one.record = note.value("Record").toObject();
        one.index = note.value("Index").toString();
        one.beforeKnown = note.contains("Before");
        if (note.value("Before").isObject())
            one.before = note.value("Before").toObject();
    }
    return one;
}

// The writer's mark of the staged file that is the same file as path ("" when none is).
std::string placedBy(const fs::path& path, const std::vector<fs::path>& staged)
{
    std::error_code error;
    for (const fs::path& one : staged) {
        const std::string name = one.filename().string();
        if (name.rfind(kEventsBase, 0) == 0 && fs::equivalent(path, one, error))
            return writerMark(name);
    }
    return {};
}

// Whether the index holds the record of the name as it was before the writer's change: its
// index write never landed. A later store (the writer's own, or another instance's) shows in
// the record of the name holding a value the writer's record brought, or a record where there
// was none.
bool indexAsBefore(const Replacement& one, const MnsIndexContent& now)
{
    const QJsonObject* held = recordOf(now.rows, one.name);
    if (one.beforeKnown && !one.before)
        return !held;
    if (!held)
        return false;
    bool differs = false;
    if (one.before)
        for (auto value = one.record.begin(); value != one.record.end(); ++value)
            if (one.before->value(value.key()) != value.value()) {
                differs = true;
                if (held->value(value.key()) == value.value())
                    return false;
            }
    // A record the same as the one replaced: only an index written since tells.
    return differs || indexDigest() == one.index;
}

// A replacement whose writer is gone. Its kept file comes back only over the events file that
// writer placed, while the index holds the record as it was before; else what is in place is
// newer and stays. The number of events files removed or put back; backFrom the mark of the
// writer whose file is in place after a put back ("" none).
int settleReplacement(const Replacement& one, const MnsIndexContent& now, std::string* backFrom)
{
    int err = 0;
    backFrom->clear();
    if (one.name.isEmpty()) {
        XLOGW("%s: %s has no readable note; removed", "mnsSweepStaging", one.kept.filename().c_str());
        err = xfileDelete(one.kept.string());
    } else if (!one.placedHere) {
        XLOGW("%s: the events of %s were replaced by a writer that died, and what is in place now is "
              "not what it placed; the events it replaced are removed",
            "mnsSweepStaging", one.name.toUtf8().constData());
        err = xfileDelete(one.kept.string());
    } else if (!indexAsBefore(one, now)) {
        XLOGW("%s: the events of %s were replaced by a writer that died; the index holds its store or a "
              "later one, and the events it replaced are removed",
            "mnsSweepStaging", one.name.toUtf8().constData());
        err = xfileDelete(one.kept.string());
    } else {
        XLOGW("%s: the events of %s were replaced by a writer that died before the index named them; "
              "the old events are back",
            "mnsSweepStaging", one.name.toUtf8().constData());
        err = putBack(one.kept.string(), mnsMacroFilePath(one.name));
        if (err == 0)
            *backFrom = one.keptFrom;
    }
    // Gone already: the writer finished its part after all, or another start was first.
    if (err != 0 && err != XERR_NOENT)
        logFailure("mnsSweepStaging", "cannot settle the replaced events of", one.name, err);
    return err == 0;
}

// Settles the gone writers' replacements, first those whose file is in place: a put back puts in
// place the file an earlier writer placed over the same name, which that one then may put back
// in turn. The number of events files removed or put back.
int settleReplacements(std::vector<Replacement>& pending, const MnsIndexContent& now)
{
    int settled = 0;
    while (!pending.empty()) {
        auto next = std::find_if(
            pending.begin(), pending.end(), [](const Replacement& one) { return one.placedHere; });
        if (next == pending.end())
            next = pending.begin();
        const Replacement one = std::move(*next);
        pending.erase(next);
        std::string backFrom;
        settled += settleReplacement(one, now, &backFrom);
        for (Replacement& other : pending)
            if (mnsSameMacroName(other.name, one.name))
                other.placedHere = !backFrom.empty() && other.writer == backFrom;
    }
    return settled;
}

} // namespace

int mnsStageMacroEvents(const MnsMacro& macro, const QString& name, MnsStagedEvents* out)
{
    *out = {};
    if (const int err = xfileMkdirs(stagingFolder()); err != 0) {
        logFailure(__func__, "no folder to write the events of", name, err);
        return err;
    }
    const std::string path = newTempName("events");
    const int written = mnsSaveMacroEventsAt(macro, path, name);
    if (written == 0)
        out->staged = path;
    return written;
}

int mnsPlaceStagedEvents(MnsStagedEvents& events, const QString& name, const QJsonObject& record)
{
    if (events.staged.empty() || !mnsIsSafeMacroName(name)) {
        XLOGE("%s: nothing to place as the events of \"%s\"", __func__, name.toUtf8().constData());
        return -1;
    }
    const std::string path = mnsMacroFilePath(name);
    std::string kept;
    std::string note;
    int err = 0;
    if (xfileExists(path) != 0) {
        err = xfileLink(events.staged, path);
    } else {
        // The replaced file stays reachable until the index took the change, the note first, so
        // a start after a kill knows which record the new file belongs to; a second link of the
        // staged file is renamed over it, so the name never lacks a file.
        note = newTempName("replace");
        kept = note + std::string(kKeptSuffix);
        const std::string twin = newTempName("events");
        if (writeNote(note, name, record) != 0)
            err = XERR_IO;
        else if ((err = xfileLink(path, kept)) == 0 && (err = xfileLink(events.staged, twin)) == 0
            && (err = xfileMove(twin, path)) != 0)
            xfileDelete(twin);
        if (err != 0) {
            xfileDelete(kept);
            xfileDelete(note);
        }
    }
    if (err != 0) {
        logFailure(__func__, "cannot put in place the events of", name, err);
        return err;
    }
    events.placed = path;
    events.kept = kept;
    events.note = note;
    return 0;
}

void mnsSettleStagedEvents(MnsStagedEvents& events)
{
    // The note goes last: a kept file the start finds always has its note beside it.
    for (const std::string& path : { events.staged, events.kept, events.note })
        if (!path.empty() && xfileDelete(path) != 0)
            XLOGW("%s: %s stays behind", __func__, path.c_str());
    events = {};
}

std::string mnsLinkForRemoval(const QString& name)
{
    const std::string path = mnsMacroFilePath(name);
    if (xfileExists(path) != 0)
        return {};
    std::string link = newTempName("removed");
    int err = xfileMkdirs(stagingFolder());
    if (err == 0)
        err = xfileLink(path, link);
    if (err != 0) {
        logFailure(__func__, "cannot link for its removal the events of", name, err);
        return {};
    }
    return link;
}

void mnsDropRemovalLink(const std::string& link)
{
    if (!link.empty() && xfileDelete(link) != 0)
        XLOGW("%s: %s stays behind", __func__, link.c_str());
}

void mnsTakeBackStagedEvents(MnsStagedEvents& events)
{
    bool givenBack = true;
    if (!events.placed.empty()) {
        const int err
            = events.kept.empty() ? xfileDelete(events.placed) : putBack(events.kept, events.placed);
        if (err != 0)
            XLOGE("%s: %s could not be given back what it held, err = %d [%s]", __func__,
                events.placed.c_str(), err, xerrToString(err).c_str());
        givenBack = err == 0;
    }
    // A replaced file not given back stays with its note, and the placed file with its staged
    // name, which tells the next start the file in place is this writer's: it puts it back.
    if (givenBack && !events.note.empty())
        xfileDelete(events.note);
    if (givenBack && !events.staged.empty())
        xfileDelete(events.staged);
    events = {};
}

int mnsSweepStaging(const MnsIndexContent& index)
{
    if (index.read == MnsIndexRead::Broken)
        return 0; // which files it names is not known
    // What the index and the files hold is decided on as they are: no other instance's store
    // comes between.
    MnsIndexLock lock;
    std::error_code error;
    std::vector<fs::path> staged;
    std::vector<Replacement> replacements;
    for (const auto& entry : fs::directory_iterator(stagingFolder(), error)) {
        staged.push_back(entry.path());
        if (entry.path().extension() == kKeptSuffix)
            replacements.push_back(readReplacement(entry.path()));
    }
    if (staged.empty())
        return 0;
    // Whose files are in place, while the staged names of gone writers still tell.
    for (Replacement& one : replacements)
        if (!one.name.isEmpty()) {
            one.placedHere
                = !one.writer.empty() && placedBy(mnsMacroFilePath(one.name), staged) == one.writer;
            one.keptFrom = placedBy(one.kept, staged);
        }
    // The events files the index does not name, each with the staged files it is linked to.
    const std::set<QString> named = namedByIndex(index);
    std::vector<std::pair<fs::path, std::vector<fs::path>>> unnamed;
    for (const auto& entry : fs::directory_iterator(mnsMacroFolder(), error)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" || !entry.is_regular_file(error)
            || named.count(mnsMacroNameKey(QString::fromStdString(file.stem().string()))))
            continue;
        std::vector<fs::path> links;
        for (const fs::path& one : staged)
            if (fs::equivalent(file, one, error))
                links.push_back(one);
        if (!links.empty())
            unnamed.emplace_back(file, std::move(links));
    }
    xfileReplaceSweep(stagingFolder());
    // What is left of the writers that are gone; the index is read again, as they left it.
    std::vector<fs::path> gone;
    for (const auto& [file, links] : unnamed) {
        bool writerGone = true;
        for (const fs::path& one : links)
            writerGone = writerGone && !fs::exists(one, error);
        if (writerGone)
            gone.push_back(file);
        // Otherwise a running writer's placement, its index write still to come.
    }
    std::erase_if(replacements, [&error](const Replacement& one) { return fs::exists(one.note, error); });
    if (gone.empty() && replacements.empty())
        return 0;
    const MnsIndexContent now = mnsReadMacroIndex();
    if (now.read == MnsIndexRead::Broken)
        return 0;
    const std::set<QString> namedNow = namedByIndex(now);
    int removed = 0;
    for (const fs::path& file : gone) {
        if (namedNow.count(mnsMacroNameKey(QString::fromStdString(file.stem().string()))))
            continue; // its writer's index write came after all
        XLOGW("%s: %s was put in place by a writer that died before the index named it; removed", __func__,
            file.filename().c_str());
        removed += xfileDelete(file.string()) == 0;
    }
    return removed + settleReplacements(replacements, now);
}
