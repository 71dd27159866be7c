// Test helper: the long numbered line that concurrent appenders write; a torn or interleaved
// write cannot parse back into one.
#pragma once

#include <string>

inline std::string xappendLine(const std::string& writer, int index)
{
    return writer + " " + std::to_string(index) + " " + std::string(900, writer[0]) + " end";
}
