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
// Every action of a step is checked against what the user was told: a change told done is in the
// files, a change not in the files was refused and the user was told that refusal (the one that
// fits the step), and a Settings or Merge window's Save lands on the macro it was opened on,
// known by its events, whatever name it has by then.
//
// A seed's steps take every form of step first (each action alone, two at one moment, each
// window across each change of its macro by the other player), from a place the seed and the
// length choose, then random ones; the steps name macros that are there, as the earlier steps
// leave them, now and then one that is not. A fixed set of seeds runs with the suite, which
// together take every form; the long run (tools/interleave) runs the disabled test with
// ZQ_INTERLEAVE_SEEDS (a first seed and a count, "7" or "7+50") and ZQ_INTERLEAVE_STEPS. A
// failure names its seed and its steps: the same seed and length make the same steps.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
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
constexpr int kCiSteps = 6;
// The long macro's key presses (10 ms apart): it plays across a window's step, and is stopped.
constexpr int kLongPresses = 3000;

// One user's action: the player (0 or 1) and its words.
struct Action {
    int who = 0;
    std::string words;
};

// A step: one action; two actions of both players back to back (one moment); or a window
// opened by one player ("settings", "merge", "merge-edit"), the other player's actions, then the
// window's save.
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

// The schemes of the game's controls.
const char* const kSchemes[] = { "First", "Second" };
// The most schemes the controls' readers take in one file.
constexpr size_t kMaxSchemes = 32;
// The built-in schemes a cloud answer brings: beside the two user schemes, a few, as many as the
// file takes, and one more.
const char* const kCloudSchemes[] = { "1", "3", "30", "31" };

// The actions that end by themselves; at one moment with the other player's, only the first
// kMomentKinds (the short ones).
const char* const kKinds[] = { "rename", "delete", "import", "pick", "export", "unify", "update-controls",
    "editor-save", "play", "record", "restart" };
constexpr int kMomentKinds = 8;

// How a window step's other player changes the window's macro X meanwhile: renames it away,
// deletes it, renames it away and another macro onto its name, or deletes it and renames another
// onto its name; or any action of its own.
enum class Across { renameAway, remove, renameOnto, removeOnto, any };

// A form of step: one action of a kind, two at one moment, or a window across the other
// player's action (with the long macro playing meanwhile, when playing).
struct Form {
    enum Shape { single, moment, window } shape = single;
    const char* kind = ""; // single: the action; window: "settings", "merge" or "merge-edit"
    Across across = Across::any;
    bool playing = false;
};

// Every form once: every action alone, two at one moment, and each window across each change of
// its macro, with the long macro playing meanwhile (its player hears of the change only once the
// playback ends) and without. A seed's plan takes them first (from a place its seed and length
// choose), then random steps.
std::vector<Form> everyForm()
{
    std::vector<Form> forms;
    for (const char* kind : kKinds)
        forms.push_back({ Form::single, kind });
    forms.push_back({ Form::moment });
    for (const Across across : { Across::renameAway, Across::remove, Across::renameOnto, Across::removeOnto })
        for (const bool playing : { false, true })
            forms.push_back({ Form::window, "settings", across, playing });
    for (const Across across : { Across::renameAway, Across::remove, Across::renameOnto })
        for (const bool playing : { false, true })
            forms.push_back({ Form::window, "merge-edit", across, playing });
    forms.push_back({ Form::window, "merge", Across::remove });
    return forms;
}

// Makes a seed's steps. It keeps the names the files will hold if every action lands, so that
// actions keep naming macros that are there (a deleted or renamed macro's name is taken out and a
// new name comes in), with now and then one that is not.
class Planner
{
public:
    explicit Planner(uint32_t seed)
        : rng_(seed)
        , plain_ { "A", "B", "C", "D", "E" }
        , merged_ { "M", "N" }
    {
    }

    std::vector<Step> plan(uint32_t seed, int steps)
    {
        const std::vector<Form> forms = everyForm();
        const size_t first = (static_cast<size_t>(seed - 1) * steps) % forms.size();
        std::vector<Step> planned;
        for (int step = 0; step < steps; ++step) {
            step_ = step;
            planned.push_back(static_cast<size_t>(step) < forms.size()
                    ? make(forms[(first + step) % forms.size()])
                    : make(randomForm()));
        }
        return planned;
    }

private:
    int draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <typename T> const T& pickFrom(const std::vector<T>& from)
    {
        return from[draw(int(from.size()))];
    }

    Form randomForm()
    {
        // The macros deleted are made up for: an import brings a new one.
        if (plain_.size() < 3)
            return { Form::single, "import" };
        switch (draw(4)) {
        case 0:
            return { Form::moment };
        case 1: {
            static const char* const windows[] = { "settings", "merge", "merge-edit" };
            const Across across = static_cast<Across>(draw(5));
            return { Form::window, windows[draw(3)], across, draw(2) == 0 };
        }
        default:
            return { Form::single, kKinds[draw(int(std::size(kKinds)))] };
        }
    }

    Step make(const Form& form)
    {
        const int who = draw(2);
        Step step;
        if (form.shape == Form::single) {
            step.actions = { { who, action(form.kind, who) } };
        } else if (form.shape == Form::moment) {
            const std::string first = action(kKinds[draw(kMomentKinds)], who);
            std::string second = action(kKinds[draw(kMomentKinds)], 1 - who);
            // Both players' updates at one moment get the one answer the cloud gives then; two
            // renames at one moment now and then give one name.
            if (first.rfind("update-controls ", 0) == 0 && second.rfind("update-controls ", 0) == 0)
                second = first;
            if (first.rfind("rename ", 0) == 0 && second.rfind("rename ", 0) == 0 && draw(2) == 0)
                second = second.substr(0, second.rfind(' ')) + first.substr(first.rfind(' '));
            step.actions = { { who, first }, { 1 - who, second } };
        } else {
            step.actions = window(form, who);
        }
        for (const Action& action : step.actions)
            follow(action.words);
        return step;
    }

    // A window's step: opened on a macro, the other player's actions, the save.
    std::vector<Action> window(const Form& form, int who)
    {
        const std::string kind = form.kind;
        const bool onMerged = kind == "merge-edit";
        const std::string macro = onMerged ? mergedMacro() : plainMacro();
        std::string open;
        if (kind == "settings")
            open = "settings " + macro + " " + std::to_string(10 + step_);
        else if (kind == "merge")
            open = "merge " + macro;
        else
            open = "merge-edit " + macro + " " + stepToAdd();
        std::vector<Action> actions = { { who, open } };
        const int other = 1 - who;
        const std::string away = "rename " + macro + " " + freshName(other);
        switch (form.across) {
        case Across::renameAway:
            actions.push_back({ other, away });
            break;
        case Across::remove:
            actions.push_back({ other, "delete " + macro });
            break;
        case Across::renameOnto:
        case Across::removeOnto: {
            actions.push_back({ other, form.across == Across::removeOnto ? "delete " + macro : away });
            // Another macro of the same kind takes its name.
            const std::string onto = onMerged ? mergedMacro(macro) : plainMacro(macro);
            if (onto != macro)
                actions.push_back({ other, "rename " + onto + " " + macro });
            break;
        }
        case Across::any:
            actions.push_back({ other, action(kKinds[draw(int(std::size(kKinds)))], other) });
            break;
        }
        actions.push_back({ who, kind == "settings" ? "settings-save" : "merge-save" });
        // Or with the long macro playing meanwhile (the list's reload put off until it ends),
        // stopped after the Save.
        if (form.playing) {
            actions.insert(actions.begin(), { who, "play L" });
            actions.push_back({ who, "stop-play" });
        }
        return actions;
    }

    std::string action(const std::string& kind, int who)
    {
        if (kind == "rename")
            return "rename " + anyMacro() + " " + (draw(6) == 0 ? anyMacro() : freshName(who));
        if (kind == "delete" || kind == "export" || kind == "play")
            return kind + " " + anyMacro();
        // Each import brings a name and key presses of its own: the imported macro is known by
        // them (at one moment both players import one name: one of them is asked for another).
        if (kind == "import")
            return "import I" + std::to_string(step_) + " " + std::to_string(100 + step_ * 2 + who);
        if (kind == "pick")
            return "pick " + std::string(kSchemes[draw(2)]);
        if (kind == "unify")
            return "unify " + mergedMacro();
        if (kind == "update-controls")
            return "update-controls " + std::string(kCloudSchemes[draw(int(std::size(kCloudSchemes)))]);
        return kind;
    }

    // Mostly a macro that will be there, now and then one that is gone or never was.
    std::string anyMacro()
    {
        std::vector<std::string> there = plain_;
        there.insert(there.end(), merged_.begin(), merged_.end());
        if (there.empty() || draw(8) == 0)
            return gone_.empty() || draw(2) == 0 ? "Z" : pickFrom(gone_);
        return pickFrom(there);
    }
    std::string plainMacro(const std::string& besides = "") { return kindOf(plain_, besides, "A"); }
    std::string mergedMacro(const std::string& besides = "") { return kindOf(merged_, besides, "M"); }
    std::string kindOf(const std::vector<std::string>& names, const std::string& besides, const char* none)
    {
        std::vector<std::string> from;
        for (const std::string& name : names)
            if (name != besides)
                from.push_back(name);
        return from.empty() ? (besides.empty() ? none : besides) : pickFrom(from);
    }
    // A plain macro no merged macro of the start runs: a step added to the wrong merged macro
    // shows.
    std::string stepToAdd()
    {
        std::vector<std::string> from;
        for (const std::string& name : plain_)
            if (name != "A" && name != "B")
                from.push_back(name);
        return from.empty() ? plainMacro() : pickFrom(from);
    }
    std::string freshName(int who) { return "R" + std::to_string(step_) + (who ? "b" : "a"); }

    // The names as the files will hold them once the action landed.
    void follow(const std::string& words)
    {
        std::istringstream in(words);
        std::string verb, name, to;
        in >> verb >> name >> to;
        if (verb == "rename" && !holds(to) && holds(name)) {
            rename(plain_, name, to);
            rename(merged_, name, to);
            gone_.push_back(name);
        } else if (verb == "delete" && holds(name)) {
            std::erase(plain_, name);
            std::erase(merged_, name);
            gone_.push_back(name);
        } else if (verb == "import" && !holds(name)) {
            plain_.push_back(name);
        } else if (verb == "unify" && std::count(merged_.begin(), merged_.end(), name)) {
            std::erase(merged_, name);
            plain_.push_back(name);
        }
    }
    bool holds(const std::string& name) const
    {
        return std::count(plain_.begin(), plain_.end(), name)
            + std::count(merged_.begin(), merged_.end(), name);
    }
    static void rename(std::vector<std::string>& names, const std::string& from, const std::string& to)
    {
        std::replace(names.begin(), names.end(), from, to);
    }

    std::mt19937 rng_;
    int step_ = 0;
    std::vector<std::string> plain_;
    std::vector<std::string> merged_;
    std::vector<std::string> gone_;
};

std::vector<Step> plan(uint32_t seed, int steps)
{
    return Planner(seed).plan(seed, steps);
}

struct Record {
    std::string name;
    int loops = 0;
    std::vector<std::string> runs;
    int presses = -1; // the key presses its events file holds (-1: no file)
};

int pressesOf(const std::string& folder, const std::string& name);

std::vector<Record> readIndex(const std::string& folder)
{
    const QJsonDocument index
        = QJsonDocument::fromJson(QByteArray::fromStdString(zqtest::readFile(folder + "/MetaData.json")));
    std::vector<Record> records;
    for (const QJsonValue value : index.object().value("Macros").toArray()) {
        const QJsonObject object = value.toObject();
        Record record { object.value("Name").toString().toStdString(), object.value("LoopIterations").toInt(),
            {}, -1 };
        record.presses = pressesOf(folder, record.name);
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

// What the user is told of a refusal, by its kind: a part of each text the player shows for it.
// The one place these texts are named: a kind whose words change is changed here.
enum class Refusal {
    changedElsewhere, // the macro or the macros changed (or went) in the other instance meanwhile
    nameTaken,
    nothingDone, // no such macro (or not of the form the action wants) to act on
    notDeleted, // a merged macro runs it and cannot become a plain macro
    importFailed,
    exportFailed,
    nothingRecorded,
    recordingNotSaved,
    controlsChanged, // the game controls changed while the editor held them
    controlsNotSaved,
};
struct RefusalText {
    Refusal kind;
    const char* text;
};
const RefusalText kRefusalTexts[] = {
    { Refusal::changedElsewhere, "the macros were changed in another instance" },
    // A Settings or Merge window's Save, a unify or a delete whose macro went there meanwhile.
    { Refusal::changedElsewhere, "was changed or deleted in another instance" },
    { Refusal::nameTaken, "A macro with same name already exists" },
    { Refusal::nothingDone, "No operation was performed" },
    { Refusal::notDeleted, "The macro was not deleted" },
    { Refusal::importFailed, "could not be imported" },
    { Refusal::importFailed, "Cannot import macro file" },
    { Refusal::exportFailed, "Macros could not be exported" },
    { Refusal::nothingRecorded, "No operation was performed" },
    { Refusal::recordingNotSaved, "The recording could not be saved" },
    { Refusal::controlsChanged, "The game controls were changed while you edited them" },
    { Refusal::controlsNotSaved, "Your changes could not be saved" },
};

// Whether what the user was told holds a refusal of one of kinds; *any whether it holds a refusal
// of any kind.
bool toldRefusal(const std::string& told, const std::vector<Refusal>& kinds, bool* any = nullptr)
{
    bool fits = false;
    if (any)
        *any = false;
    for (const RefusalText& refusal : kRefusalTexts) {
        if (told.find(refusal.text) == std::string::npos)
            continue;
        if (any)
            *any = true;
        fits = fits || std::find(kinds.begin(), kinds.end(), refusal.kind) != kinds.end();
    }
    return fits;
}

// The words that tell an action done, by its verb.
const std::map<std::string, std::string> kDoneTexts = {
    { "import", "imported successfully" },
    { "export", "exported successfully" },
    { "unify", "Macro unified successfully" },
    { "editor-save", "Changes saved" },
};

// What one action was meant to do and how it went, checked once the step settled.
struct Outcome {
    Action action;
    std::string verb;
    std::string name;
    std::string to;
    int presses = -1; // the acted-on macro's (or the import's, or a unify's runs') key presses
    int loops = 0;
    bool existed = false;
    bool shown = true; // its window or button was there to press
    size_t toldFrom = 0;
    std::string folder;
    std::vector<Record> before; // the index when it began
    Controls controls; // the controls file when it began
    bool saved = false; // a window's Save was pressed
    size_t toldTo = std::string::npos; // where the player's next action of the step began
    // An update of the controls, or a start (its app's first display asks the cloud): the cloud's
    // answer then, and the time of the answer the controls file held when it began.
    LandCloudAnswer answer;
    std::string cloudTime;
};

// The windows a step opens, saved after the other player's actions.
bool isWindow(const std::string& verb)
{
    return verb == "settings" || verb == "merge" || verb == "merge-edit";
}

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
        // Key presses apart: a macro is known by its events wherever its name goes (a merged
        // macro by its own file's, which it keeps until it is unified).
        e2e::storeLandMacros(folder_,
            { { "A", 1, {}, 3 }, { "B", 1, {}, 5 }, { "C", 1, {}, 7 }, { "D", 1, {}, 13 }, { "E", 1, {}, 15 },
                { "M", 1, { "A" }, 9 }, { "N", 1, { "B" }, 11 }, { "L", 1, {}, kLongPresses } });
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
                // What the player was told before this action was of its earlier one.
                for (Outcome& earlier : outcomes)
                    if (earlier.action.who == action.who && !isWindow(earlier.verb))
                        earlier.toldTo = std::min(earlier.toldTo, players_[action.who]->mark());
                outcomes.push_back(begin(action, index));
                ASSERT_NO_FATAL_FAILURE(act(outcomes.back()));
                ASSERT_NO_FATAL_FAILURE(finish(outcomes.back()));
                if (isWindow(outcomes.back().verb))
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
        outcome.before = readIndex(folder_);
        const Record* record = findRecord(outcome.before, outcome.name);
        outcome.existed = record != nullptr;
        outcome.presses = pressesOf(folder_, outcome.name);
        if (outcome.verb == "import")
            outcome.presses = std::stoi(outcome.to);
        // A unify, and the export of a merged macro, write its runs' events one after the other,
        // once each.
        if ((outcome.verb == "unify" || outcome.verb == "export") && record && !record->runs.empty()) {
            outcome.presses = 0;
            for (const std::string& run : record->runs)
                outcome.presses += pressesOf(folder_, run);
        }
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
        outcome.controls = readControls(controlsFile());
        outcome.cloudTime = outcome.controls.cloudTime;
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
            // The import is long work once its scan of the file ended (no work runs before).
            ASSERT_TRUE(p.probe("scanned"));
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
        } else if (o.verb == "merge-edit") {
            // The merged macro's Merge window, one more step added to it.
            o.shown = p.probeNow("press manager:macroRow_" + o.name + "/macroMergeSettingsButton")
                && p.probeNow("press child:mergeAdd_" + o.to);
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
        // A window gone (or its Save disabled) before the Save has told why: checked with the
        // step's outcomes.
        o.saved = p.probeNow("press " + button);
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

    // The names a macro had in the step: its name and those renames gave it.
    static std::vector<std::string> namesIn(const std::vector<Outcome>& step, const std::string& name)
    {
        std::vector<std::string> names { name };
        for (const Outcome& o : step)
            if (o.verb == "rename" && std::find(names.begin(), names.end(), o.name) != names.end())
                names.push_back(o.to);
        return names;
    }

    // Whether another action of the step changes the macros, or the game's controls.
    static bool othersChange(const std::vector<Outcome>& step, const Outcome& self, bool controls = false)
    {
        static const std::vector<std::string> macros
            = { "rename", "delete", "import", "unify", "merge", "merge-edit", "settings", "record" };
        static const std::vector<std::string> games = { "pick", "editor-save", "update-controls", "restart" };
        const std::vector<std::string>& changing = controls ? games : macros;
        return std::any_of(step.begin(), step.end(), [&](const Outcome& o) {
            return &o != &self && std::find(changing.begin(), changing.end(), o.verb) != changing.end();
        });
    }

    // What the user of the action's player was told from its start to the next action of that
    // player in the step.
    std::string toldOf(const Outcome& o) const
    {
        return players_[o.action.who]->toldSince(o.toldFrom, o.toldTo);
    }

    // The user was told one of the refusals that fit (the message comes a turn of the event loop
    // after the refusal: it is waited for, the bound only ends a hang).
    void expectRefused(const Outcome& o, const std::vector<Refusal>& fit, const std::string& what)
    {
        const bool told = env_.waitUntilLog([&](const std::string&) { return toldRefusal(toldOf(o), fit); });
        EXPECT_TRUE(told) << what << " and the user was not told why (or was told another refusal)";
    }

    // An action done: told so where the action has words for it, and no refusal told.
    void expectDone(const Outcome& o)
    {
        const auto words = kDoneTexts.find(o.verb);
        if (words != kDoneTexts.end())
            EXPECT_TRUE(env_.waitUntilLog([&](const std::string&) {
                return toldOf(o).find(words->second) != std::string::npos;
            })) << "done, and the user was not told so";
        bool refused = false;
        toldRefusal(toldOf(o), {}, &refused);
        EXPECT_FALSE(refused) << "done, and the user was told it was refused";
    }

    // The records that are the macro of these key presses (none when no record is known by them).
    static std::vector<const Record*> sameMacro(const std::vector<Record>& records, int presses)
    {
        std::vector<const Record*> found;
        for (const Record& record : records)
            if (presses >= 0 && record.presses == presses)
                found.push_back(&record);
        return found;
    }

    // What the user was told of this action is true, and its change is in the files unless it
    // was refused and told that refusal.
    void expectLanded(const Outcome& o, const std::vector<Outcome>& step)
    {
        const std::vector<Record> records = readIndex(folder_);
        const std::string index = zqtest::readFile(folder_ + "/MetaData.json");
        SCOPED_TRACE(o.action.words + " told:\n" + toldOf(o) + "index:\n" + index);
        const bool others = othersChange(step, o);
        std::vector<Refusal> fit;
        if (others)
            fit.push_back(Refusal::changedElsewhere);
        if (o.verb == "update-controls" || (o.verb == "restart" && o.answer.time() > o.cloudTime)) {
            expectCloudAnswer(o, toldOf(o));
        } else if (o.verb == "import") {
            expectImport(o, records, fit);
        } else if (o.verb == "export") {
            expectExport(o, step);
        } else if (o.verb == "rename" && o.shown && o.name != o.to) {
            // Done: the macro (known by its events) has the new name.
            const Record* renamed = findRecord(records, o.to);
            if (renamed && renamed->presses == o.presses)
                return expectDone(o);
            if (findRecord(o.before, o.to) || touched(step, o, o.to))
                fit.push_back(Refusal::nameTaken);
            expectRefused(o, fit, "not renamed");
        } else if (o.verb == "delete" && o.existed) {
            const Record* left = findRecord(records, o.name);
            if (!left || left->presses != o.presses)
                return expectDone(o);
            fit.push_back(Refusal::notDeleted);
            expectRefused(o, fit, "not deleted");
        } else if (o.verb == "unify") {
            expectUnified(o, records, step, fit);
        } else if (o.verb == "settings" && o.shown) {
            expectWindowLanded(o, records, fit, [&](const Record& r) { return r.loops == o.loops; });
        } else if (o.verb == "merge-edit" && o.shown) {
            // The step added runs the macro under any name it had in the step.
            const std::vector<std::string> names = namesIn(step, o.to);
            const auto runs = [&](const Record& r) {
                return std::count_if(r.runs.begin(), r.runs.end(), [&](const std::string& run) {
                    return std::find(names.begin(), names.end(), run) != names.end();
                });
            };
            expectWindowLanded(o, records, fit, [&](const Record& r) {
                const std::vector<const Record*> was = sameMacro(o.before, r.presses);
                return runs(r) > (was.empty() ? 0 : runs(*was[0]));
            });
        } else if (o.verb == "merge" && o.shown) {
            expectMerged(o, records, step, fit);
        } else if (o.verb == "play" && o.shown) {
            EXPECT_NE(players_[o.action.who]->ownLog().find("mnsPlayMacro: " + o.name + "\n", o.toldFrom),
                std::string::npos)
                << "Play was pressed and the macro did not play";
        } else if (o.verb == "record") {
            expectRecorded(o, records, fit);
        } else if (o.verb == "pick") {
            expectPicked(o, step);
        } else if (o.verb == "editor-save") {
            expectControlsSaved(o, step);
        }
    }

    // A window's Save landed on the macro it was opened on (known by its events, wherever its
    // name went) and on no other, or it was refused (or the window went first) and told why.
    void expectWindowLanded(const Outcome& o, const std::vector<Record>& records,
        const std::vector<Refusal>& fit, const std::function<bool(const Record&)>& changed)
    {
        const std::vector<const Record*> mine = sameMacro(records, o.presses);
        bool landed = false;
        for (const Record& record : records) {
            const bool own = std::find(mine.begin(), mine.end(), &record) != mine.end();
            if (!changed(record))
                continue;
            landed = landed || own;
            EXPECT_TRUE(own) << "the window's Save landed on " << record.name
                             << ", which is not the macro it was opened on";
        }
        if (landed && o.saved)
            return expectDone(o);
        expectRefused(
            o, fit, o.saved ? "the window's Save is not in the index" : "the window went before its Save");
    }

    void expectImport(const Outcome& o, const std::vector<Record>& records, std::vector<Refusal> fit)
    {
        // Done: a record holds the import's key presses (under its name or another).
        if (!sameMacro(records, o.presses).empty())
            return expectDone(o);
        LandInstance& p = *players_[o.action.who];
        // The name is taken: the import window asks the user for another one.
        if (p.answer("where-now child:importRenameCheck_0", "at") != "none")
            return;
        fit.insert(fit.end(), { Refusal::importFailed, Refusal::nameTaken });
        expectRefused(o, fit, "not imported");
    }

    // Whether the user was told the action done; false once told a refusal.
    bool toldDone(const Outcome& o)
    {
        const std::string& words = kDoneTexts.at(o.verb);
        bool done = false;
        EXPECT_TRUE(env_.waitUntilLog([&](const std::string&) {
            bool refused = false;
            toldRefusal(toldOf(o), {}, &refused);
            done = toldOf(o).find(words) != std::string::npos;
            return done || refused;
        })) << "neither told done nor refused";
        return done;
    }

    // A merged macro unified plays its runs' events once each; or the unify was refused and told
    // why. Where another action of the step changed the macro or its runs, what the user was told
    // says which.
    void expectUnified(const Outcome& o, const std::vector<Record>& records, const std::vector<Outcome>& step,
        std::vector<Refusal> fit)
    {
        const Record* before = findRecord(o.before, o.name);
        const Record* after = findRecord(records, o.name);
        if (!before || before->runs.empty())
            fit.push_back(Refusal::nothingDone);
        bool changed = touched(step, o, o.name);
        for (const std::string& run : before ? before->runs : std::vector<std::string>())
            changed = changed || touched(step, o, run);
        const bool unified = after && after->runs.empty() && before && !before->runs.empty();
        if (changed ? toldDone(o) : unified) {
            ASSERT_TRUE(unified) << "told unified, and the macro is not a plain macro";
            EXPECT_EQ(after->presses, o.presses) << "the unified macro does not play its runs' events";
            return expectDone(o);
        }
        expectRefused(o, fit, "not unified");
    }

    void expectExport(const Outcome& o, const std::vector<Outcome>& step)
    {
        // Done: a file holds the macro's events, whole (under the name the macro has by then).
        for (const auto& entry : std::filesystem::directory_iterator(o.folder)) {
            EXPECT_EQ(
                static_cast<int>(e2e::occurrences(zqtest::readFile(entry.path()), "\"KeyDown\"")), o.presses)
                << entry.path() << " does not hold the macro's events";
            return expectDone(o);
        }
        if (!o.existed)
            return; // nothing to export
        std::vector<Refusal> fit { Refusal::exportFailed };
        if (touched(step, o, o.name))
            fit.push_back(Refusal::nothingDone);
        expectRefused(o, fit, "not exported");
    }

    // A new merged macro runs the macro, or the user was told why not.
    void expectMerged(const Outcome& o, const std::vector<Record>& records, const std::vector<Outcome>& step,
        std::vector<Refusal> fit)
    {
        // A rename meanwhile renames the merged macro's step.
        const std::vector<std::string> names = namesIn(step, o.name);
        for (const Record& record : records)
            if (!findRecord(o.before, record.name) && record.runs.size() == 1
                && std::find(names.begin(), names.end(), record.runs[0]) != names.end())
                return expectDone(o);
        fit.push_back(Refusal::nameTaken);
        expectRefused(o, fit, "no merged macro made");
    }

    // A recording started is a new macro once stopped, or the user was told why not (one that
    // recorded nothing: the player that runs offscreen is not clicked).
    void expectRecorded(const Outcome& o, const std::vector<Record>& records, std::vector<Refusal> fit)
    {
        const std::string own = players_[o.action.who]->ownLog();
        if (own.find("mnsStartRecording: recording", o.toldFrom) == std::string::npos)
            return; // refused at once: the recorder is busy
        for (const Record& record : records)
            if (!findRecord(o.before, record.name) && record.runs.empty() && record.presses == 0)
                return expectDone(o);
        fit.insert(fit.end(), { Refusal::recordingNotSaved, Refusal::nameTaken });
        if (o.action.who == 1)
            fit.push_back(Refusal::nothingRecorded);
        expectRefused(o, fit, "no recorded macro");
    }

    // A scheme picked is played and in the controls file, unless another action of the step
    // chose the controls after it.
    void expectPicked(const Outcome& o, const std::vector<Outcome>& step)
    {
        if (othersChange(step, o, true))
            return;
        const std::string own = players_[o.action.who]->ownLog();
        EXPECT_NE(own.find("a choice's store ended, " + o.name + " is played", o.toldFrom), std::string::npos)
            << "the picked scheme is not played";
        EXPECT_EQ(readControls(controlsFile()).selected, o.name)
            << "the picked scheme is not in the controls file";
    }

    // The editor's Save told saved, and the controls file holds what the editor showed; or
    // refused and told why.
    void expectControlsSaved(const Outcome& o, const std::vector<Outcome>& step)
    {
        const bool saved = env_.waitUntilLog([&](const std::string&) {
            bool refused = false;
            toldRefusal(toldOf(o), {}, &refused);
            return refused || toldOf(o).find(kDoneTexts.at("editor-save")) != std::string::npos;
        });
        ASSERT_TRUE(saved) << "the editor's Save was neither told saved nor refused";
        if (toldOf(o).find(kDoneTexts.at("editor-save")) != std::string::npos) {
            expectDone(o);
            if (!othersChange(step, o, true))
                EXPECT_EQ(readControls(controlsFile()).selected, o.controls.selected)
                    << "the saved controls are not the editor's";
            return;
        }
        std::vector<Refusal> fit { Refusal::controlsNotSaved };
        if (othersChange(step, o, true))
            fit.push_back(Refusal::controlsChanged);
        expectRefused(o, fit, "the editor's Save was refused");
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

// The suite's seeds: fixed, never chosen to pass (a seed that fails names a fault to mend); at
// kCiSteps steps each, they take every form of step between them.
INSTANTIATE_TEST_SUITE_P(Seed, Interleave, testing::Values(1u, 2u, 3u, 4u, 5u),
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
