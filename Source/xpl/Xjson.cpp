// JSON files: reading into Boost.JSON values and the indented layout written back.
#include "xpl/Xjson.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace
{

// Reads JSON text into Boost.JSON values and writes values back with one item per line, indented
// by four spaces per level. Every write path ends in printValue, which recurses through
// printContainer, shares one indent string down the recursion and hands doubles to a replaceable
// writer. A file write first builds the whole text in memory, then fills a temporary file beside
// the target and renames it over the target, so a failure before the rename leaves the old file as
// it was.
constexpr const char* kIndentStep = "    ";

// Carries err in the generic category, so a caller can compare the exception's code() with
// std::errc values. The type is the one a failed open in xjsonReadFile throws too.
[[noreturn]] void throwIo(const std::string& what, int err)
{
    throw std::ios_base::failure(what, std::error_code(err, std::generic_category()));
}

void printDouble(const boost::json::value& number, std::ostream& out)
{
    double d = number.get_double();
    // A non-finite number would be written as text no JSON reader accepts.
    if (!std::isfinite(d))
        throw std::invalid_argument("JSON cannot hold an infinite or NaN number");
    // A stream of its own keeps the caller's precision, flags and locale out of the number.
    // 1234567.0 gives "1.23457e+06", and 3.0 gives "3", which a later parse reads back as an
    // integer kind.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << d; // six significant digits, exponent form for large or small magnitudes
    out << text.str();
}

// The opening bracket goes wherever the stream stands, so a nested container starts on its
// member's line. An empty one still takes three lines: the bracket, a blank line and the closing
// bracket.
template <typename Range, typename WriteItem>
void printContainer(
    const Range& items, char open, char close, std::ostream& out, std::string& indent, WriteItem writeItem)
{
    out << open << "\n";
    indent += kIndentStep;
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ",\n";
        first = false;
        out << indent;
        writeItem(item);
    }
    out << "\n";
    // The 4 must equal the length of kIndentStep, or the closing bracket and everything after it
    // drifts.
    indent.resize(indent.size() - 4);
    out << indent << close;
}

void printValue(const boost::json::value& value, std::ostream& out, std::string& indent,
    const XjsonDoubleWriter& writeDouble)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        out << "null";
        break;
    case boost::json::kind::bool_:
        out << (value.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64:
        // std::to_string bypasses the stream's locale, which could otherwise put grouping
        // separators into the digits.
        out << std::to_string(value.get_int64());
        break;
    case boost::json::kind::uint64:
        out << std::to_string(value.get_uint64());
        break;
    case boost::json::kind::double_:
        writeDouble(value, out);
        break;
    case boost::json::kind::string:
        // serialize adds the quotes and escapes; the raw string would break the document at its
        // first quote.
        out << boost::json::serialize(value.get_string());
        break;
    case boost::json::kind::array:
        printContainer(value.get_array(), '[', ']', out, indent,
            [&](const boost::json::value& element) { printValue(element, out, indent, writeDouble); });
        break;
    case boost::json::kind::object:
        printContainer(
            value.get_object(), '{', '}', out, indent, [&](const boost::json::key_value_pair& member) {
                out << boost::json::serialize(member.key()) << " : ";
                printValue(member.value(), out, indent, writeDouble);
            });
        break;
    }
}

void writeAll(int fd, const std::string& text, const std::string& path)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throwIo("cannot write " + path, errno);
        // write may accept only part of the text, so the next round continues from the first byte
        // not yet taken.
        done += static_cast<size_t>(n);
    }
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncDirectory(const std::filesystem::path& dir)
{
    int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// The file a write of path replaces: path itself, or the file at the end of its chain of
// symbolic links (followed one link at a time, so a link to a file not yet made works too).
std::filesystem::path writeTarget(const std::filesystem::path& path)
{
    constexpr int kMaxLinks = 40; // what the kernel follows before it gives up (ELOOP)
    std::filesystem::path target = path;
    for (int links = 0;; ++links) {
        // The error is left unread here: a path that does not exist is no symbolic link and is
        // returned as the file to create.
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)))
            return target;
        if (links == kMaxLinks)
            throwIo("too many symbolic links at " + path.string(), ELOOP);
        std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec)
            throwIo("cannot read the link " + target.string(), ec.value());
        // A relative link counts from the directory holding it, not from the working directory:
        // "conf/a.json" linking to "b.json" gives "conf/b.json".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
}

} // namespace

boost::json::value xjsonReadFile(const std::filesystem::path& file)
{
    std::ifstream in;
    // Set before the open, so a file that cannot be opened throws instead of reaching the parser
    // as empty text.
    in.exceptions(std::ios::failbit | std::ios::badbit);
    in.open(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return boost::json::parse(text);
}

// With an indent, the value continues the caller's own layout: nested lines start from that indent
// and no newline follows. Without one, it is a whole document ending in a newline.
void xjsonPrettyPrint(const boost::json::value& value, std::ostream& out, std::string* indent)
{
    if (indent) {
        printValue(value, out, *indent, printDouble);
        return;
    }
    xjsonPrettyPrintWith(value, out, printDouble);
}

void xjsonPrettyPrintWith(
    const boost::json::value& value, std::ostream& out, const XjsonDoubleWriter& writeDouble)
{
    std::string top;
    printValue(value, out, top, writeDouble);
    out << "\n";
}

void xjsonWriteFile(const boost::json::value& value, const std::filesystem::path& file)
{
    xjsonWriteFileWith(value, file, printDouble);
}

void xjsonWriteFileWith(
    const boost::json::value& value, const std::filesystem::path& file, const XjsonDoubleWriter& writeDouble)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    xjsonPrettyPrintWith(value, text, writeDouble); // throws before anything on disk changes

    // A link stays a link: the file it names is the one replaced, and it keeps its mode.
    const std::filesystem::path target = writeTarget(file);
    struct stat existing {
    };
    // When stat fails, the file counts as new and gets 0666 less the umask.
    const bool replacing = stat(target.c_str(), &existing) == 0;

    // The process id and counter keep concurrent writers apart, and O_EXCL refuses a name already
    // present. The temporary shares the target's directory because rename cannot cross file
    // systems.
    static std::atomic<unsigned> counter { 0 };
    std::string temp
        = target.string() + "-temp-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throwIo("cannot create " + temp, errno);
    try {
        // The mode given to open is reduced by the umask, so the old file's permission bits are
        // set explicitly.
        if (replacing && fchmod(fd, existing.st_mode & 07777) != 0)
            throwIo("cannot set the mode of " + temp, errno);
        writeAll(fd, text.str(), temp);
        // The data must reach the disk before the rename; otherwise a crash could leave the final
        // name on an incomplete file.
        if (fsync(fd) != 0)
            throwIo("cannot sync " + temp, errno);
        int rc = close(fd);
        // Cleared before rc is checked, so the handler does not close the descriptor a second
        // time, when its number may already belong to another thread's file.
        fd = -1;
        if (rc != 0)
            throwIo("cannot close " + temp, errno);
        if (rename(temp.c_str(), target.c_str()) != 0)
            throwIo("cannot replace " + target.string(), errno);
    } catch (...) {
        if (fd >= 0)
            close(fd);
        unlink(temp.c_str());
        throw;
    }
    syncDirectory(target.parent_path());
}
