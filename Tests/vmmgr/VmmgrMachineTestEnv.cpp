// The installation of a machine back end's tests, set up once per process.
#include "VmmgrMachineTestEnv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/TestUtil.h"
#include "conf/Conf.h"

namespace fs = std::filesystem;

namespace vmmgrtest
{

namespace
{

// Gives the whole test process one temporary installation and points the environment and the
// configuration at it. Registration stores the back end's data first; gtest then calls SetUp,
// which makes the directories, sets the variables, loads the configuration and ends with the back
// end's own hook. The path helpers and the record and fault functions read the shared root and
// g_backend, so they work only between SetUp and TearDown.
std::unique_ptr<zqtest::TempDir> root;
// Borrowed, not owned: addMachineEnvironment keeps the address of the caller's object, which must
// therefore live until the last test has ended.
const MachineBackend* g_backend = nullptr;

std::string recordsDir()
{
    return root->file("records");
}

class MachineEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        root = std::make_unique<zqtest::TempDir>();
        if (g_backend->ownRuntimeDir) {
            fs::create_directories(root->file("runtime"));
            // The XDG specification wants the runtime directory open to its owner only, while
            // create_directories leaves the mode to the umask.
            chmod(root->file("runtime").c_str(), 0700);
            setenv("XDG_RUNTIME_DIR", root->file("runtime").c_str(), 1);
        }
        fs::create_directories(dataDir());
        fs::create_directories(recordsDir());
        zqtest::installProductRegistry(root->file("registry.json"), dataDir(), zqtest::binDir());
        setenv("WYR_STANDIN_RECORDS", recordsDir().c_str(), 1);
        setenv("WYR_GUEST_OPTIONS", "no-plugins", 1);
        setenv("WYR_VBOX_HOME", root->file("vbox").c_str(), 1);
        unsetenv("WYR_GUEST_CONTROL");
        unsetenv(g_backend->faultVariable);
        // Starts empty; selectInstance appends its keys to this same file.
        zqtest::writeFile(dataDir() + "/tallowmers.conf", "");
        ASSERT_EQ(confInit(dataDir() + "/tallowmers.conf", false), 0);
        g_backend->setUp();
    }

    void TearDown() override { root.reset(); }
};

zqtest::StandinFiles standin()
{
    return zqtest::StandinFiles(recordsDir(), g_backend->standin);
}

} // namespace

testing::Environment* addMachineEnvironment(const MachineBackend& backend)
{
    g_backend = &backend;
    // gtest takes ownership of the environment and deletes it, so it must come from new.
    return testing::AddGlobalTestEnvironment(new MachineEnvironment);
}

std::string dataDir()
{
    return root->file(g_backend->dataDirName);
}

std::string instanceDir(const std::string& instance)
{
    return dataDir() + "/Engine/" + instance;
}

void selectInstance(const std::string& instance)
{
    const std::string prefix = "wyr.instance." + instance + ".";
    // Appending keeps the keys of instances selected earlier in the process.
    std::ofstream conf(dataDir() + "/tallowmers.conf", std::ios::app);
    conf << prefix << "cpus=\"2\"\n" << prefix << "ram=\"1024\"\n" << prefix << "adb_port=\"5555\"\n";
    // Puts the lines into the file before confReload reads it; the destructor would do so only at
    // the end of the function.
    conf.close();
    ASSERT_EQ(confReload(), 0);
    ASSERT_EQ(confSetCurrentInstance(instance), 0);
    if (g_backend->statusAdbPort != 0)
        confSetInstanceI32("status.adb_port", g_backend->statusAdbPort);
}

std::vector<std::vector<std::string>> records()
{
    return standin().records();
}

std::vector<std::vector<std::string>> records(const std::string& op)
{
    return standin().records(op);
}

std::string recordText()
{
    return standin().recordText();
}

void clearRecords()
{
    standin().clearRecords();
}

void setFaults(const std::string& faults)
{
    standin().setFaults(faults);
}

void clearFaults()
{
    standin().clearFaults();
}

GuestControlScope::GuestControlScope()
{
    setenv("WYR_GUEST_CONTROL", root->file("guest-control").c_str(), 1);
}

GuestControlScope::~GuestControlScope()
{
    unsetenv("WYR_GUEST_CONTROL");
}

std::string GuestControlScope::command(const std::string& line) const
{
    FILE* out = popen((zqtest::binDir() + "/guestctl " + line).c_str(), "r");
    if (!out)
        return "";
    std::string reply;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, out))
        reply += buffer;
    pclose(out);
    return reply;
}

} // namespace vmmgrtest
