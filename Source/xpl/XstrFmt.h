// "{}"-placeholder formatting for log messages and texts: each "{}" takes the next argument.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace xstr_detail {

inline void fmtRest(std::ostringstream& out, std::string_view format)
{
    out << format;
}

template <typename T, typename... Rest>
void fmtRest(std::ostringstream& out, std::string_view format, T&& value, Rest&&... rest)
{
    size_t pos = format.find("{}");
    if (pos == std::string_view::npos) {
        out << format; // more arguments than placeholders: the extras are dropped
        return;
    }
    out << format.substr(0, pos);
    if constexpr (std::is_same_v<std::decay_t<T>, bool>)
        out << (value ? "true" : "false");
    else if constexpr (std::is_same_v<std::decay_t<T>, unsigned char> || std::is_same_v<std::decay_t<T>, signed char>)
        out << static_cast<int>(value);
    else
        out << std::forward<T>(value);
    fmtRest(out, format.substr(pos + 2), std::forward<Rest>(rest)...);
}

} // namespace xstr_detail

// xstrFmt("a {} b {}", 1, "x") == "a 1 b x". Placeholders without an argument stay as "{}".
template <typename... Args>
std::string xstrFmt(std::string_view format, Args&&... args)
{
    std::ostringstream out;
    xstr_detail::fmtRest(out, format, std::forward<Args>(args)...);
    return out.str();
}
