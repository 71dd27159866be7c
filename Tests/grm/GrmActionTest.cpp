// The actions of a pressed rule popup button.
#include <QDir>
#include <gtest/gtest.h>

#include "GrmTestSupport.h"
#include "common/FileWait.h"
#include "common/HangBound.h"
#include "common/LogCapture.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "conf/Conf.h"
#include "grm/GrmDownload.h"
#include "grm/GrmSettingsEdit.h"
#include "grm/GrmState.h"
#include "ui/UiConfEdits.h"
#include "xpl/XlogRefusals.h"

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
        services.tellNotSaved = [this](int err) {
            ++told;
            toldErr = err;
        };
        told = 0;
        toldErr = 0;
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
    int toldErr = 0; // the code the last tellNotSaved was given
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
// again and again. Nothing the button staged stays: the getters (the game, the guest, the
// settings window) read the file's values, and a later commit of anybody (with room again)
// writes none of them. With room again the same button saves and restarts.
TEST_F(GrmAction_, ASaveTheDiskCannotTakeIsToldDroppedAndNotRestarted)
{
    ConfOnDisk conf;
    ZQ_NEED_FULL_DISK(conf.disk);
    confSetInstanceI32("dpi", 240); // the others are set by SetUp
    confSetInstanceString("device_profile_code", "p1");
    ASSERT_EQ(confCommit(), 0);
    struct Case {
        const char* name;
        Actions (*make)();
        std::vector<std::string> keys; // the instance properties the button changes
        std::string line; // in the file once saved
        bool restart; // once saved
        std::string toGuest = ""; // the guest is sent this (logged) once saved, never before
    };
    const std::string key = instanceKey("");
    // clang-format off
    const Case cases[] = {
        { "ram", [] { return actions({ { "UpdateRam", { { "actionValue", "8192" } } } }); },
            { "ram" }, key + "ram=\"8192\"", true },
        { "edit",
            [] { return actions({ { "EditConf", { { "param", "wyr.instance.{instance}.dpi" }, { "actionValue", "320" } } } }); },
            { "dpi" }, key + "dpi=\"320\"", true },
        { "resolution and continue",
            [] { return actions({ { "Resolution", { { "actionValue", "1920x1080" } } }, { "ContinueAnyway", {} } }); },
            { "fb_width", "fb_height" }, key + "fb_width=\"1920\"", true },
        { "high frame rate", [] { return actions({ { "Fps", { { "actionValue", "90" } } } }); },
            { "max_fps", "enable_high_fps", "enable_vsync" }, key + "max_fps=\"90\"", true },
        { "device profile and restart",
            [] { return actions({ { "DeviceProfile", { { "pCode", "p2,x" } } }, { "RestartTallowmers", {} } }); },
            { "device_profile_code" }, key + "device_profile_code=\"p2\"", true, "gcallSetDeviceProfileRpc(p2, " },
        { "do not show again", [] { return actions({ { "ContinueAnyway", {} } }); },
            { "grm_ignored_rules" }, key + "grm_ignored_rules=\"full", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restarts = 0;
        told = 0;
        log.clear();
        std::map<std::string, std::string> before;
        for (const std::string& name : c.keys)
            before[name] = stored(name);
        ASSERT_TRUE(conf.disk.fill());
        grmPerformAction("pkg", c.make(), true, "full");
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(log.has(XLOG_LEVEL_E, "the changes of ruleId : full were not saved")) << log.text();
        if (!c.toGuest.empty())
            EXPECT_FALSE(log.contains(c.toGuest)) << log.text();
        for (const std::string& name : c.keys) {
            EXPECT_FALSE(confIsInstancePropModified(name)) << name;
            EXPECT_EQ(stored(name), before[name]) << name;
        }
        const std::string unsaved = conf.text();
        EXPECT_EQ(unsaved.find(c.line), std::string::npos);

        conf.disk.free();
        ASSERT_EQ(confCommit(), 0); // anybody's commit, as hiding the side bar makes
        EXPECT_EQ(conf.text(), unsaved);
        grmPerformAction("pkg", c.make(), true, "full");
        EXPECT_EQ(restarts, c.restart ? 1 : 0);
        EXPECT_EQ(told, 1);
        EXPECT_NE(conf.text().find(c.line), std::string::npos) << conf.text();
        if (!c.toGuest.empty())
            EXPECT_TRUE(log.has(XLOG_LEVEL_I, c.toGuest)) << log.text();
        confSetInstanceList("grm_ignored_rules", {});
        confCommit();
    }
}

// The user is told why a rule's settings were not saved, in the settings pages' words: a full
// disk and a folder that refuses writes each have their own.
TEST_F(GrmAction_, TheUserIsToldWhyTheSettingsWereNotSaved)
{
    struct Case {
        const char* name;
        bool readOnly; // else the disk is full
        const char* words;
    };
    // clang-format off
    const Case cases[] = {
        { "full disk", false, "Changes could not be saved: the disk is full. Free some space and try again." },
        { "read-only folder", true, "Changes could not be saved: the settings folder cannot be written to." },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfOnDisk conf;
        ZQ_NEED_FULL_DISK(conf.disk);
        told = 0;
        {
            std::unique_ptr<zqtest::ReadOnlyDir> readOnly;
            if (c.readOnly) {
                readOnly = std::make_unique<zqtest::ReadOnlyDir>(conf.disk.path());
                ASSERT_TRUE(readOnly->done()) << readOnly->why();
            } else {
                ASSERT_TRUE(conf.disk.fill());
            }
            grmPerformAction("pkg", actions({ { "UpdateRam", { { "actionValue", "8192" } } } }), false, "r");
        }
        conf.disk.free();
        EXPECT_EQ(told, 1);
        EXPECT_EQ(uiConfNotSavedText(toldErr).toStdString(), c.words) << toldErr;
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(confGetInstanceI32("ram"), 4096);
    }
}

// A rule commits only the keys it changed: what a settings page has staged and not saved stays
// staged, unwritten, for the page to save or discard.
TEST_F(GrmAction_, ARuleCommitsItsOwnKeysOnly)
{
    confSetInstanceI32("ram", 8192); // staged by a page
    grmPerformAction("pkg",
        actions({ { "EditConf", { { "param", "wyr.instance.{instance}.dpi" }, { "actionValue", "320" } } },
            { "DeviceProfile", { { "pCode", "p3" } } } }),
        false, "r");
    EXPECT_TRUE(confIsInstancePropModified("ram"));
    EXPECT_FALSE(confIsInstancePropModified("dpi"));
    EXPECT_FALSE(confIsInstancePropModified("device_profile_code"));
    const std::string file = zqtest::readFile(ConfOnDisk::original());
    EXPECT_NE(file.find(instanceKey("dpi") + "=\"320\""), std::string::npos) << file;
    EXPECT_NE(file.find(instanceKey("device_profile_code") + "=\"p3\""), std::string::npos) << file;
    EXPECT_NE(file.find(instanceKey("ram") + "=\"4096\""), std::string::npos) << file;
    EXPECT_TRUE(log.contains("gcallSetDeviceProfileRpc(p3, ")) << log.text();
    confDiscard();
}

// The player hears of a rule's profile once the file holds it, with the profile the file held
// before: the one to give the file back when the guest refuses the new one.
TEST_F(GrmAction_, ARulesProfileGoesToThePlayerWithTheFormerOne)
{
    confSetInstanceString("device_profile_code", "p1");
    confSetInstanceString("device_carrier_code", "310260");
    ASSERT_EQ(confCommit(), 0);
    std::vector<std::string> sent;
    GrmPlayerServices services;
    services.sendDeviceProfile
        = [&](const std::string& profile, const std::string& carrier, const std::string& former) {
              const std::string file = zqtest::readFile(ConfOnDisk::original());
              EXPECT_NE(file.find(instanceKey("device_profile_code") + "=\"p2\""), std::string::npos) << file;
              sent.push_back(profile + "|" + carrier + "|" + former);
          };
    grmSetPlayerServices(services);
    grmPerformAction("pkg", actions({ { "DeviceProfile", { { "pCode", "p2,x" } } } }), false, "r");
    EXPECT_EQ(sent, std::vector<std::string> { "p2|310260|p1" });
    EXPECT_FALSE(log.contains("gcallSetDeviceProfileRpc(")) << log.text();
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

// An edit whose later setter the store refuses (a line longer than the file holds) drops what its
// earlier setters staged: the action changes all of its keys or none.
TEST_F(GrmAction_, AnEditWithARefusedSetterDropsWhatItStaged)
{
    const int32_t dpi = confGetInstanceI32("dpi");
    GrmSettingsEdit edit;
    edit.setInstanceI32("dpi", dpi + 40);
    edit.setInstanceString("libc_mem_allocator", std::string(5000, 'a'));
    GrmChange change = edit.commit("test", "r");
    EXPECT_EQ(change.kind, GrmChange::NotSaved);
    EXPECT_NE(change.err, 0);
    EXPECT_FALSE(confIsModified());
    EXPECT_EQ(confGetInstanceI32("dpi"), dpi);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "test: the settings of ruleId : r could not be saved")) << log.text();
}

// One button of many refused actions logs the first few refusals and a count, whatever refuses
// them; the next button's refusals are logged afresh.
TEST_F(GrmAction_, ManyRefusedActionsLogAFewLinesAndACount)
{
    struct Case {
        const char* type;
        std::map<std::string, std::string> dictionary;
        const char* refusal; // in each logged refusal
    };
    // clang-format off
    const Case cases[] = {
        { "EditConf", { { "param", "wyr.instance.{instance}.adb_port" }, { "actionValue", "1" } }, "not a setting rules may change" },
        { "EditConf", { { "param", "wyr.locale" }, { "actionValue", "de-DE" } }, "not a setting rules may change" },
        { "EditConf", { { "param", "wyr.instance.{instance}.max_fps" }, { "actionValue", "100000" } }, "outside the allowed values" },
        { "EditConf", { { "param", "wyr.instance.{instance}.ram" }, { "actionValue", "abc" } }, "Could not set conf value" },
        { "UpdateRam", { { "actionValue", "lots" } }, "Could not set RAM" },
        { "Resolution", { { "actionValue", "abcx1080" } }, "Could not set height" },
        { "DeviceProfile", { { "pCode", "p 1" } }, "outside the allowed values" },
    };
    // clang-format on
    constexpr size_t kActions = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.refusal);
        log.clear();
        Actions list;
        for (size_t i = 0; i < kActions; ++i) {
            auto action = std::make_unique<GrmAction>();
            action->type = grmActionTypeFromString(c.type);
            action->dictionary = c.dictionary;
            list.push_back(std::move(action));
        }
        grmPerformAction("pkg", list, false, "flood");
        grmPerformAction("pkg", actions({ { c.type, c.dictionary } }), false, "next");
        EXPECT_EQ(log.count(c.refusal), static_cast<int>(XlogRefusals::kShown) + 1) << log.text();
        EXPECT_EQ(log.count("for ruleId : flood"), static_cast<int>(XlogRefusals::kShown));
        EXPECT_TRUE(log.has(XLOG_LEVEL_W,
            "the actions of ruleId : flood: " + std::to_string(kActions - XlogRefusals::kShown)
                + " more refusals not logged"))
            << log.text();
        EXPECT_EQ(log.count("for ruleId : next"), 1);
        EXPECT_FALSE(log.contains("the actions of ruleId : next"));
        EXPECT_EQ(restarts, 0);
        EXPECT_FALSE(confIsModified());
    }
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
