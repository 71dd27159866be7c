// Converting a data disk from VDI to VHD with the disk tool's stand-in: what a base instance
// and a sibling convert, and that no failure ever loses the disk or its machine file.
#include <QDomDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "common/TestUtil.h"
#include "utl/Utl.h"
#include "utl/UtlMachineFile.h"
#include "xpl/Xerr.h"

namespace fs = std::filesystem;

namespace
{

std::unique_ptr<zqtest::TempDir> root;

std::string dataDir()
{
    return root->file("data");
}

std::string recordsDir()
{
    return root->file("records");
}

class ConvertEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        root = std::make_unique<zqtest::TempDir>();
        fs::create_directories(dataDir() + "/Engine");
        fs::create_directories(recordsDir());
        fs::create_directories(root->file("runtime"));
        chmod(root->file("runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", root->file("runtime").c_str(), 1);
        zqtest::installProductRegistry(root->file("registry.json"), dataDir(), zqtest::binDir());
        setenv("WYR_STANDIN_RECORDS", recordsDir().c_str(), 1);
        unsetenv("WYR_VORPVMMGR_FAIL");
        unsetenv("WYR_STANDIN_EXIT_VORPVMMGR");
    }
    void TearDown() override { root.reset(); }
};

[[maybe_unused]] testing::Environment* const environment
    = testing::AddGlobalTestEnvironment(new ConvertEnvironment);

std::string dir(const std::string& instance)
{
    return dataDir() + "/Engine/" + instance;
}

std::string disk(char fill, size_t size = 1000)
{
    std::string bytes(size, fill);
    for (size_t i = 0; i < size; i += 7)
        bytes[i] = static_cast<char>(i);
    return bytes;
}

// An instance as the VirtualBox-derived back end left it: a VDI data disk named by its
// machine file; a base instance also with its pristine copy and template.
void makeVdiInstance(const std::string& instance, bool base)
{
    fs::remove_all(dir(instance));
    fs::create_directories(dir(instance));
    std::string machine = zqtest::readFile(zqtest::fixturePath("convert/vdi-machine.vorp"));
    machine.replace(machine.find("@NAME@"), 6, instance);
    zqtest::writeFile(dir(instance) + "/" + instance + ".vorp", machine);
    zqtest::writeFile(dir(instance) + "/Data.vdi", disk('d'));
    if (base) {
        zqtest::writeFile(dir(instance) + "/Data_orig.vdi", disk('o', 1500));
        zqtest::writeFile(dir(instance) + "/Android.vorp.in",
            zqtest::readFile(zqtest::fixturePath("convert/vdi-template.vorp.in")));
    }
}

std::string toolLog()
{
    return zqtest::readFile(recordsDir() + "/VorpVMMgr.log");
}

void clearTool()
{
    fs::remove(recordsDir() + "/VorpVMMgr.log");
    fs::remove(recordsDir() + "/VorpVMMgr.uuids");
    fs::remove(recordsDir() + "/VorpVMMgr.fail");
}

// Every file of the instance folder with its bytes.
std::map<std::string, std::string> snapshot(const std::string& instance)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir(instance)))
        files[entry.path().filename().string()] = zqtest::readFile(entry.path().string());
    return files;
}

// The attributes of the machine file's HardDisk elements by location.
std::map<std::string, std::pair<std::string, std::string>> hardDisks(const std::string& file)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QByteArray::fromStdString(zqtest::readFile(file))));
    std::map<std::string, std::pair<std::string, std::string>> disks;
    QDomNodeList list = document.elementsByTagName("HardDisk");
    for (int i = 0; i < list.size(); ++i) {
        QDomElement e = list.at(i).toElement();
        disks[e.attribute("location").toStdString()]
            = { e.attribute("format").toStdString(), e.attribute("uuid").toStdString() };
    }
    return disks;
}

UtlConvertOptions freeBytes(uint64_t bytes)
{
    UtlConvertOptions options;
    options.freeSpace = [bytes](uint64_t* out) {
        *out = bytes;
        return true;
    };
    return options;
}

class UtlConvert : public testing::Test
{
protected:
    void SetUp() override { clearTool(); }
    void TearDown() override { clearTool(); }
};

TEST_F(UtlConvert, BaseInstanceConvertsItsDiskAndThePristineCopy)
{
    makeVdiInstance("Nougat64", true);
    ASSERT_EQ(utlConvertDataDisk("Nougat64"), 0);
    auto files = snapshot("Nougat64");
    EXPECT_EQ(files.count("Data.vdi"), 0u);
    EXPECT_EQ(files.count("Data_orig.vdi"), 0u);
    EXPECT_EQ(files["Data.vhd"], disk('d'));
    EXPECT_EQ(files["Data_orig.vhd"], disk('o', 1500));
    EXPECT_EQ(files.size(), 4u); // no temporary file left

    auto disks = hardDisks(dir("Nougat64") + "/Nougat64.vorp");
    EXPECT_EQ(disks["Data.vhd"],
        std::make_pair(std::string("VHD"), std::string("{2b7e9d41-5c3f-4e8a-b1d6-0a9c8e7f6d5b}")));
    EXPECT_EQ(disks["Other.vdi"].first, "VDI"); // other disks are left alone
    EXPECT_EQ(disks.count("Data.vdi"), 0u);
    EXPECT_NE(files["Nougat64.vorp"].find("\n <Machine"), std::string::npos); // one blank a level
    EXPECT_EQ(hardDisks(dir("Nougat64") + "/Android.vorp.in")["Data.vhd"].first, "VHD");

    // The new disk got the old one's id; the pristine copy keeps the one it was made with.
    std::string uuids = zqtest::readFile(recordsDir() + "/VorpVMMgr.uuids");
    EXPECT_NE(uuids.find("\t2b7e9d41-5c3f-4e8a-b1d6-0a9c8e7f6d5b\n"), std::string::npos) << uuids;
    std::string log = toolLog();
    EXPECT_EQ(log.find("clonemedium\t" + dir("Nougat64") + "/Data.vdi\t"), 0u) << log;
    EXPECT_NE(log.find("\t--format\tVHD\ninternalcommands\tsethduuid\t"), std::string::npos) << log;
    EXPECT_NE(log.find("clonemedium\t" + dir("Nougat64") + "/Data_orig.vdi\t"), std::string::npos) << log;
    EXPECT_EQ(log.find("sethduuid", log.find("Data_orig.vdi")), std::string::npos);
}

TEST_F(UtlConvert, ASiblingConvertsOnlyItsOwnDisk)
{
    makeVdiInstance("Nougat64_2", false);
    zqtest::writeFile(dir("Nougat64_2") + "/Data_orig.vdi", "pristine");
    ASSERT_EQ(utlConvertDataDisk("Nougat64_2"), 0);
    auto files = snapshot("Nougat64_2");
    EXPECT_EQ(files["Data.vhd"], disk('d'));
    EXPECT_EQ(files["Data_orig.vdi"], "pristine");
    EXPECT_EQ(files.count("Data_orig.vhd"), 0u);
}

TEST_F(UtlConvert, NothingToConvert)
{
    // The machine file already names the VHD disk: nothing runs, nothing changes.
    makeVdiInstance("Nougat64", true);
    ASSERT_EQ(utlConvertDataDisk("Nougat64"), 0);
    clearTool();
    auto before = snapshot("Nougat64");
    zqtest::writeFile(dir("Nougat64") + "/Data_orig.vdi", "left");
    before["Data_orig.vdi"] = "left";
    EXPECT_EQ(utlConvertDataDisk("Nougat64"), 0);
    EXPECT_EQ(snapshot("Nougat64"), before);
    EXPECT_EQ(toolLog(), "");

    // The named disk is gone: the machine file stays, the pristine copy is still converted.
    makeVdiInstance("Nougat64", true);
    fs::remove(dir("Nougat64") + "/Data.vdi");
    std::string machine = zqtest::readFile(dir("Nougat64") + "/Nougat64.vorp");
    EXPECT_EQ(utlConvertDataDisk("Nougat64"), 0);
    EXPECT_EQ(zqtest::readFile(dir("Nougat64") + "/Nougat64.vorp"), machine);
    EXPECT_TRUE(fs::exists(dir("Nougat64") + "/Data_orig.vhd"));
}

TEST_F(UtlConvert, FailuresLeaveDiskAndMachineFileUntouched)
{
    struct Case {
        const char* name;
        const char* fault; // for VorpVMMgr
        uint64_t freeBytes;
        int error;
    };
    // clang-format off
    const Case cases[] = {
        { "tool fails", "clonemedium=fail", 1100, XERR_IO },
        { "tool exits non-zero after writing", "clonemedium=exit:3", 1100, XERR_IO },
        { "tool leaves no target", "clonemedium=no-target", 1100, XERR_NOENT },
        { "tool killed half-way", "clonemedium=killed", 1100, XERR_IO },
        { "tool never ends", "clonemedium=hang", 1100, XERR_TIMEDOUT },
        { "id cannot be restored", "sethduuid=fail", 1100, XERR_IO },
        { "too little space", "", 1099, XERR_NOSPC },
        { "no space at all", "", 0, XERR_NOSPC },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeVdiInstance("Nougat64", true);
        auto before = snapshot("Nougat64");
        zqtest::writeFile(recordsDir() + "/VorpVMMgr.fail", c.fault);
        UtlConvertOptions options = freeBytes(c.freeBytes);
        options.toolTimeoutMs = 1500;
        EXPECT_EQ(utlConvertDataDisk("Nougat64", options), c.error);
        EXPECT_EQ(snapshot("Nougat64"), before); // byte for byte, no leftovers
        clearTool();
    }
}

TEST_F(UtlConvert, UnknownFreeSpaceBrokenMachineFilesAndBadNamesChangeNothing)
{
    for (const char* name : { "", "..", "../Engine", "Nougat64/..", "Nougat 64" })
        EXPECT_EQ(utlConvertDataDisk(name), XERR_INVAL) << name;

    makeVdiInstance("Nougat64", true);
    auto before = snapshot("Nougat64");
    UtlConvertOptions unknown;
    unknown.freeSpace = [](uint64_t*) { return false; };
    EXPECT_EQ(utlConvertDataDisk("Nougat64", unknown), XERR_NOSPC);
    EXPECT_EQ(snapshot("Nougat64"), before);

    zqtest::writeFile(dir("Nougat64") + "/Nougat64.vorp", "<VorpMachineSettings><Machine>");
    before = snapshot("Nougat64");
    EXPECT_EQ(utlConvertDataDisk("Nougat64"), XERR_INVAL);
    EXPECT_EQ(snapshot("Nougat64"), before);
    EXPECT_EQ(toolLog(), "");
}

// The machine file is read up to its readers' limit and written back re-indented (a disk's
// conversion, a clone, a new instance), so an edited file may grow: what its readers would refuse
// is never written, and the old file stays.
TEST_F(UtlConvert, AMachineFileIsNeverWrittenPastWhatItsReadersTake)
{
    const std::string file = root->file("limit.vorp");
    const std::string old = "<VorpMachineSettings/>";
    struct Case {
        size_t size;
        int error;
    };
    for (const Case& c : { Case { size_t(kUtlMaxMachineFileBytes), 0 },
             Case { size_t(kUtlMaxMachineFileBytes) + 1, XERR_FBIG } }) {
        SCOPED_TRACE(c.size);
        zqtest::writeFile(file, old);
        const std::string text(c.size, 'x');
        EXPECT_EQ(utlReplaceMachineFile(file, text), c.error);
        EXPECT_EQ(zqtest::readFile(file) == text, c.error == 0);
        EXPECT_EQ(zqtest::readFile(file) == old, c.error != 0);
    }
    for (const auto& entry : fs::directory_iterator(root->path()))
        EXPECT_EQ(entry.path().filename().string().find("limit.vorp-temp"), std::string::npos);
}

TEST_F(UtlConvert, SpaceForTheCopyIsEnough)
{
    makeVdiInstance("Nougat64_3", false);
    EXPECT_EQ(utlConvertDataDisk("Nougat64_3", freeBytes(1100)), 0); // 1.1 times the 1000-byte disk
    EXPECT_TRUE(fs::exists(dir("Nougat64_3") + "/Data.vhd"));
}

} // namespace
