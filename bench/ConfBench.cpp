// The configuration store's hot paths beside their nearest baselines: an instance read beside
// a plain std::map lookup of the same key, a commit beside writing the same bytes with QSaveFile.
#include <benchmark/benchmark.h>

#include <QSaveFile>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "conf/Conf.h"
#include "conf/ConfState.h"
#include "xpl/Xpl.h"

namespace
{

using Clock = std::chrono::steady_clock;

// Only errors are logged, to stderr: a failing set-up says why.
int quietIsEnabled(int, int level)
{
    return level == XLOG_LEVEL_E;
}

int quietLog(int, int, const char*, const char*, int, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int length = vfprintf(stderr, format, args);
    va_end(args);
    fputc('\n', stderr);
    return length;
}

const XlogLogger kQuietLogger = { quietIsEnabled, quietLog };

// A store on the default file: every global and every property of one instance, Pie64, at
// its default.
class DefaultStore
{
public:
    DefaultStore()
    {
        char dir[] = "/tmp/zqbench-conf-XXXXXX";
        if (!mkdtemp(dir) || xplLibInit(&kQuietLogger, "") != 0)
            std::abort();
        dir_ = dir;
        path_ = dir_ + "/tallowmers.conf";
        if (confInit("", false) != 0)
            std::abort();
        std::map<std::string, std::string> lines;
        for (const auto& [name, prop] : confState().globalDir)
            lines["wyr." + name] = prop.defaultValue;
        for (const auto& [name, prop] : confState().instanceDir)
            lines["wyr.instance.Pie64." + name] = prop.defaultValue;
        std::ofstream file(path_);
        for (const auto& [key, value] : lines)
            file << key << "=\"" << value << "\"\n";
        file.close();
        if (confInit(path_, false) != 0 || confSetCurrentInstance("Pie64") != 0)
            std::abort();
    }
    ~DefaultStore() { std::filesystem::remove_all(dir_); }

    const std::string& dir() const { return dir_; }
    std::string contents() const
    {
        std::ostringstream text;
        text << std::ifstream(path_).rdbuf();
        return text.str();
    }

private:
    std::string dir_;
    std::string path_;
};

double elapsedNs(Clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Batches of confGetInstanceI32 and of std::map::find, alternated so both see the same
// machine state. Reported time is the store's; map_ns and ratio are per lookup.
void BM_ConfGetInstanceI32VsMap(benchmark::State& state)
{
    DefaultStore store;
    std::map<std::string, std::string> plain;
    {
        ConfState& conf = confState();
        std::lock_guard lock(conf.mutex);
        for (const auto& [key, value] : conf.stored)
            plain.emplace(key, value.text);
    }
    const std::string key = "wyr.instance.Pie64.dpi";
    constexpr int kBatch = 1000;
    double confNs = 0;
    double mapNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(confGetInstanceI32("dpi"));
        double conf = elapsedNs(start);
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            benchmark::DoNotOptimize(key.data());
            benchmark::DoNotOptimize(plain.find(key));
        }
        mapNs += elapsedNs(start);
        confNs += conf;
        state.SetIterationTime(conf / 1e9);
    }
    double lookups = static_cast<double>(state.iterations()) * kBatch;
    state.counters["conf_ns"] = confNs / lookups;
    state.counters["map_ns"] = mapNs / lookups;
    state.counters["ratio"] = confNs / mapNs;
}
BENCHMARK(BM_ConfGetInstanceI32VsMap)->UseManualTime();

// One commit of the default file (one value changed) beside QSaveFile writing the same bytes
// in the same directory. Reported time is the commit's; qsavefile_us and ratio per write.
void BM_ConfCommitVsQSaveFile(benchmark::State& state)
{
    DefaultStore store;
    const QString otherPath = QString::fromStdString(store.dir() + "/other.conf");
    double commitNs = 0;
    double saveNs = 0;
    int32_t value = 0;
    for (auto _ : state) {
        confSetI32("wyr.next_vm_id", ++value);
        auto start = Clock::now();
        if (confCommit() != 0)
            state.SkipWithError("commit failed");
        double commit = elapsedNs(start);

        const std::string bytes = store.contents();
        start = Clock::now();
        QSaveFile file(otherPath);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size()))
                != static_cast<qint64>(bytes.size())
            || !file.commit())
            state.SkipWithError("QSaveFile failed");
        saveNs += elapsedNs(start);
        commitNs += commit;
        state.SetIterationTime(commit / 1e9);
    }
    double writes = static_cast<double>(state.iterations());
    state.counters["commit_us"] = commitNs / writes / 1e3;
    state.counters["qsavefile_us"] = saveNs / writes / 1e3;
    state.counters["ratio"] = commitNs / saveNs;
}
BENCHMARK(BM_ConfCommitVsQSaveFile)->UseManualTime();

} // namespace
