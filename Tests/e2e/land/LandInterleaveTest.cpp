// Two real players of one data folder, their users' actions interleaved by a seed: renames,
// deletes, imports, exports, unifies, Settings and Merge windows saved after the other player's
// action, plays, recordings, the controls editor's Save and its update of the controls from the
// cloud, the popup's scheme pick and the launcher's stop with the next start (whose first display
// of the game asks the cloud too); some actions of both players at one moment. The cloud is a
// local server whose answer each update chooses: a few built-in schemes, or so many that beside
// the user's schemes they pass the readers' limit. After every step, once both players are idle:
// no macro name twice, every record with its events file and no events file without its record,
// no merged macro running a missing macro, the user's schemes still in the controls file, each
// player's list and active controls equal to the files, every "done" the user was told true, and
// every change in the files or refused and told.
//
// A fixed set of seeds runs with the suite; the long run (tools/interleave) runs the disabled
// test with ZQ_INTERLEAVE_SEEDS (a first seed and a count, "7" or "7+50") and ZQ_INTERLEAVE_STEPS.
// A failure names its seed and its steps: the same seed makes the same steps.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "common/TestUtil.h"
#include "land/LandCloud.h"
#include "land/LandInstance.h"
#include "land/LandPlayer.h"

namespace
{

using e2e::LandCloudAnswer;
using e2e::LandInstance;

constexpr const char* kGame = "com.example.game";
constexpr int kCiSteps = 8;
// The long macro's key presses (10 ms apart): it plays across a window's step, and is stopped.
constexpr int kLongPresses = 3000;

// One user's action: the player (0 or 1) and its words.
struct Action {
    int who = 0;
    std::string words;
};

// A step: one action; two actions of both players back to back (one moment); or a window
// opened by one player ("settings"/"merge"), the other player's action, then the window's save.
struct Step {
    std::vector<Action> actions;
    std::string text() const
    {
        std::string line;
        for (const Action& action : actions)
            line += (line.empty() ? "" : " ; ") + std::string(action.who ? "B: " : "A: ") + action.words;
        return line;
    }
};

// The names the actions draw from: macros that are there at the start and names that are not.
// An import brings a name of its step (the same in both players at one moment): a name the list
// holds already asks the user for another one first.
const char* const kMacros[] = { "A", "B", "C", "M" };
const char* const kNewNames[] = { "A", "D", "E" };
const char* const kSchemes[] = { "First", "Second" };
// The most schemes the controls' readers take in one file.
constexpr size_t kMaxSchemes = 32;
// The built-in schemes a cloud answer brings: beside the two user schemes, a few, as many as the
// file takes, and one more.
const char* const kCloudSchemes[] = { "1", "3", "30", "31" };

template <size_t N> const char* draw(std::mt19937& rng, const char* const (&names)[N])
{
    return names[std::uniform_int_distribution<size_t>(0, N - 1)(rng)];
}

// An action that ends by itself; at one moment with the other player's, only the short ones.
std::string simpleAction(std::mt19937& rng, int step, int who, bool moment)
{
    const int kinds = moment ? 8 : 11;
    switch (std::uniform_int_distribution<int>(0, kinds - 1)(rng)) {
    case 0:
        return std::string("rename ") + draw(rng, kMacros) + " " + draw(rng, kNewNames);
    case 1:
        return std::string("delete ") + draw(rng, kMacros);
    case 2:
        // Each import brings key presses of its own: the imported macro is known by them.
        return "import I" + std::to_string(step) + " " + std::to_string(100 + step * 2 + who);
    case 3:
        return std::string("pick ") + draw(rng, kSchemes);
    case 4:
        return std::string("export ") + draw(rng, kMacros);
    case 5:
        return "unify M";
    case 6:
        return std::string("update-controls ") + draw(rng, kCloudSchemes);
    case 7:
        return "editor-save";
    case 8:
        return std::string("play ") + draw(rng, kMacros);
    case 9:
        return "record";
    default:
        return "restart";
    }
}

std::vector<Step> plan(uint32_t seed, int steps)
{
    std::mt19937 rng(seed);
    std::vector<Step> planned;
    for (int step = 0; step < steps; ++step) {
        const int who = std::uniform_int_distribution<int>(0, 1)(rng);
        Step next;
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0: {
            const std::string first = simpleAction(rng, step, who, true);
            std::string second = simpleAction(rng, step, 1 - who, true);
            // Both players' updates at one moment get the one answer the cloud gives then.
            if (first.rfind("update-controls ", 0) == 0 && second.rfind("update-controls ", 0) == 0)
                second = first;
            next.actions = { { who, first }, { 1 - who, second } };
            break;
        }
        case 1: {
            const bool settings = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
            const std::string open = settings
                ? std::string("settings ") + draw(rng, kMacros) + " " + std::to_string(10 + step)
                : std::string("merge ") + draw(rng, kMacros);
            next.actions = { { who, open }, { 1 - who, simpleAction(rng, step, 1 - who, false) },
                { who, settings ? "settings-save" : "merge-save" } };
            // Or with the long macro playing meanwhile (the list's reload put off until it ends),
            // stopped after the Save.
            if (std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
                next.actions.insert(next.actions.begin(), { who, "play L" });
                next.actions.push_back({ who, "stop-play" });
            }
            break;
        }
        default:
            next.actions = { { who, simpleAction(rng, step, who, false) } };
        }
        planned.push_back(next);
    }
    return planned;
}

struct Record {
    std::string name;
    int loops = 0;
    std::vector<std::string> runs;
};

std::vector<Record> readIndex(const std::string& folder)
{
    const QJsonDocument index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/MetaData.json")));
    std::vector<Record> records;
    for (const QJsonValue value : index.object().value("Macros").toArray()) {
        const QJsonObject object = value.toObject();
        Record record { object.value("Name").toString().toStdString(), object.value("LoopIterations").toInt(),
            {} };
        for (const QJsonValue merge : object.value("MergeConfigurations").toArray())
            for (const QJsonValue run : merge.toObject().value("MacrosToRun").toArray())
                record.runs.push_back(run.toString().toStdString());
        records.push_back(record);
    }
    return records;
}

const Record* findRecord(const std::vector<Record>& records, const std::string& name)
{
    const auto found
        = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.name == name; });
    return found == records.end() ? nullptr : &*found;
}

// The key presses a macro's events file holds (-1: no file).
int pressesOf(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name + ".json";
    if (!std::filesystem::exists(path))
        return -1;
    return static_cast<int>(e2e::occurrences(zqtest::readFile(path), "\"KeyDown\""));
}

// The package's controls file: its built-in and user schemes' names (sorted), the selected ones
// ("," between two) and the time of the cloud's answer it holds.
struct Controls {
    std::vector<std::string> builtIn;
    std::vector<std::string> user;
    std::string selected;
    std::string cloudTime;
};

Controls readControls(const std::string& file)
{
    const QJsonObject cfg
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(file))).object();
    Controls controls;
    controls.cloudTime
        = cfg.value("MetaData").toObject().value("CloudUpdateTimeUTC").toString().toStdString();
    for (const QJsonValue value : cfg.value("ControlSchemes").toArray()) {
        const QJsonObject scheme = value.toObject();
        const std::string name = scheme.value("Name").toString().toStdString();
        (scheme.value("BuiltIn").toBool() ? controls.builtIn : controls.user).push_back(name);
        if (scheme.value("Selected").toBool())
            controls.selected += (controls.selected.empty() ? "" : ",") + name;
    }
    std::sort(controls.builtIn.begin(), controls.builtIn.end());
    std::sort(controls.user.begin(), controls.user.end());
    return controls;
}

// What one action was meant to do and how it went, checked once the step settled.
struct Outcome {
    Action action;
    std::string verb;
    std::string name;
    std::string to;
    int presses = -1; // the acted-on macro's (or the import's) key presses when it began
    int loops = 0;
    bool existed = false;
    bool shown = true; // its window or button was there to press
    size_t toldFrom = 0;
    std::string folder;
    // An update of the controls, or a start (its app's first display asks the cloud): the cloud's
    // answer then, and the time of the answer the controls file held when it began.
    LandCloudAnswer answer;
    std::string cloudTime;
};

class InterleaveRun
{
public:
    ~InterleaveRun()
    {
        // What both players did, for a run that failed: the probes', the macro store's and the
        // game controls' lines.
        if (!testing::Test::HasFailure())
            return;
        std::istringstream log(env_.log());
        for (std::string line; std::getline(log, line);)
            if (line.find(" MNS ") != std::string::npos || line.find(" KMM ") != std::string::npos
                || line.find(" UI ") != std::string::npos)
                std::fprintf(stderr, "%s\n", line.c_str());
    }

    void setUp()
    {
        ASSERT_TRUE(display_.startDesktop(zqtest::Desktop::Plain));
        // The demo's configuration names the cloud; its first answer brings one built-in scheme.
        env_.setEnv("ZQ_CLOUD_URL", QString::fromStdString(cloud_.url()));
        cloud_.answer({ 0, 1 });
        ASSERT_TRUE(env_.prepareDemo());
        ASSERT_TRUE(env_.makeInstance("Pie64"));
        env_.showOn(display_);
        folder_ = e2e::landReadyDataFolder(env_);
        // Key presses apart: a macro is known by its events wherever its name goes.
        e2e::storeLandMacros(folder_,
            { { "A", 1, {}, 3 }, { "B", 1, {}, 5 }, { "C", 1, {}, 7 }, { "M", 1, { "A" }, 9 },
                { "L", 1, {}, kLongPresses } });
        env_.writeUserCfg(kGame,
            R"({"MetaData": {"ParserVersion": "17"}, "ControlSchemes": [)"
            R"({"Name": "First", "Selected": false, "Images": [], "GameControls": [{"Type": "Tap", "Key": "B", "X": 75, "Y": 25}]},)"
            R"({"Name": "Second", "Selected": true, "Images": [], "GameControls": [{"Type": "Tap", "Key": "B", "X": 25, "Y": 75}]}]})");
        players_[0] = std::make_unique<LandInstance>(env_, "Nougat64", 0);
        players_[1] = std::make_unique<LandInstance>(env_, "Pie64", 1000000);
        for (int who : { 0, 1 })
            ASSERT_NO_FATAL_FAILURE(startPlayer(who));
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    void run(const std::vector<Step>& steps)
    {
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i].text());
            // A check that failed leaves the files as they are: the steps go on, checked again.
            ASSERT_NO_FATAL_FAILURE(doStep(steps[i], static_cast<int>(i)));
        }
    }

private:
    // Player A shows on the desktop, where its game is clicked; B runs offscreen, so that no
    // window of one covers the other's.
    void startPlayer(int who)
    {
        ASSERT_NO_FATAL_FAILURE(players_[who]->start(who == 0));
        ASSERT_NO_FATAL_FAILURE(players_[who]->showGame(kGame));
        ASSERT_TRUE(players_[who]->probe("open"));
    }

    void doStep(const Step& step, int index)
    {
        std::vector<Outcome> outcomes;
        outcomes.reserve(step.actions.size());
        if (step.actions.size() == 2) {
            // At one moment: both taken before either's work ends.
            for (const Action& action : step.actions)
                outcomes.push_back(begin(action, index));
            for (Outcome& outcome : outcomes)
                ASSERT_NO_FATAL_FAILURE(act(outcome));
            for (Outcome& outcome : outcomes)
                ASSERT_NO_FATAL_FAILURE(finish(outcome));
        } else {
            // A window opens, the other player's action lands and is heard (put off by a playing
            // player), then the window saves.
            Outcome* window = nullptr;
            for (const Action& action : step.actions) {
                if (action.words == "settings-save" || action.words == "merge-save") {
                    ASSERT_NO_FATAL_FAILURE(save(*window));
                    continue;
                }
                if (action.words == "stop-play") {
                    players_[action.who]->probeNow("press main:topbarMacroStop");
                    continue;
                }
                outcomes.push_back(begin(action, index));
                ASSERT_NO_FATAL_FAILURE(act(outcomes.back()));
                ASSERT_NO_FATAL_FAILURE(finish(outcomes.back()));
                if (outcomes.back().verb == "settings" || outcomes.back().verb == "merge")
                    window = &outcomes.back();
                else if (window && action.who != window->action.who)
                    ASSERT_NO_FATAL_FAILURE(heard(*window));
            }
        }
        ASSERT_NO_FATAL_FAILURE(settle());
        expectFilesWhole();
        expectUserSchemesKept();
        for (const Outcome& outcome : outcomes)
            expectLanded(outcome, outcomes);
        // The next action opens the manager anew, as a user does: no toast of before stands in it
        // (one toast like the last one tells too).
        for (auto& p : players_)
            if (p->running())
                ASSERT_TRUE(p->probe("close manager"));
    }

    // The other player's action is over and the window's player heard of it: both settled, or,
    // while the window's player plays (its reload put off), the other idle.
    void heard(const Outcome& window)
    {
        LandInstance& owner = *players_[window.action.who];
        if (owner.idle())
            return settle();
        for (auto& p : players_)
            if (p.get() != &owner && p->running())
                ASSERT_NO_FATAL_FAILURE(p->waitIdle());
    }

    Outcome begin(const Action& action, int index)
    {
        Outcome outcome;
        outcome.action = action;
        std::istringstream words(action.words);
        words >> outcome.verb >> outcome.name >> outcome.to;
        const std::vector<Record> records = readIndex(folder_);
        outcome.existed = findRecord(records, outcome.name) != nullptr;
        outcome.presses = pressesOf(folder_, outcome.name);
        if (outcome.verb == "import")
            outcome.presses = std::stoi(outcome.to);
        if (outcome.verb == "settings")
            outcome.loops = std::stoi(outcome.to);
        if (outcome.verb == "export")
            outcome.folder
                = env_.dataDir() + "/exports/" + std::to_string(index) + "-" + std::to_string(action.who);
        // An update's answer is new in its step (its word says how many schemes it brings); a start
        // gets the last one.
        if (outcome.verb == "update-controls")
            cloud_.answer({ index + 1, std::stoi(outcome.name) });
        outcome.answer = cloud_.current();
        outcome.cloudTime = readControls(controlsFile()).cloudTime;
        outcome.toldFrom = players_[action.who]->mark();
        return outcome;
    }

    // Issues the action; it is done once the player took it (its probe's answer, or the line of
    // its start), not once its work ended.
    void act(Outcome& o)
    {
        LandInstance& p = *players_[o.action.who];
        if (o.verb == "restart") {
            ASSERT_NO_FATAL_FAILURE(p.stop());
            ASSERT_NO_FATAL_FAILURE(startPlayer(o.action.who));
            // What the new run told from its start: its answer from the cloud may come first.
            o.toldFrom = 0;
            return;
        }
        ASSERT_TRUE(p.probe("open"));
        if (o.verb == "rename") {
            const int row = rowOf(p, o.name);
            o.shown = row >= 0;
            if (o.shown)
                ASSERT_TRUE(p.probe("rename-typed " + std::to_string(row) + " " + o.to));
        } else if (o.verb == "delete" || o.verb == "unify") {
            ASSERT_TRUE(p.probe(o.verb + " " + o.name));
        } else if (o.verb == "import") {
            const std::string file = env_.dataDir() + "/to-import/" + o.name + ".json";
            zqtest::writeFile(file, e2e::landImportText(o.presses));
            ASSERT_TRUE(p.probe("import " + file));
        } else if (o.verb == "export") {
            std::filesystem::create_directories(o.folder);
            ASSERT_TRUE(p.probe("export " + o.folder + " " + o.name));
        } else if (o.verb == "pick") {
            const size_t before = p.count("kmmPopup: a choice's store ended");
            ASSERT_TRUE(p.probe("pick " + o.name));
            ASSERT_NO_FATAL_FAILURE(p.waitFor("kmmPopup: a choice's store ended", before + 1));
        } else if (o.verb == "editor-save") {
            ASSERT_TRUE(p.probe("editor"));
            ASSERT_TRUE(p.probe("editor-save"));
        } else if (o.verb == "update-controls") {
            // The editor's "Update controls", confirmed in its question.
            ASSERT_TRUE(p.probe("editor"));
            ASSERT_TRUE(p.probe("press editor:updateControlsButton"));
            ASSERT_TRUE(p.probe("press editor:dialogButton0"));
        } else if (o.verb == "play") {
            o.shown = p.probeNow("press manager:macroRow_" + o.name + "/macroPlayButton");
        } else if (o.verb == "record") {
            ASSERT_NO_FATAL_FAILURE(record(o));
        } else if (o.verb == "settings") {
            o.shown = p.probeNow("press manager:macroRow_" + o.name + "/macroSettingsButton");
            if (o.shown)
                ASSERT_TRUE(p.probe("set child:macroCountField " + o.to));
        } else if (o.verb == "merge") {
            // A merged macro made of the macro where the list shows it.
            o.shown = rowOf(p, o.name) >= 0;
            if (o.shown) {
                ASSERT_TRUE(p.probe("press manager:macroMergeButton"));
                ASSERT_TRUE(p.probe("press child:mergeAdd_" + o.name));
            }
        } else {
            FAIL() << "no such action: " << o.action.words;
        }
    }

    // The end of an action the editor runs: once its work ended, the user closes the editor.
    void finish(const Outcome& o)
    {
        if (o.verb != "editor-save" && o.verb != "update-controls")
            return;
        LandInstance& p = *players_[o.action.who];
        ASSERT_TRUE(p.probe("editor-idle"));
        ASSERT_TRUE(p.probe("close editor"));
    }

    // A recording started in the manager, one click on the game where it shows, then stopped.
    void record(Outcome& o)
    {
        LandInstance& p = *players_[o.action.who];
        const size_t before = p.count("mnsStartRecording: ");
        o.shown = p.probeNow("press manager:macroRecordButton");
        if (!o.shown)
            return;
        ASSERT_NO_FATAL_FAILURE(p.waitFor("mnsStartRecording: ", before + 1));
        const std::string own = p.ownLog();
        if (own.compare(own.rfind("mnsStartRecording: "), 28, "mnsStartRecording: recording") != 0)
            return; // refused: the recorder is busy (a playback runs)
        if (o.action.who == 0) {
            const QString input = p.inputWindow();
            ASSERT_FALSE(input.isEmpty());
            e2e::xdotool({ "mousemove", "--window", input, "120", "200" });
            e2e::xdotool({ "click", "1" });
        }
        ASSERT_TRUE(p.probeNow("press main:topbarMacroStop"));
    }

    // The window's save: pressed where the window still shows (a window gone before its Save
    // must have told why).
    void save(Outcome& o)
    {
        if (!o.shown)
            return;
        LandInstance& p = *players_[o.action.who];
        const std::string button
            = o.verb == "settings" ? "child:macroSettingsSaveButton" : "child:mergeButton";
        o.shown = p.probeNow("press " + button);
        if (!o.shown) {
            const std::string where = p.answer("where-now " + button, "at");
            EXPECT_NE(p.toldSince(o.toldFrom), "")
                << o.action.words << ": " << (where == "none" ? "the window went" : "its Save was disabled")
                << " before the Save and the user was not told";
        }
        // A Save refused leaves its window open: it goes, as the user closes it.
        ASSERT_TRUE(p.probe("close child"));
    }

    // The row of the name in the player's list (its order, as the user finds it); -1: none.
    static int rowOf(LandInstance& p, const std::string& name)
    {
        // A row is "<name> <loops> <speed>[ merged]": the name is all before the loops.
        const QRegularExpression row(
            "^" + QRegularExpression::escape(QString::fromStdString(name)) + R"( \d+ [\d.]+( merged)?$)");
        const QStringList rows = QString::fromStdString(p.answer("rows", "rows")).split('|');
        for (int at = 0; at < rows.size(); ++at)
            if (row.match(rows[at]).hasMatch())
                return at;
        return -1;
    }

    // Both players idle, each running one's list equal to the index and its active controls to
    // the controls file: what it was told of has reached it.
    void settle()
    {
        for (auto& p : players_)
            if (p->running())
                ASSERT_NO_FATAL_FAILURE(p->waitIdle());
        std::string why;
        const bool agreed = env_.waitUntilLog([&](const std::string&) {
            why.clear();
            for (auto& p : players_)
                if (why.empty() && p->running())
                    why = disagreement(*p);
            return why.empty();
        });
        ASSERT_TRUE(agreed) << why << "\nindex:\n"
                            << zqtest::readFile(folder_ + "/MetaData.json") << "\ncontrols:\n"
                            << zqtest::readFile(controlsFile());
    }

    std::string disagreement(LandInstance& p)
    {
        if (!p.idle())
            return p.instance() + " still works";
        std::string file;
        for (const std::string& row : e2e::landIndexRows(folder_))
            file += (file.empty() ? "" : "|") + row;
        const std::string rows = p.rows();
        if (rows != file)
            return p.instance() + " lists " + rows + ", the index holds " + file;
        const std::string active = p.schemes();
        const std::string selected = active.substr(0, active.find('|'));
        const Controls controls = readControls(controlsFile());
        if (selected != controls.selected)
            return p.instance() + " plays the scheme " + selected + ", the controls file selects "
                + controls.selected + " (" + active + ")";
        std::vector<std::string> schemes = controls.builtIn;
        schemes.insert(schemes.end(), controls.user.begin(), controls.user.end());
        std::sort(schemes.begin(), schemes.end());
        if (sortedList(active.substr(active.find('|') + 1)) != schemes)
            return p.instance() + " plays the schemes " + active + ", the controls file holds others";
        return "";
    }

    // The names of a list ("," between two), sorted.
    static std::vector<std::string> sortedList(const std::string& listed)
    {
        std::vector<std::string> names;
        std::istringstream items(listed);
        for (std::string name; std::getline(items, name, ',');)
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string controlsFile() const
    {
        return env_.dataDir() + "/Engine/UserData/InputMapper/UserFiles/" + kGame + ".cfg";
    }

    // The user's schemes are never lost: no action of the steps deletes one, and a cloud's answer
    // merges beside them.
    void expectUserSchemesKept()
    {
        const std::vector<std::string> kept(std::begin(kSchemes), std::end(kSchemes));
        EXPECT_EQ(readControls(controlsFile()).user, kept) << "the user's schemes changed:\n"
                                                           << zqtest::readFile(controlsFile());
    }

    // A cloud answer that fits beside the user's schemes is in the controls file, and an update
    // the user asked for told so; one past the readers' limit is not, and the user was told the
    // limit (a start's refusal in the player window, once its probe saw the toast).
    void expectCloudAnswer(const Outcome& o, const std::string& told)
    {
        const Controls controls = readControls(controlsFile());
        const std::string limit = "at most " + std::to_string(kMaxSchemes) + " control schemes";
        if (controls.user.size() + static_cast<size_t>(o.answer.schemes) <= kMaxSchemes) {
            EXPECT_EQ(controls.builtIn, o.answer.names())
                << "the cloud's answer is not in the controls file:\n"
                << zqtest::readFile(controlsFile());
            EXPECT_EQ(controls.cloudTime, o.answer.time());
            if (o.verb == "update-controls")
                EXPECT_NE(told.find("editor: CFG has been updated"), std::string::npos)
                    << "the update landed and was not told";
            return;
        }
        EXPECT_NE(controls.builtIn, o.answer.names()) << "an answer past the limit is in the controls file";
        EXPECT_EQ(told.find("CFG has been updated"), std::string::npos) << "a refused update was told done";
        const LandInstance& p = *players_[o.action.who];
        EXPECT_TRUE(env_.waitUntilLog([&](const std::string&) {
            return p.toldSince(o.toldFrom).find(limit) != std::string::npos;
        })) << "an answer past the limit was not refused with the limit named:\n"
            << p.toldSince(o.toldFrom);
    }

    // No name twice, each record with its events file and no events file without a record, no
    // merged macro running a missing macro.
    void expectFilesWhole()
    {
        const std::vector<Record> records = readIndex(folder_);
        std::vector<std::string> names;
        for (const Record& record : records)
            names.push_back(record.name);
        std::sort(names.begin(), names.end());
        EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end())
            << "a macro name twice in the index:\n"
            << zqtest::readFile(folder_ + "/MetaData.json");
        EXPECT_EQ(e2e::landFolderFiles(folder_), e2e::landEventsFilesOf(names))
            << "the events files and the index's records differ:\n"
            << zqtest::readFile(folder_ + "/MetaData.json");
        for (const Record& record : records)
            for (const std::string& run : record.runs)
                EXPECT_NE(findRecord(records, run), nullptr)
                    << record.name << " runs " << run << ", which is gone:\n"
                    << zqtest::readFile(folder_ + "/MetaData.json");
    }

    // Whether another action of the step touched the name (made, renamed or deleted it).
    static bool touched(const std::vector<Outcome>& step, const Outcome& self, const std::string& name)
    {
        return std::any_of(step.begin(), step.end(), [&](const Outcome& o) {
            return &o != &self && (o.name == name || o.to == name || o.verb == "restart");
        });
    }

    // What the user was told of this action is true, and its change is in the files unless it
    // was refused and told.
    void expectLanded(const Outcome& o, const std::vector<Outcome>& step)
    {
        const LandInstance& p = *players_[o.action.who];
        const std::string told = p.toldSince(o.toldFrom);
        const std::vector<Record> records = readIndex(folder_);
        const std::string index = zqtest::readFile(folder_ + "/MetaData.json");
        SCOPED_TRACE(o.action.words + (told.empty() ? " (nothing told)" : " told:\n" + told));
        if (o.verb == "update-controls" || (o.verb == "restart" && o.answer.time() > o.cloudTime)) {
            expectCloudAnswer(o, told);
        } else if (o.verb == "import") {
            // Told imported: a record holds the import's presses; else it was refused and told.
            bool landed = false;
            for (const Record& record : records)
                landed = landed || pressesOf(folder_, record.name) == o.presses;
            if (told.find("imported successfully") != std::string::npos)
                EXPECT_TRUE(landed) << "told imported, but no macro holds its events:\n" << index;
            else if (!landed)
                EXPECT_FALSE(told.empty()) << "the import neither landed nor was told:\n" << index;
        } else if (o.verb == "export") {
            const bool written = std::filesystem::exists(o.folder + "/" + o.name + ".json");
            if (told.find("exported successfully") != std::string::npos)
                EXPECT_TRUE(written) << "told exported, but no file in " << o.folder;
            else if (o.existed && !touched(step, o, o.name))
                EXPECT_FALSE(told.empty()) << "the export of a macro that is there was not told";
        } else if (o.verb == "rename" && o.shown && told.empty() && o.name != o.to) {
            // Two renames to one name at one moment: one of them is refused and told.
            const bool rival = std::any_of(step.begin(), step.end(), [&](const Outcome& other) {
                return &other != &o && other.verb == "rename" && other.to == o.to && other.name != o.name
                    && other.shown && players_[other.action.who]->toldSince(other.toldFrom).empty();
            });
            EXPECT_FALSE(rival && o.action.who == 0) << "both renames to " << o.to << " were taken untold:\n"
                                                     << index;
            if (!touched(step, o, o.to) && !touched(step, o, o.name)) {
                EXPECT_NE(findRecord(records, o.to), nullptr) << "the rename is not in the index:\n" << index;
                EXPECT_EQ(pressesOf(folder_, o.to), o.presses) << o.to << " holds another macro's events";
            }
        } else if (o.verb == "delete" && o.existed && told.empty() && !touched(step, o, o.name)) {
            EXPECT_EQ(findRecord(records, o.name), nullptr) << "the delete is not in the index:\n" << index;
        } else if (o.verb == "unify" && o.existed && told.empty() && !touched(step, o, o.name)) {
            const Record* record = findRecord(records, o.name);
            EXPECT_TRUE(!record || record->runs.empty()) << "the unify is not in the index:\n" << index;
        } else if (o.verb == "settings" && o.shown && told.empty()) {
            // The Save landed on the macro it was opened on, wherever its name went (its events
            // are its own unless the other action changed them).
            const bool changed = touched(step, o, o.name);
            bool landed = false;
            for (const Record& record : records)
                landed = landed
                    || (record.loops == o.loops && (changed || pressesOf(folder_, record.name) == o.presses));
            EXPECT_TRUE(landed) << "the Settings window's Save is not in the index and was not told:\n"
                                << index;
        }
    }

    // It answers until both players stopped.
    e2e::LandCloud cloud_;
    zqtest::Xvfb display_;
    e2e::PlayerEnv env_;
    std::string folder_;
    std::unique_ptr<LandInstance> players_[2];
};

std::string planText(uint32_t seed, const std::vector<Step>& steps)
{
    std::string text = "seed " + std::to_string(seed) + ", steps:\n";
    for (size_t i = 0; i < steps.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + steps[i].text() + "\n";
    return text;
}

void runSeed(uint32_t seed, int steps)
{
    const std::vector<Step> planned = plan(seed, steps);
    SCOPED_TRACE(planText(seed, planned));
    InterleaveRun run;
    ASSERT_NO_FATAL_FAILURE(run.setUp());
    run.run(planned);
}

class Interleave : public testing::TestWithParam<uint32_t>
{
};

TEST_P(Interleave, BothPlayersAgreeWithTheFilesAfterEveryStep)
{
    runSeed(GetParam(), kCiSteps);
}

// The suite's seeds: fixed, never chosen to pass (a seed that fails names a fault to mend).
INSTANTIATE_TEST_SUITE_P(Seed, Interleave, testing::Values(1u, 2u, 3u, 4u),
    [](const testing::TestParamInfo<uint32_t>& info) { return std::to_string(info.param); });

// The long run (tools/interleave): ZQ_INTERLEAVE_SEEDS "<first>[+<count>]", ZQ_INTERLEAVE_STEPS.
TEST(InterleaveLong, DISABLED_ManySeeds)
{
    const std::string seeds = qEnvironmentVariable("ZQ_INTERLEAVE_SEEDS", "1").toStdString();
    const int steps = qEnvironmentVariableIntValue("ZQ_INTERLEAVE_STEPS") > 0
        ? qEnvironmentVariableIntValue("ZQ_INTERLEAVE_STEPS")
        : 40;
    const uint32_t first = static_cast<uint32_t>(std::stoul(seeds));
    const size_t plus = seeds.find('+');
    const uint32_t count
        = plus == std::string::npos ? 1 : static_cast<uint32_t>(std::stoul(seeds.substr(plus + 1)));
    for (uint32_t seed = first; seed < first + count && !HasFailure(); ++seed) {
        std::fprintf(stderr, "interleave: seed %u, %d steps\n", seed, steps);
        runSeed(seed, steps);
        if (HasFailure())
            std::fprintf(stderr,
                "interleave: FAILED at seed %u (replay: tools/interleave --seed %u --seeds 1 --steps %d)\n",
                seed, seed, steps);
    }
}

} // namespace
