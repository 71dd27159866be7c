// Machine files: a new instance's from the template "Android.vorp.in", and a clone's from its
// source's machine file.
#include <QDomDocument>
#include <QFile>

#include <utility>
#include <vector>

#include "utl/Utl.h"
#include "utl/UtlMachineFile.h"
#include "vmmgr/vbox/VmmgrVbox.h"
#include "vmmgr/vbox/VmmgrVboxFiles.h"
#include "vmmgr/vbox/VmmgrVboxPdm.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"

// Produces machine files by parsing an existing XML file, changing a few parts and writing the
// result in one replacement. A new instance starts from the template: its name is set in the DOM,
// then the placeholders are filled in the serialised text. A clone starts from its source's file,
// gets its own name and uuid and loses the media registry. Both stop before writing if the input
// cannot be opened or parsed or has no Machine element; the template path returns -1 for this, the
// clone path only logs it.
XLOG_MODULE(XLOG_MOD_VMMGR);

namespace fs = std::filesystem;

namespace
{

// The machine file is written at one space of indentation per level.
constexpr int kIndent = 1;

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value)
{
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not expanded again: "a" replaced by "aa" turns "a-a" into "aa-aa" and ends. The placeholder
    // must not be empty.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// One shared folder of the user as the machine file names it; empty without a folder.
std::string sharedFolderElement(const std::string& name, const std::string& hostPath)
{
    if (hostPath.empty())
        return "";
    // Only hostPath is escaped; name goes in as it stands and must be free of XML special
    // characters, as the two literals passed by templateValues() are.
    return "<SharedFolder name=\"" + name + "\" hostPath=\"" + vmmgrVboxXmlEscape(hostPath)
        + "\" writable=\"true\" autoMount=\"false\"/>";
}

std::vector<std::pair<std::string, std::string>> templateValues()
{
    fs::path engine = vmmgrVboxEngineDir();
    // These values land in finished XML text, so plain paths are escaped here, while the shared
    // folder entries are whole elements and must keep their angle brackets.
    return {
        { "@@ZQ_VDES_SERVICE_DLL_PATH@@",
            vmmgrVboxXmlEscape(vmmgrVboxInstallPath(kVmmgrVboxPdmLibrary).string()) },
        { "@@USER_DOCUMENTS_FOLDER@@", sharedFolderElement("Documents", utlGetDocumentsDir()) },
        { "@@USER_PICTURES_FOLDER@@", sharedFolderElement("Pictures", utlGetPicturesDir()) },
        { "@@INPUT_MAPPER_FOLDER@@", vmmgrVboxXmlEscape((engine / "UserData" / "InputMapper").string()) },
        { "@@WYR_SHARED_FOLDER@@", vmmgrVboxXmlEscape((engine / "UserData" / "SharedFolder").string()) },
        { "@@WYR_VM_MEMORY_SIZE@@", std::to_string(utlGetDefaultGuestRamMb()) },
    };
}

// Replaces the file as a whole (a temporary file renamed over it): the hypervisor and other
// processes never read half a machine file, nor one larger than they take.
bool writeWhole(const std::string& path, const std::string& bytes)
{
    if (utlReplaceMachineFile(path, bytes) != 0) {
        XLOGE("Basically, now we lost content of a file");
        return false;
    }
    return true;
}

QDomElement firstElement(const QDomDocument& doc, const char* name)
{
    // Without a match, item(0) is a null node and the result a null element, which callers must
    // test with isNull().
    return doc.elementsByTagName(name).item(0).toElement();
}

} // namespace

std::string vmmgrVboxXmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so ampersands added to the output are not escaped again. Text that
    // is already escaped would be escaped a second time; apply this once per value.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

int vmmgrVboxWriteMachineFileFromTemplate(
    const std::string& instance, const fs::path& templatePath, const fs::path& machineFile)
{
    QFile file(QString::fromStdString(templatePath.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        XLOGFE("{}: Cannot open the file {}", "createInstanceForNewImage", templatePath.string());
        return -1;
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        XLOGFE("Cannot parse the content. {}:{}{}", line, column, message.toStdString());
        return -1;
    }
    file.close();
    QDomElement machine = firstElement(doc, "Machine");
    if (machine.isNull()) {
        XLOGE("Cannot find 'Machine'");
        return -1;
    }
    XLOGFD("name = {}", machine.attribute("name").toStdString());
    // The DOM escapes attribute values when it serialises, so the instance name goes in unescaped.
    machine.setAttribute("name", QString::fromStdString(instance));

    std::string text = doc.toString(kIndent).toStdString();
    for (const auto& [placeholder, value] : templateValues())
        replaceAll(text, placeholder, value);
    return writeWhole(machineFile.string(), text) ? 0 : -1;
}

void vmmgrVboxEditVmFile(const char* name, const char* sourcePath, const char* targetPath, const char* uuid)
{
    QFile file(QString::fromUtf8(sourcePath));
    if (!file.open(QIODevice::ReadOnly)) {
        XLOGE("Cannot open the file");
        return;
    }
    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        XLOGE("Cannot parse the content. %d:%d %s", line, column, message.toUtf8().constData());
        return;
    }
    // Closed before the write, so this function does not hold the source open if targetPath names
    // the same file.
    file.close();
    QDomElement machine = firstElement(doc, "Machine");
    if (machine.isNull()) {
        XLOGE("Cannot find 'Machine'");
        return;
    }
    XLOGD("uuid = %s", machine.attribute("uuid").toUtf8().constData());
    // VirtualBox tells machines apart by uuid, so a clone that kept its source's would clash with
    // it.
    machine.setAttribute("uuid", QString::fromUtf8(uuid));
    XLOGD("name = %s", machine.attribute("name").toUtf8().constData());
    machine.setAttribute("name", QString::fromUtf8(name));

    // The registry lists the source's disk images, which the clone must not claim as its own. A
    // file without one is accepted and written all the same.
    QDomElement registry = firstElement(doc, "MediaRegistry");
    if (registry.isNull())
        XLOGI("Cannot find 'MediaRegistry' for %s", sourcePath);
    else
        registry.parentNode().removeChild(registry);
    writeWhole(targetPath, doc.toString(kIndent).toStdString());
}
