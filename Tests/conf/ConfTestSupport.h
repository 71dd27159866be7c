// Test support of the configuration store: a capturing logger and stores made from file text.
#pragma once

#include <string>

#include "common/TestUtil.h"

namespace conftest
{

// Forgets the records so far.
void clearLog();
// Some record since the last clearLog() is at level (a letter of "EWIDV") and equals message.
bool logged(char level, const std::string& message);
// Records of level E since the last clearLog().
int errorCount();
// From now on this process prints its records to stderr (for death-test expectations).
void echoErrors();

// A tallowmers.conf of the given bytes in a fresh directory, loaded by confInit.
class ConfFile
{
public:
    explicit ConfFile(const std::string& content, bool allowDeprecated = false);
    // The text of a fixture under Tests/fixtures/conf.
    static std::string fixture(const std::string& name);
    int initResult() const { return initResult_; }
    const std::string& path() const { return path_; }
    std::string read() const { return zqtest::readFile(path_); }
    void write(const std::string& content) const { zqtest::writeFile(path_, content); }

private:
    zqtest::TempDir dir_;
    std::string path_;
    int initResult_;
};

} // namespace conftest
