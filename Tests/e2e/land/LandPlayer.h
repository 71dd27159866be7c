// The landing cases' player: the real ZQ-Player on a private desktop with the landing probe, a
// macro folder the case fills, and the steps a case is made of (a user's action, what ends late,
// a stop or a kill, a disk that fills) with the checks that the files, the windows and what the
// user was told agree.
#pragma once

#include <QProcess>

#include <memory>
#include <string>
#include <vector>

#include "E2eHarness.h"
#include "common/disk/FullDisk.h"
#include "common/disk/ReadOnlyDir.h"
#include "common/screen/Xvfb.h"
#include "land/LandInstance.h"
#include "land/OpenGate.h"

namespace e2e
{

// One macro of a case's folder: its index record's name, the settings the cases look at, the
// macros it runs (a merged macro) and how many key presses its events file holds (below 0: the
// file cannot be read).
struct LandMacro {
    std::string name;
    int loops = 1;
    std::vector<std::string> runs;
    int presses = 1;
};

// A case's macros stored in folder as the store leaves them (index and events files, in this order
// of creation).
void storeLandMacros(const std::string& folder, const std::vector<LandMacro>& macros);
// A macro exported as one file, to import: presses key presses, 3 loops.
std::string landImportText(int presses);
// The index's records as the probe shows the manager's rows ("<name> <loops> <speed>[ merged]"),
// sorted; the names in *names in the index's order.
std::vector<std::string> landIndexRows(const std::string& folder, std::vector<std::string>* names = nullptr);
// Every file below the macro folder but the index, relative to it, sorted; and the file names the
// index's records want (names: the records' names), sorted.
std::vector<std::string> landFolderFiles(const std::string& folder);
std::vector<std::string> landEventsFilesOf(const std::vector<std::string>& names);

// Readies a prepared demo data folder for the landing cases: macros on, no delete warning, the
// macro folder and the folders exports and imports go to made. Returns the macro folder.
std::string landReadyDataFolder(const PlayerEnv& env);

class LandPlayer
{
public:
    LandPlayer();
    ~LandPlayer();

    // Stores the macros (index and events files, in this order of creation) before the start.
    void storeMacros(const std::vector<LandMacro>& macros);
    bool desktopUp() const { return desktopUp_; }

    // Does one step of a case (see LandCasesTest.cpp for the words); a fatal failure saying why
    // when it cannot be done or a check does not hold.
    void step(const std::string& line);

private:
    // The steps, by their words (see LandCasesTest.cpp): each takes its word and what follows it.
    void doProcess(const std::string& verb, const std::string& rest);
    void doProbe(const std::string& verb, const std::string& rest);
    void doClick(const std::string& verb, const std::string& rest);
    void doExport(const std::string& verb, const std::string& rest);
    void doHold(const std::string& verb, const std::string& rest);
    void doRecord(const std::string& verb, const std::string& rest);
    void doImportFile(const std::string& verb, const std::string& rest);
    void doSibling(const std::string& verb, const std::string& rest);
    void doRename(const std::string& verb, const std::string& rest);
    void doStartupAgrees(const std::string& verb, const std::string& rest);
    void doConf(const std::string& verb, const std::string& rest);
    void doWait(const std::string& verb, const std::string& rest);
    void doGuest(const std::string& verb, const std::string& rest);
    void doIdle(const std::string& verb, const std::string& rest);
    void doRows(const std::string& verb, const std::string& rest);
    void doTold(const std::string& verb, const std::string& rest);
    void doIndexHas(const std::string& verb, const std::string& rest);
    void doLoops(const std::string& verb, const std::string& rest);
    void doOneMacro(const std::string& verb, const std::string& rest);
    void doNoTemp(const std::string& verb, const std::string& rest);
    void doNoWindow(const std::string& verb, const std::string& rest);
    void doControls(const std::string& verb, const std::string& rest);
    void doExported(const std::string& verb, const std::string& rest);
    void doChecked(const std::string& verb, const std::string& rest);
    void doOnScreen(const std::string& verb, const std::string& rest);

    void start();
    void stop();
    void kill();
    void makeReadOnly();
    bool probe(const std::string& command);
    std::string probeAnswer(const std::string& command, const std::string& label);
    bool clickOn(const std::string& spec, bool onlyIfShown = false, bool* gone = nullptr);
    std::string probeRows();
    size_t countSinceStart(const std::string& text) const;
    void waitFor(const std::string& text, size_t times);
    void waitIdle();
    void expectAgree();
    void expectRows(const std::string& rows);
    void expectTold(const std::string& text);
    void expectInkOnScreen(const std::string& what, const std::string& boxes);
    void arm(const std::string& path, const std::string& thread, bool inFolder, OpenGate::Call call);
    std::string rowOf(const std::string& name);
    void expectLoops(const std::vector<std::string>& words, bool orTold);
    void siblingChange(const std::string& verb, const std::string& rest);
    std::string bigExportFolder();
    std::string controlsFolder() const;

    zqtest::Xvfb display_;
    bool desktopUp_ = false;
    PlayerEnv env_;
    std::string folder_;
    std::string commands_;
    std::unique_ptr<QProcess> player_;
    std::unique_ptr<zqtest::FullDisk> disk_;
    // The rule file of the case's open gates, beside the data folder.
    std::string holdRule_;
    // What holds the long work of the case at an open until the case lets it go.
    std::unique_ptr<OpenGate> gate_;
    // The folders the case made read-only (the data folder, the controls folder).
    std::vector<std::unique_ptr<zqtest::ReadOnlyDir>> readOnly_;
    // The other instance of the data folder ("sibling"), started at its first change; it stops
    // before the folders are writable again.
    std::unique_ptr<LandInstance> sibling_;
    int probeStep_ = 0;
    // Where the log of the player that runs now begins, and where the told check looks from.
    size_t runStart_ = 0;
    size_t toldFrom_ = 0;
};

} // namespace e2e
