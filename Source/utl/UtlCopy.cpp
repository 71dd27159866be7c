// Tree copy: the subdirectories and plain files of one directory into another.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace fs = std::filesystem;

namespace
{

constexpr const char* kFunction = "utlCopyRecursive";

struct DirEntries {
    std::vector<std::string> dirs;
    std::vector<std::string> files;
};

// Hidden entries are not copied, as the file manager does not show them.
bool isHidden(const std::string& name)
{
    return !name.empty() && name[0] == '.';
}

// The real subdirectories and plain files of dir. Symbolic links are left out so the walk
// never leaves the source tree. False when dir cannot be listed.
bool listEntries(const fs::path& dir, DirEntries* entries)
{
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (isHidden(name))
            continue;
        fs::file_status status = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_directory(status))
            entries->dirs.push_back(name);
        else if (fs::is_regular_file(status))
            entries->files.push_back(name);
    }
    return !ec;
}

// Makes an empty directory at path, removing a directory (or a link) already there.
bool makeFreshDir(const fs::path& path)
{
    std::error_code ec;
    fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_directory(status) || fs::is_symlink(status))
        fs::remove_all(path, ec);
    else
        ec.clear(); // nothing there yet
    if (!ec)
        fs::create_directories(path, ec);
    if (ec) {
        XLOGW("%s: Failed to create dir = %s", kFunction, path.c_str());
        return false;
    }
    return true;
}

bool copyTree(const fs::path& source, const fs::path& destination)
{
    DirEntries entries;
    if (!listEntries(source, &entries)) {
        XLOGW("%s: Failed to list dir = %s", kFunction, source.c_str());
        return false;
    }
    bool ok = true;
    for (const std::string& name : entries.dirs) {
        if (!makeFreshDir(destination / name) || !copyTree(source / name, destination / name))
            ok = false;
    }
    for (const std::string& name : entries.files) {
        int err = xfileCopy(source / name, destination / name);
        if (err != 0) {
            XLOGW("%s: Failed to copy file = %s", kFunction, name.c_str());
            ok = false;
        }
    }
    return ok;
}

// True when path is dir or lies below it.
bool isWithin(const fs::path& path, const fs::path& dir)
{
    std::error_code pathEc, dirEc;
    fs::path canonicalPath = fs::weakly_canonical(path, pathEc);
    fs::path canonicalDir = fs::weakly_canonical(dir, dirEc);
    if (pathEc || dirEc)
        return false;
    auto dirEnd
        = std::mismatch(canonicalDir.begin(), canonicalDir.end(), canonicalPath.begin(), canonicalPath.end())
              .first;
    return dirEnd == canonicalDir.end() || dirEnd->empty();
}

} // namespace

int utlCopyRecursive(const std::string& source, const std::string& destination)
{
    std::error_code ec;
    // A single plain file (never a link) is copied into the destination under its own name.
    if (fs::is_regular_file(fs::symlink_status(source, ec))) {
        fs::path target = fs::path(destination) / fs::path(source).filename();
        if (xfileCopy(source, target) != 0) {
            XLOGW("%s: Failed to copy file = %s", kFunction, source.c_str());
            return -1;
        }
        return 0;
    }
    if (!fs::is_directory(source, ec)) {
        XLOGW("%s: source dir %s doesn't exist", kFunction, source.c_str());
        return 0;
    }
    // A destination inside the source would be copied into itself without end.
    if (isWithin(destination, source)) {
        XLOGW("%s: destination %s lies inside source %s", kFunction, destination.c_str(), source.c_str());
        return -1;
    }
    return copyTree(source, destination) ? 0 : -1;
}
