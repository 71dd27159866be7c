// The player core in-process: state and tag, names from outside, the command line, stops.
#include <gtest/gtest.h>

#include <QStringList>

#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "conf/Conf.h"
#include "plr/core/PlrContext.h"
#include "plr/core/PlrStop.h"
#include "plr/main/PlrCmdLine.h"
#include "plr/main/PlrMain.h"
#include "xpl/Xlog.h"

#include <unistd.h>

using zqtest::LogCapture;

TEST(PlrState, NamesEveryStateAndBuildsTheTag)
{
    // clang-format off
    const std::pair<PlrState, const char*> names[] = {
        { Initializing, "Initializing" }, { StartingKernel, "StartingKernel" },
        { StartingAndroid, "StartingAndroid" }, { Ready, "Ready" }, { Stopping, "Stopping" },
    };
    // clang-format on
    for (auto [state, name] : names)
        EXPECT_EQ(plrStateToString(state), name);
    // A state can be passed straight to the formatter and comes out under the same name that
    // plrStateToString gives.
    EXPECT_EQ(xstrFmt("{} -> {}", Initializing, Ready), "Initializing -> Ready");
}

TEST(PlrStateDeathTest, UnknownStateIsABrokenInvariant)
{
    // The cast forces in a value outside the five named states. The call has to end the process
    // rather than return some text; the empty pattern accepts whatever is printed on the way out.
    // The death happens in a child process, so the other tests go on.
    EXPECT_DEATH(plrStateToString(static_cast<PlrState>(5)), "");
}

// The rule is a list of what is allowed, so separators, blanks and dots all fail without being
// named: "Pie64.1" is refused for its dot alone. The empty name is refused too.
TEST(PlrNames, InstanceNamesFromOutsideAreLettersDigitsAndUnderscore)
{
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        { "Nougat64", true }, { "Nougat64_3", true }, { "", false }, { "../x", false },
        { "a b", false },     { "a/b", false },       { "a\\b", false }, { "Pie64.1", false },
    };
    // clang-format on
    for (auto [name, ok] : cases)
        EXPECT_EQ(plrIsSafeInstanceName(name), ok) << name;
}

// A name needs at least two parts, none empty and none starting with a digit: "com" has one part,
// "com..a" an empty one, and "com.1a" a part that starts with 1. Digits and underscores are fine
// further in, as in "com.a_b.c2".
TEST(PlrNames, PackageNamesAreDottedIdentifiers)
{
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        { "com.android.vending", true }, { "com.a", true },  { "com.a_b.c2", true }, { "com", false },
        { "", false },                   { "com.", false },  { ".com.a", false },    { "com..a", false },
        { "com.1a", false },             { "com.a b", false }, { "com.a;rm", false },
    };
    // clang-format on
    for (auto [name, ok] : cases)
        EXPECT_EQ(plrIsValidPackageName(name), ok) << name;
}

TEST(PlrRestart, RelaunchKeepsTheArgumentsAndNamesTheInstalledPlayer)
{
    zqtest::TempDir dir;
    zqtest::writeFile(dir.file("registry.json"),
        R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim": {"InstallDir": "/opt/zq/bin", )"
        R"("UserDefinedDir": "/tmp/zq-data"}})");
    // Must be set before the call below, which takes InstallDir from this file.
    setenv("WYR_REGISTRY_FILE", dir.file("registry.json").c_str(), 1);
    char a0[] = "/somewhere/ZQ-Player", a1[] = "--instance", a2[] = "Nougat64", a3[] = "--hidden";
    char* argv[] = { a0, a1, a2, a3 };
    std::vector<std::string> expected = { "/opt/zq/bin/ZQ-Player.exe", "--instance", "Nougat64", "--hidden" };
    // Only the first argument changes: "/somewhere/ZQ-Player" gives way to InstallDir plus
    // "ZQ-Player.exe", while the other three keep their text and order.
    EXPECT_EQ(plrRelaunchCommand(4, argv), expected);
}

TEST(PlrStop, StopsOnceAndOnlyHiddenPlayersWhenAsked)
{
    LogCapture log;
    PlrMainContext& ctx = plrCtx();
    // The process id keeps the named mutexes below apart from those of another test process
    // running at the same time.
    ctx.start.instanceName = "StopTest" + std::to_string(getpid());
    ASSERT_EQ(ctx.start.takeoverMutex.init("Global\\wyr_plr_" + ctx.start.instanceName + "_takeover_qim"), 0);
    ASSERT_EQ(
        ctx.start.dontHandoverMutex.init("Global\\wyr_plr_" + ctx.start.instanceName + "_dontHandover_qim"),
        0);
    // The test holds both locks as a running player would; the stop is expected to give up the
    // takeover lock.
    ctx.start.takeoverMutex.lock();
    ctx.start.dontHandoverMutex.lock();
    // Visible and Initializing is the start both halves need: the first stop must be ignored, and
    // the log line expected later names Initializing as the old state.
    ctx.shared.hidden = false;
    plrSetState(Initializing);

    plrStopPlayer(true, "Close_by_MIM", false); // a visible player ignores a hidden-only stop
    EXPECT_EQ(plrGetState(), Initializing);

    // The second stop finds the player already Stopping and must add nothing, which the two counts
    // of 1 below prove.
    plrStopPlayer(false, "Close_by_user", false);
    plrStopPlayer(false, "Close_by_user", false);
    EXPECT_EQ(plrGetState(), Stopping);
    EXPECT_EQ(
        log.count(
            "plrStopPlayer: reason Close_by_user, Player state: Initializing -> Player state: Stopping"),
        1);
    EXPECT_EQ(log.count("Released takeover lock before stopping"), 1);
    // The successor can now take the instance.
    XmutexNamed successor;
    // A separate object opened under the same name: its try_lock can succeed only if the stop
    // released the lock taken above.
    successor.init("Global\\wyr_plr_" + ctx.start.instanceName + "_takeover_qim");
    EXPECT_TRUE(successor.try_lock());
    successor.unlock();
}
