// The instance-specific members of the VM document, filled in at every start from the
// configuration and the file system, and the document written back.
#include <optional>

#include "conf/Conf.h"
#include "utl/Utl.h"
#include "vmmgr/VmmgrSettings.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Fills in the parts of a VM document that depend on the instance and this host: owner, memory,
// processors, boot files, serial pipe, disks and shared folders. configureMachineJson reads the
// two settings, lets vmmgrHypervFillDocument edit vmDocument_ in place and then writes the file.
// It is the first step of the start, because the network, endpoint and compute system steps take
// their settings from the same vmDocument_.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

namespace
{

std::string pathText(const fs::path& path)
{
    return path.string();
}

// The folder a shared-folder name stands for; empty for a name the player does not own.
std::optional<std::string> shareFolder(std::string_view name)
{
    // Names are compared exactly, including case.
    if (name == "Documents")
        return xstrWideToUtf8(utlGetDocumentsPath());
    if (name == "Pictures")
        return xstrWideToUtf8(utlGetPicturesPath());
    if (name == "WyrSharedFolder")
        return pathText(vmmgrHypervEngineDir() / "UserData" / "SharedFolder");
    return std::nullopt;
}

} // namespace

void vmmgrHypervFillDocument(
    boost::json::value& document, const std::string& instance, int64_t cpus, int64_t ramMb)
{
    const fs::path engine = vmmgrHypervEngineDir();
    // Instances of one image share its folder: "Img_2" takes kernel, initrd and Root.vhd from
    // "Img", while Data.vhd below comes from the folder "Img_2".
    const fs::path imageDir = engine / vmmgrHypervImageName(instance);
    boost::json::value& system = vmmgrHypervMember(document, { "HcsSystem" });
    boost::json::value& vm = vmmgrHypervMember(system, { "VirtualMachine" });
    boost::json::value& devices = vmmgrHypervMember(vm, { "Devices" });

    // The same text as the id under which configureHcsSystem creates the compute system.
    vmmgrHypervSetString(vmmgrHypervMember(system, { "Owner" }), instance + "_qim");
    vmmgrHypervSetInt(vmmgrHypervMember(vm, { "ComputeTopology", "Memory", "SizeInMB" }), ramMb);
    vmmgrHypervSetInt(vmmgrHypervMember(vm, { "ComputeTopology", "Processor", "Count" }), cpus);
    XLOGFI("Successfully set CPU {} and RAM {} MBs", cpus, ramMb);
    boost::json::value& kernel = vmmgrHypervMember(vm, { "Chipset", "LinuxKernelDirect" });
    vmmgrHypervSetString(
        vmmgrHypervMember(kernel, { "KernelFilePath" }), pathText(imageDir / "bzImage_hyperv"));
    vmmgrHypervSetString(
        vmmgrHypervMember(kernel, { "InitRdPath" }), pathText(imageDir / "initrd_hyperv.img"));
    // For the instance "Img_2" the pipe name ends in wyr_Img_2_serial_qim.
    vmmgrHypervSetString(vmmgrHypervMember(devices, { "ComPorts", "0", "NamedPipe" }),
        "\\\\.\\pipe\\wyr_" + instance + "_serial" + "_qim");
    boost::json::value& disks = vmmgrHypervMember(devices, { "Scsi", "Boot Disk Controller", "Attachments" });
    vmmgrHypervSetString(vmmgrHypervMember(disks, { "0", "Path" }), pathText(imageDir / "Root.vhd"));
    vmmgrHypervSetString(vmmgrHypervMember(disks, { "1", "Path" }), pathText(engine / instance / "Data.vhd"));
    for (boost::json::value& share : vmmgrHypervMember(devices, { "Plan9", "Shares" }).as_array()) {
        const boost::json::string& name = share.as_object().at("Name").as_string();
        // A share with another name keeps the Path it has in the document.
        if (std::optional<std::string> folder = shareFolder(name))
            vmmgrHypervSetString(vmmgrHypervMember(share, { "Path" }), *folder);
    }
}

void VmmgrMachineHyperv::configureMachineJson()
{
    int64_t cpus = vmmgrInstanceSetting(kVmmgrCpus);
    int64_t ram = vmmgrInstanceSetting(kVmmgrRamMb);
    vmmgrHypervFillDocument(vmDocument_.root(), instanceName_, cpus, ram);
    fs::path file = vmmgrHypervDocumentPath(instanceName_);
    // Written before the platform is asked for anything, so the file holds the new values even
    // when a later step of the start fails.
    vmDocument_.write(file);
    XLOGFI("{}: wrote {}", "configureMachineJson", file.string());
}
