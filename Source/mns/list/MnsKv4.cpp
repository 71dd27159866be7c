// Macro files of either form, the older form's conversion and flattening.
#include "mns/list/MnsKv4.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <limits>

#include "mns/MnsStepProgress.h"
#include "mns/list/MnsMacroViewModel.h"
#include "mns/list/MnsSchedule.h"
#include "mns/store/MnsJson.h"
#include "mns/store/MnsStore.h"
#include "xpl/Xlog.h"

// Turns macro files into MnsMacro objects and expands merged macros into one list of timed events.
// mnsConvertAllMacroFileVersions parses a file and picks the reader by the presence of
// MacroSchemaVersion. The older form has its settings read first; then its events are converted as
// they stand, or its embedded recordings are walked by unifyMerge and runConfiguration, which call
// each other and share one running offset and one Kv4Walk. mnsUnifyMacro starts from a stored
// macro instead and flattens the run the schedule functions build for it. Failure comes back as
// false or null, and the loaders here then drop the half-filled macro.
XLOG_MODULE(XLOG_MOD_MNS);

namespace
{

// One conversion's bookkeeping: nesting depth and steps are capped so that a file naming
// itself, or loop counts beyond reason, end in a refusal instead of a hang.
struct Kv4Walk {
    // Merged recordings open at this moment: one for each unifyMerge call still in progress.
    int depth = 0;
    // Passes, plain recordings and merged recordings counted over the whole walk; unlike depth it
    // does not go down again.
    int64_t steps = 0;
};

// Takes one step or refuses it. The increment is part of the condition, so the call counts itself:
// with a limit of 3, the third call passes and the fourth fails. The event limit doubles as the
// step limit, which also bounds work that adds no events.
bool stepAllowed(Kv4Walk& walk, const char* function)
{
    if (walk.depth > kMnsMaxMergeDepth || ++walk.steps > int64_t(mnsMaxEvents())) {
        XLOGE("%s: the merged macro nests deeper than %d or takes more than %zu steps (does it run itself?)",
            function, kMnsMaxMergeDepth, mnsMaxEvents());
        return false;
    }
    return true;
}

// Declared ahead because runConfiguration and unifyMerge call each other.
bool unifyMerge(const QJsonObject& object, MnsMacro& target, int64_t& offset, const MnsKv4Recordings& table,
    Kv4Walk& walk);

// The number of events is checked before the first is converted, so an oversized array costs no
// conversion. A single event that cannot be converted refuses the whole macro; macro is then
// partly filled and the caller resets it.
bool loadCurrentForm(const QJsonObject& object, MnsMacro& macro)
{
    std::unique_ptr<MnsMacroInfo> info = mnsConvertJsonObjToMacroInfo(object);
    QJsonArray events;
    if (!info || !mnsJsonArray({ "mnsConvertAllMacroFileVersions", __LINE__ }, object, "Events", &events))
        return false;
    if (static_cast<size_t>(events.size()) > mnsMaxEvents()) {
        XLOGE("%s: %d events, more than a macro may hold", "mnsConvertAllMacroFileVersions",
            static_cast<int>(events.size()));
        return false;
    }
    macro.info = std::move(info);
    for (const QJsonValue element : events) {
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(element.toObject());
        if (!event)
            return false;
        macro.events.push_back(std::move(event));
        mnsStepAt(macro.events.size(), size_t(events.size()));
    }
    return true;
}

// Reads the settings as one chain that stops at the first key that fails, which can leave info
// partly written. The creation time and loop type go through local strings because they are
// translated before they are stored.
bool readKv4Settings(const QJsonObject& object, MnsMacroInfo& info)
{
    QString creationTime;
    QString loopType;
    const MnsJsonSite site { "mnsLoadKv4Macro", __LINE__ };
    if (!mnsJsonString(site, object, "TimeCreated", &creationTime)
        || !mnsJsonString(site, object, "LoopType", &loopType)
        || !mnsJsonI32(site, object, "LoopNumber", &info.LoopIterations)
        || !mnsJsonI32(site, object, "LoopTime", &info.LoopDuration)
        || !mnsJsonI32(site, object, "LoopInterval", &info.LoopInterval)
        || !mnsJsonBool(site, object, "DonotShowWindowOnFinish", &info.DoNotShowWindowOnFinish)
        || !mnsJsonAcceleration(site, object, "Acceleration", &info.Acceleration)
        || !mnsJsonBool(site, object, "RestartPlayer", &info.RestartPlayer)
        || !mnsJsonI32(site, object, "RestartPlayerAfterMinutes", &info.RestartPlayerAfterMinutes))
        return false;
    info.CreationTime = mnsReadStoredTime(creationTime);
    info.CreationText = creationTime;
    // A LoopType other than these two words, an unknown one included, becomes a counted loop.
    info.LoopType = loopType == QLatin1String("TillTime") ? TillTime
        : loopType == QLatin1String("UntilStopped")       ? UntilStopped
                                                          : TillLoopNumber;
    return true;
}

// Fills the name table completely before flattening, since a configuration may name a recording
// from any position in SourceRecordings. The walk then starts at the top-level object with offset
// 0.
bool loadKv4Merged(const QJsonObject& object, MnsMacro& macro)
{
    if (!object.contains(QLatin1String("SourceRecordings"))) {
        XLOGE("Not a valid merged macro: SourceRecordings source recording is missing");
        return false;
    }
    QJsonArray sources;
    if (!mnsJsonArray({ "mnsLoadKv4Macro", __LINE__ }, object, "SourceRecordings", &sources))
        return false;
    MnsKv4Recordings table;
    // The recordings are documents of their own inside strings: together they may hold what one
    // macro file may, checked before each is parsed.
    XjsonLimits budget = mnsJsonLimits();
    for (int at = 0; at < sources.size(); ++at) {
        // Kept in a local because the scan sees these bytes through a string_view, which does not
        // own them.
        const QByteArray text = sources.at(at).toString().toUtf8();
        const XjsonScan scan
            = xjsonScanFrom(std::string_view(text.constData(), size_t(text.size())), &budget);
        if (scan.verdict != XjsonVerdict::Fits) {
            XLOGE(
                "%s: SourceRecordings refused unparsed: recording %d %s (what the recordings before it left)",
                "mnsLoadKv4Macro", at + 1, xjsonScanProblem(scan, budget).c_str());
            return false;
        }
        const QJsonObject recording = QJsonDocument::fromJson(text).object();
        QString name;
        if (!mnsJsonString({ "mnsLoadKv4Macro", __LINE__ }, recording, "Name", &name))
            return false;
        table[name] = recording; // the later recording of a name wins
    }
    int64_t offset = 0;
    return mnsUnifyKv4MergeMacroEvents(object, macro, offset, table);
}

// Appends one recording's events to target, sped up and shifted by the offset: a Timestamp of 1500
// at acceleration 2 and offset 1000 becomes 1500 / 2 + 1000 = 1750. The offset stays fixed during
// the loop, so the events of one recording keep their spacing.
bool unifySingle(const QJsonObject& object, MnsMacro& target, double acceleration, int64_t& offset)
{
    QJsonArray elements;
    if (!mnsJsonArray({ "mnsUnifyKv4SingleMacroEvents", __LINE__ }, object, "Events", &elements))
        return false;
    for (const QJsonValue element : elements) {
        QJsonObject checked;
        double timestamp = 0;
        if (!mnsCheckKv4MacroEvents(element, &checked)
            || !mnsJsonDouble({ "mnsUnifyKv4SingleMacroEvents", __LINE__ }, checked, "Timestamp", &timestamp))
            return false;
        const double scaled = std::trunc(timestamp / acceleration + double(offset));
        // Written as a negated range test so that NaN, which fails both comparisons, is refused
        // too. It has to precede the cast below, because converting an out-of-range double to an
        // integer is undefined. The size is tested before the push, so target can reach the limit
        // but not pass it.
        if (!(scaled >= 0 && scaled <= double(kMnsMaxTimestampMs))
            || target.events.size() >= mnsMaxEvents()) {
            XLOGE("%s: the flattened run passes what a macro may hold", "mnsUnifyKv4SingleMacroEvents");
            return false;
        }
        checked.insert("Timestamp", static_cast<qint64>(scaled));
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(checked);
        if (!event)
            return false;
        target.events.push_back(std::move(event));
    }
    // The next recording continues from the last event's time. With target still empty there is no
    // such event and the offset keeps its value.
    if (!target.events.empty())
        offset = target.events.back()->Timestamp;
    return true;
}

// Adds seconds to the running offset; false when it leaves the time a macro may span.
bool addSeconds(int64_t& offset, double seconds, const char* function)
{
    // For example, 0.5 s at offset 1750 gives 2250. A negative number of seconds is accepted as
    // long as the sum stays at 0 or above; on refusal the offset is left as it was.
    const double next = std::trunc(seconds * 1000 + double(offset));
    if (!(next >= 0 && next <= double(kMnsMaxTimestampMs))) {
        XLOGE("%s: the flattened run passes what a macro may hold", function);
        return false;
    }
    offset = static_cast<int64_t>(next);
    return true;
}

// Plays one configuration LoopCount times; a count of 0 or less adds nothing. LoopInterval is
// added after each macro, the last one included, and DelayNextScript after each pass. With macros
// lasting 100 and 200 ms at speed 1, an interval of 1 s and a delay of 3 s, the first ends at 100,
// the second runs from 1100 to 1300, and the next pass starts at 1300 + 1000 + 3000 = 5300.
bool runConfiguration(const QJsonObject& configuration, MnsMacro& target, int64_t& offset,
    const MnsKv4Recordings& table, Kv4Walk& walk)
{
    const char* fn = "mnsUnifyKv4MergeMacroEvents";
    int32_t loopCount = 0;
    if (!mnsJsonI32({ fn, __LINE__ }, configuration, "LoopCount", &loopCount))
        return false;
    for (int32_t pass = 0; pass < loopCount; ++pass) {
        QJsonArray names;
        // The pass itself costs a step, so a huge LoopCount over an empty MacrosToRun is still cut
        // off although it adds no events.
        if (!stepAllowed(walk, fn) || !mnsJsonArray({ fn, __LINE__ }, configuration, "MacrosToRun", &names))
            return false;
        for (const QJsonValue name : names) {
            const auto found = table.find(name.toString());
            // A name the table does not hold gives an empty object, which takes the plain branch
            // below.
            const QJsonObject recording = found == table.end() ? QJsonObject() : found->second;
            // A merged recording follows its own configurations; this configuration's Acceleration
            // is read for plain recordings only.
            if (recording.contains(QLatin1String("MergedMacroConfigurations"))) {
                if (!unifyMerge(recording, target, offset, table, walk))
                    return false;
            } else {
                double acceleration = 0;
                if (!stepAllowed(walk, fn)
                    || !mnsJsonAcceleration({ fn, __LINE__ }, configuration, "Acceleration", &acceleration)
                    || !unifySingle(recording, target, acceleration, offset))
                    return false;
            }
            double interval = 0;
            if (!mnsJsonDouble({ fn, __LINE__ }, configuration, "LoopInterval", &interval)
                || !addSeconds(offset, interval, fn))
                return false;
        }
        double delay = 0;
        if (!mnsJsonDouble({ fn, __LINE__ }, configuration, "DelayNextScript", &delay)
            || !addSeconds(offset, delay, fn))
            return false;
    }
    return true;
}

// Runs the configurations of one merged recording in order, each starting at the offset the one
// before it left. A recording that names itself comes back here through runConfiguration and
// deepens the walk until stepAllowed refuses it.
bool unifyMerge(const QJsonObject& object, MnsMacro& target, int64_t& offset, const MnsKv4Recordings& table,
    Kv4Walk& walk)
{
    QJsonArray configurations;
    if (!mnsJsonArray({ "mnsUnifyKv4MergeMacroEvents", __LINE__ }, object, "MergedMacroConfigurations",
            &configurations))
        return false;
    ++walk.depth;
    if (!stepAllowed(walk, "mnsUnifyKv4MergeMacroEvents"))
        return false;
    for (const QJsonValue configuration : configurations)
        if (!runConfiguration(configuration.toObject(), target, offset, table, walk))
            return false;
    // Undone on success only: a false result ends the whole walk, so the depth no longer matters
    // then. Without this line, merged recordings that merely follow one another would count as
    // nested.
    --walk.depth;
    return true;
}

// The settings under which a flattened run plays as its merged macro did: the run holds the
// macro's own speed already, and a plain pass ends at its last event, so the time the merged pass
// waited after it goes before the next pass instead (the loop interval; after the last pass
// nothing is played anyway). False (logged) when that interval would not fit.
bool takeFlatSettings(const MnsFlatRun& flat, MnsMacroInfo& info)
{
    info.MergeConfigurations.clear();
    // The flattened times already include the speed; keeping the old value would apply it twice.
    info.Acceleration = 1.0;
    if (flat.trailingMs <= 0)
        return true;
    // Rounds the wait up to whole seconds and counts a negative interval as 0: a wait of 1500 ms
    // with an interval of 2 gives 2 + 2499 / 1000 = 4. The sum is made in 64 bits so that it can
    // be compared with the 32-bit limit before it is narrowed.
    const int64_t interval = std::max<int64_t>(info.LoopInterval, 0) + (flat.trailingMs + 999) / 1000;
    if (interval > std::numeric_limits<int32_t>::max()) {
        XLOGE("%s: %s cannot wait %lld s between its passes", "mnsUnifyMacro", info.Name.toUtf8().constData(),
            static_cast<long long>(interval));
        return false;
    }
    info.LoopInterval = static_cast<int32_t>(interval);
    return true;
}

} // namespace

// Shortens the first "start" and the last "end", "del" and "enter", then appends the cp field:
// "start=0 end=2 enter=1" becomes "s=0 e=2 en=1 cp=0". The search is for case-sensitive
// substrings, not whole words, and a word that is absent is skipped.
QString mnsRewriteKv4ImeText(QString text)
{
    const int start = text.indexOf(QLatin1String("start"));
    if (start >= 0)
        text.replace(start, 5, QLatin1String("s"));
    const std::pair<const char*, const char*> lastOnes[]
        = { { "end", "e" }, { "del", "dl" }, { "enter", "en" } };
    for (const auto& [from, to] : lastOnes) {
        const int at = text.lastIndexOf(QLatin1String(from));
        if (at >= 0)
            text.replace(at, int(strlen(from)), QLatin1String(to));
    }
    return text + QLatin1String(" cp=0");
}

// Writes *out only on success. The rewrite is done on a copy, so the array the element came from
// stays unchanged.
bool mnsCheckKv4MacroEvents(const QJsonValue& element, QJsonObject* out)
{
    if (!element.isObject()) {
        XLOGE("Invalid type %d for Events", static_cast<int>(element.type()));
        return false;
    }
    QJsonObject object = element.toObject();
    QString type;
    if (!mnsJsonString(MNS_SITE, object, "EventType", &type))
        return false;
    if (type == QLatin1String("Client")) {
        XLOGE("Invalid EventType: Client");
        return false;
    }
    if (type == QLatin1String("IME")) {
        QString msg;
        if (!mnsJsonString(MNS_SITE, object, "Msg", &msg))
            return false;
        object.insert("Msg", mnsRewriteKv4ImeText(msg));
    }
    *out = object;
    return true;
}

bool mnsUnifyKv4MergeMacroEvents(
    const QJsonObject& object, MnsMacro& target, int64_t& offset, const MnsKv4Recordings& table)
{
    // A new walk for each call, so the depth and step limits apply to one top-level merged macro.
    Kv4Walk walk;
    return unifyMerge(object, target, offset, table, walk);
}

bool mnsUnifyKv4SingleMacroEvents(
    const QJsonObject& object, MnsMacro& target, double acceleration, int64_t& offset)
{
    return unifySingle(object, target, acceleration, offset);
}

// The presence of MergedMacroConfigurations decides between flattening and plain conversion. Plain
// events keep their own timestamps, with the speed left in the settings. The name is not set here;
// the file loader sets it.
std::unique_ptr<MnsMacro> mnsLoadKv4Macro(const QJsonObject& object)
{
    auto macro = std::make_unique<MnsMacro>();
    if (!readKv4Settings(object, *macro->info))
        return nullptr;
    if (object.contains(QLatin1String("MergedMacroConfigurations")))
        return loadKv4Merged(object, *macro) ? std::move(macro) : nullptr;
    QJsonArray elements;
    if (!mnsJsonArray(MNS_SITE, object, "Events", &elements))
        return nullptr;
    if (static_cast<size_t>(elements.size()) > mnsMaxEvents()) {
        XLOGE("%s: %d events, more than a macro may hold", __func__, static_cast<int>(elements.size()));
        return nullptr;
    }
    for (const QJsonValue element : elements) {
        QJsonObject checked;
        if (!mnsCheckKv4MacroEvents(element, &checked))
            return nullptr;
        std::unique_ptr<MnsInputEvent> event = mnsConvertJsonObjToEvent(checked);
        if (!event)
            return nullptr;
        macro->events.push_back(std::move(event));
        mnsStepAt(macro->events.size(), size_t(elements.size()));
    }
    return macro;
}

// Reading and converting each report into their own share of the progress range.
std::unique_ptr<MnsMacro> mnsConvertAllMacroFileVersions(const std::string& path)
{
    QJsonObject object;
    int read = 0;
    {
        // The inner scope ends the parsing share before the converting share is opened below.
        MnsStepPart parse(0, kMnsReadParseShare);
        read = mnsReadJsonFile(path, &object, "Events");
    }
    if (read == -1)
        return nullptr;
    MnsStepPart convert(kMnsReadParseShare, kMnsStepWhole);
    // This adds the reason to the log and falls through: with read not 0, macro stays null and the
    // common failure below ends the call.
    if (read == -3)
        XLOGE(
            "%s: %s holds more than the %zu events a macro may hold", __func__, path.c_str(), mnsMaxEvents());
    std::unique_ptr<MnsMacro> macro;
    if (read == 0) {
        if (object.contains(QLatin1String("MacroSchemaVersion"))) {
            macro = std::make_unique<MnsMacro>();
            if (!loadCurrentForm(object, *macro))
                macro.reset();
        } else {
            macro = mnsLoadKv4Macro(object);
        }
    }
    if (!macro) {
        XLOGE("Failed to parse macro file %s", path.c_str());
        return nullptr;
    }
    // Replaces whatever name the file's contents gave: "a.b.json" yields "a.b".
    macro->info->Name = QFileInfo(QString::fromStdString(path)).completeBaseName();
    return macro;
}

// The two kinds of macro part ways at MergeConfigurations: without any, the stored events are
// loaded directly; otherwise a run is made, its events loaded and the result flattened. An unknown
// name returns null with *unreadable false.
std::unique_ptr<MnsMacro> mnsUnifyMacro(MnsMacroViewModel& list, const QString& name, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    const int row = list.indexOfMacro(name);
    if (row >= list.count())
        return nullptr;
    auto macro = std::make_unique<MnsMacro>();
    *macro->info = list.at(row);
    if (macro->info->MergeConfigurations.empty()) {
        // A separate flag, because an empty event list alone does not tell a macro without events
        // from one that could not be read.
        bool read = false;
        macro->events = mnsLoadMacroEvents(macro->info->Name.toStdString(), &read);
        if (unreadable)
            *unreadable = !read;
        return read ? std::move(macro) : nullptr;
    }
    MnsRun run;
    if (!mnsMakeRun(list, name.toStdString(), &run))
        return nullptr;
    // A step that names no stored macro ends the attempt before any events are loaded; both cases
    // share the report below.
    const std::string unread = run.missing.empty() ? mnsLoadRunEvents(run) : run.missing;
    if (!unread.empty()) {
        XLOGE("%s: %s is not flattened: %s cannot be read", __func__, name.toUtf8().constData(),
            unread.c_str());
        if (unreadable)
            *unreadable = true;
        return nullptr;
    }
    MnsFlatRun flat;
    // The order matters: the flattening needs the macro's own Acceleration, which takeFlatSettings
    // then resets to 1.
    if (!mnsFlattenRun(run, macro->info->Acceleration, &flat) || !takeFlatSettings(flat, *macro->info))
        return nullptr;
    macro->events = std::move(flat.events);
    return macro;
}
