// Events files written under a temporary name, placed just before the index write, and what a
// killed writer left of them.
#include "mns/store/MnsStaging.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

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

std::string newTempName(const char* base)
{
    return xfileTempNameBeside(stagingFolder() + "/" + base);
}

void logFailure(const char* function, const char* what, const QString& name, int err)
{
    XLOGE("%s: %s %s, err = %d [%s]", function, what, name.toUtf8().constData(), err,
        xerrToString(err).c_str());
}

// The names of the index's records, lower case (names compare without regard to case).
std::set<QString> namedByIndex(const MnsIndexContent& index)
{
    std::set<QString> names;
    for (const MnsIndexRow& row : index.rows)
        if (row.readable && row.object.value("Name").isString())
            names.insert(row.object.value("Name").toString().toLower());
    return names;
}

} // namespace

int mnsStageMacroEvents(const MnsMacro& macro, const QString& name, MnsStagedEvents* out)
{
    *out = {};
    if (const int err = xfileMkdirs(stagingFolder()); err != 0) {
        logFailure(__func__, "no folder to write the events of", name, err);
        return -1;
    }
    const std::string path = newTempName("events");
    const int written = mnsSaveMacroEventsAt(macro, path, name);
    if (written == 0)
        out->staged = path;
    return written;
}

int mnsPlaceStagedEvents(MnsStagedEvents& events, const QString& name)
{
    if (events.staged.empty() || !mnsIsSafeMacroName(name)) {
        XLOGE("%s: nothing to place as the events of \"%s\"", __func__, name.toUtf8().constData());
        return -1;
    }
    const std::string path = mnsMacroFilePath(name);
    std::string kept;
    int err = 0;
    if (xfileExists(path) != 0) {
        err = xfileLink(events.staged, path);
    } else {
        // The replaced file stays reachable until the index took the change, and a second link
        // of the staged file is renamed over it, so the name never lacks a file.
        kept = newTempName("kept");
        const std::string twin = newTempName("events");
        if ((err = xfileLink(path, kept)) == 0 && (err = xfileLink(events.staged, twin)) == 0
            && (err = xfileMove(twin, path)) != 0)
            xfileDelete(twin);
        if (err != 0)
            xfileDelete(kept);
    }
    if (err != 0) {
        logFailure(__func__, "cannot put in place the events of", name, err);
        return -1;
    }
    events.placed = path;
    events.kept = kept;
    return 0;
}

void mnsSettleStagedEvents(MnsStagedEvents& events)
{
    for (const std::string& path : { events.staged, events.kept })
        if (!path.empty() && xfileDelete(path) != 0)
            XLOGW("%s: %s stays behind", __func__, path.c_str());
    events = {};
}

void mnsTakeBackStagedEvents(MnsStagedEvents& events)
{
    if (!events.placed.empty()) {
        const int err
            = events.kept.empty() ? xfileDelete(events.placed) : xfileMove(events.kept, events.placed);
        if (err != 0)
            XLOGE("%s: %s could not be given back what it held, err = %d [%s]", __func__,
                events.placed.c_str(), err, xerrToString(err).c_str());
    }
    if (!events.staged.empty())
        xfileDelete(events.staged);
    events = {};
}

int mnsSweepStaging(const MnsIndexContent& index)
{
    if (index.read == MnsIndexRead::Broken)
        return 0; // which files it names is not known
    std::error_code error;
    std::vector<fs::path> staged;
    for (const auto& entry : fs::directory_iterator(stagingFolder(), error))
        staged.push_back(entry.path());
    if (staged.empty())
        return 0;
    // The events files the index does not name, each with the staged files it is linked to.
    const std::set<QString> named = namedByIndex(index);
    std::vector<std::pair<fs::path, std::vector<fs::path>>> unnamed;
    for (const auto& entry : fs::directory_iterator(mnsMacroFolder(), error)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" || !entry.is_regular_file(error)
            || named.count(QString::fromStdString(file.stem().string()).toLower()))
            continue;
        std::vector<fs::path> links;
        for (const fs::path& one : staged)
            if (fs::equivalent(file, one, error))
                links.push_back(one);
        if (!links.empty())
            unnamed.emplace_back(file, std::move(links));
    }
    xfileReplaceSweep(stagingFolder());
    int removed = 0;
    for (const auto& [file, links] : unnamed) {
        bool writerGone = true;
        for (const fs::path& one : links)
            writerGone = writerGone && !fs::exists(one, error);
        if (!writerGone)
            continue; // a running writer's placement, its index write still to come
        XLOGW("%s: %s was put in place by a writer that died before the index named it; removed", __func__,
            file.filename().c_str());
        removed += xfileDelete(file.string()) == 0;
    }
    return removed;
}
