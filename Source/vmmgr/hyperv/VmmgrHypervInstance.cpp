// Hyper-V instances: a new instance's VM document, copied from another instance's or from the
// installed template with an endpoint id of its own, and removing an instance's folder.
#include <system_error>

#include "utl/Utl.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/hyperv/VmmgrHyperv.h"
#include "xpl/Xlog.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

namespace
{

void requireValidName(const std::string& instance)
{
    if (!utlIsValidInstanceName(instance)) {
        XLOGFE("Invalid instance name '{}': only letters, digits and _ are allowed", instance);
        XPL_THROW(VmmgrInstanceCreationFailed());
    }
}

// The instance folder, refused when a link leads it out of the Engine folder.
fs::path instanceDir(const char* operation, const std::string& instance)
{
    fs::path dir = vmmgrHypervEngineDir() / instance;
    std::error_code ec;
    fs::path engine = fs::weakly_canonical(vmmgrHypervEngineDir(), ec);
    fs::path target = ec ? fs::path() : fs::weakly_canonical(dir, ec);
    if (ec || target.parent_path() != engine)
        throw fs::filesystem_error(operation, dir, std::make_error_code(std::errc::permission_denied));
    return dir;
}

// Copies document into the new instance's folder with a new endpoint id. Whatever goes wrong
// after the copy removes it, so no two instances ever share an endpoint id.
void makeDocument(const fs::path& source, const std::string& instance)
{
    requireValidName(instance);
    fs::path dir = instanceDir("create_directory", instance);
    std::error_code ec;
    bool madeDir = fs::create_directory(dir, ec);
    if (ec)
        throw fs::filesystem_error("create_directory", dir, ec);
    fs::path target = dir / "HypervVm.json";
    bool copied = false;
    try {
        copied = fs::copy_file(source, target, fs::copy_options::none, ec);
        if (!copied || ec)
            throw fs::filesystem_error(
                "copy", source, target, ec ? ec : std::make_error_code(std::errc::file_exists));
        VmmgrHypervDocument document = VmmgrHypervDocument::read(target);
        vmmgrHypervSetString(
            vmmgrHypervMember(document.root(),
                { "HcsSystem", "VirtualMachine", "Devices", "NetworkAdapters", "default", "EndpointId" }),
            utlUuidToString(utlGenerateUuid()));
        document.write(target);
    } catch (...) {
        if (copied)
            fs::remove(target, ec);
        if (madeDir)
            fs::remove(dir, ec); // only when empty
        throw;
    }
}

} // namespace

void vmmgrHypervCreateInstance(
    const std::string& sourceInstance, const std::string& newInstance, bool fromOrigDisk)
{
    requireValidName(sourceInstance);
    makeDocument(vmmgrHypervDocumentPath(sourceInstance), newInstance);
}

void vmmgrHypervCreateInstanceForNewImage(const std::string& instance)
{
    makeDocument(vmmgrHypervEngineDir() / "HypervVm.json", instance);
}

void vmmgrHypervDeleteInstance(const std::string& instance)
{
    requireValidName(instance);
    fs::path dir = instanceDir("remove_all", instance);
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec)
        throw fs::filesystem_error("remove_all", dir, ec);
}
