// The threads of a process from /proc, and their backtraces from gdb.
#include "common/ProcessStacks.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/HangBound.h"
#include "common/TestUtil.h"

namespace zqtest
{

namespace
{

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// "name state wchan" of every thread, one a line.
std::string threadStates(const std::string& proc)
{
    std::string lines;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(proc + "/task", ec)) {
        const std::string dir = task.path().string();
        // stat: "tid (comm) state ..."; comm may hold spaces, the state follows its last ')'.
        const std::string stat = readFile(dir + "/stat");
        const size_t close = stat.rfind(')');
        const std::string state = close == std::string::npos ? "?" : stat.substr(close + 2, 1);
        lines += task.path().filename().string() + " " + trimmed(readFile(dir + "/comm")) + " " + state + " "
            + trimmed(readFile(dir + "/wchan")) + "\n";
    }
    return lines;
}

std::string gdbBacktraces(long long pid)
{
    const QString gdb = QStandardPaths::findExecutable("gdb");
    if (gdb.isEmpty())
        return "(no gdb: only the wait channels above)\n";
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gdb, { "-batch", "-nx", "-p", QString::number(pid), "-ex", "thread apply all bt" });
    if (!process.waitForFinished(int(hangBound().count()))) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAll().toStdString();
}

// The State and TracerPid lines of the process's status: a process that LeakSanitizer checks at
// its exit is traced by the checker (and gdb cannot attach then).
std::string processState(const std::string& proc)
{
    std::string lines;
    std::istringstream status(readFile(proc + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("State:", 0) == 0 || line.rfind("TracerPid:", 0) == 0)
            lines += line + "\n";
    return lines;
}

} // namespace

std::string processStacks(long long pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    if (!std::filesystem::exists(proc))
        return {};
    return processState(proc) + "threads (tid name state wait channel):\n" + threadStates(proc)
        + gdbBacktraces(pid);
}

void reportProcessStacks(long long pid, const std::string& why)
{
    const std::string stacks = processStacks(pid);
    if (stacks.empty())
        return;
    std::fprintf(stderr, "==== %s: process %lld ====\n%s==== end of process %lld ====\n", why.c_str(), pid,
        stacks.c_str(), pid);
    std::fflush(stderr);
}

} // namespace zqtest
