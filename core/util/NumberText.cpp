/*
 * Writes integers with their digits in groups, as a locale does. NumberStyleOf draws the style
 * from a locale, SystemNumberStyle keeps the environment's, and GroupedNumber cuts the digits by
 * it.
 */
#include "core/util/NumberText.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/text/Unicode.h"

namespace game {

NumberStyle NumberStyleOf(const std::locale& locale) {
    const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(locale);
    NumberStyle style;
    const std::string grouping = punctuation.grouping();
    // In `std::numpunct` a size of zero or less, or CHAR_MAX, means no further grouping.
    if (grouping.empty() || grouping[0] <= 0 || grouping[0] == CHAR_MAX) return style;
    char32_t separator = static_cast<char32_t>(punctuation.thousands_sep());
    if (separator == U' ' || separator == U'\u202F' || separator == U'\u2009') separator = U'\u00A0';
    if (separator == 0) return style;
    style.separator = engine::EncodeUtf8(std::u32string(1, separator));
    style.grouping = grouping;
    return style;
}

const NumberStyle& SystemNumberStyle() {
    static const NumberStyle style = [] {
        try {
            // The empty name asks for the environment's locale; the constructor throws if there is
            // none such.
            return NumberStyleOf(std::locale(""));
        } catch (const std::runtime_error&) {
            return NumberStyle{};
        }
    }();
    return style;
}

std::string GroupedNumber(std::int64_t value, const NumberStyle& style) {
    // Negating as unsigned keeps the lowest 64-bit value right, as its magnitude does not fit the
    // signed type.
    const auto magnitude = static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(value < 0 ? 0 - magnitude : magnitude);
    // The groups from the right, each as long as the grouping says; its last size goes on for the rest.
    std::string text;
    std::size_t left = digits.size(), group = 0;
    while (left > 0) {
        // With "\3", 1234567 is cut into 567, 234 and 1.
        const int size = style.grouping[std::min(group, style.grouping.size() - 1)];
        const std::size_t take = size <= 0 || size == CHAR_MAX ? left : std::min<std::size_t>(left, size);
        text.insert(0, digits, left - take, take);
        left -= take;
        if (left > 0) text.insert(0, style.separator);
        ++group;
    }
    return value < 0 ? "-" + text : text;
}

}  // namespace game
