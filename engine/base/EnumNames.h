#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Names and declared values of any `enum class` whose values lie in [kLowestEnumValue, kHighestEnumValue]. They are
// read from the declaration at compile time, so there is no second list to keep in step with it.

namespace engine {

inline constexpr int kLowestEnumValue = -64;
inline constexpr int kHighestEnumValue = 127;

namespace detail {

/// The compiler spells a declared value "game::ColorType::RED" and any other "(game::ColorType)9".
template <auto Value>
constexpr auto DeclaredName() {
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(sizeof(']'));
    spelling.remove_prefix(spelling.find_last_of(":) ") + 1);
    const bool isNumber = spelling.front() == '-' || (spelling.front() >= '0' && spelling.front() <= '9');
    return isNumber ? std::string_view{} : spelling;
}

template <class E, int... Offsets>
constexpr auto DeclaredNames(std::integer_sequence<int, Offsets...>) {
    return std::array{DeclaredName<static_cast<E>(kLowestEnumValue + Offsets)>()...};
}

/// Indexed by value - kLowestEnumValue; empty where nothing is declared.
template <class E>
inline constexpr auto kNames =
    DeclaredNames<E>(std::make_integer_sequence<int, kHighestEnumValue - kLowestEnumValue + 1>{});

template <class E>
constexpr std::size_t DeclaredCount() {
    std::size_t count = 0;
    for (const std::string_view& name : kNames<E>) count += name.empty() ? 0 : 1;
    return count;
}

}  // namespace detail

/// The name as declared, or an empty text for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int number = static_cast<int>(value);
    if (number < kLowestEnumValue || number > kHighestEnumValue) return {};
    return detail::kNames<E>[static_cast<std::size_t>(number - kLowestEnumValue)];
}

/// Every declared value, in ascending order.
template <class E>
constexpr auto EnumValues() {
    std::array<E, detail::DeclaredCount<E>()> values{};
    std::size_t count = 0;
    for (int number = kLowestEnumValue; number <= kHighestEnumValue; ++number) {
        if (!EnumName(static_cast<E>(number)).empty()) values[count++] = static_cast<E>(number);
    }
    return values;
}

/// The value declared under exactly this name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    constexpr auto kValues = EnumValues<E>();
    for (const E value : kValues) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
