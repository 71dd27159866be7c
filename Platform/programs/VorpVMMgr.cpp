// Stand-in of the hypervisor's disk tool "VorpVMMgr.exe": records every start like the other
// stand-ins and performs the two commands the player uses.
//
//   clonemedium <source> <target> --format VHD   copies source to a new target
//   internalcommands sethduuid <disk> <uuid>     records "<disk>\t<uuid>" in
//                                                <records>/VorpVMMgr.uuids
//
// Faults ($WYR_VORPVMMGR_FAIL or <records>/VorpVMMgr.fail, "clonemedium=<mode>" or
// "sethduuid=<mode>"): "fail" exits 1 having done nothing, "exit:<n>" does the work and exits
// n, "no-target" exits 0 having done nothing, "killed" writes half the target and is killed,
// "hang" never ends. Without a fault the exit code is the stand-ins' usual one.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "StandinRecord.h"

namespace fs = std::filesystem;

namespace
{

int clone(const std::string& mode, const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    if (!fs::is_regular_file(source, ec) || fs::exists(target, ec)) {
        std::cerr << "VorpVMMgr: cannot clone " << source << " to " << target << "\n";
        return 1;
    }
    if (mode == "killed") {
        std::ifstream in(source, std::ios::binary);
        std::ofstream out(target, std::ios::binary);
        std::string half(static_cast<size_t>(fs::file_size(source) / 2), '\0');
        in.read(half.data(), static_cast<std::streamsize>(half.size()));
        out.write(half.data(), static_cast<std::streamsize>(half.size()));
        out.flush();
        std::raise(SIGKILL);
    }
    if (!fs::copy_file(source, target, ec)) {
        std::cerr << "VorpVMMgr: copy failed: " << ec.message() << "\n";
        return 1;
    }
    return 0;
}

int setUuid(const fs::path& disk, const std::string& uuid)
{
    std::error_code ec;
    if (!fs::is_regular_file(disk, ec) || uuid.empty())
        return 1;
    if (const fs::path records = standinRecordsDir(); !records.empty())
        std::ofstream(records / "VorpVMMgr.uuids", std::ios::app) << disk.string() << "\t" << uuid << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path self = fs::absolute(argv[0]);
    standinRecord(self, argc, argv);
    std::string command = argc > 1 ? argv[1] : "";
    bool isClone = command == "clonemedium" && argc == 6 && std::string(argv[4]) == "--format";
    bool isUuid = command == "internalcommands" && argc == 5 && std::string(argv[2]) == "sethduuid";
    if (!isClone && !isUuid)
        return standinExitCode(self);

    std::string mode = standinFault(self, isClone ? "clonemedium" : "sethduuid").value_or("");
    if (mode == "fail")
        return 1;
    if (mode == "no-target")
        return 0;
    if (mode == "hang")
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    int code = isClone ? clone(mode, argv[2], argv[3]) : setUuid(argv[3], argv[4]);
    if (code != 0)
        return code;
    if (mode.rfind("exit:", 0) == 0)
        return std::atoi(mode.c_str() + 5);
    return standinExitCode(self);
}
