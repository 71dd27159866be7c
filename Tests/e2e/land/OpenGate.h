// Holds the player's work at a file it opens (or syncs, once written) until the test lets it
// go, so the work is known to have begun and stays where it is whatever the machine's speed. The
// player runs with the hold library preloaded (OpenHoldPreload.cpp, environment()); a gate
// writes the rule that library reads at each open and sync, and the held thread says so on the
// gate's socket and waits for its word. Only one thread of the player, named as the work's thread
// is, is held, and only at its first matching call; every other call passes at once. No right
// beyond the user's own is needed.
#pragma once

#include <QProcessEnvironment>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace e2e
{

class OpenGate
{
public:
    // Which call on the path is held: an open, or the sync of a file written there (its bytes all
    // written, the file not yet renamed into place).
    enum class Call { open, sync };

    // Adds to environment what a player needs for gates of ruleFile (a file of the test's,
    // outside any folder a case makes read-only): the library preloaded and the file's name. Each
    // player has a rule file of its own: a gate holds only the player it was made for.
    static void prepare(QProcessEnvironment& environment, const std::string& ruleFile);

    // Holds the first such call on path (a file, or the folder and all below it with inFolder) by
    // a thread named thread in a player prepared for ruleFile; "" in why() when it could.
    OpenGate(const std::string& ruleFile, const std::string& path, const std::string& thread,
        bool inFolder = false, Call call = Call::open);
    ~OpenGate();
    OpenGate(const OpenGate&) = delete;
    OpenGate& operator=(const OpenGate&) = delete;

    const std::string& why() const { return why_; }
    // Waits until the thread's call is held (false: it never came within the hang bound).
    bool waitHeld();
    bool holding() const;
    // The held call completes; later calls pass (the rule is gone, in a player started later too).
    void release();

private:
    void loop();

    std::string ruleFile_;
    std::string why_;
    int listener_ = -1;
    int stop_ = -1;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // The held thread's connection (-1: none yet) and whether the gate let go (mutex_).
    int held_ = -1;
    bool released_ = false;
    std::thread loop_;
};

} // namespace e2e
