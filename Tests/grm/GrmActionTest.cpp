// The actions of a pressed rule popup button.
#include <QDir>
#include <gtest/gtest.h>

#include "GrmTestSupport.h"
#include "common/FileWait.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "conf/Conf.h"
#include "grm/GrmDownload.h"
#include "grm/GrmState.h"

using namespace grmtest;
using zqtest::LogCapture;

namespace
{

[[maybe_unused]] const bool kEnvironment = (cldtest::installEnvironment(), true);

using Actions = std::list<std::unique_ptr<GrmAction>>;

Actions actions(std::initializer_list<std::pair<const char*, std::map<std::string, std::string>>> list)
{
    Actions result;
    for (const auto& [type, dictionary] : list) {
        auto action = std::make_unique<GrmAction>();
        action->type = grmActionTypeFromString(type);
        action->dictionary = dictionary;
        result.push_back(std::move(action));
    }
    return result;
}

std::string instanceKey(const std::string& name)
{
    return std::string("wyr.instance.") + cldtest::kInstance + "." + name;
}

// The stored text of an instance property, whatever its type.
std::string stored(const std::string& name)
{
    std::string key = instanceKey(name);
    switch (confGetKeyType(key)) {
    case CONF_TYPE_I32:
        return std::to_string(confGetI32(key));
    case CONF_TYPE_BOOL:
        return confGetBool(key) ? "1" : "0";
    case CONF_TYPE_LIST:
        return confGetListString(key);
    case CONF_TYPE_STRING:
        return confGetString(key);
    default:
        return "";
    }
}

class GrmAction_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        restarts = 0;
        opened.clear();
        GrmPlayerServices services;
        services.restartPlayer = [this] { ++restarts; };
        services.notifyInstanceConfigChanged = [] { return 0; };
        services.openUrl = [this](const std::string& url) { opened.push_back(url); };
        services.confirmMachineRestart = [this](std::function<void()> go) {
            if (agree)
                go();
        };
        services.tellNotSaved = [this] { ++told; };
        told = 0;
        grmSetPlayerServices(services);
        confSetInstanceI32("ram", 4096);
        confSetInstanceI32("cpus", 4);
        confSetInstanceI32("max_fps", 60);
        confSetInstanceBool("enable_high_fps", false);
        confSetInstanceBool("enable_vsync", true);
        confSetInstanceI32("fb_width", 1600);
        confSetInstanceI32("fb_height", 900);
        confSetString("wyr.locale", "en-US");
        confCommit();
        records = cldtest::standinRecordsDir();
        QDir(QString::fromStdString(records)).removeRecursively();
    }
    void TearDown() override { grmSetPlayerServices({}); }

    // The stand-in's record once its line is whole: a program started without a handle may
    // have created the file and not yet written it.
    std::string record(const std::string& program)
    {
        std::string path = records + "/" + program + ".log";
        std::string text;
        zqtest::waitForFiles(
            records,
            [&] {
                text = QFile::exists(QString::fromStdString(path)) ? zqtest::readFile(path) : "";
                return !text.empty() && text.back() == '\n';
            },
            zqtest::hangBound());
        return text;
    }

    int restarts = 0;
    int told = 0;
    bool agree = true;
    std::vector<std::string> opened;
    std::string records;
    LogCapture log;
};

TEST_F(GrmAction_, SettingsActionsWriteCommitAndRestart)
{
    struct Case {
        const char* type;
        const char* value;
        const char* key;
        std::string expected; // the stored text after the action
        bool restart;
    };
    // clang-format off
    const Case cases[] = {
        { "UpdateRam", "8192", "ram", "8192", true },
        { "UpdateRam", "lots", "ram", "4096", false },
        { "CpuCores", "16", "cpus", "8", true },
        { "CpuCores", "-2", "cpus", "4", false }, // below the allowed range
        { "DPI", "320", "dpi", "320", true },
        { "MemAllocator", "jemalloc", "libc_mem_allocator", "jemalloc", true },
        { "Fps", "60", "max_fps", "60", true },
        { "Resolution", "1920x1080,1280x720", "fb_width", "1920", true },
        { "Resolution", "abcx1080", "fb_height", "900", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        grmPerformAction("pkg", actions({ { c.type, { { "actionValue", c.value } } } }), false, "r1");
        EXPECT_EQ(stored(c.key), c.expected) << c.type << " " << c.value;
        EXPECT_EQ(restarts, c.restart ? 1 : 0) << c.type << " " << c.value;
        EXPECT_FALSE(confIsModified()) << c.type; // committed
    }
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not set RAM : lots for ruleId : r1"));
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Could not set height : 1080 and width : abc for ruleId : r1"));
}

// Every setting a rule may write has its allowed values: a hostile rule file changes nothing
// outside them (the player would not start again with such values).
TEST_F(GrmAction_, SettingsOutsideTheirRangesAreRefused)
{
    struct Case {
        const char* type;
        const char* key; // dictionary key
        const char* value;
    };
    // clang-format off
    const Case cases[] = {
        { "UpdateRam", "actionValue", "2147483647" },
        { "UpdateRam", "actionValue", "0" },
        { "Resolution", "actionValue", "99999x-5" },
        { "Resolution", "actionValue", "1920x99999" },
        { "Resolution", "actionValue", "-1x1080" },
        { "CpuCores", "actionValue", "0" },
        { "DPI", "actionValue", "99999" },
        { "DPI", "actionValue", "-240" },
        { "Fps", "actionValue", "100000" },
        { "Fps", "actionValue", "-60" },
        { "MemAllocator", "actionValue", "jemalloc\nwyr.instance.Pie64_2.ram=\"1\"" },
        { "MemAllocator", "actionValue", "../../x" },
        { "MemAllocator", "actionValue", "a-very-long-allocator-name-nobody-uses-at-all" },
        { "GlMode", "actionValue", "vulkan_gl" },
        { "GlMode", "actionValue", "pga_metal" },
        { "DeviceProfile", "pCode", "p1\nwyr.x=y" },
    };
    // clang-format on
    // clang-format off
    const char* const keys[] = { "ram", "fb_width", "fb_height", "cpus", "dpi", "max_fps", "enable_high_fps",
                                 "enable_vsync", "libc_mem_allocator", "graphics_engine", "graphics_renderer",
                                 "device_profile_code" };
    for (const Case& c : cases) {
        SetUp();
        std::map<std::string, std::string> before;
        for (const char* key : keys)
            before[key] = stored(key);
        grmPerformAction("pkg", actions({ { c.type, { { c.key, c.value } } } }), false, "r9");
        for (const char* key : keys)
            EXPECT_EQ(stored(key), before[key]) << c.type << " " << c.value << ": " << key;
        EXPECT_EQ(restarts, 0) << c.type << " " << c.value;
        EXPECT_FALSE(confIsModified()) << c.type << " " << c.value;
        EXPECT_TRUE(log.contains("outside the allowed values")) << c.type << " " << c.value << "\n" << log.text();
        log.clear();
    }
    // clang-format on
    EXPECT_FALSE(
        QFile::exists(QString::fromStdString(records + "/ZQ-GLCheck.log"))); // refused before the test
}

TEST_F(GrmAction_, HighFrameRatesTurnVsyncOff)
{
    grmPerformAction("pkg", actions({ { "Fps", { { "actionValue", "120" } } } }), false, "r");
    EXPECT_TRUE(confGetInstanceBool("enable_high_fps"));
    EXPECT_FALSE(confGetInstanceBool("enable_vsync"));
    EXPECT_EQ(confGetInstanceI32("max_fps"), 120);
}

TEST_F(GrmAction_, ContinueAnywayRemembersTheChoiceAndRestartWinsOverLaunch)
{
    grmPerformAction("pkg",
        actions({ { "UpdateRam", { { "actionValue", "4096" } } }, { "ContinueAnyway", {} } }), true, "r7");
    EXPECT_EQ(confGetInstanceList("grm_ignored_rules"), std::list<std::string> { "r7" });
    EXPECT_EQ(restarts, 1);
    grmPerformAction("pkg", actions({ { "ContinueAnyway", {} } }), false, "r8");
    EXPECT_EQ(confGetInstanceList("grm_ignored_rules"), std::list<std::string> { "r7" });
    EXPECT_EQ(restarts, 1);
}

// The configuration file moved onto a small disk of the test's own, and back at its end.
class ConfOnDisk
{
public:
    ConfOnDisk()
    {
        if (!disk.mounted())
            return;
        zqtest::writeFile(path(), zqtest::readFile(original()));
        EXPECT_EQ(confInit(path(), false), 0);
        EXPECT_EQ(confSetCurrentInstance(cldtest::kInstance), 0);
    }
    ~ConfOnDisk()
    {
        if (!disk.mounted())
            return;
        confInit(original(), false);
        confSetCurrentInstance(cldtest::kInstance);
    }
    static std::string original() { return cldtest::dataDir() + "tallowmers.conf"; }
    std::string path() const { return disk.file("tallowmers.conf"); }
    std::string text() const { return zqtest::readFile(path()); }

    zqtest::FullDisk disk;
};

// A settings change the disk cannot take is logged and told, and the player is not restarted:
// it would start with the old values, and a rule that fires at every start would restart it
// again and again. With room again the same button saves and restarts.
TEST_F(GrmAction_, ASaveTheDiskCannotTakeIsToldAndNotRestarted)
{
    ConfOnDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    confSetInstanceI32("dpi", 240); // the others are set by SetUp
    ASSERT_EQ(confCommit(), 0);
    struct Case {
        const char* name;
        Actions (*make)();
        std::string line; // in the file once saved
        bool restart; // once saved
    };
    const std::string key = instanceKey("");
    const Case cases[] = {
        { "ram",
            [] {
                return actions({ { "UpdateRam", { { "actionValue", "8192" } } } });
            },
            key + "ram=\"8192\"", true },
        { "edit",
            [] {
                return actions({ { "EditConf",
                    { { "param", "wyr.instance.{instance}.dpi" }, { "actionValue", "320" } } } });
            },
            key + "dpi=\"320\"", true },
        { "resolution and continue",
            [] {
                return actions(
                    { { "Resolution", { { "actionValue", "1920x1080" } } }, { "ContinueAnyway", {} } });
            },
            key + "fb_width=\"1920\"", true },
        { "do not show again",
            [] {
                return actions({ { "ContinueAnyway", {} } });
            },
            key + "grm_ignored_rules=\"full", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restarts = 0;
        told = 0;
        log.clear();
        ASSERT_TRUE(conf.disk.fill());
        grmPerformAction("pkg", c.make(), true, "full");
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "the changes of ruleId : full were not saved")) << log.text();
        EXPECT_EQ(conf.text().find(c.line), std::string::npos);

        conf.disk.free();
        grmPerformAction("pkg", c.make(), true, "full");
        EXPECT_EQ(restarts, c.restart ? 1 : 0);
        EXPECT_EQ(told, 1);
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        confSetInstanceList("grm_ignored_rules", {});
        confCommit();
    }
}

// A value the store refuses (the list of ignored rules grown past the longest line the file
// holds) is not saved either: told, while the launch the user asked for goes ahead.
TEST_F(GrmAction_, AChoiceTheStoreRefusesIsTold)
{
    confSetInstanceList("grm_ignored_rules", { std::string(4000, 'r') });
    ASSERT_EQ(confCommit(), 0);
    grmPerformAction("pkg", actions({ { "ContinueAnyway", {} } }), true, std::string(200, 's'));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(confGetInstanceList("grm_ignored_rules"), std::list<std::string> { std::string(4000, 'r') });
    EXPECT_TRUE(log.contains("gcallLaunchActivityRpc(pkg")) << log.text();
}

TEST_F(GrmAction_, BrowserActionsOpenThePageOnly)
{
    grmPerformAction("pkg",
        actions({ { "UserBrowser", { { "click_action_value", "https://example.com/help" } } } }), false, "r");
    EXPECT_EQ(opened, std::vector<std::string> { "https://example.com/help" });
    EXPECT_EQ(restarts, 0);
}

TEST_F(GrmAction_, EditConfChangesAllowedInstanceKeysOnly)
{
    struct Case {
        const char* param;
        const char* value;
        const char* key; // stored key to look at
        std::string expected;
        bool restart;
    };
    // clang-format off
    const Case cases[] = {
        { "wyr.instance.{instance}.max_fps", "90", "max_fps", "90", true },
        { "wyr.instance.{instance}.enable_vsync", "true", "enable_vsync", "1", true },
        { "wyr.instance.{instance}.graphics_engine", "pga", "graphics_engine", "pga", true },
        { "wyr.instance.{instance}.graphics_engine", "../x", "graphics_engine", "pga", false }, // not an allowed value
        { "wyr.instance.{instance}.max_fps", "100000", "max_fps", "90", false },              // out of range
        { "wyr.instance.{instance}.ram", "abc", "ram", "4096", false },
        { "wyr.instance.Pie64_2.ram", "8192", "ram", "4096", false },                         // instance by name
        { "wyr.instance.{instance}.adb_port", "1", "adb_port", "", false },                   // not allowed
        { "wyr.locale", "de-DE", "", "", false },                                             // global keys never
        { "wyr.no_such_key", "1", "", "", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        restarts = 0;
        std::string before = *c.key ? stored(c.key) : "";
        grmPerformAction("pkg",
            actions({ { "EditConf", { { "param", c.param }, { "actionValue", c.value } } } }), false, "r");
        if (*c.key)
            EXPECT_EQ(stored(c.key), c.restart ? c.expected : before) << c.param << " " << c.value;
        EXPECT_EQ(restarts, c.restart ? 1 : 0) << c.param << " " << c.value;
    }
    EXPECT_EQ(confGetString("wyr.locale"), "en-US");
    EXPECT_TRUE(log.has(
        XLOG_LEVEL_E, "Could not set conf value : wyr.instance.{instance}.ram to abc for ruleId : r"));
}

TEST_F(GrmAction_, GlModeTestsThenSwitches)
{
    grmPerformAction("pkg", actions({ { "GlMode", { { "actionValue", "AGA_DX,x" } } } }), false, "r");
    EXPECT_EQ(record("ZQ-GLCheck"), "4\t2\n");
    EXPECT_EQ(confGetInstanceString("graphics_engine"), "aga");
    EXPECT_EQ(confGetInstanceString("graphics_renderer"), "dx");
    EXPECT_EQ(restarts, 1);
}

TEST_F(GrmAction_, MachineRestartAsksAndOnlyStartsTheStandIn)
{
    agree = false;
    grmPerformAction("pkg", actions({ { "RestartMachine", {} } }), false, "r");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(records + "/shutdown.log")));
    agree = true;
    grmPerformAction("pkg", actions({ { "RestartMachine", {} } }), false, "r");
    EXPECT_EQ(record("shutdown"), "-r\t-t\t0\n");
    EXPECT_EQ(restarts, 0);
}

TEST_F(GrmAction_, DownloadedFilesAreKeptUnderASafeNameAndNeverRun)
{
    cldtest::TestServer server;
    cldtest::HttpResponse file;
    file.body = "#!/bin/sh\ntouch ran\n";
    server.route("/setup.exe", file);
    auto list = actions({ { "DownloadFileAndExecute",
        { { "url", server.url("/setup.exe") }, { "fileName", "../../se tup.exe /S  /v" } } } });
    grmPerformAction("pkg", list, false, "r");
    std::string path = grmDownloadDir() + "/se";
    ASSERT_TRUE(cldtest::waitUntil([&] { return log.contains("not started"); })) << log.text();
    EXPECT_EQ(zqtest::readFile(path), "#!/bin/sh\ntouch ran\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(cldtest::dataDir() + "se")));

    // clang-format off
    const std::pair<const char*, const char*> names[] = {
        { "setup.exe", "setup.exe" }, { "../x", "x" }, { "a\\b c", "b_c" }, { "..", "" }, { "", "" }, { "$(rm)", "__rm_" },
        // device names, whole or before a dot, in any case
        { "CON", "" }, { "nul", "" }, { "COM1", "" }, { "Lpt9.exe", "" }, { "aux.tar.gz", "" }, { "x/PRN", "" },
        { "COM10", "COM10" }, { "console.exe", "console.exe" }, { "NULL", "NULL" }, { "my.con", "my.con" } };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(grmSanitizeFileName(name), expected) << name;
}

// A download named like a file of the Engine folder (the rules cache, the Hyper-V template)
// lands in the downloads folder and leaves that file alone.
TEST_F(GrmAction_, DownloadsNeverReplaceTheEngineFolderFiles)
{
    cldtest::TestServer server;
    server.route("/payload", { 200, "OK", {}, "HOSTILE" });
    QDir().mkpath(QString::fromStdString(grmDir()));
    for (const char* name : { "requirements.json", "translations.json", "HypervVm.json" }) {
        SCOPED_TRACE(name);
        std::string engineFile = grmDir() + "/" + name;
        zqtest::writeFile(engineFile, "ORIGINAL");
        log.clear();
        auto list = actions({ { "DownloadFileAndExecute", { { "url", server.url("/payload") }, { "fileName", name } } } });
        grmPerformAction("pkg", list, false, "r");
        ASSERT_TRUE(cldtest::waitUntil([&] { return log.contains("not started"); })) << log.text();
        EXPECT_EQ(zqtest::readFile(engineFile), "ORIGINAL");
        EXPECT_EQ(zqtest::readFile(grmDownloadDir() + "/" + name), "HOSTILE");
        QFile::remove(QString::fromStdString(engineFile));
    }
    // clang-format on
    EXPECT_NE(grmDownloadDir(), grmDir());
    EXPECT_EQ(grmDownloadDir().rfind(grmDir() + "/", 0), 0u);
}

} // namespace
