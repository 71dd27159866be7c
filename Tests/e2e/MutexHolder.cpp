/*
 * Runs a child process that takes the named mutex, reads its first output as the sign of holding,
 * and ends it by closing its stdin.
 */
#include "MutexHolder.h"

namespace e2e
{

MutexHolder::MutexHolder(const PlayerEnv& env, const QString& name)
{
    process_.setProcessEnvironment(env.environment());
    process_.start(QString(ZQ_TESTS_DIR) + "/e2e_HoldMutexChild", { name });
    holding_ = process_.waitForReadyRead(zqtest::hangBoundMs());
}

bool MutexHolder::release()
{
    // Makes a repeated release harmless, as when the destructor follows an explicit one.
    if (process_.state() == QProcess::NotRunning)
        return true;
    process_.closeWriteChannel();
    holding_ = false;
    return process_.waitForFinished(zqtest::hangBoundMs());
}

} // namespace e2e
