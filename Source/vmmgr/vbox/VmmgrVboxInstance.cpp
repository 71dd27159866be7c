// VirtualBox-derived instances: a new image's machine file, cloning an instance, deleting one.
#include <QUuid>

#include <system_error>

#include "utl/Utl.h"
#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "vmmgr/vbox/VmmgrVboxFiles.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

// Creates instances, either from a freshly unpacked image or as a clone of an existing instance,
// and deletes them. Both creation paths end in a machine file registered with the glue and throw
// VmmgrInstanceCreationFailed on a failed check, whereas deletion hands back the glue's result
// code. A clone runs its checks before it touches the disk, then makes the directory, copies the
// data disk, writes the machine file, registers it and attaches the copy. Two scope objects undo
// the thread initialisation and a still-empty new directory on every way out.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

namespace
{

// The exception carries no detail, so callers log the cause before they call this.
[[noreturn]] void failCreation()
{
    throw VmmgrInstanceCreationFailed();
}

// Runs before any path is built, because the name becomes both a directory and a file name.
void requireValidName(const std::string& instance)
{
    if (!vmmgrVboxIsValidInstanceName(instance)) {
        XLOGFE("Invalid instance name '{}': only letters, digits and _ are allowed", instance);
        failCreation();
    }
}

// Brackets a clone with the client's per-thread initialisation.
class GlueThreadScope
{
public:
    // A throw from here means the destructor never runs, so a failed initialisation is not paired
    // with an uninit.
    GlueThreadScope()
    {
        int err = vmmgrGlueThreadInit();
        if (err != 0) {
            XLOGFE("vmmgrGlueThreadInit failed: err {}\n", err);
            failCreation();
        }
    }
    ~GlueThreadScope() { vmmgrGlueThreadUninit(); }
};

// Removes the new instance directory when a clone fails, if it was made here and is empty.
class NewDirectoryScope
{
public:
    explicit NewDirectoryScope(fs::path dir)
        : dir_(std::move(dir))
    {
    }
    ~NewDirectoryScope()
    {
        if (!done_ && made_) {
            std::error_code ec;
            fs::remove(dir_, ec); // refuses a directory that holds files
        }
    }
    void make()
    {
        XLOGFI("Making directory {}", dir_.string());
        std::error_code ec;
        // Recorded before the directory is made, since afterwards an old directory could not be
        // told from a new one.
        made_ = !fs::exists(dir_, ec);
        int err = xfileMkdirs(dir_.string());
        if (err != 0) {
            XLOGFE("Failed to create dir {}. err {}", dir_.string(), err);
            failCreation();
        }
    }
    void done() { done_ = true; }

private:
    fs::path dir_;
    bool made_ = false;
    bool done_ = false;
};

// The disk a clone starts from: the ".vhd" form, else the ".vdi" form of the same name.
struct CloneDisks {
    fs::path source;
    fs::path target;
};

// The target is named "Data" even when the source is the pristine disk, and keeps the source's
// extension: with fromOrigDisk and only Data_orig.vdi present, the clone gets Data.vdi.
CloneDisks chooseDisks(const fs::path& sourceDir, const fs::path& newDir, bool fromOrigDisk)
{
    std::string stem = fromOrigDisk ? "Data_orig" : "Data";
    CloneDisks disks { sourceDir / (stem + ".vhd"), newDir / "Data.vhd" };
    // xfileExists gives 0 for a file that is there, so nonzero selects the fallback.
    if (xfileExists(disks.source.string()) != 0)
        disks = { sourceDir / (stem + ".vdi"), newDir / "Data.vdi" };
    int err = xfileExists(disks.source.string());
    if (err != 0) {
        XLOGFE("Clone disk not present at path {}. err {}", disks.source.string(), err);
        failCreation();
    }
    return disks;
}

void requireAbsent(const fs::path& path)
{
    if (xfileExists(path.string()) == 0) {
        XLOGFE("Refusing to overwrite {}", path.string());
        failCreation();
    }
}

// The clone's directory must stay inside the Engine folder (no link may lead it out).
void requireInsideEngine(const fs::path& dir)
{
    std::error_code ec;
    // Resolves links in the part of the path that exists, so this also works before the clone's
    // directory is made. Both sides are resolved, so an Engine folder that is itself a link still
    // matches.
    fs::path engine = fs::weakly_canonical(vmmgrVboxEngineDir(), ec);
    fs::path target = fs::weakly_canonical(dir, ec);
    if (ec || target.parent_path() != engine) {
        XLOGFE("Instance directory {} is not inside {}", dir.string(), engine.string());
        failCreation();
    }
}

std::string newMachineUuid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toLower().toStdString();
}

} // namespace

void vmmgrVboxCreateInstanceForNewImage(const std::string& instance)
{
    requireValidName(instance);
    fs::path dir = vmmgrVboxInstanceDir(instance);
    fs::path machineFile = vmmgrVboxMachineFile(instance);
    if (vmmgrVboxWriteMachineFileFromTemplate(instance, dir / "Android.vorp.in", machineFile) != 0)
        failCreation();
    if (vmmgrGlueRegisterVmByFileName(machineFile.string().c_str()) != 0) {
        XLOGFE("Unable to register {}", instance);
        failCreation();
    }
    // Keeps an untouched copy of the data disk, which chooseDisks picks when a clone is asked to
    // start from the original disk. An existing Data_orig.vhd makes the copy, and so the creation,
    // fail.
    fs::path disk = dir / "Data.vhd";
    fs::path pristine = dir / "Data_orig.vhd";
    if (vmmgrVboxCopyMedium(disk.string(), pristine.string()) != 0) {
        XLOGFE("Copy failed from {} to {}", disk.string(), pristine.string());
        failCreation();
    }
}

void vmmgrVboxCreateInstance(
    const std::string& sourceInstance, const std::string& newInstance, bool fromOrigDisk)
{
    // Declared first so that it is destroyed last, after every glue call below.
    GlueThreadScope threadScope;
    requireValidName(sourceInstance);
    requireValidName(newInstance);
    fs::path sourceDir = vmmgrVboxInstanceDir(sourceInstance);
    fs::path newDir = vmmgrVboxInstanceDir(newInstance);
    fs::path sourceMachineFile = vmmgrVboxMachineFile(sourceInstance);
    fs::path newMachineFile = vmmgrVboxMachineFile(newInstance);
    CloneDisks disks = chooseDisks(sourceDir, newDir, fromOrigDisk);
    // Checked before the directory is made, so a refused clone leaves nothing behind.
    requireAbsent(newMachineFile);
    requireAbsent(disks.target);

    requireInsideEngine(newDir);
    NewDirectoryScope dirScope(newDir);
    dirScope.make();
    if (vmmgrVboxCopyMedium(disks.source.string(), disks.target.string()) != 0) {
        XLOGFE("Copy failed from {} to {}", disks.source.string(), disks.target.string());
        failCreation();
    }
    XLOGFI("Editing the vm file {} to {}", sourceMachineFile.string(), newMachineFile.string());
    vmmgrVboxEditVmFile(newInstance.c_str(), sourceMachineFile.string().c_str(),
        newMachineFile.string().c_str(), newMachineUuid().c_str());
    XLOGFI("Registering the VM {}", newMachineFile.string());
    if (vmmgrGlueRegisterVmByFileName(newMachineFile.string().c_str()) != 0)
        failCreation();
    // Finds the machine by name rather than by file, hence its place after the registration.
    if (vmmgrGlueCreateNewVmSwitchMedium(newInstance.c_str(), disks.target.string().c_str()) != 0)
        failCreation();
    // Reached only when every step succeeded; any earlier throw leaves the directory to the
    // scope's clean-up.
    dirScope.done();
}

int vmmgrVboxDeleteInstance(const std::string& instance)
{
    return vmmgrGlueDeleteInstance(instance.c_str());
}
