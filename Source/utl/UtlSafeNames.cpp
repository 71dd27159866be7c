// Checks for names and paths that come from outside the player.
#include "utl/UtlSafeNames.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace
{

constexpr size_t kMaxNameBytes = 255;

// Explicit ranges keep the test independent of the locale and defined for negative char values,
// which isalpha does not accept.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isFileNameChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '_' || c == '-';
}

} // namespace

bool utlIsAndroidPackageName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameBytes)
        return false;
    // True while the next character must open a segment. It starts true, so "1a" and ".a" fail on
    // their first character, and "a..b" fails on its second dot.
    bool segmentStart = true;
    for (char c : name) {
        if (segmentStart) {
            if (!isAsciiLetter(c))
                return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
        } else if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
            return false;
        }
    }
    // Still true after a trailing dot, so "com." is refused.
    return !segmentStart;
}

std::string utlSanitizeFileName(const std::string& name)
{
    std::string out = name;
    // Works on bytes, not characters: a two-byte UTF-8 letter becomes "__". The length never
    // changes, so an empty, ".." or overlong name stays one that utlIsSafeFileName refuses.
    for (char& c : out)
        if (!isFileNameChar(c))
            c = '_';
    return out;
}

const std::vector<std::string>& utlDeviceFileNames()
{
    static const std::vector<std::string> names { "AUX", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6",
        "COM7", "COM8", "COM9", "CON", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
        "PRN", "NUL" };
    return names;
}

bool utlIsDeviceFileName(const std::string& name)
{
    // "com1.tar.gz" is compared as "com1" and "con .txt" as "con"; without a dot, find gives npos
    // and the whole name is taken.
    const QString stem = QString::fromStdString(name.substr(0, name.find('.'))).trimmed();
    for (const std::string& device : utlDeviceFileNames())
        if (stem.compare(QLatin1String(device.c_str()), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool utlIsSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes)
        return false;
    for (char c : name)
        if (!isFileNameChar(c))
            return false;
    return true;
}

std::string utlPathInFolder(const std::string& folder, const std::string& name)
{
    // A safe name holds no slash, so the joined path names an entry directly in folder.
    if (!utlIsSafeFileName(name))
        return {};
    std::string path = folder + "/" + name;
    // A write through a link planted at the name would land wherever the link points.
    if (QFileInfo(QString::fromStdString(path)).isSymLink())
        return {};
    return path;
}

std::string utlConfinedPath(const std::string& root, const std::string& relative)
{
    // An embedded NUL would cut the path short in system calls, which would then open something
    // other than what was checked.
    if (relative.empty() || relative[0] == '/' || relative.find('\\') != std::string::npos
        || relative.find('\0') != std::string::npos)
        return {};
    QString rel = QString::fromStdString(relative);
    // Must run before cleanPath, which would fold ".." away unseen. Empty parts are skipped, so
    // "a//b" passes and is later cleaned to "a/b".
    for (const QString& segment : rel.split('/', Qt::SkipEmptyParts))
        if (segment == "." || segment == "..")
            return {};
    // Links in root itself are resolved here and so are allowed; the result is empty when root
    // does not exist.
    QString canonicalRoot = QFileInfo(QString::fromStdString(root)).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return {};
    QString lexical = QDir::cleanPath(canonicalRoot + "/" + rel);
    // With root "/data" and "a" a link to "/etc", "a/b" is lexically "/data/a/b" but canonically
    // "/etc/b", so it is refused.
    QFileInfo entry(lexical);
    // The canonical path differs from the lexical one exactly when a link sits on the way.
    if (!entry.exists() || entry.isSymLink() || entry.canonicalFilePath() != lexical
        || !lexical.startsWith(canonicalRoot + "/"))
        return {};
    return lexical.toStdString();
}

std::string utlConfinedFilePath(const std::string& root, const std::string& relative)
{
    std::string path = utlConfinedPath(root, relative);
    return !path.empty() && QFileInfo(QString::fromStdString(path)).isFile() ? path : std::string();
}
