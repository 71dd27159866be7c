// Test support of the configuration store: a capturing logger and stores made from file text.
#pragma once

#include <string>
#include <vector>

#include "common/TestUtil.h"

namespace conftest
{

// Records since the last clearLog(), each as "<level letter> <message>".
std::vector<std::string> logLines();
void clearLog();
// Some record equals "<level> <message>" exactly.
bool logged(char level, const std::string& message);
// Records of level E since the last clearLog().
int errorCount();
// From now on this process also prints E records to stderr (for death-test expectations).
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
