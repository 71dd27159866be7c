// A folder made read-only for a test's scope, also for a test that runs as root.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zqtest
{

// Nothing in the existing folder path can be made, replaced or removed while the object lives:
// for root (whom permission bits do not stop) the folder is bind-mounted read-only onto itself,
// for anyone else its write bits are taken away. Its folders named in keepWritable stay writable,
// as a folder whose own write bits are off keeps its folders (for root each is mounted again over
// its place). The folder is as before once the object dies.
class ReadOnlyDir
{
public:
    explicit ReadOnlyDir(const std::string& path, const std::vector<std::string>& keepWritable = {});
    ~ReadOnlyDir();
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

    // False when the folder could not be made read-only; why() then says why.
    bool done() const { return done_; }
    const std::string& why() const { return why_; }

private:
    bool bindMount(const std::string& from, const std::string& to);

    std::string path_;
    std::string why_;
    // The mounts made, in the order made: undone in the reverse order.
    std::vector<std::string> mounts_;
    bool done_ = false;
    bool chmodded_ = false;
    mode_t mode_ = 0;
};

} // namespace zqtest
