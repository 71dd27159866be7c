// "{}"-placeholder formatting for log messages and texts: each "{}" takes the next argument.
#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace xstr_detail
{

template <typename Int> void fmtInteger(std::string& out, Int value)
{
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

// One argument as an output stream writes it; texts and numbers without building a stream,
// since log messages are made on hot paths.
template <typename T> void fmtValue(std::string& out, T&& value)
{
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<D, char>) {
        out += value;
    } else if constexpr (std::is_same_v<D, unsigned char> || std::is_same_v<D, signed char>) {
        fmtInteger(out, static_cast<int>(value));
    } else if constexpr (std::is_integral_v<D>) {
        fmtInteger(out, value);
    } else if constexpr (
        std::is_array_v<std::remove_reference_t<
            T>> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<std::remove_reference_t<T>>>, char>) {
        out += static_cast<const char*>(value); // a literal or a char buffer
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        if (value)
            out += value;
    } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
        out += std::string_view(value);
    } else {
        std::ostringstream text;
        text << std::forward<T>(value);
        out += text.str();
    }
}

inline void fmtRest(std::string& out, std::string_view format)
{
    out += format;
}

template <typename T, typename... Rest>
void fmtRest(std::string& out, std::string_view format, T&& value, Rest&&... rest)
{
    size_t pos = format.find("{}");
    if (pos == std::string_view::npos) {
        out += format; // more arguments than placeholders: the extras are dropped
        return;
    }
    out += format.substr(0, pos);
    fmtValue(out, std::forward<T>(value));
    fmtRest(out, format.substr(pos + 2), std::forward<Rest>(rest)...);
}

} // namespace xstr_detail

// xstrFmt("a {} b {}", 1, "x") == "a 1 b x". Placeholders without an argument stay as "{}".
template <typename... Args> std::string xstrFmt(std::string_view format, Args&&... args)
{
    std::string out;
    out.reserve(format.size() + 16 * sizeof...(Args));
    xstr_detail::fmtRest(out, format, std::forward<Args>(args)...);
    return out;
}
