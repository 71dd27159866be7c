// Small helpers shared by the test programs: temporary directories, fixtures, files.
#pragma once

#include <string>

namespace zqtest {

// A fresh directory under /tmp, removed with everything in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Sets (or, with null, removes) an environment variable for a scope and restores it after.
class EnvScope
{
public:
    EnvScope(const char* name, const char* value);
    ~EnvScope();
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    std::string name_;
    bool had_ = false;
    std::string old_;
};

// Path of a file under Tests/fixtures.
std::string fixturePath(const std::string& name);
// Directory holding ZQ-Player and the stand-ins (ZQ_BIN_DIR, else the build's bin).
std::string binDir();

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace zqtest
