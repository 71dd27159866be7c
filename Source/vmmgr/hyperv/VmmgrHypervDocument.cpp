// Pass-through JSON documents: number texts kept from the source, the program's layout on write.
#include "vmmgr/hyperv/VmmgrHypervDocument.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "xpl/Xerr.h"
#include "xpl/file/Xfile.h"
#include "xpl/file/Xjson.h"

namespace
{

// A VM document is a few kilobytes; anything near this is not one.
constexpr int64_t kMaxDocumentBytes = 16 << 20;

// The text of every number token of valid JSON, in document order.
std::vector<std::string_view> numberTokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t start = i;
            while (i < text.size()
                && (text[i] == '-' || text[i] == '+' || text[i] == '.' || text[i] == 'e' || text[i] == 'E'
                    || (text[i] >= '0' && text[i] <= '9')))
                ++i;
            tokens.push_back(text.substr(start, i - start));
        } else {
            ++i;
        }
    }
    return tokens;
}

// Every number value, in document order (objects keep their members' order).
void collectNumbers(const boost::json::value& value, std::vector<const boost::json::value*>& numbers)
{
    switch (value.kind()) {
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        numbers.push_back(&value);
        break;
    case boost::json::kind::array:
        for (const auto& element : value.get_array())
            collectNumbers(element, numbers);
        break;
    case boost::json::kind::object:
        for (const auto& member : value.get_object())
            collectNumbers(member.value(), numbers);
        break;
    default:
        break;
    }
}

// True when text reads back as exactly this double.
bool sameDouble(const std::string& text, double number)
{
    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(text, ec);
    return !ec && parsed.is_double() && parsed.get_double() == number;
}

} // namespace

VmmgrHypervDocument VmmgrHypervDocument::parse(std::string_view text)
{
    VmmgrHypervDocument document;
    document.root_ = boost::json::parse(text);
    std::vector<const boost::json::value*> numbers;
    collectNumbers(document.root_, numbers);
    std::vector<std::string_view> tokens = numberTokens(text);
    // A member given twice leaves fewer values than tokens: the texts cannot be paired then,
    // and doubles are written in their shortest exact form instead.
    if (tokens.size() == numbers.size())
        for (size_t i = 0; i < numbers.size(); ++i)
            if (numbers[i]->is_double())
                document.numberTexts_[numbers[i]] = std::string(tokens[i]);
    return document;
}

VmmgrHypervDocument VmmgrHypervDocument::read(const std::filesystem::path& file)
{
    std::string text;
    int err = xfileReadAll(file.string(), text, kMaxDocumentBytes);
    if (err != 0)
        throw std::runtime_error("cannot read " + file.string() + ": " + xerrToString(err));
    return parse(text);
}

void VmmgrHypervDocument::writeDouble(const boost::json::value& number, std::ostream& out) const
{
    auto it = numberTexts_.find(&number);
    if (it != numberTexts_.end() && sameDouble(it->second, number.get_double()))
        out << it->second;
    else if (std::isfinite(number.get_double()))
        out << boost::json::serialize(number);
    else // Boost.JSON would write a word no JSON reader takes
        throw std::invalid_argument("JSON cannot hold an infinite or NaN number");
}

void VmmgrHypervDocument::write(const std::filesystem::path& file) const
{
    // What read would refuse is not written: the machine would no longer start from it.
    if (const size_t size = text().size(); size > size_t(kMaxDocumentBytes))
        throw std::length_error(file.string() + " not written: it is " + std::to_string(size)
            + " bytes, over " + std::to_string(kMaxDocumentBytes));
    xjsonWriteFileWith(
        root_, file, [this](const boost::json::value& n, std::ostream& out) { writeDouble(n, out); });
}

std::string VmmgrHypervDocument::text() const
{
    std::ostringstream out;
    xjsonPrettyPrintWith(
        root_, out, [this](const boost::json::value& n, std::ostream& o) { writeDouble(n, o); });
    return out.str();
}

boost::json::value& vmmgrHypervMember(boost::json::value& value, std::initializer_list<std::string_view> path)
{
    boost::json::value* at = &value;
    for (std::string_view name : path)
        at = &at->as_object().at(name);
    return *at;
}

void vmmgrHypervSetString(boost::json::value& member, const std::string& text)
{
    member.as_string() = text;
}

void vmmgrHypervSetInt(boost::json::value& member, int64_t number)
{
    member.as_int64() = number;
}
