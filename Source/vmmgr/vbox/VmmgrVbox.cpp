// The back end's start-up, its hypervisor object, the instance paths and opening a machine.
#include "vmmgr/vbox/VmmgrVbox.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "utl/Utl.h"
#include "utl/UtlMachineFile.h"
#include "vmmgr/VmmgrBackends.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"
#include "xpl/proc/Xproc.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

bool vmmgrVboxIsValidInstanceName(const std::string& instance)
{
    return utlIsValidInstanceName(instance);
}

fs::path vmmgrVboxEngineDir()
{
    return fs::path(xstrWideToUtf8(utlDataDir())) / "Engine";
}

fs::path vmmgrVboxInstanceDir(const std::string& instance)
{
    return vmmgrVboxEngineDir() / instance;
}

fs::path vmmgrVboxMachineFile(const std::string& instance)
{
    return vmmgrVboxInstanceDir(instance) / (instance + ".vorp");
}

fs::path vmmgrVboxInstallPath(const std::string& file)
{
    return fs::path(xstrWideToUtf8(utlInstallDir())) / file;
}

int vmmgrVboxInit()
{
    xprocSetEnv("VBOX_APP_HOME", xstrWideToUtf8(utlInstallDir()));
    const char* home = std::getenv("VBOX_APP_HOME");
    XLOGFI("VBOX_APP_HOME: {}", home ? home : "");
    if (vmmgrGlueInit() == 0)
        return 0;
    XPL_THROW(VmmgrHypervisorInitFailed());
}

std::unique_ptr<VmmgrHypervisor> vmmgrVboxNewHypervisor()
{
    return std::make_unique<VmmgrHypervisorVbox>();
}

VmmgrHypervisorVbox::~VmmgrHypervisorVbox()
{
    vmmgrGlueTerm();
}

namespace
{

// True when path exists; a failing status query other than "not found" throws the standard
// filesystem error.
bool fileExists(const fs::path& path)
{
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw fs::filesystem_error("exists", path, ec);
    return fs::exists(status);
}

// A machine file lost in an interrupted write comes back from its "-prev" backup, replaced
// whole: a kill or a full disk during the restore leaves no part of a file that the next
// start would take for the machine. A restore that fails is logged and the machine is not
// opened.
void restoreMachineFile(const fs::path& machineFile)
{
    if (fileExists(machineFile))
        return;
    fs::path backup = machineFile;
    backup += "-prev";
    if (!fileExists(backup))
        return;
    XLOGFW("Couldn't find file {}", machineFile.string());
    std::string bytes;
    int err = xfileReadAll(backup.string(), bytes, kUtlMaxMachineFileBytes);
    if (err == 0)
        err = xfileReplace(machineFile.string(), bytes);
    if (err != 0) {
        XLOGFE("Error copying prev file {} to {}: err {} [{}]", backup.string(), machineFile.string(), err,
            xerrToString(err));
        XPL_THROW(VmmgrMachineOpenFailed());
    }
}

} // namespace

std::unique_ptr<VmmgrMachine> VmmgrHypervisorVbox::openMachine(std::string instance)
{
    if (!vmmgrVboxIsValidInstanceName(instance)) {
        XLOGFE("{}: invalid instance name '{}'", "openMachine", instance);
        XPL_THROW(VmmgrMachineOpenFailed());
    }
    restoreMachineFile(vmmgrVboxMachineFile(instance));
    VmmgrGlue* glue = nullptr;
    int err = vmmgrGlueOpenVm(instance.c_str(), &glue);
    if (err != 0) {
        XLOGFE("{}: GlueOpenVm failed: err{}", "openMachine", err);
        XPL_THROW(VmmgrMachineOpenFailed());
    }
    return std::make_unique<VmmgrMachineVbox>(std::move(instance), glue);
}
