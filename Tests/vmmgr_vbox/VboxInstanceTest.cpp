// Instance creation: a new image's machine file, cloning, refusals and the disk copy.
#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "VboxGlueReadyTest.h"
#include "VboxTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "common/disk/FullDisk.h"
#include "utl/Utl.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/vbox/VmmgrGlueInternal.h"
#include "vmmgr/vbox/VmmgrVboxFiles.h"

namespace fs = std::filesystem;
using namespace vboxtest;
using zqtest::LogCapture;

namespace
{

// Creates instances in the data directory, then reads the machine files and disks back and
// compares them with the template, the source or the recorded hypervisor calls. Machine files are
// parsed as XML, so the checks depend on elements and attributes and not on layout. A file that
// cannot be opened or parsed fails the test without stopping it, and the lookups that follow then
// yield empty values. Refused or failed creations are judged by the exception and also by what is
// left on disk. The fixture clears faults and records between tests, but within a test they carry
// over from case to case.
QDomDocument readXml(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QDomDocument doc;
    QString error;
    EXPECT_TRUE(doc.setContent(&file, &error)) << path << ": " << error.toStdString();
    return doc;
}

QDomElement machineOf(const QDomDocument& doc)
{
    // Without a Machine element, item(0) is a null node and the result a null element, whose
    // attributes read as empty; a comparison then fails instead of crashing.
    return doc.elementsByTagName("Machine").item(0).toElement();
}

std::string attribute(const QDomElement& element, const char* name)
{
    return element.attribute(name).toStdString();
}

// The value of the shared folder or extra-data item named name.
std::string namedAttribute(const QDomDocument& doc, const char* tag, const char* name, const char* attr)
{
    // The first item with the name wins.
    QDomNodeList list = doc.elementsByTagName(tag);
    for (int i = 0; i < list.size(); ++i)
        if (list.item(i).toElement().attribute("name") == name)
            return list.item(i).toElement().attribute(attr).toStdString();
    // Differs from the empty string that an item lacking the attribute gives, so a failure tells
    // the two apart.
    return "<missing>";
}

using InstanceTest = GlueReadyTest;

TEST_F(InstanceTest, NewImageGetsItsMachineFileAndPristineDisk)
{
    makeInstance("Nougat64_new");
    std::string dir = instanceDir("Nougat64_new");
    QDomDocument doc = readXml(dir + "/Nougat64_new.vorp");
    QDomElement machine = machineOf(doc);
    EXPECT_EQ(attribute(machine, "name"), "Nougat64_new");
    // A new image keeps the template's uuid, whereas a clone must get one of its own (see
    // CloneCopiesIntoTheNewInstanceOnly).
    EXPECT_EQ(attribute(machine, "uuid"),
        attribute(machineOf(readXml(dir + "/Android.vorp.in")), "uuid")); // as in the template
    // Paths with XML's special characters come back intact.
    EXPECT_EQ(namedAttribute(doc, "SharedFolder", "SharedFolder", "hostPath"),
        dataDir() + "/Engine/UserData/SharedFolder");
    EXPECT_EQ(namedAttribute(doc, "SharedFolder", "InputMapper", "hostPath"),
        dataDir() + "/Engine/UserData/InputMapper");
    EXPECT_EQ(namedAttribute(doc, "ExtraDataItem", "ZQ/DeviceService/Path", "value"),
        zqtest::binDir() + "/ZQ-Vdes-Service.dll");
    EXPECT_EQ(doc.elementsByTagName("Memory").item(0).toElement().attribute("RAMSize").toInt(),
        utlGetDefaultGuestRamMb());
    // No "@@" may be left over in the written file.
    EXPECT_EQ(zqtest::readFile(dir + "/Nougat64_new.vorp").find("@@"), std::string::npos);
    // The pristine copy must equal the disk at creation; a clone with fromOrigDisk set starts from
    // it.
    EXPECT_EQ(zqtest::readFile(dir + "/Data_orig.vhd"), zqtest::readFile(dir + "/Data.vhd"));
    ASSERT_EQ(records("registerMachine").size(), 1u);
    EXPECT_EQ(records("registerMachine")[0][1], "Nougat64_new");
    EXPECT_EQ(records("openMedium")[0][3], "newId");
}

TEST_F(InstanceTest, TemplateWithoutMachineWritesNothing)
{
    // The directory is set up by hand with nothing but the template, so a machine file found
    // afterwards could only come from the call under test.
    std::string dir = instanceDir("Nougat64_badtpl");
    fs::create_directories(dir);
    fs::copy_file(zqtest::fixturePath("vorp-template-without-machine.vorp.in"), dir + "/Android.vorp.in");
    LogCapture log;
    EXPECT_THROW(vmmgrVboxCreateInstanceForNewImage("Nougat64_badtpl"), VmmgrInstanceCreationFailed);
    EXPECT_TRUE(log.has(XLOG_LEVEL_E, "Cannot find 'Machine'"));
    EXPECT_FALSE(fs::exists(dir + "/Nougat64_badtpl.vorp"));
    EXPECT_TRUE(records("registerMachine").empty());
}

// A machine file that does not fit on the disk is not replaced: the hypervisor keeps reading the
// old one, never a cut or empty one.
TEST_F(InstanceTest, AFullDiskKeepsTheMachineFile)
{
    zqtest::FullDisk disk;
    ZQ_NEED_FULL_DISK(disk);
    zqtest::TempDir dir;
    // The template lies outside the full disk, so reading it works and only the write of the
    // machine file can fail.
    zqtest::writeFile(
        dir.file("Android.vorp.in"), "<VirtualBox><Machine name=\"x\" uuid=\"{u}\"/></VirtualBox>\n");
    const std::string old = "<VirtualBox><Machine name=\"Nougat64\" uuid=\"{old}\"/></VirtualBox>\n";
    zqtest::writeFile(disk.file("Nougat64.vorp"), old);
    // Filled only now, as the old machine file has to fit first.
    ASSERT_TRUE(disk.fill());
    LogCapture log;
    EXPECT_EQ(vmmgrVboxWriteMachineFileFromTemplate(
                  "Nougat64", dir.file("Android.vorp.in"), disk.file("Nougat64.vorp")),
        -1);
    // The second way of writing a machine file gives no result to check here; the unchanged
    // content and the log line, expected twice for the two calls, show that it failed the same
    // way.
    vmmgrVboxEditVmFile(
        "Nougat64", dir.file("Android.vorp.in").c_str(), disk.file("Nougat64.vorp").c_str(), "{new}");
    EXPECT_EQ(zqtest::readFile(disk.file("Nougat64.vorp")), old);
    EXPECT_EQ(log.count("Basically, now we lost content of a file"), 2) << log.text();
}

TEST_F(InstanceTest, CloneCopiesIntoTheNewInstanceOnly)
{
    struct Case {
        const char* source;
        const char* target;
        bool fromOrigDisk;
        const char* sourceDisk; // made beside the source's machine file
        const char* targetDisk;
    };
    // clang-format off
    const Case cases[] = {
        { "Nougat64_c1", "Nougat64_c3", false, "Data.vhd", "Data.vhd" },
        { "Nougat64", "Nougat64_c2", false, "Data.vhd", "Data.vhd" },
        { "Nougat32_c4", "Nougat32_c5", true, "Data_orig.vhd", "Data.vhd" },
        { "Nougat64_c6", "Nougat64_c7", false, "Data.vdi", "Data.vdi" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        makeInstance(c.source);
        std::string sourceDir = instanceDir(c.source);
        // The source now has only a .vdi disk: the clone has to find it and keep the extension,
        // where the other cases end up with Data.vhd.
        if (std::string(c.sourceDisk) == "Data.vdi")
            fs::rename(sourceDir + "/Data.vhd", sourceDir + "/Data.vdi");
        // Path and content of the source's files, to prove that cloning changes none of them. The
        // lock file is dropped from both snapshots, so its coming, going or changing does not
        // count.
        auto before = snapshot(sourceDir);
        before.erase(sourceDir + "/" + c.source + ".vorp.lock");

        vmmgrVboxCreateInstance(c.source, c.target, c.fromOrigDisk);

        auto after = snapshot(sourceDir);
        after.erase(sourceDir + "/" + c.source + ".vorp.lock");
        EXPECT_EQ(after, before);
        std::string dir = instanceDir(c.target);
        // With fromOrigDisk the content comes from Data_orig.vhd but the name does not:
        // Nougat32_c5 gets it as Data.vhd.
        EXPECT_EQ(
            zqtest::readFile(dir + "/" + c.targetDisk), zqtest::readFile(sourceDir + "/" + c.sourceDisk));
        QDomDocument doc = readXml(dir + "/" + c.target + ".vorp");
        QDomElement machine = machineOf(doc);
        EXPECT_EQ(attribute(machine, "name"), c.target);
        std::string uuid = attribute(machine, "uuid");
        // Braces around lower-case hex digits in groups of 8-4-4-4-12.
        EXPECT_TRUE(std::regex_match(uuid, std::regex("\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}")))
            << uuid;
        EXPECT_NE(uuid, attribute(machineOf(readXml(sourceDir + "/" + c.source + ".vorp")), "uuid"));
        // The source's media list must not be carried over into the clone's file.
        EXPECT_TRUE(doc.elementsByTagName("MediaRegistry").isEmpty());
        // The registered machine now uses the copy.
        EXPECT_EQ(doc.elementsByTagName("Image").item(0).toElement().attribute("location").toStdString(),
            dir + "/" + c.targetDisk);
    }
}

TEST_F(InstanceTest, CloneRefusals)
{
    makeInstance("Nougat64_r0");
    // Only the first case asks for the pristine disk, so its removal affects that one alone; the
    // other cases fail for their names, a missing source or an existing target.
    fs::remove(instanceDir("Nougat64_r0") + "/Data_orig.vhd");
    fs::create_directories(instanceDir("Nougat64_r2"));
    zqtest::writeFile(instanceDir("Nougat64_r2") + "/Nougat64_r2.vorp", "keep me");
    struct Case {
        const char* source;
        const char* target;
        bool fromOrigDisk;
    };
    // clang-format off
    const Case cases[] = {
        { "Nougat64_r0", "Nougat64_r1", true }, // no pristine disk
        { "Nougat64_rX", "Nougat64_r1", false }, // no source at all
        { "Nougat64_r0", "Nougat64_r2", false }, // the target's machine file exists
        { "Nougat64_r0", "../Nougat64_r1", false },
        { "Nougat64_r0", "Nougat64/r1", false },
        { "Nougat64_r0", "", false },
        { "../../Nougat64_r0", "Nougat64_r1", false },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        EXPECT_THROW(
            vmmgrVboxCreateInstance(c.source, c.target, c.fromOrigDisk), VmmgrInstanceCreationFailed);
    }
    // The two refusals that name Nougat64_r1 plainly must not leave even an empty directory, and
    // the names with "../" must not have made one directly in the data directory.
    EXPECT_FALSE(fs::exists(instanceDir("Nougat64_r1")));
    EXPECT_FALSE(fs::exists(dataDir() + "/Nougat64_r1"));
    EXPECT_EQ(zqtest::readFile(instanceDir("Nougat64_r2") + "/Nougat64_r2.vorp"), "keep me");
    // A refusal must come before the hypervisor is told about the target.
    EXPECT_TRUE(records("registerMachine").size() == 1u); // only Nougat64_r0's own
}

TEST_F(InstanceTest, FailedCloneKeepsARegisterableCopyOnly)
{
    makeInstance("Nougat64_f0");
    // Registration fails when the disk is already copied, and the copy stays.
    setFaults("register");
    EXPECT_THROW(vmmgrVboxCreateInstance("Nougat64_f0", "Nougat64_f1", false), VmmgrInstanceCreationFailed);
    EXPECT_TRUE(fs::exists(instanceDir("Nougat64_f1") + "/Data.vhd"));
    // A medium that cannot be opened leaves nothing, not even the target's directory.
    setFaults("openMedium");
    EXPECT_THROW(vmmgrVboxCreateInstance("Nougat64_f0", "Nougat64_f2", false), VmmgrInstanceCreationFailed);
    EXPECT_FALSE(fs::exists(instanceDir("Nougat64_f2")));
}

TEST_F(InstanceTest, CopyMedium)
{
    zqtest::TempDir dir;
    // 3 * 1024 * 512 = 1572864 bytes, or 1.5 MiB.
    std::string disk(3 * 1024 * 512, 'd');
    zqtest::writeFile(dir.file("disk"), disk);
    zqtest::writeFile(dir.file("empty"), "");
    zqtest::writeFile(dir.file("taken"), "taken");

    vmmgrVboxCancelCloning(); // a cancel before a copy does not reach it
    EXPECT_EQ(vmmgrVboxCopyMedium(dir.file("disk"), dir.file("copy")), 0);
    EXPECT_EQ(vmmgrVboxCloningProgress(), 100);
    EXPECT_EQ(zqtest::readFile(dir.file("copy")), disk);

    EXPECT_EQ(vmmgrVboxCopyMedium(dir.file("empty"), dir.file("copy2")), 0);
    // An empty source is copied with success, yet progress reads 0 and not the 100 of the copy
    // before. Success is therefore told by the return value, not by progress reaching 100.
    EXPECT_EQ(vmmgrVboxCloningProgress(), 0);

    // An existing target is refused and keeps its content; it is not overwritten.
    EXPECT_EQ(vmmgrVboxCopyMedium(dir.file("disk"), dir.file("taken")), -1);
    EXPECT_EQ(zqtest::readFile(dir.file("taken")), "taken");
    EXPECT_EQ(vmmgrVboxCopyMedium(dir.file("missing"), dir.file("copy3")), -1);
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(dir.file("copy3")));
}

TEST_F(InstanceTest, XmlEscape)
{
    // Covers XML's five special characters. The ampersands of the replacements must not be escaped
    // again: "<" gives "&lt;", not "&amp;lt;".
    EXPECT_EQ(vmmgrVboxXmlEscape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
    EXPECT_EQ(vmmgrVboxXmlEscape("/plain/path"), "/plain/path");
}

} // namespace
