// Fuzzes the counting pass that runs before the JSON parsers: any bytes are scanned without
// reading past them, and for a text a parser accepts, the counts are exactly what it builds and
// every limit holds at those counts and refuses one below.
#include <boost/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "xpl/XjsonScan.h"

namespace
{

void count(const boost::json::value& value, size_t depth, XjsonLimits& out)
{
    ++out.values;
    if (value.is_array() || value.is_object()) {
        ++out.containers;
        out.depth = std::max(out.depth, depth + 1);
    }
    if (value.is_array())
        for (const boost::json::value& element : value.get_array())
            count(element, depth + 1, out);
    if (value.is_object())
        for (const boost::json::key_value_pair& member : value.get_object()) {
            ++out.values;
            count(member.value(), depth + 1, out);
        }
}

void expect(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const XjsonScan loose = xjsonScan(text, { size, size, size });
    expect(loose.verdict == XjsonVerdict::Fits && loose.at == size);
    expect(loose.values <= size && loose.containers <= loose.values && loose.depth <= loose.containers);

    boost::json::parse_options options;
    options.max_depth = 256;
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(text, error, {}, options);
    if (error)
        return 0;
    XjsonLimits built;
    count(parsed, 0, built);
    expect(
        loose.depth == built.depth && loose.containers == built.containers && loose.values == built.values);
    expect(xjsonScan(text, built).verdict == XjsonVerdict::Fits);
    if (built.depth > 0)
        expect(xjsonScan(text, { built.depth - 1, built.containers, built.values }).verdict
            == XjsonVerdict::TooDeep);
    if (built.containers > 0)
        expect(xjsonScan(text, { built.depth, built.containers - 1, built.values }).verdict
            == XjsonVerdict::TooManyContainers);
    expect(xjsonScan(text, { built.depth, built.containers, built.values - 1 }).verdict
        == XjsonVerdict::TooManyValues);
    return 0;
}
