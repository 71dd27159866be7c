// A named mutex held by another process, for tests of what the player does when it is taken.
#pragma once

#include <QProcess>
#include <QString>

#include "E2eHarness.h"

namespace e2e
{

// Another process of the same user holding a named mutex (tests/e2e_HoldMutexChild) until it
// is released or the holder is destroyed.
class MutexHolder
{
public:
    MutexHolder(const PlayerEnv& env, const QString& name);
    ~MutexHolder() { release(); }
    // True once the other process holds the mutex.
    bool holding() const { return holding_; }
    // Lets go and waits for the other process to end; false when it did not.
    bool release();

private:
    QProcess process_;
    bool holding_ = false;
};

} // namespace e2e
