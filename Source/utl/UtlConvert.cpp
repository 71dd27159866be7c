// Converting an instance's data disk from VDI to VHD with the hypervisor's disk tool, and the
// machine file and template that name the disk.
#include <QDomDocument>

#include <cmath>
#include <filesystem>

#include "utl/Utl.h"
#include "utl/UtlHost.h"
#include "utl/UtlMachineFile.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/proc/Xproc.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace fs = std::filesystem;

namespace
{

constexpr const char* kTool = "VorpVMMgr.exe";
// A conversion needs this much room beside the source disk.
constexpr double kSpaceFactor = 1.1;

struct Conversion {
    const UtlConvertOptions& options;
    fs::path dir;
};

// Runs the disk tool with args and waits for it within the time limit. 0 when it exited with
// 0; XERR_TIMEDOUT (the tool is killed), XERR_IO for another exit code, or the start's error.
int runTool(const Conversion& c, const std::vector<std::string>& args)
{
    std::vector<std::string> argv { utlGetInstallDir() + "/" + kTool };
    argv.insert(argv.end(), args.begin(), args.end());
    XprocHandle process = nullptr;
    int err = xprocCreate(&process, argv);
    if (err != 0) {
        XLOGE("%s: cannot start %s: err %d", __func__, xprocCommandLine(argv).c_str(), err);
        return err;
    }
    uint32_t exitCode = 0;
    err = xprocWaitTimeout(&process, c.options.toolTimeoutMs, &exitCode);
    if (err == XERR_TIMEDOUT) {
        XLOGE("%s: %s did not end in %u ms; killing it", __func__, xprocCommandLine(argv).c_str(),
            c.options.toolTimeoutMs);
        xprocKill(&process, 1);
        xprocWait(&process, nullptr);
        return XERR_TIMEDOUT;
    }
    if (err != 0) {
        xplCloseHandle(&process);
        return err;
    }
    if (exitCode != 0) {
        XLOGE("%s: %s exited with %u", __func__, xprocCommandLine(argv).c_str(), exitCode);
        return XERR_IO;
    }
    return 0;
}

bool fileExists(const fs::path& path)
{
    return xfileExists(path.string()) == 0;
}

// 0 when the volume has room for a copy of source, else XERR_NOSPC.
int checkSpace(const Conversion& c, const fs::path& source)
{
    int64_t size = 0;
    int err = xfileGetSizeByPath(source.string(), &size);
    if (err != 0)
        return err;
    uint64_t available = 0;
    bool known = c.options.freeSpace ? c.options.freeSpace(&available)
                                     : utlHostFreeBytes(utlGetDataDir(), &available);
    if (!known || static_cast<double>(available) < kSpaceFactor * static_cast<double>(size)) {
        XLOGE("Not enough space to convert %s: %lld bytes need %.0f, %s", source.string().c_str(),
            (long long)size, std::ceil(kSpaceFactor * static_cast<double>(size)),
            known ? (std::to_string(available) + " available").c_str() : "free space unknown");
        return XERR_NOSPC;
    }
    return 0;
}

// One disk to convert: the new disk gets the old one's id when uuid is not empty.
struct DiskPair {
    fs::path source;
    fs::path target;
    std::string uuid;
};

// Converts source to target through a temporary file that takes target's name only once the
// tool succeeded (and, when uuid is given, gave it the old disk's id). source is untouched.
int convertDisk(const Conversion& c, const fs::path& source, const fs::path& target, const std::string& uuid)
{
    if (int err = checkSpace(c, source))
        return err;
    fs::path temp = target;
    temp.replace_filename(target.stem().string() + ".convert-temp" + target.extension().string());
    xfileDelete(temp.string());
    int err = runTool(c, { "clonemedium", source.string(), temp.string(), "--format", "VHD" });
    if (err == 0 && !fileExists(temp)) {
        XLOGE("Conversion of %s left no %s", source.string().c_str(), temp.string().c_str());
        err = XERR_NOENT;
    }
    if (err == 0 && !uuid.empty())
        err = runTool(c, { "internalcommands", "sethduuid", temp.string(), uuid });
    if (err == 0)
        err = xfileMove(temp.string(), target.string());
    if (err != 0)
        xfileDelete(temp.string());
    return err;
}

int readXml(const fs::path& file, QDomDocument* document)
{
    std::string bytes;
    int err = xfileReadAll(file.string(), bytes, kUtlMaxMachineFileBytes);
    if (err != 0) {
        XLOGE("Cannot read %s: err %d", file.string().c_str(), err);
        return err;
    }
    QString error;
    int line = 0;
    if (!document->setContent(QByteArray::fromStdString(bytes), &error, &line)) {
        XLOGE("%s is not XML (line %d: %s)", file.string().c_str(), line, error.toUtf8().constData());
        return XERR_INVAL;
    }
    return 0;
}

// Replaces file with the document (one blank a level) through a synced temporary file; a
// document grown past what its readers take keeps the old file (XERR_FBIG).
int writeXml(const fs::path& file, const QDomDocument& document)
{
    const QByteArray text = document.toByteArray(1);
    return utlReplaceMachineFile(file.string(), std::string_view(text.constData(), text.size()));
}

// The new disk, then the XML file naming it (xml, already edited), then the old disk's
// deletion: a failure on the way leaves the old disk and the file as they were.
int replaceDisk(const Conversion& c, const DiskPair& disk, const fs::path& xmlFile, const QDomDocument& xml)
{
    if (int err = convertDisk(c, disk.source, disk.target, disk.uuid))
        return err;
    if (int err = writeXml(xmlFile, xml)) {
        xfileDelete(disk.target.string());
        return err;
    }
    if (int err = xfileDelete(disk.source.string())) {
        XLOGE("Cannot delete %s after its conversion: err %d", disk.source.string().c_str(), err);
        return err;
    }
    XLOGI("Converted %s to %s", disk.source.string().c_str(), disk.target.string().c_str());
    return 0;
}

// Points every "HardDisk" named "Data.vdi" at "Data.vhd" in VHD format; the id of the last
// such disk without its braces, or "".
std::string pointAtVhd(QDomDocument& document)
{
    std::string uuid;
    QDomNodeList disks = document.elementsByTagName("HardDisk");
    for (int i = 0; i < disks.size(); ++i) {
        QDomElement disk = disks.at(i).toElement();
        if (disk.attribute("location") != "Data.vdi")
            continue;
        disk.setAttribute("location", "Data.vhd");
        disk.setAttribute("format", "VHD");
        QString id = disk.attribute("uuid");
        uuid = id.size() < 2 ? std::string() : id.mid(1, id.size() - 2).toStdString();
    }
    return uuid;
}

// The new disk first, then the machine file that names it, then the old disk. *goOn is set
// when the pristine copy is to be looked at next.
int convertOwnDisk(const Conversion& c, const std::string& instance, bool* goOn)
{
    *goOn = false;
    const fs::path machineFile = c.dir / (instance + ".vorp");
    QDomDocument machine;
    if (int err = readXml(machineFile, &machine))
        return err;
    std::string uuid = pointAtVhd(machine);
    if (uuid.empty()) {
        XLOGI("%s names no Data.vdi: nothing to convert", machineFile.string().c_str());
        return 0;
    }
    const fs::path vdi = c.dir / "Data.vdi";
    const fs::path vhd = c.dir / "Data.vhd";
    *goOn = true;
    if (!fileExists(vdi)) {
        XLOGW("%s names Data.vdi, which does not exist: nothing to convert", machineFile.string().c_str());
        return 0;
    }
    int err = replaceDisk(c, { vdi, vhd, uuid }, machineFile, machine);
    *goOn = err == 0;
    return err;
}

// The base instance's pristine copy and the template new instances are made from.
int convertPristineDisk(const Conversion& c)
{
    const fs::path templateFile = c.dir / "Android.vorp.in";
    QDomDocument machineTemplate;
    if (int err = readXml(templateFile, &machineTemplate))
        return err;
    pointAtVhd(machineTemplate);
    const fs::path vdi = c.dir / "Data_orig.vdi";
    const fs::path vhd = c.dir / "Data_orig.vhd";
    if (!fileExists(vdi))
        return 0;
    return replaceDisk(c, { vdi, vhd, "" }, templateFile, machineTemplate);
}

} // namespace

int utlConvertDataDisk(const std::string& instanceName)
{
    return utlConvertDataDisk(instanceName, UtlConvertOptions {});
}

int utlConvertDataDisk(const std::string& instanceName, const UtlConvertOptions& options)
{
    if (!utlIsValidInstanceName(instanceName)) {
        XLOGE("%s: invalid instance name '%s'", __func__, instanceName.c_str());
        return XERR_INVAL;
    }
    Conversion c { options, fs::path(xstrWideToUtf8(utlDataDir())) / "Engine" / instanceName };
    bool goOn = false;
    if (int err = convertOwnDisk(c, instanceName, &goOn); err != 0 || !goOn)
        return err;
    auto image = utlFindImageForInstance(instanceName);
    if (image == utlAndroidImages().end() || image->imageName != instanceName)
        return 0;
    return convertPristineDisk(c);
}
