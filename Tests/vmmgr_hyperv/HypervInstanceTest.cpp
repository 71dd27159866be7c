// Instances on Hyper-V: a new instance's VM document with an endpoint id of its own, the
// removal of an instance folder, and the instance management of an image that lists both
// back ends.
#include <gtest/gtest.h>

#include <filesystem>

#include <boost/json/parse.hpp>

#include "HypervTestEnv.h"
#include "common/TestUtil.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"

namespace fs = std::filesystem;
using namespace hypervtest;

namespace
{

// Creates, copies and deletes instances through the vmmgr calls and judges them by what is left on
// disk: the instance folder, its HypervVm.json and the endpoint id inside it. The two helpers read
// the document again on each call, so an id compared after a creation is the one that was written.
// Several cases prepare their source with makeInstance; the last builds the Nougat64 folder by
// hand and uses the calls that serve both back ends.
std::string endpointId(const std::string& instance)
{
    boost::json::value document = boost::json::parse(documentText(instance));
    return std::string(vmmgrHypervMember(
        document, { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters", "default", "EndpointId" })
                           .as_string());
}

// The document text with its endpoint id blanked.
std::string withoutEndpoint(const std::string& instance)
{
    std::string text = documentText(instance);
    std::string id = endpointId(instance);
    // The id must stand in the text exactly as parsed: without a match, find returns npos and
    // replace throws std::out_of_range.
    text.replace(text.find(id), id.size(), "");
    return text;
}

TEST(HypervInstance, ACopyDiffersOnlyInItsEndpoint)
{
    makeInstance("Pie64_11");
    // Numbers the copy passes through keep their text.
    std::string text = documentText("Pie64_11");
    // Inserting before the last brace adds the member to the root object, and the leading comma
    // relies on that object already having members.
    text.insert(text.rfind('}'), ", \"Opaque\": [2.50, 1e-9]");
    writeDocument("Pie64_11", text);

    vmmgrHypervCreateInstance("Pie64_11", "Pie64_12", false);
    EXPECT_NE(endpointId("Pie64_12"), endpointId("Pie64_11"));
    EXPECT_EQ(endpointId("Pie64_12").size(), 36u);
    // Parsed values are compared, so layout and member order do not count. Parsing also makes 2.50
    // equal to 2.5, which is why the spelling of the numbers is checked on the raw text below.
    EXPECT_EQ(
        boost::json::parse(withoutEndpoint("Pie64_12")), boost::json::parse(withoutEndpoint("Pie64_11")));
    EXPECT_NE(documentText("Pie64_12").find("2.50"), std::string::npos);
    EXPECT_NE(documentText("Pie64_12").find("1e-9"), std::string::npos);
}

TEST(HypervInstance, AnExistingDocumentIsNeverReplaced)
{
    makeInstance("Pie64_3");
    makeInstance("Pie64_4");
    std::string before = documentText("Pie64_4");
    try {
        vmmgrHypervCreateInstance("Pie64_3", "Pie64_4", false);
        FAIL() << "no error";
    } catch (const fs::filesystem_error& e) {
        // The word "copy" in the message tells the refused copy apart from other filesystem
        // errors.
        EXPECT_NE(std::string(e.what()).find("copy"), std::string::npos) << e.what();
    }
    EXPECT_EQ(documentText("Pie64_4"), before);
}

TEST(HypervInstance, InstancesFromTheTemplateGetEndpointsOfTheirOwn)
{
    vmmgrHypervCreateInstanceForNewImage("Nougat64_t1");
    vmmgrHypervCreateInstanceForNewImage("Nougat64_t2");
    EXPECT_NE(endpointId("Nougat64_t1"), endpointId("Nougat64_t2"));
    // Two ids can differ while one of them is still all zeros, so that is ruled out separately.
    EXPECT_NE(endpointId("Nougat64_t1"), "00000000-0000-0000-0000-000000000000");
}

TEST(HypervInstance, AFailedCreationLeavesNoCopy)
{
    makeInstance("Pie64_5");
    // Without a "default" adapter there is no place for a new endpoint id, so the creation fails
    // on the member lookup, and the target folder must be gone afterwards.
    setMember("Pie64_5", { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters" }, "{}");
    EXPECT_THROW(vmmgrHypervCreateInstance("Pie64_5", "Pie64_6", false), std::out_of_range);
    EXPECT_FALSE(fs::exists(instanceDir("Pie64_6")));
    EXPECT_THROW(vmmgrHypervCreateInstance("Pie64_404", "Pie64_7", false), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(instanceDir("Pie64_7")));
}

TEST(HypervInstance, NamesStayInsideTheEngineFolder)
{
    for (const char* name : { "", "..", "../Pie64", "Pie64/x", "Pie 64", "Pie64\\x", "Pie64." })
        EXPECT_THROW(vmmgrHypervCreateInstance("Pie64_11", name, false), VmmgrInstanceCreationFailed) << name;
    EXPECT_THROW(vmmgrHypervDeleteInstance(".."), VmmgrInstanceCreationFailed);

    // A folder that is a link out of the Engine folder is not removed.
    zqtest::TempDir outside;
    zqtest::writeFile(outside.file("keep"), "x");
    // "Pie64_link" is a well-formed name, so the name check lets it through; the filesystem_error,
    // not VmmgrInstanceCreationFailed, shows that the folder itself was refused.
    fs::create_directory_symlink(outside.path(), instanceDir("Pie64_link"));
    EXPECT_THROW(vmmgrHypervDeleteInstance("Pie64_link"), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(outside.file("keep")));
}

TEST(HypervInstance, DeleteRemovesTheFolder)
{
    makeInstance("Pie64_8");
    vmmgrHypervDeleteInstance("Pie64_8");
    EXPECT_FALSE(fs::exists(instanceDir("Pie64_8")));
    // Deleting an instance whose folder is already gone counts as success.
    EXPECT_NO_THROW(vmmgrHypervDeleteInstance("Pie64_8"));
}

// Nougat64 lists both back ends: each instance operation runs the VirtualBox-derived half, then
// the Hyper-V half.
TEST(HypervInstance, AnImageOfBothBackEndsIsManagedOnBoth)
{
    vmmgrVboxInit();
    const std::string base = instanceDir("Nougat64");
    fs::create_directories(base);
    zqtest::writeFile(base + "/Android.vorp.in", zqtest::readFile(zqtest::binDir() + "/Android.vorp.in"));
    zqtest::writeFile(base + "/Data.vhd", std::string(64 * 1024, '\1'));
    vmmgrCreateInstanceForNewImage("Nougat64");
    EXPECT_TRUE(fs::exists(base + "/Nougat64.vorp"));
    EXPECT_TRUE(fs::exists(base + "/HypervVm.json"));

    vmmgrCreateInstance("Nougat64", "Nougat64_1");
    EXPECT_TRUE(fs::exists(instanceDir("Nougat64_1") + "/Nougat64_1.vorp"));
    EXPECT_TRUE(fs::exists(instanceDir("Nougat64_1") + "/Data.vhd"));
    EXPECT_NE(endpointId("Nougat64_1"), endpointId("Nougat64"));

    vmmgrCreateInstanceFromOrigDisk("Nougat64", "Nougat64_2");
    EXPECT_TRUE(fs::exists(instanceDir("Nougat64_2") + "/HypervVm.json"));

    vmmgrDeleteInstance("Nougat64_1");
    EXPECT_FALSE(fs::exists(instanceDir("Nougat64_1")));
}

} // namespace
