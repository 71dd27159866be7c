// The landing cases' player and its steps.
#include "land/LandPlayer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <signal.h>

#include "common/TestUtil.h"
#include "common/screen/Screen.h"
#include "common/screen/ScreenFrames.h"
#include "ipc/IpcClient.h"
#include "plr/client/PlrEnc.h"

namespace e2e
{

namespace
{

// A macro's events file of that many key presses, 10 ms apart.
std::string eventsText(int presses)
{
    std::string text = R"({"Events": [)";
    for (int i = 0; i < presses; ++i) {
        text += std::string(i == 0 ? "" : ", ") + R"({"EventType": "KeyDown", "KeyName": "A", "Timestamp": )"
            + std::to_string(i * 10) + R"(}, {"EventType": "KeyUp", "KeyName": "A", "Timestamp": )"
            + std::to_string(i * 10 + 5) + "}";
    }
    return text + "]}";
}

QJsonObject indexRecord(const LandMacro& macro, int order)
{
    QJsonArray runs;
    for (const std::string& name : macro.runs)
        runs.append(QJsonObject { { "MacrosToRun", QJsonArray { QString::fromStdString(name) } },
            { "LoopIterations", 1 }, { "LoopInterval", 0 }, { "DelayNextScript", 0 },
            { "Acceleration", 1 } });
    return QJsonObject { { "Name", QString::fromStdString(macro.name) }, { "Shortcut", "" },
        { "CreationTime", QString("20240305T0708%1").arg(order, 2, 10, QChar('0')) },
        { "LoopType", "TillLoopNumber" }, { "LoopIterations", macro.loops }, { "LoopDuration", 0 },
        { "LoopInterval", 0 }, { "Acceleration", 1 }, { "DoNotShowWindowOnFinish", true },
        { "RestartPlayer", false }, { "RestartPlayerAfterMinutes", 60 }, { "MergeConfigurations", runs } };
}

// The index's records as the probe shows the manager's rows, sorted ("" when it cannot be read).
std::vector<std::string> indexRows(const std::string& folder, std::vector<std::string>* names = nullptr)
{
    const QJsonDocument index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/MetaData.json")));
    std::vector<std::string> rows;
    for (const QJsonValue value : index.object().value("Macros").toArray()) {
        const QJsonObject record = value.toObject();
        const QString name = record.value("Name").toString();
        rows.push_back(QString("%1 %2 %3%4")
                           .arg(name)
                           .arg(record.value("LoopIterations").toInt())
                           .arg(record.value("Acceleration").toDouble())
                           .arg(record.value("MergeConfigurations").toArray().isEmpty() ? "" : " merged")
                           .toStdString());
        if (names)
            names->push_back(name.toStdString());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    size_t from = 0;
    for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "|") + part;
    return text;
}

// The value tallowmers.conf holds for key (its last line of it), "(none)" without one.
std::string confValue(const std::string& conf, const std::string& key)
{
    std::string value = "(none)";
    for (const std::string& line : split(conf, '\n'))
        if (line.rfind(key + "=\"", 0) == 0 && line.size() > key.size() + 2)
            value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    return value;
}

// How many pixels of part show ink: text drawn with smoothing (grey or coloured fringes) reaches
// the ink's exact colour in few pixels, so a pixel counts whose brightness lies past the middle
// between the box's ground (its most frequent colour) and the ink.
int inkPixels(const QImage& screen, const QRect& box, const QRect& part, const QColor& ink)
{
    const auto brightness = [](QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel); };
    std::map<QRgb, int> colours;
    const QRect inBox = box.intersected(screen.rect());
    for (int y = inBox.top(); y <= inBox.bottom(); ++y)
        for (int x = inBox.left(); x <= inBox.right(); ++x)
            ++colours[screen.pixel(x, y) & RGB_MASK];
    if (colours.empty())
        return 0;
    const QRgb ground = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
    const int from = brightness(ground), to = brightness(ink.rgb());
    const int middle = (from + to) / 2;
    int count = 0;
    const QRect inPart = part.intersected(inBox);
    for (int y = inPart.top(); y <= inPart.bottom(); ++y)
        for (int x = inPart.left(); x <= inPart.right(); ++x) {
            const int shown = brightness(screen.pixel(x, y));
            count += to > from ? shown > middle : shown < middle;
        }
    return from == to ? 0 : count;
}

// The probe's rename of "<old> <new>" in a manager that lists rows (the probe's "rows"): the
// row of old (in the list's order) takes the new name; "" when no row is old.
std::string renameCommand(const std::string& rows, const std::string& oldAndNew)
{
    const std::string old = oldAndNew.substr(0, oldAndNew.find(' '));
    const std::vector<std::string> listed = split(rows, '|');
    const auto row = std::find_if(
        listed.begin(), listed.end(), [&](const std::string& r) { return r.rfind(old + " ", 0) == 0; });
    return row == listed.end()
        ? ""
        : "rename " + std::to_string(row - listed.begin()) + " " + oldAndNew.substr(old.size() + 1);
}

} // namespace

std::string landReadyDataFolder(const PlayerEnv& env)
{
    const std::string conf = env.dataDir() + "/tallowmers.conf";
    zqtest::writeFile(
        conf, zqtest::readFile(conf) + "wyr.feature.macros=\"1\"\nwyr.show_macro_delete_warning=\"0\"\n");
    const std::string folder = env.dataDir() + "/Engine/UserData/InputMapper/UserScripts";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(env.dataDir() + "/exports");
    std::filesystem::create_directories(env.dataDir() + "/to-import");
    return folder;
}

LandPlayer::LandPlayer()
{
    desktopUp_ = display_.startDesktop(zqtest::Desktop::Plain);
    if (!desktopUp_ || !env_.prepareDemo())
        return;
    env_.showOn(display_);
    folder_ = landReadyDataFolder(env_);
    // Beside the data folder, which a case may make read-only.
    commands_ = env_.dataDir() + "-probe-commands.txt";
    zqtest::writeFile(commands_, "");
    std::string text = zqtest::readFile(ZQ_LAND_PROBE);
    text.replace(text.find("COMMANDS"), 8, commands_);
    const std::string probeFile = env_.dataDir() + "/probe.qml";
    zqtest::writeFile(probeFile, text);
    env_.setEnv("WYR_QML_PROBE", QString::fromStdString(probeFile));
    env_.setEnv("QML_XHR_ALLOW_FILE_READ", "1");
    holdRule_ = env_.dataDir() + "-open-hold.txt";
    QProcessEnvironment environment = env_.environment();
    OpenGate::prepare(environment, holdRule_);
    for (const char* name : { "LD_PRELOAD", "ZQ_OPEN_HOLD" })
        env_.setEnv(name, environment.value(name));
}

LandPlayer::~LandPlayer()
{
    // Work a failed case left held would keep the player's stop waiting for it.
    gate_.reset();
    env_.shutDownIfRunning(player_);
    // What the player did, for a case that failed: the probe's, the macro store's and the game
    // controls' lines.
    if (testing::Test::HasFailure())
        for (const std::string& line : split(env_.log(), '\n'))
            if (line.find("probe ") != std::string::npos || line.find(" MNS ") != std::string::npos
                || line.find("KMM ") != std::string::npos)
                std::fprintf(stderr, "%s\n", line.c_str());
}

// The data folder read-only: its folders the player keeps apart (the machine's, the log) stay
// writable, as a folder whose own write bits are off keeps them.
void LandPlayer::makeReadOnly()
{
    readOnly_.push_back(
        std::make_unique<zqtest::ReadOnlyDir>(env_.dataDir(), std::vector<std::string> { "Logs", "Engine" }));
    if (!readOnly_.back()->done())
        GTEST_SKIP() << "the data folder cannot be made read-only here: " << readOnly_.back()->why();
}

std::vector<std::string> landIndexRows(const std::string& folder, std::vector<std::string>* names)
{
    return indexRows(folder, names);
}

std::vector<std::string> landFolderFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory() && entry.path().filename() != "MetaData.json")
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> landEventsFilesOf(const std::vector<std::string>& names)
{
    std::vector<std::string> files;
    for (const std::string& name : names)
        files.push_back(name + ".json");
    std::sort(files.begin(), files.end());
    return files;
}

void storeLandMacros(const std::string& folder, const std::vector<LandMacro>& macros)
{
    QJsonArray records;
    for (const LandMacro& macro : macros) {
        records.append(indexRecord(macro, records.size()));
        zqtest::writeFile(
            folder + "/" + macro.name + ".json", macro.presses < 0 ? "{" : eventsText(macro.presses));
    }
    const QJsonObject index { { "MacroSchemaVersion", 3 }, { "Macros", records } };
    zqtest::writeFile(folder + "/MetaData.json", QJsonDocument(index).toJson().toStdString());
}

std::string landImportText(int presses)
{
    std::string text = eventsText(presses);
    text.replace(0, 1,
        R"({"MacroSchemaVersion": 3, "Shortcut": "", "CreationTime": "20240306T070809",)"
        R"( "LoopType": "TillLoopNumber", "LoopIterations": 3, "LoopDuration": 0, "LoopInterval": 0,)"
        R"( "Acceleration": 1, "DoNotShowWindowOnFinish": true, "RestartPlayer": false,)"
        R"( "RestartPlayerAfterMinutes": 60, "MergeConfigurations": [], )");
    return text;
}

void LandPlayer::storeMacros(const std::vector<LandMacro>& macros)
{
    storeLandMacros(folder_, macros);
}

size_t LandPlayer::countSinceStart(const std::string& text) const
{
    const std::string log = env_.log();
    return runStart_ < log.size() ? occurrences(log.substr(runStart_), text) : 0;
}

void LandPlayer::waitFor(const std::string& text, size_t times)
{
    ASSERT_TRUE(env_.waitUntilLog([&](const std::string& log) {
        return runStart_ < log.size() && occurrences(log.substr(runStart_), text) >= times;
    })) << "no \""
        << text << "\" (" << times << " times)\n"
        << env_.log().substr(runStart_);
}

void LandPlayer::start()
{
    runStart_ = env_.log().size();
    toldFrom_ = runStart_;
    player_ = env_.start({ "--instance", "Nougat64" });
    ASSERT_NO_FATAL_FAILURE(waitFor("mnsInit: ", 1));
    ASSERT_NO_FATAL_FAILURE(waitFor("Initialization complete", 1));
    ASSERT_NO_FATAL_FAILURE(waitFor("GUEST: init: boot completed", 1));
}

void LandPlayer::stop()
{
    env_.requestShutdown();
    ASSERT_EQ(PlayerEnv::finish(*player_), 0) << env_.log().substr(runStart_);
    player_.reset();
}

void LandPlayer::kill()
{
    ::kill(static_cast<pid_t>(player_->processId()), SIGKILL);
    player_->waitForFinished(zqtest::hangBoundMs());
    player_.reset();
    // The work it held died with it; the next player's is not held.
    gate_.reset();
}

bool LandPlayer::probe(const std::string& command)
{
    const std::string line = std::to_string(++probeStep_) + " " + command;
    zqtest::replaceFile(commands_, line);
    return env_.waitUntilLog([&](const std::string& log) {
        return log.find("probe done: " + line, runStart_) != std::string::npos;
    });
}

bool LandPlayer::clickOn(const std::string& spec, bool onlyIfShown, bool* gone)
{
    if (!probe((onlyIfShown ? "where-now " : "where ") + spec))
        return false;
    if (env_.log().find("probe at " + std::to_string(probeStep_) + ": none", runStart_)
        != std::string::npos) {
        if (gone)
            *gone = true;
        return true;
    }
    const QRegularExpression at(QString("probe at %1: (-?\\d+) (-?\\d+)").arg(probeStep_));
    const QRegularExpressionMatch match = at.match(QString::fromStdString(env_.log().substr(runStart_)));
    if (!match.hasMatch())
        return false;
    xdotool({ "mousemove", "--sync", match.captured(1), match.captured(2) });
    xdotool({ "click", "1" });
    // The click is asynchronous: what it does is known done once the item's handler ran.
    const std::string step = std::to_string(probeStep_);
    if (env_.log().find("probe hooked " + step + "\n", runStart_) == std::string::npos)
        return true;
    return env_.waitUntilLog([&](const std::string& log) {
        return log.find("probe clicked " + step + "\n", runStart_) != std::string::npos;
    });
}

std::string LandPlayer::probeRows()
{
    std::vector<std::string> rows = split(probeAnswer("rows", "rows"), '|');
    std::sort(rows.begin(), rows.end());
    return joined(rows);
}

// Long work is over once every job that started is done; its result landed on the GUI thread
// before the line.
void LandPlayer::waitIdle()
{
    static const QRegularExpression started(
        "mnsQueueLongWork: .+ started$", QRegularExpression::MultilineOption);
    static const QRegularExpression done("mnsQueueLongWork: .+ done$", QRegularExpression::MultilineOption);
    ASSERT_TRUE(env_.waitUntilLog([&](const std::string& log) {
        const QString run = QString::fromStdString(log.substr(std::min(runStart_, log.size())));
        return run.count(started) == run.count(done);
    })) << env_.log().substr(runStart_);
}

// The manager's list, the index and the folder agree: the same macros with the same settings,
// each with its events file, and no file that no record names (nor a writer's leftover).
void LandPlayer::expectAgree()
{
    std::vector<std::string> names;
    const std::vector<std::string> index = indexRows(folder_, &names);
    EXPECT_EQ(probeRows(), joined(index)) << "the list and the index differ";
    // The folders the store keeps its staged files in are empty once no work runs.
    EXPECT_EQ(joined(landFolderFiles(folder_)), joined(landEventsFilesOf(names)))
        << "the folder's files and the index's records differ";
}

void LandPlayer::expectRows(const std::string& rows)
{
    std::vector<std::string> wanted = split(rows, '|');
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(joined(indexRows(folder_)), joined(wanted)) << "in the index";
    EXPECT_EQ(probeRows(), joined(wanted)) << "in the manager's list";
}

// Something told the user since the last check (with text: something holding it). The probe
// looks at what tells the user at every tick of its timer, and a message the player shows through
// a queued call comes a turn of the event loop after the line that logs its cause: the check waits
// for the probe's line (the bound only ends a hang).
void LandPlayer::expectTold(const std::string& text)
{
    size_t at = std::string::npos;
    const auto toldLine = [&](const std::string& log) {
        for (at = toldFrom_; (at = log.find("probe told: ", at)) != std::string::npos; ++at)
            if (text.empty() || log.substr(at, log.find('\n', at) - at).find(text) != std::string::npos)
                return true;
        return false;
    };
    const bool told = env_.waitUntilLog(toldLine);
    EXPECT_TRUE(told) << "the user was not told " << text << "\n" << env_.log().substr(runStart_);
    toldFrom_ = told ? at + 1 : env_.log().size();
}

// The macro's row in the index, "" when it has none (its row in the list must be the same).
std::string LandPlayer::rowOf(const std::string& name)
{
    std::string found;
    for (const std::string& row : indexRows(folder_))
        if (row.rfind(name + " ", 0) == 0)
            found = row;
    const std::vector<std::string> rows = split(probeRows(), '|');
    const auto listed = std::find_if(
        rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(name + " ", 0) == 0; });
    EXPECT_EQ(listed == rows.end() ? "" : *listed, found) << "the list and the index differ on " << name;
    return found;
}

// "<name> <n>": the macro loops n times. With told, "<name> <n> <before>": or it still loops as
// before and the user was told why not.
void LandPlayer::expectLoops(const std::vector<std::string>& words, bool orTold)
{
    ASSERT_GE(words.size(), orTold ? 3u : 2u);
    const std::string row = rowOf(words[0]);
    const std::vector<std::string> fields = split(row, ' ');
    ASSERT_GE(fields.size(), 2u) << "no macro " << words[0];
    if (orTold && fields[1] == words[2])
        return expectTold("");
    EXPECT_EQ(fields[1], words[1]) << row;
}

// What the other instance's player does in its manager, as its user would: renames the macro
// (in its list's order), or ticks "play on start" in the macro's Settings window and saves it.
void LandPlayer::siblingChange(const std::string& verb, const std::string& rest)
{
    if (!sibling_->running())
        ASSERT_NO_FATAL_FAILURE(sibling_->start(false));
    ASSERT_TRUE(sibling_->probe("open"));
    if (verb == "sibling-rename") {
        const std::string rename = renameCommand(sibling_->answer("rows", "rows"), rest);
        ASSERT_NE(rename, "") << "the other instance lists no " << rest;
        ASSERT_TRUE(sibling_->probe(rename));
    } else {
        ASSERT_TRUE(sibling_->probe("press manager:macroRow_" + rest + "/macroSettingsButton"));
        ASSERT_TRUE(sibling_->probe("toggle child:macroPlayOnStartCheck"));
        ASSERT_TRUE(sibling_->probe("press child:macroSettingsSaveButton"));
    }
    ASSERT_NO_FATAL_FAILURE(sibling_->waitIdle());
}

std::string LandPlayer::bigExportFolder()
{
    return env_.dataDir() + "/exports";
}

// The text the probe logged for a command: what follows "probe <label> <n>: " on its line.
std::string LandPlayer::probeAnswer(const std::string& command, const std::string& label)
{
    if (!probe(command))
        return "(the probe did not answer)";
    const std::string log = env_.log();
    const std::string mark = "probe " + label + " " + std::to_string(probeStep_) + ": ";
    const size_t at = log.find(mark, runStart_);
    if (at == std::string::npos)
        return "(no answer)";
    const size_t from = at + mark.size();
    return log.substr(from, log.find('\n', from) - from);
}

void LandPlayer::doProbe(const std::string& verb, const std::string& rest)
{
    const std::string command = verb == "import" ? "import " + env_.dataDir() + "/to-import/" + rest + ".json"
        : rest.empty()                           ? verb
                                                 : verb + " " + rest;
    ASSERT_TRUE(probe(command)) << env_.log().substr(runStart_);
}

void LandPlayer::doClick(const std::string& verb, const std::string& rest)
{
    bool gone = false;
    ASSERT_TRUE(clickOn(rest, verb == "click-if-shown", &gone)) << env_.log().substr(runStart_);
    // A window that closed under the user's hand says why: its edits do not go without a word.
    if (gone) {
        SCOPED_TRACE("the window was gone before this click: " + rest);
        expectTold("");
    }
}

void LandPlayer::doExport(const std::string& verb, const std::string& rest)
{
    std::string folder = bigExportFolder();
    if (verb == "export-full") {
        disk_ = std::make_unique<zqtest::FullDisk>();
        if (!disk_->mounted())
            GTEST_SKIP()
                << "no full disk can be made here (a file system of the test's own needs the right to "
                   "mount): "
                << disk_->why();
        ASSERT_TRUE(disk_->fill());
        folder = disk_->path();
    }
    ASSERT_TRUE(probe("export " + folder + " " + rest)) << env_.log().substr(runStart_);
}

// Long work held at an open or a sync until the test lets it go: "hold" starts the export of the
// macro "Big" and finds it holding at the read of its events ("hold-write": at the sync of the
// file it writes in the export folder, all its bytes written and the file not yet named);
// "hold-scan <name>" holds the import scan's read of that file to import, "hold-store" the next
// long work's sync of the first file it writes in the macro folder, "hold-save" the editor's next
// Save at its first open in the controls folder (the work is asked for by a later step);
// "holding" waits until the work holds; "held" finds it still holding, then lets it go.
void LandPlayer::doHold(const std::string& verb, const std::string& rest)
{
    if (verb == "holding" || verb == "held") {
        ASSERT_TRUE(gate_) << "nothing was held";
        if (verb == "holding")
            ASSERT_TRUE(gate_->waitHeld()) << "the work never opened its file\n"
                                           << env_.log().substr(runStart_);
        else
            ASSERT_TRUE(gate_->holding()) << "the work was not held: the case shows nothing";
        if (verb == "held")
            gate_->release();
        return;
    }
    if (verb == "hold-save")
        return arm(controlsFolder(), "kmm-save", true, OpenGate::Call::open);
    if (verb == "hold-store")
        return arm(folder_, "mns-longwork", true, OpenGate::Call::sync);
    if (verb == "hold-scan")
        return arm(
            env_.dataDir() + "/to-import/" + rest + ".json", "mns-import", false, OpenGate::Call::open);
    if (verb == "hold-write")
        ASSERT_NO_FATAL_FAILURE(arm(bigExportFolder(), "mns-longwork", true, OpenGate::Call::sync));
    else
        ASSERT_NO_FATAL_FAILURE(arm(folder_ + "/Big.json", "mns-longwork", false, OpenGate::Call::open));
    ASSERT_TRUE(probe("export " + bigExportFolder() + " Big")) << env_.log().substr(runStart_);
    ASSERT_TRUE(gate_->waitHeld()) << "the export never opened its file\n" << env_.log().substr(runStart_);
}

void LandPlayer::arm(const std::string& path, const std::string& thread, bool inFolder, OpenGate::Call call)
{
    gate_.reset(); // its rule goes before the new one is written
    gate_ = std::make_unique<OpenGate>(holdRule_, path, thread, inFolder, call);
    ASSERT_EQ(gate_->why(), "");
}

// A recording started in the manager with one click on the game, or stopped in the top bar.
void LandPlayer::doRecord(const std::string& verb, const std::string&)
{
    if (verb == "stoprec") {
        ASSERT_TRUE(clickOn("main:topbarMacroStop")) << env_.log().substr(runStart_);
        return;
    }
    ASSERT_TRUE(clickOn("manager:macroRecordButton")) << env_.log().substr(runStart_);
    ASSERT_NO_FATAL_FAILURE(waitFor("mnsStartRecording: recording", 1));
    const QString input = waitForVisibleWindow({ "--name", "^plrNativeInputWindow$" });
    ASSERT_FALSE(input.isEmpty());
    xdotool({ "mousemove", "--window", input, "120", "200" });
    xdotool({ "click", "1" });
}

// "importfile <name> <presses>": a macro exported as one file, to import.
void LandPlayer::doImportFile(const std::string&, const std::string& rest)
{
    const size_t space = rest.rfind(' ');
    ASSERT_NE(space, std::string::npos);
    zqtest::writeFile(env_.dataDir() + "/to-import/" + rest.substr(0, space) + ".json",
        landImportText(std::stoi(rest.substr(space + 1))));
}

// "sibling": the other instance is made (before the start); "sibling-..." its player changes the
// macros, and this one hears of it.
void LandPlayer::doSibling(const std::string& verb, const std::string& rest)
{
    if (verb == "sibling") {
        ASSERT_TRUE(env_.makeInstance("Pie64"));
        sibling_ = std::make_unique<LandInstance>(env_, "Pie64", 100000);
        return;
    }
    ASSERT_TRUE(sibling_) << "no \"sibling\" step made the other instance";
    const size_t before = countSinceStart("another instance changed the macros");
    ASSERT_NO_FATAL_FAILURE(siblingChange(verb, rest));
    waitFor("another instance changed the macros", before + 1);
}

// "rename <old> <new>": the row of old (in the list's order) takes the new name.
void LandPlayer::doRename(const std::string&, const std::string& rest)
{
    const std::string rename = renameCommand(probeAnswer("rows", "rows"), rest);
    ASSERT_NE(rename, "") << "no row for " << rest;
    ASSERT_TRUE(probe(rename));
}

// The start-up choice the list shows is the one the settings file holds.
void LandPlayer::doStartupAgrees(const std::string&, const std::string&)
{
    const std::string held
        = confValue(zqtest::readFile(env_.dataDir() + "/tallowmers.conf"), "wyr.startup_macro");
    EXPECT_EQ(probeAnswer("marked", "marked"), held == "(none)" ? "" : held)
        << "the list marks one start-up macro, the settings file holds another";
}

// "conf <key> [value]": the settings file holds the value (none: none). "conf-add <key> <value>":
// it is added before the start.
void LandPlayer::doConf(const std::string& verb, const std::string& rest)
{
    const std::string conf = env_.dataDir() + "/tallowmers.conf";
    const std::string key = rest.substr(0, rest.find(' '));
    const std::string value = key.size() < rest.size() ? rest.substr(key.size() + 1) : "";
    if (verb == "conf-add") {
        zqtest::writeFile(conf, zqtest::readFile(conf) + key + "=\"" + value + "\"\n");
        return;
    }
    const std::string held = confValue(zqtest::readFile(conf), key);
    EXPECT_TRUE(held == value || (value.empty() && held == "(none)")) << key << " is " << held;
}

void LandPlayer::doWait(const std::string&, const std::string& rest)
{
    waitFor(rest, 1);
}

// What the guest was sent ("guest-sent <text>"), the guest's late answer ("guest-answers <call>
// <JSON arguments>": done once the player logged what it did with it, the file written by then)
// and the guest's property request ("guest-props <name>...": each has a value).
void LandPlayer::doGuest(const std::string& verb, const std::string& rest)
{
    GuestControl guest(env_);
    ASSERT_TRUE(guest.connected());
    if (verb == "guest-sent") {
        ASSERT_TRUE(guest.gcallsHold(rest)) << guest.command("gcalls");
    } else if (verb == "guest-answers") {
        // The answer is taken on the guest's thread: it is over once its outcome is logged.
        static const QRegularExpression taken(
            "(device profile|root access) (taken|refused) by the guest|the rule's device profile");
        const auto answered = [&](const std::string& log) {
            return QString::fromStdString(log.substr(std::min(runStart_, log.size()))).count(taken);
        };
        const int before = answered(env_.log());
        const std::string reply = guest.command("hcall " + rest);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << reply;
        ASSERT_TRUE(env_.waitUntilLog([&](const std::string& log) { return answered(log) > before; }))
            << env_.log().substr(runStart_);
    } else {
        const std::string answer = guest.command("hcall getProps [4096, 4096, 4]");
        for (const std::string& name : split(rest, ' ')) {
            const size_t at = answer.find(name + "=");
            ASSERT_NE(at, std::string::npos) << answer;
            const char next = answer.at(at + name.size() + 1);
            EXPECT_TRUE(next != '\\' && next != '"' && next != '\n') << name << " is empty in " << answer;
        }
    }
}

void LandPlayer::doIdle(const std::string& verb, const std::string&)
{
    if (verb == "idle")
        ASSERT_NO_FATAL_FAILURE(waitIdle());
    expectAgree();
}

void LandPlayer::doIndexHas(const std::string& verb, const std::string& rest)
{
    std::vector<std::string> names;
    indexRows(folder_, &names);
    const bool has = std::find(names.begin(), names.end(), rest) != names.end();
    EXPECT_EQ(has, verb == "index-has") << zqtest::readFile(folder_ + "/MetaData.json");
}

// "plain <name>": no merged macro; "one <name>": the name is in the index once and in the list once.
void LandPlayer::doOneMacro(const std::string& verb, const std::string& rest)
{
    if (verb == "plain") {
        const std::string row = rowOf(rest);
        EXPECT_NE(row, "") << "no macro " << rest;
        EXPECT_EQ(row.find(" merged"), std::string::npos) << row;
        return;
    }
    std::vector<std::string> names;
    indexRows(folder_, &names);
    EXPECT_EQ(std::count(names.begin(), names.end(), rest), 1)
        << zqtest::readFile(folder_ + "/MetaData.json");
    const std::vector<std::string> rows = split(probeRows(), '|');
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                  [&](const std::string& row) { return row.rfind(rest + " ", 0) == 0; }),
        1)
        << joined(rows);
}

void LandPlayer::doNoTemp(const std::string&, const std::string& rest)
{
    for (const auto& entry : std::filesystem::directory_iterator(env_.dataDir() + "/" + rest))
        EXPECT_EQ(entry.path().filename().string().find("-temp"), std::string::npos) << entry.path();
}

// "window <title>": a window of that title shows; "no-window <title>": none does (once the one
// shown went: the X server unmaps a closed window a moment after the player closed it).
void LandPlayer::doNoWindow(const std::string& verb, const std::string& rest)
{
    const QStringList search { "--name", QString::fromStdString("^" + rest + "$") };
    if (verb == "window")
        EXPECT_FALSE(waitForVisibleWindow(search).isEmpty()) << "no window " << rest << " shows";
    else
        EXPECT_TRUE(waitForNoVisibleWindow(search)) << "a window " << rest << " still shows";
}

// The game's controls: "controls" before the start, two schemes whose control of the key B taps
// apart ("First" at 75 25, "Second" at 25 75, selected); "game" shows the game, its controls
// loaded; "controls-readonly" makes their folder read-only from here on; "played <scheme>" waits
// until a choice of the popup ended with that scheme played; "controls-selected <scheme>" the
// file selects it; "taps <x> <y>" the key B taps there in the game (percent of the display).
void LandPlayer::doControls(const std::string& verb, const std::string& rest)
{
    const std::string file = controlsFolder() + "/com.example.game.cfg";
    if (verb == "controls") {
        env_.writeUserCfg("com.example.game",
            R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)"
            R"({"Name": "First", "Selected": false, "Images": [], "GameControls": [{"Type": "Tap", "Key": "B", "X": 75, "Y": 25}]},)"
            R"({"Name": "Second", "Selected": true, "Images": [], "GameControls": [{"Type": "Tap", "Key": "B", "X": 25, "Y": 75}]}]})");
    } else if (verb == "game") {
        const size_t before = countSinceStart("Active package com.example.game:");
        ASSERT_TRUE(showApp(env_, "com.example.game"));
        waitFor("Active package com.example.game:", before + 1);
    } else if (verb == "controls-readonly") {
        readOnly_.push_back(std::make_unique<zqtest::ReadOnlyDir>(controlsFolder()));
        if (!readOnly_.back()->done())
            GTEST_SKIP() << "the controls folder cannot be made read-only here: " << readOnly_.back()->why();
    } else if (verb == "played") {
        waitFor("kmmPopup: a choice's store ended, " + rest + " is played", 1);
    } else if (verb == "controls-selected") {
        const QJsonObject cfg
            = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(file))).object();
        std::string selected;
        for (const QJsonValue scheme : cfg.value("ControlSchemes").toArray())
            if (scheme.toObject().value("Selected").toBool())
                selected += (selected.empty() ? "" : "|")
                    + scheme.toObject().value("Name").toString().toStdString();
        EXPECT_EQ(selected, rest) << "the controls file selects another scheme";
    } else {
        const std::vector<std::string> at = split(rest, ' ');
        ASSERT_EQ(at.size(), 2u);
        GuestControl guest(env_);
        ASSERT_EQ(guest.command("clear"), "ok");
        IpcClient client;
        ipcClientInit(&client, env_.socketPath());
        ASSERT_TRUE(env_.sendSyncKey(client, 'B', true));
        ASSERT_TRUE(env_.sendSyncKey(client, 'B', false));
        const std::string expected
            = pressAndLift(std::stoi(at[0]) * 32767 / 100, std::stoi(at[1]) * 32767 / 100);
        EXPECT_TRUE(guest.replyHolds("touches", expected))
            << "the game plays another scheme: " << guest.command("touches");
    }
}

// "exported <name> <presses>": the export folder holds the macro's file, whole and readable: its
// record's settings and the events of that many key presses.
void LandPlayer::doExported(const std::string&, const std::string& rest)
{
    const size_t space = rest.rfind(' ');
    ASSERT_NE(space, std::string::npos);
    const std::string path = bigExportFolder() + "/" + rest.substr(0, space) + ".json";
    QJsonParseError error {};
    const QJsonObject exported
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(path)), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << path << ": " << error.errorString().toStdString();
    const QJsonArray events = exported.value("Events").toArray();
    const QJsonArray wanted
        = QJsonDocument::fromJson(QByteArray::fromStdString(eventsText(std::stoi(rest.substr(space + 1)))))
              .object()
              .value("Events")
              .toArray();
    ASSERT_EQ(events.size(), wanted.size()) << path;
    for (int i = 0; i < events.size(); ++i)
        for (const char* field : { "EventType", "KeyName", "Timestamp" })
            EXPECT_EQ(events[i].toObject().value(field), wanted[i].toObject().value(field))
                << path << ": event " << i << " " << field;
    EXPECT_EQ(exported.value("LoopIterations").toInt(), 1) << path;
}

// "checked <window>:<path> <0|1>": the check box is unticked or ticked.
void LandPlayer::doChecked(const std::string&, const std::string& rest)
{
    const size_t space = rest.rfind(' ');
    ASSERT_NE(space, std::string::npos);
    EXPECT_EQ(probeAnswer("checked " + rest.substr(0, space), "checked"),
        rest.substr(space + 1) == "1" ? "true" : "false")
        << rest.substr(0, space);
}

// What the user sees, read from the screen itself: "told-on-screen <text>" the player window's
// toast telling it shows its text; "rows-on-screen" each row of the manager's list shows its name.
void LandPlayer::doOnScreen(const std::string& verb, const std::string& rest)
{
    if (verb == "rows-on-screen")
        return expectInkOnScreen("the rows' names", probeAnswer("row-boxes", "boxes"));
    ASSERT_NO_FATAL_FAILURE(expectTold(rest));
    expectInkOnScreen("the toast's text", probeAnswer("toast-box", "boxes"));
    ASSERT_TRUE(probe("toast-close"));
}

// Each text box ("<x> <y> <width> <height>|<colour>", ";" between two) shows ink in both of its
// halves on the screen: the text is drawn where it lies, from its start to its end.
void LandPlayer::expectInkOnScreen(const std::string& what, const std::string& boxes)
{
    ASSERT_FALSE(boxes.empty() || boxes[0] == '(') << what << ": " << boxes;
    struct Ink {
        QRect box, first, last;
        QColor colour;
    };
    std::vector<Ink> inks;
    for (const std::string& box : split(boxes, ';')) {
        const std::vector<std::string> parts = split(box, '|');
        const std::vector<std::string> place = split(parts.at(0), ' ');
        ASSERT_EQ(place.size(), 4u) << box;
        const QRect text(std::stoi(place[0]), std::stoi(place[1]), std::stoi(place[2]), std::stoi(place[3]));
        ASSERT_GT(text.width(), 0) << what << ": nothing drawn in " << box;
        // Halves, not narrower ends: a letter's side bearing can fill a narrow end.
        const int half = std::max(1, text.width() / 2);
        inks.push_back({ text, QRect(text.topLeft(), QSize(half, text.height())),
            QRect(QPoint(text.right() + 1 - half, text.top()), text.bottomRight()),
            QColor(QString::fromStdString(parts.at(1))) });
    }
    zqtest::ScreenFrames frames;
    ASSERT_TRUE(frames.ok());
    const bool drawn = frames.watch([&](const QImage& screen) {
        return std::all_of(inks.begin(), inks.end(), [&](const Ink& ink) {
            return inkPixels(screen, ink.box, ink.first, ink.colour) > 0
                && inkPixels(screen, ink.box, ink.last, ink.colour) > 0;
        });
    });
    if (!drawn) {
        // The screen as it was, for a look at what it showed instead.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        const std::string picture = std::string(ZQ_TESTS_DIR) + "/land-" + name + ".png";
        zqtest::grabScreen().save(QString::fromStdString(picture));
        ADD_FAILURE() << what << " not drawn on the screen at " << boxes << " (the screen: " << picture
                      << ")";
    }
}

std::string LandPlayer::controlsFolder() const
{
    return env_.dataDir() + "/Engine/UserData/InputMapper/UserFiles";
}

void LandPlayer::step(const std::string& line)
{
    using Step = void (LandPlayer::*)(const std::string& verb, const std::string& rest);
    static const std::map<std::string, Step> kSteps = {
        { "start", &LandPlayer::doProcess },
        { "stop", &LandPlayer::doProcess },
        { "kill", &LandPlayer::doProcess },
        { "readonly", &LandPlayer::doProcess },
        { "open", &LandPlayer::doProbe },
        { "close", &LandPlayer::doProbe },
        { "set", &LandPlayer::doProbe },
        { "delete", &LandPlayer::doProbe },
        { "unify", &LandPlayer::doProbe },
        { "import", &LandPlayer::doProbe },
        { "page", &LandPlayer::doProbe },
        { "toggle", &LandPlayer::doProbe },
        { "press", &LandPlayer::doProbe },
        { "click", &LandPlayer::doClick },
        { "click-if-shown", &LandPlayer::doClick },
        { "export", &LandPlayer::doExport },
        { "export-full", &LandPlayer::doExport },
        { "hold", &LandPlayer::doHold },
        { "hold-write", &LandPlayer::doHold },
        { "hold-save", &LandPlayer::doHold },
        { "editor", &LandPlayer::doProbe },
        { "editor-save", &LandPlayer::doProbe },
        { "pick", &LandPlayer::doProbe },
        { "controls", &LandPlayer::doControls },
        { "game", &LandPlayer::doControls },
        { "controls-readonly", &LandPlayer::doControls },
        { "played", &LandPlayer::doControls },
        { "controls-selected", &LandPlayer::doControls },
        { "taps", &LandPlayer::doControls },
        { "hold-scan", &LandPlayer::doHold },
        { "holding", &LandPlayer::doHold },
        { "held", &LandPlayer::doHold },
        { "record", &LandPlayer::doRecord },
        { "stoprec", &LandPlayer::doRecord },
        { "importfile", &LandPlayer::doImportFile },
        { "sibling", &LandPlayer::doSibling },
        { "sibling-rename", &LandPlayer::doSibling },
        { "sibling-startup", &LandPlayer::doSibling },
        { "rename", &LandPlayer::doRename },
        { "startup-agrees", &LandPlayer::doStartupAgrees },
        { "conf", &LandPlayer::doConf },
        { "conf-add", &LandPlayer::doConf },
        { "wait", &LandPlayer::doWait },
        { "guest-sent", &LandPlayer::doGuest },
        { "guest-answers", &LandPlayer::doGuest },
        { "guest-props", &LandPlayer::doGuest },
        { "idle", &LandPlayer::doIdle },
        { "agree", &LandPlayer::doIdle },
        { "rows", &LandPlayer::doRows },
        { "told", &LandPlayer::doTold },
        { "index-has", &LandPlayer::doIndexHas },
        { "index-lacks", &LandPlayer::doIndexHas },
        { "loops", &LandPlayer::doLoops },
        { "loops-or-told", &LandPlayer::doLoops },
        { "plain", &LandPlayer::doOneMacro },
        { "one", &LandPlayer::doOneMacro },
        { "no-temp", &LandPlayer::doNoTemp },
        { "window", &LandPlayer::doNoWindow },
        { "no-window", &LandPlayer::doNoWindow },
        { "hold-store", &LandPlayer::doHold },
        { "exported", &LandPlayer::doExported },
        { "checked", &LandPlayer::doChecked },
        { "told-on-screen", &LandPlayer::doOnScreen },
        { "rows-on-screen", &LandPlayer::doOnScreen },
    };
    SCOPED_TRACE(line);
    const std::string verb = line.substr(0, line.find(' '));
    const std::string rest = verb.size() < line.size() ? line.substr(verb.size() + 1) : "";
    const auto found = kSteps.find(verb);
    ASSERT_NE(found, kSteps.end()) << "no such step: " << line;
    (this->*found->second)(verb, rest);
}

void LandPlayer::doProcess(const std::string& verb, const std::string&)
{
    if (verb == "start")
        start();
    else if (verb == "stop")
        stop();
    else if (verb == "kill")
        kill();
    else
        makeReadOnly();
}

void LandPlayer::doRows(const std::string&, const std::string& rest)
{
    expectRows(rest);
}

void LandPlayer::doTold(const std::string&, const std::string& rest)
{
    expectTold(rest);
}

void LandPlayer::doLoops(const std::string& verb, const std::string& rest)
{
    expectLoops(split(rest, ' '), verb == "loops-or-told");
}

} // namespace e2e
