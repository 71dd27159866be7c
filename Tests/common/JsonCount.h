// What a JSON parser built, counted the way the scan before it counts.
#pragma once

#include <boost/json.hpp>

#include <algorithm>
#include <cstddef>

#include "xpl/XjsonScan.h"

namespace zqtest
{

// Every value and member name, the arrays and objects, and the deepest nesting of value
// (a scalar has depth 0, the outermost container 1).
inline XjsonLimits jsonCount(const boost::json::value& value)
{
    XjsonLimits counted { 0, 0, 1 };
    auto add = [&counted](const boost::json::value& inner) {
        const XjsonLimits part = jsonCount(inner);
        counted.depth = std::max(counted.depth, part.depth + 1);
        counted.containers += part.containers;
        counted.values += part.values;
    };
    if (value.is_array() || value.is_object()) {
        counted.depth = 1;
        counted.containers = 1;
    }
    if (value.is_array())
        for (const boost::json::value& element : value.get_array())
            add(element);
    if (value.is_object())
        for (const boost::json::key_value_pair& member : value.get_object()) {
            ++counted.values;
            add(member.value());
        }
    return counted;
}

} // namespace zqtest
