// The VM document: the instance's own members filled in (a golden document for Pie64_2),
// shared folders, numbers passed through with their exact text, and the endpoint properties.
#include <gtest/gtest.h>

#include <filesystem>

#include <boost/json/parse.hpp>

#include "HypervTestEnv.h"
#include "common/LogCapture.h"
#include "common/TestUtil.h"
#include "utl/Utl.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xstr.h"

namespace fs = std::filesystem;
using namespace hypervtest;
using zqtest::LogCapture;

namespace
{

// Checks how an instance's VM document is filled in, written and read back, and how the endpoint's
// JSON becomes a port and addresses. Some tests open a machine and let configureMachineJson
// rewrite the instance's file, which must be in place beforehand; others call the fill and parse
// functions on values in memory. The golden document holds placeholders for paths that differ from
// run to run. Their replacement resumes the search behind each inserted text, so a path that
// contains the placeholder cannot cause an endless loop.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The hypervisor object is destroyed on return, so the machine has to be usable without it.
std::unique_ptr<VmmgrMachine> open(const std::string& instance)
{
    VmmgrHypervisorHyperv hypervisor;
    return hypervisor.openMachine(instance);
}

// The cast is unchecked; it holds because open gets its machines from VmmgrHypervisorHyperv. The
// reference is valid only as long as the caller's pointer keeps the machine.
VmmgrMachineHyperv& hyperv(std::unique_ptr<VmmgrMachine>& machine)
{
    return static_cast<VmmgrMachineHyperv&>(*machine);
}

TEST(HypervDocument, Pie64_2MatchesTheGoldenDocument)
{
    fs::create_directories(instanceDir("Pie64_2"));
    // Starts from the unmodified template, replacing a document that an earlier test may have left
    // for this instance.
    fs::copy_file(engineDir() + "/HypervVm.json", instanceDir("Pie64_2") + "/HypervVm.json",
        fs::copy_options::overwrite_existing);
    selectInstance("Pie64_2");
    auto machine = open("Pie64_2");
    hyperv(machine).configureMachineJson();

    std::string golden = zqtest::readFile(zqtest::fixturePath("hyperv/Pie64_2-HypervVm.json"));
    golden = replaceAll(golden, "@DATA@", dataDir());
    golden = replaceAll(golden, "@DOCUMENTS@", utlGetDocumentsDir());
    golden = replaceAll(golden, "@PICTURES@", utlGetPicturesDir());
    // Compared as text, so member order, indentation and number format count as well as the
    // values.
    EXPECT_EQ(documentText("Pie64_2"), golden);
}

TEST(HypervDocument, PathsFollowTheImageAndTheInstance)
{
    struct Case {
        const char* instance;
        const char* image;
    };
    // The image is the instance's name up to its first underscore: Pie64_2 and Pie64 share Pie64,
    // and Nougat64_1_b uses Nougat64. Kernel, initial RAM disk and root disk come from the image's
    // directory, while the data disk, the owner and the pipe carry the full instance name.
    for (const Case& c :
        { Case { "Pie64", "Pie64" }, Case { "Pie64_2", "Pie64" }, Case { "Nougat64_1_b", "Nougat64" } }) {
        SCOPED_TRACE(c.instance);
        boost::json::value document = boost::json::parse(zqtest::readFile(engineDir() + "/HypervVm.json"));
        vmmgrHypervFillDocument(document, c.instance, 4, 3072);
        // A reference into document, so the checks read the filled values themselves and not a
        // copy.
        boost::json::value& vm = vmmgrHypervMember(document, { "HcsSystem", "VirtualMachine" });
        const std::string image = engineDir() + "/" + c.image;
        const std::string own = engineDir() + "/" + c.instance;
        EXPECT_EQ(vmmgrHypervMember(document, { "HcsSystem", "Owner" }).as_string(),
            std::string(c.instance) + "_qim");
        EXPECT_EQ(vmmgrHypervMember(vm, { "ComputeTopology", "Memory", "SizeInMB" }).as_int64(), 3072);
        EXPECT_EQ(vmmgrHypervMember(vm, { "ComputeTopology", "Processor", "Count" }).as_int64(), 4);
        EXPECT_EQ(vmmgrHypervMember(vm, { "Chipset", "LinuxKernelDirect", "KernelFilePath" }).as_string(),
            image + "/bzImage_hyperv");
        EXPECT_EQ(vmmgrHypervMember(vm, { "Chipset", "LinuxKernelDirect", "InitRdPath" }).as_string(),
            image + "/initrd_hyperv.img");
        boost::json::value& disks
            = vmmgrHypervMember(vm, { "Devices", "Scsi", "Boot Disk Controller", "Attachments" });
        EXPECT_EQ(vmmgrHypervMember(disks, { "0", "Path" }).as_string(), image + "/Root.vhd");
        EXPECT_EQ(vmmgrHypervMember(disks, { "1", "Path" }).as_string(), own + "/Data.vhd");
        EXPECT_EQ(vmmgrHypervMember(vm, { "Devices", "ComPorts", "0", "NamedPipe" }).as_string(),
            "\\\\.\\pipe\\wyr_" + std::string(c.instance) + "_serial_qim");
    }
}

TEST(HypervDocument, SharedFoldersByName)
{
    boost::json::value document = boost::json::parse(zqtest::readFile(engineDir() + "/HypervVm.json"));
    boost::json::value& shares
        = vmmgrHypervMember(document, { "HcsSystem", "VirtualMachine", "Devices", "Plan9", "Shares" });
    // A fourth share under a name the fill does not handle; its path must come through unchanged.
    shares.as_array().push_back(boost::json::parse(R"({"Name": "Music", "Path": "/keep/me", "Port": 564})"));
    vmmgrHypervFillDocument(document, "Nougat64", 2, 1024);
    const auto& list = shares.as_array();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].at("Path").as_string(), utlGetDocumentsDir());
    EXPECT_EQ(list[1].at("Path").as_string(), utlGetPicturesDir());
    EXPECT_EQ(list[2].at("Path").as_string(), engineDir() + "/UserData/SharedFolder");
    EXPECT_EQ(list[3].at("Path").as_string(), "/keep/me");

    // A document without any share is valid: no folder is required.
    shares.as_array().clear();
    EXPECT_NO_THROW(vmmgrHypervFillDocument(document, "Nougat64", 2, 1024));
}

TEST(HypervDocument, MembersOfTheWrongShapeFailAndLeaveTheFile)
{
    // Each case damages one member: null for an object, a number for a text, a text for a number,
    // an object for the share list, a share without a Name, and an empty set of COM ports.
    struct Case {
        std::vector<std::string> path;
        const char* value;
    };
    // clang-format off
    const Case cases[] = {
        { { "HcsSystem" }, "null" },
        { { "HcsSystem", "Owner" }, "7" },
        { { "HcsSystem", "VirtualMachine", "ComputeTopology", "Memory", "SizeInMB" }, "\"2048\"" },
        { { "HcsSystem", "VirtualMachine", "Devices", "Plan9", "Shares" }, "{}" },
        { { "HcsSystem", "VirtualMachine", "Devices", "Plan9", "Shares" }, "[{\"Path\": \"x\"}]" },
        { { "HcsSystem", "VirtualMachine", "Devices", "ComPorts" }, "{}" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back() + " = " + c.value);
        makeInstance("Nougat64_bad");
        setMember("Nougat64_bad", c.path, c.value);
        // Taken after the damage, so the comparison at the end shows that the failed configuration
        // wrote nothing.
        std::string before = documentText("Nougat64_bad");
        auto machine = open("Nougat64_bad");
        EXPECT_THROW(hyperv(machine).configureMachineJson(), std::exception);
        EXPECT_EQ(documentText("Nougat64_bad"), before);
    }
}

TEST(HypervDocument, NumbersThePlayerDoesNotOwnKeepTheirText)
{
    makeInstance("Nougat64_num");
    // Doubles Boost.JSON would print otherwise, and integers beyond 64 bits.
    setMember("Nougat64_num", { "HcsSystem", "Opaque" }, "[]");
    std::string text = documentText("Nougat64_num");
    const std::string opaque
        = R"([1.10, 2.2222222222222223E108, 1e-7, -0.0, 0.1, 123456789012345678901234, 18446744073709551615, -9223372036854775808, 5])";
    // The numbers are spliced in as text, so they reach the file character for character. The 11
    // is the length of "Opaque":[] with its quotes, and the search depends on the document being
    // stored without spaces there; if it is not found, replace throws std::out_of_range.
    text.replace(text.find("\"Opaque\":[]"), 11, "\"Opaque\":" + opaque);
    writeDocument("Nougat64_num", text);

    auto machine = open("Nougat64_num");
    hyperv(machine).configureMachineJson();
    std::string written = documentText("Nougat64_num");
    for (const char* number : { "1.10", "2.2222222222222223E108", "1e-7", "-0.0", "0.1",
             "123456789012345678901234", "18446744073709551615", "-9223372036854775808" })
        EXPECT_NE(written.find(std::string("        ") + number), std::string::npos) << number << "\n"
                                                                                     << written;
    // Written twice, still the same text.
    hyperv(machine).configureMachineJson();
    // The second pass reads its own output, so formatting must be stable: a number altered a
    // little on each write would show here.
    EXPECT_EQ(documentText("Nougat64_num"), written);
}

TEST(HypervDocument, DoublesWithoutTheirTextStayExact)
{
    // A member given twice cannot be paired with its text: the value is written exactly.
    VmmgrHypervDocument document
        = VmmgrHypervDocument::parse(R"({"a": 1.5, "a": 0.30000000000000004, "b": 1e400})");
    // 1e400 is beyond the range of a double and JSON has no infinity. The repeated "a" takes away
    // the original text, so nothing valid is left to write.
    EXPECT_THROW(document.text(), std::invalid_argument); // never the word "Infinity"
    document = VmmgrHypervDocument::parse(R"({"a": 1.5, "a": 0.30000000000000004})");
    std::string text = document.text();
    // The last of the two members counts. The value needs all 17 digits: printed shorter, as 0.3,
    // it would parse to a different double.
    EXPECT_EQ(boost::json::parse(text).at("a").as_double(), 0.30000000000000004) << text;
    // With its text a huge number is written as it came.
    EXPECT_EQ(VmmgrHypervDocument::parse(R"({"b": 1e400})").text(), "{\n    \"b\" : 1e400\n}\n");
}

// What write stores, read reads: a text of exactly 16 MiB is written and read back; one byte more
// is not written, and the file stays as it was.
TEST(HypervDocument, TheLargestDocumentIsReadBackAndOnePastIsNotWritten)
{
    // 16 << 20 is 16777216 bytes, and the limit applies to the whole text, not to the member's
    // value.
    constexpr size_t kMaxBytes = 16 << 20;
    const zqtest::TempDir dir;
    const fs::path file = dir.file("HypervVm.json");
    auto withText = [](size_t bytes) {
        return VmmgrHypervDocument::parse(R"({"a": ")" + std::string(bytes, 'x') + "\"}");
    };
    // The bytes around an empty value. An x needs no escape, so each one adds exactly one byte,
    // and kMaxBytes - overhead of them fill the limit precisely.
    const size_t overhead = withText(0).text().size();

    withText(kMaxBytes - overhead).write(file);
    EXPECT_EQ(fs::file_size(file), kMaxBytes);
    EXPECT_EQ(VmmgrHypervDocument::read(file).root().at("a").as_string().size(), kMaxBytes - overhead);

    const std::string before = zqtest::readFile(file.string());
    // One more x makes 16777217 bytes, and the exception has to come before the file is touched.
    EXPECT_THROW(withText(kMaxBytes - overhead + 1).write(file), std::length_error);
    // A plain comparison, because EXPECT_EQ would print both 16 MiB texts on a failure.
    EXPECT_TRUE(zqtest::readFile(file.string()) == before);
}

TEST(HypervEndpoint, PropertiesGiveThePortAndAddresses)
{
    VmmgrHypervEndpointInfo info = vmmgrHypervReadEndpoint(
        zqtest::readFile(zqtest::fixturePath("hyperv/endpoint-two-nat-policies.json")));
    EXPECT_EQ(info.adbPort, 21513);
    EXPECT_EQ(info.dnsServer, "172.27.96.1");
    EXPECT_EQ(info.ipAddress, "172.27.96.2");
    EXPECT_EQ(info.gatewayAddress, "172.27.96.1");
    EXPECT_EQ(info.prefixLength, 20);

    struct Case {
        const char* policies;
        const char* dns;
        int64_t port;
        const char* firstDns;
    };
    // clang-format off
    const Case cases[] = {
        { R"([{"Type": "nat", "InternalPort": 5555, "ExternalPort": 21503}])", "1.1.1.1", -1, "" },
        { R"([])", "1.1.1.1", -1, "" },
        { R"([{"Type": "NAT", "InternalPort": 5037, "ExternalPort": 1}, {"Type": "NAT", "InternalPort": 5555, "ExternalPort": 2}])",
            "9.9.9.9", 2, "9.9.9.9" },
        { R"([{"Type": "ACL"}, {"Type": "NAT", "InternalPort": 5555, "ExternalPort": 3}])", "", 3, "" },
        { R"([{"Type": "NAT", "InternalPort": 5555, "ExternalPort": 4}])", ",8.8.8.8", 4, "" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policies);
        std::string text = std::string(R"({"Policies": )") + c.policies + R"(, "DNSServerList": ")" + c.dns
            + R"(", "IPAddress": "a", "GatewayAddress": "b", "PrefixLength": 24})";
        VmmgrHypervEndpointInfo read = vmmgrHypervReadEndpoint(text);
        EXPECT_EQ(read.adbPort, c.port);
        EXPECT_EQ(read.dnsServer, c.firstDns);
    }
}

TEST(HypervEndpoint, MalformedPropertiesThrow)
{
    // A policy of type NAT must have an InternalPort and a numeric ExternalPort, whereas the ACL
    // policy above is passed over without either. The last text has a usable port but lacks the
    // gateway and the other address members, and that also throws.
    for (const char* text : {
             "not json",
             R"({"Policies": {}})",
             R"({"Policies": [7]})",
             R"({"Policies": [{"Type": "NAT", "ExternalPort": 1}]})",
             R"({"Policies": [{"Type": "NAT", "InternalPort": 5555, "ExternalPort": "1"}]})",
             R"({"Policies": [{"Type": "NAT", "InternalPort": 5555, "ExternalPort": 1}], "IPAddress": "a"})",
         })
        EXPECT_THROW(vmmgrHypervReadEndpoint(text), std::exception) << text;
}

} // namespace
