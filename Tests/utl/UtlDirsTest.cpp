// Product directories and file-name parts; the directory values are read once per process,
// so each case runs the probe program against its own registry file.
#include <QCoreApplication>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include "UtlTestRegistry.h"
#include "common/HangBound.h"
#include "common/TestUtil.h"
#include "utl/Utl.h"
#include "xpl/Xstr.h"

namespace
{

// Checks the product directories mostly from outside: runProbe writes a registry file for one
// case, starts the probe program with the names of the utilities to call, and returns what it
// printed and whether it failed. Each returned value is expected as a line "= value", and a value
// that cannot be used as a crash with a FATAL line. A new process for each run is what lets one
// test try many registries. The last tests call the library in this process and see the registry
// the test program itself runs with.
struct ProbeResult {
    bool crashed;
    std::string output;
};

// Runs the probes of the named utilities, in order, with the registry holding the given
// product values (a null value is left out).
ProbeResult runProbe(const char* dataDir, const char* installDir, const QStringList& probes)
{
    // Removed when the function returns, so the child has to be waited for before that: it reads
    // its registry from here.
    zqtest::TempDir dir;
    QJsonObject values;
    // A null pointer leaves the value out of the registry, while an empty string is written as a
    // value.
    if (dataDir)
        values["UserDefinedDir"] = QString::fromUtf8(dataDir);
    if (installDir)
        values["InstallDir"] = QString::fromUtf8(installDir);
    std::string registry = dir.file("registry.json");
    utltest::writeRegistry(registry, { { utltest::kProductKey, values } });

    QProcess process;
    // A copy for the child only: this process keeps its own WYR_REGISTRY_FILE, on which the tests
    // without a child depend.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WYR_REGISTRY_FILE", QString::fromStdString(registry));
    process.setProcessEnvironment(env);
    // Puts log lines and printed values into one text, so that the tests can look for both in it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/utl_UtlProbeChild", probes);
    // An ASSERT cannot stand in a function that returns a value, so a child that hangs is reported
    // and the function goes on.
    EXPECT_TRUE(process.waitForFinished(zqtest::hangBoundMs())) << probes.join(" ").toStdString();
    // An exit code other than 0 counts as a crash too, so it does not matter whether the process
    // was killed by a signal or ended itself.
    return { process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0,
        process.readAll().toStdString() };
}

struct DirCase {
    const char* dataDir;
    const char* installDir;
    // They run in this order in one process, which matters where one utility sets up what the next
    // one returns.
    std::vector<std::pair<const char*, const char*>> probes; // utility, printed value
};

// The values are used as they stand: utlGetDataDir adds its slash without looking, so "/srv/Data/"
// becomes "/srv/Data//", and utlGetInstallDir adds none. Both accept a relative value.
// xplInstallDir, on the other hand, drops the slash at the end.
TEST(UtlDirs, ValuesFromTheRegistry)
{
    // clang-format off
    const DirCase cases[] = {
        { "/srv/Data", nullptr,
            { { "utlDataDir", "/srv/Data" }, { "utlGetDataDir", "/srv/Data/" },
                { "utlGetLogsDir", "/srv/Data/Logs/" },
                { "utlGetPlayerLogPath", "/srv/Data/Logs/Player.log" },
                { "utlGetClientAssetsDir", "/srv/Data/Client/Assets/" },
                { "utlGetSharedFolderDir", "/srv/Data/Engine/UserData/SharedFolder/" } } },
        { "/srv/Data/", nullptr, { { "utlGetDataDir", "/srv/Data//" } } },
        { "Data", nullptr, { { "utlGetDataDir", "Data/" } } },
        { "/home/zoë/Dätä", nullptr, { { "utlDataDir", "/home/zoë/Dätä" } } },
        { nullptr, "/opt/zq/bin",
            { { "utlInstallDir", "/opt/zq/bin" }, { "utlGetInstallDir", "/opt/zq/bin" } } },
        { nullptr, "/opt/zq/bin/", { { "utlGetInstallDir", "/opt/zq/bin/" } } },
        { nullptr, "bin", { { "utlGetInstallDir", "bin" } } },
        // Programs and libraries are looked up in the registry's install directory as soon as
        // any directory was asked for (the player asks for its log path first).
        { "/srv/Data", "/opt/zq/bin/",
            { { "utlGetPlayerLogPath", "/srv/Data/Logs/Player.log" }, { "xplInstallDir", "/opt/zq/bin" } } },
    };
    // clang-format on
    for (const DirCase& c : cases) {
        QStringList probes;
        std::string expected;
        // Two probes give one text such as "= /srv/Data\n= /srv/Data/\n".
        for (auto [probe, value] : c.probes) {
            probes << probe;
            expected += std::string("= ") + value + "\n";
        }
        ProbeResult result = runProbe(c.dataDir, c.installDir, probes);
        EXPECT_FALSE(result.crashed) << result.output;
        // The whole output is compared, so an unexpected log line fails the case as well.
        EXPECT_EQ(result.output, expected);
    }
}

struct FatalCase {
    const char* dataDir;
    const char* installDir;
    const char* probe;
    const char* message; // the E line before the FATAL line; null when there is none
};

// utlGetDataDir is asked first because looking up any directory also settles where programs are
// found. The child lies beside this test program, so both have the same directory to fall back on.
TEST(UtlDirs, WithoutAnAbsoluteInstallDirProgramsAreFoundBesideTheProgram)
{
    const std::string here = QCoreApplication::applicationDirPath().toStdString();
    // The cast gives both entries one type; a bare nullptr beside a string literal would leave the
    // type of the list open.
    for (const char* installDir : { (const char*)nullptr, "bin" }) {
        ProbeResult result = runProbe("/srv/Data", installDir, { "utlGetDataDir", "xplInstallDir" });
        EXPECT_FALSE(result.crashed) << result.output;
        EXPECT_EQ(result.output, "= /srv/Data/\n= " + here + "\n");
    }
}

// utlDataDir and utlInstallDir insist on an absolute path, and "C:\\Data" is none here as it does
// not start with a slash. The getters fail when there is no value. utlGetLogsDir reports the
// failure under the name of utlGetDataDir, on which it builds.
TEST(UtlDirs, MissingOrRelativeValuesStopTheProcess)
{
    // clang-format off
    const FatalCase cases[] = {
        {"Data", nullptr, "utlDataDir", nullptr},
        {"C:\\Data", nullptr, "utlDataDir", nullptr},
        {"", nullptr, "utlDataDir", nullptr},
        {nullptr, nullptr, "utlGetDataDir", "utlGetDataDir: Failed to get data dir properly"},
        {"", nullptr, "utlGetLogsDir", "utlGetDataDir: Failed to get data dir properly"},
        {nullptr, "C:\\Apps", "utlInstallDir",
         "utlInstallDir: Failed to initialize installDir properly: Got C:\\Apps"},
        {nullptr, "", "utlGetInstallDir", "utlGetInstallDir: Failed to get install dir properly"},
    };
    // clang-format on
    for (const FatalCase& c : cases) {
        ProbeResult result = runProbe(c.dataDir, c.installDir, { c.probe });
        // The data directory may be null, and a null char pointer must not be written to a stream.
        EXPECT_TRUE(result.crashed) << c.probe << " " << (c.dataDir ? c.dataDir : "");
        EXPECT_NE(result.output.find("FATAL: DEBUG BREAK"), std::string::npos) << result.output;
        if (c.message) {
            EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        }
        // No value line at all: the process stopped inside the call and did not return something
        // unusable.
        EXPECT_EQ(result.output.find("= "), std::string::npos) << result.output;
    }
}

// The child trims the processes whose program lies in the install directory. With this directory
// as the install directory it finds at least itself.
TEST(UtlDirs, TrimOnlyWhenThisProgramIsInTheInstallDirectory)
{
    std::string here = QCoreApplication::applicationDirPath().toStdString();
    ProbeResult inside = runProbe("/srv/Data", here.c_str(), { "utlTrimMemoryAllProcs" });
    EXPECT_FALSE(inside.crashed) << inside.output;
    EXPECT_NE(inside.output.find("Trimming memory for process "), std::string::npos) << inside.output;
    EXPECT_NE(inside.output.find("utl_UtlProbeChild"), std::string::npos) << inside.output;

    // A directory whose name only starts like the program's directory is another one.
    ProbeResult outside = runProbe("/srv/Data", (here + "-other").c_str(), { "utlTrimMemoryAllProcs" });
    EXPECT_FALSE(outside.crashed) << outside.output;
    EXPECT_EQ(outside.output.find("Trimming memory"), std::string::npos) << outside.output;
    // With nothing to trim the call still returns 0.
    EXPECT_NE(outside.output.find("= 0\n"), std::string::npos) << outside.output;
}

// The data directory gets a slash at the end and the install directory does not, as in the child
// runs.
TEST(UtlDirs, InProcessDirectoriesComeFromTheProcessRegistry)
{
    EXPECT_EQ(utlGetDataDir(), utltest::processDataDir() + "/");
    EXPECT_EQ(utlGetInstallDir(), zqtest::binDir());
    EXPECT_EQ(utlGetWindowsVersion(), "10.0");
}

// Both kinds of slash separate the name, also mixed in one path. The extension is what follows the
// last dot of the name, so "a.b.c" gives "c", and a name without a dot has none.
TEST(UtlDirs, FileNameParts)
{
    const struct {
        const char* path;
        const char* name;
        const char* extension;
        // clang-format off
    } cases[] = {
        {"C:\\a/b\\c.txt", "c.txt", "txt"},
        {"/srv/data/Player.log", "Player.log", "log"},
        {"abc", "abc", ""},
        {"a.b.c", "a.b.c", "c"},
        {"a.", "a.", ""},
        {"dir/", "", ""},
        {"", "", ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(utlGetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(utlGetFileExtension(c.path), c.extension) << c.path;
    }
}

TEST(UtlDirs, UserFoldersAreAbsoluteAndAgreeInBothForms)
{
    using Utf8Getter = std::string (*)();
    using WideGetter = std::wstring (*)();
    // Each folder has a UTF-8 and a wide getter; a pair that disagreed would send callers to
    // different places.
    const std::pair<Utf8Getter, WideGetter> folders[] = {
        { utlGetDocumentsDir, utlGetDocumentsPath },
        { utlGetPicturesDir, utlGetPicturesPath },
    };
    for (auto [utf8, wide] : folders) {
        std::string dir = utf8();
        // Has to stop the test, as the next check reads the first character.
        ASSERT_FALSE(dir.empty());
        EXPECT_EQ(dir[0], '/');
        EXPECT_EQ(xstrWideToUtf8(wide()), dir);
    }
}

} // namespace
