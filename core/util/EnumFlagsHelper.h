#pragma once

#include <cstdint>
#include <type_traits>

namespace game {

template <class E>
concept Int32Enum = std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, std::int32_t>;

/// Treats the values of an enumeration as sets of bits.
class EnumFlagsHelper {
public:
    /// Whether any bit of `flag` is set.
    template <Int32Enum E>
    static constexpr bool IsSet(E flags, E flag) {
        return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
    }

    template <Int32Enum E>
    static constexpr E Set(E flags, E flag) {
        return static_cast<E>(static_cast<std::int32_t>(flags) | static_cast<std::int32_t>(flag));
    }

    template <Int32Enum E>
    static constexpr E Unset(E flags, E flag) {
        return static_cast<E>(static_cast<std::int32_t>(flags) & ~static_cast<std::int32_t>(flag));
    }
};

}  // namespace game
