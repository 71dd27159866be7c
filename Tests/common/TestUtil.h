// Small helpers shared by the test programs: temporary directories, fixtures, files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zqtest
{

// A fresh directory under the test program's run directory in /tmp, removed with everything
// in it when the object dies. A death test's child dies without running destructors: its
// directories lie in its parent's run directory, which the parent removes at its end.
class TempDir
{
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

// Called by main: argv tells whether this process is a death test's child, the user's folders
// (home, configuration, data, cache) move into the run directory so that neither the tests
// nor the programs they start write into the real home directory, and a run's first process
// removes the run directory when its tests are done.
void beginTestRun(int argc, char** argv);
// Without a session bus libdbus starts one itself, forking from the bus thread of Qt (or SDL); a
// fork of a threaded process under the sanitizers can hang in their allocator before it execs
// (seen as a test that never began). No test talks to the bus: an address that fails at once,
// unless the caller named one.
void isolateSessionBus();
void endTestRun();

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
// Writes bytes to a file beside path and renames it over path: a program that reads path while
// the test changes it (a probe's command file, a rule file) reads the old bytes or the new ones,
// never a part.
void replaceFile(const std::string& path, const std::string& bytes);

// The JSON array "[[0],[0],...]" of count one-number arrays: the shape that costs a JSON parser
// most for the bytes it takes.
std::string nestedJsonArrays(size_t count);
// The JSON array "[[[...]]]" of depth arrays, each inside the next: the shape that takes a
// recursive parser deepest.
std::string deepJsonArrays(size_t depth);
// The JSON object objectText (one with members) with one more field, named "x" and holding
// extra, as its first member.
std::string withFirstField(const std::string& objectText, const std::string& extra);

// Writes a registry file naming the product's data and install directories and points
// WYR_REGISTRY_FILE at it.
void installProductRegistry(
    const std::string& registryFile, const std::string& dataDir, const std::string& installDir);
// A stand-in's files in a records directory: what it recorded (<name>.log, one line per
// call, fields split at tabs) and the faults it is told to inject (<name>.fail).
class StandinFiles
{
public:
    StandinFiles(std::string dir, std::string name)
        : dir_(std::move(dir))
        , name_(std::move(name))
    {
    }
    std::vector<std::vector<std::string>> records() const;
    // The record lines whose first field is op.
    std::vector<std::vector<std::string>> records(const std::string& op) const;
    std::string recordText() const;
    void clearRecords() const;
    void setFaults(const std::string& faults) const;
    void clearFaults() const;

private:
    std::string dir_;
    std::string name_;
};

} // namespace zqtest
