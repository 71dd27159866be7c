// The real player plays stored macros into the simulated guest: the start-up macro once the
// guest has booted, a macro by its Alt+Shift shortcut typed with xdotool, and a second press
// of that shortcut stops it. "Play on start" ticked in the manager outlives the launcher's stop,
// which also finishes an export and a recording saved behind it. A stale start-up name is logged
// and ignored, a macro file of more events than a macro may hold is refused however it spells its
// key, and one that is no JSON is told, not played.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "E2eHarness.h"
#include "common/ProcStatus.h"
#include "common/TestUtil.h"
#include "common/screen/Xvfb.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

using namespace std::chrono_literals;
using e2e::GuestControl;
using e2e::PlayerEnv;
using e2e::xdotool;

namespace
{

QJsonObject record(const QString& name, const QString& shortcut)
{
    return QJsonObject { { "Name", name }, { "Shortcut", shortcut }, { "CreationTime", "20240305T070809" },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", 1 }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 1 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 },
        { "MergeConfigurations", QJsonArray {} } };
}

QJsonObject mouse(const char* type, double x, double y, int t)
{
    return QJsonObject { { "EventType", type }, { "X", x }, { "Y", y }, { "Delta", 0 }, { "Timestamp", t } };
}

QJsonObject ui(const char* type, int t)
{
    return QJsonObject { { "EventType", type }, { "Timestamp", t } };
}

class PlayerMacro : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.startDesktop());
        ASSERT_TRUE(env.prepareDemo());
        env.showOn(display);
        folder = env.dataDir() + "/Engine/UserData/InputMapper/UserScripts";
        std::filesystem::create_directories(folder);
        QJsonArray records { record("Boot", ""), record("Tap", "F2"), record("Long", "F3") };
        write("MetaData.json", QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", records } });
        write("Boot.json", events({ ui("UiBack", 0) }));
        write("Tap.json", events({ mouse("MouseDown", 25, 25, 0), mouse("MouseUp", 25, 25, 100) }));
        // A press, then a release due 10 minutes later: only a stop ends it in time.
        write("Long.json", events({ mouse("MouseDown", 75, 75, 0), mouse("MouseUp", 75, 75, 600000) }));
    }
    void TearDown() override { env.shutDownIfRunning(player); }

    void write(const std::string& name, const QJsonObject& object)
    {
        zqtest::writeFile(folder + "/" + name, QJsonDocument(object).toJson().toStdString());
    }
    static QJsonObject events(const QJsonArray& list) { return QJsonObject { { "Events", list } }; }
    void setStartupMacro(const std::string& name)
    {
        const std::string path = env.dataDir() + "/tallowmers.conf";
        std::string conf = zqtest::readFile(path);
        const std::string line = "wyr.startup_macro=\"\"";
        const size_t at = conf.find(line);
        ASSERT_NE(at, std::string::npos);
        conf.replace(at, line.size(), "wyr.startup_macro=\"" + name + "\"");
        zqtest::writeFile(path, conf);
    }
    // The probe runs each new line of the command file through mnsBackend's slots: "<n> record",
    // "<n> pause", "<n> stop", "<n> play <name>", "<n> export <folder> <name>", and "<n> startup
    // <row>", which ticks "Play on start" in the row's settings and saves them as the settings
    // window does.
    void useProbe()
    {
        commands = env.dataDir() + "/probe-commands.txt";
        const std::string probe = env.dataDir() + "/probe.qml";
        zqtest::writeFile(commands, "");
        zqtest::writeFile(probe,
            R"(import QtQuick 2.15
Item {
    property string last: ""
    Timer {
        interval: 50; running: true; repeat: true
        onTriggered: {
            var xhr = new XMLHttpRequest()
            xhr.onreadystatechange = function() {
                if (xhr.readyState !== XMLHttpRequest.DONE)
                    return
                var text = xhr.responseText.trim()
                if (text === "" || text === last)
                    return
                last = text
                var parts = text.split(" ")
                if (parts[1] === "record") mnsBackend.onMacroRecordClick()
                else if (parts[1] === "pause") mnsBackend.onMacroPaused()
                else if (parts[1] === "stop") mnsBackend.onMacroStopped()
                else if (parts[1] === "play") mnsBackend.onMacroPlayClick(parts.slice(2).join(" "))
                else if (parts[1] === "export") mnsBackend.onMacroExport("file://" + parts[2], [parts[3]])
                else if (parts[1] === "startup") {
                    var settings = mnsBackend.pMacroViewModel.getMacroSettings(Number(parts[2]))
                    settings.isPlayOnStart = true
                    mnsBackend.onMacroSettingsSave(settings)
                }
                console.info("probe done: " + text)
            }
            xhr.open("GET", "file://)"
                + commands + R"(")
            xhr.send()
        }
    }
})");
        env.setEnv("WYR_QML_PROBE", QString::fromStdString(probe));
        env.setEnv("QML_XHR_ALLOW_FILE_READ", "1");
    }
    bool run(const std::string& line)
    {
        zqtest::replaceFile(commands, line);
        return env.waitForLog("probe done: " + line);
    }
    void startAndWaitForInputWindow()
    {
        player = env.start({ "--instance", "Nougat64" });
        ASSERT_TRUE(env.waitForLog("GUEST: init: boot completed")) << env.log();
        inputWindow = e2e::waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
        ASSERT_FALSE(inputWindow.isEmpty()) << env.log();
    }
    zqtest::Xvfb display;
    PlayerEnv env;
    std::string folder;
    std::string commands; // the probe's command file
    std::unique_ptr<QProcess> player;
    QString inputWindow;
};

TEST_F(PlayerMacro, StartupMacroAndShortcutsPlayIntoTheGuest)
{
    setStartupMacro("Boot");
    startAndWaitForInputWindow();
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    // The start-up macro's Back key: the scan code E0 6A.
    EXPECT_TRUE(env.waitForLog("mnsPlayMacro: Boot")) << env.log();
    EXPECT_TRUE(guest.replyHolds("keys", "106")) << guest.command("keys") << env.log();
    ASSERT_TRUE(env.waitForLog("endPlayback: Boot completed")) << env.log();

    guest.command("clear");
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "alt+shift+F2" });
    ASSERT_TRUE(env.waitForLog("endPlayback: Tap completed")) << env.log();
    // A press and then every slot lifted, in that order.
    const std::string touches = guest.command("touches");
    EXPECT_NE(touches.find("2147483647"), std::string::npos) << touches;
    EXPECT_LT(touches.find("],["), touches.rfind("2147483647")) << touches;

    xdotool({ "key", "alt+shift+F3" });
    ASSERT_TRUE(env.waitForLog("mnsPlayMacro: Long")) << env.log();
    xdotool({ "key", "alt+shift+F3" });
    EXPECT_TRUE(env.waitForLog("endPlayback: Long stopped")) << env.log();
    EXPECT_EQ(guest.command("violations").find("touch"), std::string::npos);

    // Another instance saved a fourth macro and sent request 2018: the list is read again.
    QJsonArray records { record("Boot", ""), record("Tap", "F2"), record("Long", "F3"), record("New", "") };
    write("MetaData.json", QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", records } });
    IpcClient client;
    ipcClientInit(&client, env.socketPath());
    plrMnsOnAnyMacroChangedRpc(&client);
    EXPECT_TRUE(env.waitForLog("mnsReloadMacroList: 4 macros")) << env.log();
}

// What the guest received, as the record types in order ("k" key, "t" touch).
std::string receivedTypes(GuestControl& guest)
{
    const QJsonArray stamps
        = QJsonDocument::fromJson(QByteArray::fromStdString(guest.command("stamps").substr(3))).array();
    std::string types;
    for (const QJsonValue& stamp : stamps) {
        const int type = stamp.toArray().at(0).toInt();
        types += type == 0 ? 'k' : type == 2 ? 't' : '?';
    }
    return types;
}

TEST_F(PlayerMacro, RecordedInputPlaysBackInTheSameOrder)
{
    useProbe();
    // A sibling instance the player knows from the configuration; the test plays its server.
    const std::string conf = env.dataDir() + "/tallowmers.conf";
    zqtest::writeFile(conf, zqtest::readFile(conf) + "wyr.instance.Nougat64_1.display_name=\"Sibling\"\n");
    startAndWaitForInputWindow();
    QLocalServer sibling;
    ASSERT_TRUE(sibling.listen(QString::fromStdString(env.socketPath("Nougat64_1"))));
    GuestControl guest(env);
    ASSERT_TRUE(guest.connected());
    guest.command("clear");
    const uint64_t beforeRecording = guest.inputRecordCount();
    ASSERT_TRUE(run("1 record")) << env.log();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "a" });
    xdotool({ "mousemove", "--window", inputWindow, "120", "200" });
    xdotool({ "click", "1" });
    ASSERT_TRUE(run("2 pause")) << env.log();
    std::this_thread::sleep_for(4s); // cut out of the recording
    ASSERT_TRUE(run("3 pause")) << env.log();
    xdotool({ "key", "b" });
    ASSERT_TRUE(run("4 stop")) << env.log();
    ASSERT_TRUE(env.waitForLog("storeRecording: recorded Macro (1)")) << env.log();
    // A record reaches the guest on its interrupt thread after the player posted it, and the
    // player posts the next one only once the guest took the one before: what the player logs
    // may come before the last record arrived. The guest's count of them says when it did: two
    // key records for each key, a touch put down and lifted for the click.
    ASSERT_TRUE(guest.waitForInputRecords(beforeRecording + 6)) << guest.command("stamps") << env.log();
    const std::string live = receivedTypes(guest);
    EXPECT_EQ(live, "kkttkk");
    // The sibling is told that the macro files changed: request 2018.
    ASSERT_TRUE(sibling.waitForNewConnection(zqtest::hangBoundMs())) << env.log();
    QLocalSocket* told = sibling.nextPendingConnection();
    while (told->bytesAvailable() < 12 && told->waitForReadyRead(zqtest::hangBoundMs())) { }
    const QByteArray packet = told->read(12);
    ASSERT_EQ(packet.size(), 12);
    EXPECT_EQ(qFromLittleEndian<quint32>(packet.constData()), 2018u);

    const QJsonArray events
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/Macro (1).json")))
              .object()
              .value("Events")
              .toArray();
    QStringList types;
    for (const QJsonValue& event : events)
        types.append(event.toObject().value("EventType").toString());
    EXPECT_EQ(types.join(","), "KeyDown,KeyUp,MouseDown,MouseUp,KeyDown,KeyUp")
        << zqtest::readFile(folder + "/Macro (1).json");
    ASSERT_EQ(events.size(), 6);
    // The pause of 4 s is not in the time line between the click and the second key.
    const double gap = events[4].toObject().value("Timestamp").toDouble()
        - events[3].toObject().value("Timestamp").toDouble();
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 4000);

    guest.command("clear");
    const uint64_t beforePlayback = guest.inputRecordCount();
    ASSERT_TRUE(run("5 play Macro (1)")) << env.log();
    ASSERT_TRUE(env.waitForLog("endPlayback: Macro (1) completed")) << env.log();
    // The playback's last record, posted before that line, may still be on its way.
    ASSERT_TRUE(guest.waitForInputRecords(beforePlayback + live.size()))
        << guest.command("stamps") << env.log();
    EXPECT_EQ(receivedTypes(guest), live);
}

// An index whose merged macros each run the next one 8 times (8^14 passes of Tap) loads at once
// and plays; a stop signal still ends the player while it plays.
TEST_F(PlayerMacro, AFannedOutIndexLoadsAndAStopSignalEndsThePlayerWhileItPlays)
{
    QJsonArray records { record("Tap", "F2") };
    for (int i = 0; i < 15; ++i) {
        QJsonObject merged = record(QString("M%1").arg(i), "");
        const QString next = i < 14 ? QString("M%1").arg(i + 1) : QString("Tap");
        merged["MergeConfigurations"] = QJsonArray { QJsonObject {
            { "MacrosToRun", QJsonArray::fromStringList(QVector<QString>(8, next).toList()) },
            { "LoopIterations", 1 }, { "LoopInterval", 0 }, { "DelayNextScript", 0 },
            { "Acceleration", 1 } } };
        records.append(merged);
    }
    write("MetaData.json", QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", records } });
    setStartupMacro("M0");
    startAndWaitForInputWindow();
    ASSERT_TRUE(env.waitForLog("mnsPlayMacro: M0")) << env.log();
    ::kill(pid_t(player->processId()), SIGTERM);
    EXPECT_EQ(PlayerEnv::finish(*player, 60s), 0) << env.log();
    EXPECT_NE(env.log().find("Received SIGTERM: stopping the player"), std::string::npos) << env.log();
}

// A macro file of 1.5 million events spelled so that only the parser sees them all: "Events"
// twice (a short array first) or the key written with an escape. Played by its shortcut, each is
// refused without being parsed: the player grows by little more than the text (the sanitizer
// build's idle size alone is over 300 MB, so the bound is on the growth) and ends on SIGTERM at
// once.
TEST_F(PlayerMacro, AMacroOfTooManyEventsIsRefusedHoweverItsKeyIsSpelled)
{
    const std::string event = R"({"EventType":"UiBack","Timestamp":0})";
    std::string many;
    many.reserve(1500000 * (event.size() + 1));
    for (int i = 0; i < 1500000; ++i)
        many += (i ? "," : "") + event;
    const std::string texts[] = {
        R"({"Events":[)" + event + R"(],"Events":[)" + many + "]}",
        R"({"\u0045vents":[)" + many + "]}",
    };
    many = std::string();
    // The sanitizer's quarantine of freed memory would count as the player's own.
    env.setEnv("ASAN_OPTIONS", env.environment().value("ASAN_OPTIONS") + ":quarantine_size_mb=8");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        std::filesystem::remove(env.logPath()); // each run's lines alone
        write("MetaData.json",
            QJsonObject { { "MacroSchemaVersion", 3 }, { "Macros", QJsonArray { record("Big", "F4") } } });
        zqtest::writeFile(folder + "/Big.json", text);
        startAndWaitForInputWindow();
        const long idle = zqtest::statusKb(player->processId(), "VmRSS");
        {
            std::ofstream clear("/proc/" + std::to_string(player->processId()) + "/clear_refs");
            clear << "5"; // the peak restarts from the idle size
        }
        xdotool({ "windowfocus", "--sync", inputWindow });
        xdotool({ "key", "alt+shift+F4" });
        EXPECT_TRUE(env.waitForLog("holds more than the 1000000 events a macro may hold")) << env.log();
        const long peak = zqtest::statusKb(player->processId(), "VmHWM");
        ASSERT_GT(idle, 0);
        // The file's text is 54 MB; parsing it would take several hundred more.
        EXPECT_LT(peak - idle, 100 * 1024) << "idle " << idle << " KiB, peak " << peak << " KiB";
        ::kill(pid_t(player->processId()), SIGTERM);
        EXPECT_EQ(PlayerEnv::finish(*player, 10s), 0) << env.log();
        player.reset();
    }
}

// A start-up macro whose events file is no JSON (invalid UTF-8) plays nothing: the log says why,
// with the parser's reason, and the playback ends as not played, never as completed.
TEST_F(PlayerMacro, AnUnreadableMacroIsToldAndNotReportedPlayed)
{
    zqtest::writeFile(
        folder + "/Boot.json", "{\"Events\": [{\"EventType\": \"IME\", \"Msg\": \"\xc3\x28\"}]}");
    setStartupMacro("Boot");
    startAndWaitForInputWindow();
    ASSERT_TRUE(env.waitForLog("endPlayback: Boot not played: the events of Boot cannot be read"))
        << env.log();
    EXPECT_NE(env.log().find("Boot.json is no JSON: invalid UTF8 string at byte"), std::string::npos)
        << env.log();
    EXPECT_EQ(env.log().find("endPlayback: Boot completed"), std::string::npos) << env.log();
}

// "Play on start" ticked in the manager is in the settings file at once: the launcher's stop,
// which drops what is only staged, does not lose it, and the next start plays the macro.
TEST_F(PlayerMacro, PlayOnStartTickedInTheManagerOutlivesTheLaunchersStop)
{
    useProbe();
    startAndWaitForInputWindow();
    ASSERT_TRUE(run("1 startup 0")) << env.log(); // Boot
    env.shutDownIfRunning(player);
    EXPECT_NE(zqtest::readFile(env.dataDir() + "/tallowmers.conf").find("wyr.startup_macro=\"Boot\""),
        std::string::npos);
    std::filesystem::remove(env.logPath()); // the next run's lines alone
    startAndWaitForInputWindow();
    EXPECT_TRUE(env.waitForLog("endPlayback: Boot completed")) << env.log();
}

// A recording stopped while an export runs waits for it; the launcher's stop that comes before
// they end finishes both: at the next start the recording is listed, and the export is written.
TEST_F(PlayerMacro, TheLaunchersStopFinishesAnExportAndTheRecordingSavedBehindIt)
{
    useProbe();
    // Large enough that its export still runs when the stop comes.
    QJsonArray many;
    for (int i = 0; i < 60000; ++i)
        many.append(QJsonObject {
            { "EventType", i % 2 ? "KeyUp" : "KeyDown" }, { "KeyName", "A" }, { "Timestamp", i } });
    write("Big.json", events(many));
    QJsonObject index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/MetaData.json")))
              .object();
    QJsonArray records = index["Macros"].toArray();
    records.append(record("Big", ""));
    index["Macros"] = records;
    write("MetaData.json", index);
    const std::string out = env.dataDir() + "/exported";
    std::filesystem::create_directories(out);
    startAndWaitForInputWindow();

    ASSERT_TRUE(run("1 export " + out + " Big")) << env.log();
    ASSERT_TRUE(run("2 record")) << env.log();
    xdotool({ "windowfocus", "--sync", inputWindow });
    xdotool({ "key", "a" });
    ASSERT_TRUE(run("3 stop")) << env.log();
    env.shutDownIfRunning(player);
    EXPECT_TRUE(env.waitForLog("mnsFinishLongWork: the macro work accepted is done")) << env.log();
    EXPECT_TRUE(env.waitForLog("storeRecording: recorded Macro (1)")) << env.log();
    EXPECT_TRUE(std::filesystem::exists(out + "/Big.json"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Macro (1).json"));
    EXPECT_NE(zqtest::readFile(folder + "/MetaData.json").find("\"Macro (1)\""), std::string::npos);
}

TEST_F(PlayerMacro, StaleStartupMacroIsLoggedAndIgnored)
{
    setStartupMacro("Gone");
    startAndWaitForInputWindow();
    EXPECT_TRUE(env.waitForLog("Gone is no stored macro; nothing plays")) << env.log();
    EXPECT_EQ(env.log().find("endPlayback:"), std::string::npos) << "nothing played";
}

} // namespace
