// The stand-in's machines: reading and saving machine files and the list of registered ones.
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Capi.h"

namespace fs = std::filesystem;

namespace
{

// Slot of the data disk. The device functions in CapiTable.cpp test for the same port 1 and device
// 0, so the two places have to change together.
constexpr int kDataPort = 1;
constexpr int kDataDevice = 0;

// $WYR_VBOX_HOME/machines.list, else beside the registry file, else in the user's config.
std::string registryListPath()
{
    // An empty variable is treated as unset here and in the tests below.
    if (const char* home = std::getenv("WYR_VBOX_HOME"); home && *home)
        return std::string(home) + "/machines.list";
    // For example "/a/b.reg" leads to "/a/vbox-machines.list".
    if (const char* registry = std::getenv("WYR_REGISTRY_FILE"); registry && *registry)
        return fs::path(registry).parent_path().string() + "/vbox-machines.list";
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else
        config = std::string(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") + "/.config";
    return config + "/tallowmers/vbox-machines.list";
}

// Guards the list file among the threads of this process. It is not recursive, and
// capiRegisteredFiles takes it, so that function must not be called with the lock held.
std::mutex registryLock;

bool readDocument(const std::string& file, QDomDocument& doc, std::string* error)
{
    QFile in(QString::fromStdString(file));
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = "cannot open " + file;
        return false;
    }
    QString message;
    int line = 0;
    if (!doc.setContent(&in, &message, &line)) {
        if (error)
            *error = file + ":" + std::to_string(line) + ": " + message.toStdString();
        return false;
    }
    return true;
}

// A null parent gives a null child, so lookups can be chained without a test at each level.
// Reading an attribute at the end of such a chain gives its default.
QDomElement child(const QDomElement& parent, const char* name)
{
    return parent.firstChildElement(name);
}

// QDomElement is a handle to a shared node, so the document changes although parent is passed by
// value.
QDomElement ensureChild(QDomDocument& doc, QDomElement parent, const char* name)
{
    QDomElement element = parent.firstChildElement(name);
    if (element.isNull())
        element = parent.appendChild(doc.createElement(name)).toElement();
    return element;
}

// The SATA controller's element of the data disk (port 1, device 0), or null.
QDomElement dataDiskDevice(const QDomElement& machine)
{
    QDomElement controllers = child(machine, "StorageControllers");
    for (QDomElement c = controllers.firstChildElement("StorageController"); !c.isNull();
         c = c.nextSiblingElement("StorageController")) {
        if (c.attribute("name") != "SATA")
            continue;
        // A missing attribute converts to 0: a device without "device" can match, one without
        // "port" cannot.
        for (QDomElement d = c.firstChildElement("AttachedDevice"); !d.isNull();
             d = d.nextSiblingElement("AttachedDevice"))
            if (d.attribute("port").toInt() == kDataPort && d.attribute("device").toInt() == kDataDevice)
                return d;
    }
    return {};
}

// Changes the parsed document in place, so elements not touched here keep their content. hwVirt,
// pageFusion, redirects and sharedFolders are not written: a change to them lives just as long as
// the data object.
void writeSettings(QDomDocument& doc, QDomElement machine, const CapiMachineData& data)
{
    machine.setAttribute("name", QString::fromStdString(data.name));
    machine.setAttribute("uuid", QString::fromStdString(data.uuid));
    QDomElement extra = ensureChild(doc, machine, "ExtraData");
    // Emptied first, since appending to the old items would duplicate keys and keep those that are
    // gone from the map.
    while (!extra.firstChild().isNull())
        extra.removeChild(extra.firstChild());
    for (const auto& [key, value] : data.extraData) {
        QDomElement item = doc.createElement("ExtraDataItem");
        item.setAttribute("name", QString::fromStdString(key));
        item.setAttribute("value", QString::fromStdString(value));
        extra.appendChild(item);
    }
    QDomElement hardware = ensureChild(doc, machine, "Hardware");
    ensureChild(doc, hardware, "CPU").setAttribute("count", data.cpuCount);
    ensureChild(doc, hardware, "Memory").setAttribute("RAMSize", data.memoryMb);

    QDomElement device = dataDiskDevice(machine);
    // An empty dataDisk means detached: the device element goes, and the return keeps the code
    // below from creating a new one.
    if (data.dataDisk.empty()) {
        if (!device.isNull())
            device.parentNode().removeChild(device);
        return;
    }
    if (device.isNull()) {
        QDomElement controllers = ensureChild(doc, machine, "StorageControllers");
        QDomElement sata = controllers.firstChildElement("StorageController");
        if (sata.isNull()) {
            sata = controllers.appendChild(doc.createElement("StorageController")).toElement();
            // dataDiskDevice finds the controller by this name; under another one the disk would
            // be lost at the next read.
            sata.setAttribute("name", "SATA");
        }
        device = sata.appendChild(doc.createElement("AttachedDevice")).toElement();
        device.setAttribute("type", "HardDisk");
        device.setAttribute("port", kDataPort);
        device.setAttribute("device", kDataDevice);
    }
    // The location is written as dataDisk holds it, relative or absolute; resolve turns it into a
    // full path when one is needed.
    ensureChild(doc, device, "Image").setAttribute("location", QString::fromStdString(data.dataDisk));
}

} // namespace

std::string CapiMachineData::directory() const
{
    return fs::path(file).parent_path().string();
}

// With the machine file "/m/a/a.vbox", "d.vhd" becomes "/m/a/d.vhd" and "/x/d.vhd" stays as it is.
// An empty location would give the directory itself, so the calls in CapiTable.cpp check for an
// empty dataDisk first.
std::string CapiMachineData::resolve(const std::string& location) const
{
    fs::path path(location);
    return path.is_absolute() ? location : (fs::path(directory()) / path).string();
}

std::shared_ptr<CapiMachineData> capiReadMachine(const std::string& file, std::string* error)
{
    QDomDocument doc;
    if (!readDocument(file, doc, error))
        return nullptr;
    // item(0) of an empty list is a null node, so a document without the element ends in the error
    // below.
    QDomElement machine = doc.elementsByTagName("Machine").item(0).toElement();
    if (machine.isNull()) {
        if (error)
            *error = file + ": no Machine element";
        return nullptr;
    }
    auto data = std::make_shared<CapiMachineData>();
    // Made absolute so that a later change of the working directory does not alter which file is
    // meant.
    data->file = fs::absolute(file).string();
    data->name = machine.attribute("name").toStdString();
    data->uuid = machine.attribute("uuid").toStdString();
    // When a name occurs twice, the later item replaces the earlier one.
    for (QDomElement item = child(machine, "ExtraData").firstChildElement("ExtraDataItem"); !item.isNull();
         item = item.nextSiblingElement("ExtraDataItem"))
        data->extraData[item.attribute("name").toStdString()] = item.attribute("value").toStdString();
    QDomElement hardware = child(machine, "Hardware");
    // The default stands in for a missing attribute; text that is not a number converts to 0.
    data->cpuCount = child(hardware, "CPU").attribute("count", "1").toUInt();
    data->memoryMb = child(hardware, "Memory").attribute("RAMSize", "0").toUInt();
    // Without a data disk the chain runs over null elements and leaves dataDisk empty, the sign
    // for detached.
    data->dataDisk = child(dataDiskDevice(machine), "Image").attribute("location").toStdString();
    for (QDomElement folder = child(hardware, "SharedFolders").firstChildElement("SharedFolder");
         !folder.isNull(); folder = folder.nextSiblingElement("SharedFolder"))
        data->sharedFolders[folder.attribute("name").toStdString()]
            = folder.attribute("hostPath").toStdString();
    return data;
}

// Reads the file again and edits that document instead of building a new one, so content that
// CapiMachineData does not model survives the save.
bool capiSaveMachine(const CapiMachineData& data)
{
    QDomDocument doc;
    if (!readDocument(data.file, doc, nullptr))
        return false;
    QDomElement machine = doc.elementsByTagName("Machine").item(0).toElement();
    if (machine.isNull())
        return false;
    writeSettings(doc, machine, data);
    std::error_code ec;
    // Has to come before the commit, which replaces the file. A failed backup does not stop the
    // save.
    fs::copy_file(data.file, data.file + "-prev", fs::copy_options::overwrite_existing, ec);
    QSaveFile out(QString::fromStdString(data.file));
    QByteArray bytes = doc.toByteArray(1);
    // QSaveFile writes to a temporary file and replaces the target at commit. If opening or
    // writing fails, commit is not reached and the old file stays whole.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

// Keeps the order of the list and drops empty lines and repeats. A list file that does not exist
// gives no machines.
std::vector<std::string> capiRegisteredFiles()
{
    std::lock_guard lock(registryLock);
    std::vector<std::string> files;
    std::ifstream in(registryListPath());
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && std::find(files.begin(), files.end(), line) == files.end())
            files.push_back(line);
    return files;
}

bool capiRegisterFile(const std::string& file)
{
    // One spelling per file, so that the comparison works: "/m/x/../a.vbox" is stored as
    // "/m/a.vbox".
    std::string path = fs::absolute(file).lexically_normal().string();
    // Runs before the lock is taken, because capiRegisteredFiles locks the same mutex and would
    // deadlock below it. A file already listed counts as success and gets no second line.
    for (const std::string& known : capiRegisteredFiles())
        if (known == path)
            return true;
    std::lock_guard lock(registryLock);
    std::error_code ec;
    fs::create_directories(fs::path(registryListPath()).parent_path(), ec);
    std::ofstream out(registryListPath(), std::ios::app);
    out << path << "\n";
    return static_cast<bool>(out);
}

bool capiUnregisterFile(const std::string& file)
{
    // The whole list must be in memory before the stream below truncates the file, and this call
    // must precede the lock.
    std::vector<std::string> files = capiRegisteredFiles();
    std::lock_guard lock(registryLock);
    std::ofstream out(registryListPath(), std::ios::trunc);
    // Compares the exact text, so file has to be spelt as the list has it. A file that is not
    // listed leaves the entries as they were and still gives true.
    for (const std::string& known : files)
        if (known != file)
            out << known << "\n";
    return static_cast<bool>(out);
}

// The first match in list order wins, and files that cannot be read are passed over. The data is
// read anew at each call, so two calls give independent copies.
std::shared_ptr<CapiMachineData> capiFindMachine(const std::string& nameOrId)
{
    for (const std::string& file : capiRegisteredFiles()) {
        auto data = capiReadMachine(file, nullptr);
        if (data && (data->name == nameOrId || data->uuid == nameOrId))
            return data;
    }
    return nullptr;
}
