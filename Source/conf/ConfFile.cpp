// Reading tallowmers.conf into the store and replacing it with the committed state.
//
// A line is key="value": the value is everything after the "=" but its first and last byte,
// nothing is escaped. Lines are written in key order and the file is only ever replaced as a
// whole: the "-temp" file is written, synced to disk, then renamed over the file, so another
// process (or one killed mid-commit) never sees a half-written file.
#include "conf/ConfState.h"

#include "xpl/Xerr.h"
#include "xpl/Xfile.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_CONF);

namespace
{

// What a load builds before it replaces the store's values.
struct ConfLoaded {
    ConfValues values;
    ConfKeySet instanceNames;
    ConfKeySet deprecated;
};

int confReadFile(const std::string& path, std::string& text)
{
    XfileHandle file = XFILE_INVALID;
    if (xfileOpen(&file, path, XFILE_MODE_READ) != 0) {
        XLOGE("open failed for %s", path.c_str());
        return -1;
    }
    char buffer[16384];
    int err;
    for (;;) {
        uint64_t got = 0;
        err = xfileReadSome(&file, buffer, sizeof buffer, &got);
        if (err != 0 || got == 0)
            break;
        text.append(buffer, got);
    }
    xfileClose(&file);
    if (err != 0) {
        XLOGE("Error while processing %s file", path.c_str());
        return -1;
    }
    return 0;
}

bool confFormatError(std::string_view line)
{
    XLOGE("conf file not in correct format, %s", std::string(line).c_str());
    return false;
}

// One line into loaded; false (logged) ends the load.
bool confParseLine(const ConfState& state, std::string_view line, ConfLoaded& loaded)
{
    if (line.size() > kConfMaxLineLength)
        return confFormatError(line);
    size_t equals = line.find('=');
    if (line.empty() || equals == std::string_view::npos || equals + 1 == line.size())
        return confFormatError(line);
    std::string key(line.substr(0, equals));
    // The quotes around the value are dropped unchecked.
    size_t begin = equals + 2;
    size_t end = line.size() - 1;
    std::string value(begin < end ? line.substr(begin, end - begin) : std::string_view());

    ConfKeyParts parts = confSplitKey(key);
    const ConfProp* prop = confFindProp(state, key);
    if (!prop) {
        XLOGE(parts.isInstance ? "%s prop not found in iprop dir: %s" : "%s prop not found in prop dir: %s",
            key.c_str(), std::string(line).c_str());
        return false;
    }
    if (parts.isInstance && !loaded.instanceNames.contains(parts.instance))
        confSeedInstance(state.instanceDir, loaded.values, loaded.instanceNames, std::string(parts.instance));
    if (prop->deprecated)
        loaded.deprecated.insert(key);
    loaded.values.insert_or_assign(std::move(key), ConfValue { std::move(value), prop });
    return true;
}

// The file's lines into loaded. A carriage return before a line feed is dropped; a last line
// without a line feed counts like the others.
bool confParseText(const ConfState& state, std::string_view text, ConfLoaded& loaded)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t feed = text.find('\n', pos);
        std::string_view line = text.substr(pos, feed == std::string_view::npos ? feed : feed - pos);
        if (feed != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        if (!confParseLine(state, line, loaded))
            return false;
        pos = feed == std::string_view::npos ? text.size() : feed + 1;
    }
    return true;
}

// The stored values with the staged changes applied: what the commit writes.
ConfValues confMergeStaged(const ConfState& state)
{
    ConfValues merged = state.stored;
    for (const auto& [key, value] : state.staged)
        merged.insert_or_assign(key, value);
    for (const std::string& key : state.deletions)
        merged.erase(key);
    for (const std::string& key : state.deprecated)
        merged.erase(key);
    return merged;
}

int confRenderFile(const ConfValues& values, std::string& text)
{
    for (const auto& [key, value] : values) {
        size_t length = confLineLength(key, value.text);
        if (length > kConfMaxLineLength) {
            XLOGE("invalid conf entry %s=\"%s\", prop len = %d, max len = %d", key.c_str(),
                value.text.c_str(), static_cast<int>(length), static_cast<int>(kConfMaxLineLength));
            return XERR_2BIG;
        }
        text.append(key).append("=\"").append(value.text).append("\"\n");
    }
    return 0;
}

// The "-temp" file of a commit: closed, and deleted unless it was moved over the file.
class ConfTempFile
{
public:
    explicit ConfTempFile(std::string path)
        : path_(std::move(path))
    {
    }
    ~ConfTempFile()
    {
        if (handle_ != XFILE_INVALID)
            xfileClose(&handle_);
        if (opened_ && !moved_)
            xfileDelete(path_);
    }
    ConfTempFile(const ConfTempFile&) = delete;
    ConfTempFile& operator=(const ConfTempFile&) = delete;

    int open()
    {
        int err = xfileOpen(&handle_, path_, XFILE_MODE_TRUNCATE);
        if (err != 0)
            XLOGE("%s: xfileOpen failed, err = %d [%s]", "confCommitToFile", err, xerrToString(err).c_str());
        opened_ = err == 0;
        return err;
    }

    // Writes text, closes the file and syncs it to disk.
    int write(const std::string& text)
    {
        int err = xfileWrite(&handle_, text.data(), text.size());
        if (err != 0) {
            XLOGE("xfileWrite failed for %s, err = %d [%s]", path_.c_str(), err, xerrToString(err).c_str());
            return err;
        }
        err = xfileClose(&handle_);
        if (err != 0) {
            XLOGE("xfileClose failed, err = %d [%s]", err, xerrToString(err).c_str());
            return err;
        }
        err = xfileFlush(path_);
        if (err != 0)
            XLOGE("xfileFlush failed for %s, err = %d [%s]", path_.c_str(), err, xerrToString(err).c_str());
        return err;
    }

    int moveOver(const std::string& destination)
    {
        int err = xfileMove(path_, destination);
        if (err != 0)
            XLOGE("xfileMove failed, err = %d [%s]", err, xerrToString(err).c_str());
        moved_ = err == 0;
        return err;
    }

private:
    std::string path_;
    XfileHandle handle_ = XFILE_INVALID;
    bool opened_ = false;
    bool moved_ = false;
};

// The instance names become those of the stored keys (a commit adds and deletes instances),
// each with its defaults.
void confRebuildInstances(ConfState& state)
{
    ConfKeySet instances;
    for (auto it = state.stored.lower_bound(kConfInstancePrefix);
         it != state.stored.end() && it->first.starts_with(kConfInstancePrefix); ++it)
        instances.emplace(confSplitKey(it->first).instance);
    state.instanceNames.clear();
    for (const std::string& instance : instances)
        confSeedInstance(state.instanceDir, state.stored, state.instanceNames, instance);
}

} // namespace

int confLoad()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (state.path.empty())
        return 0;
    std::string text;
    if (confReadFile(state.path, text) != 0)
        return -1;
    // Parsed aside and swapped in whole: a failed load leaves the store as it was.
    ConfLoaded loaded;
    if (!confParseText(state, text, loaded))
        return -1;
    state.stored.swap(loaded.values);
    state.instanceNames.swap(loaded.instanceNames);
    state.deprecated.merge(loaded.deprecated);
    return 0;
}

int confCommit()
{
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    if (state.staged.empty() && state.deletions.empty()) {
        XLOGD("No changes in conf file, so nothing to commit.");
        return 0;
    }
    return confCommitToFile(state.path);
}

int confCommitToFile(const std::string& path)
{
    XLOGI("confCommitToFile args: %s", path.c_str());
    ConfState& state = confState();
    std::lock_guard lock(state.mutex);
    XPL_ASSERT(state.fileMutex); // confInit first
    std::lock_guard fileLock(*state.fileMutex);
    if (path.empty()) {
        XLOGE("%s: no configuration file", "confCommitToFile");
        return XERR_NOENT;
    }

    ConfTempFile temp(path + "-temp");
    if (int err = temp.open(); err != 0)
        return err;
    // Re-read first, so that what other processes committed since is kept.
    if (int err = confLoad(); err != 0)
        return err;
    ConfValues merged = confMergeStaged(state);
    std::string text;
    if (int err = confRenderFile(merged, text); err != 0)
        return err;
    if (int err = temp.write(text); err != 0)
        return err;
    if (int err = temp.moveOver(path); err != 0)
        return err;

    // Only now, with the file replaced, are the changes no longer staged. The store then
    // holds what a load of the new file gives: its instances known, with their defaults.
    state.stored.swap(merged);
    state.staged.clear();
    state.deletions.clear();
    confRebuildInstances(state);
    return 0;
}
