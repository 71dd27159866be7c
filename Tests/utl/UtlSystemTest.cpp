// Group membership, the Hyper-V grant through its sibling program, crash handler, driver.
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

#include "UtlTestRegistry.h"
#include "common/FileWait.h"
#include "common/TestUtil.h"
#include "utl/Utl.h"

namespace
{

TEST(UtlSystem, HostWithoutGroupsLetsHyperVGo)
{
    EXPECT_TRUE(utlIsUserInHyperVAdmins());
    EXPECT_FALSE(utlIsUserInBuiltinGroup(544));
    EXPECT_FALSE(utlAddMemberToGroup(578)); // already a member
    EXPECT_STREQ(utlGetHyperVGroupName(), L"Hyper-V Administrators");
    EXPECT_EQ(utlGetCurrentUserSid(), "S-1-22-1-" + std::to_string(geteuid()));
    EXPECT_EQ(utlRegisterCrashHandler(), 0);
    EXPECT_EQ(utlLoadDriver("tallowmersdrv_qim"), 0);
}

TEST(UtlSystem, GrantStartsTheSiblingProgramWithTheSid)
{
    zqtest::TempDir records;
    setenv("WYR_STANDIN_RECORDS", records.path().c_str(), 1);
    // The SID reaches the program as one argument, whatever it holds.
    const std::string sid = "S-1-22-1-1000 \"quoted\" $HOME";
    ASSERT_EQ(utlAddToHyperVAdmin(sid), 0);

    // The child writes its log in another process: read again, as it changes, until its last
    // line is whole.
    std::string log;
    zqtest::waitForFiles(
        records.path(),
        [&] { return !(log = zqtest::readFile(records.file("ZQ-Hvutl.log"))).empty() && log.back() == '\n'; },
        std::chrono::seconds(10));
    unsetenv("WYR_STANDIN_RECORDS");
    EXPECT_EQ(log, "--cmd\taddToHyperVAdmin\t--sid\t" + sid + "\n");
}

TEST(UtlSystem, TrimSkipsProgramsOutsideTheInstallDirectory)
{
    EXPECT_EQ(utlTrimMemory(), 0);
    // The test program lies outside the install directory, so nothing is trimmed.
    EXPECT_EQ(utlTrimMemoryAllProcs(), 0);
}

} // namespace
