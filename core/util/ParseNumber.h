#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game {

inline std::string_view TrimWhiteSpace(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

/// The decimal number that is the whole of the text, but for white space around it. None when there is anything else,
/// or when the number does not fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

}  // namespace game
