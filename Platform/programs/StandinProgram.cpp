// A sibling program of the install directory that only records how it was started.
//
// Each start appends one line to <records>/<program>.log: the arguments, tab-separated.
// <records> is $WYR_STANDIN_RECORDS, else "standin-records" in the user's runtime folder
// (StandinRecord.h), never beside the program. The exit
// code comes from $WYR_STANDIN_EXIT_<PROGRAM> (upper case, other characters as "_"), else
// from the first line of <records>/<program>.exit, else 0. Nothing else is done: a stand-in
// for a program that would restart the machine or run a download only records the request.
#include <filesystem>

#include "StandinRecord.h"

int main(int argc, char** argv)
{
    std::filesystem::path self = std::filesystem::absolute(argv[0]);
    standinRecord(self, argc, argv);
    return standinExitCode(self);
}
