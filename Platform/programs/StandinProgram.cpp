// A sibling program of the install directory that only records how it was started.
//
// Each start appends one line to <records>/<program>.log: the arguments, tab-separated.
// <records> is $WYR_STANDIN_RECORDS, else "standin-records" beside the program. The exit
// code comes from $WYR_STANDIN_EXIT_<PROGRAM> (upper case, other characters as "_"), else
// from the first line of <records>/<program>.exit, else 0. Nothing else is done: a stand-in
// for a program that would restart the machine or run a download only records the request.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

static std::string envName(const std::string& program)
{
    std::string name = "WYR_STANDIN_EXIT_";
    for (char c : program)
        name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

int main(int argc, char** argv)
{
    fs::path self = fs::absolute(fs::path(argv[0]));
    std::string program = self.filename().string();
    const char* recordsEnv = std::getenv("WYR_STANDIN_RECORDS");
    fs::path records = recordsEnv && *recordsEnv ? fs::path(recordsEnv) : self.parent_path() / "standin-records";
    std::error_code ec;
    fs::create_directories(records, ec);

    {
        std::ofstream log(records / (program + ".log"), std::ios::app);
        for (int i = 1; i < argc; ++i)
            log << (i > 1 ? "\t" : "") << argv[i];
        log << "\n";
    }

    if (const char* code = std::getenv(envName(program).c_str()))
        return std::atoi(code);
    std::ifstream exitFile(records / (program + ".exit"));
    int code = 0;
    if (exitFile >> code)
        return code;
    return 0;
}
