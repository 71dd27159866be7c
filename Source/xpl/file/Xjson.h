// Reading JSON files into Boost.JSON values and writing them back in the program's layout.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <boost/json/value.hpp>

// The parsed document (Boost.JSON defaults: depth 32, no comments, no trailing commas).
// Throws std::ios_base::failure when the file cannot be read, boost::system::system_error
// on a syntax error.
boost::json::value xjsonReadFile(const std::filesystem::path& file);
// Writes xjsonPrettyPrint of value to a temporary file beside file, syncs it and renames it
// over file, so readers see the old or the new document, never a part. A file replaced keeps
// its permission bits (a new one gets 0666 narrowed by the umask); when file is a symbolic
// link, the file the link leads to is replaced and the link stays. Throws
// std::ios_base::failure on failure (file is then unchanged), std::invalid_argument for a
// value holding an infinite or NaN number.
void xjsonWriteFile(const boost::json::value& value, const std::filesystem::path& file);
// Writes value with four blanks per level, one element or member per line, members as
// key " : " value, doubles with six significant digits; a final "\n" at the top level.
// Callers pass a null indent. Throws std::invalid_argument for infinite or NaN numbers.
void xjsonPrettyPrint(const boost::json::value& value, std::ostream& out, std::string* indent);

// Writes one JSON number of kind double in a layout of the caller's choice (for instance the
// text it had in the file it was read from).
using XjsonDoubleWriter = std::function<void(const boost::json::value& number, std::ostream& out)>;
// xjsonPrettyPrint and xjsonWriteFile with every double written by writeDouble.
void xjsonPrettyPrintWith(
    const boost::json::value& value, std::ostream& out, const XjsonDoubleWriter& writeDouble);
void xjsonWriteFileWith(
    const boost::json::value& value, const std::filesystem::path& file, const XjsonDoubleWriter& writeDouble);
