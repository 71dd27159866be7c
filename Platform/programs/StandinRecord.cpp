// Records, exit codes and injected faults of the stand-in sibling programs.
#include "StandinRecord.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

// Builds an environment variable name that a shell can set. With prefix "WYR_", program "ab-c.d"
// and suffix "_FAIL" the result is "WYR_AB_C_D_FAIL".
std::string envName(const std::string& prefix, const std::string& program, const std::string& suffix)
{
    std::string name = prefix;
    for (char c : program)
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name + suffix;
}

} // namespace

// The first matching item wins. Items are not trimmed, so a blank after a comma becomes part of
// the key. The value runs from the first "=" to the end of the item: "a=1,b=x=y" gives "x=y" for
// b.
std::optional<std::string> standinFindItem(const std::string& list, const std::string& key)
{
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream items(line);
        for (std::string item; std::getline(items, item, ',');) {
            size_t eq = item.find('=');
            // For a bare key eq is npos, and substr then yields the whole item.
            if (item.substr(0, eq) == key)
                return eq == std::string::npos ? std::string() : item.substr(eq + 1);
        }
    }
    return std::nullopt;
}

fs::path standinRecordsDir()
{
    fs::path records;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("WYR_STANDIN_RECORDS"); env && *env)
        records = env;
    else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        records = fs::path(runtime) / "standin-records";
    else
        return {};
    // A failure to create the folder is ignored. The path is returned all the same, and a stream
    // opened below it then fails and drops what is written.
    std::error_code ec;
    fs::create_directories(records, ec);
    return records;
}

void standinRecord(const fs::path& self, int argc, char** argv)
{
    const fs::path records = standinRecordsDir();
    if (records.empty())
        return;
    std::ofstream log(records / (self.filename().string() + ".log"), std::ios::app);
    for (int i = 1; i < argc; ++i)
        log << (i > 1 ? "\t" : "") << argv[i];
    log << "\n";
}

int standinExitCode(const fs::path& self)
{
    const std::string program = self.filename().string();
    // A variable that is set decides, even when it is empty or not a number: atoi then gives 0 and
    // the file is not read.
    if (const char* code = std::getenv(envName("WYR_STANDIN_EXIT_", program, "").c_str()))
        return std::atoi(code);
    const fs::path records = standinRecordsDir();
    if (records.empty())
        return 0;
    std::ifstream exitFile(records / (program + ".exit"));
    int code = 0;
    // A missing file or one that does not start with a number ends in 0.
    if (exitFile >> code)
        return code;
    return 0;
}

std::optional<std::string> standinFault(const fs::path& self, const std::string& key)
{
    const std::string program = self.filename().string();
    // A list that does not name the key falls through to the file, so both sources can be used
    // together.
    if (const char* env = std::getenv(envName("WYR_", program, "_FAIL").c_str()))
        if (auto value = standinFindItem(env, key))
            return value;
    const fs::path records = standinRecordsDir();
    if (records.empty())
        return std::nullopt;
    std::ifstream file(records / (program + ".fail"));
    std::stringstream contents;
    // A missing or empty file leaves contents empty, which names no key.
    contents << file.rdbuf();
    return standinFindItem(contents.str(), key);
}
