// Several processes committing tallowmers.conf at once, and one killed in the middle of a commit.
#include <gtest/gtest.h>

#include <QProcess>

#include <chrono>
#include <random>
#include <regex>
#include <thread>

#include "ConfTestSupport.h"
#include "common/HangBound.h"
#include "conf/Conf.h"

using conftest::ConfFile;

namespace
{

constexpr int kProcessTimeoutMs = 60000;

std::unique_ptr<QProcess> startHelper(const std::string& path, const char* key, int count)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(CONF_COMMIT_HELPER, { QString::fromStdString(path), key, QString::number(count) });
    EXPECT_TRUE(process->waitForStarted(kProcessTimeoutMs));
    return process;
}

// A file as a commit leaves it: the fixture with every instance property written out.
std::string committedBase(const ConfFile& file)
{
    EXPECT_EQ(confSetString("wyr.guid", "base"), 0);
    EXPECT_EQ(confCommit(), 0);
    return file.read();
}

std::string withLine(std::string text, const std::string& key, const std::string& value)
{
    std::regex line("\n" + key + "=\"[^\n]*\"\n");
    return std::regex_replace(text, line, "\n" + key + "=\"" + value + "\"\n");
}

TEST(ConfProcesses, ConcurrentCommitsOfDifferentKeysAllLand)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(file.initResult(), 0);
    const std::string base = committedBase(file);

    auto first = startHelper(file.path(), "wyr.country", 200);
    auto second = startHelper(file.path(), "wyr.locale", 200);
    ASSERT_TRUE(first->waitForFinished(kProcessTimeoutMs));
    ASSERT_TRUE(second->waitForFinished(kProcessTimeoutMs));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(second->exitCode(), 0);

    EXPECT_EQ(file.read(), withLine(withLine(base, "wyr.country", "v200"), "wyr.locale", "v200"));
}

TEST(ConfProcesses, KillDuringCommitLeavesOldOrNewFile)
{
    ConfFile file(ConfFile::fixture("two-instances.conf"));
    ASSERT_EQ(file.initResult(), 0);
    const std::string base = committedBase(file);
    const std::regex committed("\nwyr\\.country=\"(DE|v[0-9]+)\"\n");
    std::mt19937 random(12345);

    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        auto helper = startHelper(file.path(), "wyr.country", 0);
        // Let it get past start-up into its commit loop before the kill.
        auto deadline = std::chrono::steady_clock::now() + zqtest::hangBound();
        // The other process changes the file and tells nothing: looked at again.
        while (file.read() == base && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A random pause on purpose: the writers interleave differently on every round.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        helper->kill(); // SIGKILL
        ASSERT_TRUE(helper->waitForFinished(kProcessTimeoutMs));

        std::string text = file.read();
        std::smatch match;
        ASSERT_TRUE(std::regex_search(text, match, committed)) << text;
        EXPECT_EQ(text, withLine(base, "wyr.country", match[1].str()));
        file.write(base);
    }
    EXPECT_EQ(confReload(), 0);
}

} // namespace
