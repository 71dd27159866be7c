// imapreplay: loads a key-mapping file into the input mapper as a package's user file, plays a
// text trace of host input against it on a fake clock, and prints every record the simulated
// guest receives, one a line, stamped with the trace time in milliseconds.
//
//   imapreplay [--package NAME] [--guest WIDTHxHEIGHT] FILE.cfg TRACE
//
// Output lines: "@MS touch SLOT:X,Y ..." (guest units, "-" when every slot is lifted),
// "@MS key 0xSC" (scan code, 0x80 added on release), "@MS text ...", "@MS gamepad E C V P",
// "@MS accel X Y Z". A bad trace line stops the replay with exit code 2.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ImapReplayTrace.h"
#include "SimMachineCalls.h"
#include "conf/Conf.h"
#include "gcall/Gcall.h"
#include "imap/Imap.h"
#include "imap/ImapSeams.h"
#include "vmsg/VmsgInp.h"
#include "xpl/Xlog.h"

namespace
{

const char kMarker[] = "<imapreplay marker>";

int quietEnabled(int, int)
{
    return 0;
}
int quietLog(int, int, const char*, const char*, int, const char*, ...)
{
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: imapreplay [--package NAME] [--guest WIDTHxHEIGHT] FILE.cfg TRACE\n");
    return 2;
}

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// A data directory of its own, named by a registry file of its own: the user's files stay out.
std::filesystem::path makeDataDir(const std::string& package, const std::string& cfg)
{
    char pattern[] = "/tmp/imapreplay-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        return {};
    std::filesystem::path dir = made;
    const std::filesystem::path files = dir / "Engine/UserData/InputMapper/UserFiles";
    std::filesystem::create_directories(files);
    std::ofstream(files / (package + ".cfg"), std::ios::binary) << cfg;
    std::ofstream(dir / "registry.json")
        << R"({"HKEY_LOCAL_MACHINE\\SOFTWARE\\Tallowmers_qim": {"InstallDir": ")" << dir.string()
        << R"(", "UserDefinedDir": ")" << dir.string() << R"("}})";
    setenv("WYR_REGISTRY_FILE", (dir / "registry.json").c_str(), 1);
    return dir;
}

class Guest
{
public:
    Guest()
        : machine_(bootInputAndCallsGuest(&gcall_))
    {
    }
    ~Guest()
    {
        machine_->stop();
        machine_.reset();
    }
    bool booted() const { return machine_->sim.stage() == GuestSimStage::Booted; }
    InpService& input() { return *machine_->inp; }

    // Prints what arrived since the last call; a marker record proves the input records complete.
    bool flush(int64_t ms)
    {
        GuestSim& sim = machine_->sim;
        if (inpSendText(input(), kMarker) != 0)
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::vector<GuestInpRecord> records;
        for (;;) {
            records = sim.inputRecords();
            if (!records.empty() && records.back().type == INP_MSG_TEXT && records.back().text == kMarker)
                break;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            sim.waitForInputRecords(sim.inputRecordCount() + 1, std::chrono::milliseconds(100));
        }
        records.pop_back();
        sim.clearInputRecords();
        for (const GuestInpRecord& r : records)
            printRecord(ms, r);
        for (const GuestGcallMessage& m : gcall_->messages()) {
            if (m.op == GCALL_OP_SEND_ACCELEROMETER_DATA && m.args.size() == 3)
                std::printf(
                    "@%lld accel %d %d %d\n", (long long)ms, m.args[0].i32, m.args[1].i32, m.args[2].i32);
        }
        gcall_->clear();
        return true;
    }

private:
    static void printRecord(int64_t ms, const GuestInpRecord& r)
    {
        std::printf("@%lld ", (long long)ms);
        switch (r.type) {
        case INP_MSG_KEY:
            std::printf("key 0x%02x\n", r.scanCode);
            return;
        case INP_MSG_TEXT:
            std::printf("text %s\n", r.text.c_str());
            return;
        case INP_MSG_TOUCH: {
            std::string held;
            for (int slot = 0; slot < 16; ++slot) {
                if (r.touch[2 * slot] != 0x7FFFFFFF)
                    held += " " + std::to_string(slot) + ":" + std::to_string(r.touch[2 * slot]) + ","
                        + std::to_string(r.touch[2 * slot + 1]);
            }
            std::printf("touch%s\n", held.empty() ? " -" : held.c_str());
            return;
        }
        case INP_MSG_GAMEPAD:
            std::printf("gamepad %d %d %d %d\n", r.gamepad[0], r.gamepad[1], r.gamepad[2], r.gamepad[3]);
            return;
        default:
            std::printf("record %u\n", r.type);
            return;
        }
    }

    // Set by the boot that makes machine_, so declared first.
    GuestGcallClient* gcall_ = nullptr;
    std::unique_ptr<SimVmsgMachine> machine_;
};

} // namespace

int main(int argc, char** argv)
{
    std::string package = "com.example.replay";
    int width = 1280, height = 720;
    int arg = 1;
    for (; arg + 1 < argc && argv[arg][0] == '-'; arg += 2) {
        if (std::string(argv[arg]) == "--package")
            package = argv[arg + 1];
        else if (std::string(argv[arg]) != "--guest"
            || std::sscanf(argv[arg + 1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
            return usage();
    }
    if (argc - arg != 2)
        return usage();
    std::string cfg, trace, error;
    if (!readFile(argv[arg], cfg) || !readFile(argv[arg + 1], trace)) {
        std::fprintf(stderr, "imapreplay: cannot read %s or %s\n", argv[arg], argv[arg + 1]);
        return 1;
    }
    std::vector<ImapReplayStep> steps;
    if (!imapReplayParse(trace, steps, error)) {
        std::fprintf(stderr, "imapreplay: %s\n", error.c_str());
        return 2;
    }
    static const XlogLogger quiet { quietEnabled, quietLog };
    if (!std::getenv("ZQ_REPLAY_LOG"))
        xlogLibInit(&quiet, "");
    const std::filesystem::path dir = makeDataDir(package, cfg);
    if (dir.empty() || confInit("", false) != 0) {
        std::fprintf(stderr, "imapreplay: no place for the data directory\n");
        return 1;
    }
    int status = 0;
    {
        Guest guest;
        if (!guest.booted()) {
            std::fprintf(stderr, "imapreplay: the simulated guest did not boot\n");
            status = 1;
        } else {
            imapSetClock(imapReplayNowUs);
            imapSetTimerThreadEnabled(false);
            imapSeedRandom(1);
            imapLibInit(&guest.input(), width, height, 0, 0, width, height);
            const int64_t start = imapReplayNowUs();
            const int loaded = imapLoadCfg(package);
            std::printf("# %s loaded: %d\n", package.c_str(), loaded);
            bool guestTook = true;
            // What a timer step sends is stamped with that step's time.
            const auto flush = [&] {
                guestTook = guest.flush((imapReplayNowUs() - start) / 1000);
                return guestTook;
            };
            for (const ImapReplayStep& step : steps) {
                if (!imapReplayRun(step, error, flush) && guestTook) {
                    std::fprintf(stderr, "imapreplay: line %d: %s\n", step.line, error.c_str());
                    status = 2;
                    break;
                }
                if (!guestTook || !flush()) {
                    std::fprintf(stderr, "imapreplay: the guest stopped taking input\n");
                    status = 1;
                    break;
                }
            }
            imapLibFini();
        }
    }
    std::filesystem::remove_all(dir);
    return status;
}
