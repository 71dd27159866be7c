// Test support of the configuration store: the capturing logger is the process's logger.
#include "ConfTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/LogCapture.h"
#include "conf/Conf.h"
#include "xpl/Xpl.h"

namespace conftest
{

namespace
{

// The process's logger from the environment's set-up on.
std::unique_ptr<zqtest::LogCapture> gCapture;

// googletest runs SetUp once before the first test and TearDown after the last, so gCapture is
// null outside that span and the helpers below may be called only within it.
class CaptureEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // In this style a death test's child starts the binary again and passes through this SetUp
        // itself, so it has its own capture.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_EQ(xplLibInit(nullptr, ""), 0);
        gCapture = std::make_unique<zqtest::LogCapture>();
    }
    void TearDown() override { gCapture.reset(); }
};

// Registered during static initialisation, before main runs the tests; googletest owns the object
// and deletes it.
[[maybe_unused]] testing::Environment* const gEnvironment
    = testing::AddGlobalTestEnvironment(new CaptureEnvironment);

} // namespace

void clearLog()
{
    gCapture->clear();
}

bool logged(char level, const std::string& message)
{
    static const std::string kLetters = "EWIDV";
    // The letter's index is the level's number: 'E' gives 0, 'I' gives 2. The order of kLetters
    // must therefore match the logger's levels.
    for (const zqtest::LogCapture::Record& record : gCapture->records())
        if (record.level == static_cast<int>(kLetters.find(level)) && record.text == message)
            return true;
    return false;
}

int errorCount()
{
    int count = 0;
    for (const zqtest::LogCapture::Record& record : gCapture->records())
        count += record.level == XLOG_LEVEL_E;
    return count;
}

void echoErrors()
{
    gCapture->setEcho(zqtest::LogCapture::Echo::Stderr);
}

ConfFile::ConfFile(const std::string& content, bool allowDeprecated)
    : path_(dir_.file("tallowmers.conf"))
{
    zqtest::writeFile(path_, content);
    // Cleared after the write, so logged() and errorCount() see just what confInit and later calls
    // report.
    clearLog();
    initResult_ = confInit(path_, allowDeprecated);
}

std::string ConfFile::fixture(const std::string& name)
{
    return zqtest::readFile(zqtest::fixturePath("conf/" + name));
}

} // namespace conftest
