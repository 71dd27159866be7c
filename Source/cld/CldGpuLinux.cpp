// Display adapters on Linux: the PCI devices of the display class, named from the PCI id
// list when the host has one.
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "cld/CldGpu.h"

namespace
{

// Finds the display adapters by reading small files the kernel shows for each PCI device, and
// turns their numeric ids into names with the host's id list. cldHostDisplayAdapters walks the
// devices in name order and keeps those of the display class. Nothing is kept between calls, so
// each call reads the files again.
constexpr char kPciDevices[] = "/sys/bus/pci/devices";
const char* const kPciIdLists[] = { "/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids" };

uint32_t readHex(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The files hold text such as "0x030000" and a line end; base 16 accepts the prefix.
    // Unreadable text gives 0, like a file that cannot be opened.
    return file.readAll().trimmed().toUInt(nullptr, 16);
}

// "Vendor Device" from the PCI id list; empty when the host has no list or it lacks the ids.
QString pciName(uint32_t vendorId, uint32_t deviceId)
{
    // The list writes ids as four lower-case hex digits, so 0x8c has to become "008c" to match.
    QString vendorKey = QString("%1").arg(vendorId, 4, 16, QChar('0'));
    QString deviceKey = QString("\t%1").arg(deviceId, 4, 16, QChar('0'));
    for (const char* list : kPciIdLists) {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        QString vendor;
        while (!in.atEnd()) {
            QString line = in.readLine();
            if (vendor.isEmpty()) {
                if (line.startsWith(vendorKey + "  "))
                    vendor = line.mid(6).trimmed();
            } else if (!line.startsWith('\t') && !line.startsWith('#')) {
                // The next unindented line starts another vendor, so the device is not listed and
                // the vendor's name alone is returned. Subsystem lines start with two tabs and
                // therefore never match deviceKey.
                return vendor;
            } else if (line.startsWith(deviceKey + "  ")) {
                return vendor + " " + line.mid(7).trimmed();
            }
        }
        if (!vendor.isEmpty())
            return vendor;
    }
    return {};
}

} // namespace

std::vector<CldDisplayAdapter> cldHostDisplayAdapters()
{
    std::vector<CldDisplayAdapter> adapters;
    QDir devices(kPciDevices);
    for (const QString& name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QString dir = devices.filePath(name);
        // The class value holds class, subclass and interface in one byte each: 0x030200 >> 16 is
        // 0x03, a display device. An unreadable class gives 0 and is skipped.
        if ((readHex(dir + "/class") >> 16) != 0x03)
            continue;
        CldDisplayAdapter adapter { readHex(dir + "/vendor"), readHex(dir + "/device"), {} };
        QString description = pciName(adapter.vendorId, adapter.deviceId);
        if (description.isEmpty())
            description = QString("PCI display adapter %1:%2")
                              .arg(adapter.vendorId, 4, 16, QChar('0'))
                              .arg(adapter.deviceId, 4, 16, QChar('0'));
        adapter.description = description.toStdString();
        adapters.push_back(adapter);
    }
    return adapters;
}
