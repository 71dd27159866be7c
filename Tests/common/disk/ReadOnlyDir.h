// A folder made read-only for a test's scope, also for a test that runs as root.
#pragma once

#include <sys/types.h>

#include <string>

namespace zqtest
{

// Nothing in the existing folder path can be made, replaced or removed while the object lives:
// for root (whom permission bits do not stop) the folder is bind-mounted read-only onto itself,
// for anyone else its write bits are taken away. The folder is as before once the object dies.
class ReadOnlyDir
{
public:
    explicit ReadOnlyDir(const std::string& path);
    ~ReadOnlyDir();
    ReadOnlyDir(const ReadOnlyDir&) = delete;
    ReadOnlyDir& operator=(const ReadOnlyDir&) = delete;

    // False when the folder could not be made read-only; why() then says why.
    bool done() const { return done_; }
    const std::string& why() const { return why_; }

private:
    std::string path_;
    std::string why_;
    bool mounted_ = false;
    bool done_ = false;
    mode_t mode_ = 0;
};

} // namespace zqtest
