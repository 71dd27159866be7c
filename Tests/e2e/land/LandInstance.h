// One player of a data folder that another player shares: the real ZQ-Player of one instance,
// driven through a landing probe of its own (its own command file and step numbers), and read in
// the shared log by its own lines only (its process id).
#pragma once

#include <QProcess>

#include <memory>
#include <string>

#include "E2eHarness.h"

namespace e2e
{

class LandInstance
{
public:
    // The player of instance on env's data folder; its probe's step numbers begin past stepBase,
    // so that no two players' answers are alike in the one log.
    LandInstance(PlayerEnv& env, std::string instance, int stepBase);
    ~LandInstance();
    LandInstance(const LandInstance&) = delete;
    LandInstance& operator=(const LandInstance&) = delete;

    const std::string& instance() const { return instance_; }
    bool running() const { return player_ != nullptr; }
    // The rule file of the open gates that hold this player's work (land/OpenGate.h): a gate
    // made for it once it runs (a start clears the rule).
    const std::string& holdRule() const { return holdRule_; }
    // Starts the player (shown on the desktop, or offscreen where windows of another player would
    // cover its own) and waits until its list was read and its guest booted.
    void start(bool onScreen);
    // The launcher's stop (request 2000); the player ends with 0.
    void stop();
    void kill();

    // Runs one probe command (LandProbe.qml); false when it was not done within the hang bound.
    bool probe(const std::string& command);
    // The same with "now": done at once or answered "none" (true: it was done).
    bool probeNow(const std::string& command);
    // The text the probe logged for the last command's "probe <label> <n>: ".
    std::string answer(const std::string& command, const std::string& label);
    // The manager's rows as the probe shows them, sorted, "|" between them.
    std::string rows();
    // The active controls: "<selected scheme>|<scheme>,<scheme>..." ("|" when no game is shown).
    std::string schemes();
    // The game of package shown in this player's guest, its controls loaded.
    void showGame(const std::string& package);
    // The player's input window (xdotool's id), once shown.
    QString inputWindow() const;

    // The player's own lines of the shared log since its start.
    std::string ownLog() const;
    size_t count(const std::string& text) const;
    // Whether no long work and no playback runs (every one started has ended).
    bool idle() const;
    void waitIdle();
    // Waits until the player's own log holds text at least times times.
    void waitFor(const std::string& text, size_t times = 1);
    // How far its own log reaches now: a mark for toldSince.
    size_t mark() const { return ownLog().size(); }
    // What the user of this player was told since mark from, up to mark to ("probe told: " lines,
    // one a line).
    std::string toldSince(size_t from, size_t to = std::string::npos) const;
    // Its guest's control socket.
    std::string guestSocket() const;

private:
    PlayerEnv& env_;
    std::string instance_;
    std::string commands_;
    std::string probeFile_;
    std::string holdRule_;
    int step_;
    std::unique_ptr<QProcess> player_;
    std::string pid_;
    size_t runStart_ = 0;
};

} // namespace e2e
