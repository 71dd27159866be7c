// Fuzzes the counting pass that runs before the JSON parsers: any bytes are scanned without
// reading past them, every limit holds at the counts and refuses one below, and a parser never
// builds more than was counted.
#include <boost/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/JsonCount.h"
#include "xpl/XjsonScan.h"

namespace
{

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

    // Limits at the counts hold; one below any of them refuses the text for that limit.
    const XjsonLimits counted { loose.depth, loose.containers, loose.values };
    expect(xjsonScan(text, counted).verdict == XjsonVerdict::Fits);
    if (counted.depth > 0)
        expect(xjsonScan(text, { counted.depth - 1, counted.containers, counted.values }).verdict
            == XjsonVerdict::TooDeep);
    if (counted.containers > 0)
        expect(xjsonScan(text, { counted.depth, counted.containers - 1, counted.values }).verdict
            == XjsonVerdict::TooManyContainers);
    if (counted.values > 0)
        expect(xjsonScan(text, { counted.depth, counted.containers, counted.values - 1 }).verdict
            == XjsonVerdict::TooManyValues);

    // A parser never builds more than was counted (fewer when an object repeats a member's name:
    // the parser keeps one of them).
    boost::json::parse_options options;
    options.max_depth = 256;
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(text, error, {}, options);
    if (error)
        return 0;
    const XjsonLimits built = zqtest::jsonCount(parsed);
    expect(
        built.depth <= loose.depth && built.containers <= loose.containers && built.values <= loose.values);
    return 0;
}
