// The app cache: loading and rebuilding its file, the guest's installs, uninstalls and lists,
// icons from the shared folder, and two processes writing one cache.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

#include "appc/Appc.h"
#include "cld/CldTestSupport.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"

using namespace cldtest;
using zqtest::LogCapture;

namespace
{

// Exercises AppcInstance against real files: a test seeds AppCache.json or lets the cache write
// it, then compares what the cache returns with what is on disk. The initializer runs
// installEnvironment during static initialization, ahead of the tests. Instance folders are kept
// apart by test name, while the shared folder that icons come from is common to the tests, so what
// one leaves there can be seen by the next. Captured log lines tell apart outcomes that return the
// same value, such as an add with and without its icon.
[[maybe_unused]] const bool kEnvironment = (installEnvironment(), true);

std::string instanceName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Only the test's own name goes in, not its suite, so two suites with a test of the same name
    // would share one cache folder.
    return std::string("Appc_") + info->name();
}

std::string cacheFolder(const std::string& instance)
{
    return dataDir() + "Engine/" + instance + "/AppCache";
}

std::string sharedFolder()
{
    return dataDir() + "Engine/UserData/SharedFolder";
}

void writeCacheFile(const std::string& instance, const std::string& text)
{
    // Loading a cache does not create its folder, so a test that seeds the file has to make it
    // first.
    QDir().mkpath(QString::fromStdString(cacheFolder(instance)));
    zqtest::writeFile(cacheFolder(instance) + "/AppCache.json", text);
}

bool exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

// package -> versionCode of the file's records, in file order.
std::vector<std::pair<std::string, int>> fileRecords(const std::string& instance)
{
    std::vector<std::pair<std::string, int>> records;
    // Parses the file without AppcInstance, so it shows what is really on disk, duplicates
    // included. Text that is no JSON array yields an empty vector, so an empty result alone does
    // not prove that the file holds an empty array.
    QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromStdString(zqtest::readFile(cacheFolder(instance) + "/AppCache.json")));
    for (const QJsonValue& value : document.array())
        records.emplace_back(value["package"].toString().toStdString(), value["versionCode"].toInt());
    return records;
}

std::vector<std::string> packages(AppcInstance& cache)
{
    // Keeps the order in which getAllApps iterates; the tests compare it with sorted lists, so do
    // not sort here.
    std::vector<std::string> names;
    for (const auto& [name, app] : cache.getAllApps())
        names.push_back(name);
    return names;
}

std::string app(const std::string& package, const std::string& versionCode = "1")
{
    // versionCode is pasted in without quotes, so a caller can pass a fraction such as 41.5, or
    // text by bringing its own quotes.
    return R"({"package": ")" + package + R"(", "activity": ".Main", "appLabel": "Label", "versionCode": )"
        + versionCode + R"(, "versionName": "1.0"})";
}

// A good app record with one more field beside its own, holding extra.
std::string appWith(const std::string& package, const std::string& extra)
{
    return zqtest::withFirstField(app(package), extra);
}

// Fields that cost a parser far more than any app list needs: many arrays, deep nesting, many
// numbers. The scan refuses them long before their end.
std::vector<std::pair<const char*, std::string>> oversizedExtras()
{
    // Ends up as 2,000,001 zeros in about 4 MB of well-formed JSON. That is far below the 64 MiB
    // file limit, so it is not the size of the file that gets it refused.
    std::string numbers = "[0";
    for (int i = 0; i < 2'000'000; ++i)
        numbers += ",0";
    return { { "many arrays", zqtest::nestedJsonArrays(100'000) },
        { "deep nesting", zqtest::deepJsonArrays(64) }, { "many numbers", numbers + "]" } };
}

} // namespace

TEST(AppcFile, MissingFileGivesAnEmptyCacheAndNoFolder)
{
    std::string instance = instanceName();
    LogCapture log;
    AppcInstance cache(instance);
    EXPECT_TRUE(cache.getAllApps().empty());
    EXPECT_TRUE(
        log.has(XLOG_LEVEL_W, "File " + cacheFolder(instance) + "/AppCache.json not present, Error code 0"));
    // The folder appears with the first write, not with the load, so merely opening a cache leaves
    // no trace on disk.
    EXPECT_FALSE(exists(cacheFolder(instance)));
}

TEST(AppcFile, FileThatIsNotAValidCacheIsDeleted)
{
    // One bad record spoils the whole file: several cases put good records ahead of the bad one,
    // and the cache must still come up empty and the file be gone.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        { "object instead of array", "{\"package\": \"a.b\"}", "Could not create JsonDocument from" },
        { "not JSON", "[{", "Could not create JsonDocument from" },
        { "second record lacks versionName",
          "[" + app("a.b") + R"(, {"package": "c.d", "activity": "", "appLabel": "", "versionCode": 1}])",
          "json value versionName: Not defined" },
        { "number after two records", "[" + app("a.b") + "," + app("c.d") + ", 7]", "Error in reading json object" },
        { "versionCode as text", "[" + app("a.b", "\"3\"") + "]", "json value versionCode: Invalid type 3 expected Double" },
        { "package outside the Android grammar", "[" + app("../../x") + "]", "Invalid package name" },
    };
    // clang-format on
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // The costly field sits in the second record, behind a good one, so a reader that kept what it
    // had read so far would fail the check for an empty cache.
    for (const auto& [name, extra] : oversizedExtras())
        all.push_back(
            { name, "[" + app("a.b") + "," + appWith("c.d", extra) + "]", "deleting the files: it " });
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        // The cases share one instance name, so the file is written anew for each; the load before
        // has deleted it.
        std::string instance = instanceName();
        writeCacheFile(instance, c.text);
        // A new capture per case keeps a message logged for an earlier case from satisfying this
        // one.
        LogCapture log;
        AppcInstance cache(instance);
        EXPECT_TRUE(cache.getAllApps().empty());
        EXPECT_FALSE(exists(cacheFolder(instance) + "/AppCache.json"));
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, c.message)) << log.text();
    }
}

TEST(AppcFile, UnreadableFileIsKept)
{
    // Unlike bad content, a failed open says nothing about what the file holds, so the cache
    // starts empty but must not delete it.
    std::string instance = instanceName();
    // A folder where the file should be cannot be read, like a file another program locks.
    QDir().mkpath(QString::fromStdString(cacheFolder(instance) + "/AppCache.json"));
    LogCapture log;
    AppcInstance cache(instance);
    EXPECT_TRUE(cache.getAllApps().empty());
    // QFileInfo::exists is also true for a folder, so this proves that the folder in the file's
    // place was left there.
    EXPECT_TRUE(exists(cacheFolder(instance) + "/AppCache.json"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not open")) << log.text();
}

TEST(AppcFile, RecordsAreReadRoundedAndFirstOfAPackageWins)
{
    std::string instance = instanceName();
    writeCacheFile(instance,
        "[" + app("b.b", "41.5") + "," + app("a.a", "-2.5") + ","
            + R"({"package": "b.b", "activity": ".Other", "appLabel": "L", "versionCode": 9,
                                      "versionName": "9", "iconFileName": "ignored.png"}])");
    AppcInstance cache(instance);
    AppcAppInfo a, b;
    ASSERT_EQ(cache.getApp("a.a", a), 0);
    ASSERT_EQ(cache.getApp("b.b", b), 0);
    // Halves round away from zero: -2.5 becomes -3 and 41.5 becomes 42. Truncation would give -2
    // and 41.
    EXPECT_EQ(a.versionCode, -3);
    EXPECT_EQ(b.versionCode, 42);
    // The later b.b record has activity .Other and versionCode 9; neither may overwrite the first
    // one's values.
    EXPECT_EQ(b.activity, ".Main");
    // The icon name is built from the package name: this record has no iconFileName field in the
    // file at all.
    EXPECT_EQ(b.iconFileName, "b.b.png");
    EXPECT_EQ(b.iconPath, cacheFolder(instance) + "/b.b.png");
    // The file lists b.b first, so this order comes from the cache's sorting and not from the
    // file.
    EXPECT_EQ(packages(cache), (std::vector<std::string> { "a.a", "b.b" }));
}

TEST(AppcLookup, UnknownPackageLeavesTheRecordAlone)
{
    AppcInstance cache(instanceName());
    AppcAppInfo record;
    // The -1 returned here means that the package was not found; the -1 below is the value a fresh
    // record already carries, so the caller's record was not written to.
    EXPECT_EQ(cache.getApp("no.such", record), -1);
    EXPECT_EQ(record.versionCode, -1);
    EXPECT_TRUE(record.package.empty());
}

TEST(AppcSync, GuestListReplacesTheCacheInByteOrder)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    ASSERT_EQ(cache.syncInstalledApps(
                  R"({"apps": [)" + app("com.zeta") + "," + app("Com.Upper") + "," + app("com.alpha") + "]}"),
        0);
    // Bytes are compared, not letters regardless of case: 'C' (0x43) sorts before 'c' (0x63), so
    // Com.Upper precedes com.alpha.
    EXPECT_EQ(packages(cache), (std::vector<std::string> { "Com.Upper", "com.alpha", "com.zeta" }));
    auto records = fileRecords(instance);
    // An ASSERT, because the indexing below would run past the end of a shorter vector.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].first, "Com.Upper");
    EXPECT_EQ(records[2].first, "com.zeta");
    // The file as written: Qt's indented form with every key.
    QJsonObject first = QJsonDocument::fromJson(
        QByteArray::fromStdString(zqtest::readFile(cacheFolder(instance) + "/AppCache.json")))
                            .array()[0]
                            .toObject();
    // QJsonObject::keys returns sorted names, so this checks which keys are present and says
    // nothing about their order in the text.
    EXPECT_EQ(first.keys(),
        (QStringList { "activity", "appLabel", "iconFileName", "package", "versionCode", "versionName" }));
    EXPECT_EQ(first["iconFileName"].toString(), "Com.Upper.png");

    // An empty list is a valid answer from the guest: it clears the cache and leaves a file with
    // an empty array, rather than no file or an error.
    ASSERT_EQ(cache.syncInstalledApps(R"({"apps": []})"), 0);
    EXPECT_TRUE(cache.getAllApps().empty());
    EXPECT_EQ(zqtest::readFile(cacheFolder(instance) + "/AppCache.json"), "[\n]\n");
}

// A guest list that cannot be stored on a full disk leaves the cache file as it was.
// A device's whole list, far longer than a real one, is taken as it is.
TEST(AppcSync, ALongListIsRead)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    std::string list = R"({"apps": [)";
    for (int i = 0; i < 5000; ++i)
        list += (i ? "," : "") + app("com.app" + std::to_string(i));
    ASSERT_EQ(cache.syncInstalledApps(list + "]}"), 0);
    EXPECT_EQ(packages(cache).size(), 5000u);
    // A second AppcInstance of the same name has to load the file itself, so this checks the
    // stored list and not the first object's memory.
    EXPECT_EQ(AppcInstance(instance).getAllApps().size(), 5000u); // and read back from its file
}

// What the cache writes, its reader reads: a file of exactly the reader's 64 MiB is written and
// read back; one byte more is not written, and the file stays as it was (a file the reader
// refused would be deleted at the next start, and every app with it).
TEST(AppcInstall, TheLargestFileIsReadBackAndOnePastIsNotWritten)
{
    constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;
    const std::string instance = instanceName();
    const std::string file = cacheFolder(instance) + "/AppCache.json";
    AppcInstance cache(instance);
    ASSERT_EQ(cache.addPackage("com.big", ".Main", "", 1, "1.0", ""), 0);
    // The size of the file with an empty label. Each 'x' is one byte and needs no JSON escape, so
    // a label of n characters makes the file exactly n bytes longer.
    const size_t overhead = zqtest::readFile(file).size();

    // Adding the same package replaces its record, so the file still holds one record and comes to
    // overhead + (67108864 - overhead) bytes, exactly the limit.
    ASSERT_EQ(
        cache.addPackage("com.big", ".Main", std::string(kMaxFileBytes - overhead, 'x'), 1, "1.0", ""), 0);
    EXPECT_EQ(zqtest::readFile(file).size(), kMaxFileBytes);
    AppcAppInfo app;
    EXPECT_EQ(AppcInstance(instance).getApp("com.big", app), 0);
    EXPECT_EQ(app.appLabel.size(), kMaxFileBytes - overhead);

    // Taken after the write that fits, so the comparison at the end shows that the refused write
    // neither replaced nor shortened that file.
    const std::string before = zqtest::readFile(file);
    LogCapture log;
    EXPECT_EQ(
        cache.addPackage("com.big", ".Main", std::string(kMaxFileBytes - overhead + 1, 'y'), 1, "1.0", ""),
        -1);
    EXPECT_TRUE(log.contains("not written: it is 67108865 bytes, over 67108864")) << log.text();
    // EXPECT_TRUE on the comparison, since EXPECT_EQ would print both 64 MiB strings on a failure.
    EXPECT_TRUE(zqtest::readFile(file) == before);
}

// The cache keeps as many apps as its file's limits hold: a new app past them is refused and
// the file stays as it was.
TEST(AppcInstall, ANewAppPastTheMostTheCacheKeepsIsRefused)
{
    const std::string instance = instanceName();
    std::string records = "[";
    for (int i = 0; i < 32768; ++i)
        records += (i ? "," : "") + app("com.app" + std::to_string(i));
    writeCacheFile(instance, records + "]");
    AppcInstance cache(instance);
    // Exactly 32768 apps still load, so the limit is the last count accepted and the next new
    // package is the first one refused.
    ASSERT_EQ(cache.getAllApps().size(), 32768u);

    LogCapture log;
    EXPECT_EQ(cache.addPackage("com.one.more", ".Main", "More", 1, "1.0", ""), -1);
    EXPECT_TRUE(log.contains("com.one.more not cached: the cache holds 32768 apps")) << log.text();
    // The seeded text is compact, while the cache writes the indented form, so equality also shows
    // that neither the load nor the refused add rewrote the file.
    EXPECT_TRUE(zqtest::readFile(cacheFolder(instance) + "/AppCache.json") == records + "]");
}

TEST(AppcSync, AFullDiskKeepsTheCacheFile)
{
    std::string instance = instanceName();
    // Set up before the file is seeded, and filled only once the cache has loaded, so that the
    // sync alone runs out of space.
    zqtest::FullDisk disk(256 * 1024, cacheFolder(instance));
    ZQ_NEED_FULL_DISK(disk);
    writeCacheFile(instance, "[" + app("com.old") + "]");
    const std::string before = zqtest::readFile(cacheFolder(instance) + "/AppCache.json");
    AppcInstance cache(instance);
    ASSERT_TRUE(disk.fill());
    // Any nonzero result will do; what matters is that the old file survives byte for byte, which
    // rules out truncating it before the new text is stored.
    EXPECT_NE(cache.syncInstalledApps(R"({"apps": [)" + app("com.zeta") + "," + app("com.alpha") + "]}"), 0);
    EXPECT_EQ(zqtest::readFile(cacheFolder(instance) + "/AppCache.json"), before);
}

TEST(AppcSync, InvalidListChangesNothing)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    // Gives the cache something to lose: against an empty one, a wrongly cleared list would go
    // unnoticed.
    ASSERT_EQ(cache.syncInstalledApps(R"({"apps": [)" + app("a.b") + "]}"), 0);
    std::string before = zqtest::readFile(cacheFolder(instance) + "/AppCache.json");
    // clang-format off
    const std::pair<const char*, std::string> cases[] = {
        { "apps is an object", R"({"apps": {}})" },
        { "not JSON", "apps" },
        { "no apps", R"({"list": []})" },
        { "a bad record after a good one", R"({"apps": [)" + app("c.d") + R"(, {"package": "e.f"}]})" },
        { "a package name with a separator", R"({"apps": [)" + app("a/b") + "]}" },
    };
    // clang-format on
    std::vector<std::pair<const char*, std::string>> all(std::begin(cases), std::end(cases));
    for (const auto& [name, extra] : oversizedExtras())
        all.emplace_back(name, R"({"apps": [)" + appWith("c.d", extra) + "]}");
    // The same cache goes through the cases in turn. A list is taken whole or not at all, so c.d,
    // a good record ahead of a bad one, must not show up either.
    for (const auto& [name, text] : all) {
        SCOPED_TRACE(name);
        EXPECT_EQ(cache.syncInstalledApps(text), -1);
        EXPECT_EQ(packages(cache), (std::vector<std::string> { "a.b" }));
        EXPECT_EQ(zqtest::readFile(cacheFolder(instance) + "/AppCache.json"), before);
    }
}

TEST(AppcInstall, AddMovesTheIconAndReplacesTheRecord)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    QDir().mkpath(QString::fromStdString(sharedFolder() + "/icons"));
    zqtest::writeFile(sharedFolder() + "/icons/game.png", "png-1");
    // The icon path is relative to the shared folder. The file is moved, not copied: it turns up
    // under the package's name and is gone from its source.
    ASSERT_EQ(cache.addPackage("com.game", ".Main", "Game", 3, "3.0", "icons/game.png"), 0);
    EXPECT_EQ(zqtest::readFile(cacheFolder(instance) + "/com.game.png"), "png-1");
    EXPECT_FALSE(exists(sharedFolder() + "/icons/game.png"));

    LogCapture log;
    // A missing icon is only a warning: the call still returns 0 and the new record replaces the
    // old one.
    ASSERT_EQ(cache.addPackage("com.game", ".Other", "Game 2", 4, "4.0", "icons/missing.png"), 0);
    EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Error during addPackage " + cacheFolder(instance) + "/com.game.png"));
    AppcAppInfo record;
    ASSERT_EQ(cache.getApp("com.game", record), 0);
    EXPECT_EQ(record.activity, ".Other");
    EXPECT_EQ(record.appLabel, "Game 2");
    EXPECT_EQ(record.versionCode, 4);
    // A single entry shows that the second add replaced the record in the file instead of
    // appending another.
    EXPECT_EQ(fileRecords(instance), (std::vector<std::pair<std::string, int>> { { "com.game", 4 } }));
}

TEST(AppcInstall, IconPathsOutsideTheSharedFolderAreRefused)
{
    std::string instance = instanceName();
    zqtest::TempDir outside;
    zqtest::writeFile(outside.file("secret.png"), "secret");
    // create_symlink throws if the link is already there, which is why the links are removed at
    // the end of the test.
    std::filesystem::create_symlink(outside.file("secret.png"), sharedFolder() + "/link.png");
    std::filesystem::create_directory_symlink(outside.path(), sharedFolder() + "/linkdir");
    zqtest::writeFile(sharedFolder() + "/plain.png", "plain");
    // clang-format off
    const char* hostile[] = { "../../../secret.png",      "/etc/hostname", "link.png", "linkdir/secret.png",
                              "./../SharedFolder/plain.png", "sub\\plain.png", "" };
    AppcInstance cache(instance);
    // The path "./../SharedFolder/plain.png" leads back to an existing file inside the folder and
    // is refused all the same, so where a path ends up is not the only thing that counts.
    for (const char* path : hostile) {
        SCOPED_TRACE(path);
        LogCapture log;
        // Only the icon is refused: the add itself returns 0, so the result alone cannot show it
        // and the log and the missing icon file do.
        EXPECT_EQ(cache.addPackage("com.hostile", ".Main", "H", 1, "1", path), 0);
        EXPECT_TRUE(log.has(XLOG_LEVEL_W, "Error during addPackage"));
        EXPECT_FALSE(exists(cacheFolder(instance) + "/com.hostile.png"));
    }
    // clang-format on
    EXPECT_EQ(zqtest::readFile(outside.file("secret.png")), "secret");
    EXPECT_TRUE(exists(sharedFolder() + "/plain.png"));
    // A bad package name, unlike a bad icon path, fails the whole add, and plain.png must still be
    // in place afterwards although its path is acceptable.
    EXPECT_EQ(cache.addPackage("../evil", ".Main", "E", 1, "1", "plain.png"), -1);
    EXPECT_EQ(cache.addPackage("com.evil x", ".Main", "E", 1, "1", "plain.png"), -1);
    EXPECT_TRUE(exists(sharedFolder() + "/plain.png"));
    // std::filesystem::remove deletes the link itself and not what it points to; left behind, the
    // links would stay in a folder other tests use.
    std::filesystem::remove(sharedFolder() + "/link.png");
    std::filesystem::remove(sharedFolder() + "/linkdir");
}

TEST(AppcUninstall, RemoveDeletesTheIconAndTheRecord)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    zqtest::writeFile(sharedFolder() + "/gone.png", "png");
    ASSERT_EQ(cache.addPackage("com.gone", ".Main", "Gone", 1, "1", "gone.png"), 0);
    // none.png does not exist, so this package is cached without an icon, which sets up the second
    // removal below.
    ASSERT_EQ(cache.addPackage("com.noicon", ".Main", "No icon", 1, "1", "none.png"), 0);
    EXPECT_EQ(cache.removePackage("com.gone"), 0);
    EXPECT_FALSE(exists(cacheFolder(instance) + "/com.gone.png"));

    LogCapture log;
    // Failing to delete the icon does not stop the removal: the record still goes and the call
    // returns 0.
    EXPECT_EQ(cache.removePackage("com.noicon"), 0);
    EXPECT_TRUE(
        log.has(XLOG_LEVEL_W, "File " + cacheFolder(instance) + "/com.noicon.png not removed, Error code 0"));
    EXPECT_TRUE(cache.getAllApps().empty());
    EXPECT_TRUE(fileRecords(instance).empty());
}

TEST(AppcUninstall, RemovingAnUnknownPackageWritesNothing)
{
    std::string instance = instanceName();
    AppcInstance cache(instance);
    // Removing what is not there counts as success. The absent folder proves that no file was
    // written, since a write would have created it.
    EXPECT_EQ(cache.removePackage("com.none"), 0);
    EXPECT_FALSE(exists(cacheFolder(instance)));
}

TEST(AppcProcesses, TwoWritersKeepEveryEntry)
{
    std::string instance = instanceName();
    // Each child adds 15 packages under its own prefix, so the names never collide and 30 records
    // must remain.
    constexpr int kEach = 15;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* prefix : { "com.first", "com.second" }) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessEnvironment(env);
        writer->setProcessChannelMode(QProcess::ForwardedChannels);
        writer->start(QCoreApplication::applicationDirPath() + "/appc_WriterChild",
            { QString::fromStdString(instance), prefix, QString::number(kEach) });
        // Both children are started before either is waited for, so that their writes can overlap;
        // a process writing back just its own list would drop the other's entries.
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(zqtest::hangBoundMs()));
        // The child exits with 1 when an add fails and 2 when its argument count is wrong.
        EXPECT_EQ(writer->exitCode(), 0);
    }
    auto records = fileRecords(instance);
    EXPECT_EQ(records.size(), 2u * kEach);
    // Loading merges records of one package, whereas the count above takes them as they stand in
    // the file, so together the two counts rule out both lost and doubled entries.
    AppcInstance cache(instance);
    EXPECT_EQ(cache.getAllApps().size(), 2u * kEach);
}

TEST(AppcCopy, CopiesTheBaseCacheForANewInstance)
{
    std::string base = instanceName();
    std::string copy = base + "_copy";
    EXPECT_EQ(appcCopyInstance(base, copy), -1); // no base cache yet
    AppcInstance cache(base);
    ASSERT_EQ(cache.syncInstalledApps(R"({"apps": [)" + app("a.b") + "]}"), 0);
    EXPECT_EQ(appcCopyInstance(base, copy), -1); // the new instance's folder is missing
    // Only the instance's own folder is made here; the AppCache folder inside it comes from the
    // copy.
    QDir().mkpath(QString::fromStdString(dataDir() + "Engine/" + copy));
    EXPECT_EQ(appcCopyInstance(base, copy), 0);
    EXPECT_EQ(fileRecords(copy), fileRecords(base));
    // A copy never replaces an existing cache, so repeating the call that just succeeded fails.
    EXPECT_EQ(appcCopyInstance(base, copy), -1); // the destination exists
}

TEST(AppcProcessWide, InitPublishesTheCache)
{
    std::string instance = instanceName();
    writeCacheFile(instance, "[" + app("a.b") + "]");
    appcInit(instance);
    AppcInstance* first = appcGetInstance();
    ASSERT_NE(first, nullptr);
    AppcAppInfo record;
    EXPECT_EQ(first->getApp("a.b", record), 0);
    // A second init for the same instance publishes a new object. The first must not be freed,
    // because callers may still hold the pointer they got earlier.
    appcInit(instance);
    EXPECT_NE(appcGetInstance(), first);
    EXPECT_EQ(first->getApp("a.b", record), 0); // an earlier pointer stays usable
}
