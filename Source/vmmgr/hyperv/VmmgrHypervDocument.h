// A JSON document the back end passes through: read from a file or a text, edited member by
// member, written back in the program's layout with every number the program did not touch
// keeping the exact text it was read with.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include <boost/json/value.hpp>

class VmmgrHypervDocument
{
public:
    VmmgrHypervDocument() = default;
    VmmgrHypervDocument(VmmgrHypervDocument&&) = default;
    VmmgrHypervDocument& operator=(VmmgrHypervDocument&&) = default;
    VmmgrHypervDocument(const VmmgrHypervDocument&) = delete;
    VmmgrHypervDocument& operator=(const VmmgrHypervDocument&) = delete;

    // Throws std::runtime_error when the file cannot be read, boost::system::system_error on
    // a syntax error (Boost.JSON's defaults: depth 32, no comments).
    static VmmgrHypervDocument read(const std::filesystem::path& file);
    static VmmgrHypervDocument parse(std::string_view text);
    // Four blanks a level, written to a temporary file beside file, synced and renamed over
    // it. Throws std::ios_base::failure, std::invalid_argument for an infinite number without
    // its source text, or std::length_error for a text over the 16 MiB read takes (file
    // unchanged).
    void write(const std::filesystem::path& file) const;
    // The indented text that write stores.
    std::string text() const;

    boost::json::value& root() { return root_; }
    const boost::json::value& root() const { return root_; }

private:
    void writeDouble(const boost::json::value& number, std::ostream& out) const;

    boost::json::value root_;
    // The text each double had in the source, by the address of its value.
    std::unordered_map<const boost::json::value*, std::string> numberTexts_;
};

// The member at path below value; every step must be an object holding the next name.
// Throws Boost.JSON's errors ("not an object") or std::out_of_range for a missing member.
boost::json::value& vmmgrHypervMember(
    boost::json::value& value, std::initializer_list<std::string_view> path);
// Replaces an existing string or integer member, keeping its type: throws Boost.JSON's
// "not a string" / "not an int64" when the member holds another type.
void vmmgrHypervSetString(boost::json::value& member, const std::string& text);
void vmmgrHypervSetInt(boost::json::value& member, int64_t number);
