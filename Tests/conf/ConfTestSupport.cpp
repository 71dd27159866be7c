// Test support of the configuration store: the capturing logger is the process's logger.
#include "ConfTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace conftest
{

namespace
{

std::mutex gLogMutex;
std::vector<std::string> gLog;
std::atomic<bool> gEchoErrors { false };

int captureIsEnabled(int, int)
{
    return 1;
}

int captureLog(int level, int, const char*, const char*, int, const char* format, ...)
{
    char message[8192];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(message, sizeof message, format, args);
    va_end(args);
    static const char kLetters[] = "EWIDV";
    std::string record = std::string(1, kLetters[level]) + " " + message;
    if (level == 0 && gEchoErrors)
        fprintf(stderr, "%s\n", record.c_str());
    std::lock_guard lock(gLogMutex);
    gLog.push_back(std::move(record));
    return length;
}

const XlogLogger kCaptureLogger = { captureIsEnabled, captureLog };

class CaptureEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_EQ(xplLibInit(&kCaptureLogger, ""), 0);
    }
};

[[maybe_unused]] testing::Environment* const gEnvironment
    = testing::AddGlobalTestEnvironment(new CaptureEnvironment);

} // namespace

std::vector<std::string> logLines()
{
    std::lock_guard lock(gLogMutex);
    return gLog;
}

void clearLog()
{
    std::lock_guard lock(gLogMutex);
    gLog.clear();
}

bool logged(char level, const std::string& message)
{
    std::string record = std::string(1, level) + " " + message;
    for (const std::string& line : logLines())
        if (line == record)
            return true;
    return false;
}

int errorCount()
{
    int count = 0;
    for (const std::string& line : logLines())
        count += line[0] == 'E';
    return count;
}

void echoErrors()
{
    gEchoErrors = true;
}

ConfFile::ConfFile(const std::string& content, bool allowDeprecated)
    : path_(dir_.file("tallowmers.conf"))
{
    zqtest::writeFile(path_, content);
    clearLog();
    initResult_ = confInit(path_, allowDeprecated);
}

std::string ConfFile::fixture(const std::string& name)
{
    return zqtest::readFile(zqtest::fixturePath("conf/" + name));
}

} // namespace conftest
