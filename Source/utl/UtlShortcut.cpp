// Shell links: a small text file of our own naming the target, its arguments and its icon.
//
//   ZQ-Shortcut 1
//   Target=<path>
//   Arguments=<text>
//   Icon=<path>
//
// Values are escaped so that each stays on its line: "\\" for a backslash, "\n" and "\r"
// for line ends.
#include <cstdint>
#include <vector>

#include "utl/Utl.h"
#include "xpl/Xerr.h"
#include "xpl/Xlog.h"
#include "xpl/Xstr.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/XfileReplace.h"

XLOG_MODULE(XLOG_MOD_UTL);

namespace
{

constexpr const char* kMagicLine = "ZQ-Shortcut 1";
constexpr const char* kTargetKey = "Target";
constexpr const char* kArgumentsKey = "Arguments";
constexpr const char* kIconKey = "Icon";
// A link is a few paths; anything larger is not one of ours.
constexpr int64_t kMaxLinkBytes = 64 * 1024;

std::string escapeValue(const std::string& value)
{
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string unescapeValue(const std::string& value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        char next = value[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

int writeWhole(const std::string& path, const std::string& bytes)
{
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        if (int err = xfileMkdirs(path.substr(0, slash)); err != 0)
            return err;
    return xfileReplace(path, bytes); // a failed write keeps the link that was there
}

// The value of key in the link text; false when the text is not a link.
bool findValue(const std::string& text, const std::string& key, std::string* value)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty() || lines[0] != kMagicLine)
        return false;
    value->clear();
    const std::string prefix = key + "=";
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].compare(0, prefix.size(), prefix) == 0) {
            *value = unescapeValue(lines[i].substr(prefix.size()));
            break;
        }
    }
    return true;
}

} // namespace

int utlCreateShortcut(const std::string& target, const std::string& linkPath, const std::string& arguments,
    const std::string& iconPath)
{
    std::string text = std::string(kMagicLine) + "\n";
    text += std::string(kTargetKey) + "=" + escapeValue(target) + "\n";
    text += std::string(kArgumentsKey) + "=" + escapeValue(arguments) + "\n";
    text += std::string(kIconKey) + "=" + escapeValue(iconPath) + "\n";
    // A link its reader would refuse is not written: the link that was there stays.
    if (text.size() > size_t(kMaxLinkBytes)) {
        XLOGE("%s: link %s not written: it is %zu bytes, over %lld", __func__, linkPath.c_str(), text.size(),
            static_cast<long long>(kMaxLinkBytes));
        return -1;
    }
    int err = writeWhole(linkPath, text);
    if (err != 0) {
        XLOGE("%s: Failed to save link %s err = %d [%s]", __func__, linkPath.c_str(), err,
            xerrToString(err).c_str());
        return -1;
    }
    return 0;
}

std::wstring utlGetShortcutArguments(const std::string& linkPath)
{
    std::string text;
    std::string arguments;
    if (xfileReadAll(linkPath, text, kMaxLinkBytes) != 0 || !findValue(text, kArgumentsKey, &arguments))
        return {};
    return xstrUtf8ToWide(arguments);
}
